/*
 * Tests the grade-entry flow on a student fixture: starting entry, moving the marker over cells of
 * the grade table, clicking into the drawing area, computing the result and clearing marks. Each
 * test builds a Schueler from the example fixtures and calls StartzustandSetzen before any input,
 * so the view matches the stored marks. It then drives free functions that share s.z, which holds
 * the plan and marks, and s.nb, which holds the marker, buttons and info page. A cell is addressed
 * as entry 1.. and slot 1..5 and stored in Noten[slot-1][entry-1]. Slots 1 to 4 are the Q-phase
 * half-years and slot 5 is the exam.
 */
#include <gtest/gtest.h>

#include "grades/beispiele.h"
#include "grades/noteneingabe.h"

namespace kl {
namespace {

using test::Schueler;

// Reads the marker as (entry, slot), the pair every marker check compares against.
std::pair<int, int> Marke(const Schueler& s) { return {s.nb.ansicht.MarkeKurs, s.nb.ansicht.MarkeSlot}; }

TEST(NotenMarke, LaeuftUeberNichtBelegteZellenHinweg) {
    Schueler s = test::TypischerSchueler();  // 11 entries; 10 = project course (Q1), 11 = additional course (Q2)
    StartzustandSetzen(s.z, s.nb);
    // Starting entry puts the marker on the first cell; each NoteSetzen then writes the mark there
    // and advances the marker.
    EingabeStartButClick(s.z, s.nb);
    std::vector<std::pair<int, int>> weg;
    // 52 steps cover the 44 taken cells plus eight more, enough to see the wrap back to the start
    // at index 44.
    for (int i = 0; i < 52; ++i) {
        weg.push_back(Marke(s));
        NoteSetzen(s.z, s.nb, 10);
    }
    std::vector<std::pair<int, int>> erwartet;
    // Indexed by entry number, with index 0 unused: entries 2, 4, 5 and 7 have an exam and so a
    // fifth taken slot.
    const std::array<bool, 12> pruefung{false, false, true, false, true, true, false, true, false, false, false, false};
    // Entries 1 to 9 are taken in all four half-years, giving 9 * 4 + 4 exams = 40 cells.
    for (int k = 1; k <= 9; ++k) {
        for (int slot = 1; slot <= (pruefung[k] ? 5 : 4); ++slot) erwartet.push_back({k, slot});
    }
    // The project course is taken only in Q1 and the additional course only in Q2, so their
    // untaken slots are skipped: 40 + 2 + 2 = 44.
    erwartet.push_back({10, 1});
    erwartet.push_back({10, 2});
    erwartet.push_back({11, 3});
    erwartet.push_back({11, 4});
    ASSERT_EQ(erwartet.size(), 44u);
    for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(weg[i], erwartet[i]) << i;
    // After the last taken cell of the last entry the marker returns to the first cell.
    EXPECT_EQ(weg[44], std::make_pair(1, 1));
    // Every taken cell got a mark on the walk, so none is missing.
    EXPECT_EQ(s.nb.ansicht.FehlendeNoten, 0);
}

TEST(NotenMarke, LetzteNoteGibtBerechnenFreiUndJedeNoteMachtSchaetzungUngueltig) {
    Schueler s = test::TypischerSchueler();
    // All cells are filled and then one is cleared, so exactly one mark is missing.
    s.AlleNoten(10, 10, 10);
    s.z.Noten[3][10] = -1;  // Q2.2 of the additional course, the last taken cell
    StartzustandSetzen(s.z, s.nb);
    EXPECT_EQ(s.nb.ansicht.FehlendeNoten, 1);
    EXPECT_TRUE(s.nb.ansicht.EingabeStartBut.sichtbar);
    // The computation stays disabled while a mark is missing, both before and after entry starts.
    EXPECT_FALSE(s.nb.ansicht.AbiturNoteBerechnenBut.aktiv);
    EingabeStartButClick(s.z, s.nb);
    EXPECT_FALSE(s.nb.ansicht.AbiturNoteBerechnenBut.aktiv);
    // The click follows the grid arithmetic these tests use: column x = 321 + (slot-1)*60 and row
    // y = 71 + (entry-1)*30, here entry 11, slot 4.
    ASSERT_TRUE(ZeichenflaecheMouseDown(s.z, s.nb, 321 + 3 * 60, 71 + 10 * 30));  // entry 11, Q2.2
    // Pretends a result was already computed, so the test can see that a new mark voids it.
    s.z.NotenBerechnet = 1;
    NoteSetzen(s.z, s.nb, 7);
    EXPECT_EQ(s.z.Noten[3][10], 7);
    EXPECT_EQ(s.nb.ansicht.FehlendeNoten, 0);
    EXPECT_TRUE(s.nb.ansicht.AbiturNoteBerechnenBut.aktiv);
    EXPECT_EQ(s.z.NotenBerechnet, 0);
    // The filled cell was the last taken one, so the marker wraps to the first cell.
    EXPECT_EQ(Marke(s), std::make_pair(1, 1));
}

// One parameter set: the click position, whether the click should hit a cell, and where the marker
// must stand afterwards.
struct Klick {
    int x, y;
    bool trifft;
    int kurs, slot;  // marker afterwards
};

// Lets gtest print a failing parameter readably instead of as raw bytes.
void PrintTo(const Klick& k, std::ostream* os) {
    *os << "Klick auf " << k.x << "," << k.y << (k.trifft ? " trifft" : " trifft nicht") << ", Marke danach " << k.kurs
        << "/" << k.slot;
}

class Mausklick : public ::testing::TestWithParam<Klick> {};

TEST_P(Mausklick, KlickSetztMarke) {
    const Klick& k = GetParam();
    Schueler s = test::TypischerSchueler();
    StartzustandSetzen(s.z, s.nb);
    EingabeStartButClick(s.z, s.nb);
    // The marker is preset to (3,2), so a missed click shows up as an unchanged marker.
    s.nb.ansicht.MarkeKurs = 3;
    s.nb.ansicht.MarkeSlot = 2;
    EXPECT_EQ(ZeichenflaecheMouseDown(s.z, s.nb, k.x, k.y), k.trifft);
    EXPECT_EQ(Marke(s), std::make_pair(k.kurs, k.slot));
}

// The name generator builds each test name from the coordinates, which must stay unique across the
// values for gtest to accept them.
INSTANTIATE_TEST_SUITE_P(
    Noten, Mausklick,
    ::testing::Values(Klick{320, 100, false, 3, 2},           // on the grid line
                      Klick{330, 70, false, 3, 2},            // on the grid line
                      Klick{321, 71, true, 1, 1},             // first cell
                      Klick{619, 459, false, 3, 2},           // exam column of entry 13: no such entry
                      Klick{580, 71, false, 3, 2},            // exam column of a course without exam
                      Klick{580, 101, true, 2, 5},            // exam of the LK Biologie
                      Klick{341, 71 + 10 * 30, true, 11, 3},  // Q1.1 of the additional course -> Q2.1
                      Klick{461, 71 + 9 * 30, true, 11, 3},   // Q2.1 of the project course -> next taken cell
                      Klick{700, 100, false, 3, 2}),
    [](const auto& info) { return "Punkt" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y); });

TEST(NotenMarke, LetztesNichtBelegtesHalbjahrFuehrtZumAnfang) {
    // Entry 10 = Geschichte as continued first elective, dropped after Q2.1: it
    // covers history, so no additional course follows. Italian from year 11 as
    // first language gives the surplus hours the deselection box asks for.
    Schueler s = test::AusLaufbahn(test::TypischeLaufbahn()
                                       .Option(PKArtTyp::Wahlfach)
                                       .Fach(RasterTyp::FS1, FachTyp::I0)
                                       .AbwahlWa1(AbwahlTyp::NachQ21));
    // There is no additional course, so the table ends with entry 10.
    ASSERT_EQ(s.d.ZKAnzahl, 0);
    ASSERT_EQ(s.z.NotenKursZahl, 10);
    // x 521 falls in slot 4 and y in row 10. That cell is untaken and nothing follows it, so the
    // marker goes to the first cell while the click still counts as a hit.
    ASSERT_TRUE(ZeichenflaecheMouseDown(s.z, s.nb, 521, 71 + 9 * 30));  // Q2.2 of entry 10, not taken
    EXPECT_EQ(Marke(s), std::make_pair(1, 1));
}

TEST(NotenMarke, VierzehnterEintragNurPerWeiterschalten) {
    Schueler s = test::VierzehnFaecher();
    // Hit testing at row 14 (y = 71 + 13*30) finds no entry and returns kurs 0, so the fourteenth
    // row cannot be clicked.
    Treffer t = Trefferpruefung(s.z, 330, 71 + 13 * 30);
    EXPECT_EQ(t.kurs, 0);
    // The marker starts on the last Q-phase cell of entry 13. Entry 14 is taken only in Q2, so
    // advancing skips its slots 1 and 2.
    s.nb.ansicht.MarkeKurs = 13;
    s.nb.ansicht.MarkeSlot = 4;
    NoteSetzen(s.z, s.nb, 8);
    EXPECT_EQ(Marke(s), std::make_pair(14, 3));  // Literatur starts in Q2.1
    // Moving the mouse writes the raw position and the cell it falls in into Edit1; (330, 75) lies
    // in entry 1, slot 1.
    ZeichenflaecheMouseMove(s.z, s.nb, 330, 75);
    EXPECT_EQ(s.nb.ansicht.Edit1.text, "x: 330 y: 75 x1: 1 y1: 1");
}

// The form reaches every taken cell directly, the 14th entry too, and no other.
TEST(NotenMarke, ZelleDesFormularsDirekt) {
    Schueler s = test::VierzehnFaecher();
    // ZelleWaehlen accepts any taken cell by entry and slot, even the one that clicks cannot
    // reach.
    ASSERT_TRUE(ZelleWaehlen(s.z, s.nb, 14, 3));
    EXPECT_EQ(Marke(s), std::make_pair(14, 3));
    // Setting the mark stores it at Noten[2][13] and moves the marker on to (14,4).
    NoteSetzen(s.z, s.nb, 8);
    EXPECT_EQ(s.z.Noten[2][13], 8);
    // Rejected are an untaken slot, an entry past the count, entry 0 and slots outside 1..5; each
    // refusal leaves the marker where it was.
    for (const auto& [kurs, slot] : {std::pair{14, 1}, {15, 1}, {0, 1}, {1, 0}, {1, 6}}) {
        EXPECT_FALSE(ZelleWaehlen(s.z, s.nb, kurs, slot)) << kurs << "/" << slot;
        EXPECT_EQ(Marke(s), std::make_pair(14, 4)) << kurs << "/" << slot;
    }
}

TEST(NotenMarke, TabelleOhneBelegteZelleHaeltAn) {
    Schueler s;
    s.z.NotenKursZahl = 2;  // two entries, nothing taken anywhere
    for (auto& slot : s.z.NotenZaehlArt) slot.fill(ZählartTyp::nichtbelegt);
    s.nb.ansicht.MarkeKurs = 1;
    s.nb.ansicht.MarkeSlot = 1;
    // With no taken cell the skip must still return; otherwise the test would hang.
    MarkeUeberspringen(s.z, s.nb.ansicht);
    // No taken cell lies under the marker, so the mark is not written.
    NoteSetzen(s.z, s.nb, 9);
    EXPECT_EQ(s.z.Noten[0][0], -1);
    // A default Schueler has no entries, so even the first cell's position is a miss.
    EXPECT_FALSE(ZeichenflaecheMouseDown(Schueler{}.z, s.nb, 330, 80));  // empty table: no entry to hit
}

TEST(NotenFenster, StartzustandOhneFehlendeNoten) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(9, 9, 9);
    NotenfensterAktivieren(s.nb);
    // With every mark present, the start state goes straight to info page 4, with the computation
    // available and the point buttons off.
    StartzustandSetzen(s.z, s.nb);
    const NotenAnsicht& v = s.nb.ansicht;
    EXPECT_EQ(v.InfoSeite, 4);
    EXPECT_FALSE(v.EingabeStartBut.sichtbar);
    EXPECT_TRUE(v.AbiturNoteBerechnenBut.aktiv);
    EXPECT_TRUE(v.NotenAendernBut.aktiv);
    EXPECT_TRUE(v.NotenLoeschenBut.aktiv);
    for (int p = 0; p <= 15; ++p) EXPECT_FALSE(s.nb.ansicht.PunkteBut(p).aktiv) << p;
    EXPECT_FALSE(v.GewerteteKurseBut.aktiv);
    EXPECT_FALSE(v.AbiturPruefungenBut.aktiv);
    EXPECT_FALSE(v.FreudeImage.sichtbar || v.TrauerImage.sichtbar);
}

