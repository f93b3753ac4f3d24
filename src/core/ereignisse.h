// How a user event reaches the logic: every window has one table of rows
// {control name, event kind, handler}; the event's value goes into the
// control's view state first, then the row's handler runs. The tables
// themselves live with the windows' logic (anwendung/ereignistabellen.h); the
// desktop windows, a page in a browser and the tests all send their events
// through them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/steuerelement.h"

namespace kl {

enum class EreignisArt : std::uint8_t {
    Aenderung,     // text or selection of a combo box or edit field changed
    Klick,         // button pressed
    Markierung,    // check box clicked
    Aktivierung,   // the window became the active one (control name empty)
    Anzeige,       // the window turned visible (control name empty)
    Maus,          // mouse button pressed on a drawing area (x, y)
    Mausbewegung,  // mouse moved over a drawing area (x, y)
    Zelle,         // a cell of the table a drawing area shows, chosen in a form of it (x = column, y = row)
};

// The value an event carries.
enum class Wertart : std::uint8_t { Keiner, Text, Index, Haken, Punkt };
struct Eingabe {
    Wertart wert = Wertart::Keiner;
    std::string text;  // Text: the typed or chosen text
    int index = -1;    // Index: the chosen item (out of range: none, text unchanged)
    bool an = false;   // Haken: the check box's new state
    int x = 0, y = 0;  // Punkt: position on a drawing area

    static Eingabe Text(std::string_view t) { return {Wertart::Text, std::string(t)}; }
    static Eingabe Index(int i) { return {Wertart::Index, {}, i}; }
    static Eingabe Haken(bool an) { return {Wertart::Haken, {}, -1, an}; }
    static Eingabe Punkt(int x, int y) { return {Wertart::Punkt, {}, -1, false, x, y}; }
};

// One row of a window's event table. K is what the handlers work on.
template <class K>
struct Ereigniszeile {
    std::string_view steuer;  // empty: the window itself
    EreignisArt art;
    void (*handler)(K&);
};

// Puts the event's value into the control: Text sets the text and selects the
// item with exactly that text (none: index -1); Index selects the item; Haken
// ticks or clears. Returns false for a disabled control, which takes no input.
bool EingabeUebernehmen(Steuerelement& s, const Eingabe& e);

// The row for that control and kind, or nullptr.
template <class K>
const Ereigniszeile<K>* ZeileFinden(std::span<const Ereigniszeile<K>> tabelle, std::string_view steuer,
                                    EreignisArt art) {
    for (const auto& z : tabelle)
        if (z.art == art && z.steuer == steuer) return &z;
    return nullptr;
}

// Runs the row's handler, if the table has one; true if one ran.
template <class K>
bool Verteilen(std::span<const Ereigniszeile<K>> tabelle, K& k, std::string_view steuer, EreignisArt art) {
    const Ereigniszeile<K>* z = ZeileFinden(tabelle, steuer, art);
    if (z == nullptr || z->handler == nullptr) return false;
    z->handler(k);
    return true;
}

}  // namespace kl
