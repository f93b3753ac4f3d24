/*
 * Tests how courses spread over the six half-years and what the year-group statistics count. Each
 * table case changes the base path from Grundlaufbahn (or the derived values), and Halbjahre turns
 * the matching course from KurseDerLaufbahn into a six-flag string through LaeuftIn. Further tests
 * check the written EF subjects and feed StatistikBilden a mix of valid, invalid and unreadable
 * results. Every test builds its own state, so no test depends on another.
 */
#include "stufe/statistik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "laufbahnen.h"

namespace kl::stufe {
namespace {

using test::Grundlaufbahn;

// Half-years of the course named `fach` as a string of six flags, "111111" = EF.1..Q2.2.
std::string Halbjahre(const LaufbahnZustand& z, const Abgeleitet& d, const std::string& fach) {
    // Takes the first course whose name matches; h runs 1..6 for EF.1..Q2.2, so a course only in
    // Q1 gives "001100".
    for (const auto& k : KurseDerLaufbahn(z, d)) {
        if (k.fach != fach) continue;
        std::string s;
        for (int h = 1; h <= 6; ++h) s += LaeuftIn(k, h) ? '1' : '0';
        return s;
    }
    // Marks a course missing from the path, which is distinct from a course with no half-year,
    // "000000".
    return "------";
}

// One case: a test name, a change to the base path and derived values, the course name to look up
// and its expected flags.
struct BelegungsFall {
    const char* name;
    void (*aendern)(LaufbahnZustand&, Abgeleitet&);
    const char* fach;
    const char* erwartet;
};

// In the base path French as first elective ends after EF unless PKArt keeps it (Wahlfach or
// Beides), and the project course runs only in Q1.
const BelegungsFall kBelegung[] = {
    {"DeutschImmer", [](LaufbahnZustand&, Abgeleitet&) {}, "Deutsch", "111111"},
    {"ErstesWahlfachNurEF", [](LaufbahnZustand&, Abgeleitet&) {}, "Französisch (ab 7)", "110000"},
    {"ErstesWahlfachFortgefuehrt", [](LaufbahnZustand& z, Abgeleitet&) { z.PKArt = PKArtTyp::Wahlfach; },
     "Französisch (ab 7)", "111111"},
    {"ErstesWahlfachNachQ11",
     [](LaufbahnZustand& z, Abgeleitet&) { z.PKArt = PKArtTyp::Beides, z.AbwahlWa1 = AbwahlTyp::NachQ11; },
     "Französisch (ab 7)", "111000"},
    {"ErstesWahlfachNachQ21",
     [](LaufbahnZustand& z, Abgeleitet&) { z.PKArt = PKArtTyp::Beides, z.AbwahlWa1 = AbwahlTyp::NachQ21; },
     "Französisch (ab 7)", "111110"},
    {"ProjektkursNurQ1", [](LaufbahnZustand&, Abgeleitet&) {}, "Schüler experimentieren", "001100"},
    {"KeinProjektkursBeiWahlfach", [](LaufbahnZustand& z, Abgeleitet&) { z.PKArt = PKArtTyp::Wahlfach; },
     "Schüler experimentieren", "------"},
    {"ZweitesWahlfachNachEF1", [](LaufbahnZustand& z, Abgeleitet&) { z.AbwahlEF = AbwahlEFTyp::NachEF1; },
     "Sozialwissenschaften", "100000"},
    {"ReligionNachQ12", [](LaufbahnZustand& z, Abgeleitet&) { z.AbwahlEt = AbwahlTyp::NachQ12; }, "kath. Religion",
     "111100"},
    {"KunstNachQ21", [](LaufbahnZustand& z, Abgeleitet&) { z.AbwahlKM = AbwahlTyp::NachQ21; }, "Kunst", "111110"},
    {"LiteraturStattKunstInQ2", [](LaufbahnZustand& z, Abgeleitet&) { z.KMErsatzQ2 = KMErsatzTyp::Literatur; },
     "Literatur", "000011"},
    {"KunstEndetVorLiteratur", [](LaufbahnZustand& z, Abgeleitet&) { z.KMErsatzQ2 = KMErsatzTyp::Literatur; }, "Kunst",
     "111100"},
    {"InstrumentalkursInQ2", [](LaufbahnZustand& z, Abgeleitet&) { z.KMErsatzQ2 = KMErsatzTyp::Instrumental; },
     "Instrumentalpraktischer Grundkurs", "000011"},
    // Written by hand on purpose: a course left in the hidden Q2.2 row, as only a
    // file can hold it (the rules empty the row when the option is "nein").
    {"VertiefungQ22NurMitOption", [](LaufbahnZustand& z, Abgeleitet&) { z.Fach(RasterTyp::VK3) = FachTyp::VKM; },
     "Vertiefungskurs Mathematik", "------"},
    {"VertiefungQ22",
     [](LaufbahnZustand& z, Abgeleitet&) {
         // With the option set, the same hand-written VK3 course counts, in Q2.2 only; compare the
         // case before.
         z.VK12Ja = VK12Typ::Ja;
         z.Fach(RasterTyp::VK3) = FachTyp::VKM;
     },
     "Vertiefungskurs Mathematik", "000001"},
    {"ZweiteNWNurImNWSchwerpunkt",
     [](LaufbahnZustand& z, Abgeleitet&) { z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache; }, "Physik", "------"},
    {"SportMitErsatzfach",
     [](LaufbahnZustand& z, Abgeleitet&) {
         // The range 2..3 takes sport out of EF.2 and Q1.1, giving "100111"; the next case puts
         // chemistry into that same range, giving "011000".
         z.ErsatzfachAktiv = ErsatzfachTyp::An, z.ErsatzfachVon = 2, z.ErsatzfachBis = 3;
     },
     "Sport", "100111"},
    {"ErsatzfachImBereich",
     [](LaufbahnZustand& z, Abgeleitet&) {
         z.ErsatzfachAktiv = ErsatzfachTyp::An, z.ErsatzfachVon = 2, z.ErsatzfachBis = 3,
         z.Fach(RasterTyp::Sp) = FachTyp::Ch;
     },
     "Chemie", "011000"},
    {"ZusatzkursInQ2", [](LaufbahnZustand&, Abgeleitet& d) { d.ZK1 = FachTyp::Sw; }, "Zusatzkurs Sozialwissenschaften",
     "000011"},
};

// The case by its name in failure messages instead of a byte dump.
void PrintTo(const BelegungsFall& f, std::ostream* os) { *os << f.name; }
// Fixture for the table cases; PrintTo above names each case in failure output.
class Belegung : public testing::TestWithParam<BelegungsFall> {};

// A fresh base path and empty derived values per case, since the change may write to either.
TEST_P(Belegung, HalbjahreWieImRaster) {
    LaufbahnZustand z = Grundlaufbahn();
    Abgeleitet d;
    GetParam().aendern(z, d);
    EXPECT_EQ(Halbjahre(z, d, GetParam().fach), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Belegung, testing::ValuesIn(kBelegung),
                         [](const auto& info) { return std::string(info.param.name); });

// A value outside the known subjects must still be listed, under a generated name, with the GW
// row's six half-years.
TEST(Belegung, UnbekanntesFachAusDateiWirdBenanntStattUebersehen) {
    LaufbahnZustand z = Grundlaufbahn();
    z.Fach(RasterTyp::GW) = static_cast<FachTyp>(200);
    EXPECT_EQ(Halbjahre(z, Abgeleitet{}, "unbekanntes Fach (200)"), "111111");
}

TEST(SchriftlichEF, NurSchriftlicheZeilenMitKursInDerEF) {
    LaufbahnZustand z = Grundlaufbahn();
    // Cleared so that only the flags set below count, not those the base path got from the rules.
    z.Schriftlich.fill(0);
    z.Schriftlich[Nr(RasterTyp::De)] = 1;
    z.Schriftlich[Nr(RasterTyp::NW1)] = 1;
    z.Schriftlich[Nr(RasterTyp::NW2)] = 1;  // counts: science focus
    z.Schriftlich[Nr(RasterTyp::FS2)] = 1;  // no course in FS2 under the science focus
    z.Schriftlich[Nr(RasterTyp::Sp)] = 1;   // sport itself is never written
    // Sorted because only the set of names is checked, not their order.
    auto v = SchriftlicheFaecherEF(z);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<std::string>{"Biologie", "Deutsch", "Physik"}));
}

// Every result carries social sciences as its one additional course, so additional-course counts
// equal the number of valid paths.
SchuelerErgebnis Schueler(const LaufbahnZustand& z, bool gueltig, bool geladen = true) {
    SchuelerErgebnis e;
    e.z = z;
    e.d.ZK1 = FachTyp::Sw;
    e.d.ZKAnzahl = 1;
    e.Gueltig = gueltig;
    e.Geladen = geladen;
    return e;
}

// Count of the entry for `fach`; 0 when the list has no such entry.
template <class T>
int Anzahl(const std::vector<T>& v, const std::string& fach) {
    for (const auto& x : v)
        if (x.fach == fach) return x.anzahl;
    return 0;
}

// Five results: path a twice, b once, one invalid path and one file that did not load.
TEST(Statistik, ZaehltNurGueltigeLaufbahnenAberAlleDateien) {
    LaufbahnZustand a = Grundlaufbahn();
    LaufbahnZustand b = Grundlaufbahn();
    b.Fach(RasterTyp::NW1) = FachTyp::Ch;
    b.AbiWahl[AbiNW1] = 0;
    b.AbiWahl[AbiMa] = 2;
    b.AlternativPK = FachTyp::PKLT;
    b.AbwahlEt = AbwahlTyp::NachQ21;
    b.VK12Ja = VK12Typ::Ja;
    b.Fach(RasterTyp::VK3) = FachTyp::VKM;
    LaufbahnZustand ungueltig = Grundlaufbahn();
    // Italian from 11 as first language makes this path invalid; none of its subjects may appear
    // in the counts.
    ungueltig.Fach(RasterTyp::FS1) = FachTyp::I0;

    const Statistik s = StatistikBilden({Schueler(a, true), Schueler(b, true), Schueler(a, true),
                                         Schueler(ungueltig, false), Schueler(LaufbahnZustand{}, false, false)});

    // Dateien counts every result, but only the loaded ones are split into valid and invalid.
    EXPECT_EQ(s.Dateien, 5);
    EXPECT_EQ(s.Gueltig, 3);
    EXPECT_EQ(s.Ungueltig, 1);
    EXPECT_EQ(s.NichtLesbar, 1);

    const auto englisch =
        std::find_if(s.Belegung.begin(), s.Belegung.end(), [](const auto& f) { return f.fach == "Englisch (ab 5)"; });
    ASSERT_NE(englisch, s.Belegung.end());
    // anzahl is indexed by half-year 1..6: English runs from EF.1 to Q2.2 in all three valid
    // paths.
    EXPECT_EQ(englisch->anzahl[1], 3);
    EXPECT_EQ(englisch->anzahl[6], 3);
    EXPECT_EQ(std::count_if(s.Belegung.begin(), s.Belegung.end(),
                            [](const auto& f) { return f.fach == "Italienisch (ab 11)"; }),
              0);

    const auto religion =
        std::find_if(s.Belegung.begin(), s.Belegung.end(), [](const auto& f) { return f.fach == "kath. Religion"; });
    ASSERT_NE(religion, s.Belegung.end());
    // b drops religion after Q2.1, so Q2.1 counts 3 and Q2.2 counts 2.
    EXPECT_EQ(religion->anzahl[5], 3);
    EXPECT_EQ(religion->anzahl[6], 2);

    const auto deutsch =
        std::find_if(s.Abiturfaecher.begin(), s.Abiturfaecher.end(), [](const auto& f) { return f.fach == "Deutsch"; });
    ASSERT_NE(deutsch, s.Abiturfaecher.end());
    // German is rank 1 in all three valid paths; mathematics is rank 2 only in b.
    EXPECT_EQ(deutsch->anzahl[1], 3);
    const auto mathe = std::find_if(s.Abiturfaecher.begin(), s.Abiturfaecher.end(),
                                    [](const auto& f) { return f.fach == "Mathematik"; });
    ASSERT_NE(mathe, s.Abiturfaecher.end());
    EXPECT_EQ(mathe->anzahl[2], 1);

    // The pair from a, counted twice, comes before b's single pair German/Mathematics.
    ASSERT_EQ(s.LKPaare.size(), 2u);
    EXPECT_EQ(s.LKPaare[0].lkA, "Deutsch");
    EXPECT_EQ(s.LKPaare[0].lkB, "Biologie");
    EXPECT_EQ(s.LKPaare[0].anzahl, 2);
    EXPECT_EQ(s.LKPaare[1].lkB, "Mathematik");

    // First choice counts all three valid paths; the alternative Lerntraining is b's alone.
    EXPECT_EQ(Anzahl(s.ProjektkursErstwahl, "Schüler experimentieren"), 3);
    EXPECT_EQ(Anzahl(s.ProjektkursAlternativ, "Lerntraining"), 1);
    EXPECT_EQ(Anzahl(s.Zusatzkurse, "Sozialwissenschaften"), 3);
    EXPECT_EQ(s.ZusatzkursAnzahl[1], 3);
    EXPECT_EQ(Anzahl(s.VertiefungEF, "Vertiefungskurs Deutsch"), 3);
    EXPECT_EQ(Anzahl(s.VertiefungQ2, "Vertiefungskurs Mathematik"), 1);

    // Only b drops a subject, so exactly one entry with its area, time and subject.
    ASSERT_EQ(s.Abwahlen.size(), 1u);
    EXPECT_EQ(s.Abwahlen[0].art, "Ethisches Fach");
    EXPECT_EQ(s.Abwahlen[0].zeitpunkt, "nach Q2.1");
    EXPECT_EQ(s.Abwahlen[0].fach, "kath. Religion");
    EXPECT_EQ(s.Abwahlen[0].anzahl, 1);
}

TEST(Statistik, ErstesWahlfachAbwahlZaehltNurWennEsFortgefuehrtWird) {
    LaufbahnZustand z = Grundlaufbahn();
    // A drop of the first elective counts only while PKArt continues it past EF.
    z.AbwahlWa1 = AbwahlTyp::NachQ12;  // stale value while the first elective ends after EF
    EXPECT_TRUE(StatistikBilden({Schueler(z, true)}).Abwahlen.empty());
    // With Beides the same stored value is now counted.
    z.PKArt = PKArtTyp::Beides;
    const auto s = StatistikBilden({Schueler(z, true)});
    ASSERT_EQ(s.Abwahlen.size(), 1u);
    EXPECT_EQ(s.Abwahlen[0].art, "1. Wahlfach");
    EXPECT_EQ(s.Abwahlen[0].zeitpunkt, "nach Q1.2");
}

}  // namespace
}  // namespace kl::stufe
