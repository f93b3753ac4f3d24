/*
 * Tests how the grade table is built from a student's plan: which entries appear and in what
 * order, their names, short names, subject groups and kinds, and which of the five slots each
 * entry takes. The table is held twice, in 0-based arrays in s.z and in 1-based arrays in
 * s.nb.satz. TabellePruefen checks that both copies agree with an expected list. Most tests change
 * fields of the plan on the typical fixture, call Aufbauen to rebuild, and read the result through
 * s.Art(entry, slot). A rebuild must also keep stored marks whose cell stays taken and drop those
 * whose cell does not.
 */
#include <gtest/gtest.h>

#include "grades/beispiele.h"
#include "grades/notenmodell.h"

namespace kl {
namespace {

using test::Schueler;
using Z = ZählartTyp;

// One expected row: long name, short name, subject group, kind, and the count pattern for slots 1
// to 5.
struct Erwartet {
    const char* name;
    const char* kurz;
    std::int32_t gruppe;
    FachArtTyp art;
    std::array<Z, 5> zaehlart;
};

// Slot patterns: all four half-years with or without the exam slot, only Q1, or only Q2.
constexpr std::array<Z, 5> kVoll{Z::Belegt, Z::Belegt, Z::Belegt, Z::Belegt, Z::nichtbelegt};
constexpr std::array<Z, 5> kVollAbi{Z::Belegt, Z::Belegt, Z::Belegt, Z::Belegt, Z::Abi};
constexpr std::array<Z, 5> kNurQ1{Z::Belegt, Z::Belegt, Z::nichtbelegt, Z::nichtbelegt, Z::nichtbelegt};
constexpr std::array<Z, 5> kNurQ2{Z::nichtbelegt, Z::nichtbelegt, Z::Belegt, Z::Belegt, Z::nichtbelegt};

void TabellePruefen(const Schueler& s, const std::vector<Erwartet>& erwartet) {
    // Both copies of the entry count must match the expected length before rows are compared;
    // otherwise indexing would run past the table.
    ASSERT_EQ(s.z.NotenKursZahl, static_cast<int>(erwartet.size()));
    ASSERT_EQ(s.nb.satz.NotenKursZahl, static_cast<int>(erwartet.size()));
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        // Entry numbers are 1-based in s.nb.satz and in Art, while s.z is indexed with i.
        const int e = static_cast<int>(i) + 1;
        SCOPED_TRACE("Eintrag " + std::to_string(e));
        EXPECT_EQ(s.nb.satz.NotenFachName[e], erwartet[i].name);
        EXPECT_EQ(s.z.NotenKursName[i], erwartet[i].kurz);
        EXPECT_EQ(s.nb.satz.Fachgruppe[e], erwartet[i].gruppe);
        EXPECT_EQ(s.z.NotenFachArt[i], erwartet[i].art);
        EXPECT_EQ(s.nb.satz.NotenFachArt[e], erwartet[i].art);
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(s.Art(e, slot), erwartet[i].zaehlart[slot - 1]) << "Slot " << slot;
    }
}

TEST(Notentabelle, VierzehnEintraegeInIhrerReihenfolge) {
    const Schueler s = test::VierzehnFaecher();
    // In the fourteen-entry fixture the exam subjects carry the exam slot, the project course and
    // Musik end after Q1, and the two additional courses and Literatur start in Q2.
    TabellePruefen(s, {
                          {"Englisch (ab 5)", "Eng", 100, FachArtTyp::LKs, kVollAbi},
                          {"Französisch (ab 7)", "Fra", 100, FachArtTyp::Gk, kVoll},
                          {"Biologie", "Bio", 200, FachArtTyp::Gk, kVoll},
                          {"Deutsch", "Deu", 110, FachArtTyp::Ab3, kVollAbi},
                          {"Mathematik", "Mat", 700, FachArtTyp::LKs, kVollAbi},
                          {"Sport", "Spo", 600, FachArtTyp::Gk, kVoll},
                          {"Erdkunde", "Erd", 300, FachArtTyp::Ab4, kVollAbi},
                          {"Philosophie", "Phil", 300, FachArtTyp::Gk, kVoll},
                          {"Musik", "Mu", 500, FachArtTyp::Gk, kNurQ1},
                          {"Informatik", "Inf", 200, FachArtTyp::Gk, kVoll},
                          {"Theater und Lit.", "The.Lit.", 1600, FachArtTyp::Pjku, kNurQ1},
                          {"Geschichte", "Ge", 300, FachArtTyp::Zk, kNurQ2},
                          {"Sozialwiss.", "Sowi", 300, FachArtTyp::Zk, kNurQ2},
                          {"Literatur", "Lit", 500, FachArtTyp::Gk, kNurQ2},
                      });
}

TEST(Notentabelle, WissenschaftlicherSchwerpunktMitReligionUndProjektkurs) {
    const Schueler s = test::TypischerSchueler();
    // This is the typical fixture most tests use: eleven entries, exams on Biologie, Deutsch,
    // Mathematik and Sozialwiss., the project course as entry 10 and one additional course as
    // entry 11.
    TabellePruefen(s, {
                          {"Englisch (ab 5)", "Eng", 100, FachArtTyp::Gk, kVoll},
                          {"Biologie", "Bio", 200, FachArtTyp::LKs, kVollAbi},
                          {"Chemie", "Che", 200, FachArtTyp::Gk, kVoll},
                          {"Deutsch", "Deu", 110, FachArtTyp::LKs, kVollAbi},
                          {"Mathematik", "Mat", 700, FachArtTyp::Ab3, kVollAbi},
                          {"Sport", "Spo", 600, FachArtTyp::Gk, kVoll},
                          {"Sozialwiss.", "Sowi", 300, FachArtTyp::Ab4, kVollAbi},
                          {"kath. Religion", "ka.Rel", 900, FachArtTyp::Gk, kVoll},
                          {"Kunst", "Kun", 500, FachArtTyp::Gk, kVoll},
                          {"Schüler experi.", "Sch.ex.", 1600, FachArtTyp::Pjku, kNurQ1},
                          {"Geschichte", "Ge", 300, FachArtTyp::Zk, kNurQ2},
                      });
}

TEST(Notentabelle, SpracheAlsWahlfachIstSprachgruppe) {
    Schueler s = test::TypischerSchueler();
    // With an elective instead of the project course, entry 10 holds the Wa1 subject. Latein there
    // is filed in group 100 like the other languages and counted as Gk.
    s.z.PKArt = PKArtTyp::Wahlfach;
    s.z.Fach(RasterTyp::Wa1) = FachTyp::L7;
    s.Aufbauen();
    EXPECT_EQ(s.nb.satz.NotenFachName[10], "Latein (ab 7)");
    EXPECT_EQ(s.nb.satz.Fachgruppe[10], 100);
    EXPECT_EQ(s.z.NotenFachArt[9], FachArtTyp::Gk);
}

TEST(Notentabelle, KunstAlsWahlfachEndetNachQ1WennLiteraturFolgt) {
    Schueler s = test::TypischerSchueler();
    s.z.PKArt = PKArtTyp::Wahlfach;
    s.z.Fach(RasterTyp::Wa1) = FachTyp::Ku;
    s.z.Fach(RasterTyp::KM) = FachTyp::Mu;
    // Literatur replaces the art or music course in Q2, which grows the table to 12 entries.
    s.z.KMErsatzQ2 = KMErsatzTyp::Literatur;
    s.Aufbauen();
    ASSERT_EQ(s.z.NotenKursZahl, 12);
    EXPECT_EQ(s.nb.satz.NotenFachName[10], "Kunst");
    // Kunst in entry 10 stops after Q1 because Literatur follows, and entry 9, now Musik, is
    // untaken in Q2.2.
    EXPECT_EQ(s.Art(10, 3), Z::nichtbelegt);
    EXPECT_EQ(s.Art(9, 4), Z::nichtbelegt);
    EXPECT_EQ(s.nb.satz.NotenFachName[12], "Literatur");
    // Literatur itself starts only in Q2.1.
    EXPECT_EQ(s.Art(12, 1), Z::nichtbelegt);
    EXPECT_EQ(s.Art(12, 3), Z::Belegt);
}

TEST(Notentabelle, AbwahlenUndSportbefreiungMachenHalbjahreFrei) {
    Schueler s = test::TypischerSchueler();
    s.z.PKArt = PKArtTyp::Beides;
    s.z.AbwahlEt = AbwahlTyp::NachQ21;
    s.z.AbwahlKM = AbwahlTyp::NachQ12;
    s.z.AbwahlWa1 = AbwahlTyp::NachQ11;
    s.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    s.z.Fach(RasterTyp::Sp) = FachTyp::leer;
    s.z.ErsatzfachVon = 1;  // EF half-years of the range change nothing here
    s.z.ErsatzfachBis = 4;
    // Marks are filled before the rebuild, so the test can see which ones are dropped.
    s.AlleNoten(9, 9, 9);
    s.Aufbauen();
    // Deselecting after Q2.1 frees Q2.2 of entry 8, after Q1.2 frees Q2.1 of entry 9, and after
    // Q1.1 frees Q1.2 of entry 10.
    EXPECT_EQ(s.Art(8, 3), Z::Belegt);
    EXPECT_EQ(s.Art(8, 4), Z::nichtbelegt);
    EXPECT_EQ(s.Art(9, 3), Z::nichtbelegt);
    EXPECT_EQ(s.Art(10, 1), Z::Belegt);
    EXPECT_EQ(s.Art(10, 2), Z::nichtbelegt);
    // Sport with no substitute over half-years 1 to 4 frees Q1.1 and Q1.2 of entry 6, while Q2.1,
    // outside the range, stays taken.
    EXPECT_EQ(s.Art(6, 1), Z::nichtbelegt);
    EXPECT_EQ(s.Art(6, 2), Z::nichtbelegt);
    EXPECT_EQ(s.Art(6, 3), Z::Belegt);
    // A half-year that is no longer taken loses its mark; the others keep theirs.
    EXPECT_EQ(s.z.Noten[3][7], -1);
    EXPECT_EQ(s.z.Noten[2][7], 9);
    EXPECT_EQ(s.z.Noten[0][5], -1);
    EXPECT_EQ(s.z.Noten[2][5], 9);
}

TEST(Notentabelle, SportMitErsatzfachHeisstNachDemErsatzfach) {
    Schueler s = test::TypischerSchueler();
    s.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    // Chemie as substitute over half-years 1 to 6 renames the entry in both its long and short
    // form.
    s.z.Fach(RasterTyp::Sp) = FachTyp::Ch;
    s.z.ErsatzfachVon = 1;
    s.z.ErsatzfachBis = 6;
    s.a.AktHalbjahr = 1;
    s.Aufbauen();
    EXPECT_EQ(s.nb.satz.NotenFachName[6], "Sport/Che");
    EXPECT_EQ(s.z.NotenKursName[5], "Spo/Che");
    EXPECT_EQ(s.Art(6, 1), Z::Belegt);  // a substitute keeps the half-years taken

    s.z.ErsatzfachBis = 2;  // ends in EF: the course is sport again
    s.Aufbauen();
    EXPECT_EQ(s.nb.satz.NotenFachName[6], "Sport");
}

TEST(Notentabelle, SportbefreiungUeberAlleHalbjahreLaesstSportOhneKurs) {
    Schueler s = test::TypischerSchueler();
    s.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    s.z.Fach(RasterTyp::Sp) = FachTyp::leer;
    s.z.ErsatzfachVon = 1;
    s.z.ErsatzfachBis = 6;
    s.Aufbauen();
    // An exemption with no substitute over every half-year leaves all five slots of entry 6
    // untaken.
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(s.Art(6, slot), Z::nichtbelegt);
}

TEST(Notentabelle, NeuaufbauBehaeltNotenUndPruefungsnoten) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(8, 11, 7);
    // A rebuild with nothing changed must leave every mark as it was.
    const auto vorher = s.z.Noten;
    s.Aufbauen();
    EXPECT_EQ(s.z.Noten, vorher);

