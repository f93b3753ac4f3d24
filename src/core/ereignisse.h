// Delivers a user event to the main window's logic by the control's name: sets
// the control's value in the view state and runs the handler the window wires to
// it. The windows use it for every main-window event, the scenario tests to play
// a whole planning. Modules above the core add their handlers with EreignisEintragen.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/planer.h"

namespace kl {

enum class EreignisArt : std::uint8_t {
    Aenderung,   // text or selection of a combo box or edit field changed
    Klick,       // button pressed
    Markierung,  // check box clicked
};

using Ereignishandler = std::function<void(Planer&)>;

// Wires (or rewires) a handler, e.g. the file and scan handlers of the files module.
void EreignisEintragen(std::string_view steuer, EreignisArt art, Ereignishandler handler);
// Whether an event of that kind on that control runs a handler.
bool HatHandler(std::string_view steuer, EreignisArt art);

// Each returns false for an unknown control and for a disabled one (a disabled
// control takes no input); otherwise it sets the value and runs the handler, if any.
// Sets the text, selects the item with exactly that text (none: index -1), runs the change handler.
bool TextAendern(Planer& p, std::string_view steuer, std::string_view text);
// Selects item index (out of range: no selection, text unchanged), runs the change handler.
bool IndexWaehlen(Planer& p, std::string_view steuer, int index);
// Ticks or clears a check box and runs its click handler.
bool Markieren(Planer& p, std::string_view steuer, bool an);
// Runs a button's click handler.
bool Klicken(Planer& p, std::string_view steuer);

}  // namespace kl
