/*
 * Tests the hours computation of core/stunden on paths built with test::Laufbahnbau or set
 * straight on a Planer. Neuberechnen runs ZusatzkurseSetzen and then StundenzahlBerechnen. The
 * tests then read the derived figures in p.d: hours per stage, the surplus StdDiffQ, course counts
 * and additional courses. They also read the texts, colours, widths and enabled flags in p.v. The
 * parameterised suite repeats each computation with LaufbahnWerteBerechnen on a bare state and
 * requires the same figures. Further tests cover enabling and taking back deselections, narrowed
 * or hidden cells, which subject covers history or social science, out-of-range enum bytes, number
 * text and screen scaling.
 */
#include "core/stunden.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/kontrast.h"
#include "core/raster.h"
#include "gemeinsam/laufbahn_bauen.h"

namespace kl {
namespace {

using R = RasterTyp;
using F = FachTyp;

// Additional courses first, then the hours (which also count the courses), as every handler does.
void Neuberechnen(Planer& p) {
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
}

// The options a computation may change, to compare two states.
std::string SatzText(const LaufbahnZustand& z) {
    // Byte turns each deselection into its number, and the three are joined with slashes, e.g.
    // 3/1/0. Equal texts mean the three deselections match.
    return std::to_string(Byte(z.AbwahlEt)) + '/' + std::to_string(Byte(z.AbwahlKM)) + '/' +
           std::to_string(Byte(z.AbwahlWa1));
}

// Switches the substitute on with an empty subject, so sport is missing in half-years von through
// bis inclusive, numbered 1 (EF.1) to 6 (Q2.2). From 1 to 6, every 60-minute figure in the table
// drops by 2.
void SportOhneErsatz(LaufbahnZustand& z, int von, int bis) {
    z.ErsatzfachAktiv = ErsatzfachTyp::An;
    z.Fach(R::Sp) = F::leer;
    z.ErsatzfachVon = von;
    z.ErsatzfachBis = bis;
}

// A path entered in the main window (the handlers recompute after every choice)
// and what the hours calculation makes of it.
struct StundenFall {
    const char* name;
    // Applies the choices to a fresh builder; the empty lambda of Startwerte keeps the defaults.
    std::function<void(test::Laufbahnbau&)> waehlen;
    // Stage hours in 45-minute units, as the list box labels them. In every case of the table,
    // diff equals q1 + q2 - 68, e.g. 33 + 34 - 68 = -1.
    long double ef, q1, q2, diff;
    int kurseQ, zk;
    // Per half-year, in order EF.1 to Q2.2.
    std::array<int, 6> std60;
    std::array<int, 6> gk;
    const char* kennung;
    // The balance edit shows the absolute value of diff, e.g. -5.5 gives 5,5. The sign is shown
    // only by the colour and by vielWenig.
    const char* bilanz;
    // Stunde only where the absolute value of diff is exactly 1, otherwise Stunden, including for
    // 0 and 0.5.
    const char* stundenWort;
    const char* vielWenig;
    // In the table this matches diff / 1.5 rounded down: 4.5 and 5 give three courses, 1.5 to 2.5
    // give one, and below 1.5 none.
    const char* kurse;
};

const StundenFall kFaelle[] = {
    {"Startwerte",
     [](test::Laufbahnbau&) {},
     35,
     33,
     34,
     -1,
     40,
     1,
     {27, 26, 26, 25, 26, 24},
     {11, 11, 7, 7, 8, 8},
     "P8(PK,1 ZK, keine Abwahlkurse) -1-0 = -1 St.",
     "1",
     "Stunde",
     "zu wenig",
     "kein Kurs mehr"},
    {"WahlfachOhneZusatzkurs",
     [](test::Laufbahnbau& b) { b.Option(PKArtTyp::Wahlfach).Fach(R::GW, F::Ge).Fach(R::Wa1, F::Sw); },
     35,
     34,
     34,
     0,
     40,
     0,
     {27, 26, 26, 26, 26, 24},
     {11, 11, 8, 8, 8, 8},
     "W12(WF,0 ZK, keine Abwahlkurse) 0-0 = 0 St.",
     "0",
     "Stunden",
     "zu viel",
     "kein Kurs mehr"},
    {"ProjektkursUndWahlfach",
     [](test::Laufbahnbau& b) { b.Option(PKArtTyp::Beides).Fach(R::GW, F::Ge).Fach(R::Wa1, F::Bi); },
     35,
     36,
     37,
     5,
     44,
     1,
     {27, 26, 28, 27, 28, 26},
     {11, 11, 8, 8, 9, 9},
     "B8(PK+WF,1 ZK, keine Abwahlkurse) 5-0 = 5 St.",
     "5",
     "Stunden",
     "zu viel",
     "drei Kurse noch"},
    {"ZweiZusatzkurse",
     [](test::Laufbahnbau& b) { b.Fach(R::GW, F::Erd); },
     35,
     33,
     37,
     2,
     42,
     2,
     {27, 26, 26, 25, 28, 26},
     {11, 11, 7, 7, 9, 9},
     "P4(PK,2 ZK, keine Abwahlkurse) 2-0 = 2 St.",
     "2",
     "Stunden",
     "zu viel",
     "ein Kurs noch"},
    {"NeueSpracheVK12UndAbwahlen",
     [](test::Laufbahnbau& b) {
         b.Fach(R::FS1, F::I0)
             .Fach(R::GW, F::Erd)
             .Option(VK12Typ::Ja)
             .Option(AbwahlEFTyp::NachEF1)
             .AbwahlKM(AbwahlTyp::NachQ21)
             .AbwahlEt(AbwahlTyp::NachQ12);
     },
     34.5L,
     34,
     34.5L,
     0.5L,
     39,
     2,
     {28, 25, 27, 26, 27, 25},
     {11, 10, 7, 7, 8, 7},
     "P1(PK,FS11,VKQ2,2 ZK, Abwahl 3 Kurse) 5-4,5 = 0,5 St.",
     "0,5",
     "Stunden",
     "zu viel",
     "kein Kurs mehr"},
    {"NeueSpracheAlsWahlfachNachQ11Abgewaehlt",
     [](test::Laufbahnbau& b) {
         b.Option(PKArtTyp::Beides)
             .Option(VK10ArtTyp::ZweiVK)
             .Fach(R::GW, F::Ge)
             .Fach(R::Wa1, F::I0)
             .AbwahlWa1(AbwahlTyp::NachQ11);
     },
     35,
     35,
     34,
     1,
     41,
     1,
     {28, 26, 29, 25, 26, 24},
     {10, 10, 8, 7, 8, 8},
     "B6(PK+WF,FS11,1 ZK, Abwahl 3 FS0 Kurse) 7-6 = 1 St.",
     "1",
     "Stunde",
     "zu viel",
     "kein Kurs mehr"},
    {"BeideAbwahlarten",
     [](test::Laufbahnbau& b) {
         b.Option(PKArtTyp::Wahlfach)
             .Fach(R::GW, F::Erd)
             .Fach(R::Wa1, F::I0)
             .Option(AbwahlEFTyp::NachEF2)  // the new language's default drop after EF.1 undone
             .AbwahlWa1(AbwahlTyp::NachQ21)
             .AbwahlEt(AbwahlTyp::NachQ21);
     },
     36,
     35,
     37.5L,
     4.5L,
     42,
     2,
     {28, 27, 27, 27, 31, 24},
     {11, 11, 8, 8, 10, 8},
     "W2(WF,FS11,2 ZK, Abwahl 1 + 1 FS0 Kurse) 8-3,5 = 4,5 St.",
     "4,5",
     "Stunden",
     "zu viel",
     "drei Kurse noch"},
    {"GenauEinhalbSchwelle",
     [](test::Laufbahnbau& b) {
         // Sport is missing only in Q1.1, which lowers that half-year to 24 sixty-minute hours and
         // 7 GKs. This leaves a surplus of exactly 1.5.
         b.Option(PKArtTyp::Wahlfach).Fach(R::GW, F::Ge).Fach(R::Wa1, F::Bi).Ersatzfach(F::leer, 3, 3);
     },
     35,
     32.5L,
     37,
     1.5L,
     41,
     1,
     {27, 26, 24, 26, 28, 26},
     {11, 11, 7, 8, 9, 9},
     "W8(WF,1 ZK, keine Abwahlkurse) 3-0 = 3 St.",
     "1,5",
     "Stunden",
     "zu viel",
     "ein Kurs noch"},
    {"ZweiKommaFuenf",
     [](test::Laufbahnbau& b) {
         // The new language's default drop after EF.1 undone.
         b.Fach(R::FS1, F::I0).Option(AbwahlEFTyp::NachEF2).Fach(R::GW, F::Erd).Ersatzfach(F::leer, 3, 3);
     },
     36,
     32.5L,
     38,
     2.5L,
     41,
     2,
     {28, 27, 25, 26, 29, 27},
     {11, 11, 6, 7, 9, 9},
     "P2(PK,FS11,2 ZK, keine Abwahlkurse) 4-0 = 4 St.",
     "2,5",
     "Stunden",
     "zu viel",
     "ein Kurs noch"},
    {"SportFaelltAbQ12Weg",
     [](test::Laufbahnbau& b) { b.Ersatzfach(F::leer, 4, 6); },
     35,
     31.5L,
     31,
     -5.5L,
     37,
     1,
     {27, 26, 26, 23, 24, 22},
     {11, 11, 7, 6, 7, 7},
     "P8(PK,1 ZK, keine Abwahlkurse) -1-0 = -1 St.",
     "5,5",
     "Stunden",
     "zu wenig",
     "kein Kurs mehr"},
    {"SportGanzOhneErsatz",
     [](test::Laufbahnbau& b) { b.Ersatzfach(F::leer, 1, 6); },
     32,
     30,
     31,
     -7,
     36,
     1,
     {25, 24, 24, 23, 24, 22},
     {10, 10, 6, 6, 7, 7},
     "P8(PK,1 ZK, keine Abwahlkurse) -1-0 = -1 St.",
     "7",
     "Stunden",
     "zu wenig",
     "kein Kurs mehr"},
    {"ErsatzfachStattSport",
     [](test::Laufbahnbau& b) { b.Ersatzfach(F::Bi, 1, 6); },
     35,
     33,
     34,
     -1,
     40,
     1,
     {27, 26, 26, 25, 26, 24},
     {11, 11, 7, 7, 8, 8},
     "P8(PK,1 ZK, keine Abwahlkurse) -1-0 = -1 St.",
     "1",
     "Stunde",
     "zu wenig",
     "kein Kurs mehr"},
    {"DreiWahlfaecherEFAbwahl",
     [](test::Laufbahnbau& b) {
         // A third elective in the first deepening row adds one hour and one GK to EF.1 only (28
         // and 12 instead of 27 and 11). Every other figure equals Startwerte.
         b.Option(VK10ArtTyp::KeinVK12).Fach(R::VK1, F::I0).Option(AbwahlEFTyp::NachEF1).Fach(R::GW, F::Ge);
     },
     35,
     33,
     34,
     -1,
     40,
     1,
     {28, 26, 26, 25, 26, 24},
     {12, 11, 7, 7, 8, 8},
     "P8(PK,1 ZK, keine Abwahlkurse) -1-0 = -1 St.",
     "1",
     "Stunde",
     "zu wenig",
     "kein Kurs mehr"},
    {"ZweiVertiefungskurseMitVK12",
     [](test::Laufbahnbau& b) { b.Option(VK10ArtTyp::ZweiVK).Option(VK12Typ::Ja).Fach(R::GW, F::Sw); },
     34,
     33,
     35,
     0,
     40,
     1,
     {27, 25, 26, 25, 26, 26},
     {10, 10, 7, 7, 8, 8},
     "P7(PK,VKQ2,1 ZK, keine Abwahlkurse) 0-0 = 0 St.",
     "0",
     "Stunden",
     "zu viel",
     "kein Kurs mehr"},
};

// Prints only the case name in gtest failure messages.
void PrintTo(const StundenFall& f, std::ostream* os) { *os << f.name; }

class Stunden : public testing::TestWithParam<StundenFall> {};

TEST_P(Stunden, HoursCountsAndTexts) {
    const StundenFall& f = GetParam();
    test::Laufbahnbau b;
    // The builder recomputes after each choice, like the window handlers.
    f.waehlen(b);
    const Planer& p = b.planer();
    EXPECT_EQ(p.d.StdEF, f.ef);
    EXPECT_EQ(p.d.StdQ1, f.q1);
    EXPECT_EQ(p.d.StdQ2, f.q2);
    EXPECT_EQ(p.d.StdDiffQ, f.diff);
    EXPECT_EQ(p.d.KurseQ, f.kurseQ);
    EXPECT_EQ(p.d.ZKAnzahl, f.zk);
    // Std60 and GKZahl are indexed by half-year from 1 to 6, while the expected arrays start at 0,
    // hence h - 1.
    for (int h = 1; h <= 6; ++h) {
        EXPECT_EQ(p.d.Std60[h], f.std60[h - 1]) << "60-Minuten, Halbjahr " << h;
        EXPECT_EQ(p.d.GKZahl[h], f.gk[h - 1]) << "GKs, Halbjahr " << h;
    }
    EXPECT_EQ(p.v.KennungsLab.text, f.kennung);
    // The label is the concatenation of the type and deselection parts of the identifier.
    EXPECT_EQ(p.d.KennungTyp + p.d.KennungAbwahl, f.kennung);
    EXPECT_EQ(p.v.StuDiffQualiEdit.text, f.bilanz);
    // Green background for a balance of 0 or more, red below.
    EXPECT_EQ(p.v.StuDiffQualiEdit.farbe, f.diff >= 0 ? farben::GruenGrund : farben::Rot);
    EXPECT_EQ(p.v.StundenLabel.text, f.stundenWort);
    EXPECT_EQ(p.v.VielWenigLabel.text, f.vielWenig);
    EXPECT_EQ(p.v.KursAbwahlLabel.text, f.kurse);

    // The same figures without any window from the entered state, as the
    // year-group tool computes them from a file.
    LaufbahnZustand z = p.z;
    Abgeleitet d;
    LaufbahnWerteBerechnen(z, ',', d);
    EXPECT_EQ(SatzText(z), SatzText(p.z));
    // std::tie compares all eight figures at once and prints both tuples on failure.
    EXPECT_EQ(std::tie(d.StdEF, d.StdQ1, d.StdQ2, d.StdDiffQ, d.KurseQ, d.ZKAnzahl, d.ZK1, d.ZK2),
              std::tie(p.d.StdEF, p.d.StdQ1, p.d.StdQ2, p.d.StdDiffQ, p.d.KurseQ, p.d.ZKAnzahl, p.d.ZK1, p.d.ZK2));
    EXPECT_EQ(d.Std60, p.d.Std60);
    EXPECT_EQ(d.GKZahl, p.d.GKZahl);
    EXPECT_EQ(d.KennungTyp + d.KennungAbwahl, f.kennung);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Stunden, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<StundenFall>& i) { return std::string(i.param.name); });

TEST(StundenAnzeige, DefaultStateFillsListAndLabels) {
    Planer p;
    // No start is run: the recomputation alone fills the list and labels. The total 102 is 35 + 33
    // + 34.
    Neuberechnen(p);
    EXPECT_EQ(p.v.ListBox1.eintraege,
              (std::vector<std::string>{"Stundenzahlen:", "in 45-Minuten-Stunden: insges. 102",
                                        "EF: 35, Q1: 33, Q2: 34", "in 60-Minuten-Stunden:", "EF.1: 27, EF.2: 26",
                                        "Q1.1: 26, Q1.2: 25", "Q2.1: 26, Q2.2: 24"}));
    // The EF.1 and EF.2 figures from Std60, joined by a slash.
    EXPECT_EQ(p.v.StundenzahlLabelEF.text, "27 / 26 Stunden (60´)");
    EXPECT_EQ(p.v.StundenzahlLabelQ1.text, "26 / 25 Stunden (60´)");
    EXPECT_EQ(p.v.StundenzahlLabelQ2.text, "26 / 24 Stunden (60´)");
    // EF counts GKs plus the deepening course. Q1 counts LKs, the 7 GKs of GKZahl[3] and the
    // project course.
    EXPECT_EQ(p.v.KurszahlEFLab.text, "11 GKs + 1 VK");
    EXPECT_EQ(p.v.KurszahlQ1Lab.text, "2 LKs + 7 GKs + 1 PK");
    EXPECT_EQ(p.v.KurszahlQ2Lab.text, "2 LKs + 8 GKs");
    // GW empty: one additional course is counted although no cell names it.
    EXPECT_TRUE(p.v.ZK13.sichtbar);
    EXPECT_EQ(p.v.ZK13.text, "");
    EXPECT_FALSE(p.v.ZK23.sichtbar);
    EXPECT_EQ(p.d.ZK1, F::leer);
    for (const Steuerelement* s :
         {&p.v.AbwEtBox, &p.v.AbwEtLab, &p.v.AbwKMBox, &p.v.AbwKMLab, &p.v.AbwWa1Box, &p.v.AbwWa1Lab}) {
        EXPECT_FALSE(s->aktiv);
    }
    EXPECT_EQ(p.v.AbwWa1Box.text, "keine Abw.");
}

// A second recomputation must replace the seven list lines, not append to them. The new language
// raises the total to 105 and EF.1/EF.2 to 28/27.
TEST(StundenAnzeige, RecomputingTwiceKeepsSevenLines) {
    Planer p;
    Neuberechnen(p);
    p.z.Fach(R::FS1) = F::I0;
    Neuberechnen(p);
    ASSERT_EQ(p.v.ListBox1.eintraege.size(), 7u);
    EXPECT_EQ(p.v.ListBox1.eintraege[1], "in 45-Minuten-Stunden: insges. 105");
    EXPECT_EQ(p.v.StundenzahlLabelEF.text, "28 / 27 Stunden (60´)");
}

TEST(StundenAnzeige, InjectedDecimalSeparatorIsUsed) {
    Planer p;
    p.a.Dezimaltrenner = '.';
    // Setting fields directly skips the handler default that ZweiKommaFuenf has to undo. The
    // figures come out as in that case, only with a point as separator.
    p.z.Fach(R::FS1) = F::I0;
    p.z.Fach(R::GW) = F::Erd;
    SportOhneErsatz(p.z, 3, 3);
    Neuberechnen(p);
    EXPECT_EQ(p.v.StuDiffQualiEdit.text, "2.5");
    EXPECT_EQ(p.v.ListBox1.eintraege[2], "EF: 36, Q1: 32.5, Q2: 38");
}

TEST(Abwahl, AllowedFromOneAndAHalfAndTakenBackBelow) {
    Planer p;
    p.z.PKArt = PKArtTyp::Wahlfach;
    p.z.Fach(R::GW) = F::Ge;
    p.z.Fach(R::Wa1) = F::Bi;
    SportOhneErsatz(p.z, 3, 3);
    // Items are set by hand because no start filled the box, and Waehle(1) needs an item at index
    // 1.
    p.v.AbwEtBox.eintraege = {"keine Abw.", "nach Q1.2", "nach Q2.1"};
    Neuberechnen(p);  // surplus exactly 1.5
    for (const Steuerelement* s :
         {&p.v.AbwEtBox, &p.v.AbwEtLab, &p.v.AbwKMBox, &p.v.AbwKMLab, &p.v.AbwWa1Box, &p.v.AbwWa1Lab}) {
        EXPECT_TRUE(s->aktiv);
    }
    // A deselection chosen now is taken back once the surplus falls below 1.5.
    p.z.AbwahlEt = AbwahlTyp::NachQ12;
    p.v.AbwEtBox.Waehle(1);
    Neuberechnen(p);
    EXPECT_EQ(p.z.AbwahlEt, AbwahlTyp::NachQ12);
    // Dropping two Ethics half-years takes 3 hours, from 1.5 to -1.5. The drop stays because the
    // surplus before it is still 1.5.
    EXPECT_EQ(p.d.StdDiffQ, -1.5L);
    p.z.Fach(R::Wa1) = F::Sw;  // no additional course any more: surplus 0 before the deselection
    Neuberechnen(p);
    // With the surplus before the drop now below 1.5, the state, the box text, its index and its
    // enabled flag all return to no deselection.
    EXPECT_EQ(p.z.AbwahlEt, AbwahlTyp::Keine);
    EXPECT_EQ(p.v.AbwEtBox.text, "keine Abw.");
    EXPECT_EQ(p.v.AbwEtBox.index, 0);
    EXPECT_FALSE(p.v.AbwEtBox.aktiv);
    EXPECT_EQ(p.d.StdDiffQ, -1.5L);
    EXPECT_EQ(p.v.KursAbwahlLabel.text, "kein Kurs mehr");
}

// With the default project-course path and Erd in GW, the surplus is 2, as in ZweiZusatzkurse. The
// Kunst/Musik and Ethics deselections are enabled, but the first elective's controls stay locked
// and the chosen drop after Q1.2 is reset to Keine.
TEST(Abwahl, ProjectCourseOnlyLocksTheFirstElectiveDeselection) {
    Planer p;
    p.z.Fach(R::GW) = F::Erd;  // surplus 2
    p.z.AbwahlWa1 = AbwahlTyp::NachQ12;
    Neuberechnen(p);
    EXPECT_TRUE(p.v.AbwKMBox.aktiv);
    EXPECT_TRUE(p.v.AbwEtLab.aktiv);
    EXPECT_FALSE(p.v.AbwWa1Box.aktiv);
    EXPECT_FALSE(p.v.AbwWa1Lab.aktiv);
    EXPECT_EQ(p.z.AbwahlWa1, AbwahlTyp::Keine);
    EXPECT_EQ(p.d.StdDiffQ, 2);
}

TEST(Zellen, DroppedHalfYearsNarrowOrHideCells) {
    Planer p;
    // A factor of 1.35 turns the full width 145 into 196 (195.75) and the narrow 81 into 109
    // (109.35).
    p.a.Skalierung = 1.35L;
    p.z.PKArt = PKArtTyp::Wahlfach;
    p.z.Fach(R::GW) = F::Erd;
    p.z.Fach(R::Wa1) = F::Bi;  // surplus 6 before deselections
    p.z.AbwahlEt = AbwahlTyp::NachQ21;
    p.z.AbwahlKM = AbwahlTyp::NachQ12;
    p.z.AbwahlWa1 = AbwahlTyp::NachQ11;
    Neuberechnen(p);
    // A drop inside a stage narrows that stage's cell. A stage that is left out entirely is
    // hidden, while its width stays full, as KM3 shows.
    EXPECT_TRUE(p.v.Et3.sichtbar);
    EXPECT_EQ(p.v.Et3.breite, 109);
    EXPECT_FALSE(p.v.KM3.sichtbar);
    EXPECT_EQ(p.v.KM3.breite, 196);
    EXPECT_TRUE(p.v.Wa12.sichtbar);
    EXPECT_EQ(p.v.Wa12.breite, 109);
    EXPECT_FALSE(p.v.Wa13.sichtbar);

    const struct {
        std::uint8_t abwahl;
        bool q1Sichtbar, q2Sichtbar;
        int q1Breite, q2Breite;
    } faelle[] = {
        {0, true, true, 145, 145}, {1, true, false, 81, 145}, {2, true, false, 145, 145}, {3, true, true, 145, 81}};
    for (const auto& f : faelle) {
        Planer q;
        q.z.PKArt = PKArtTyp::Beides;
        q.z.Fach(R::GW) = F::Erd;
        q.z.AbwahlWa1 = AusByte<AbwahlTyp>(f.abwahl);
        Neuberechnen(q);
        // The drop must survive the recomputation, otherwise the widths below would describe a
        // taken-back drop.
        ASSERT_EQ(Byte(q.z.AbwahlWa1), f.abwahl);
        EXPECT_EQ(q.v.Wa12.sichtbar, f.q1Sichtbar) << int(f.abwahl);
        EXPECT_EQ(q.v.Wa13.sichtbar, f.q2Sichtbar) << int(f.abwahl);
        EXPECT_EQ(q.v.Wa12.breite, f.q1Breite) << int(f.abwahl);
        EXPECT_EQ(q.v.Wa13.breite, f.q2Breite) << int(f.abwahl);
    }
    Planer r;  // project course only: the elective ends after EF
    Neuberechnen(r);
    EXPECT_FALSE(r.v.Wa12.sichtbar);
    EXPECT_FALSE(r.v.Wa13.sichtbar);
    // Hidden cells keep the full width.
    EXPECT_EQ(r.v.Wa13.breite, 145);
}

// Runs ZusatzkurseSetzen alone. With pkArt 0, an elective Ge does not cover history (first row).
// With pkArt 1 it does, unless it is dropped with byte 1; with byte 3 under pkArt 2 it still
// covers. An empty GW under pkArt 1 still counts one course but names none.
TEST(Zusatzkurse, CoveredByGWOrContinuedElective) {
    const struct {
        std::uint8_t pkArt, abwahlWa1;
        F gw, wa1;
        F zk1, zk2;
        int anzahl;
        const char *zk13, *zk23;
        bool zk13Sichtbar, zk23Sichtbar;
    } faelle[] = {
        {0, 0, F::Erd, F::Ge, F::Ge, F::Sw, 2, "ZK Geschichte", "ZK Sozialwiss.", true, true},
        {0, 0, F::Ge, F::leer, F::Sw, F::leer, 1, "ZK Sozialwiss.", "", true, false},
        {0, 0, F::Sw, F::leer, F::Ge, F::leer, 1, "ZK Geschichte", "", true, false},
        {1, 0, F::Erd, F::Ge, F::Sw, F::leer, 1, "ZK Sozialwiss.", "", true, false},
        {2, 3, F::Sw, F::Ge, F::leer, F::leer, 0, "", "", false, false},
        {1, 1, F::Sw, F::Ge, F::Ge, F::leer, 1, "ZK Geschichte", "", true, false},
        {2, 2, F::Ge, F::Sw, F::leer, F::leer, 0, "", "", false, false},
        {1, 0, F::leer, F::Ge, F::leer, F::leer, 1, "", "", true, false},
    };
    for (const auto& f : faelle) {
        Planer p;
        p.z.PKArt = AusByte<PKArtTyp>(f.pkArt);
        p.z.AbwahlWa1 = AusByte<AbwahlTyp>(f.abwahlWa1);
        p.z.Fach(R::GW) = f.gw;
        p.z.Fach(R::Wa1) = f.wa1;
        ZusatzkurseSetzen(p);
        // The GW and first elective subjects label each failing case.
        const std::string fall = std::string(FachName(f.gw)) + "/" + std::string(FachName(f.wa1));
        EXPECT_EQ(p.d.ZK1, f.zk1) << fall;
        EXPECT_EQ(p.d.ZK2, f.zk2) << fall;
        EXPECT_EQ(p.d.ZKAnzahl, f.anzahl) << fall;
        EXPECT_EQ(p.v.ZK13.sichtbar, f.zk13Sichtbar) << fall;
        EXPECT_EQ(p.v.ZK23.sichtbar, f.zk23Sichtbar) << fall;
        // Texts are only compared for visible cells.
        if (f.zk13Sichtbar) {
            EXPECT_EQ(p.v.ZK13.text, f.zk13) << fall;
        }
        if (f.zk23Sichtbar) {
            EXPECT_EQ(p.v.ZK23.text, f.zk23) << fall;
        }
    }
}

// History as continued first elective, dropped after Q1.1, does not cover history.
// When the surplus is too small for that drop, the hours take it back; from then on the
// elective covers history again, so the additional course and its hours must go too.
TEST(Zusatzkurse, TakenBackElectiveDropCoversHistoryAgain) {
    Planer p;
    p.z.PKArt = PKArtTyp::Wahlfach;
    p.z.Fach(R::GW) = F::Sw;
    p.z.Fach(R::Wa1) = F::Ge;
    p.z.AbwahlWa1 = AbwahlTyp::NachQ11;
    // Items and selection are set so that resetting the box to its first item can be checked.
    p.v.AbwWa1Box.eintraege = {"keine Abw.", "nach Q1.1", "nach Q1.2", "nach Q2.1"};
    p.v.AbwWa1Box.Waehle(1);

    Neuberechnen(p);  // enough hours: the drop stands and history needs its additional course
    EXPECT_EQ(p.z.AbwahlWa1, AbwahlTyp::NachQ11);
    EXPECT_EQ(p.v.ZK13.text, "ZK Geschichte");
    EXPECT_EQ(p.d.ZKAnzahl, 1);

    // Sport is now missing in Q1.1 and Q1.2. The Q2 figures afterwards match
    // WahlfachOhneZusatzkurs (34 hours, 26 in Q2.1, 8 GKs), so neither the course nor its hours
    // remain.
    SportOhneErsatz(p.z, 3, 4);  // two half-years fewer: surplus 0, the drop is taken back
    Neuberechnen(p);
    EXPECT_EQ(p.z.AbwahlWa1, AbwahlTyp::Keine);
    EXPECT_EQ(p.v.AbwWa1Box.text, "keine Abw.");
    EXPECT_EQ(p.d.ZK1, F::leer);
    EXPECT_EQ(p.d.ZKAnzahl, 0);
    EXPECT_FALSE(p.v.ZK13.sichtbar);
    EXPECT_EQ(p.d.StdDiffQ, -3);
    EXPECT_EQ(p.d.StdQ2, 34);
    EXPECT_EQ(p.d.KurseQ, 38);
    EXPECT_EQ(p.d.Std60[5], 26);
    EXPECT_EQ(p.d.GKZahl[5], 8);
    EXPECT_EQ(p.d.GKZahl[6], 8);
    EXPECT_EQ(p.v.KurszahlQ2Lab.text, "2 LKs + 8 GKs");
    EXPECT_EQ(p.v.KennungsLab.text, "W12(WF,0 ZK, keine Abwahlkurse) 0-0 = 0 St.");
    EXPECT_TRUE(p.v.Wa13.sichtbar);
    EXPECT_EQ(p.v.Wa12.breite, 145);
}

// Enum bytes beyond their ranges and substitute half-years from -40 to 1000 must leave every GK
// count at zero or more and the identifier non-empty.
TEST(Robustheit, OutOfRangeValuesNeverReachBeyondTables) {
    Planer p;
    p.z.RasterFach.fill(static_cast<F>(200));
    p.z.PKArt = AusByte<PKArtTyp>(9);
    p.z.VK10Art = AusByte<VK10ArtTyp>(77);
    p.z.AbwahlWa1 = AusByte<AbwahlTyp>(250);
    p.z.AbwahlEt = AbwahlTyp::NachQ11;
    p.z.AbwahlKM = AusByte<AbwahlTyp>(9);
    p.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    p.z.Fach(R::Sp) = F::leer;
    p.z.ErsatzfachVon = -40;
    p.z.ErsatzfachBis = 1000;
    Neuberechnen(p);
    for (int h = 1; h <= 6; ++h) EXPECT_GE(p.d.GKZahl[h], 0);
    EXPECT_EQ(p.d.ZKAnzahl, 2);  // an unknown subject covers no social science
    EXPECT_FALSE(p.v.KennungsLab.text.empty());
    // Called with an out-of-range row and subject. These two calls have no expectations; they only
    // have to run through.
    KurszahlSetzen(p);
    FachSetzen(p, static_cast<R>(90), static_cast<F>(90), "x");
}

// Whole values print without decimals, others with one decimal and the given separator. Negative
// zero prints as 0 without a sign.
TEST(ZahlText, WholeWithoutDecimalsOtherwiseOne) {
    EXPECT_EQ(ZahlText(35, ','), "35");
    EXPECT_EQ(ZahlText(-1, ','), "-1");
    EXPECT_EQ(ZahlText(0, ','), "0");
    EXPECT_EQ(ZahlText(-0.0L, ','), "0");
    EXPECT_EQ(ZahlText(2.5L, ','), "2,5");
    EXPECT_EQ(ZahlText(2.5L, '.'), "2.5");
    EXPECT_EQ(ZahlText(-0.5L, ','), "-0,5");
    EXPECT_EQ(ZahlText(-5.5L, ','), "-5,5");
    EXPECT_EQ(ZahlText(102.5L, ','), "102,5");
}

TEST(Skalierung, ScreenFactorAndWidthsRoundedHalfToEven) {
    Arbeitswerte a;
    // The factors match the smaller of width/1280 and height/800: 1 here, 1.35 for 1920x1080 and
    // 0.8 for 1024x768.
    a.Skalierung = SkalierungBerechnen(1280, 800);
    EXPECT_EQ(a.Skalierung, 1);
    EXPECT_EQ(Skaliert(a, 81), 81);
    a.Skalierung = SkalierungBerechnen(1920, 1080);
    EXPECT_EQ(a.Skalierung, 1080.0L / 800);
    EXPECT_EQ(Skaliert(a, 81), 109);
    EXPECT_EQ(Skaliert(a, 145), 196);
    a.Skalierung = SkalierungBerechnen(1024, 768);
    EXPECT_EQ(a.Skalierung, 1024.0L / 1280);
    // 81 * 0.8 = 64.8 rounds to 65; 145 * 0.8 = 116 exactly.
    EXPECT_EQ(Skaliert(a, 81), 65);
    EXPECT_EQ(Skaliert(a, 145), 116);
    a.Skalierung = 0.5L;
    EXPECT_EQ(Skaliert(a, 81), 40);   // 40.5
    EXPECT_EQ(Skaliert(a, 145), 72);  // 72.5
    a.Skalierung = 1.5L;
    EXPECT_EQ(Skaliert(a, 81), 122);  // 121.5
    a.Skalierung = 1.25L;
    EXPECT_EQ(Skaliert(a, 70), 88);  // 87.5
    // A zero width yields factor 1 rather than 0.
    EXPECT_EQ(SkalierungBerechnen(0, 800), 1);
}

}  // namespace
}  // namespace kl
