/*
 * Tests the rule check and its report. VerletzteRegeln returns the numbers of the rules a state
 * breaks, and second-stage rules are left out when first-stage rules fire. MeldungAnzeigen writes
 * the result into a PruefAnsicht. A failing state gets the heading and one message per rule in
 * yellow, with both action buttons disabled; a passing one gets closing texts and an hour summary
 * from BerichtVervollstaendigen in light green, with the buttons enabled. Cases start from a
 * default Planer or test::GueltigeLaufbahn and edit the state, working values or derived values.
 * They recompute the derived values with test::Ableiten unless a case fixes them itself.
 */
#include "check/pruefung.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "gemeinsam/laufbahnen.h"

namespace kl {
namespace {

using enum FachTyp;
using R = RasterTyp;
using Nummern = std::vector<std::string_view>;

// Looks up a rule's message by number in both stages, so expected reports can be built from rule
// numbers. An unknown number fails the test and yields an empty line.
std::string Meldung(std::string_view nr) {
    for (auto stufe : {ErsteStufe(), ZweiteStufe()}) {
        for (const PruefRegel& r : stufe) {
            if (r.nr == nr) return std::string(r.meldung);
        }
    }
    ADD_FAILURE() << "no rule " << nr;
    return {};
}

// ---- the empty state -----------------------------------------------------------

TEST(Pruefung, EmptyStateFiresTheFillRulesAndNoSecondStage) {
    Planer p;  // start-up defaults: science focus, VK10Art 2, PKArt 0, no Abitur fields
    test::Ableiten(p);
    // Fifteen first-stage rules, in the order the report lists them.
    const Nummern erwartet{"1", "3", "4", "5", "6", "7", "8", "9b", "10b", "11", "16", "27", "28", "29", "30"};
    EXPECT_EQ(VerletzteRegeln(p.z, p.a, p.d), erwartet);
    // Without the first stage the empty state would also fire second-stage rules:
    // the stage gate is what keeps them out of the report.
    const PruefLage l(p.z, p.a, p.d);
    // Counting the second-stage rules directly on the same PruefLage shows they would fire here;
    // each bool result adds 0 or 1.
    int zweite = 0;
    for (const PruefRegel& r : ZweiteStufe()) zweite += r.verletzt(l);
    EXPECT_GT(zweite, 0);

    PruefAnsicht v;
    MeldungAnzeigen(p, v);
    std::vector<std::string> zeilen{"Prüfung der eingegebenen Wahlen:"};
    // The report is the heading followed by one message per rule in rule order: 1 + 15 = 16 lines,
    // which FehlerZahl counts.
    for (auto nr : erwartet) zeilen.push_back(Meldung(nr));
    EXPECT_EQ(v.Textfeld.eintraege, zeilen);
    EXPECT_EQ(v.FehlerZahl, 16);
    EXPECT_EQ(v.Textfeld.farbe, farben::Gelb);
    EXPECT_FALSE(v.Wahlzetteldrucken.aktiv);
    EXPECT_FALSE(v.NotenBerechnungBut.aktiv);
    // Messages with their quirks, byte for byte.
    EXPECT_EQ(zeilen[3], "Es wurde keine zweite Naturwisenschaft gewählt.");
    EXPECT_EQ(zeilen[9], "Es wurde kein erster  Vertiefungskurs gewählt.");
}

TEST(Pruefung, ReportIsRebuiltFromScratch) {
    Planer p;
    test::Ableiten(p);
    PruefAnsicht v;
    MeldungAnzeigen(p, v);
    // Two calls must still give 16 lines, not 32, so MeldungAnzeigen has to clear the field before
    // filling it.
    MeldungAnzeigen(p, v);
    EXPECT_EQ(v.FehlerZahl, 16);
    EXPECT_EQ(v.Textfeld.eintraege.size(), 16u);
}

// ---- single rules from a valid path ----------------------------------------------

// Each case writes the fields its rule reads into the entered valid path by hand:
// a state made for one rule (some, like derived values at a rule's border or bytes
// beyond the options, no student can enter), then the rules' derived values
// again unless the case sets them itself.
struct Fall {
    const char* name;
    std::function<void(Planer&)> aendern;
    // Rule numbers in report order; empty for a path that passes.
    Nummern erwartet;
    bool ableiten = true;  // recompute the derived values after the change
};

// The case by its name in failure messages instead of a byte dump.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
class Regeln : public testing::TestWithParam<Fall> {};

TEST_P(Regeln, FireExactlyTheseRules) {
    Planer p = test::GueltigeLaufbahn();
    GetParam().aendern(p);
    // Cases with ableiten false set derived values such as StdDiffQ, GKZahl or KurseQ directly,
    // and recomputing would overwrite them.
    if (GetParam().ableiten) test::Ableiten(p);
    EXPECT_EQ(VerletzteRegeln(p.z, p.a, p.d), GetParam().erwartet);

    PruefAnsicht v;
    MeldungAnzeigen(p, v);
    std::vector<std::string> zeilen{"Prüfung der eingegebenen Wahlen:"};
    for (auto nr : GetParam().erwartet) zeilen.push_back(Meldung(nr));
    // For a passing path only the colour and the line count are checked here; the Bericht tests
    // compare the full text.
    if (GetParam().erwartet.empty()) {
        EXPECT_EQ(v.Textfeld.farbe, farben::Hellgruen);
        EXPECT_EQ(v.Textfeld.eintraege.size(), 16u);  // heading + 15 summary lines
    } else {
        EXPECT_EQ(v.Textfeld.eintraege, zeilen);
        EXPECT_EQ(v.Textfeld.farbe, farben::Gelb);
    }
}

// Writes one subject into a grid slot of the planner's state.
void Setze(Planer& p, R r, FachTyp f) { p.z.Fach(r) = f; }

const Fall kFaelle[] = {
    {"Gueltig", [](Planer&) {}, {}},
    {"StdDiffQGenauNull", [](Planer& p) { p.d.StdDiffQ = 0; }, {}, false},
    {"StdDiffQKnappUnterNull", [](Planer& p) { p.d.StdDiffQ = -0.5L; }, {"52b"}, false},
    {"OhneVKInQ2FehlenStunden",
     [](Planer& p) {
         // Without VK in Q2, rule 15 stays quiet for the empty VK3 and the missing hours show up
         // as 52b instead.
         p.z.VK12Ja = VK12Typ::Nein;
         Setze(p, R::VK3, leer);
     },
     {"52b"}},
    {"ZuWenigStundenNachAbwahl",
     [](Planer& p) {
         // With AbwahlKM NachQ12, a negative balance is reported as 52a, not 52b.
         p.z.AbwahlKM = AbwahlTyp::NachQ12;
         p.d.StdDiffQ = -1;
     },
     {"52a"},
     false},
    {"VKInQ22Fehlt", [](Planer& p) { Setze(p, R::VK3, leer); }, {"15"}},
    {"ZweiLKAUnterdrueckenZweiteStufe",
     [](Planer& p) {
         p.z.VK12Ja = VK12Typ::Nein;  // alone this gives 52b in the second stage
         Setze(p, R::VK3, leer);
         // The extra AbiWahl entry fires 31 in the first stage, which keeps the second stage, and
         // with it 52b, out of the result.
         p.z.AbiWahl[AbiFS1] = 1;
     },
     {"31"}},
    {"ZweiLeereNW", [](Planer& p) { Setze(p, R::NW1, leer), Setze(p, R::NW2, leer); }, {"3", "4", "16"}},
    {"GleicheNW", [](Planer& p) { Setze(p, R::NW2, Bi); }, {"16"}},
    {"GleicheFSImSprachSchwerpunkt",
     [](Planer& p) {
         p.z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
         Setze(p, R::FS2, E5);
     },
     {"17"}},
    // With science focus FS2 is out of play for rules 17 and 19 to 22.
    {"FS2ImNWSchwerpunktZaehltNicht",
     [](Planer& p) {
         Setze(p, R::FS2, I9);
         Setze(p, R::Wa1, I9);
     },
     {}},
    {"ItalienischAb9UndAb11",
     [](Planer& p) {
         // I0 in FS1 together with I9 in Wa1 fires 22 alone.
         Setze(p, R::FS1, I0);
         Setze(p, R::Wa1, I9);
         Setze(p, R::Wa2, E5);
     },
     {"22"}},
    {"ZweimalItalienischAb11",
     [](Planer& p) {
         Setze(p, R::FS1, I0);
         Setze(p, R::Wa1, I0);
         Setze(p, R::Wa2, E5);
     },
     {"19", "22", "23"}},
    {"I1ZaehltNichtFuer22",
     [](Planer& p) {
         // Compared with ZweimalItalienischAb11, swapping I0 for I1 in FS1 clears 19, 22 and 23.
         Setze(p, R::FS1, I1);
         Setze(p, R::Wa1, I0);
         Setze(p, R::Wa2, E5);
     },
     {}},
    {"VK1ZaehltNurAlsDrittesWahlfach",
     [](Planer& p) {
         Setze(p, R::Wa1, I9);
         // VK1 holding I0 fires nothing while VK10Art keeps the valid path's value; the next case
         // shows that KeinVK12 makes it count for 22.
         Setze(p, R::VK1, I0);
     },
     {},
     false},
    {"VK1AlsDrittesWahlfach",
     [](Planer& p) {
         p.z.VK10Art = VK10ArtTyp::KeinVK12;
         Setze(p, R::Wa1, I9);
         Setze(p, R::VK1, I0);
     },
     {"22"}},
    {"NeueFSOhneFortgefuehrteSprache",
     [](Planer& p) {
         Setze(p, R::FS1, I0);
         Setze(p, R::Wa1, Mu);
         Setze(p, R::Wa2, E5);
         p.z.AbwahlEF = AbwahlEFTyp::NachEF1;  // Wa2 dropped after EF.1 no longer carries the language through EF
     },
     {"24"}},
    {"ZweitesWahlfachDoppelt", [](Planer& p) { Setze(p, R::Wa2, F7); }, {"20"}},
    {"KuenstlerischesGestaltenOhneKunst",
     [](Planer& p) {
         Setze(p, R::PK, PKKG);
         Setze(p, R::KM, Mu);
     },
     {"12"}},
    {"IsraelprojektOhneReferenz",
     [](Planer& p) {
         Setze(p, R::PK, PKIA);
         Setze(p, R::FS1, F7);
         Setze(p, R::Wa1, E5);  // English only as an elective ending after EF
         Setze(p, R::GW, Sw);
         p.z.AbiWahl[AbiGW] = 0;
         p.z.AbiWahl[AbiEt] = 4;
         p.z.Schriftlich[Nr(R::GW)] = 1;
     },
     {"13"}},
    {"LKAOhnePassendesFach",
     [](Planer& p) {
         p.z.AbiWahl[AbiDe] = 4;
         p.z.AbiWahl[AbiGW] = 1;
     },
     {"43"}},
    {"SportAlsViertesFach",
     [](Planer& p) {
         p.z.AbiWahl[AbiGW] = 0;
         p.z.AbiWahl[AbiSp] = 4;
     },
     {"35"}},
    {"SiebenGKsReichen", [](Planer& p) { p.d.GKZahl[4] = 7; }, {}, false},
    {"SechsGKsZuWenig", [](Planer& p) { p.d.GKZahl[6] = 6; }, {"53"}, false},
    {"ZweiZusatzkurse", [](Planer& p) { p.d.ZKAnzahl = 2; }, {"54"}, false},
    {"ZweiZusatzkurseMitAbwahlEt",
     [](Planer& p) {
         // Two additional courses fire 54; with AbwahlEt NachQ12 they are accepted.
         p.d.ZKAnzahl = 2;
         p.z.AbwahlEt = AbwahlTyp::NachQ12;
     },
     {},
     false},
    {"SiebenunddreissigKurse", [](Planer& p) { p.d.KurseQ = 37; }, {"55"}, false},
    {"AchtunddreissigKurse", [](Planer& p) { p.d.KurseQ = 38; }, {}, false},
    {"KeineSchriftlicheNW", [](Planer& p) { p.z.Schriftlich[Nr(R::NW1)] = 0; }, {"59"}},
    {"KeineSchriftlicheGW", [](Planer& p) { p.z.Schriftlich[Nr(R::GW)] = 0; }, {"60"}},
    {"InformatikOhneNW",
     [](Planer& p) {
         p.z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
         Setze(p, R::FS2, L7);
         Setze(p, R::NW1, Inf);
     },
     {"25"}},
    {"InformatikOhneNWAuchInEF",
     [](Planer& p) {
         p.z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
         Setze(p, R::FS2, L7);
         Setze(p, R::NW1, Inf);
         // Replacing Wa2 by Mu adds rule 26 to the 25 that Inf in NW1 already fires.
         Setze(p, R::Wa2, Mu);
     },
     {"25", "26"}},
    {"InformatikMitPhysikAlsWahlfachInQ",
     [](Planer& p) {
         p.z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
         p.z.PKArt = PKArtTyp::Wahlfach;
         Setze(p, R::PK, leer);
         Setze(p, R::FS2, L7);
         Setze(p, R::NW1, Inf);
         // Ph in Wa1, kept into Q by PKArt Wahlfach and given the Abitur and written marks taken
         // from NW1, satisfies both 25 and 26.
         Setze(p, R::Wa1, Ph);
         Setze(p, R::Wa2, Mu);
         p.z.AbiWahl[AbiNW1] = 0;
         p.z.AbiWahl[AbiWa1] = 2;
         p.z.Schriftlich[Nr(R::Wa1)] = 1;
     },
     {}},
    {"LateinAlsWahlfachInQ1",
     [](Planer& p) {
         p.z.PKArt = PKArtTyp::Wahlfach;
         Setze(p, R::Wa1, L7);
     },
     {"41"}},
    {"MusikNebenKunstInQ1",
     [](Planer& p) {
         p.z.PKArt = PKArtTyp::Wahlfach;
         Setze(p, R::Wa1, Mu);
     },
     {"42"}},
    {"SowiNachQ11Abgewaehlt",
     [](Planer& p) {
         p.z.PKArt = PKArtTyp::Wahlfach;
         p.z.AbwahlWa1 = AbwahlTyp::NachQ11;
         Setze(p, R::Wa1, Sw);
     },
     {"56"},
     false},
    {"KunstLKMitWahlfachInQ1",
     [](Planer& p) {
         p.z.PKArt = PKArtTyp::Wahlfach;
         p.z.AbiWahl[AbiNW1] = 0;
         p.z.AbiWahl[AbiKM] = 2;
     },
     {"57"},
     false},
    {"ErdkundeMitNeuerFS",
     [](Planer& p) {
         Setze(p, R::FS1, I0);
         Setze(p, R::GW, Erd);
         p.d.ZKAnzahl = 2;
     },
     {"54", "58"},
     false},
    {"NurDeutschAusDeMaFS",
     [](Planer& p) {
         p.z.AbiWahl[AbiMa] = 0;
         p.z.AbiWahl[AbiEt] = 3;
     },
     {"49"}},
    {"SportUndReligion",
     [](Planer& p) {
         // AbiWahl is cleared first, so exactly the four listed subjects hold places 1 to 4.
         p.z.AbiWahl = {};
         p.z.AbiWahl[AbiSp] = 1;
         p.z.AbiWahl[AbiDe] = 2;
         p.z.AbiWahl[AbiMa] = 3;
         p.z.AbiWahl[AbiEt] = 4;
     },
     {"50"}},
    // Out-of-range values from a file fail every equality test and never index a table.
    {"UnbekannteWerte",
     [](Planer& p) {
         p.z.VK10Art = AusByte<VK10ArtTyp>(9);
         p.z.PKArt = AusByte<PKArtTyp>(7);
         p.z.AbiWahl[AbiKM] = -3;
         p.z.Fach(R::Et) = static_cast<FachTyp>(200);
     },
     {},
     false},
};

INSTANTIATE_TEST_SUITE_P(Pruefung, Regeln, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// ---- rule 59 and the calendar phase ------------------------------------------------

TEST(Pruefung, WrittenScienceOnlyInDroppedElectiveCountsUntilPhase3) {
    // The state is the same in each phase. The only written science sits in Wa2, which ends after
    // EF.1, and rule 59 holds that against the path only in phase 3.
    for (int phase : {1, 2, 3}) {
        Planer p = test::GueltigeLaufbahn();
        p.a.Wahlphase = phase;
        p.z.AbwahlEF = AbwahlEFTyp::NachEF1;  // VK10Art 2: Wa2 ends after EF.1
        p.z.Schriftlich[Nr(R::NW1)] = 0;
        p.z.Schriftlich[Nr(R::Wa2)] = 1;  // physics is the only written science
        test::Ableiten(p);
        EXPECT_EQ(VerletzteRegeln(p.z, p.a, p.d), phase == 3 ? Nummern{"59"} : Nummern{}) << "phase " << phase;
    }
}

// ---- the report of a valid path --------------------------------------------------

std::vector<std::string> Schluss(const std::string& z9, const std::string& z10, const std::string& z12,
                                 const std::string& z15) {
    // Builds the full passing report. Only entries 9, 10, 12 and 15 depend on the path; the rest
    // is fixed text with the default edition year.
    return {
        "Prüfung der eingegebenen Wahlen:",
        "Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden",
        "nach Abgabe des Wahlzettels von der Schule nochmals geprüft. Bei weiteren Fragen",
        "erhalten Sie Auskunft bei den Jahrgangsstufenleitern oder dem Oberstufenkoordinator.",
        "Das Zustandekommen einzelner Kurse hängt immer auch vom Wahlverhalten der gesamten",
        "Jahrgangsstufe ab. Die Regelungen gelten in dieser Form für den Abiturjahrgang2028 (G8).",
        "Wir wünschen Ihnen einen guten Start in die Oberstufe und allzeit viel Erfolg bis zum bestandenen Abitur !",
        "",
        "Sie haben in 45-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:",
        z9,
        z10,
        "102 Wochenstunden sind mindestens notwendig, davon mind. 68 in Q1 und Q2.",
        z12,
        "",
        "Sie haben in 60-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:",
        z15,
    };
}

TEST(Bericht, ValidPathGetsClosingTextsAndSummary) {
    Planer p = test::GueltigeLaufbahn();
    // The hours calculation gives these for the path (EF 33 + 2 for the VK option,
    // Q balance -1 + 1 for VK German in Q2.2).
    EXPECT_EQ(p.d.StdEF, 35);
    EXPECT_EQ(p.d.StdQ1, 33);
    EXPECT_EQ(p.d.StdQ2, 35);
    EXPECT_EQ(p.d.StdDiffQ, 0);
    EXPECT_EQ(p.d.KurseQ, 40);

    PruefAnsicht v;
    MeldungAnzeigen(p, v);
    // The total of 103 is 35 + 33 + 35. The 60-minute line shows a pair wherever the two halves of
    // a year differ.
    EXPECT_EQ(v.Textfeld.eintraege,
              Schluss("JgSt EF: 35 Stunden   JgSt Q1: 33 Stunden   JgSt Q2: 35 Stunden",
                      "Damit haben Sie insgesamt 103 Wochenstunden belegt.",
                      "Sie haben in JgSt Q1 und Q2 ohne Zählung eines Vertiefungskurses insgesamt 40 Kurse belegt. 38 "
                      "Kurse sind mindestens notwendig.",
                      "JgSt EF: (27/26) Stunden  JgSt Q1: (26/25) Stunden  JgSt Q2: (26/26,5) Stunden."));
    EXPECT_EQ(v.FehlerZahl, 16);
    EXPECT_EQ(v.Textfeld.farbe, farben::Hellgruen);
    EXPECT_TRUE(v.Wahlzetteldrucken.aktiv);
    EXPECT_TRUE(v.NotenBerechnungBut.aktiv);
}

TEST(Bericht, HalfHoursPrintWithOneDecimal) {
    Planer p = test::GueltigeLaufbahn();
    p.z.AbwahlEF = AbwahlEFTyp::NachEF1;  // the second elective ends after EF.1: EF 33.5
    test::Ableiten(p);
    ASSERT_EQ(VerletzteRegeln(p.z, p.a, p.d), Nummern{});
    PruefAnsicht v;
    MeldungAnzeigen(p, v);
    ASSERT_EQ(v.Textfeld.eintraege.size(), 16u);
    // EF drops to 33,5, the total to 33,5 + 33 + 35 = 101,5, and the second EF half in the
    // 60-minute line falls from 26 to 24.
    EXPECT_EQ(v.Textfeld.eintraege[9], "JgSt EF: 33,5 Stunden   JgSt Q1: 33 Stunden   JgSt Q2: 35 Stunden");
    EXPECT_EQ(v.Textfeld.eintraege[10], "Damit haben Sie insgesamt 101,5 Wochenstunden belegt.");
    EXPECT_EQ(v.Textfeld.eintraege[15],
              "JgSt EF: (27/24) Stunden  JgSt Q1: (26/25) Stunden  JgSt Q2: (26/26,5) Stunden.");
}

TEST(Bericht, SixtyMinuteLine) {
    struct Z {
        // Index 0 is unused; 1 and 2 are the EF halves, 3 and 4 Q1, 5 and 6 Q2, as the expected
        // lines show.
        std::array<int, 7> std60;
        std::uint8_t vk12;
        char trenner;
        const char* zeile;
    };
    const Z faelle[] = {
        {{0, 26, 26, 26, 26, 25, 25}, 0, ',', "JgSt EF: 26 Stunden  JgSt Q1: 26 Stunden  JgSt Q2: 25 Stunden."},
        {{0, 27, 26, 26, 25, 26, 24},
         0,
         ',',
         "JgSt EF: (27/26) Stunden  JgSt Q1: (26/25) Stunden  JgSt Q2: (26/24) Stunden."},
        {{0, 26, 26, 26, 26, 26, 28}, 1, ',', "JgSt EF: 26 Stunden  JgSt Q1: 26 Stunden  JgSt Q2: (26/28,5) Stunden."},
        {{0, 26, 26, 26, 26, 26, 26}, 1, ',', "JgSt EF: 26 Stunden  JgSt Q1: 26 Stunden  JgSt Q2: (26/26,5) Stunden."},
        // The half hour takes the injected separator like every other figure of the report.
        {{0, 26, 26, 26, 26, 26, 28}, 1, '.', "JgSt EF: 26 Stunden  JgSt Q1: 26 Stunden  JgSt Q2: (26/28.5) Stunden."},
    };
    for (const Z& f : faelle) {
        LaufbahnZustand z;
        z.VK12Ja = AusByte<VK12Typ>(f.vk12);
        Arbeitswerte a;
        a.Dezimaltrenner = f.trenner;
        Abgeleitet d;
        d.Std60 = f.std60;
        PruefAnsicht v;
        // BerichtVervollstaendigen appends to a report begun by FehlerSetzen with the heading,
        // giving 1 + 15 = 16 entries.
        FehlerSetzen(v, PruefUeberschrift);
        BerichtVervollstaendigen(z, a, d, v);
        ASSERT_EQ(v.Textfeld.eintraege.size(), 16u);
        EXPECT_EQ(v.Textfeld.eintraege.back(), f.zeile);
    }
}

TEST(Bericht, InjectedSeparatorAndEditionYear) {
    LaufbahnZustand z;
    Arbeitswerte a;
    a.Dezimaltrenner = '.';
    // AbiJahrgang is inserted into the closing text at entry 5.
    a.AbiJahrgang = "2029";
    Abgeleitet d;
    d.StdEF = 33.5L;
    d.StdQ1 = 34;
    // 33.5 + 34 + 36.5 = 104 is whole, so the total prints without decimals while the year figures
    // keep theirs.
    d.StdQ2 = 36.5L;
    PruefAnsicht v;
    FehlerSetzen(v, PruefUeberschrift);
    BerichtVervollstaendigen(z, a, d, v);
    EXPECT_EQ(v.Textfeld.eintraege[5],
              "Jahrgangsstufe ab. Die Regelungen gelten in dieser Form für den Abiturjahrgang2029 (G8).");
    EXPECT_EQ(v.Textfeld.eintraege[9], "JgSt EF: 33.5 Stunden   JgSt Q1: 34 Stunden   JgSt Q2: 36.5 Stunden");
    EXPECT_EQ(v.Textfeld.eintraege[10], "Damit haben Sie insgesamt 104 Wochenstunden belegt.");
}

TEST(Bericht, FailedCheckDisablesButtonsThatWereEnabled) {
    Planer p = test::GueltigeLaufbahn();
    PruefAnsicht v;
    MeldungAnzeigen(p, v);
    ASSERT_TRUE(v.Wahlzetteldrucken.aktiv);
    // Clearing AbiWahl[AbiMa] fires rule 29 alone, and the second call must disable the buttons
    // the first call enabled.
    p.z.AbiWahl[AbiMa] = 0;
    MeldungAnzeigen(p, v);
    EXPECT_FALSE(v.Wahlzetteldrucken.aktiv);
    EXPECT_FALSE(v.NotenBerechnungBut.aktiv);
    EXPECT_EQ(v.Textfeld.farbe, farben::Gelb);
    EXPECT_EQ(v.Textfeld.eintraege, (std::vector<std::string>{"Prüfung der eingegebenen Wahlen:", Meldung("29")}));
}

TEST(FliessKomma, WholeWithoutDecimalsElseOne) {
    struct F {
        long double zahl;
        char trenner;
        const char* text;
    };
    // Whole values print without decimals, others with one rounded decimal: 0.25 becomes 0,3, -0.5
    // keeps its sign and 1e20 prints all 21 digits with no exponent.
    for (F f : {F{34, ',', "34"}, F{33.5L, ',', "33,5"}, F{0, ',', "0"}, F{-1.5L, ',', "-1,5"}, F{101.5L, '.', "101.5"},
                F{1e6L, ',', "1000000"}, F{-0.5L, ',', "-0,5"}, F{1e20L, ',', "100000000000000000000"},
                F{0.25L, ',', "0,3"}}) {
        EXPECT_EQ(FliessKomma(f.zahl, f.trenner), f.text) << static_cast<double>(f.zahl);
    }
}

// States as a damaged file could bring them: every field any byte value.
TEST(Pruefung, ArbitraryStatesNeverLeaveTheTables) {
    // A fixed seed makes every run draw the same 3000 states.
    std::mt19937 zufall(2028);
    auto byte = [&] { return static_cast<std::uint8_t>(zufall() & 0xFF); };
    for (int n = 0; n < 3000; ++n) {
        Planer p;
        // Every third state puts any byte into each grid subject; the others use values below 42.
        for (FachTyp& f : p.z.RasterFach) f = static_cast<FachTyp>(n % 3 == 0 ? byte() : byte() % 42);
        // The remainder of a signed value keeps AbiWahl between -5 and 5, negatives included.
        for (auto& a : p.z.AbiWahl) a = static_cast<std::int32_t>(zufall()) % 6;
        for (auto& s : p.z.Schriftlich) s = byte() % 3;
        // One byte per option field, in this order, as a damaged file could hold them.
        auto setze = [&](auto& feld) {
            feld = AusByte<std::remove_reference_t<decltype(feld)>>(
                static_cast<std::uint8_t>(n % 2 ? byte() : byte() % 4));
        };
        setze(p.z.SchwerpunktArt);
        setze(p.z.KMErsatzQ2);
        setze(p.z.VK12Ja);
        setze(p.z.AbwahlEF);
        setze(p.z.AbwahlWa1);
        setze(p.z.AbwahlEt);
        setze(p.z.AbwahlKM);
        setze(p.z.PKArt);
        setze(p.z.VK10Art);
        p.a.Wahlphase = 1 + byte() % 3;
        // StdDiffQ ranges from -64 to 63.5 in half steps.
        p.d.StdDiffQ = (static_cast<int>(byte()) - 128) / 2.0L;
        for (int& g : p.d.GKZahl) g = byte() % 12;
        p.d.ZKAnzahl = byte() % 3;
        p.d.KurseQ = 30 + byte() % 16;
        PruefAnsicht v;
        MeldungAnzeigen(p, v);
        // The loop asserts only these two relations between line count, FehlerZahl and the print
        // button, so the random states need no expected rule lists.
        ASSERT_EQ(v.FehlerZahl, static_cast<std::int32_t>(v.Textfeld.eintraege.size()));
        ASSERT_EQ(v.Wahlzetteldrucken.aktiv, v.FehlerZahl == 16);
    }
}

// ---- the window ----------------------------------------------------------------------

TEST(PruefFenster, ScalingAtCreation) {
    struct S {
        int w, h;
        bool geaendert;
        int breite, hoehe;
    };
    // Outer 996 x 770 around the 980 x 731 client area.
    for (S s : {S{1280, 800, false, 996, 770}, S{1920, 1080, true, 1486, 1025}, S{1366, 768, true, 1061, 740},
                S{1280, 1024, true, 996, 974}, S{0, 0, false, 996, 770}}) {
        // The outer width is the 980-wide client area scaled by w/1280 and truncated, plus the
        // 16-pixel frame: 980 * 1366 / 1280 = 1045.8 becomes 1045, giving 1061. A zero screen size
        // keeps the design size.
        const PruefSkalierung k = PruefFensterSkalieren(s.w, s.h, 996, 770);
        EXPECT_EQ(k.geaendert, s.geaendert) << s.w << "x" << s.h;
        EXPECT_EQ(k.aussenBreite, s.breite) << s.w << "x" << s.h;
        EXPECT_EQ(k.aussenHoehe, s.hoehe) << s.w << "x" << s.h;
        if (s.geaendert) {
            EXPECT_EQ(k.zaehler, s.w);  // controls follow the width ratio alone
            EXPECT_EQ(k.nenner, 1280);
        } else {
            EXPECT_EQ(k.zaehler, k.nenner);
        }
    }
    PruefAnsicht v;
    // PruefFensterErzeugen stores the same scaling results in the view.
    PruefFensterErzeugen(v, 1920, 1080, 996, 770);
    EXPECT_EQ(v.AussenBreite, 1486);
    EXPECT_EQ(v.SkalierungZaehler, 1920);
}

TEST(PruefFenster, DesignStateAndButtons) {
    PruefAnsicht v;
    EXPECT_EQ(v.Fenstertitel, "Laufbahnprüfung Gymnasium Torvenau");
    EXPECT_FALSE(v.NameneingabePanel.sichtbar);
    EXPECT_FALSE(v.SpeedButton1.sichtbar);
    EXPECT_FALSE(v.HilfeLab.sichtbar);
    // Finde looks up controls by name, including names with umlauts, and returns nullptr for
    // unknown ones.
    EXPECT_EQ(v.Finde("I0falschgewähltMemo"), &v.I0falschgewähltMemo);
    EXPECT_EQ(v.Finde("Textfeld"), &v.Textfeld);
    EXPECT_EQ(v.Finde("Gibtesnicht"), nullptr);
    EXPECT_EQ(v.I0falschgewähltMemo.eintraege.front(), "Sie hasben Italienisch ab Klasse 11 gewählt, obwohl Sie laut ");

    v.HilfeLab.sichtbar = true;
    v.Wahlzetteldrucken.aktiv = false;
    // While Wahlzetteldrucken is disabled the click is ignored and the panel stays closed.
    WahlZettelDruckenClick(v);
    EXPECT_FALSE(v.NameneingabePanel.sichtbar);
    v.Wahlzetteldrucken.aktiv = true;
    WahlZettelDruckenClick(v);
    EXPECT_TRUE(v.NameneingabePanel.sichtbar);
    EXPECT_FALSE(v.HilfeLab.sichtbar);
    v.FensterSichtbar = true;
    OKButClick(v);
    EXPECT_FALSE(v.FensterSichtbar);
}

}  // namespace
}  // namespace kl
