#include "core/ersatzfach.h"

#include <gtest/gtest.h>

#include <string>

#include "anwendung/ereignistabellen.h"
#include "core/raster.h"
#include "core/start.h"
#include "core/stunden.h"

namespace kl {
namespace {

using R = RasterTyp;
using F = FachTyp;

// The substitute panel of the started main window, with the hours of the start
// path; choices go through the main window's event table.
class Ersatzfach : public testing::Test {
protected:
    void SetUp() override { HauptfensterErzeugen(p, {15, 3, 2026}, 1280, 800, ','); }

    // An item of the substitute box by its text, or a typed text.
    void FachWaehlen(const char* text) { ASSERT_TRUE(TextAendern(p, "WahlErsatzfach", text)) << text; }

    void BereichWaehlen(int von, int bis) {
        ASSERT_TRUE(Klicken(p, "ErsatzfachBut"));
        ASSERT_TRUE(IndexWaehlen(p, "ErsatzFachStartBox", von - 1));
        ASSERT_TRUE(IndexWaehlen(p, "ErsatzFachEndeBox", bis - 1));
        ASSERT_TRUE(Klicken(p, "ErsatzfachWaehlen"));
    }

    // One year of the sport row: full cell text, and the half cell's text when shown.
    std::string Jahr(int j) const {
        const Steuerelement* voll[] = {&p.v.SP1, &p.v.Sp2, &p.v.Sp3};
        const Steuerelement* halb[] = {&p.v.Sp1a, &p.v.SP2a, &p.v.Sp3a};
        std::string s = voll[j]->text;
        if (halb[j]->sichtbar) s += " | " + halb[j]->text;
        return s;
    }

    Planer p;
};

TEST_F(Ersatzfach, SubstituteForPartOfTheRangeSplitsTheYears) {
    FachWaehlen("Geschichte");
    EXPECT_EQ(p.z.Fach(R::Sp), F::Ge);
    BereichWaehlen(2, 3);  // EF.2 .. Q1.1
    EXPECT_EQ(p.z.ErsatzfachAktiv, ErsatzfachTyp::An);
    EXPECT_EQ(p.z.ErsatzfachVon, 2);
    EXPECT_EQ(p.z.ErsatzfachBis, 3);
    EXPECT_FALSE(p.v.ErsatzfachPanel.sichtbar);
    EXPECT_EQ(Jahr(0), "Sport | Geschichte");
    EXPECT_EQ(Jahr(1), "Geschichte | Sport");
    EXPECT_EQ(Jahr(2), "Sport");
    EXPECT_EQ(p.v.SP1.breite, 70);
    EXPECT_EQ(p.v.Sp1a.breite, 70);
    EXPECT_EQ(p.v.Sp3.breite, 145);
    // A substitute subject keeps the hours.
    EXPECT_EQ(p.d.StdEF, 35);
    EXPECT_EQ(p.d.KurseQ, 40);
}

TEST_F(Ersatzfach, NoSubstituteForTheWholePathDropsSportEverywhere) {
    FachWaehlen("kein weiteres Ersatzfach");
    EXPECT_EQ(p.z.Fach(R::Sp), F::leer);
    BereichWaehlen(1, 6);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Jahr(j), "fällt weg") << j;
    EXPECT_EQ(p.d.StdEF, 32);
    EXPECT_EQ(p.d.StdQ1, 30);
    EXPECT_EQ(p.d.StdQ2, 31);
    EXPECT_EQ(p.d.StdDiffQ, -7);
    EXPECT_EQ(p.d.KurseQ, 36);
    const int gk[] = {0, 10, 10, 6, 6, 7, 7};
    for (int h = 1; h <= 6; ++h) EXPECT_EQ(p.d.GKZahl[h], gk[h]) << h;

    ErsatzfachLoeschenClick(p);
    EXPECT_EQ(p.z.ErsatzfachAktiv, ErsatzfachTyp::Aus);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Jahr(j), "Sport") << j;
    EXPECT_EQ(p.d.StdEF, 35);
    EXPECT_EQ(p.d.StdDiffQ, -1);
    EXPECT_EQ(p.d.KurseQ, 40);
    EXPECT_EQ(p.d.GKZahl[1], 11);
    EXPECT_EQ(p.z.Fach(R::Sp), F::leer);  // the subject stays stored
}

