/*
 * Tests the planner's rule handlers by playing control events onto a started planner and checking
 * its state (z), its view (v) and its derived values (d, a). The areas covered are subject rows,
 * written/oral boxes, Abitur fields, the various option boxes, clearing and tidying, and event
 * dispatch. Scenario helpers start the planner and replay steps: text changes, ticks, clicks and
 * index choices. The local helpers fill every mark slot with 7 before an event, so any entry the
 * event resets to -1 can be read back as a discarded entry number.
 */
#include <gtest/gtest.h>

#include <set>

#include "../gemeinsam/testnamen.h"
#include "core/optionen.h"
#include "core/schriftlich.h"
#include "szenario_hilfe.h"

namespace kl {
namespace {

using test::Gestartet;
using test::H;
using test::K;
using test::S;
using test::Spielen;
using test::T;

// Sets each entry of each slot to 7 and sets NotenBerechnet to 1. This gives a test a known
// baseline: afterwards -1 marks an entry a handler discarded, and a 0 in NotenBerechnet shows the
// handler reset the estimate.
void NotenFuellen(Planer& p) {
    for (auto& slot : p.z.Noten) slot.fill(7);
    p.z.NotenBerechnet = 1;
}

// Returns the 1-based numbers of entries that hold -1 in any slot. For example, a -1 at index 0 of
// one slot gives {1}. The set merges the same entry seen across several slots.
std::set<int> Verworfen(const Planer& p) {
    std::set<int> e;
    for (int k = 0; k < NotenEintraege; ++k) {
        for (const auto& slot : p.z.Noten) {
            if (slot[static_cast<std::size_t>(k)] == -1) e.insert(k + 1);
        }
    }
    return e;
}

// ---- row choice handlers ----

struct ZeilenFall {
    const char* name;
    // Steps played before the marks are filled, so their own discards do not count toward the
    // expected result.
    std::vector<test::Schritt> vorher;  // options that select the row's mapping
    const char* steuer;
    const char* text;
    // The row whose mapped subject is checked through p.z.Fach.
    RasterTyp raster;
    FachTyp fach;
    // The visible cell that must show zellText after the change.
    const char* zelle;
    const char* zellText;
    // The 1-based entries expected to hold -1 after the change. An empty set means no marks are
    // touched.
    std::set<int> verworfen;
    // When true, the change must leave NotenBerechnet at 1 rather than resetting it to 0.
    bool berechnetBleibt = false;
};
void PrintTo(const ZeilenFall& f, std::ostream* os) { *os << f.name; }

class Zeilen : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(Zeilen, MapTextPlaceSubjectAndDiscardTheRowsMarks) {
    const auto& f = GetParam();
    Planer p = Gestartet();
    Spielen(p, f.vorher);
    // Filling happens after the setup steps and before the tested change, so only that change's
    // discards are seen.
    NotenFuellen(p);
    ASSERT_TRUE(TextAendern(p, f.steuer, f.text));
    EXPECT_EQ(p.z.Fach(f.raster), f.fach);
    EXPECT_EQ(S(p, f.zelle).text, f.zellText);
    EXPECT_EQ(Verworfen(p), f.verworfen);
    EXPECT_EQ(p.z.NotenBerechnet, f.berechnetBleibt ? 1 : 0);
}

// Each of these step lists sets one option that changes which subject list or row layout the
// tested row uses.
const std::vector<test::Schritt> kSprachSchwerpunkt{T("Schwerpunkt", "Fremdsprachlicher Schwerpunkt")};
const std::vector<test::Schritt> kZweiVK{T("VK10EntBox", "zwei VTK+10 GKs (1 Wahlfach)")};
const std::vector<test::Schritt> kDreiWahl{T("VK10EntBox", "kein VTK+12 GKs (3 Wahlfächer)")};
const std::vector<test::Schritt> kWahlfach{T("PKEntBox", "Wahlfach")};
const std::vector<test::Schritt> kBeides{T("PKEntBox", "Pro.ku. + Wa.fa.")};
const std::vector<test::Schritt> kVKQ2{T("VK12JNBox", "ja")};

// Typed or emptied texts map back to the row's first subject yet still discard the row's entry:
// "Spanisch" and "" both give E5, shown as "Englisch", and discard {1}. GW discards two entries,
// {7, 8}. Wa1 under the default option discards nothing, but under "Wahlfach" it discards {10}. A
// typed Wa2 text under the two-course option becomes VKD, shown as "VK Deutsch".
INSTANTIATE_TEST_SUITE_P(
    Alle, Zeilen,
    ::testing::Values(
        ZeilenFall{"FS1", {}, "WahlFS1", "Französisch (ab 7)", RasterTyp::FS1, FachTyp::F7, "FS13", "Französisch", {1}},
        ZeilenFall{"FS1Getippt", {}, "WahlFS1", "Spanisch", RasterTyp::FS1, FachTyp::E5, "FS11", "Englisch", {1}},
        ZeilenFall{"FS1Geleert", {}, "WahlFS1", "", RasterTyp::FS1, FachTyp::E5, "FS12", "Englisch", {1}},
        ZeilenFall{"FS2",
                   kSprachSchwerpunkt,
                   "WahlFS2",
                   "Italienisch (ab 11)",
                   RasterTyp::FS2,
                   FachTyp::I0,
                   "FS21",
                   "Italienisch",
                   {2}},
        ZeilenFall{"NW1Natur", {}, "WahlNW1", "Physik", RasterTyp::NW1, FachTyp::Ph, "NW11", "Physik", {2}},
        ZeilenFall{"NW1Sprache",
                   kSprachSchwerpunkt,
                   "WahlNW1",
                   "Informatik",
                   RasterTyp::NW1,
                   FachTyp::Inf,
                   "NW13",
                   "Informatik",
                   {3}},
        ZeilenFall{"NW2", {}, "WahlNW2", "Chemie", RasterTyp::NW2, FachTyp::Ch, "NW22", "Chemie", {3}},
        ZeilenFall{"GW", {}, "WahlGW", "Erdkunde", RasterTyp::GW, FachTyp::Erd, "GW3", "Erdkunde", {7, 8}},
        ZeilenFall{"Et", {}, "WahlEt", "Philosophie", RasterTyp::Et, FachTyp::Pl, "Et1", "Philosophie", {9}},
        ZeilenFall{"KM", {}, "WahlKM", "Musik", RasterTyp::KM, FachTyp::Mu, "KM3", "Musik", {10}},
        ZeilenFall{"Wa1Projektkurs", {}, "WahlWa1", "Latein (ab 7)", RasterTyp::Wa1, FachTyp::L7, "Wa11", "Latein", {}},
        ZeilenFall{"Wa1Fortgesetzt",
                   kWahlfach,
                   "WahlWa1",
                   "Geschichte",
                   RasterTyp::Wa1,
                   FachTyp::Ge,
                   "Wa13",
                   "Geschichte",
                   {10}},
        ZeilenFall{"Wa2", {}, "WahlWa2", "Kunst", RasterTyp::Wa2, FachTyp::Ku, "Wa21", "Kunst", {}},
        ZeilenFall{
            "Wa2AlsVK", kZweiVK, "WahlWa2", "VK Französ.", RasterTyp::Wa2, FachTyp::VKF, "Wa21", "VK Französ.", {}},
        ZeilenFall{
            "Wa2AlsVKGetippt", kZweiVK, "WahlWa2", "Biologie", RasterTyp::Wa2, FachTyp::VKD, "Wa21", "VK Deutsch", {}},
        ZeilenFall{"VK1", {}, "WahlVK10", "VK Latein", RasterTyp::VK1, FachTyp::VKL, "VK11", "VK Latein", {}},
        ZeilenFall{
            "VK1Drittes", kDreiWahl, "WahlVK10", "Erdkunde", RasterTyp::VK1, FachTyp::Erd, "VK11", "Erdkunde", {}},
        ZeilenFall{"PK", {}, "WahlPK", "Soziales Engagem.", RasterTyp::PK, FachTyp::PKSO, "PK1", "Soz. Engagem.", {10}},
        ZeilenFall{"PKMitWahlfach", kBeides, "WahlPK", "Podcast", RasterTyp::PK, FachTyp::PKPC, "PK1", "Podcast", {11}},
        ZeilenFall{"VK3", kVKQ2, "WahlVK30", "VK Mathem.", RasterTyp::VK3, FachTyp::VKM, "VK33", "VK Mathem.", {}},
        // The Q2.2 row knows only the three offered courses: another text falls back to the first.
        ZeilenFall{
            "VK3Latein", kVKQ2, "WahlVK30", "VK Latein", RasterTyp::VK3, FachTyp::VKD, "VK33", "VK Deutsch", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The row is hidden under "Wahlfach", so the marks must stay unchanged and the estimate must
// remain flagged as computed.
TEST(Zeilen, PKWithoutProjectCourseKeepsTheEstimate) {
    Planer p = Gestartet();
    Spielen(p, kWahlfach);
    NotenFuellen(p);
    // The PK row is hidden under "Wahlfach"; its handler touches no marks then.
    ASSERT_TRUE(TextAendern(p, "WahlPK", "Lerntraining"));
    EXPECT_EQ(p.z.NotenBerechnet, 1);
    EXPECT_TRUE(Verworfen(p).empty());
}

TEST(Zeilen, LanguageInAnElectiveRowBecomesWrittenAndStaysSo) {
    Planer p = Gestartet();
    // A language in Wa1 forces the written flag and locks the box ticked, with the cell in red.
    Spielen(p, {T("WahlWa1", "Italienisch (ab 11)")});
    EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::Wa1)], 1);
    EXPECT_TRUE(p.v.Wa1BoxSchriftl.markiert);
    EXPECT_FALSE(p.v.Wa1BoxSchriftl.aktiv);
    EXPECT_EQ(p.v.Wa11.farbe, farben::Rot);
    // Switching to a non-language keeps the written flag set but unlocks the box and colours the
    // cell lime.
    Spielen(p, {T("WahlWa1", "Biologie")});
    EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::Wa1)], 1);
    EXPECT_TRUE(p.v.Wa1BoxSchriftl.markiert);
    EXPECT_TRUE(p.v.Wa1BoxSchriftl.aktiv);
    EXPECT_EQ(p.v.Wa11.farbe, farben::Lime);

    Spielen(p, {T("WahlWa2", "Englisch (ab 5)")});
    EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::Wa2)], 1);
    // With three electives the VK1 row acts as a further elective. A language there shows the Wa3
    // written box, locked.
    Spielen(p, {T("VK10EntBox", "kein VTK+12 GKs (3 Wahlfächer)"), T("WahlVK10", "Latein (ab 7)")});
    EXPECT_EQ(p.z.Schriftlich[12], 1);
    EXPECT_TRUE(p.v.Wa3BoxSchriftl.sichtbar);
    EXPECT_FALSE(p.v.Wa3BoxSchriftl.aktiv);
}

