// The substitute subject for sport: the substitute panel's handlers and the
// split display of the sport row while a substitute replaces it.
#pragma once

#include "planer.h"

namespace kl {

void ErsatzfachButClick(Planer& p);
void WahlErsatzfachChange(Planer& p);
void ErstzfachSetzenClick(Planer& p);
void ErsatzfachLoeschenClick(Planer& p);
void ErsatzfachDarstellen(Planer& p);

}  // namespace kl
