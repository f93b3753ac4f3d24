// The selection sheet drawn onto a recording surface: positions, fonts and
// texts of the lines for the calendar phases and the optional parts.
#include "sheet/wahlzettel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gemeinsam/aufzeichnende_flaeche.h"
#include "gemeinsam/laufbahn_bauen.h"

namespace kl {
namespace {

using test::Aufruf;
using test::AufzeichnendeFlaeche;

// The sheet is 20 units wide, so at this width Px multiplies a unit coordinate by 248; for example
// 2.0 gives 496 pixels.
constexpr double kBreite = 4960;  // A4 at 600 dpi: one unit = 248 pixels

// Sheet unit -> device pixel as the page expects it, computed independently.
double Px(long double c, double breite = kBreite) { return std::nearbyint(c * breite / 20.0L); }

// A complete science-focus course path as the planner leaves it after a passing
// check, entered in the main window; the names and the alternative project course
// as the name-entry panel stores them, the calendar of the phase as given.
Planer BeispielPlaner(int wahlphase = 1) {
    using R = RasterTyp;
    using F = FachTyp;
    // Each Fach call fills one grid slot, Abi gives a slot its Abitur number 1 to 4, and
    // Schriftlich marks a slot as written. The expected sheet texts are built from these, for
    // example "2. Biologie (schriftl.)" and "Leistungskurs Block A: Deutsch".
    Planer p = test::Laufbahnbau()
                   .Fach(R::FS1, F::E5)
                   .Fach(R::NW1, F::Bi)
                   .Fach(R::NW2, F::Ch)
                   .Fach(R::GW, F::Ge)
                   .Fach(R::Et, F::kR)
                   .Fach(R::KM, F::Ku)
                   .Fach(R::Wa1, F::Inf)
                   .Fach(R::Wa2, F::Ph)
                   .Fach(R::VK1, F::VKD)
                   .Fach(R::PK, F::PKSE)
                   .Abi(AbiDe, 1)
                   .Abi(AbiNW1, 2)
                   .Abi(AbiGW, 3)
                   .Abi(AbiMa, 4)
                   .Schriftlich(R::NW1)
                   .Schriftlich(R::GW);
    // Vorname and Nachname appear joined by one space in the name line, as "Name :    Anne-Marie
    // Müller".
    p.z.Vorname = "Anne-Marie";
    p.z.Nachname = "Müller";
    // The alternative project course is printed in its own line, "Alternativwahl für den
    // Projektkurs : Schülerfirma".
    p.z.AlternativPK = FachTyp::PKSF;
    // Only phase 3 moves the school and current half-year to 2. Weekday and date feed the first
    // two lines of the deadline box, e.g. phase 2 gives "Abgabe bis Dienstag, " and "2. September,
    // im".
    p.a.Wahlphase = wahlphase;
    p.a.Schulhalbjahr = wahlphase == 3 ? 2 : 1;
    p.a.AktHalbjahr = wahlphase == 3 ? 2 : 1;
    p.a.AbgabeWochentag = wahlphase == 1 ? "Freitag" : wahlphase == 2 ? "Dienstag" : "Donnerstag";
    p.a.AbgabeDatum = wahlphase == 1 ? "9. Mai" : wahlphase == 2 ? "2. September" : "18. Dezember";
    return p;
}

// A fixed print time keeps the time stamp at (14.6, 24.25) the same in every run.
const DruckZeitpunkt kJetzt{Datum{9, 5, 2025}, 14, 30};

// The surface height follows the A4 ratio 297/210, so the default width of 4960 gives about 7015
// pixels. Each call records every drawing step into a new surface, and the tests read those steps
// back.
AufzeichnendeFlaeche Zeichne(const Planer& p, double breite = kBreite) {
    AufzeichnendeFlaeche f(breite, breite * 297 / 210);
    WahlZettelDruck(f, p, kJetzt);
    return f;
}

// The text drawn at sheet point (x, y), or nullptr.
const Aufruf* TextBei(const AufzeichnendeFlaeche& f, long double x, long double y) {
    // Scans every recorded text without stopping at the first match. The comparison is exact on
    // rounded pixels, so an expected coordinate must round the same way the drawing code rounds
    // it. Returns nullptr when nothing was drawn at that point.
    const Aufruf* r = nullptr;
    for (const auto* a : f.Texte())
        if (a->x1 == Px(x) && a->y1 == Px(y)) r = a;  // the last one drawn is what the paper shows
    return r;
}

// The "<nichts>" marker lets a failure message tell a missing text apart from a text that was
// drawn but empty.
std::string TextAn(const AufzeichnendeFlaeche& f, long double x, long double y) {
    const Aufruf* a = TextBei(f, x, y);
    return a ? a->text : std::string("<nichts>");
}

// Lines match only in the direction they were drawn, so the same segment recorded from (x2, y2) to
// (x1, y1) does not count.
bool HatLinie(const AufzeichnendeFlaeche& f, long double x1, long double y1, long double x2, long double y2) {
    for (const auto& a : f.aufrufe)
        if (a.art == Aufruf::Linie && a.x1 == Px(x1) && a.y1 == Px(y1) && a.x2 == Px(x2) && a.y2 == Px(y2)) return true;
    return false;
}

// ASSERT_NE inside a void helper leaves only this helper on a null pointer. The calling test
// records the failure and keeps running its later checks.
void ErwarteSchrift(const Aufruf* a, double punkt, bool fett) {
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->schrift.name, "Times New Roman") << a->text;
    EXPECT_EQ(a->schrift.punkt, punkt) << a->text;
    EXPECT_EQ(a->schrift.fett, fett) << a->text;
}

// ---------------------------------------------------------------- phases

struct PhasenFall {
    int wahlphase;
    const char* titel;
    const char* gueltig;
    const char* klasse;
    const char* halbjahr;
    // Phase 1 has six entries and phases 2 and 3 have five. Entry i is expected at the i-th y of
    // that range in steps of 0.55, and any y past the last entry must stay empty.
    std::vector<const char*> abgabe;  // y 7.2 .. 9.95
    const char* bemerkung;            // at k = 6, nullptr = none
};

// The three phases differ in title, validity line, class label, half-year line, deadline wording
// and the remark. Phase 3 has no remark, which the nullptr in its last field expresses.
const PhasenFall kPhasen[] = {
    {1,
     "Wahlzettel für die Fächer der kommenden Jahrgangsstufe EF (11)",
     "gültig für das kommende Schuljahr 2025/26  Abiturjahrgang 2028",
     "Klasse :",
     "Die angegebene Klausurwahl gilt für das 1. Halbjahr der EF:",
     {"Abgabe bis Freitag, ", "9. Mai, beim", "Klassenlehrer bzw.", "für Schüler", "anderer Schulen ",
      "im Sekretariat."},
     "Die Klausurwahl kann in der 1. Woche des kommenden Halbjahres auf Wunsch umgewählt werden."},
    {2,
     "Klausurwahlzettel für die Fächer der Jahrgangsstufe EF (11), 1. Hj.",
     "gültig für das  Schuljahr 2025/26  Abiturjahrgang 2028",
     "Stufe EF (11)",
     "Die angegebene Klausurwahl gilt für das 1. Halbjahr der EF:",
     {"Abgabe bis Dienstag, ", "2. September, im", "Oberstufenbriefkasten", "oder bei den", "Beratungslehrern"},
     "Die Klausurwahl für das 2. Halbjahr kann auf Wunsch im 2. Quartal umgewählt werden."},
    {3,
     "Klausurwahlzettel für die Fächer der Jahrgangsstufe EF (11), 2. Hj.",
     "gültig für das  Schuljahr 2025/26  Abiturjahrgang 2028",
     "Stufe EF (11)",
     "Die angegebene Klausurwahl gilt für das 2. Halbjahr der EF:",
     {"Abgabe bis Donnerstag, ", "18. Dezember, im", "Oberstufenbriefkasten", "oder bei den", "Beratungslehrern"},
     nullptr},
};

// The case by its name in failure messages instead of a byte dump.
void PrintTo(const PhasenFall& f, std::ostream* os) { *os << "Wahlphase " << f.wahlphase; }
// The fixture has no members; each test instance takes its whole case from GetParam.
class Phasen : public ::testing::TestWithParam<PhasenFall> {};

TEST_P(Phasen, KopfAbgabekastenUndBemerkung) {
    const PhasenFall& fall = GetParam();
    const auto f = Zeichne(BeispielPlaner(fall.wahlphase));

    // The school name line is expected unchanged in every phase.
    EXPECT_EQ(TextAn(f, 2.0L, 1.0L), "Wendrakisches Gymnasium Torvenau");
    EXPECT_EQ(TextAn(f, 2.0L, 1.8L), fall.titel);
    ErwarteSchrift(TextBei(f, 2.0L, 1.8L), 14, true);
    EXPECT_EQ(TextAn(f, 2.0L, 2.6L), fall.gueltig);
    ErwarteSchrift(TextBei(f, 2.0L, 2.6L), 12, true);
    EXPECT_EQ(TextAn(f, 2.0L, 3.4L), "Name :    Anne-Marie Müller");
    EXPECT_EQ(TextAn(f, 13.0L, 3.4L), fall.klasse);
    EXPECT_EQ(TextAn(f, 2.0L, 4.2L), "Schule :");
    EXPECT_EQ(TextAn(f, 4.0L, 4.8L), "(nur für Schüler anderer Schulen)");
    ErwarteSchrift(TextBei(f, 4.0L, 4.8L), 8, true);
    // Only phase 1 prints "Klasse :" with a write-in line. Phases 2 and 3 print the stage itself
    // and must draw no line there.
    EXPECT_EQ(HatLinie(f, 14.8L, 4.0L, 16.5L, 4.0L), fall.wahlphase == 1) << "write-in line for the class";
    EXPECT_TRUE(HatLinie(f, 4.0L, 4.8L, 12.0L, 4.8L));
    EXPECT_EQ(TextAn(f, 2.0L, 5.35L), fall.halbjahr);
    ErwarteSchrift(TextBei(f, 2.0L, 5.35L), 12, false);

    // The six candidate rows are 0.55 apart, from 7.2 to 9.95.
    const long double ys[] = {7.2L, 7.75L, 8.3L, 8.85L, 9.4L, 9.95L};
    for (std::size_t i = 0; i < 6; ++i) {
        if (i < fall.abgabe.size()) {
            EXPECT_EQ(TextAn(f, 7.8L, ys[i]), fall.abgabe[i]);
            ErwarteSchrift(TextBei(f, 7.8L, ys[i]), 14, true);
        } else {
            EXPECT_EQ(TextBei(f, 7.8L, ys[i]), nullptr) << "no sixth deadline line";
        }
    }
    // 5.9 + 0.55 × 15 = 14.15, the row right after the last EF subject at 13.6 on the standard
    // sheet.
    const long double yBemerkung = 5.9L + 0.55L * 15;
    if (fall.bemerkung) {
        EXPECT_EQ(TextAn(f, 2.0L, yBemerkung), fall.bemerkung);
        ErwarteSchrift(TextBei(f, 2.0L, yBemerkung), 10, false);
    } else {
        EXPECT_EQ(TextBei(f, 2.0L, yBemerkung), nullptr);
    }
}

// The name generator yields the suffixes Phase1, Phase2 and Phase3, which gtest requires to be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Wahlphase, Phasen, ::testing::ValuesIn(kPhasen),
                         [](const auto& info) { return "Phase" + std::to_string(info.param.wahlphase); });

