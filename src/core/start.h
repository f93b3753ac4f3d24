// Creation of the main window without a toolkit: the state of every control at
// start (from the window's description) and the start-up sequence that
// establishes the defaults. Also the main-window part of "Laufbahn Prüfen". The clock, the screen
// size and the decimal separator come from the caller.
#pragma once

#include "core/planer.h"

namespace kl {

// Texts, items, colours and visibility of the controls as the description
// shows them, with the items the logic offers in the boxes.
void EntwurfSetzen(HauptAnsicht& v);

// The start-up sequence: afterwards p holds the defaults and a complete view.
void HauptfensterErzeugen(Planer& p, Datum heute, int bildschirmBreite, int bildschirmHoehe, char dezimaltrenner);

// "Laufbahn Prüfen", main-window part: hides the empty Abitur fields and turns the
// toggle into "alle Abiturfächer anzeigen". The check window itself is the caller's.
void AbiFaecherPruefenClick(Planer& p);

// StufenLabel text for the calendar phase.
std::string StufenText(int wahlphase);

}  // namespace kl
