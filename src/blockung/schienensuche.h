// The layout search over the bands: a band for every course so that as few
// students as possible are left without a collision-free placement (each
// student's subjects matched to distinct bands that hold a course of them),
// by local search with moves and swaps of courses. The exact placement of the
// students for the best layout is the solver's (loeser.h).
#pragma once

#include "blockung/blockung.h"
#include "blockung/verbessern.h"

namespace kl::blockung {

// A plan with the best layout found and the students placed by the matching
// (to the emptiest course of the matched band). `st.verbessert` is called with
// better plans; the search ends at no collisions, when its time is spent or on `st.halt`.
Plan SchienenSuchen(const Problem& p, const Plan& start, const Suchsteuerung& st);

}  // namespace kl::blockung

namespace kl::blockung {

// Moves students to another course of the same subject and kind in a band they
// have free: first out of collisions, then from the largest to the smallest
// course, until sizes are within one or nothing moves. Students named by a rule
// stay where they are.
void Ausgleichen(const Problem& p, Plan& plan, int runden = 3000);

}  // namespace kl::blockung
