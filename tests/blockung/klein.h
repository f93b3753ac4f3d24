// Tiny blocking problems written out by hand for the solver and checker tests.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "blockung/blockung.h"

namespace kl::blockung::test {

// The wall clock the solver is handed (it reads none itself).
inline double Wanduhr() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Students S1, S2, ... with oral basic courses in the given subjects; one
// course per subject unless `kurszahlen` says more.
inline Problem Klein(const std::vector<std::vector<std::string>>& wahlen, int schienen,
                     std::vector<std::pair<std::string, int>> kurszahlen = {}, int maxGroesse = 28) {
    Problem p;
    p.e.schienen = schienen;
    p.e.maxKursgroesse = maxGroesse;
    p.e.kurszahlen = std::move(kurszahlen);
    int nr = 0;
    for (const auto& w : wahlen) {
        Schueler s;
        s.schluessel = "S" + std::to_string(++nr);
        s.nachname = s.schluessel;
        s.vorname = "Test";
        for (const auto& f : w) s.wahlen.push_back({f, Wahlart::GKM});
        p.schueler.push_back(std::move(s));
    }
    for (const auto& w : wahlen)
        for (const auto& f : w) {
            bool da = false;
            for (const auto& [k, n] : p.e.kurszahlen) da = da || k == f;
            if (!da) p.e.kurszahlen.emplace_back(f, 1);
        }
    KurseAnlegen(p);
    return p;
}

}  // namespace kl::blockung::test
