/*
 * Checks the exam and final-grade stage: the points-to-grade table, the Block II pass rules,
 * deviation exams, whole students from marks to grade, repeated evaluation, half-years that were
 * not taken, cases with no result, and the collecting of notes and errors. Each test sets up a
 * test::Schueler and changes its path in `z` or `d`. It then calls `Aufbauen` so the grade table
 * matches that state, fills marks, and runs `AbiturAuswerten` or the button handlers. Results are
 * read from `nb.ergebnis` and `nb.satz`, and from the copies written back into `z`. `AlleNoten`
 * reads `NotenZaehlArt`, so it must come after `Aufbauen`.
 */
#include "grades/bestehen.h"

#include <gtest/gtest.h>

#include "grades/auswertung.h"
#include "grades/beispiele.h"
#include "grades/noteneingabe.h"

namespace kl {
namespace {

using test::Schueler;
using Z = ZählartTyp;

TEST(NotenAbiNote, AmtlicheTabelleVon300Bis900) {
    for (int p = 300; p <= 900; ++p) {
        // 823-900: 1.0, then 18 points for each tenth down to 300: 4.0.
        const int zehntel = p >= 823 ? 10 : 11 + (822 - p) / 18;
        // Multiplying by 10 and adding 0.5 before truncating turns the long double grade into
        // whole tenths, so a value stored just below 1.1 still reads as 11.
        EXPECT_EQ(static_cast<int>(AbiNoteAusPunkten(p) * 10 + 0.5L), zehntel) << p;
    }
    EXPECT_EQ(static_cast<int>(AbiNoteAusPunkten(822) * 10 + 0.5L), 11);
    EXPECT_EQ(static_cast<int>(AbiNoteAusPunkten(823) * 10 + 0.5L), 10);
    EXPECT_EQ(static_cast<int>(AbiNoteAusPunkten(300) * 10 + 0.5L), 40);
    EXPECT_EQ(AbiNoteAusPunkten(841), 1.0L);  // above 840 shown and stored as 1.0
    EXPECT_EQ(VornoteZehntel(561), 10);
    EXPECT_EQ(VornoteZehntel(500), 15);
}

// The typical student: LK1 Biologie (2), LK2 Deutsch (4), Ab3 Mathematik (5), Ab4 Sozialwiss. (7).
struct Pruefungsfall {
    const char* name;
    std::array<int, 4> abi;  // LK1, LK2, Ab3, Ab4
    // Expected Block II points: five times the sum of the four exam marks, e.g. 12 + 11 + 10 + 9 =
    // 42 gives 210.
    int block2;
    // How many of the two LK exams, and of all four exams, reached at least 5 points.
    int lkAb5, ab5;
    bool bestanden;
};

void PrintTo(const Pruefungsfall& f, std::ostream* os) {
    *os << f.name << ": Prüfungen " << f.abi[0] << "/" << f.abi[1] << "/" << f.abi[2] << "/" << f.abi[3];
}

class Pruefungsblock : public ::testing::TestWithParam<Pruefungsfall> {};

TEST_P(Pruefungsblock, Bestehensregeln) {
    const Pruefungsfall& f = GetParam();
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(10, 10, 10);
    // Table entries of Biologie, Deutsch, Mathematik and Sozialwiss.; `Noten` is 0-based, and
    // index 4 is the exam cell.
    const std::array<int, 4> eintraege{2, 4, 5, 7};
    for (int i = 0; i < 4; ++i) s.z.Noten[4][eintraege[i] - 1] = f.abi[i];
    AbiturAuswerten(s.z, s.nb);
    const Pruefungsergebnis& r = s.nb.ergebnis;
    EXPECT_EQ(r.Stand, Auswertungsstand::Berechnet);
    EXPECT_EQ(r.PunkteBlock2, f.block2);
    EXPECT_EQ(r.LKPruefungenAb5, f.lkAb5);
    EXPECT_EQ(r.PruefungenAb5, f.ab5);
    EXPECT_EQ(r.PruefungBestanden, f.bestanden ? 1 : 0);
    // The pass flag is also copied into the path state, not only into the result.
    EXPECT_EQ(s.z.PruefungBestanden, f.bestanden ? 1 : 0);
}

// The failing cases separate the rules: 95 points below 100, no LK exam at 5 or more, and only one
// exam at 5 or more.
INSTANTIATE_TEST_SUITE_P(Noten, Pruefungsblock,
                         ::testing::Values(Pruefungsfall{"dreimalFuenf", {5, 5, 5, 4}, 95, 2, 3, false},
                                           Pruefungsfall{"lkPruefungenZuSchwach", {4, 4, 6, 6}, 100, 0, 2, false},
                                           Pruefungsfall{"einLkReicht", {5, 0, 5, 10}, 100, 1, 3, true},
                                           Pruefungsfall{"nurEinFachAb5", {15, 2, 2, 2}, 105, 1, 1, false},
                                           Pruefungsfall{"gut", {12, 11, 10, 9}, 210, 2, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NotenAbweichung, VierPunkteJaDreiDreiviertelNein) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(10, 10, 10);
    // A deviation exam needs a gap of at least 4 between the half-year average and the exam mark,
    // in either direction.
    s.Noten(2, {9, 9, 9, 9, 5});      // Biologie: 9.00 vs 5 -> deviation exam
    s.Noten(4, {9, 9, 9, 8, 5});      // Deutsch: 8.75 vs 5 -> none
    s.Noten(5, {3, 3, 3, 3, 7});      // Mathematik: 3.00 vs 7 -> deviation exam
    s.Noten(7, {15, 15, 15, 15, 2});  // oral exam: never a deviation exam
    AbiturAuswerten(s.z, s.nb);
    const Pruefungsergebnis& r = s.nb.ergebnis;
    EXPECT_DOUBLE_EQ(s.nb.satz.Schnitt[2], 9.0);
    EXPECT_DOUBLE_EQ(s.nb.satz.Schnitt[4], 8.75);
    EXPECT_EQ(r.AbweichZahl, 2);
    EXPECT_EQ(r.AbweichFaecher, "Biologie, Mathematik");

    // Raising Deutsch to an average of 9.00 makes its gap exactly 4; the list keeps table order,
    // with entries joined by ", ".
    s.Noten(4, {9, 9, 9, 9, 5});
    AbiturAuswerten(s.z, s.nb);
    EXPECT_EQ(s.nb.ergebnis.AbweichFaecher, "Biologie, Deutsch, Mathematik");
}

// Complete students with uniform marks against the official points-to-grade table.
struct Vollstaendig {
    int gk, lk, abi;
    int block1, gesamt;
    // Grade in German notation with a decimal comma, e.g. "2,0".
    const char* note;  // one decimal
    bool bestanden;
};

void PrintTo(const Vollstaendig& f, std::ostream* os) {
    *os << "GK " << f.gk << ", LK " << f.lk << ", Prüfungen " << f.abi << " -> Note " << f.note;
}

class GanzerSchueler : public ::testing::TestWithParam<Vollstaendig> {};

TEST_P(GanzerSchueler, PunkteUndNote) {
    const Vollstaendig& f = GetParam();
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(f.gk, f.lk, f.abi);
    // A complete mark set is a precondition: the button path is meant to run only with no missing
    // marks.
    FehlendeNotenZaehlen(s.z, s.nb.ansicht);
    ASSERT_EQ(s.nb.ansicht.FehlendeNoten, 0);
    AbiturNoteBerechnenButClick(s.z, s.nb);
    EXPECT_EQ(s.nb.satz.W.PunkteBlock1, f.block1);
    EXPECT_EQ(s.nb.ergebnis.PunkteGesamt, f.gesamt);
    // Same rounding to tenths as above, then formatted with a comma to match `note`.
    const int zehntel = static_cast<int>(s.z.AbiNote * 10 + 0.5L);
    EXPECT_EQ(std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10), f.note);
    EXPECT_EQ(s.z.PruefungBestanden == 1 && s.z.ZulassungErreicht == 1, f.bestanden);
    EXPECT_EQ(s.z.NotenBerechnet, 1);
}

INSTANTIATE_TEST_SUITE_P(Noten, GanzerSchueler,
                         ::testing::Values(
                             // (10 x 27 + 2 x 12 x 8) / 43 x 40 = 429.77: the fewest GKs give most.
                             Vollstaendig{10, 12, 11, 430, 650, "2,0", true},
                             Vollstaendig{15, 15, 15, 600, 900, "1,0", true},
                             Vollstaendig{5, 5, 5, 200, 300, "4,0", true}, Vollstaendig{8, 9, 7, 335, 475, "3,0", true},
                             Vollstaendig{13, 14, 12, 535, 775, "1,3", true},
                             // Too many counted deficits: not admitted.
                             Vollstaendig{4, 6, 6, 190, 310, "3,9", false}),
                         [](const auto& info) {
                             return "GK" + std::to_string(info.param.gk) + "_LK" + std::to_string(info.param.lk) +
                                    "_Abi" + std::to_string(info.param.abi);
                         });

TEST(NotenWiederholung, ZweiteAuswertungGibtDasselbe) {
    // Each student is copied per iteration, so the three runs share no state.
    for (Schueler s : {test::TypischerSchueler(), test::VierzehnFaecher(), test::VieleVarianten()}) {
        s.AlleNoten(9, 11, 10);
        // Uneven marks on entry 6 make the choice of counted half-years matter; -1 leaves its exam
        // cell empty.
        s.Noten(6, {4, 13, 7, 2, -1});
        AbiturAuswerten(s.z, s.nb);
        const auto arten = s.z.NotenZaehlArt;
        const Wertungsfelder w = s.nb.satz.W;
        // The evaluation writes counting kinds back into `z`, so the second run starts from
        // evaluated state and must reach the same choice.
        NotenAendernButClick(s.nb);
        AbiturAuswerten(s.z, s.nb);
        EXPECT_EQ(s.z.NotenZaehlArt, arten);
        EXPECT_EQ(s.nb.satz.W.PunkteBlock1, w.PunkteBlock1);
        EXPECT_EQ(s.nb.satz.W.GKGewertet, w.GKGewertet);
        EXPECT_EQ(s.nb.satz.W.FreiwZahl, w.FreiwZahl);
    }
}

TEST(NotenNichtBelegt, SportLkOhneSportInQ2BekommtKeinLkHalbjahr) {
    Schueler s = test::TypischerSchueler();
    s.z.AbiWahl[AbiNW1] = 0;
    s.z.AbiWahl[AbiSp] = 1;
    // Sport is exempted from Q2 while it is the first LK exam subject, so its Q2 half-years must
    // stay not taken.
    s.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    s.z.Fach(RasterTyp::Sp) = FachTyp::leer;
    s.z.ErsatzfachVon = 5;
    s.z.ErsatzfachBis = 6;
    s.Aufbauen();
    s.AlleNoten(10, 12, 10);
    AbiturAuswerten(s.z, s.nb);
    EXPECT_EQ(s.Art(6, 1), Z::LK);
    EXPECT_EQ(s.Art(6, 3), Z::nichtbelegt);
    EXPECT_EQ(s.Art(6, 4), Z::nichtbelegt);
    // Four Deutsch plus two Sport LK half-years, counted twice at 12 points: 2 × 12 × 6 = 144.
    EXPECT_EQ(s.nb.satz.W.PunkteLK, 2 * 12 * 6);  // no -1 mark among the LK half-years
    EXPECT_DOUBLE_EQ(s.nb.satz.Schnitt[6], 12.0);
    const Wertungsfelder erst = s.nb.satz.W;
    // A second run must not turn the not-taken Q2 half-years back into LK ones.
    AbiturAuswerten(s.z, s.nb);
    EXPECT_EQ(s.Art(6, 3), Z::nichtbelegt);
    EXPECT_EQ(s.nb.satz.W.PunkteBlock1, erst.PunkteBlock1);
    EXPECT_EQ(s.nb.satz.W.PunkteLK, erst.PunkteLK);
}

TEST(NotenNichtBelegt, ZweiBesteEinesFachsMitEinemHalbjahr) {
    // Geschichte as first elective, dropped after Q1.1: one taken half-year only.
    // Written by hand on purpose, a state no student can enter: the rules lock
    // that deselection without 1.5 surplus hours, and once history is dropped
    // after Q1.1 they add Geschichte as additional course, whose two best
    // half-years are then counted instead. Erdkunde as additional course keeps
    // the dropped elective the only history entry, so that the grade model's
    // two-best choice meets a subject with a single taken half-year.
    Schueler s = test::TypischerSchueler();
    s.z.PKArt = PKArtTyp::Wahlfach;
    s.z.Fach(RasterTyp::Wa1) = FachTyp::Ge;
    s.z.AbwahlWa1 = AbwahlTyp::NachQ11;
    // `ZK1` lives in the derived state `d`, which `Aufbauen` reads when it builds the table.
    s.d.ZK1 = FachTyp::Erd;
    s.Aufbauen();
    s.AlleNoten(10, 10, 10);
    // Only Q1.1 of the dropped elective is taken; the two-best choice must count it alone.
    s.Noten(10, {12, -1, -1, -1, -1});
    AbiturAuswerten(s.z, s.nb);
    EXPECT_EQ(s.Art(10, 1), Z::Pflicht);
    for (int slot = 2; slot <= 4; ++slot) EXPECT_EQ(s.Art(10, slot), Z::nichtbelegt) << slot;
    const Wertungsfelder erst = s.nb.satz.W;
    AbiturAuswerten(s.z, s.nb);
    EXPECT_EQ(s.nb.satz.W.PunkteGK, erst.PunkteGK);
    EXPECT_EQ(s.nb.satz.W.PflichtZahl, erst.PflichtZahl);
}

TEST(NotenKeinErgebnis, ZuWenigeGrundkurseZeigenKeineVeralteteNote) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(10, 12, 11);
    AbiturNoteBerechnenButClick(s.z, s.nb);
    ASSERT_EQ(s.z.NotenBerechnet, 1);

