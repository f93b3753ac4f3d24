// Shades of the classic colours for where a text must read at 4.5:1: black
// text on a fill, or a coloured text on the window colour or white. Each is
// the nearest shade of its colour that reaches the contrast, so that the
// colours keep their meanings.
#pragma once

#include "katalog.h"

namespace kl::farben {

inline constexpr Farbe GruenGrund{0, 136, 0};       // dark green fill under black text
inline constexpr Farbe PurpurGrund{206, 0, 206};    // purple fill under black text
inline constexpr Farbe RotSchrift{221, 0, 0};       // red text
inline constexpr Farbe OrangeSchrift{163, 104, 0};  // orange text on white

}  // namespace kl::farben