// ---- written boxes and Abitur fields ----

TEST(Schriftlich, BoxClickTogglesOnlyItsOwnFlag) {
    Planer p = Gestartet();
    // A snapshot of all flags, so the test can prove the tick changes exactly one element and the
    // untick restores the exact original array.
    const auto vorher = p.z.Schriftlich;
    Spielen(p, {H("NW1BoxSchriftl", true)});
    EXPECT_EQ(p.v.NW1BoxSchriftl.text, "schriftl.");
    auto erwartet = vorher;
    erwartet[Nr(RasterTyp::NW1)] = 1;
    EXPECT_EQ(p.z.Schriftlich, erwartet);
    Spielen(p, {H("NW1BoxSchriftl", false)});
    EXPECT_EQ(p.v.NW1BoxSchriftl.text, "mündl.");
    EXPECT_EQ(p.z.Schriftlich, vorher);
    // A locked box takes no click.
    EXPECT_FALSE(Markieren(p, "FS1BoxSchriftl", false));
    // The rejected click leaves the FS1 flag at 1.
    EXPECT_EQ(p.z.Schriftlich[0], 1);
}

// A start date, a range of replaced half-years from von to bis, and whether the sport box should
// then be editable.
struct SportFall {
    Datum heute;
    int von, bis;
    bool aktiv;
};
void PrintTo(const SportFall& f, std::ostream* os) {
    *os << f.heute.tag << '.' << f.heute.monat << '.' << f.heute.jahr << " Ersatz " << f.von << ".." << f.bis;
}