TEST(NotenFenster, StartEingabeAuswertungUndZurueck) {
    Schueler s = test::TypischerSchueler();
    StartzustandSetzen(s.z, s.nb);
    NotenAnsicht& v = s.nb.ansicht;
    // Marks are missing, so only the start button is offered, and neither clearing nor point entry
    // is possible.
    EXPECT_TRUE(v.EingabeStartBut.sichtbar);
    EXPECT_FALSE(v.NotenLoeschenBut.aktiv);
    EXPECT_FALSE(v.P15But.aktiv);

    // Starting entry switches to page 5 and turns on the point buttons P0 to P15.
    EingabeStartButClick(s.z, s.nb);
    EXPECT_EQ(v.InfoSeite, 5);
    EXPECT_FALSE(v.EingabeStartBut.sichtbar);
    EXPECT_TRUE(v.NotenLoeschenBut.aktiv);
    EXPECT_FALSE(v.AbiturNoteBerechnenBut.aktiv);
    EXPECT_FALSE(v.NotenAendernBut.aktiv);
    EXPECT_TRUE(v.P0But.aktiv && v.P15But.aktiv);
    EXPECT_EQ(v.P11But.text, "11 P. (2)");

    s.AlleNoten(12, 13, 12);
    // Gives the project course different marks in its two Q1 half-years.
    s.Noten(10, {7, 11, -1, -1, -1});  // project course: two different marks
    // Setting a mark through the marker lets the view see a complete table, which enables the
    // computation.
    NoteSetzen(s.z, s.nb, 11);         // marker on Q1.1 of entry 1
    EXPECT_TRUE(v.AbiturNoteBerechnenBut.aktiv);
    // The computation aligns the project course's Q1.1 mark to its Q1.2 mark, so 7 becomes 11, and
    // reports this in the returned message.
    const std::string meldung = AbiturNoteBerechnenButClick(s.z, s.nb);
    EXPECT_EQ(meldung, "Die Note aus Q1.1 des Projektkurses wurde an das zweite Halbjahr angepasst.");
    EXPECT_EQ(s.z.Noten[0][9], 11);
    EXPECT_EQ(v.Ausgewertet, 1);
    EXPECT_EQ(v.InfoSeite, 0);
    EXPECT_TRUE(v.NotenAendernBut.aktiv);
    EXPECT_FALSE(v.AbiturNoteBerechnenBut.aktiv);
    EXPECT_TRUE(v.GewerteteKurseBut.aktiv && v.NichtGewerteteKurseBut.aktiv && v.DefiziteBut.aktiv &&
                v.AbiturPruefungenBut.aktiv);
    EXPECT_FALSE(v.P5But.aktiv);
    EXPECT_TRUE(v.FreudeImage.sichtbar);
    EXPECT_FALSE(v.TrauerImage.sichtbar);
    EXPECT_EQ(s.z.NotenBerechnet, 1);
    // Equal marks: no message the second time.
    EXPECT_EQ(AbiturNoteBerechnenButClick(s.z, s.nb), "");

    // The test moves to info page 2 first, to check that changing marks returns to page 5 from any
    // page.
    DefiziteButClick(s.nb);
    EXPECT_EQ(v.InfoSeite, 2);
    // The marker position must survive leaving entry and starting it again.
    const std::pair<int, int> marke = Marke(s);
    NotenAendernButClick(s.nb);
    EXPECT_EQ(v.Ausgewertet, 0);
    EXPECT_EQ(v.InfoSeite, 5);
    EXPECT_TRUE(v.AbiturNoteBerechnenBut.aktiv);
    EXPECT_FALSE(v.NotenAendernBut.aktiv);
    EXPECT_FALSE(v.DefiziteBut.aktiv);
    EXPECT_TRUE(v.P5But.aktiv);
    EXPECT_FALSE(v.FreudeImage.sichtbar);
    EXPECT_EQ(Marke(s), marke);
}