TEST_F(Ersatzfach, EndBeforeStartAppliesTheStartAndReopeningShowsTheRange) {
    FachWaehlen("kein weiteres Ersatzfach");
    BereichWaehlen(4, 2);  // start Q1.2, end EF.2
    EXPECT_EQ(p.z.ErsatzfachVon, 4);
    EXPECT_EQ(p.z.ErsatzfachBis, 4);
    EXPECT_EQ(p.v.ErsatzFachEndeBox.text, "Q1.2");
    EXPECT_EQ(p.v.ErsatzFachEndeBox.index, 3);
    EXPECT_EQ(Jahr(0), "Sport");
    EXPECT_EQ(Jahr(1), "Sport | fällt weg");
    EXPECT_EQ(Jahr(2), "Sport");
    EXPECT_EQ(p.d.GKZahl[4], 6);
    EXPECT_EQ(p.d.KurseQ, 39);

    ErsatzfachLoeschenClick(p);
    p.v.ErsatzFachStartBox.Waehle(0);
    p.v.ErsatzFachEndeBox.Waehle(5);
    ErsatzfachButClick(p);
    EXPECT_TRUE(p.v.ErsatzfachPanel.sichtbar);
    EXPECT_EQ(p.v.ErsatzFachStartBox.text, "Q1.2");
    EXPECT_EQ(p.v.ErsatzFachEndeBox.text, "Q1.2");
    EXPECT_EQ(p.v.ErsatzFachEndeBox.index, 3);
}

TEST_F(Ersatzfach, ChoosingWithoutApplyingLeavesTheCellsButDiscardsMarks) {
    FachWaehlen("Geschichte");
    BereichWaehlen(1, 1);
    EXPECT_EQ(Jahr(0), "Geschichte | Sport");
    p.z.Noten[0][5] = 12;  // entry 6 is sport
    p.z.Noten[0][4] = 9;
    p.z.NotenBerechnet = 1;
    FachWaehlen("Chemie");
    EXPECT_EQ(p.z.Fach(R::Sp), F::Ch);
    EXPECT_EQ(Jahr(0), "Geschichte | Sport");
    EXPECT_EQ(p.z.Noten[0][5], -1);
    EXPECT_EQ(p.z.Noten[0][4], 9);
    EXPECT_EQ(p.z.NotenBerechnet, 0);
}

TEST_F(Ersatzfach, ChoiceTextsBeyondTheListAndTypedTexts) {
    FachWaehlen("Informatik");  // not an item, but known from older plans
    EXPECT_EQ(p.z.Fach(R::Sp), F::Inf);
    FachWaehlen("Schach");  // unknown: the first item is chosen
    EXPECT_EQ(p.v.WahlErsatzfach.text, "Biologie");
    EXPECT_EQ(p.z.Fach(R::Sp), F::Bi);
}

TEST_F(Ersatzfach, SplitWidthsAreScaledHalfToEven) {
    p.a.Skalierung = 1.35L;  // 70 x 1.35 = 94.5
    FachWaehlen("Musik");
    BereichWaehlen(5, 5);
    EXPECT_EQ(Jahr(2), "Musik | Sport");
    EXPECT_EQ(p.v.Sp3.breite, 94);
    EXPECT_EQ(p.v.Sp3a.breite, 94);
    EXPECT_EQ(p.v.SP1.breite, 196);
}

// Written by hand on purpose: a range no panel can choose, as a damaged file holds it.
TEST_F(Ersatzfach, DamagedRangeFromAFileIsShownSafely) {
    p.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    p.z.Fach(R::Sp) = F::leer;
    p.z.ErsatzfachVon = -7;
    p.z.ErsatzfachBis = 40;
    ErsatzfachDarstellen(p);
    StundenzahlBerechnen(p);
    EXPECT_EQ(p.d.KurseQ, 36);  // counted as the whole path
    ErsatzfachButClick(p);
    EXPECT_EQ(p.v.ErsatzFachStartBox.text, "EF.1");
    EXPECT_EQ(p.v.ErsatzFachEndeBox.text, "Q2.2");
    p.v.ErsatzFachStartBox.text = "irgendwas";
    p.v.ErsatzFachStartBox.index = -1;
    ErstzfachSetzenClick(p);
    EXPECT_EQ(p.z.ErsatzfachVon, 1);
    EXPECT_EQ(p.z.ErsatzfachBis, 6);
}

}  // namespace
}  // namespace kl