// ---------------------------------------------------------------- the full standard sheet

TEST(Wahlzettel, StandardblattZeileFuerZeile) {
    // The standard sheet is phase 1 with the sample planner unchanged.
    const auto f = Zeichne(BeispielPlaner(1));
    struct Zeile {
        long double x, y;
        const char* text;
        double punkt;
        bool fett;
    };
    // Rows lie on a grid of 0.55. The EF list starts at 7.55 = 5.9 + 0.55 × 3, the Q-phase block
    // starts at 15.5, and the hours block starts at 22.6. The print stamp is the only bold
    // 10-point text. The check identifier sits beside the list at x 9.0 in 8 point.
    const Zeile erwartet[] = {
        {2.0L, 5.9L, "Naturwissenschaftlicher Schwerpunkt", 12, false},
        {2.0L, 7.0L, "Gewählte Fächer in der EF:", 12, false},
        {2.0L, 7.55L, "1. Englisch (ab 5) (schriftl.)", 12, false},
        {2.0L, 8.1L, "2. Biologie (schriftl.)", 12, false},
        {2.0L, 8.65L, "3. Chemie (mündl.)", 12, false},
        {2.0L, 9.2L, "4. Deutsch (schriftl.)", 12, false},
        {2.0L, 9.75L, "5. Mathematik (schriftl.)", 12, false},
        {2.0L, 10.3L, "6. Sport (mündl.)", 12, false},
        {2.0L, 10.85L, "7. Geschichte (schriftl.)", 12, false},
        {2.0L, 11.4L, "8. kath. Religion (mündl.)", 12, false},
        {2.0L, 11.95L, "9. Kunst (mündl.)", 12, false},
        {2.0L, 12.5L, "10. Informatik  (mündl., wird am Ende der EF abgewählt)", 12, false},
        {2.0L, 13.05L, "11. Physik (mündl., wird am Ende der EF abgewählt)", 12, false},
        {2.0L, 13.6L, "12. Vertiefungskurs Deutsch (mündl., wird am Ende der EF abgewählt)", 12, false},
        {2.0L, 15.5L, "Für die Jahrgangsstufe Q1 und Q2 sind folgende Kurse unverbindlich geplant:", 12, false},
        {2.0L, 16.05L, "Leistungskurs Block A: Deutsch", 12, false},
        {2.0L, 16.6L, "Leistungskurs Block B: Biologie", 12, false},
        {2.0L, 17.15L, "drittes Abiturfach (GK mit schriftl. Abiturprüf.): Geschichte", 12, false},
        {2.0L, 17.7L, "viertes Abiturfach (GK mit mündl. Abiturprüf.): Mathematik", 12, false},
        {2.0L, 18.25L, "Projektkurs: Schüler experimentieren (JgSt Q1)", 12, false},
        {2.0L, 18.8L, "Alternativwahl für den Projektkurs : Schülerfirma", 12, false},
        {2.0L, 19.35L, "In JgSt Q2 wird der Zusatzkurs Sozialwissenschaften belegt.", 12, false},
        {2.0L, 22.6L,
         "Damit haben Sie in 45-Minuten-Stunden gerechnet insgesamt 102 Wochenstunden (EF: 35, Q1: 33, Q2: 34) "
         "belegt.",
         10, false},
        {2.0L, 23.15L, "Sie haben in JgSt Q1 und Q2 ohne Zählung eines Vertiefungskurses insgesamt 40 Kurse belegt.",
         10, false},
        {2.0L, 23.7L,
         "Sie haben in 60-Minuten-Stunden gerechnet folgende Stundenzahlen belegt: (ggf. in Klammern 1. und 2. "
         "Halbjahr)",
         10, false},
        {2.0L, 24.25L, "JgSt EF: (27/26) Stunden  JgSt Q1: (26/25) Stunden  JgSt Q2: (26/24) Stunden.", 10, false},
        {14.6L, 24.25L, "09. 05. 2025, 14. 30 Uhr", 10, true},
        {2.0L, 25.2L, "Unterschrift eines Erziehungsberechtigten :", 12, false},
        {2.0L, 25.75L, "bzw. volljährigen Schülers", 8, false},
        {10.0L, 25.75L, "Kurslotse Version 25.2", 8, false},
        {9.0L, 10.7L, "Prüfkennung:", 8, false},
        {9.0L, 11.1L, "P8(PK,1 ZK, ", 8, false},
        {9.0L, 11.5L, "keine Abwahlkurse) -1-0 = -1 St.", 8, false},
    };
    // SCOPED_TRACE adds the expected text to every failure inside the loop, so a failing row is
    // named without its index.
    for (const auto& z : erwartet) {
        SCOPED_TRACE(z.text);
        EXPECT_EQ(TextAn(f, z.x, z.y), z.text);
        ErwarteSchrift(TextBei(f, z.x, z.y), z.punkt, z.fett);
    }
    // The keep-open line is drawn even when empty: nothing to keep open here.
    EXPECT_EQ(TextBei(f, 2.0L, 6.45L) ? TextAn(f, 2.0L, 6.45L) : "", "");
    // No grade estimate: no grade box, the sheet ends with the check identifier.
    EXPECT_EQ(f.FindeText("Fach"), nullptr);
    // The last text recorded must be the last line of the check identifier. A grade box or any
    // later text would break this.
    EXPECT_EQ(f.Texte().back()->text, "keine Abwahlkurse) -1-0 = -1 St.");
    // The code line sits directly above the bars.
    const Aufruf* code = TextBei(f, 5.0L, 26.35L);
    ASSERT_NE(code, nullptr);
    EXPECT_NE(code->text.find(", "), std::string::npos) << code->text;
    ErwarteSchrift(code, 8, false);
}