class SportBox : public ::testing::TestWithParam<SportFall> {};
TEST_P(SportBox, EditableOnlyInAReplacedHalfYear) {
    const auto& f = GetParam();
    // The date matters because the expected result depends on both today and the replaced range.
    Planer p = Gestartet(f.heute);
    p.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    p.z.ErsatzfachVon = f.von;
    p.z.ErsatzfachBis = f.bis;
    p.z.Schriftlich[Nr(RasterTyp::Sp)] = 1;
    // The fields above are written directly, bypassing the handlers, so the written-course rules
    // are run by hand.
    SchriftlichkeitSetzen(p);
    EXPECT_EQ(p.v.SpBoxSchriftl.aktiv, f.aktiv);
    EXPECT_EQ(p.v.SpBoxSchriftl.text, f.aktiv ? "schriftl." : "mündl.");
    EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::Sp)], 1);  // the flag itself stays
}
// Two dates, each with one range that makes the box editable and one that does not. For example,
// on 15.3.2026 the range 1..2 is editable and 3..6 is not.
INSTANTIATE_TEST_SUITE_P(Alle, SportBox,
                         ::testing::Values(SportFall{{15, 3, 2026}, 1, 2, true}, SportFall{{15, 3, 2026}, 3, 6, false},
                                           SportFall{{15, 11, 2025}, 2, 2, true},
                                           SportFall{{15, 11, 2025}, 1, 1, false}),
                         [](const auto& i) {
                             // Names are built from the date and range, such as
                             // "Tag15_3_2026_1bis2", since the struct holds no name.
                             const Datum& d = i.param.heute;
                             return "Tag" + std::to_string(d.tag) + "_" + std::to_string(d.monat) + "_" +
                                    std::to_string(d.jahr) + "_" + std::to_string(i.param.von) + "bis" +
                                    std::to_string(i.param.bis);
                         });

TEST(Schriftlich, SecondElectiveBoxHiddenOnceTheElectiveHasEnded) {
    // A November date, so choosing a new FS1 language sets the elective drop after EF.1.
    Planer p = Gestartet({20, 11, 2025});
    // The FS1 handler does not run the written-course rules; the next elective choice does.
    Spielen(p, {T("WahlFS1", "Italienisch (ab 11)"), T("WahlWa2", "Kunst")});
    ASSERT_EQ(p.z.AbwahlEF, AbwahlEFTyp::NachEF1);
    EXPECT_FALSE(p.v.Wa2BoxSchriftl.sichtbar);
    Spielen(p, {T("AbwEFBox", "nach 2. Hj. EF")});
    EXPECT_TRUE(p.v.Wa2BoxSchriftl.sichtbar);
    // The default start date does not hide the box after the same choice.
    Planer fruehling = Gestartet();
    Spielen(fruehling, {T("WahlFS1", "Italienisch (ab 11)")});
    EXPECT_TRUE(fruehling.v.Wa2BoxSchriftl.sichtbar);
}

TEST(Abitur, FieldsAreNotCoupledAndGermanBecomesWritten) {
    Planer p = Gestartet();
    // German is set oral first, so the test can see the Abitur field turn it written.
    p.z.Schriftlich[Nr(RasterTyp::De)] = 0;
    NotenFuellen(p);
    Spielen(p, {T("AbiNW1", "LK A"), T("AbiGW", "LK A"), T("AbiDeu", "3. Abifach, schriftlich")});
    EXPECT_EQ(p.z.AbiWahl[AbiNW1], 1);
    EXPECT_EQ(p.z.AbiWahl[AbiGW], 1);
    EXPECT_EQ(p.z.AbiWahl[AbiDe], 3);
    EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::De)], 1);
    // Setting Abitur fields resets the estimate yet discards no mark entries.
    EXPECT_EQ(p.z.NotenBerechnet, 0);
    EXPECT_TRUE(Verworfen(p).empty());
    // A typed text is no field: the field falls back to empty.
    Spielen(p, {T("AbiGW", "LK C")});
    EXPECT_EQ(p.z.AbiWahl[AbiGW], 0);
    EXPECT_EQ(p.v.AbiGW.text, "");
    // Choosing by index 4 fills both the stored value and the field's text.
    Spielen(p, {test::I("AbiKM", 4)});
    EXPECT_EQ(p.z.AbiWahl[AbiKM], 4);
    EXPECT_EQ(p.v.AbiKM.text, "4. Abifach, mündlich");
}

