#include "grades/auswertung.h"

#include <gtest/gtest.h>

#include "grades/beispiele.h"
#include "grades/bestehen.h"

namespace kl {
namespace {

using test::Schueler;
using Z = ZählartTyp;

// One entry of a hand-made record, classified as the search receives it.
struct K {
    std::int32_t gruppe;
    FachArtTyp art;
    std::array<Z, 4> za;
    std::array<int, 4> noten;
};

constexpr std::array<Z, 4> kPflicht{Z::Pflicht, Z::Pflicht, Z::Pflicht, Z::Pflicht};
constexpr std::array<Z, 4> kWahl{Z::WahlFa, Z::WahlFa, Z::WahlFa, Z::WahlFa};
constexpr std::array<Z, 4> kProjekt{Z::WahlFa, Z::WahlFa, Z::nichtbelegt, Z::nichtbelegt};
constexpr std::array<Z, 4> kBelegt{Z::Belegt, Z::Belegt, Z::Belegt, Z::Belegt};

K Lk(int note) { return {CodeSprache, FachArtTyp::LKs, kBelegt, {note, note, note, note}}; }
K Pfl(int note) { return {CodeGesellschaft, FachArtTyp::Gk, kPflicht, {note, note, note, note}}; }

NotenSatz Satz(const std::vector<K>& kurse) {
    NotenSatz s;
    int e = 0;
    for (const K& k : kurse) {
        ++e;
        s.Fachgruppe[e] = k.gruppe;
        s.NotenFachArt[e] = k.art;
        for (int slot = 1; slot <= 4; ++slot) {
            s.NotenZaehlArt[slot][e] = k.za[slot - 1];
            s.Noten[slot][e] = k.za[slot - 1] == Z::nichtbelegt ? -1 : k.noten[slot - 1];
        }
        s.NotenZaehlArt[5][e] = Z::nichtbelegt;
        const int nr = GruppennummerVon(k.gruppe);
        if (nr > 0) s.Fachgruppen[nr].Eintrag[++s.Fachgruppen[nr].Anzahl] = e;
    }
    s.NotenKursZahl = e;
    return s;
}

// Two LKs (16 LK half-years counted twice) and six mandatory entries: 24 Pflicht half-years.
NotenSatz MitGrundstock(std::initializer_list<K> rest) {
    std::vector<K> alle{Lk(10), Lk(10)};
    for (int i = 0; i < 6; ++i) alle.push_back(Pfl(10));
    alle.insert(alle.end(), rest.begin(), rest.end());
    return Satz(alle);
}

TEST(NotenSortiere, GleicheNotenWerdenNieGetauscht) {
    NotenSatz s = Satz({{CodeGesellschaft, FachArtTyp::Gk, kWahl, {10, 10, 8, 10}}});
    SortierFeldArrayTyp feld{};
    Sortiere(s, 1, feld);
    EXPECT_EQ(feld[1].Stelle, 3);  // Q2.1
    EXPECT_EQ(feld[2].Stelle, 2);  // Q1.2
    EXPECT_EQ(feld[3].Stelle, 1);  // Q1.1: one of the two best
    EXPECT_EQ(feld[4].Stelle, 4);  // Q2.2: the other
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(feld[i].FachNr, 1);
}

TEST(NotenSchnittgrenze, GleicheNotenAmSchnittFolgenDemTauschsortieren) {
    // Free half-years in collection order: 8 10 8 10 | 8 8 9 9 (entries 9 and 10).
    NotenSatz s = MitGrundstock({{CodeGesellschaft, FachArtTyp::Gk, kWahl, {8, 10, 8, 10}},
                                 {CodeGesellschaft, FachArtTyp::Gk, kWahl, {8, 8, 9, 9}}});
    Suchspeicher m;
    NotenSatz s27 = s;
    AuswertungBeenden(s27, m, 27);                   // 3 of 8 free half-years counted
    EXPECT_EQ(s27.NotenZaehlArt[3][10], Z::Freiw);   // the first 9 is dropped
    EXPECT_EQ(s27.NotenZaehlArt[4][10], Z::WahlFa);  // the second counts
    EXPECT_EQ(s27.NotenZaehlArt[2][9], Z::WahlFa);
    EXPECT_EQ(s27.NotenZaehlArt[4][9], Z::WahlFa);
    EXPECT_EQ(s27.W.PunkteGK, 240 + 9 + 10 + 10);
    EXPECT_EQ(s27.W.FreiwZahl, 5);

    NotenSatz s25 = s;
    AuswertungBeenden(s25, m, 25);  // only one 10 counts: the exchange sort put Q1.2 of entry 9 first
    EXPECT_EQ(s25.NotenZaehlArt[2][9], Z::Freiw);
    EXPECT_EQ(s25.NotenZaehlArt[4][9], Z::WahlFa);
    EXPECT_EQ(s25.W.PunkteGK, 240 + 10);
}

TEST(NotenProjektkurs, PaarWirdGemeinsamGezaehlt) {
    // Sorted free list: 3(PK) 6 7 8 9 12(PK); with 27 GKs the cut (c = 3) separates the pair.
    NotenSatz s = MitGrundstock({{CodeGesellschaft, FachArtTyp::Gk, kWahl, {6, 7, 8, 9}},
                                 {CodeProjekt, FachArtTyp::Pjku, kProjekt, {3, 12, 0, 0}}});
    Suchspeicher m;
    AuswertungBeenden(s, m, 27);
    EXPECT_EQ(s.NotenZaehlArt[1][10], Z::WahlFa);
    EXPECT_EQ(s.NotenZaehlArt[2][10], Z::WahlFa);
    // The half-year that had moved to place c + 2 makes room for the pair.
    EXPECT_EQ(s.NotenZaehlArt[4][9], Z::Freiw);
    EXPECT_EQ(s.NotenZaehlArt[3][9], Z::WahlFa);
    EXPECT_EQ(s.W.PunkteGK, 240 + 3 + 12 + 8);
    EXPECT_EQ(s.W.FreiwZahl, 3);
    EXPECT_EQ(s.W.NichtGewertet, 3);
    EXPECT_EQ(s.W.GKGewertet, 27);
    EXPECT_EQ(s.W.WahlGewertet, 3);
}

TEST(NotenProjektkurs, PaarWirdGemeinsamWeggelassen) {
    // Sorted: 3(PK) 10 11 12(PK) 13 14; pair sum 15 below the alternative 10 + 13.
    NotenSatz s = MitGrundstock({{CodeGesellschaft, FachArtTyp::Gk, kWahl, {10, 11, 13, 14}},
                                 {CodeProjekt, FachArtTyp::Pjku, kProjekt, {3, 12, 0, 0}}});
    Suchspeicher m;
    NotenSatz s27 = s;
    AuswertungBeenden(s27, m, 27);
    EXPECT_EQ(s27.NotenZaehlArt[1][10], Z::Freiw);
    EXPECT_EQ(s27.NotenZaehlArt[2][10], Z::Freiw);
    EXPECT_EQ(s27.W.PunkteGK, 240 + 10 + 13 + 14);
    EXPECT_EQ(s27.W.FreiwZahl, 3);

    NotenSatz s28 = s;
    AuswertungBeenden(s28, m, 28);
    EXPECT_EQ(s28.NotenZaehlArt[1][10], Z::Freiw);
    EXPECT_EQ(s28.NotenZaehlArt[2][10], Z::Freiw);
    EXPECT_EQ(s28.W.PunkteGK, 240 + 10 + 11 + 13 + 14);
}

TEST(NotenProjektkurs, OhneErsatzplatzFaelltDerVersuchAus) {
    // 26 Pflicht half-years and only the project course free: at 27 GKs the cut falls
    // between its two half-years and there is no other place to swap with.
    NotenSatz s = MitGrundstock(
        {{CodeGesellschaft, FachArtTyp::Gk, {Z::Pflicht, Z::Pflicht, Z::nichtbelegt, Z::nichtbelegt}, {9, 9, 0, 0}},
         {CodeProjekt, FachArtTyp::Pjku, kProjekt, {3, 12, 0, 0}}});
    Suchspeicher m;
    AuswertungBeenden(s, m, 0);
    EXPECT_EQ(s.GKMin, 27);
    EXPECT_EQ(s.GKMax, 28);
    ASSERT_EQ(m.BestStand.Anzahl, 1);  // only the trial with 28 took place
    EXPECT_EQ(m.BestSatz.W.GKGewertet, 28);
    EXPECT_EQ(m.BestSatz.NotenZaehlArt[1][10], Z::WahlFa);
    EXPECT_EQ(m.BestSatz.NotenZaehlArt[2][10], Z::WahlFa);
}

TEST(NotenVersuche, NurZahlenZwischenPflichtUndPflichtPlusWahl) {
    // P = 24, W = 4, B = 4: T = 32, but more than 28 counted GKs would cut outside the list.
    NotenSatz s = MitGrundstock({{CodeGesellschaft, FachArtTyp::Gk, kWahl, {9, 9, 9, 9}},
                                 {CodeGesellschaft, FachArtTyp::Gk, kBelegt, {9, 9, 9, 9}}});
    Suchspeicher m;
    AuswertungBeenden(s, m, 0);
    EXPECT_EQ(s.GKMax, 32);
    EXPECT_EQ(m.BestStand.Anzahl, 2);
    EXPECT_LE(m.BestSatz.W.GKGewertet, 28);

    // P = 29 above 27: the trials with 27 and 28 are skipped, not cut outside the list.
    NotenSatz viel =
        MitGrundstock({Pfl(10),
                       {CodeGesellschaft, FachArtTyp::Gk, {Z::Pflicht, Z::WahlFa, Z::WahlFa, Z::WahlFa}, {9, 9, 9, 9}},
                       {CodeGesellschaft, FachArtTyp::Gk, kWahl, {9, 9, 9, 9}}});
    Suchspeicher m2;
    AuswertungBeenden(viel, m2, 0);
    EXPECT_EQ(m2.BestStand.Anzahl, 4);
    EXPECT_GE(m2.BestSatz.W.GKGewertet, 29);
    EXPECT_EQ(m2.BestSatz.W.PflichtZahl, 29);
}

TEST(NotenDefizite, DreissigGKsErlaubenAchtZwanzigneunNicht) {
    // Eight counted deficits in mandatory half-years (4 points), everything else 10.
    NotenSatz s = MitGrundstock({{CodeGesellschaft, FachArtTyp::Gk, kWahl, {10, 10, 10, 10}},
                                 {CodeGesellschaft, FachArtTyp::Gk, kWahl, {10, 10, 10, 10}}});
    for (int e = 3; e <= 4; ++e) {
        for (int slot = 1; slot <= 4; ++slot) s.Noten[slot][e] = 4;
    }
    Suchspeicher m;
    NotenSatz s30 = s;
    AuswertungBeenden(s30, m, 30);
    EXPECT_EQ(s30.W.DefiziteGewertet, 8);
    EXPECT_EQ(s30.W.ZuVieleDefizite, 0);
    EXPECT_EQ(s30.W.ZulassungErreicht, 1);

    NotenSatz s29 = s;
    AuswertungBeenden(s29, m, 29);
    EXPECT_EQ(s29.W.DefiziteGewertet, 8);
    EXPECT_EQ(s29.W.ZuVieleDefizite, 1);
    EXPECT_EQ(s29.W.ZulassungErreicht, 0);
}

TEST(NotenBestwertung, OhneZulassungZaehltDerErsteVersuchOhneZuVieleDefizite) {
    // A 0-point half-year that must appear blocks admission in every trial.
    NotenSatz s = MitGrundstock({{CodeGesellschaft, FachArtTyp::Gk, kWahl, {10, 10, 10, 10}},
                                 {CodeGesellschaft, FachArtTyp::Gk, kWahl, {12, 12, 12, 12}},
                                 {CodeGesellschaft,
                                  FachArtTyp::Gk,
                                  {Z::Belegt, Z::nichtbelegt, Z::nichtbelegt, Z::nichtbelegt},
                                  {0, 0, 0, 0}}});
    for (int e = 3; e <= 4; ++e) {
        for (int slot = 1; slot <= 4; ++slot) s.Noten[slot][e] = 4;
    }
    Suchspeicher m;
    NotenSatz kopie = s;
    AuswertungBeenden(kopie, m, 0);
    EXPECT_EQ(m.BestStand.Anzahl, 6);
    EXPECT_EQ(m.BestStand.Zugelassen, 0);
    EXPECT_EQ(m.BestSatz.W.GKGewertet, 30);
    EXPECT_EQ(m.BestSatz.W.NullPunkte, 1);

    // With a ninth deficit every trial has too many: the very first stays best.
    s.Noten[1][5] = 3;
    Suchspeicher m2;
    AuswertungBeenden(s, m2, 0);
    EXPECT_EQ(m2.BestSatz.W.GKGewertet, 27);
}

TEST(NotenBestwertung, ZugelasseneVersucheNachPunktenGleichstandBehaeltDenFrueheren) {
    NotenSatz s = MitGrundstock({{CodeGesellschaft, FachArtTyp::Gk, kWahl, {10, 10, 10, 10}},
                                 {CodeGesellschaft, FachArtTyp::Gk, kWahl, {10, 10, 10, 10}}});
    Suchspeicher m;
    AuswertungBeenden(s, m, 0);  // every n gives 400 points
    EXPECT_EQ(m.BestSatz.W.PunkteBlock1, 400);
    EXPECT_EQ(m.BestSatz.W.GKGewertet, 27);

    NotenSatz hoch = MitGrundstock({{CodeGesellschaft, FachArtTyp::Gk, kWahl, {14, 14, 14, 14}},
                                    {CodeGesellschaft, FachArtTyp::Gk, kWahl, {14, 14, 14, 14}}});
    Suchspeicher m2;
    AuswertungBeenden(hoch, m2, 0);  // good free courses: counting all of them is best
    EXPECT_EQ(m2.BestSatz.W.GKGewertet, 32);
}

TEST(NotenPunkteBlock1, DivisionZuerstUndHalbZurGeradenZahl) {
    EXPECT_EQ(RundeHalbGerade(603.0L / 48.0L * 40.0L), 502);
    EXPECT_EQ(RundeHalbGerade(609.0L / 48.0L * 40.0L), 508);
    EXPECT_EQ(RundeHalbGerade(429.7L), 430);
    EXPECT_EQ(RundeHalbGerade(334.2L), 334);

    // A whole trial: 32 mandatory GKs with 443 points and 8 LK half-years of 10: 603 / 48 x 40.
    NotenSatz s = Satz({Lk(10),
                        Lk(10),
                        Pfl(14),
                        Pfl(14),
                        Pfl(14),
                        Pfl(14),
                        Pfl(14),
                        Pfl(14),
                        Pfl(14),
                        {CodeGesellschaft, FachArtTyp::Gk, kPflicht, {14, 14, 14, 9}}});
    Suchspeicher m;
    AuswertungBeenden(s, m, 0);
    EXPECT_EQ(s.W.PunkteGK + s.W.PunkteLK, 603);
    EXPECT_EQ(s.W.GKGewertet, 32);
    EXPECT_EQ(s.W.PunkteBlock1, 502);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.W.Block1Schnitt), 12.5625);
}