// The test locates the first emblem, bar, text and outline line, then checks their order and
// geometry.
TEST(Wahlzettel, ZeichenfolgeEmblemStrichcodeTexteRahmen) {
    const auto f = Zeichne(BeispielPlaner(1));
    ASSERT_FALSE(f.aufrufe.empty());
    // SIZE_MAX marks "not found". Most indices keep the first match, but kennung keeps the last
    // "Prüfkennung:" text.
    std::size_t bild = SIZE_MAX, ersterBalken = SIZE_MAX, ersterText = SIZE_MAX, rahmen = SIZE_MAX, kennung = SIZE_MAX;
    for (std::size_t i = 0; i < f.aufrufe.size(); ++i) {
        const auto& a = f.aufrufe[i];
        if (a.art == Aufruf::Bild && bild == SIZE_MAX) bild = i;
        if (a.art == Aufruf::Rechteck && ersterBalken == SIZE_MAX) ersterBalken = i;
        if (a.art == Aufruf::Text && ersterText == SIZE_MAX) ersterText = i;
        // The outline is recognised by its first line starting at (7.5, 7.1).
        if (a.art == Aufruf::Linie && a.x1 == Px(7.5L) && a.y1 == Px(7.1L) && rahmen == SIZE_MAX) rahmen = i;
        if (a.art == Aufruf::Text && a.text == "Prüfkennung:") kennung = i;
    }
    ASSERT_NE(bild, SIZE_MAX);
    const auto& b = f.aufrufe[bild];
    EXPECT_EQ(b.text, "emblem");
    EXPECT_EQ(b.x1, Px(16.7L));
    EXPECT_EQ(b.y1, Px(1.0L));
    EXPECT_EQ(b.x2, Px(19.7L));
    EXPECT_EQ(b.y2, Px(4.0L));
    ASSERT_NE(ersterBalken, SIZE_MAX) << "no barcode drawn";
    EXPECT_LT(bild, ersterBalken);
    EXPECT_LT(ersterBalken, ersterText);
    // Drawing the outline after its texts but before the identifier puts its four lines between
    // those texts.
    EXPECT_LT(rahmen, kennung) << "the deadline outline follows its texts and precedes the identifier";

    // Every bar lies in the band from y 26.6 to y 28.0, right of x 3.2.
    int balken = 0;
    // Every filled rectangle on this sheet counts as a bar, so any other rectangle would fail the
    // band checks below.
    for (const auto& a : f.aufrufe) {
        if (a.art != Aufruf::Rechteck) continue;
        ++balken;
        EXPECT_EQ(a.y1, Px(26.6L));
        EXPECT_EQ(a.y2, Px(28.0L));
        EXPECT_GT(a.x1, Px(3.2L));
        EXPECT_EQ(a.farbe, farben::Schwarz);
    }
    // 29 symbols of three bars give 87; with 3 bars for stop and 1 termination bar the minimum is
    // 91.
    EXPECT_GE(balken, 29 * 3 + 3 + 1) << "start, 27 values and check symbol of three bars, stop, termination bar";

    // The deadline outline: four lines from (7.5, 7.1), first to the right.
    const long double r[5][2] = {{7.5L, 7.1L}, {12.9L, 7.1L}, {12.9L, 10.6L}, {7.5L, 10.6L}, {7.5L, 7.1L}};
    // The four sides must be the four calls directly after the first outline line, in this order.
    for (int i = 0; i < 4; ++i) {
        const auto& l = f.aufrufe[rahmen + static_cast<std::size_t>(i)];
        ASSERT_EQ(l.art, Aufruf::Linie);
        EXPECT_EQ(l.x1, Px(r[i][0]));
        EXPECT_EQ(l.y1, Px(r[i][1]));
        EXPECT_EQ(l.x2, Px(r[i + 1][0]));
        EXPECT_EQ(l.y2, Px(r[i + 1][1]));
    }
    // Lines use the default pen: black, one device pixel.
    const auto stift =
        std::find_if(f.aufrufe.begin(), f.aufrufe.end(), [](const Aufruf& a) { return a.art == Aufruf::Stift; });
    // Only the first pen selection is checked: black, one device pixel wide.
    ASSERT_NE(stift, f.aufrufe.end());
    EXPECT_EQ(stift->farbe, farben::Schwarz);
    EXPECT_EQ(stift->breite, 1);
}