// ---- focus, keep-open hint, options ----

TEST(Optionen, FocusSwitchedTwiceKeepsTheNW1Marks) {
    Planer p = Gestartet();
    // Each entry holds its own 1-based number, so moved marks can be traced. NW1's value 2 is
    // expected to sit in entry 3 after the focus switch.
    for (int k = 0; k < NotenEintraege; ++k)
        for (auto& slot : p.z.Noten) slot[static_cast<std::size_t>(k)] = k + 1;
    Spielen(p, {T("WahlNW2", "Chemie"), T("Schwerpunkt", "Fremdsprachlicher Schwerpunkt")});
    EXPECT_EQ(p.z.Noten[0][2], 2);  // NW1's marks moved to entry 3
    EXPECT_EQ(p.z.Noten[0][1], -1);
    EXPECT_EQ(p.z.Fach(RasterTyp::NW2), FachTyp::leer);
    EXPECT_FALSE(p.v.NW21.sichtbar);
    EXPECT_TRUE(p.v.FS21.sichtbar);
    EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::NW2)], 0);
    // Switching back is preceded by an FS2 subject and an FS2 Abitur field, so the test can see
    // both removed with the row.
    Spielen(p, {T("WahlFS2", "Französisch (ab 7)"), T("AbiFS2", "LK B"),
                T("Schwerpunkt", "Naturwissenschaftlicher Schwerpunkt")});
    for (const auto& slot : p.z.Noten) {
        EXPECT_EQ(slot[1], 2);   // NW1 back in entry 2 with its own marks
        EXPECT_EQ(slot[2], -1);  // the removed row's marks are gone
        EXPECT_EQ(slot[0], 1);
    }
    EXPECT_EQ(p.z.Fach(RasterTyp::FS2), FachTyp::leer);
    EXPECT_EQ(p.z.AbiWahl[AbiFS2], 0);
    EXPECT_FALSE(p.v.AbiFS2.sichtbar);
    EXPECT_EQ(p.v.FS21.text, "");
}

// A scenario name, its steps, whether both hint lines show, and the first and third line texts
// expected when they do.
struct HinweisFall {
    const char* name;
    std::vector<test::Schritt> schritte;
    bool sichtbar;
    const char* zeile1;
    const char* zeile3;
};
void PrintTo(const HinweisFall& f, std::ostream* os) { *os << f.name; }

