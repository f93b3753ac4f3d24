// What a control shows, as plain data. The editing rules change these values;
// the windows only copy them into their widgets after each event.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "katalog.h"

namespace kl {

struct Steuerelement {
    std::string text;                    // caption, cell text, displayed text of a combo box
    std::vector<std::string> eintraege;  // items of a combo box or list box, lines of a memo
    int index = -1;                      // selected item of a combo box; -1 = none
    bool markiert = false;               // check box
    std::string hinweis;                 // hint shown when hovering; empty = the design hint
    bool sichtbar = true;
    bool aktiv = true;                  // enabled
    int breite = 0;                     // width set by the logic in pixels; 0 = design width
    std::optional<Farbe> farbe;         // background; none = the design colour
    std::optional<Farbe> schriftfarbe;  // none = the design colour
    // Per item of a choice list: why choosing it would break the course path
    // (the guidance while choosing); empty: no item is marked.
    std::vector<std::string> eintragHinweise;

    // Selects item i and shows its text (out of range: index -1, text unchanged).
    void Waehle(int i) {
        if (i >= 0 && i < static_cast<int>(eintraege.size())) {
            index = i;
            text = eintraege[static_cast<std::size_t>(i)];
        } else {
            index = -1;
        }
    }
};

}  // namespace kl