    // Sport exemption for the whole Q-phase and religion dropped after Q1.2: 26 GK half-years.
    s.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    s.z.Fach(RasterTyp::Sp) = FachTyp::leer;
    s.z.AbwahlEt = AbwahlTyp::NachQ12;
    // Earlier marks are discarded before the table is rebuilt for the changed path.
    NotenVerwerfen(s.z, 0);
    s.Aufbauen();
    // Captured after the rebuild, so the check below shows that the failed evaluation wrote no
    // marks back.
    const auto vorher = s.z.Noten;
    NotenAendernButClick(s.nb);
    AbiturNoteBerechnenButClick(s.z, s.nb);
    EXPECT_EQ(s.nb.suche.BestStand.Anzahl, 0);
    EXPECT_EQ(s.nb.ergebnis.Stand, Auswertungsstand::KeineWertung);
    EXPECT_EQ(s.nb.ergebnis.GKGesamt, 26);
    EXPECT_EQ(s.z.NotenBerechnet, 0);
    EXPECT_EQ(s.z.AbiNote, 0);
    EXPECT_EQ(s.z.ZulassungErreicht, 0);
    EXPECT_FALSE(s.nb.ansicht.FreudeImage.sichtbar);
    EXPECT_FALSE(s.nb.ansicht.TrauerImage.sichtbar);
    // The old best record (with sport and religion counted) is not copied back.
    EXPECT_EQ(s.z.Noten, vorher);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(s.Art(6, slot), Z::nichtbelegt);
        // No search ran, so no half-year may be marked mandatory from the earlier result.
        EXPECT_NE(s.Art(1, slot), Z::Pflicht);
    }
    EXPECT_EQ(s.Art(8, 3), Z::nichtbelegt);
    EXPECT_EQ(KeinErgebnisText(s.nb.ergebnis),
              "Keine Abiturnote berechenbar: Ihre Laufbahn hat nur 26 Grundkurse in Q1 und Q2, für die Wertung sind "
              "mindestens 27 nötig.");
}

