// Focus, keep-open hint, default drop of the EF elective and the handlers of the
// option boxes below the grid. Each handler compares the box's current text
// (p.v.<Box>.text) exactly with its fixed texts; an unknown text changes nothing.
#pragma once

#include "core/planer.h"

namespace kl {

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
