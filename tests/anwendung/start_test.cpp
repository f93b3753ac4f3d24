/*
 * Checks what a freshly started planner shows. Gestartet from the scenario helper builds a Planer,
 * and the tests compare its state p.z, work values p.a and view p.v with fixed texts, visibility,
 * enabled flags and selection indexes. A parameterised suite passes different dates into Gestartet
 * and checks that the choice phase and the stage labels follow that date. Two further tests cover
 * a second start on the same planner and a rebuild through LaufbahnDarstellen.
 */
#include <gtest/gtest.h>

#include "core/darstellen.h"
#include "core/stunden.h"
#include "szenario_hilfe.h"

namespace kl {
namespace {

using test::Gestartet;
using test::S;

// The start state must equal a default-constructed LaufbahnZustand. Even so, the identifier,
// balance and hint labels already carry hours figures, the same texts as the Startwerte case in
// stunden_test.cpp.
TEST(Start, LeavesTheDefaultStateAndTheDefaultIdentifier) {
    const Planer p = Gestartet();
    test::ZustandGleich(p.z, LaufbahnZustand{});
    EXPECT_EQ(p.a.AbwahlEFSpaeter, EFSpaeterTyp::Nein);
    EXPECT_EQ(p.a.AbiFaecherVerborgen, 0);
    EXPECT_EQ(p.v.KennungsLab.text, "P8(PK,1 ZK, keine Abwahlkurse) -1-0 = -1 St.");
    EXPECT_EQ(p.v.StuDiffQualiEdit.text, "1");
    EXPECT_EQ(p.v.StundenLabel.text, "Stunde");
    EXPECT_EQ(p.v.VielWenigLabel.text, "zu wenig");
    EXPECT_EQ(p.v.KursAbwahlLabel.text, "kein Kurs mehr");
    // The surplus here is -1, so all six deselection controls stay disabled; the Abwahl tests show
    // they only enable from 1.5.
    for (const char* n : {"AbwKMBox", "AbwEtBox", "AbwWa1Box", "AbwKMLab", "AbwEtLab", "AbwWa1Lab"})
        EXPECT_FALSE(S(p, n).aktiv) << n;
}

// Every control that later handlers show, hide, fill or recolour is checked here for its value
// right after start.
TEST(Start, ControlsTheLogicChangesLaterStartAsDesigned) {
    const Planer p = Gestartet();
    for (const char* n : {"VK3Titel",       "WahlVK30",       "VK33",
                          "AbwEFLab",       "AbwEFBox",       "Sp1a",
                          "SP2a",           "Sp3a",           "ErsatzfachPanel",
                          "ScanPanel",      "Wa12",           "Wa13",
                          "FS2Titel",       "WahlFS2",        "FS21",
                          "FS22",           "FS23",           "AbiFS2",
                          "FS2BoxSchriftl", "Offenhaltung1",  "Offenhaltung2",
                          "Offenhaltung3",  "Wa3BoxSchriftl", "ImStufenVerzeichnisSuchenBut"})
        EXPECT_FALSE(S(p, n).sichtbar) << n;
    // These rows are part of the default path, so they must be visible before any choice.
    for (const char* n : {"NW2Titel", "WahlNW2", "NW21", "AbiNW2", "NW2BoxSchriftl", "PKTitel", "WahlPK", "PK1",
                          "VK1Titel", "WahlVK10", "VK11", "Wa2BoxSchriftl", "ZK13"})
        EXPECT_TRUE(S(p, n).sichtbar) << n;

    EXPECT_EQ(p.v.VersionsLab.text, "Abiturjahrgang 2028 G9 - Version 25.2");
    EXPECT_EQ(p.v.DatumLab.text, "15. 3. 2026");
    EXPECT_EQ(p.v.StufentextLabel.text, "Hj. EF.1");
    EXPECT_EQ(p.v.Deu1.farbe, farben::Orange);
    EXPECT_EQ(p.v.AbiDeu.farbe, farben::Orange);
    EXPECT_EQ(p.v.Wa11.farbe, farben::Silber);
    EXPECT_EQ(p.v.SP1.text, "Sport");
    EXPECT_EQ(p.v.Edit16.text, "Mathematik");

    // Rows show their first subject without having chosen it.
    EXPECT_EQ(p.v.WahlFS1.text, "Englisch (ab 5)");
    // An index of -1 means no item is selected, although the text already reads like the first of
    // the 4 items.
    EXPECT_EQ(p.v.WahlFS1.index, -1);
    EXPECT_EQ(p.v.WahlFS1.eintraege.size(), 4u);
    EXPECT_EQ(p.v.WahlErsatzfach.eintraege.size(), 14u);
    // The state's Sp row holds Bi while the SP1 cell reads Sport. Tests that remove sport
    // therefore set this row to leer themselves.
    EXPECT_EQ(p.z.Fach(RasterTyp::Sp), FachTyp::Bi);

    // The expected caption, selected index and item count of one combo box.
    struct Box {
        const char* name;
        const char* text;
        int index;
        std::size_t anzahl;
    };
    // ErsatzFachEndeBox selects index 5 of 6, its last item. AbiWa1 selects index 0 of 5 items yet
    // shows empty text.
    for (const Box& b :
         {Box{"Schwerpunkt", "Naturwissenschaftlicher Schwerpunkt", 0, 2},
          Box{"VK10EntBox", "ein VTK+11 GKs (2 Wahlfächer)", 2, 4}, Box{"PKEntBox", "Projektkurs", 0, 2},
          Box{"LitJNBox", "Ku./Mu. bleibt", 0, 2}, Box{"VK12JNBox", "nein", 1, 2}, Box{"AbwKMBox", "keine Abw.", 0, 3},
          Box{"AbwEtBox", "keine Abw.", 0, 3}, Box{"AbwWa1Box", "keine Abw.", 0, 4},
          Box{"ErsatzFachStartBox", "EF.1", 0, 6}, Box{"ErsatzFachEndeBox", "Q2.2", 5, 6}, Box{"AbiWa1", "", 0, 5}}) {
        EXPECT_EQ(S(p, b.name).text, b.text) << b.name;
        EXPECT_EQ(S(p, b.name).index, b.index) << b.name;
        EXPECT_EQ(S(p, b.name).eintraege.size(), b.anzahl) << b.name;
    }

    // These three written-exam boxes start ticked and locked. NW1's box is checked separately
    // because it reads mündl. and stays enabled.
    for (const char* n : {"FS1BoxSchriftl", "DeuBoxSchriftl", "MaBoxSchriftl"}) {
        EXPECT_EQ(S(p, n).text, "schriftl.") << n;
        EXPECT_TRUE(S(p, n).markiert) << n;
        EXPECT_FALSE(S(p, n).aktiv) << n;
    }
    EXPECT_EQ(p.v.NW1BoxSchriftl.text, "mündl.");
    EXPECT_TRUE(p.v.NW1BoxSchriftl.aktiv);
    EXPECT_FALSE(p.v.SpBoxSchriftl.aktiv);
}

// An injected date together with the choice phase and the two stage texts that date must produce.
struct KalenderFall {
    Datum heute;
    int wahlphase;
    const char* stufenLabel;
    const char* stufentext;
};

// Lets gtest name a failing case by its date and phase instead of dumping the struct's bytes.
void PrintTo(const KalenderFall& f, std::ostream* os) {
    *os << f.heute.tag << '.' << f.heute.monat << '.' << f.heute.jahr << " Wahlphase " << f.wahlphase;
}

class StartKalender : public ::testing::TestWithParam<KalenderFall> {};

TEST_P(StartKalender, LabelsFollowTheInjectedDate) {
    const auto& f = GetParam();
    const Planer p = Gestartet(f.heute);
    EXPECT_EQ(p.a.Wahlphase, f.wahlphase);
    EXPECT_EQ(p.v.StufenLabel.text, f.stufenLabel);
    EXPECT_EQ(p.v.StufentextLabel.text, f.stufentext);
    // The date label is compared with DatumAnzeige rather than a literal, so only the use of the
    // injected date is tested, not the format.
    EXPECT_EQ(p.v.DatumLab.text, DatumAnzeige(p.a));
}

INSTANTIATE_TEST_SUITE_P(
    Monate, StartKalender,
    ::testing::Values(KalenderFall{{5, 3, 2026}, 1, "Fächerwahlen für die kommende JgSt EF (11)", "Hj. EF.1"},
                      KalenderFall{{1, 9, 2025}, 2, "Klausurwahlen für die JgSt EF (11), 1. Hj. ", "Hj. EF.1"},
                      KalenderFall{{20, 11, 2025}, 3, "Klausurwahlen für die JgSt EF (11), 2. Hj. ", "Hj. EF.2"},
                      KalenderFall{{7, 1, 2026}, 3, "Klausurwahlen für die JgSt EF (11), 2. Hj. ", "Hj. EF.2"}),
    [](const auto& i) {
        // gtest parameter names may only hold letters, digits and underscores, so day, month and
        // year are joined with underscores.
        const Datum& d = i.param.heute;
        return "Tag" + std::to_string(d.tag) + "_" + std::to_string(d.monat) + "_" + std::to_string(d.jahr);
    });

TEST(Start, ScalingFollowsTheScreenAndStartsTwiceTheSame) {
    Planer p;
    HauptfensterErzeugen(p, {15, 3, 2026}, 1920, 1080, '.');
    EXPECT_EQ(p.a.Skalierung, SkalierungBerechnen(1920, 1080));
    EXPECT_EQ(p.a.Dezimaltrenner, '.');
    // A second start on the same planner wipes what the first run and later events left.
    ASSERT_TRUE(TextAendern(p, "WahlFS1", "Italienisch (ab 11)"));
    // The second call uses another screen size and decimal separator. An empty difference list
    // then means every control equals a fresh start's, including WahlFS1.
    HauptfensterErzeugen(p, {15, 3, 2026}, 1280, 800, ',');
    const Planer frisch = Gestartet();
    EXPECT_EQ(test::Unterschiede(p.v, frisch.v), std::vector<std::string>{});
}

TEST(Start, ViewRebuiltFromTheStartStateMatchesTheStartView) {
    // LaufbahnDarstellen differs from the start only where its texts differ from the items.
    Planer p = Gestartet();
    // A copy of the planer before the rebuild, so that the state and the view can be compared
    // control by control afterwards.
    const Planer start = p;
    LaufbahnDarstellen(p);
    test::ZustandGleich(p.z, start.z);
    std::vector<std::string> erwartet;
    for (const auto& u : test::Unterschiede(p.v, start.v)) {
        // Each difference entry starts with the control's name before the first colon. Only the
        // names are collected, so the expected list below does not depend on how the values are
        // printed.
        const std::string name = u.substr(0, u.find(':'));
        erwartet.push_back(name);
    }
    // The rebuild writes its own captions and texts ("2. Wahlfach", "Vertief.k. Jg10", "Projekt"),
    // the toggle's hint without a capital, selects the substitute's item and hides the
    // teacher's version label (at start the activation does that).
    EXPECT_EQ(erwartet, (std::vector<std::string>{"AufraeumenBut", "Wa2Titel", "VK1Titel", "PKEntBox",
                                                  "LehrerVersionsLab", "WahlErsatzfach"}));
    EXPECT_EQ(p.v.PKEntBox.text, "Projekt");
    EXPECT_EQ(p.v.Wa2Titel.text, "2. Wahlfach");
    // WahlErsatzfach is listed as different, yet its text matches the start, so only its selection
    // changed.
    EXPECT_EQ(p.v.WahlErsatzfach.text, start.v.WahlErsatzfach.text);
}

}  // namespace
}  // namespace kl