class Offenhaltung : public ::testing::TestWithParam<HinweisFall> {};
TEST_P(Offenhaltung, HintFollowsElectivesAndOptions) {
    const auto& f = GetParam();
    Planer p = Gestartet();
    Spielen(p, f.schritte);
    EXPECT_EQ(p.v.Offenhaltung1.sichtbar, f.sichtbar);
    EXPECT_EQ(p.v.Offenhaltung3.sichtbar, f.sichtbar);
    if (f.sichtbar) {
        EXPECT_EQ(p.v.Offenhaltung1.text, f.zeile1);
        EXPECT_EQ(p.v.Offenhaltung3.text, f.zeile3);
    }
}
// Latein and Informatik in Wa1 show no hint. The third line depends on how long the elective
// lasts: EF, EF.1, Q1 or Q2.
INSTANTIATE_TEST_SUITE_P(
    Alle, Offenhaltung,
    ::testing::Values(
        HinweisFall{"Latein", {T("WahlWa1", "Latein (ab 7)")}, false, "", ""},
        HinweisFall{
            "Franzoesisch", {T("WahlWa1", "Französisch (ab 7)")}, true, "Offenhaltung fremd-", "bis Ende JgSt EF"},
        HinweisFall{"Wa2NachEF1",
                    {T("WahlFS1", "Italienisch (ab 11)"), T("WahlWa2", "Englisch (ab 5)")},
                    true,
                    "Offenhaltung fremd-",
                    "bis Ende JgSt EF.1"},
        HinweisFall{"Wa1BisQ1",
                    {T("PKEntBox", "Pro.ku. + Wa.fa."), T("WahlWa1", "Englisch (ab 5)"), T("AbwWa1Box", "nach Q1.2")},
                    true,
                    "Offenhaltung fremd-",
                    "bis in JgSt Q1"},
        HinweisFall{"Wa1BisQ2",
                    {T("PKEntBox", "Wahlfach"), T("WahlWa1", "Englisch (ab 5)")},
                    true,
                    "Offenhaltung fremd-",
                    "bis in JgSt Q2"},
        HinweisFall{"Naturwiss",
                    {T("Schwerpunkt", "Fremdsprachlicher Schwerpunkt"), T("WahlWa1", "Physik")},
                    true,
                    "Offenhaltung natur-",
                    "bis Ende JgSt EF"},
        HinweisFall{"InformatikZaehltNicht",
                    {T("Schwerpunkt", "Fremdsprachlicher Schwerpunkt"), T("WahlWa1", "Informatik")},
                    false,
                    "",
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Optionen, NewItalianAsFS1DropsTheSecondElectiveUnlessTheStudentChoseLater) {
    Planer p = Gestartet();
    // Wa2 is filled before the new FS1 language, so the drop option then applies to the second
    // elective.
    Spielen(p, {T("WahlWa2", "Kunst"), T("WahlFS1", "Italienisch (ab 11)")});
    EXPECT_TRUE(p.v.AbwEFBox.sichtbar);
    EXPECT_TRUE(p.v.AbwEFLab.sichtbar);
    EXPECT_EQ(p.v.AbwEFBox.text, "nach 1. Hj. EF");
    EXPECT_EQ(p.v.AbwEFLab.text, "Abwahl 2. Wahlfa:");
    EXPECT_EQ(p.z.AbwahlEF, AbwahlEFTyp::NachEF1);
    // The narrower cell width of 81 and course count 10 at index 2 change to 145 and 11 once the
    // drop moves to after EF.2.
    EXPECT_EQ(p.v.Wa21.breite, 81);
    EXPECT_EQ(p.d.GKZahl[2], 10);

    Spielen(p, {T("AbwEFBox", "nach 2. Hj. EF")});
    EXPECT_EQ(p.z.AbwahlEF, AbwahlEFTyp::NachEF2);
    EXPECT_EQ(p.v.Wa21.breite, 145);
    EXPECT_EQ(p.d.GKZahl[2], 11);

    // Choosing FS1 again, or another language while a new one stays, keeps the later drop.
    Spielen(p, {T("WahlFS1", "Italienisch (ab 11)")});
    EXPECT_EQ(p.z.AbwahlEF, AbwahlEFTyp::NachEF2);
    EXPECT_EQ(p.v.AbwEFBox.text, "nach 2. Hj. EF");
    // Putting the new language in Wa1 before FS1 changes keeps a new language present, so the
    // later drop survives.
    Spielen(p, {T("WahlWa1", "Italienisch (ab 11)"), T("WahlFS1", "Englisch (ab 5)")});
    EXPECT_EQ(p.z.AbwahlEF, AbwahlEFTyp::NachEF2);
    EXPECT_TRUE(p.v.AbwEFBox.sichtbar);
    EXPECT_EQ(p.v.AbwEFBox.text, "nach 2. Hj. EF");
    // Without any new language there is nothing to drop.
    Spielen(p, {T("WahlWa1", "Biologie")});
    EXPECT_FALSE(p.v.AbwEFBox.sichtbar);
    // Removing the last new language hides the box and resets the later-drop choice to Nein.
    EXPECT_EQ(p.a.AbwahlEFSpaeter, EFSpaeterTyp::Nein);
}

// An option text and the expected values after switching to it: the numeric VK10Art, the Wa2 and
// VK1 titles, VK1 visibility, whether the EF drop box shows, and the VK11 width.
struct VK10Fall {
    const char* text;
    int art;
    const char* wa2Titel;
    const char* vk1Titel;
    bool vk1Sichtbar;
    bool abwEF;
    int vk11Breite;
};
void PrintTo(const VK10Fall& f, std::ostream* os) { *os << f.text; }

class VK10Optionen : public ::testing::TestWithParam<VK10Fall> {};
TEST_P(VK10Optionen, ReshapeRowsWa2AndVK1) {
    const auto& f = GetParam();
    Planer p = Gestartet();
    // The setup uses the two-course option and fills both Wa2 and VK1, so the final switch shows
    // what each option empties and retitles.
    Spielen(p, {T("VK10EntBox", "zwei VTK+10 GKs (1 Wahlfach)"), T("WahlWa2", "VK Englisch"),
                T("WahlVK10", "VK Mathem."), T("VK10EntBox", f.text)});
    EXPECT_EQ(Byte(p.z.VK10Art), f.art);
    EXPECT_EQ(p.v.Wa2Titel.text, f.wa2Titel);
    EXPECT_EQ(p.v.VK1Titel.text, f.vk1Titel);
    EXPECT_EQ(p.v.VK1Titel.sichtbar, f.vk1Sichtbar);
    EXPECT_EQ(p.v.WahlVK10.sichtbar, f.vk1Sichtbar);
    EXPECT_EQ(p.v.AbwEFBox.sichtbar, f.abwEF);
    // AbwahlEF reads 1 only under art 1, the three-elective option, which also shows the drop box.
    EXPECT_EQ(Byte(p.z.AbwahlEF), f.art == 1 ? 1 : 0);
    EXPECT_EQ(p.v.VK11.breite, f.vk11Breite);
    EXPECT_EQ(p.z.Fach(RasterTyp::VK1), FachTyp::leer);
    EXPECT_EQ(p.v.VK11.farbe, farben::Silber);
    // Art 3 is the setup's own option, so Wa2 keeps its course. Every other option empties Wa2 and
    // gives it a 14-item list.
    if (f.art != 3) {
        EXPECT_EQ(p.z.Fach(RasterTyp::Wa2), FachTyp::leer);  // left the in-depth option: emptied
        EXPECT_EQ(p.v.WahlWa2.eintraege.size(), 14u);
    }
    if (f.art == 1) {
        EXPECT_EQ(p.v.AbwEFBox.text, "nach 1. Hj. EF");
        EXPECT_EQ(p.v.AbwEFLab.text, "Abwahl 3. Wahlfa:");
    }
}
// test::TestName turns each option text into the test name.
INSTANTIATE_TEST_SUITE_P(
    Alle, VK10Optionen,
    ::testing::Values(VK10Fall{"ein VTK+11 GKs (2 Wahlfächer)", 2, "2. Wahlfach", "Vertief.k. Jg11", true, false, 145},
                      VK10Fall{"zwei VTK+10 GKs (1 Wahlfach)", 3, "1.Vertief.k. Jg11", "2.Vertief.k. Jg11", true, false,
                               145},
                      VK10Fall{"kein VTK+11 GKs (2 Wa.fä., nur m. It11/F11)", 0, "2. Wahlfach", "", false, false, 145},
                      VK10Fall{"kein VTK+12 GKs (3 Wahlfächer)", 1, "2. Wahlfach", "3. Wahlfach", true, true, 81}),
    [](const auto& i) { return test::TestName(i.param.text); });

TEST(Optionen, UnrecognisedOptionTextsChangeNothing) {
    for (const char* box : {"Schwerpunkt", "VK10EntBox", "PKEntBox", "LitJNBox", "AbwKMBox", "AbwEtBox", "AbwWa1Box"}) {
        Planer p = Gestartet();
        // A setup that makes the Wa1, PK and FS1 rows all non-default, so a wrong reset in any
        // option handler would show up.
        Spielen(p, {T("PKEntBox", "Pro.ku. + Wa.fa."), T("WahlWa1", "Musik"), T("WahlFS1", "Italienisch (ab 11)")});
        p.z.NotenBerechnet = 1;
        const Planer vorher = p;
        // The text "Projektkurs " with a trailing space matches no item of any listed box.
        ASSERT_TRUE(TextAendern(p, box, "Projektkurs ")) << box;
        test::ZustandGleich(p.z, vorher.z);
        auto u = test::Unterschiede(p.v, vorher.v);
        // Only the box itself shows the typed text.
        ASSERT_EQ(u.size(), 1u) << box << ": " << u[0];
        // Each difference string starts with the control name before ':', so the only change must
        // belong to the box just typed into.
        EXPECT_EQ(u[0].substr(0, u[0].find(':')), box);
    }
}

TEST(Optionen, DroppingArtAfterQ12CancelsLiterature) {
    Planer p = Gestartet();
    // A Literatur replacement for Q2 requires the project-course option, and Kunst in KM shows
    // "Literatur" in the KM3 cell.
    Spielen(p, {T("PKEntBox", "Pro.ku. + Wa.fa."), T("WahlKM", "Kunst"), T("LitJNBox", "Literatur")});
    EXPECT_EQ(p.z.KMErsatzQ2, KMErsatzTyp::Literatur);
    EXPECT_EQ(p.v.KM3.text, "Literatur");
    ASSERT_TRUE(p.v.AbwKMBox.aktiv);
    // Dropping KM after Q1.2 cancels the replacement, and KM3 goes back to "Kunst" and is hidden.
    Spielen(p, {T("AbwKMBox", "nach Q1.2")});
    EXPECT_EQ(p.z.AbwahlKM, AbwahlTyp::NachQ12);
    EXPECT_EQ(p.z.KMErsatzQ2, KMErsatzTyp::Keiner);
    EXPECT_EQ(p.v.LitJNBox.text, "Ku./Mu. bleibt");
    EXPECT_EQ(p.v.KM3.text, "Kunst");
    EXPECT_FALSE(p.v.KM3.sichtbar);
    // Choosing a replacement again resets the drop.
    Spielen(p, {T("LitJNBox", "vok.prak. GK")});
    EXPECT_EQ(p.z.AbwahlKM, AbwahlTyp::Keine);
    EXPECT_EQ(p.v.AbwKMBox.text, "keine Abw.");
    EXPECT_EQ(p.v.KM3.text, "vokalprak. GK");
    EXPECT_TRUE(p.v.KM3.sichtbar);
}

TEST(Optionen, ProjectCourseResetsTheFirstElectiveDeselection) {
    Planer p = Gestartet();
    NotenFuellen(p);
    // Marks are filled first, then the Podcast PK, the Chemie elective and the drop after Q1.2 are
    // set, so the reset afterwards starts from a non-default state.
    Spielen(p, {T("PKEntBox", "Pro.ku. + Wa.fa."), T("WahlPK", "Podcast"), T("WahlWa1", "Chemie"),
                T("AbwWa1Box", "nach Q1.2")});
    ASSERT_EQ(p.z.AbwahlWa1, AbwahlTyp::NachQ12);
    EXPECT_TRUE(p.v.Wa12.sichtbar);
    EXPECT_FALSE(p.v.Wa13.sichtbar);
    EXPECT_EQ(p.v.WahlPK.text, "Podcast");
    Spielen(p, {T("PKEntBox", "Projektkurs")});
    // Switching to Projektkurs resets the Wa1 drop, locks its box and label, and empties and hides
    // Wa12. The chosen PK and Wa1 subjects stay.
    EXPECT_EQ(p.z.PKArt, PKArtTyp::Projektkurs);
    EXPECT_EQ(p.z.AbwahlWa1, AbwahlTyp::Keine);
    // The handler writes "keine Abwahl"; the hours recomputation that follows shows its item "keine Abw.".
    EXPECT_EQ(p.v.AbwWa1Box.text, "keine Abw.");
    EXPECT_FALSE(p.v.AbwWa1Box.aktiv);
    EXPECT_FALSE(p.v.AbwWa1Lab.aktiv);
    EXPECT_FALSE(p.v.Wa12.sichtbar);
    EXPECT_EQ(p.v.Wa12.text, "");
    EXPECT_TRUE(p.v.PK1.sichtbar);
    EXPECT_EQ(p.v.WahlWa1.text, "Chemie");
    EXPECT_EQ(p.z.Fach(RasterTyp::PK), FachTyp::PKPC);
}

TEST(Optionen, ContinuedElectiveWithAbiturFieldBecomesWritten) {
    Planer p = Gestartet();
    // A continued elective with an Abitur field becomes written, fills Wa12 and Wa13, hides PK1,
    // and gives ZKAnzahl 1.
    Spielen(p, {T("WahlWa1", "Geschichte"), T("AbiWa1", "4. Abifach, mündlich"), T("PKEntBox", "Wahlfach")});
    EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::Wa1)], 1);
    EXPECT_FALSE(p.v.PK1.sichtbar);
    EXPECT_EQ(p.v.Wa12.text, "Geschichte");
    EXPECT_EQ(p.v.Wa13.text, "Geschichte");
    EXPECT_EQ(p.d.ZKAnzahl, 1);
}