TEST(NotenFenster, NichtBestandenZeigtTrauer) {
    Schueler s = test::TypischerSchueler();
    // With these marks the result is a fail, shown by the sad image, and the computation is still
    // recorded as done.
    s.AlleNoten(10, 10, 3);
    AbiturNoteBerechnenButClick(s.z, s.nb);
    EXPECT_TRUE(s.nb.ansicht.TrauerImage.sichtbar);
    EXPECT_FALSE(s.nb.ansicht.FreudeImage.sichtbar);
    EXPECT_EQ(s.z.NotenBerechnet, 1);
}

TEST(NotenFenster, AlleNotenLoeschenNurNachJa) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(10, 10, 10);
    AbiturNoteBerechnenButClick(s.z, s.nb);
    const auto noten = s.z.Noten;
    // Without confirmation nothing is cleared and the computed result stays valid.
    NotenLoeschenClick(s.z, s.nb, false);
    EXPECT_EQ(s.z.Noten, noten);
    EXPECT_EQ(s.z.NotenBerechnet, 1);

    // With confirmation every cell of all 11 entries returns to -1, and the view goes back to
    // entry with all 44 taken cells missing.
    NotenLoeschenClick(s.z, s.nb, true);
    for (int k = 0; k < 11; ++k) {
        for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(s.z.Noten[slot][k], -1);
    }
    const NotenAnsicht& v = s.nb.ansicht;
    EXPECT_EQ(s.z.NotenBerechnet, 0);
    EXPECT_EQ(v.InfoSeite, 5);
    EXPECT_EQ(v.Ausgewertet, 0);
    EXPECT_FALSE(v.AbiturNoteBerechnenBut.aktiv);
    EXPECT_FALSE(v.GewerteteKurseBut.aktiv);
    EXPECT_FALSE(v.FreudeImage.sichtbar);
    EXPECT_EQ(v.FehlendeNoten, 44);
    // The button stays off while marks are missing, whatever a caller does.
    EXPECT_EQ(AbiturNoteBerechnenButClick(s.z, s.nb), "");
    EXPECT_EQ(v.Ausgewertet, 0);
}

}  // namespace
}  // namespace kl
