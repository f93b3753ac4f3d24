// The Code 128 symbol (code set B) of the selection code, drawn with filled
// rectangles onto a drawing surface at its fixed place near the page bottom.
// The page itself (texts, lines) is drawn by the sheet.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/zeichenflaeche.h"
#include "core/zustand.h"

namespace kl {

// Bar/space patterns of the standard, values 0..105 (11 modules); 106 is the
// 13-module stop pattern including its termination bar.
extern const std::array<std::string_view, 107> Code128Muster;

// First and last module (1..11) of each of the three bars of a value; entry 107
// stands for the termination bar.
struct Code128Balken {
    std::array<std::array<int, 6>, 108> balken{};
};
Code128Balken Code128Einlesen();

// Geometry in page pixels derived from the page width w: unit u = w / 20,
// module m = 0.04 u, left origin and bar top/bottom rounded half to even.
struct Code128Geometrie {
    long double modul = 0;
    long double x0 = 0, oben = 0, unten = 0;
};
Code128Geometrie Code128GeometrieBerechnen(long double seitenBreite);
long double RundenHalbGerade(long double x);

// Draws start, the 27 printed values, check symbol, stop and termination bar.
void BarCodeDrucken(Zeichenflaeche& f, const LaufbahnZustand& z);
// The same for any printed data values (each 0..102; others are drawn as "?"):
// start B, the values, the modulo-103 check symbol, stop and termination bar.
// Returns the check symbol's value.
int Code128SymbolZeichnen(Zeichenflaeche& f, std::span<const int> druckwerte);

}  // namespace kl
