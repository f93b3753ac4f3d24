// Solving a blocking: causes that rule out a collision-free plan are named
// before any search; then the model goes to the solver (CBC here) in two steps,
// a layout search over the bands and the exact student assignment for the best
// layout, warm-started from it. Every plan is checked before it is reported.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "blockung/blockung.h"
#include "blockung/pruefer.h"

namespace kl::blockung {

struct Fortschritt {
    double sekunden = 0;
    int kollisionen = -1;  // of the best plan so far; -1 before the first
    int streuung = -1;
    int kollisionsSchranke = 0;  // no plan has fewer collisions
    int streuungsSchranke = 0;   // no collision-free plan has less spread
    const Plan* plan = nullptr;  // the best plan so far (checked), when there is one
};

struct Loeseroptionen {
    double zeit = 10;  // seconds in all
    // Seconds on the caller's wall clock (any origin); the solver reads no clock itself.
    std::function<double()> uhr;
    std::function<void(const Fortschritt&)> meldung;
    const std::atomic<bool>* abbruch = nullptr;  // set from elsewhere: stop and keep the best plan
};

struct Ergebnis {
    std::optional<Plan> plan;
    Pruefbericht bericht;      // of the plan
    bool optimal = false;      // proven: no plan has fewer collisions or less spread
    bool abgebrochen = false;  // stopped from outside
    int kollisionsSchranke = 0;
    int streuungsSchranke = 0;
    std::vector<std::string> gruende;  // German: why no collision-free plan exists
    std::string fehler;                // German: why there is no plan at all
    double zeitErsterKollisionsfrei = -1;
    double zeitGesamt = 0;
};

// Causes found without search: unavoidable collisions (first) or no plan at all
// (`fehler`); the least number of collisions they force.
struct Vorpruefung {
    std::vector<std::string> gruende;
    std::string fehler;
    int kollisionen = 0;
};
Vorpruefung Vorpruefen(const Problem& p);

// The spread every plan has at least: one in each subject's kind whose
// students do not divide evenly into its courses.
int StreuungsUntergrenze(const Problem& p);

Ergebnis Blocken(const Problem& p, const Loeseroptionen& o);

}  // namespace kl::blockung
