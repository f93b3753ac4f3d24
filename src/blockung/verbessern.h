// Local search over the whole plan: course moves and swaps between bands (the
// courses a rule ties together moving as one, never into a band a rule bars),
// each followed by a fresh placement of every student of the subjects concerned,
// and single students placed anew. A student's placement for a given layout is an assignment of his
// subjects to bands (solved exactly, Hungarian method) priced by collisions and
// by how far each course drifts from its subject's even size, so the layout is
// judged with the sizes it really leads to.
#pragma once

#include <functional>

#include "blockung/blockung.h"

namespace kl::blockung {

struct Suchsteuerung {
    // Share of the search's time spent, from 0 to 1 (the caller's clock); at 1 or
    // above the search ends.
    std::function<double()> anteil;
    // True: stop now and keep the best plan.
    std::function<bool()> halt;
    // Called with every better plan (at most as often as `melden` allows).
    std::function<void(const Plan&)> verbessert;
    // True when a better plan may be reported now (the caller paces the reports).
    std::function<bool()> melden;
};

// The best plan found from `start`, which must place every student (any plan of
// the layout search does). A move never breaks one more rule that ties courses;
// students named by a rule keep their courses. Ends early when no collision is
// left and every subject's sizes are within one.
Plan Verbessern(const Problem& p, const Plan& start, const Suchsteuerung& st);

}  // namespace kl::blockung