// ---------------------------------------------------------------- EF list variants

TEST(Wahlzettel, SportersatzRuecktDieListeUmEineZeile) {
    // Each case sets the substitute subject in the Sport slot, the half-year range it covers and
    // the current half-year.
    struct Fall {
        FachTyp ersatz;
        int von, bis, aktHalbjahr;
        const char* sport;
        const char* zweite;
    };
    const Fall faelle[] = {
        {FachTyp::Inf, 1, 6, 1, "6. Sport (in JgSt EF.1 bis Q2.2", "  Erstzfach Informatik, mündl.)"},
        {FachTyp::Inf, 3, 6, 1, "6. Sport (in JgSt Q1.1 bis Q2.2", "  Erstzfach Informatik)"},
        {FachTyp::Ge, 2, 2, 2, "6. Sport (in JgSt EF.2", "  Erstzfach Geschichte, schriftl.)"},
        {FachTyp::leer, 4, 6, 1, "6. Sport (in JgSt Q1.2 bis Q2.2", "kein weiteres Ersatzfach gewählt)"},
    };
    // Each case starts from a fresh sample planner, so one case's changes never leak into the
    // next.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.sport);
        Planer p = BeispielPlaner(1);
        p.z.ErsatzfachAktiv = ErsatzfachTyp::An;
        p.z.ErsatzfachVon = fall.von;
        p.z.ErsatzfachBis = fall.bis;
        // The Sport slot holds the substitute subject. Only the Geschichte case is written, which
        // shows as "schriftl." in the second line.
        p.z.Fach(RasterTyp::Sp) = fall.ersatz;
        p.z.Schriftlich[Nr(RasterTyp::Sp)] = fall.ersatz == FachTyp::Ge ? 1 : 0;
        // The third case sets the current half-year to 2 so that the range "EF.2" is printed
        // alone.
        p.a.AktHalbjahr = fall.aktHalbjahr;
        const auto f = Zeichne(p);
        // The Sport entry takes two rows, so every later EF entry moves down by 0.55.
        EXPECT_EQ(TextAn(f, 2.0L, 10.3L), fall.sport);
        EXPECT_EQ(TextAn(f, 2.0L, 10.85L), fall.zweite);
        // n = 10: GW at 5.9 + 0.55 x 10, numbering unchanged, remark at k = 6.
        EXPECT_EQ(TextAn(f, 2.0L, 11.4L), "7. Geschichte (schriftl.)");
        // Vertiefungskurs Deutsch moves from 13.6 to 14.15, and the remark follows at 14.7.
        EXPECT_EQ(TextAn(f, 2.0L, 14.15L), "12. Vertiefungskurs Deutsch (mündl., wird am Ende der EF abgewählt)");
        EXPECT_EQ(TextAn(f, 2.0L, 14.7L),
                  "Die Klausurwahl kann in der 1. Woche des kommenden Halbjahres auf Wunsch umgewählt werden.");
    }
}

TEST(Wahlzettel, FruehAbgewaehltesWahlfach) {
    // VK10Art 2 with the elective dropped after EF.1.
    for (int phase : {1, 2, 3}) {
        SCOPED_TRACE(phase);
        Planer p = BeispielPlaner(phase);
        // Dropping after EF.1 changes the text of the Wa2 entry, Physik, which is marked written
        // here.
        p.z.AbwahlEF = AbwahlEFTyp::NachEF1;
        p.z.Schriftlich[Nr(RasterTyp::Wa2)] = 1;
        const auto f = Zeichne(p);
        const Aufruf* wa2 = TextBei(f, 2.0L, 13.05L);
        const Aufruf* vk1 = TextBei(f, 2.0L, 13.6L);
        // In phase 3 the Physik line loses its number and shrinks to 10 point. The Vertiefungskurs
        // then takes number 11 at the same row.
        if (phase == 3) {
            EXPECT_EQ(TextAn(f, 2.0L, 13.05L), "Physik (wird am Ende des 1. Halbjahres der EF abgewählt)");
            ErwarteSchrift(wa2, 10, false);
            EXPECT_EQ(TextAn(f, 2.0L, 13.6L), "11. Vertiefungskurs Deutsch (mündl., wird am Ende der EF abgewählt)");
        } else {
            EXPECT_EQ(TextAn(f, 2.0L, 13.05L),
                      "11. Physik (schriftl., wird voraussichtlich am Ende des 1. Halbjahres der EF abgewählt)");
            ErwarteSchrift(wa2, 12, false);
            EXPECT_EQ(TextAn(f, 2.0L, 13.6L), "12. Vertiefungskurs Deutsch (mündl., wird am Ende der EF abgewählt)");
        }
        // The Vertiefungskurs line stays 12 point in every phase.
        ErwarteSchrift(vk1, 12, false);
    }
}

