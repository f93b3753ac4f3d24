// Focus, keep-open hint, default drop of the EF elective and the handlers of the
// option boxes below the grid. Each handler compares the box's current text
// (p.v.<Box>.text) exactly with its fixed texts; an unknown text changes nothing.
#pragma once

#include <string_view>

#include "core/laufbahnfragen.h"
#include "core/planer.h"

namespace kl {

// Small helpers that all editing rules share.
// Shows text in a box and selects the item with exactly that text (none: index -1).
void TextZeigen(Steuerelement& s, std::string_view text);
// To empty a row: subject leer and empty cells (elective rows turn silver).
void ZeileLeeren(Planer& p, RasterTyp r);
// Design widths of a cell, scaled to the screen.
inline constexpr int BreiteVoll = 145;
inline constexpr int BreiteSchmal = 81;

// Applies the focus from p.v.Schwerpunkt.text (also run at start and by clearing).
void SchwerpunktSetzen(Planer& p);
void SchwerpunktChange(Planer& p);

// The three keep-open labels beside the elective rows.
void OffenhaltungSetzen(Planer& p);
// Default drop of the second elective after EF.1 when a newly begun language is taken.
void FS11TestfürAbEFEnt(Planer& p);

void VK10EntBoxChange(Planer& p);
void AbwEFBoxChange(Planer& p);
void PKEntBoxChange(Planer& p);
void LitJNBoxChange(Planer& p);
void VK12JNBoxChange(Planer& p);
void AbwahlKMChange(Planer& p);
void AbwahlEtChange(Planer& p);
void AbwahlWa1Change(Planer& p);

}  // namespace kl