// ---- whole students through classification and search ----

TEST(NotenSchwerpunkt, BiologieUndInformatikNurZweiNaturwissenschaften) {
    Schueler s = test::TypischerSchueler();
    s.z.Fach(RasterTyp::NW2) = FachTyp::Inf;
    s.z.AbiWahl[AbiNW1] = 0;
    s.z.AbiWahl[AbiMa] = 1;
    s.Aufbauen();
    s.AlleNoten(9, 11, 10);
    AbiturAuswerten(s.z, s.nb);
    // One variant only (Biologie first, Informatik second): applied without a dimension.
    for (int k = 1; k <= s.nb.satz.WahlDimZahl; ++k) EXPECT_NE(s.nb.satz.WahlDim[k].Gruppennummer, GrGruppenliste);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(s.Art(2, slot), Z::Pflicht) << slot;  // Biologie
        EXPECT_EQ(s.Art(1, slot), Z::Pflicht) << slot;  // Englisch
    }
    EXPECT_EQ(s.Art(3, 3), Z::Pflicht);
    EXPECT_EQ(s.Art(3, 4), Z::Pflicht);
    EXPECT_NE(s.Art(3, 1), Z::Pflicht);

    // Informatik as exam subject leads: then Biologie counts in all four half-years.
    s.z.AbiWahl[AbiNW2] = 3;
    s.z.AbiWahl[AbiMa] = 1;
    s.z.AbiWahl[AbiGW] = 4;
    s.z.AbiWahl[AbiDe] = 2;
    s.Aufbauen();
    s.AlleNoten(9, 11, 10);
    AbiturAuswerten(s.z, s.nb);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(s.Art(2, slot), Z::Pflicht) << slot;
    EXPECT_EQ(s.nb.ergebnis.Stand, Auswertungsstand::Berechnet);
}

