// The rule on the lower-secondary languages: what the two boxes of the
// name-entry panel (second language from class 6/7, Italian from class 9) say
// against the languages of the course path, which notice that earns and
// whether the sheet may be printed. The panel only asks; the answers live here
// with the other rules.
#pragma once

#include <optional>

#include "check/pruefansicht.h"
#include "core/zustand.h"

namespace kl {

// A language newly begun in EF is taken on into Q.
bool NeueFSGewaehltBerechnen(const LaufbahnZustand& z);
// Italian from class 9 runs through the whole EF (an elective dropped after EF.1 does not).
bool I9GewaehltBerechnen(const LaufbahnZustand& z);
// The language x is taken in some row (ignores drops after EF.1).
bool SpracheBelegt(const LaufbahnZustand& z, FachTyp x);

// What the panel knows when a box changes: the path, the two flags as computed
// at the panel's activation and the two boxes.
struct SprachLage {
    const LaufbahnZustand& z;
    bool i9Gewaehlt;      // I9GewaehltBerechnen at activation
    bool neueFSGewaehlt;  // NeueFSGewaehltBerechnen at activation
    bool zweiteFSBox;     // ZweiteFSSek1Box ticked
    bool i9Box;           // I9Sek1Box ticked
};

struct SprachUrteil {
    std::optional<Hinweis> hinweis;  // the notice shown, none when the answers fit the path
    bool drucken;                    // "Drucken" may be pressed
};

// The first row of the answer table that matches; every combination of the
// boxes has a row for each case, so there always is one.
SprachUrteil SprachAntwort(const SprachLage& lage);

}  // namespace kl