    // An exam field taken away drops the exam mark; the Q-phase marks stay with the entry.
    s.z.AbiWahl[AbiGW] = 0;
    s.z.AbiWahl[AbiEt] = 4;
    s.Aufbauen();
    EXPECT_EQ(s.z.Noten[4][6], -1);
    EXPECT_EQ(s.z.Noten[0][6], 8);
    EXPECT_EQ(s.z.Noten[4][7], -1);  // the new exam subject starts without an exam mark
    EXPECT_EQ(s.z.Noten[0][7], 8);
}

TEST(Notentabelle, FachArtSetzenNachAbiturfeld) {
    Schueler s = test::TypischerSchueler();
    struct Fall {
        int wahl;
        FachArtTyp art;
        Z abi;
    };
    // AbiWahl 1 and 2 give LKs, 3 gives Ab3 and 4 gives Ab4, each with the exam slot. The value 0
    // and values outside 1..4 keep the passed default Zk and get no exam slot.
    for (const Fall& f :
         {Fall{1, FachArtTyp::LKs, Z::Abi}, Fall{2, FachArtTyp::LKs, Z::Abi}, Fall{3, FachArtTyp::Ab3, Z::Abi},
          Fall{4, FachArtTyp::Ab4, Z::Abi}, Fall{0, FachArtTyp::Zk, Z::nichtbelegt},
          Fall{7, FachArtTyp::Zk, Z::nichtbelegt}, Fall{-3, FachArtTyp::Zk, Z::nichtbelegt}}) {
        s.z.AbiWahl[AbiDe] = f.wahl;
        // With second argument 1 the kind follows AbiWahl[AbiDe], and the result is written to
        // entry 4 of s.nb.satz.
        FachArtSetzen(s.z, s.nb.satz, 1, 4, FachArtTyp::Zk);
        EXPECT_EQ(s.nb.satz.NotenFachArt[4], f.art) << f.wahl;
        // NotenZaehlArt in satz is indexed by slot 1..5 first, then by entry.
        EXPECT_EQ(s.nb.satz.NotenZaehlArt[5][4], f.abi) << f.wahl;
    }
    FachArtSetzen(s.z, s.nb.satz, 12, 4, FachArtTyp::Pjku);  // no Abitur field
    EXPECT_EQ(s.nb.satz.NotenFachArt[4], FachArtTyp::Pjku);
}