TEST(NotenKeinErgebnis, FehlendesPruefungsfachErfindetKeineNote) {
    Schueler s = test::TypischerSchueler();
    s.z.AbiWahl[AbiGW] = 0;
    s.Aufbauen();
    s.AlleNoten(10, 12, 11);
    AbiturNoteBerechnenButClick(s.z, s.nb);
    EXPECT_EQ(s.nb.ergebnis.Stand, Auswertungsstand::PruefungsfachFehlt);
    EXPECT_EQ(s.z.NotenBerechnet, 0);
    EXPECT_EQ(s.z.AbiNote, 0);
    EXPECT_EQ(s.z.PruefungBestanden, 0);
    EXPECT_GT(s.nb.satz.W.PunkteBlock1, 0);  // Block I itself is known
    EXPECT_FALSE(KeinErgebnisText(s.nb.ergebnis).empty());
}

TEST(NotenKlassifikation, FehlerUndHinweiseWerdenGesammelt) {
    Schueler s = test::TypischerSchueler();
    s.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    s.z.Fach(RasterTyp::Sp) = FachTyp::leer;
    s.z.ErsatzfachVon = 5;
    s.z.ErsatzfachBis = 6;
    s.Aufbauen();
    s.AlleNoten(10, 10, 10);
    AbiturAuswerten(s.z, s.nb);
    // The Sport exemption for two half-years is reported as a note, not as an evaluation error.
    ASSERT_EQ(s.nb.satz.BesonderheitenZahl, 1);
    EXPECT_EQ(s.nb.satz.Besonderheiten[1], "2 fehlende Sportkurse !");
    EXPECT_EQ(s.nb.satz.AuswertungsFehlerZahl, 0);

    NotenSatz voll;
    // Twelve 200-character errors: only ten are kept, each cut to 150 characters.
    for (int i = 0; i < 12; ++i) Fehlereinlesen(voll, std::string(200, 'x'));
    EXPECT_EQ(voll.AuswertungsFehlerZahl, 10);
    EXPECT_EQ(voll.AuswertungsFehler[10].size(), 150u);
}

}  // namespace
}  // namespace kl
