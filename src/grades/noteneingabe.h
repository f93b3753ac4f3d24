// Mark entry in the grade window as logic on its view state: the input marker, the
// hit test, storing marks, the window states (start, entering, evaluated) and which
// buttons they enable. Drawing is notenausgabe.h; the Qt form calls these handlers
// and repaints after each of them.
#pragma once

#include <string>
#include <string_view>

#include "core/zustand.h"
#include "grades/notenberechnung.h"

namespace kl {

inline constexpr std::string_view NotenLoeschenFrage = "Wollen Sie wirklich alle Noten löschen ?";
inline constexpr std::string_view ProjektkursMeldung =
    "Die Note aus Q1.1 des Projektkurses wurde an das zweite Halbjahr angepasst.";

// A cell (entry 1..N, slot 1..5) is taken when its counting kind is not nichtbelegt.
bool ZelleGenommen(const LaufbahnZustand& z, int kurs, int slot);
// Counts the missing marks (taken cells without a mark) into v.FehlendeNoten.
void FehlendeNotenZaehlen(const LaufbahnZustand& z, NotenAnsicht& v);

// One step of the marker, and stepping on until it stands on a taken cell.
void MarkeWeiter(const LaufbahnZustand& z, NotenAnsicht& v);
void MarkeUeberspringen(const LaufbahnZustand& z, NotenAnsicht& v);

// Window activated: "Noteneingabe starten" visible.
void NotenfensterAktivieren(Notenberechnung& nb);
// Start state, set whenever the window is shown: disclaimer, marker on (1, 1), point
// buttons off; "Abiturnote berechnen" ready when no mark is missing.
void StartzustandSetzen(const LaufbahnZustand& z, Notenberechnung& nb);
void EingabeStartButClick(const LaufbahnZustand& z, Notenberechnung& nb);
void NotenAendernButClick(Notenberechnung& nb);
// `ja`: the answer to NotenLoeschenFrage; No changes nothing.
void NotenLoeschenClick(LaufbahnZustand& z, Notenberechnung& nb, bool ja);
void GewerteteKurseButClick(Notenberechnung& nb);
void NichtGewerteteKurseButClick(Notenberechnung& nb);
void DefiziteButClick(Notenberechnung& nb);
void AbiturPruefungenButClick(Notenberechnung& nb);

// Point buttons P0But .. P15But: stores `note` at the marker and moves it on.
void NoteSetzen(LaufbahnZustand& z, Notenberechnung& nb, int note);

// Hit test of a click on the table in surface pixels; 0 where nothing is hit.
struct Treffer {
    int slot = 0;
    int kurs = 0;
};
Treffer Trefferpruefung(const LaufbahnZustand& z, int x, int y);
// Moves the marker to the clicked cell (or the next taken one); false when nothing was hit.
bool ZeichenflaecheMouseDown(const LaufbahnZustand& z, Notenberechnung& nb, int x, int y);
// Moves the marker straight onto a taken cell (entry 1..N, slot 1..5), as a
// form of the table does that shows every cell, the last entry too; false for
// a cell that is not taken or not in the table.
bool ZelleWaehlen(const LaufbahnZustand& z, Notenberechnung& nb, int kurs, int slot);
void ZeichenflaecheMouseMove(const LaufbahnZustand& z, Notenberechnung& nb, int x, int y);

// The project course carries one mark for both half-years, the Q1.2 one.
// Returns ProjektkursMeldung when it changed the Q1.1 mark, else empty.
std::string ProjektkursNoteAngleichen(LaufbahnZustand& z);

// "Abiturnote berechnen": project-course rule, evaluation, evaluated state. Returns
// the text of an information box to show (the project-course message) or empty.
// NotenBerechnet becomes 1 only when a grade was computed.
std::string AbiturNoteBerechnenButClick(LaufbahnZustand& z, Notenberechnung& nb);

}  // namespace kl