TEST(Optionen, InDepthCourseInQ22) {
    Planer p = Gestartet();
    Spielen(p, {T("VK12JNBox", "ja"), T("WahlVK30", "VK Englisch")});
    EXPECT_TRUE(p.v.VK33.sichtbar);
    EXPECT_EQ(p.v.VK33.text, "VK Englisch");
    // Answering "nein" empties the VK3 row's subject and hides and blanks its cell.
    Spielen(p, {T("VK12JNBox", "nein")});
    EXPECT_FALSE(p.v.VK33.sichtbar);
    EXPECT_EQ(p.z.Fach(RasterTyp::VK3), FachTyp::leer);
    EXPECT_EQ(p.v.VK33.text, "");
    EXPECT_EQ(p.z.VK12Ja, VK12Typ::Nein);
}

// ---- clearing and tidying ----

TEST(Loeschen, ClearingAfterLanguageFocusEndsInScienceFocusAndKeepsTheElectiveThroughEF2) {
    Planer p = Gestartet();
    // Many options and fields are set before Button2 is clicked, so the test can show the clear
    // returns the state to a fresh start.
    Spielen(p, {T("Schwerpunkt", "Fremdsprachlicher Schwerpunkt"), T("WahlFS2", "Italienisch (ab 11)"),
                T("WahlWa1", "Physik"), T("AbiFS2", "LK A"), T("VK10EntBox", "zwei VTK+10 GKs (1 Wahlfach)"),
                T("VK12JNBox", "ja"), H("GWBoxSchriftl", true), K("Button2")});
    Planer start = Gestartet();
    test::ZustandGleich(p.z, start.z);
    EXPECT_EQ(p.z.SchwerpunktArt, SchwerpunktArtTyp::Naturwissenschaft);
    EXPECT_FALSE(p.v.FS21.sichtbar);
    EXPECT_TRUE(p.v.NW21.sichtbar);
    EXPECT_EQ(p.v.Schwerpunkt.text, "Naturwissenschaftlicher Schwerpunkt");
    // Unlike a fresh start, the cleared planner remembers that the elective is kept through EF.2.
    EXPECT_EQ(p.a.AbwahlEFSpaeter, EFSpaeterTyp::Ja);
    EXPECT_EQ(p.v.KennungsLab.text, start.v.KennungsLab.text);
    EXPECT_FALSE(p.v.VK33.sichtbar);
    EXPECT_EQ(p.v.Wa2Titel.text, "2. Wahlfach");

    // The same FS1 choice gives NachEF2 here but NachEF1 on the fresh planner below, which shows
    // the remembered choice.
    Spielen(p, {T("WahlFS1", "Italienisch (ab 11)")});
    EXPECT_EQ(p.z.AbwahlEF, AbwahlEFTyp::NachEF2);
    EXPECT_EQ(p.v.AbwEFBox.text, "nach 2. Hj. EF");
    EXPECT_TRUE(p.v.AbwEFBox.sichtbar);
    Spielen(start, {T("WahlFS1", "Italienisch (ab 11)")});
    EXPECT_EQ(start.z.AbwahlEF, AbwahlEFTyp::NachEF1);
}

