// The planner's whole model: the student's state, the working values, the
// derived values and the main window's view state. One instance lives for the
// whole run; the editing rules take it by reference.
#pragma once

#include "hauptansicht.h"
#include "zustand.h"

namespace kl {

// A course path without any window: what the year-group evaluation, the sheet
// and the checks need.
struct Laufbahn {
    LaufbahnZustand z;
    Arbeitswerte a;
    Abgeleitet d;
};

struct Planer : Laufbahn {
    HauptAnsicht v;
};

}  // namespace kl
