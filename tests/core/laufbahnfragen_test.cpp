#include "core/laufbahnfragen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/kmersatz.h"

namespace kl {
namespace {

using R = RasterTyp;

// The drop questions side by side: they differ exactly in which drops they count.
struct AbwahlFall {
    const char* name;
    std::uint8_t byte;
    bool nachQ1, inQ2, durchQ1, vorQ2;
    int letztes, letztesOhneQ11;  // last half-year taken, 1 = EF.1 .. 6 = Q2.2
};

class Abwahlfragen : public ::testing::TestWithParam<AbwahlFall> {};

TEST_P(Abwahlfragen, EachCountsItsOwnDrops) {
    const AbwahlFall& f = GetParam();
    const auto a = AusByte<AbwahlTyp>(f.byte);
    EXPECT_EQ(AbgewaehltNachQ1(a), f.nachQ1);
    EXPECT_EQ(InQ2Belegt(a), f.inQ2);
    EXPECT_EQ(DurchQ1Belegt(a), f.durchQ1);
    EXPECT_EQ(VorQ2Abgewaehlt(a), f.vorQ2);
    EXPECT_EQ(LetztesHalbjahr(a), f.letztes);
    EXPECT_EQ(LetztesHalbjahrOhneQ11(a), f.letztesOhneQ11);
}

INSTANTIATE_TEST_SUITE_P(Werte, Abwahlfragen,
                         ::testing::Values(AbwahlFall{"Keine", 0, false, true, true, false, 6, 6},
                                           AbwahlFall{"NachQ11", 1, false, false, false, true, 3, 6},
                                           AbwahlFall{"NachQ12", 2, true, false, true, true, 4, 4},
                                           AbwahlFall{"NachQ21", 3, true, true, true, false, 5, 5},
                                           // A byte no box writes answers "no" to each.
                                           AbwahlFall{"Byte7", 7, false, false, false, false, 6, 6}),
                         [](const auto& i) { return std::string(i.param.name); });

// How far a new language reaches: the four questions part exactly where the
// first elective stops, so a rule asking the wrong one changes its answer here.
struct NeueFSFall {
    const char* name;
    R zeile;
    FachTyp fach;
    PKArtTyp pk;
    AbwahlTyp abwahlWa1;
    bool inEF, inQ1, inQ2, bisQ22;
    bool inEinerEFZeile;  // the hours' question, row VK1 counted
};

class NeueFSReichweite : public ::testing::TestWithParam<NeueFSFall> {};

TEST_P(NeueFSReichweite, EachQuestionAsksItsReach) {
    const NeueFSFall& f = GetParam();
    LaufbahnZustand z;
    z.Fach(f.zeile) = f.fach;
    z.PKArt = f.pk;
    z.AbwahlWa1 = f.abwahlWa1;
    EXPECT_EQ(NeueFSInEF(z), f.inEF);
    EXPECT_EQ(NeueFSInQ1(z), f.inQ1);
    EXPECT_EQ(NeueFSInQ2(z), f.inQ2);
    EXPECT_EQ(NeueFSBisQ22(z), f.bisQ22);
    EXPECT_EQ(NeueFSInEinerEFZeile(z), f.inEinerEFZeile);
}

using P = PKArtTyp;
using A = AbwahlTyp;
INSTANTIATE_TEST_SUITE_P(
    Zeilen, NeueFSReichweite,
    ::testing::Values(
        NeueFSFall{"KeineNeue", R::Wa1, FachTyp::F6, P::Wahlfach, A::Keine, false, false, false, false, false},
        NeueFSFall{"ErsteFremdsprache", R::FS1, FachTyp::I0, P::Projektkurs, A::Keine, true, true, true, true, true},
        // Under the sciences focus row FS2 is hidden and counts for nothing.
        NeueFSFall{"FS2OhneSprachschwerpunkt", R::FS2, FachTyp::I1, P::Projektkurs, A::Keine, false, false, false,
                   false, false},
        NeueFSFall{"Wa1NurInEF", R::Wa1, FachTyp::I0, P::Projektkurs, A::Keine, true, false, false, false, true},
        NeueFSFall{"Wa1BisQ22", R::Wa1, FachTyp::I0, P::Wahlfach, A::Keine, true, true, true, true, true},
        NeueFSFall{"Wa1NachQ21Abgewaehlt", R::Wa1, FachTyp::I0, P::Beides, A::NachQ21, true, true, true, false, true},
        NeueFSFall{"Wa1NachQ12Abgewaehlt", R::Wa1, FachTyp::I0, P::Wahlfach, A::NachQ12, true, true, false, false,
                   true},
        NeueFSFall{"Wa1NachQ11Abgewaehlt", R::Wa1, FachTyp::I1, P::Wahlfach, A::NachQ11, true, true, false, false,
                   true},
        // Row VK1 counts for the hours' extra EF lesson only.
        NeueFSFall{"VK1NurFuerDieStunden", R::VK1, FachTyp::I0, P::Wahlfach, A::Keine, false, false, false, false,
                   true},
        NeueFSFall{"Wa2EndetMitEF", R::Wa2, FachTyp::I1, P::Wahlfach, A::Keine, true, false, false, false, true}),
    [](const auto& i) { return std::string(i.param.name); });

// Every value the art/music box offers has its row, in the order of the values.
TEST(KMErsatz, EveryReplacementHasItsRowAndKeinerShowsNothing) {
    for (const auto& t : kKMErsatzTexte) {
        const KMErsatzZeile& z = KMErsatzVon(t.wert);
        EXPECT_EQ(z.wert, t.wert) << t.text;
        EXPECT_EQ(z.zelleGewaehlt.empty(), !KMErsetzt(t.wert)) << t.text;
        EXPECT_EQ(z.zettel.empty(), !KMErsetzt(t.wert)) << t.text;
    }
}

}  // namespace
}  // namespace kl