TEST(Loeschen, ClearingKeepsNamesAndSubstituteSubject) {
    Planer p = Gestartet();
    // Names, alternative PK, the second language, and the sport row's subject must survive the
    // clear. The replacement subject is switched off and its start is reset to 1, shown as "EF.1".
    p.z.Vorname = "Ada";
    p.z.AlternativPK = FachTyp::PKSF;
    p.z.ZweiteFSSek1 = ZweiteFSTyp::ItalienischAb9;
    p.z.Fach(RasterTyp::Sp) = FachTyp::Ge;
    p.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    p.z.ErsatzfachVon = 3;
    NotenFuellen(p);
    Spielen(p, {K("Button2")});
    EXPECT_EQ(p.z.Vorname, "Ada");
    EXPECT_EQ(p.z.AlternativPK, FachTyp::PKSF);
    EXPECT_EQ(p.z.ZweiteFSSek1, ZweiteFSTyp::ItalienischAb9);
    EXPECT_EQ(p.z.Fach(RasterTyp::Sp), FachTyp::Ge);
    EXPECT_EQ(p.z.ErsatzfachAktiv, ErsatzfachTyp::Aus);
    EXPECT_EQ(p.z.ErsatzfachVon, 1);
    EXPECT_EQ(p.v.ErsatzFachStartBox.text, "EF.1");
    // Every one of the 15 reported entries is discarded by the clear.
    EXPECT_EQ(Verworfen(p).size(), 15u);
}

