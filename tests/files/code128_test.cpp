// The Code 128 symbol: pattern table, bar geometry and a read-back with zbar.
#include "files/code128.h"

#include <gtest/gtest.h>

#include <set>

#include "files/auswahlcode.h"
#include "hilfen.h"

namespace kl {
namespace {

using test::Aufruf;
using test::AufzeichnendeFlaeche;

// Values 0 to 105 each need 11 modules that start with a bar and end with a space, exactly three
// bars, an even count of bar modules, and a pattern of their own. 104 is Start B; 106 is the stop
// with its termination bar, 13 modules.
TEST(Code128, MustertabelleIstDieDesStandards) {
    std::set<std::string_view> verschieden;
    for (std::size_t v = 0; v < 106; ++v) {
        const auto m = Code128Muster[v];
        ASSERT_EQ(m.size(), 11u) << v;
        EXPECT_EQ(m.front(), '1') << v;
        EXPECT_EQ(m.back(), '0') << v;
        int balken = 0, balkenModule = 0;
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (m[i] == '1') ++balkenModule;
            if (m[i] == '1' && (i == 0 || m[i - 1] == '0')) ++balken;
        }
        EXPECT_EQ(balken, 3) << v;
        EXPECT_EQ(balkenModule % 2, 0) << "even bar parity " << v;
        verschieden.insert(m);
    }
    EXPECT_EQ(verschieden.size(), 106u);
    EXPECT_EQ(Code128Muster[104], "11010010000") << "start B";
    EXPECT_EQ(Code128Muster[106], "1100011101011") << "stop with termination bar";
}

TEST(Code128, BalkenAusDenMustern) {
    // Each entry holds the first and last module, counted from 1, of three bars: "11011001100" for
    // 0 gives 1–2, 4–5 and 8–9. The stop's fourth bar is entry 107, its one bar repeated to fill
    // three slots.
    const Code128Balken b = Code128Einlesen();
    EXPECT_EQ(b.balken[104], (std::array<int, 6>{1, 2, 4, 4, 7, 7}));
    EXPECT_EQ(b.balken[106], (std::array<int, 6>{1, 2, 6, 8, 10, 10}));
    EXPECT_EQ(b.balken[107], (std::array<int, 6>{1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(b.balken[0], (std::array<int, 6>{1, 2, 4, 5, 8, 9}));  // 11011001100
}

// Only an exact half goes to the even neighbour; anything past it rounds normally, and -1.5 goes
// to -2.
TEST(Code128, RundungHalbZurGeradenZahl) {
    EXPECT_EQ(RundenHalbGerade(2.5L), 2);
    EXPECT_EQ(RundenHalbGerade(3.5L), 4);
    EXPECT_EQ(RundenHalbGerade(2.5001L), 3);
    EXPECT_EQ(RundenHalbGerade(7.4999L), 7);
    EXPECT_EQ(RundenHalbGerade(-1.5L), -2);
}

TEST(Code128, GeometrieAufA4Mit4960Pixeln) {
    // At 4960 pixels the module is 9.92. x0, oben and unten equal 80, 665 and 700 modules, so
    // 793.6 rounds to 794.
    const auto g = Code128GeometrieBerechnen(4960);
    EXPECT_NEAR(static_cast<double>(g.modul), 9.92, 1e-12);
    EXPECT_EQ(g.x0, 794);     // 793.6
    EXPECT_EQ(g.oben, 6597);  // 6596.8
    EXPECT_EQ(g.unten, 6944);

    AufzeichnendeFlaeche f(4960, 7016);
    LaufbahnZustand z;
    BarCodeDrucken(f, z);
    double links = 1e9, rechts = 0;
    int rechtecke = 0;
    for (const auto& a : f.aufrufe) {
        ASSERT_EQ(a.art, Aufruf::Rechteck);
        EXPECT_EQ(a.farbe, farben::Schwarz);
        EXPECT_EQ(a.y1, 6597);
        EXPECT_EQ(a.y2, 6944);
        links = std::min(links, a.x1);
        rechts = std::max(rechts, a.x2);
        ++rechtecke;
    }
    // 31 symbols of three bars each: start, 27 values, check, stop, and entry 107 for the
    // termination bar.
    EXPECT_EQ(rechtecke, 31 * 3);
    EXPECT_EQ(links, 794 + 10);     // x0 + round(m)
    // 29 symbols of 11 modules plus the 13-module stop make 332 modules. Counted from 1, the last
    // bar therefore ends at module 333.
    EXPECT_EQ(rechts, 794 + 3303);  // x0 + round(333 m) = round(3303.36)
    // The width does not depend on the content.
    AufzeichnendeFlaeche g2(4960, 7016);
    z.Nachname = "Zyx";
    z.AbiWahl[AbiFS1] = 1;
    BarCodeDrucken(g2, z);
    // Other content gives the same number of bars and the same right edge.
    EXPECT_EQ(g2.aufrufe.size(), f.aufrufe.size());
    EXPECT_EQ(g2.aufrufe.back().x2, rechts);
}

TEST(Code128, StopUndEndbalkenErgebenDasStoppmuster) {
    AufzeichnendeFlaeche f(5000, 7016);  // module exactly 10 pixels
    const std::array<int, 1> werte{0};
    Code128SymbolZeichnen(f, werte);
    const auto g = Code128GeometrieBerechnen(5000);
    std::string module(13, '0');
    for (const auto& a : f.aufrufe) {
        // Converts to a module index within the stop symbol. Start, one value and check take 3
        // times 11 modules before it.
        const int von = static_cast<int>((a.x1 - static_cast<double>(g.x0)) / 10.0) - 11 * 3;
        const int bis = static_cast<int>((a.x2 - static_cast<double>(g.x0)) / 10.0) - 11 * 3;
        for (int m = von; m < bis; ++m)
            if (m >= 1 && m <= 13) module[static_cast<std::size_t>(m - 1)] = '1';
    }
    EXPECT_EQ(module, "1100011101011");
}

TEST(Code128, Wert29WirdAls92GedrucktUndGewichtet) {
    LaufbahnZustand z;
    z.AbiWahl[AbiFS1] = 1;  // role 1, written: 5
    z.Schriftlich[0] = 1;
    z.AbiWahl[AbiSp] = 4;  // role 3, oral: 3
    z.Schriftlich[6] = 0;
    const Auswahlcode c = AuswahlcodeBilden(z);
    // Position 7 gets 29, which travels as 92.
    ASSERT_EQ(c[7], 29);
    std::array<int, 27> druck{};
    // The Code 128 check is start value 104 plus each printed value times its position, modulo
    // 103.
    long summe = 104;
    for (int i = 1; i <= 27; ++i) {
        druck[static_cast<std::size_t>(i - 1)] = TransportWert(i, c[static_cast<std::size_t>(i)]);
        summe += i * druck[static_cast<std::size_t>(i - 1)];
    }
    EXPECT_EQ(druck[6], 92);
    AufzeichnendeFlaeche a, b;
    BarCodeDrucken(a, z);
    // Drawing the transported values directly gives the same bars as BarCodeDrucken, and
    // Code128SymbolZeichnen returns the check value.
    EXPECT_EQ(Code128SymbolZeichnen(b, druck), summe % 103);
    ASSERT_EQ(a.aufrufe.size(), b.aufrufe.size());
    for (std::size_t i = 0; i < a.aufrufe.size(); ++i) EXPECT_EQ(a.aufrufe[i].x1, b.aufrufe[i].x1) << i;
    // zbar reads it: the check symbol is right, and position 7 carries "|".
    const auto texte = test::ZbarLesen(a);
    ASSERT_EQ(texte.size(), 1u);
    // 92 + 32 is 124, the code of '|'.
    EXPECT_EQ(texte[0][6], '|');
}

// Every printable value of code set B, twenty at a time, read back by zbar.
TEST(Code128, JederDruckwertWirdVonZbarGelesen) {
    // Values 0 to 94 go in blocks of twenty; the min stops the last block at 94.
    for (int start = 0; start <= 94; start += 20) {
        std::vector<int> werte;
        std::string erwartet;
        for (int v = start; v < std::min(start + 20, 95); ++v) {
            werte.push_back(v);
            erwartet.push_back(static_cast<char>(v + 32));
        }
        AufzeichnendeFlaeche f(4960, 7016);
        Code128SymbolZeichnen(f, werte);
        const auto texte = test::ZbarLesen(f);
        ASSERT_EQ(texte.size(), 1u) << "values from " << start;
        EXPECT_EQ(texte[0], erwartet);
    }
}

TEST(Code128, ZustandAlsSymbolAufVerschiedenenSeitenbreiten) {
    LaufbahnZustand z;
    z.Nachname = "Größe";
    z.Vorname = "Yannick";
    z.Fach(RasterTyp::FS1) = FachTyp::F7;
    const Auswahlcode c = AuswahlcodeBilden(z);
    std::string erwartet;
    for (int i = 1; i <= 27; ++i)
        erwartet.push_back(static_cast<char>(TransportWert(i, c[static_cast<std::size_t>(i)]) + 32));
    for (const double breite : {4960.0, 2480.0}) {
        // The second width halves the module to 4.96 pixels, and the factor 1.4145 keeps the A4
        // proportions.
        AufzeichnendeFlaeche f(breite, breite * 1.4145);
        BarCodeDrucken(f, z);
        const auto texte = test::ZbarLesen(f);
        ASSERT_EQ(texte.size(), 1u) << breite;
        EXPECT_EQ(texte[0], erwartet) << breite;
        EXPECT_EQ(texte[0].size(), 27u);
    }
}

}  // namespace
}  // namespace kl
