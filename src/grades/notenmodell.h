// Builds the grade table (entries, names, groups, kinds, counting kinds) from the
// course path. Marks stay with their entry number; only not-taken half-years lose theirs.
#pragma once

#include "core/planer.h"
#include "grades/notensatz.h"

namespace kl {

struct Notenberechnung;

// Kind of entry `position` from the Abitur field `raster` (1..11 = AbiWahl index + 1,
// 12 = none); `grundArt` when the entry is no exam subject. Also sets its exam slot.
void FachArtSetzen(const LaufbahnZustand& z, NotenSatz& s, int raster, int position, FachArtTyp grundArt);

// Rebuilds the grade table from the course path: writes the record and the grade
// fields of LaufbahnZustand (NotenKursZahl, NotenFachArt, NotenZaehlArt,
// NotenKursName, Noten). `d` supplies the additional courses, `a` the half-year.
void BerechnungVorbereiten(LaufbahnZustand& z, const Abgeleitet& d, const Arbeitswerte& a, NotenSatz& s);
// The same for the planner on screen; what the check window calls before it opens
// the grade window and before printing while no estimate exists.
void BerechnungVorbereiten(Planer& p, Notenberechnung& nb);

}  // namespace kl