TEST(NotenSchwerpunkt, ZweiSprachenAlsPruefungsfaecherBildenNurEinPaar) {
    Schueler s = test::TypischerSchueler();
    s.z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
    s.z.Fach(RasterTyp::FS2) = FachTyp::F7;
    s.z.Fach(RasterTyp::NW1) = FachTyp::Bi;
    s.z.PKArt = PKArtTyp::Wahlfach;
    s.z.Fach(RasterTyp::Wa1) = FachTyp::Ch;
    s.z.AbiWahl = {};
    test::Abi(s.z, AbiFS1, 1);
    test::Abi(s.z, AbiDe, 2);
    test::Abi(s.z, AbiFS2, 3);
    test::Abi(s.z, AbiGW, 4);
    s.Aufbauen();
    s.AlleNoten(9, 11, 10);
    AbiturAuswerten(s.z, s.nb);
    int varianten = -1;
    for (int k = 1; k <= s.nb.satz.WahlDimZahl; ++k) {
        if (s.nb.satz.WahlDim[k].Gruppennummer == GrGruppenliste) varianten = s.nb.satz.WahlDim[k].VariantenZahl;
    }
    // (Englisch, Französisch) with Biologie or Chemie, plus four of two sciences and one language.
    EXPECT_EQ(varianten, 6);
}

TEST(NotenSuche, JedeKombinationGenauEinmal) {
    Schueler s = test::VieleVarianten();
    s.AlleNoten(9, 11, 10);
    AbiturAuswerten(s.z, s.nb);
    int produkt = 1;
    for (int k = 1; k <= s.nb.satz.WahlDimZahl; ++k) produkt *= std::max(1, s.nb.satz.WahlDim[k].VariantenZahl);
    EXPECT_GT(produkt, 1);
    EXPECT_EQ(s.nb.suche.Kombinationen, produkt);
    EXPECT_EQ(s.nb.suche.BestStand.Anzahl, produkt * 6);
    EXPECT_EQ(s.nb.satz.AuswertungsFehlerZahl, 0);
}

}  // namespace
}  // namespace kl