// The integer fields are turned into their enum types with AusByte before they reach the planner.
TEST(Wahlzettel, DrittesWahlfachUndOptionenDesErstenWahlfachs) {
    struct Fall {
        int vk10, abwahlEF, pkArt, abwahlWa1, phase;
        const char* wa1;
        const char* vk1;  // nullptr: nothing at k = 5
    };
    const Fall faelle[] = {
        {1, 0, 1, 0, 1, "10. Informatik (mündl., soll bis zum Ende der Q2 fortgeführt werden)",
         "12. Latein (ab 7) (schriftl., wird am Ende der EF abgewählt)"},
        {1, 1, 2, 1, 2, "10. Informatik (mündl., soll am Ende des 1. Halbjahres der Q1 abgewählt werden)",
         "12. Latein (ab 7) (schriftl., wird voraussichtlich am Ende des 1. Halbjahres der EF abgewählt)"},
        {1, 1, 1, 2, 3, "10. Informatik (mündl., soll am Ende des 2. Halbjahres der Q1 abgewählt werden)",
         "Latein (ab 7) (wird am Ende des 1. Halbjahres der EF abgewählt)"},
        {0, 0, 2, 3, 1, "10. Informatik (mündl., soll am Ende des 1. Halbjahres der Q2 abgewählt werden)", nullptr},
        {3, 0, 0, 0, 1, "10. Informatik  (mündl., wird am Ende der EF abgewählt)",
         "12. Latein (ab 7) (mündl., wird am Ende der EF abgewählt)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wa1);
        Planer p = BeispielPlaner(fall.phase);
        p.z.VK10Art = AusByte<VK10ArtTyp>(fall.vk10);
        p.z.AbwahlEF = AusByte<AbwahlEFTyp>(fall.abwahlEF);
        p.z.PKArt = AusByte<PKArtTyp>(fall.pkArt);
        p.z.AbwahlWa1 = AusByte<AbwahlTyp>(fall.abwahlWa1);
        // Latein (ab 7) goes into the VK1 slot. The written flag is set by raw index.
        p.z.Fach(RasterTyp::VK1) = FachTyp::L7;
        p.z.Schriftlich[12] = 1;
        const auto f = Zeichne(p);
        EXPECT_EQ(TextAn(f, 2.0L, 12.5L), fall.wa1);
        // With vk10 at 0 nothing may be drawn at 13.6.
        if (fall.vk1) {
            EXPECT_EQ(TextAn(f, 2.0L, 13.6L), fall.vk1);
        } else {
            EXPECT_EQ(TextBei(f, 2.0L, 13.6L), nullptr);
        }
        // The remark keeps its place at k = 6 whether or not VK1 is printed.
        if (fall.phase == 1) {
            EXPECT_NE(TextBei(f, 2.0L, 14.15L), nullptr);
        }
        // Project-course lines only with a project course.
        EXPECT_EQ(TextBei(f, 2.0L, 18.25L) != nullptr, fall.pkArt != 1);
        EXPECT_EQ(TextBei(f, 2.0L, 18.8L) != nullptr, fall.pkArt != 1);
    }
}

// With the language focus, French in FS2 becomes entry 2 and Biologie moves to entry 3. The
// keep-open line at 6.45 names the science focus in 10 point.
TEST(Wahlzettel, SprachlicherSchwerpunktUndOffenhaltung) {
    Planer p = BeispielPlaner(1);
    p.z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
    p.z.Fach(RasterTyp::FS2) = FachTyp::F7;
    p.z.Fach(RasterTyp::Wa2) = FachTyp::Ph;
    const auto f = Zeichne(p);
    EXPECT_EQ(TextAn(f, 2.0L, 5.9L), "Fremdsprachlicher Schwerpunkt");
    EXPECT_EQ(TextAn(f, 2.0L, 8.1L), "2. Französisch (ab 7) (schriftl.)");
    EXPECT_EQ(TextAn(f, 2.0L, 8.65L), "3. Biologie (schriftl.)");
    EXPECT_EQ(TextAn(f, 2.0L, 6.45L), " (naturwissenschaftlicher Schwerpunkt wird bis Ende der EF offengehalten)");
    ErwarteSchrift(TextBei(f, 2.0L, 6.45L), 10, false);
}

// OffenhaltungsText is called directly on a bare state, without drawing anything. The "bis Ende
// der EF" texts start with a space while the Q1 and Q2 texts do not, so the comparison must match
// that character exactly. The last two cases expect an empty text.
TEST(Wahlzettel, OffenhaltungsTexte) {
    struct Fall {
        std::uint8_t schwerpunkt, pkArt, abwahlWa1, vk10, abwahlEF;
        FachTyp wa1, wa2, vk1;
        const char* text;
    };
    const Fall faelle[] = {
        {0, 1, 0, 2, 0, FachTyp::I0, FachTyp::Ph, FachTyp::VKD,
         "(fremdsprachlicher Schwerpunkt wird bis in JgSt Q2 offengehalten)"},
        {0, 2, 3, 2, 0, FachTyp::E5, FachTyp::Ph, FachTyp::VKD,
         "(fremdsprachlicher Schwerpunkt wird bis in JgSt Q2 offengehalten)"},
        {0, 2, 2, 2, 0, FachTyp::F7, FachTyp::Ph, FachTyp::VKD,
         "(fremdsprachlicher Schwerpunkt wird bis in JgSt Q1 offengehalten)"},
        {1, 1, 1, 2, 0, FachTyp::Ch, FachTyp::Ku, FachTyp::VKD,
         "(naturwissenschaftlicher Schwerpunkt wird bis in JgSt Q1 offengehalten)"},
        {0, 0, 0, 2, 0, FachTyp::I9, FachTyp::Ph, FachTyp::VKD,
         " (fremdsprachlicher Schwerpunkt wird bis Ende der EF offengehalten)"},
        {0, 0, 0, 2, 0, FachTyp::Ph, FachTyp::E5, FachTyp::VKD,
         " (fremdsprachlicher Schwerpunkt wird bis Ende der EF offengehalten)"},
        {0, 0, 0, 2, 1, FachTyp::Ph, FachTyp::E5, FachTyp::VKD,
         " (fremdsprachlicher Schwerpunkt wird bis Ende der EF.1 offengehalten)"},
        {0, 0, 0, 1, 0, FachTyp::Ph, FachTyp::Ku, FachTyp::I9,
         " (fremdsprachlicher Schwerpunkt wird bis Ende der EF offengehalten)"},
        {0, 0, 0, 1, 1, FachTyp::Ph, FachTyp::Ku, FachTyp::I9,
         " (fremdsprachlicher Schwerpunkt wird bis Ende der EF.1 offengehalten)"},
        {1, 0, 0, 2, 1, FachTyp::Ku, FachTyp::Bi, FachTyp::VKD,
         " (naturwissenschaftlicher Schwerpunkt wird bis Ende der EF.1 offengehalten)"},
        {0, 0, 0, 3, 0, FachTyp::Ph, FachTyp::E5, FachTyp::VKD, ""},
        {1, 0, 0, 2, 0, FachTyp::E5, FachTyp::F7, FachTyp::VKD, ""},
    };
    // A fresh LaufbahnZustand per case leaves every field not set here at its default.
    for (const auto& fall : faelle) {
        LaufbahnZustand z;
        z.SchwerpunktArt = AusByte<SchwerpunktArtTyp>(fall.schwerpunkt);
        z.PKArt = AusByte<PKArtTyp>(fall.pkArt);
        z.AbwahlWa1 = AusByte<AbwahlTyp>(fall.abwahlWa1);
        z.VK10Art = AusByte<VK10ArtTyp>(fall.vk10);
        z.AbwahlEF = AusByte<AbwahlEFTyp>(fall.abwahlEF);
        z.Fach(RasterTyp::Wa1) = fall.wa1;
        z.Fach(RasterTyp::Wa2) = fall.wa2;
        z.Fach(RasterTyp::VK1) = fall.vk1;
        // The failure message names the electives by their long names instead of enum values.
        EXPECT_EQ(OffenhaltungsText(z), fall.text)
            << "Wa1 " << FachLangName(fall.wa1) << ", Wa2 " << FachLangName(fall.wa2) << ", VK10Art " << int(fall.vk10);
    }
}

// ---------------------------------------------------------------- Q-phase notes

TEST(Wahlzettel, VertiefungAbwahlenUndLiteratur) {
    // Each case sets the VK12 choice, the drop choices for Et and KM, the KM substitute, and the
    // note lines expected in order.
    struct Fall {
        std::uint8_t vk12, et, km, kmErsatz;
        std::vector<const char*> zeilen;  // from j = 9 on
    };
    const Fall faelle[] = {
        {0, 2, 2, 0, {"kath. Religion und Kunst werden am Ende der Q1, 2. Hj. abgewählt."}},
        {0, 3, 3, 0, {"kath. Religion und Kunst werden am Ende der Q2, 1. Hj. abgewählt."}},
        {0, 2, 3, 0, {"kath. Religion wird am Ende der  Q1, 2. Hj. und Kunst wird am Ende der Q2, 1. Hj. abgewählt."}},
        {0, 0, 2, 0, {"Kunst wird am Ende der  Q1, 2. Hj. abgewählt."}},
        {0, 3, 0, 0, {"kath. Religion wird am Ende der  Q2, 1. Hj. abgewählt."}},
        {1,
         2,
         0,
         1,
         {"In JgSt Q2.2 ist der Vertiefungskurs Mathematik geplant.",
          "kath. Religion wird am Ende der  Q1, 2. Hj. abgewählt.",
          "In JgSt Q2 soll statt Kunst das Fach Literatur gewählt werden."}},
        {1,
         0,
         0,
         2,
         {"In JgSt Q2.2 ist der Vertiefungskurs Mathematik geplant.",
          "In JgSt Q2 soll statt Kunst ein vokalpraktischer Grundkurs gewählt werden."}},
        {0, 0, 0, 3, {"In JgSt Q2 soll statt Kunst ein instrumentalpraktischer Grundkurs gewählt werden."}},
        {0, 0, 0, 0, {}},
    };
    for (const auto& fall : faelle) {
        Planer p = BeispielPlaner(1);
        p.z.VK12Ja = AusByte<VK12Typ>(fall.vk12);
        // The VK3 slot holds VKM, so the planned deepening course line names Mathematik.
        p.z.Fach(RasterTyp::VK3) = FachTyp::VKM;
        p.z.AbwahlEt = AusByte<AbwahlTyp>(fall.et);
        p.z.AbwahlKM = AusByte<AbwahlTyp>(fall.km);
        p.z.KMErsatzQ2 = AusByte<KMErsatzTyp>(fall.kmErsatz);
        const auto f = Zeichne(p);
        for (std::size_t i = 0; i < 4; ++i) {
            // Rows j = 9 to 12 lie at 20.45, 21.0, 21.55 and 22.1. Cases expect at most three
            // lines, so at least the fourth row must be empty.
            const long double y = 15.5L + 0.55L * static_cast<long double>(9 + i);
            if (i < fall.zeilen.size()) {
                EXPECT_EQ(TextAn(f, 2.0L, y), fall.zeilen[i]);
                ErwarteSchrift(TextBei(f, 2.0L, y), 12, false);
            } else {
                EXPECT_EQ(TextBei(f, 2.0L, y), nullptr) << "line " << i;
            }
        }
    }
}

// Two additional courses switch the sentence to the plural and list both names.
TEST(Wahlzettel, ZusatzkurseUndStunden) {
    Planer p = BeispielPlaner(1);
    p.d.ZK1 = FachTyp::Ge;
    p.d.ZK2 = FachTyp::Sw;
    p.d.ZKAnzahl = 2;
    p.d.StdEF = 34;
    // The hours are 34 + 33.5 + 37 = 104.5, printed with '.' as the decimal separator.
    p.d.StdQ1 = 33.5L;
    p.d.StdQ2 = 37;
    // Equal half-year values print a single number per stage, as in "JgSt EF: 26 Stunden", while
    // the standard sheet prints pairs like "(27/26)".
    p.d.Std60 = {0, 26, 26, 27, 27, 28, 28};
    p.a.Dezimaltrenner = '.';
    auto f = Zeichne(p);
    EXPECT_EQ(TextAn(f, 2.0L, 19.35L), "In JgSt Q2 werden die Zusatzkurse Geschichte und Sozialwissenschaften belegt.");
    EXPECT_EQ(TextAn(f, 2.0L, 22.6L),
              "Damit haben Sie in 45-Minuten-Stunden gerechnet insgesamt 104.5 Wochenstunden (EF: 34, Q1: 33.5, Q2: "
              "37) belegt.");
    EXPECT_EQ(TextAn(f, 2.0L, 24.25L), "JgSt EF: 26 Stunden  JgSt Q1: 27 Stunden  JgSt Q2: 28 Stunden.");

    // With ZKAnzahl at 0 the line disappears even though ZK1 and ZK2 are still set.
    p.d.ZKAnzahl = 0;
    f = Zeichne(p);
    EXPECT_EQ(TextBei(f, 2.0L, 19.35L), nullptr);
}

TEST(Wahlzettel, AbiturfachIstDerLetzteEintragMitDemWert) {
    Planer p = BeispielPlaner(1);
    // Clearing AbiWahl first leaves only the entries set below. Each value 1 to 4 picks one of the
    // four Abitur lines.
    p.z.AbiWahl = {};
    p.z.AbiWahl[AbiSp] = 4;
    // FS1 and Wa1 both hold 1. The expected Block A line names Informatik, the Wa1 subject.
    p.z.AbiWahl[AbiFS1] = 1;
    p.z.AbiWahl[AbiWa1] = 1;  // later entry wins
    p.z.AbiWahl[AbiNW2] = 2;
    p.z.AbiWahl[AbiKM] = 3;
    const auto f = Zeichne(p);
    EXPECT_EQ(TextAn(f, 2.0L, 16.05L), "Leistungskurs Block A: Informatik");
    EXPECT_EQ(TextAn(f, 2.0L, 16.6L), "Leistungskurs Block B: Chemie");
    EXPECT_EQ(TextAn(f, 2.0L, 17.15L), "drittes Abiturfach (GK mit schriftl. Abiturprüf.): Kunst");
    EXPECT_EQ(TextAn(f, 2.0L, 17.7L), "viertes Abiturfach (GK mit mündl. Abiturprüf.): Sport");
}

// ---------------------------------------------------------------- grade box

Planer MitNoten(std::uint8_t zugelassen, std::uint8_t bestanden) {
    // The grade box is drawn only because NotenBerechnet is set. Three courses fill the box: one
    // LK, one project course and one additional course.
    Planer p = BeispielPlaner(1);
    auto& z = p.z;
    z.NotenBerechnet = 1;
    z.ZulassungErreicht = zugelassen;
    z.PruefungBestanden = bestanden;
    z.AbiNote = 2.3L;
    z.NotenKursZahl = 3;
    z.NotenKursName[0] = "Deutsch";
    z.NotenFachArt[0] = FachArtTyp::LKs;
    z.NotenKursName[1] = "Schüler exp.";
    z.NotenFachArt[1] = FachArtTyp::Pjku;
    z.NotenKursName[2] = "Sozialwiss.";
    z.NotenFachArt[2] = FachArtTyp::Zk;
    // Noten[s][e] holds the grade of course e in column s. Column s gets 10 + s, so column 0
    // (Q1.1) shows 10 and column 4 (Abi) shows 14.
    for (int s = 0; s < NotenSlots; ++s)
        for (int e = 0; e < 3; ++e) {
            z.NotenZaehlArt[s][e] = ZählartTyp::Pflicht;
            z.Noten[s][e] = 10 + s;
        }
    z.NotenZaehlArt[4][1] = ZählartTyp::nichtbelegt;  // project course: no exam
    z.NotenZaehlArt[2][1] = ZählartTyp::nichtbelegt;
    z.NotenZaehlArt[3][1] = ZählartTyp::nichtbelegt;
    z.NotenZaehlArt[4][2] = ZählartTyp::nichtbelegt;
    z.NotenZaehlArt[0][2] = ZählartTyp::nichtbelegt;
    z.NotenZaehlArt[1][2] = ZählartTyp::nichtbelegt;
    // Freiw and Belegt both print the grade in parentheses, as "(12)" and "(13)" in the ZK row.
    z.NotenZaehlArt[2][2] = ZählartTyp::Freiw;
    z.NotenZaehlArt[3][2] = ZählartTyp::Belegt;
    return p;
}

// Whenever zugelassen is 0, the heading says "nicht zugelassen" whatever bestanden holds. Only
// when both flags are set does it print the grade with the chosen separator.
TEST(Wahlzettel, NotenkastenUeberschriften) {
    struct Fall {
        std::uint8_t zugelassen, bestanden;
        char trenner;
        const char* kopf;
    };
    const Fall faelle[] = {
        {1, 1, ',', "Geschätzter Abiturnotenschnitt (NC): 2,3"},
        {1, 1, '.', "Geschätzter Abiturnotenschnitt (NC): 2.3"},
        {1, 0, ',', "Nach eigener Schätztung: Abitur nicht bestanden"},
        {0, 0, ',', "Nach eigener Schätztung: nicht zugelassen"},
        {0, 1, ',', "Nach eigener Schätztung: nicht zugelassen"},
    };
    for (const auto& fall : faelle) {
        Planer p = MitNoten(fall.zugelassen, fall.bestanden);
        p.a.Dezimaltrenner = fall.trenner;
        const auto f = Zeichne(p);
        EXPECT_EQ(TextAn(f, 13.5L, 4.5L), fall.kopf);
        ErwarteSchrift(TextBei(f, 13.5L, 4.5L), 8, true);
    }
}

// The outline's bottom edge lies at 4.5 + 0.5 × (3 + 2) = 7.0: three course rows plus the header
// row plus one row of margin.
TEST(Wahlzettel, NotenkastenZeilen) {
    const auto f = Zeichne(MitNoten(1, 1));
    // Outline drawn first, down to 4.5 + 0.5 x (3 + 2).
    EXPECT_TRUE(HatLinie(f, 13.3L, 4.3L, 19.5L, 4.3L));
    EXPECT_TRUE(HatLinie(f, 19.5L, 4.3L, 19.5L, 7.0L));
    const char* koepfe[] = {"Fach", "Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abi"};
    const long double xs[] = {13.5L, 15.5L, 16.3L, 17.1L, 17.9L, 18.7L};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(TextAn(f, xs[i], 5.0L), koepfe[i]);
        ErwarteSchrift(TextBei(f, xs[i], 5.0L), 8, false);
    }
    // The row label is a prefix taken from the course kind (LK, PK, ZK) followed by the stored
    // course name.
    EXPECT_EQ(TextAn(f, 13.5L, 5.5L), "LK Deutsch");
    EXPECT_EQ(TextAn(f, 13.5L, 6.0L), "PK Schüler exp.");
    EXPECT_EQ(TextAn(f, 13.5L, 6.5L), "ZK Sozialwiss.");
    for (int c = 0; c < 5; ++c) EXPECT_EQ(TextAn(f, xs[c + 1], 5.5L), std::to_string(10 + c));
    EXPECT_EQ(TextAn(f, 15.5L, 6.0L), "10");
    EXPECT_EQ(TextAn(f, 16.3L, 6.0L), "11");
    // Column 2 of the project course is nichtbelegt, so its cell stays empty while columns 0 and 1
    // show 10 and 11.
    EXPECT_EQ(TextBei(f, 17.1L, 6.0L), nullptr) << "nichtbelegt leaves the cell empty";
    EXPECT_EQ(TextBei(f, 15.5L, 6.5L), nullptr);
    EXPECT_EQ(TextAn(f, 17.1L, 6.5L), "(12)");
    EXPECT_EQ(TextAn(f, 17.9L, 6.5L), "(13)");
    EXPECT_EQ(TextBei(f, 18.7L, 6.5L), nullptr);
    // The fill colour returns to the window colour after every cell.
    const auto& a = f.aufrufe;
    // Only the cell holding "(13)" is checked; the very next call must restore the window
    // background colour.
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        if (a[i].art == Aufruf::Text && a[i].text == "(13)") {
            EXPECT_EQ(a[i + 1].art, Aufruf::Hintergrund);
            EXPECT_EQ(a[i + 1].farbe, farben::Fenster);
        }
    }
}

