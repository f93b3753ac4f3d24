#include "ersatzfach.h"

namespace kl {

void ErsatzfachButClick(Planer&) {}
void WahlErsatzfachChange(Planer&) {}
void ErstzfachSetzenClick(Planer&) {}
void ErsatzfachLoeschenClick(Planer&) {}
void ErsatzfachDarstellen(Planer&) {}

}  // namespace kl
