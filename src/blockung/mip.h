// The one place a mixed-integer solver is called: natively CBC (mip_cbc.cpp),
// in the page's worker HiGHS (web/highs_mip.cpp). The search around it does
// not know which one runs.
#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "blockung/modell.h"

namespace kl::blockung {

// What a solver run reports on its way: a solution (column values, may be
// absent when the solver works on a transformed model) and the bound.
using Meldung = std::function<void(const std::vector<double>* loesung, double schranke)>;

struct MipLauf {
    std::vector<double> loesung;  // empty: none found
    double schranke = 0;
    bool optimal = false;
};

// At most `sekunden` on the caller's clock `uhr`; `start` (may be null) is a
// feasible solution to begin from.
MipLauf MipLoesen(const MipModell& mip, double sekunden, const std::vector<double>* start, const Meldung& meldung,
                  const std::atomic<bool>* abbruch, const std::function<double()>& uhr);

}  // namespace kl::blockung
