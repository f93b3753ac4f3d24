/*
 * Checks the subject catalogue's texts and category tests, including values cast past its range.
 * Also checks text lookups in the choice lists, calendar values derived from a date, the default
 * state with mark discarding, and cutting text by characters.
 */
#include "core/katalog.h"

#include <gtest/gtest.h>

#include "core/zustand.h"

namespace kl {
namespace {

TEST(Katalog, EveryValueHasAllFourNamesAndLeerIsEmpty) {
    // Every value from 1 up to FachTypAnzahl minus 1 needs all four texts. The streamed index
    // names the failing value.
    for (int i = 1; i < FachTypAnzahl; ++i) {
        const auto f = static_cast<FachTyp>(i);
        EXPECT_FALSE(FachName(f).empty()) << i;
        EXPECT_FALSE(FachWahlName(f).empty()) << i;
        EXPECT_FALSE(FachLangName(f).empty()) << i;
        EXPECT_FALSE(FachKuerzel(f).empty()) << i;
    }
    EXPECT_EQ(FachName(FachTyp::leer), "");
    EXPECT_EQ(FachKuerzel(FachTyp::leer), "");
}

TEST(Katalog, OutOfRangeSubjectsHaveEmptyTextsAndNoCategory) {
    // Numbers cast past the catalogue, 41 among them, must yield empty texts and fail every
    // category test.
    for (int i : {41, 99, 200, 255}) {
        const auto f = static_cast<FachTyp>(i);
        EXPECT_EQ(FachName(f), "");
        EXPECT_EQ(FachWahlName(f), "");
        EXPECT_EQ(FachLangName(f), "");
        EXPECT_EQ(FachKuerzel(f), "");
        EXPECT_FALSE(IstFremdsprache(f) || IstNW(f) || IstNWKlasse(f) || IstGW(f) || IstEt(f) || IstKM(f) || IstVK(f) ||
                     IstPK(f) || IstNeueFS(f));
    }
    // The same empty answer is expected from Abitur field 5, half-year 0 and row 15.
    EXPECT_EQ(AbiFeldName(5), "");
    EXPECT_EQ(HalbjahrName(0), "");
    EXPECT_EQ(RasterTitel(static_cast<RasterTyp>(15)), "");
}

TEST(Katalog, ItalianAndSocialEngagementTexts) {
    EXPECT_EQ(FachName(FachTyp::I0), "Italienisch");
    EXPECT_EQ(FachName(FachTyp::I1), "Italienisch");
    EXPECT_EQ(FachWahlName(FachTyp::I1), "Italienisch (ab 11)");
    // I0 and I1 share a display name but must keep distinct abbreviations.
    EXPECT_NE(FachKuerzel(FachTyp::I0), FachKuerzel(FachTyp::I1));
    EXPECT_EQ(FachName(FachTyp::PKSO), "Soz. Engagem.");
    EXPECT_EQ(FachWahlName(FachTyp::PKSO), "Soziales Engagem.");
    EXPECT_EQ(FachLangName(FachTyp::PKSO), "Soziales Engagement");
    // Informatics is in the science class but not a science subject.
    EXPECT_TRUE(IstNWKlasse(FachTyp::Inf));
    EXPECT_FALSE(IstNW(FachTyp::Inf));
}

TEST(Katalog, ListsMapTheirTexts) {
    // The "none" text maps to leer and still reports gefunden. That lets callers tell it from a
    // text the list lacks, as "Latein (ab 7)" is in FSListe.
    EXPECT_EQ(FachAusListe(ErsatzfachListe, "kein weiteres Ersatzfach").fach, FachTyp::leer);
    EXPECT_TRUE(FachAusListe(ErsatzfachListe, "kein weiteres Ersatzfach").gefunden);
    EXPECT_EQ(FachAusListe(FSListe, "Italienisch (ab 11)").fach, FachTyp::I0);
    EXPECT_FALSE(FachAusListe(FSListe, "Latein (ab 7)").gefunden);
    EXPECT_EQ(WaListe.anzahl, 14);
    EXPECT_EQ(PKListe.texte[5], "Theater und Lit.");
}

TEST(Zustand, CalendarPhaseByMonth) {
    struct Fall {
        int monat, phase, halbjahr, akt;
    };
    // Each row is month, then expected Wahlphase, Schulhalbjahr and AktHalbjahr, with day 5 and
    // year 2026 fixed. For example, August gives phase 2 in half-year 1, and November gives phase
    // 3 in half-year 2.
    for (Fall f :
         {Fall{1, 3, 2, 2}, {2, 1, 1, 1}, {7, 1, 1, 1}, {8, 2, 1, 1}, {10, 2, 1, 1}, {11, 3, 2, 2}, {12, 3, 2, 2}}) {
        Arbeitswerte a;
        KalenderSetzen(a, {5, f.monat, 2026});
        EXPECT_EQ(a.Wahlphase, f.phase) << f.monat;
        EXPECT_EQ(a.Schulhalbjahr, f.halbjahr) << f.monat;
        EXPECT_EQ(a.AktHalbjahr, f.akt) << f.monat;
    }
    Arbeitswerte a;
    // For 5 March 2026 the stored text is zero-padded and the display is not. The hand-in day is
    // expected to be Friday, 9 May.
    KalenderSetzen(a, {5, 3, 2026});
    EXPECT_EQ(a.HeuteText, "05. 03. 2026");
    EXPECT_EQ(DatumAnzeige(a), "5. 3. 2026");
    EXPECT_EQ(a.AbgabeWochentag, "Freitag");
    EXPECT_EQ(a.AbgabeDatum, "9. Mai");
}

TEST(Zustand, DefaultsAndMarkDiscard) {
    LaufbahnZustand z;
    EXPECT_EQ(z.Fach(RasterTyp::Sp), FachTyp::Bi);
    EXPECT_EQ(z.Fach(RasterTyp::FS1), FachTyp::leer);
    EXPECT_EQ(z.VK10Art, VK10ArtTyp::EinVK);
    EXPECT_EQ(z.Noten[4][14], -1);
    z.Noten[0][2] = 9;
    z.Noten[0][3] = 8;
    z.NotenBerechnet = 1;
    // Argument 0 keeps every mark and only resets NotenBerechnet. After argument 3, Noten[0][2] is
    // back to -1 while Noten[0][3] keeps its 8.
    NotenVerwerfen(z, 0);
    EXPECT_EQ(z.Noten[0][2], 9);
    EXPECT_EQ(z.NotenBerechnet, 0);
    NotenVerwerfen(z, 3);
    EXPECT_EQ(z.Noten[0][2], -1);
    EXPECT_EQ(z.Noten[0][3], 8);
    NotenVerwerfen(z, 16);  // out of range: no write
}

TEST(Zustand, CutsByCharacters) {
    // Cuts by characters, not bytes, so ü stays whole. A limit above the length returns the text
    // unchanged.
    EXPECT_EQ(AufZeichenKuerzen("Müller", 2), "Mü");
    EXPECT_EQ(AufZeichenKuerzen("abc", 5), "abc");
}

}  // namespace
}  // namespace kl
