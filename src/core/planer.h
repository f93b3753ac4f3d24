// The planner's whole model: the student's state, the working values, the
// derived values and the main window's view state. One instance lives for the
// whole run; the editing rules take it by reference.
#pragma once

#include "hauptansicht.h"
#include "zustand.h"

namespace kl {

struct Planer {
    LaufbahnZustand z;
    Arbeitswerte a;
    Abgeleitet d;
    HauptAnsicht v;
};

}  // namespace kl