// Rows are counted as texts at x 13.5 strictly below the header row, so the heading at 4.5 and
// "Fach" at 5.0 are left out.
TEST(Wahlzettel, NotenkastenMitUngueltigerKurszahlBleibtInDerTabelle) {
    for (int zahl : {-5, 16, 1000}) {
        Planer p = MitNoten(1, 1);
        p.z.NotenKursZahl = zahl;
        const auto f = Zeichne(p);  // must not read beyond the 15 entries
        int zeilen = 0;
        for (const auto* t : f.Texte())
            if (t->x1 == Px(13.5L) && t->y1 > Px(5.0L)) ++zeilen;
        // A negative count gives no rows at all, and a count above the table size is limited to
        // NotenEintraege rows.
        EXPECT_EQ(zeilen, zahl < 0 ? 0 : NotenEintraege);
    }
}

// ---------------------------------------------------------------- units and rounding

TEST(Wahlzettel, EinheitIstZwanzigstelDerBreiteMitRundungZurGeradenZahl) {
    // Width 100: one unit is 5 pixels, so 4.5 -> 22.5 -> 22 and 13.5 -> 67.5 -> 68, 7.5 -> 37.5 -> 38.
    const auto f = Zeichne(MitNoten(0, 0), 100);
    const Aufruf* kopf = f.FindeText("Nach eigener Schätztung: nicht zugelassen");
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->x1, 68);
    EXPECT_EQ(kopf->y1, 22);
    const Aufruf* fach = f.FindeText("Fach");
    ASSERT_NE(fach, nullptr);
    EXPECT_EQ(fach->x1, 68);
    // 5.0 × 5 = 25 is exact, so no rounding happens.
    EXPECT_EQ(fach->y1, 25);
    bool rahmen = false;
    for (const auto& a : f.aufrufe)
        if (a.art == Aufruf::Linie && a.x1 == 38 && a.x2 == 64 && a.y1 == a.y2) rahmen = true;  // 12.9 x 5 = 64.5 -> 64
    EXPECT_TRUE(rahmen);

    // A bare 100 × 141 surface (about 100 × 297/210) lets Blatt convert units without drawing a
    // sheet.
    AufzeichnendeFlaeche g(100, 141);
    Blatt b(g);
    EXPECT_EQ(b.Pixel(0.5L), 2);  // 2.5 -> 2
    EXPECT_EQ(b.Pixel(0.7L), 4);  // 3.5 -> 4
    EXPECT_EQ(b.Pixel(2.0L), 10);
}