TEST(Loeschen, AbiturFieldsClearedButWrittenFlagsStay) {
    Planer p = Gestartet();
    // Button1 clears all eleven Abitur values and the field texts and indices, but leaves written
    // flags set through the boxes.
    Spielen(p, {T("AbiDeu", "LK A"), T("AbiNW1", "LK B"), H("NW1BoxSchriftl", true), H("EtBoxSchriftl", true),
                K("Button1")});
    EXPECT_EQ(p.z.AbiWahl, (std::array<std::int32_t, 11>{}));
    EXPECT_EQ(p.v.AbiNW1.text, "");
    EXPECT_EQ(p.v.AbiNW1.index, 0);
    EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::NW1)], 1);
    EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::Et)], 1);
}

TEST(Loeschen, ToggleHidesEmptyFieldsAndShowsThemAgainExceptTheFocusRow) {
    Planer p = Gestartet();
    // The toggle hides every empty Abitur field but keeps the filled NW1 field visible. Its text
    // and tooltip flip with each click.
    Spielen(p, {T("AbiNW1", "LK A"), K("AufraeumenBut")});
    EXPECT_EQ(p.v.AufraeumenBut.text, "alle Abiturfächer anzeigen");
    EXPECT_EQ(p.v.AufraeumenBut.hinweis, "stellt wieder alle Eingabemöglichkeiten für Abiturfächer dar");
    EXPECT_TRUE(p.v.AbiNW1.sichtbar);
    for (const char* n : {"AbiDeu", "AbiMa", "AbiNW2", "AbiFS1", "AbiWa1", "AbiSp"})
        EXPECT_FALSE(S(p, n).sichtbar) << n;
    Spielen(p, {K("AufraeumenBut")});
    EXPECT_EQ(p.v.AufraeumenBut.text, "leere Abiturfächer verbergen");
    EXPECT_EQ(p.v.AufraeumenBut.hinweis, "blendet nicht gewählte Abiturfächer aus");
    for (const char* n : {"AbiDeu", "AbiMa", "AbiNW2", "AbiFS1", "AbiWa1", "AbiSp"}) EXPECT_TRUE(S(p, n).sichtbar) << n;
    // Showing all fields again still leaves AbiFS2 hidden, because the FS2 row is absent under the
    // default focus.
    EXPECT_FALSE(p.v.AbiFS2.sichtbar);
}

TEST(Loeschen, CheckingTheCourseHidesEmptyFields) {
    Planer p = Gestartet();
    // The check click also hides empty fields and records this in a, so the toggle then offers to
    // show them all.
    Spielen(p, {T("AbiMa", "LK A"), K("AbiFaecherPruefen")});
    EXPECT_EQ(p.a.AbiFaecherVerborgen, 1);
    EXPECT_EQ(p.v.AufraeumenBut.text, "alle Abiturfächer anzeigen");
    EXPECT_TRUE(p.v.AbiMa.sichtbar);
    EXPECT_FALSE(p.v.AbiDeu.sichtbar);
    Spielen(p, {K("AufraeumenBut")});
    EXPECT_TRUE(p.v.AbiDeu.sichtbar);
}

// ---- dispatch ----

TEST(Ereignisse, UnknownAndDisabledControlsTakeNoEvent) {
    Planer p = Gestartet();
    EXPECT_FALSE(TextAendern(p, "WahlGibtsNicht", "x"));
    EXPECT_FALSE(Klicken(p, "KeinKnopf"));
    // The drop box is locked, so the event is refused and AbwahlKM stays Keine.
    EXPECT_FALSE(TextAendern(p, "AbwKMBox", "nach Q1.2"));  // locked while hours are short
    EXPECT_EQ(p.z.AbwahlKM, AbwahlTyp::Keine);
    EXPECT_TRUE(HatHandler("ErsatzfachWaehlen", EreignisArt::Klick));
    EXPECT_TRUE(HatHandler("WahlErsatzfach", EreignisArt::Aenderung));
    EXPECT_FALSE(HatHandler("ErsatzFachStartBox", EreignisArt::Aenderung));
    // A box without a handler still takes its new value.
    EXPECT_TRUE(TextAendern(p, "ErsatzFachStartBox", "Q1.2"));
    // The box has no handler but still takes the value: the text "Q1.2" selects index 3.
    EXPECT_EQ(p.v.ErsatzFachStartBox.index, 3);
}

TEST(Ereignisse, FileRowsNeedTheWholeProgram) {
    // On a bare planner the rows for files, scans and other windows run nothing.
    Planer p = Gestartet();
    // A full copy taken before the clicks. The clicks report success, yet the view must not differ
    // from it afterwards.
    const Planer vorher = p;
    EXPECT_TRUE(HatHandler("Button5", EreignisArt::Klick));
    EXPECT_TRUE(Klicken(p, "Button5"));
    EXPECT_TRUE(Klicken(p, "ScanBut"));
    EXPECT_TRUE(Klicken(p, "LeistungsKurseBut"));
    EXPECT_TRUE(test::Unterschiede(vorher.v, p.v).empty());
}

}  // namespace
}  // namespace kl
