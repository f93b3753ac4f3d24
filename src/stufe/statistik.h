// Statistics over a year group's course paths: which courses run in which
// half-year, written courses, Abitur subjects, advanced-course pairs, project,
// additional and in-depth courses and deselections. Plain counting over the
// loaded states; only valid paths count, the others are only tallied.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/zustand.h"
#include "stufe/ergebnis.h"

namespace kl::stufe {

// One course of a path and the half-years 1..6 (EF.1 .. Q2.2) it runs in, as the
// grid's rows and options place it; bit h of `halbjahre` stands for half-year h.
struct Kursbelegung {
    std::string fach;
    int rang = 0;  // sort key: catalogue order, special courses after it
    unsigned halbjahre = 0;
};
std::vector<Kursbelegung> KurseDerLaufbahn(const LaufbahnZustand& z, const Abgeleitet& d);
bool LaeuftIn(const Kursbelegung& k, int halbjahr);

// The same courses with the grid row each comes from (-1: none, such as sport
// beside its substitute or an additional course) and its subject (`leer` for
// the instrumental course, which has no catalogue subject).
struct Zeilenkurs {
    int raster = -1;
    FachTyp fach = FachTyp::leer;
    Kursbelegung kurs;
};
std::vector<Zeilenkurs> ZeilenkurseDerLaufbahn(const LaufbahnZustand& z, const Abgeleitet& d);

// Subjects of the written courses in EF (each counted once per student).
std::vector<std::string> SchriftlicheFaecherEF(const LaufbahnZustand& z);

// The subject of Abitur field index 0..10 (AbiDe .. AbiWa1) as the report names it.
std::string AbiFachName(const LaufbahnZustand& z, int abiIndex);

struct FachHalbjahre {
    std::string fach;
    std::array<int, 7> anzahl{};  // index 1..6
};
struct FachZahl {
    std::string fach;
    int anzahl = 0;
};
struct FachRollen {
    std::string fach;
    std::array<int, 5> anzahl{};  // index 1 LK A, 2 LK B, 3 third, 4 fourth
};
struct LKPaar {
    std::string lkA, lkB;
    int anzahl = 0;
};
struct AbwahlZahl {
    std::string art;        // "Ethisches Fach", "Künstlerisches Fach", "1. Wahlfach", ...
    std::string zeitpunkt;  // "nach Q1.2", ...
    std::string fach;
    int anzahl = 0;
};

struct Statistik {
    int Dateien = 0;      // student files found
    int NichtLesbar = 0;  // could not be read
    int Gueltig = 0;      // valid paths: the only ones counted below
    int Ungueltig = 0;
    std::vector<FachHalbjahre> Belegung;
    std::vector<FachZahl> SchriftlichEF;
    std::vector<FachRollen> Abiturfaecher;
    std::vector<LKPaar> LKPaare;  // most frequent first
    std::vector<FachZahl> ProjektkursErstwahl;
    std::vector<FachZahl> ProjektkursAlternativ;
    std::vector<FachZahl> Zusatzkurse;
    std::array<int, 3> ZusatzkursAnzahl{};  // students with 0, 1, 2 additional courses
    std::vector<FachZahl> VertiefungEF;
    std::vector<FachZahl> VertiefungQ2;
    std::vector<AbwahlZahl> Abwahlen;
};

Statistik StatistikBilden(const std::vector<SchuelerErgebnis>& schueler);

}  // namespace kl::stufe