TEST(Wahlzettel, DruckzeitUndZahlen) {
    // Hours and minutes below ten get a leading zero, so 0 and 5 print as "00. 05".
    EXPECT_EQ(DruckZeitText({Datum{9, 5, 2025}, 14, 30}), "09. 05. 2025, 14. 30 Uhr");
    EXPECT_EQ(DruckZeitText({Datum{31, 12, 2025}, 0, 5}), "31. 12. 2025, 00. 05 Uhr");
    // Whole values print without a fraction; others use the given separator, and a negative value
    // keeps its sign even when its whole part is 0.
    EXPECT_EQ(FliessKommaText(34, ','), "34");
    EXPECT_EQ(FliessKommaText(33.5L, ','), "33,5");
    EXPECT_EQ(FliessKommaText(-1.5L, ','), "-1,5");
    EXPECT_EQ(FliessKommaText(-0.5L, ','), "-0,5");
    EXPECT_EQ(FliessKommaText(104.5L, '.'), "104.5");
}

// Blanks, control characters and path characters such as '/', '\' and ':' become '_'. Surrounding
// blanks are trimmed, and dots are kept, as "../../etc" turning into ".._.._etc" shows. A trailing
// control character is not trimmed but replaced, so "x\x01y\x1f" gives "x_y_". A name that is
// empty or only blanks leaves nothing between the underscores.
TEST(Wahlzettel, DateinameAusDenNamen) {
    struct Fall {
        const char* nachname;
        const char* vorname;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Muster", "Max Peter", "Wahlzettel_Muster_Max_Peter.pdf"},
        {"  Müller ", "\tAnne-Marie\n", "Wahlzettel_Müller_Anne-Marie.pdf"},
        {"../../etc", "a\\b:c", "Wahlzettel_.._.._etc_a_b_c.pdf"},
        // No-break and em spaces count as blanks, inside and at the ends.
        {"\u00a0Öz\u2003Can\u00a0", "\u3000", "Wahlzettel_Öz_Can_.pdf"},
        {"x\x01y\x1f", "€‚ƒ", "Wahlzettel_x_y__€‚ƒ.pdf"},
        {"", "", "Wahlzettel__.pdf"},
        // A byte that starts no UTF-8 sequence stays as it is.
        {"\xff\xc3", " ", "Wahlzettel_\xff\xc3_.pdf"},
    };
    for (const Fall& f : faelle) {
        // Each case uses a fresh state, so only the two name fields differ from the defaults.
        LaufbahnZustand z;
        z.Nachname = f.nachname;
        z.Vorname = f.vorname;
        EXPECT_EQ(WahlzettelDateiname(z), f.erwartet) << f.nachname << " / " << f.vorname;
    }
}

}  // namespace
}  // namespace kl
