/*
 * Draws the selection code as a Code 128 symbol made of filled rectangles. Code128Einlesen turns
 * the pattern table into the first and last module of each bar. Code128GeometrieBerechnen derives
 * the module width and the symbol's place from the page width. SymbolZeichnen draws one value at
 * its 11-module slot. BarCodeDrucken maps the 27 values through TransportWert and passes them to
 * Code128SymbolZeichnen, which adds start B, the modulo-103 check symbol, stop and termination bar
 * around them.
 */
#include "code128.h"

#include <cmath>
#include <vector>

#include "files/auswahlcode.h"

namespace kl {

// clang-format off
const std::array<std::string_view, 107> Code128Muster{
    "11011001100", "11001101100", "11001100110", "10010011000",  // 0..3
    "10010001100", "10001001100", "10011001000", "10011000100",  // 4..7
    "10001100100", "11001001000", "11001000100", "11000100100",  // 8..11
    "10110011100", "10011011100", "10011001110", "10111001100",  // 12..15
    "10011101100", "10011100110", "11001110010", "11001011100",  // 16..19
    "11001001110", "11011100100", "11001110100", "11101101110",  // 20..23
    "11101001100", "11100101100", "11100100110", "11101100100",  // 24..27
    "11100110100", "11100110010", "11011011000", "11011000110",  // 28..31
    "11000110110", "10100011000", "10001011000", "10001000110",  // 32..35
    "10110001000", "10001101000", "10001100010", "11010001000",  // 36..39
    "11000101000", "11000100010", "10110111000", "10110001110",  // 40..43
    "10001101110", "10111011000", "10111000110", "10001110110",  // 44..47
    "11101110110", "11010001110", "11000101110", "11011101000",  // 48..51
    "11011100010", "11011101110", "11101011000", "11101000110",  // 52..55
    "11100010110", "11101101000", "11101100010", "11100011010",  // 56..59
    "11101111010", "11001000010", "11110001010", "10100110000",  // 60..63
    "10100001100", "10010110000", "10010000110", "10000101100",  // 64..67
    "10000100110", "10110010000", "10110000100", "10011010000",  // 68..71
    "10011000010", "10000110100", "10000110010", "11000010010",  // 72..75
    "11001010000", "11110111010", "11000010100", "10001111010",  // 76..79
    "10100111100", "10010111100", "10010011110", "10111100100",  // 80..83
    "10011110100", "10011110010", "11110100100", "11110010100",  // 84..87
    "11110010010", "11011011110", "11011110110", "11110110110",  // 88..91
    "10101111000", "10100011110", "10001011110", "10111101000",  // 92..95
    "10111100010", "11110101000", "11110100010", "10111011110",  // 96..99
    "10111101110", "11101011110", "11110101110", "11010000100",  // 100..103
    "11010010000", "11010011100", "1100011101011",  // 104..106
};
// clang-format on

namespace {
constexpr int kStartB = 104;
constexpr int kStop = 106;
// 107 is no Code 128 value. It indexes the extra entry for the stop pattern's last two modules,
// which the 11-module reading in Code128Einlesen leaves out.
constexpr int kEndbalken = 107;
// Code set B value of '?'. It is drawn in place of any value out of range, and that replacement
// value is what enters the check sum.
constexpr int kFragezeichen = '?' - 32;

// Slot k covers modules 11k+1..11k+11 after x0. A bar over modules s..ende spans 11k+s to
// 11k+ende+1 module widths, and each edge is rounded to whole pixels on its own. Example: value 0
// ("11011001100") at k=1 has its first bar from 12 to 14 module widths.
void SymbolZeichnen(Zeichenflaeche& f, const Code128Balken& b, const Code128Geometrie& g, int wert, int k) {
    if (wert < 0 || wert > kEndbalken) wert = kFragezeichen;
    const auto& e = b.balken[static_cast<std::size_t>(wert)];
    for (std::size_t bar = 0; bar < 3; ++bar) {
        const int s = e[2 * bar], ende = e[2 * bar + 1];
        if (s == 0) continue;  // a pattern with fewer bars
        const long double x1 = g.x0 + RundenHalbGerade(static_cast<long double>(11 * k + s) * g.modul);
        const long double x2 = g.x0 + RundenHalbGerade(static_cast<long double>(11 * k + ende + 1) * g.modul);
        f.Rechteck(static_cast<double>(x1), static_cast<double>(g.oben), static_cast<double>(x2),
                   static_cast<double>(g.unten), farben::Schwarz);
    }
}
}  // namespace

// Rounds to the nearest whole number, and ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4,
// -2.5 gives -2.
long double RundenHalbGerade(long double x) {
    const long double unten = std::floor(x);
    const long double rest = x - unten;
    if (rest > 0.5L) return unten + 1;
    if (rest < 0.5L) return unten;
    return std::fmod(unten, 2.0L) == 0 ? unten : unten + 1;
}

// Example: a page 2480 px wide gives u=124 and a module of 4.96 px. x0 is round(396.8)=397, the
// top is round(3298.4)=3298 and the bottom is 3472, so the bars are 174 px high.
Code128Geometrie Code128GeometrieBerechnen(long double seitenBreite) {
    const long double u = seitenBreite / 20;
    Code128Geometrie g;
    g.modul = 0.04L * u;
    g.x0 = RundenHalbGerade(u * 3.2L);
    g.oben = RundenHalbGerade(u * 26.6L);
    g.unten = RundenHalbGerade(u * 28);
    return g;
}

Code128Balken Code128Einlesen() {
    Code128Balken b;
    for (std::size_t v = 0; v < Code128Muster.size(); ++v) {
        const std::string_view m = Code128Muster[v];
        // Only the first 11 modules are read. The 13-module stop pattern yields its three bars
        // here, and its final two modules are left to entry 107. Example: "11011001100" gives
        // {1,2, 4,5, 8,9}.
        const std::size_t n = std::min<std::size_t>(m.size(), 11);
        std::size_t i = 0;
        for (std::size_t bar = 0; bar < 3; ++bar) {
            while (i < n && m[i] == '0') ++i;
            if (i >= n) break;
            const std::size_t start = i;
            while (i < n && m[i] == '1') ++i;
            b.balken[v][2 * bar] = static_cast<int>(start + 1);
            b.balken[v][2 * bar + 1] = static_cast<int>(i);
        }
    }
    // Entry 107 repeats one bar at modules 1..2 three times. Drawn at slot k+2, it lands at
    // modules 12..13 after the stop symbol's start, where the stop pattern's last "11" belongs.
    b.balken[kEndbalken] = {1, 2, 1, 2, 1, 2};
    return b;
}

int Code128SymbolZeichnen(Zeichenflaeche& f, std::span<const int> druckwerte) {
    const Code128Balken b = Code128Einlesen();
    const Code128Geometrie g = Code128GeometrieBerechnen(static_cast<long double>(f.Breite()));
    SymbolZeichnen(f, b, g, kStartB, 0);
    // Check sum: start value plus each data value times its 1-based position, modulo 103. Example:
    // data {1, 2} gives 104 + 1 + 4 = 109, and 109 % 103 = 6.
    long summe = kStartB;
    int k = 1;
    for (int v : druckwerte) {
        // Values 103..106 are start and stop codes, so a data value must lie in 0..102.
        if (v < 0 || v > 102) v = kFragezeichen;
        SymbolZeichnen(f, b, g, v, k);
        summe += static_cast<long>(k) * v;
        ++k;
    }
    const int pruef = static_cast<int>(summe % 103);
    SymbolZeichnen(f, b, g, pruef, k);
    SymbolZeichnen(f, b, g, kStop, k + 1);
    SymbolZeichnen(f, b, g, kEndbalken, k + 2);
    return pruef;
}

void BarCodeDrucken(Zeichenflaeche& f, const LaufbahnZustand& z) {
    const Auswahlcode code = AuswahlcodeBilden(z);
    // druck holds positions 1..27 at indices 0..26, because index 0 of the code is unused.
    std::array<int, AuswahlcodeLaenge> druck{};
    for (int i = 1; i <= AuswahlcodeLaenge; ++i)
        druck[static_cast<std::size_t>(i - 1)] = TransportWert(i, code[static_cast<std::size_t>(i)]);
    Code128SymbolZeichnen(f, druck);
}

}  // namespace kl
