// The one event table of each window: which control takes which kind of event
// and which handler of the logic runs. Nothing else wires events; the desktop
// windows, a page in a browser and the tests all go through these tables
// (usually by Anwendung::Senden).
#pragma once

#include <span>
#include <string_view>

#include "core/ereignisse.h"
#include "core/planer.h"

namespace kl {

class Anwendung;

// What a handler works on. `a` is the whole program; it is missing only when a
// main-window event is played on a bare planner (the scenario tests, the
// year-group tool): then the rows that need files, other windows or the
// platform do nothing.
struct Ereigniskontext {
    Planer& p;
    Anwendung* a;
    std::string_view steuer;  // the control the event came from
    const Eingabe& e;
};
using Ereignistabelle = std::span<const Ereigniszeile<Ereigniskontext>>;

Ereignistabelle HauptEreignisse();
Ereignistabelle PruefEreignisse();
Ereignistabelle InfoEreignisse();
Ereignistabelle NotenEreignisse();
Ereignistabelle AuswahlEreignisse();
// The table of a window by its object name (empty for an unknown name).
Ereignistabelle EreignistabelleVon(std::string_view fenster);

// Whether an event of that kind on that main-window control runs a handler.
bool HatHandler(std::string_view steuer, EreignisArt art);

// Main-window events on a bare planner, through the main window's table. Each
// returns false for an unknown control and for a disabled one (a disabled
// control takes no input); otherwise it sets the value and runs the handler.
// Sets the text, selects the item with exactly that text (none: index -1), runs the change handler.
bool TextAendern(Planer& p, std::string_view steuer, std::string_view text);
// Selects item index (out of range: no selection, text unchanged), runs the change handler.
bool IndexWaehlen(Planer& p, std::string_view steuer, int index);
// Ticks or clears a check box and runs its click handler.
bool Markieren(Planer& p, std::string_view steuer, bool an);
// Runs a button's click handler.
bool Klicken(Planer& p, std::string_view steuer);

}  // namespace kl
