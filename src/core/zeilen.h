// The change handlers of the row choice controls: map the control's text to a
// subject, place it and run the recomputations the row affects. The substitute
// subject of sport (WahlErsatzfachChange) lives with the substitute panel.
#pragma once

#include "core/planer.h"

namespace kl {

// Each reads p.v.<Control>.text and .index (-1: the student typed or cleared the text).
void WahlFS1Change(Planer& p);
void WahlFS2Change(Planer& p);
void WahlNW1Change(Planer& p);
void WahlNW2Change(Planer& p);
void WahlGWChange(Planer& p);
void WahlEtChange(Planer& p);
void WahlKMChange(Planer& p);
void WahlWa1Change(Planer& p);
void WahlWa2Change(Planer& p);
void WahlVK10Change(Planer& p);
void WahlPKChange(Planer& p);
void WahlVK30Change(Planer& p);

}  // namespace kl