// A plan holds its subjects as bytes, any of 0..255 after a damaged file. The rules
// for single subjects (the evaluation's Informatik, Geschichte, Sozialwiss. and
// Philosophie; art, music and the courses replacing them in Q2) ask the entry's
// subject; for every byte in every row they must see a subject exactly where the
// entry carries its name, and art or music must end after Q1 exactly where an entry
// named like a replacement course stands.
TEST(Notentabelle, FachregelnFolgenDemNamenFuerJedesGespeicherteByte) {
    struct Zeile {
        const char* name;
        // Each row names a plan field and how to store a subject byte in it.
        void (*setzen)(Schueler&, FachTyp);
    };
    const Zeile zeilen[] = {
        {"FS1", [](Schueler& s, FachTyp f) { s.z.Fach(RasterTyp::FS1) = f; }},
        {"FS2",
         [](Schueler& s, FachTyp f) {
             // FS2 only counts with the language emphasis, so that emphasis is set along with it.
             s.z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
             s.z.Fach(RasterTyp::FS2) = f;
         }},
        {"NW1", [](Schueler& s, FachTyp f) { s.z.Fach(RasterTyp::NW1) = f; }},
        {"NW2", [](Schueler& s, FachTyp f) { s.z.Fach(RasterTyp::NW2) = f; }},
        {"GW", [](Schueler& s, FachTyp f) { s.z.Fach(RasterTyp::GW) = f; }},
        {"Et", [](Schueler& s, FachTyp f) { s.z.Fach(RasterTyp::Et) = f; }},
        {"KM", [](Schueler& s, FachTyp f) { s.z.Fach(RasterTyp::KM) = f; }},
        {"Wa1", [](Schueler& s, FachTyp f) { s.z.Fach(RasterTyp::Wa1) = f; }},
        {"PK", [](Schueler& s, FachTyp f) { s.z.Fach(RasterTyp::PK) = f; }},
        {"ZK1", [](Schueler& s, FachTyp f) { s.d.ZK1 = f; }},
    };
    // These are the subjects whose rules the test checks.
    constexpr FachTyp kRegelfaecher[] = {FachTyp::Inf, FachTyp::Ge, FachTyp::Sw, FachTyp::Pl,
                                         FachTyp::Ku,  FachTyp::Mu, FachTyp::Lit};
    // True when entry e carries one of the given long names.
    auto heisst = [](const Schueler& s, int e, std::initializer_list<std::string_view> namen) {
        for (std::string_view n : namen)
            if (s.nb.satz.NotenFachName[e] == n) return true;
        return false;
    };
    // 10 rows × 2 replacement settings × 256 bytes = 5120 rebuilt plans.
    for (const Zeile& zeile : zeilen) {
        for (KMErsatzTyp ersatz : {KMErsatzTyp::Keiner, KMErsatzTyp::Vokalpraxis}) {
            for (int b = 0; b < 256; ++b) {
                SCOPED_TRACE(std::string(zeile.name) + " Byte " + std::to_string(b) + " KMErsatzQ2 " +
                             std::to_string(Byte(ersatz)));
                Schueler s = test::TypischerSchueler();
                s.z.PKArt = PKArtTyp::Beides;  // the first elective and the project course both have entries
                s.z.KMErsatzQ2 = ersatz;
                // Every byte value is stored, including values with no named subject.
                zeile.setzen(s, AusByte<FachTyp>(static_cast<std::uint8_t>(b)));
                s.Aufbauen();
                const int n = Kurszahl(s.z);
                bool ersatzkurs = false;
                // The first pass checks that subject and name agree for each rule subject. It also
                // records whether any entry is a replacement course, which the second pass needs.
                for (int e = 1; e <= n; ++e) {
                    for (FachTyp f : kRegelfaecher)
                        EXPECT_EQ(s.nb.satz.NotenFach[e] == f, s.nb.satz.NotenFachName[e] == FachWahlName(f))
                            << "Eintrag " << e << " Fach " << FachWahlName(f);
                    ersatzkurs |= heisst(s, e, {"Literatur", "vokalprakt. GK", "instrumentalprakt. GK"});
                }
                // The second pass checks that additional and replacement courses start in Q2 and
                // the project course ends after Q1. Kunst or Musik must end after Q1 only when
                // some replacement course exists.
                for (int e = 1; e <= n; ++e) {
                    const FachArtTyp art = s.nb.satz.NotenFachArt[e];
                    const bool nurQ2 =
                        art == FachArtTyp::Zk || heisst(s, e, {"Literatur", "vokalprakt. GK", "instrumentalprakt. GK"});
                    const bool nurQ1 = art == FachArtTyp::Pjku || (ersatzkurs && heisst(s, e, {"Kunst", "Musik"}));
                    EXPECT_EQ(s.Art(e, 1), nurQ2 ? Z::nichtbelegt : Z::Belegt) << "Eintrag " << e;
                    EXPECT_EQ(s.Art(e, 3), nurQ1 ? Z::nichtbelegt : Z::Belegt) << "Eintrag " << e;
                }
            }
        }
    }
}

TEST(Notentabelle, BeschaedigteWerteAusEinerDateiBleibenImRahmen) {
    Schueler s = test::TypischerSchueler();
    s.z.NotenKursZahl = 200;
    s.z.Noten[0][0] = 99;
    s.z.Noten[1][0] = -7;
    // An invalid count value at an index beyond the real entries.
    s.z.NotenZaehlArt[0][14] = static_cast<Z>(200);
    // The rebuild resets the entry count to the 11 the plan yields and clears the out-of-range
    // marks 99 and -7 to -1.
    s.Aufbauen();
    EXPECT_EQ(s.z.NotenKursZahl, 11);
    EXPECT_EQ(s.z.Noten[0][0], -1);
    EXPECT_EQ(s.z.Noten[1][0], -1);
}

}  // namespace
}  // namespace kl
