// The exam block, the total, the final grade and the deviation exams, and the whole
// evaluation that the grade window runs (reset, search, pass rules, results into
// LaufbahnZustand).
#pragma once

#include <string>

#include "grades/notensatz.h"

namespace kl {

struct Notenberechnung;

// Whether the evaluation produced a grade, and if not, why.
enum class Auswertungsstand : std::uint8_t {
    Offen,               // not evaluated yet
    Berechnet,           // a best trial and all four exam subjects: a grade exists
    KeineWertung,        // no trial took place (too few GK half-years or no admissible cut)
    PruefungsfachFehlt,  // Block I exists, but an exam subject is missing
};

struct Pruefungsergebnis {
    Auswertungsstand Stand = Auswertungsstand::Offen;
    std::int32_t PunkteBlock2 = 0;
    std::int32_t PunkteGesamt = 0;
    std::int32_t LKPruefungenAb5 = 0;
    std::int32_t PruefungenAb5 = 0;
    std::int32_t AbweichZahl = 0;
    std::string AbweichFaecher;
    long double AbiNote = 0;
    std::uint8_t PruefungBestanden = 0;
    std::int32_t GKGesamt = 0;  // all GK half-years, for the explanation when no trial took place
};

// Final grade from the total: ((1020 - points) div 18) / 10; totals above 840 give 1.0.
long double AbiNoteAusPunkten(std::int32_t punkteGesamt);
// Vornote from Block I: ((680 - points) div 12) / 10 in tenths, never better than 1.0.
std::int32_t VornoteZehntel(std::int32_t punkteBlock1);

// Exam block, total, grade and deviation exams of the record (its best trial).
void Bestehensberechnung(const NotenSatz& s, Pruefungsergebnis& r);

// The whole evaluation: reads marks and kinds from the course path, classifies and
// searches, applies the pass rules and writes NotenZaehlArt, ZulassungErreicht,
// PruefungBestanden and AbiNote back. NotenBerechnet is the caller's (the window's).
void AbiturAuswerten(LaufbahnZustand& z, Notenberechnung& nb);

// The German line the window shows instead of a grade when none exists; empty otherwise.
std::string KeinErgebnisText(const Pruefungsergebnis& r);

}  // namespace kl
