// The three buttons above the grid that reset or tidy the course path:
// "Fächer löschen", "Abifächer löschen" and the toggle for empty Abitur fields.
#pragma once

#include "core/planer.h"

namespace kl {

// "Fächer löschen" (Button2): back to the editing defaults, ending in science focus.
void FaecherLoeschenClick(Planer& p);
// "Abifächer löschen" (Button1): empties the eleven Abitur fields.
void AbiFaecherLoeschenClick(Planer& p);
// AufraeumenBut: hides the empty Abitur fields, or shows all again.
void AufraeumenButClick(Planer& p);
// Hides every Abitur field whose text is empty (also done by "Laufbahn Prüfen").
void LeereAbiFelderVerbergen(Planer& p);

}  // namespace kl
