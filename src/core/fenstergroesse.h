// The main window's own size on the screen the planner starts on; the scaling
// of its controls is SkalierungBerechnen's (core/stunden.h).
#pragma once

namespace kl {

// Client size of the main window on a screen of the given size: the design
// client area times the height ratio and the width ratio each on its own
// (integer division), so the window fills the screen even where the controls,
// scaled by the smaller ratio, do not. The design size on a screen that
// reports no size.
struct Fenstergroesse {
    int breite = 0, hoehe = 0;
};
Fenstergroesse HauptfensterInnengroesse(int innenBreite, int innenHoehe, int bildschirmBreite, int bildschirmHoehe);

}  // namespace kl
