// The blocking as a mixed-integer model, written once for every solver: courses
// of one subject and kind are interchangeable, so students are placed by
// subject and band; each course gets one band, with the remaining symmetry
// among parallel courses broken by their order. Reading a solver's values back
// into a plan is here too. The solvers only see rows, columns and bounds.
#pragma once

#include <string>
#include <vector>

#include "blockung/blockung.h"

namespace kl::blockung {

struct MipModell {
    std::vector<double> unten, oben, kosten;
    std::vector<char> ganz;  // 1 for an integer column
    struct Zeile {
        std::vector<int> spalten;
        std::vector<double> werte;
        double unten, oben;
    };
    std::vector<Zeile> zeilen;

    int Spalte(double lo, double hi, double kosten, bool ganzzahlig);
    void ZeileHinzu(std::vector<int> spalten, std::vector<double> werte, double lo, double hi);
    int Spaltenzahl() const { return static_cast<int>(kosten.size()); }
};

inline constexpr double Unendlich = 1e30;

// The model with the index of every variable, to read a solution back.
struct Blockungsmodell {
    MipModell mip;
    std::vector<Gruppe> gruppen;
    double kollisionsGewicht = 1;     // objective = weight x collisions + sum of spreads
    std::vector<std::vector<int>> b;  // [course][band]: course lies in band (-1: none)
    std::vector<std::vector<int>> n;  // [course][band]: its students in that band
    // [student][k]: group of the student's k-th distinct group and its band columns.
    std::vector<std::vector<int>> gruppeDesSchuelers;
    std::vector<std::vector<std::vector<int>>> x;  // [student][k][band]
    std::vector<std::vector<int>> c;               // [student][band]: collisions (-1: none)
    std::vector<int> lo, hi;                       // per group: smallest and largest course (-1: none)
};

Blockungsmodell ModellBauen(const Problem& p);
// Fixes every course to the band of `plan` (the exact assignment for a layout).
void LayoutFixieren(Blockungsmodell& m, const Plan& plan);
// A plan from column values: bands, then each band's students split over its
// parallel courses as the model counted them, honouring the students' rules.
Plan PlanLesen(const Problem& p, const Blockungsmodell& m, const std::vector<double>& werte);
// Column values of a plan (a start for the solver).
std::vector<double> WerteAusPlan(const Problem& p, const Blockungsmodell& m, const Plan& plan);

}  // namespace kl::blockung
