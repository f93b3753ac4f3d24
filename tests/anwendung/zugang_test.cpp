// Accessible names as the windows derive them: what a screen reader says for a
// control must be what a sighted student reads beside it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "anwendung/anwendung.h"

namespace kl {
namespace {

// Each instance gets one window name from Fensternamen(), so both tests below run once for every
// window that list returns.
class ZugangFenster : public ::testing::TestWithParam<std::string_view> {};

// Only controls that Bedienbar accepts and whose zugang.textNennt is false must carry a non-empty
// accessible name; streaming s.name labels the control that failed.
TEST_P(ZugangFenster, EveryControlTheStudentOperatesHasAName) {
    const FensterBeschreibung* b = Beschreibung(GetParam());
    // ASSERT ends the test at once when no description exists for the name, because b is
    // dereferenced in the loop below.
    ASSERT_NE(b, nullptr);
    for (const SteuerBeschreibung& s : b->steuer)
        if (Bedienbar(s) && !s.zugang.textNennt) EXPECT_FALSE(s.zugang.name.empty()) << s.name;
}

// Every entry in zugang.beschriftung must resolve through Finde to a control of kind Label, and
// every table position must lie inside the window's table.
TEST_P(ZugangFenster, LabelsAndTablePlacesExist) {
    const FensterBeschreibung* b = Beschreibung(GetParam());
    ASSERT_NE(b, nullptr);
    std::set<std::string> tabellennamen;
    for (const SteuerBeschreibung& s : b->steuer) {
        for (const std::string& l : s.zugang.beschriftung) {
            const SteuerBeschreibung* label = b->Finde(l);
            ASSERT_NE(label, nullptr) << s.name << " names " << l;
            EXPECT_EQ(label->art, SteuerArt::Label) << l;
        }
        // A negative zeile marks a control outside the table; it skips only the table checks, and
        // the label checks above have already run for it.
        if (s.zugang.zeile < 0) continue;
        EXPECT_FALSE(b->tabelle.name.empty()) << s.name;
        // Row and column are compared as int against the header counts, so a table with four row
        // texts admits zeile 0 to 3.
        EXPECT_LT(s.zugang.zeile, static_cast<int>(b->tabelle.zeilen.size())) << s.name;
        EXPECT_LT(s.zugang.spalte, static_cast<int>(b->tabelle.spalten.size())) << s.name;
        // Row 0 and controls that Bedienbar rejects are exempt from the prefix and uniqueness
        // rules that follow.
        if (s.zugang.zeile == 0 || !Bedienbar(s)) continue;
        // Every control of a row says its row first, and no two say the same.
        EXPECT_TRUE(s.zugang.name.starts_with(b->tabelle.zeilen[static_cast<std::size_t>(s.zugang.zeile)]))
            << s.zugang.name;
        // insert returns false in second when the name is already in the set, so two row controls
        // with the same accessible name fail here. Only names that passed the skips above ever
        // enter the set.
        EXPECT_TRUE(tabellennamen.insert(s.zugang.name).second) << s.zugang.name;
    }
}

// The lambda makes each window name the test's name suffix, so every name in Fensternamen must be
// a valid gtest parameter name: alphanumeric or underscore, and unique.
INSTANTIATE_TEST_SUITE_P(Alle, ZugangFenster, ::testing::ValuesIn(Fensternamen()),
                         [](const auto& info) { return std::string(info.param); });

// fall is the test name suffix, fenster the window, steuer the control looked up with Finde, and
// name the exact accessible name expected.
struct Fall {
    const char* fall;
    std::string_view fenster;
    const char* steuer;
    const char* name;
};

class ZugangName : public ::testing::TestWithParam<Fall> {};

// As the cases show, a table cell's name joins the row text and the column text with ", ". For
// example, NW11 yields "1. Naturwissenschaft, JgSt EF (11)".
TEST_P(ZugangName, IsWhatTheStudentReads) {
    const Fall& f = GetParam();
    const FensterBeschreibung* b = Beschreibung(f.fenster);
    ASSERT_NE(b, nullptr);
    const SteuerBeschreibung* s = b->Finde(f.steuer);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->zugang.name, f.name);
}

// The cases cover cells, boxes and buttons in rows, a hidden row, plain labels and texts, over
// three windows. SP2a shows a third part appended after the column text.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZugangName,
    ::testing::Values(Fall{"Wahl", FensterHaupt, "WahlNW1", "1. Naturwissenschaft, Fach"},
                      Fall{"Zelle", FensterHaupt, "NW11", "1. Naturwissenschaft, JgSt EF (11)"},
                      Fall{"Schriftlich", FensterHaupt, "NW1BoxSchriftl", "1. Naturwissenschaft, schriftlich"},
                      Fall{"Abitur", FensterHaupt, "AbiNW1", "1. Naturwissenschaft, Abiturfach"},
                      Fall{"KnopfInZeile", FensterHaupt, "ErsatzfachBut", "Sport, Ersatzfach"},
                      Fall{"ZweiInEinerZelle", FensterHaupt, "SP2a", "Sport, JgSt Q1 (12), Ersatzfach"},
                      Fall{"Zusatzkurs", FensterHaupt, "ZK13", "2. Wahlfach, JgSt Q2 (13), Zusatzkurs"},
                      Fall{"VerborgeneZeile", FensterHaupt, "WahlVK30", "Vertiefungskurs Jg12, Fach"},
                      Fall{"LabelOhneDoppelpunkt", FensterHaupt, "VK10EntBox", "Vertief.ku. in EF"},
                      Fall{"ZweiLabels", FensterHaupt, "StuDiffQualiEdit", "Stundenzahl Q1 und Q2"},
                      Fall{"Knopf", FensterHaupt, "AbiFaecherPruefen", "Laufbahn Prüfen"},
                      Fall{"Kasten", FensterHaupt, "NachScanZurueckCheckBox",
                           "nach einem Scan direkt zurück zur Hauptseite"},
                      Fall{"LabelInTafel", FensterHaupt, "ScanBelegungBox", "Tastaturbelegung des Scanners"},
                      Fall{"Namenseingabe", FensterPruef, "NachnameEdit", "Nachname"},
                      Fall{"Infotext", FensterInfo, "MemoVersetzung", "Versetzung"}),
    [](const auto& info) { return std::string(info.param.fall); });

}  // namespace
}  // namespace kl
