// The rule on the lower-secondary languages, on paths written field by field:
// the two flags the panel computes at activation, and the answer table.
#include "check/sprachen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kl {
namespace {

using R = RasterTyp;
using enum FachTyp;

// One flag case: a test name, a builder that edits a default state, and the results expected from
// NeueFSGewaehltBerechnen and I9GewaehltBerechnen.
struct FlagFall {
    std::string name;
    void (*bauen)(LaufbahnZustand&);
    bool neueFS;
    bool i9;
};

class Flags : public testing::TestWithParam<FlagFall> {};

// Each case starts from a default-constructed state. Only the fields its builder sets differ, so a
// flag can depend only on those fields or on the defaults.
TEST_P(Flags, NewLanguageAndItalianThroughEF) {
    LaufbahnZustand z;
    GetParam().bauen(z);
    EXPECT_EQ(NeueFSGewaehltBerechnen(z), GetParam().neueFS);
    EXPECT_EQ(I9GewaehltBerechnen(z), GetParam().i9);
}

// The cases pair a placement with the settings that decide whether it counts. For example, I0 in
// Wa1 alone gives false. Adding PKArt Wahlfach gives true. Beides with a drop after Q2.1 gives
// false again.
const FlagFall kFlags[] = {
    {"Nothing", [](LaufbahnZustand&) {}, false, false},
    {"NewLanguageInFS1", [](LaufbahnZustand& z) { z.Fach(R::FS1) = I0; }, true, false},
    // FS2 counts only under the language focus.
    {"NewLanguageInFS2WithoutFocus", [](LaufbahnZustand& z) { z.Fach(R::FS2) = I1; }, false, false},
    {"NewLanguageInFS2UnderFocus",
     [](LaufbahnZustand& z) {
         z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
         z.Fach(R::FS2) = I1;
     },
     true, false},
    // The first elective counts only when it runs on to Q2.2 undropped.
    {"NewLanguageAsElectiveEndingAfterEF", [](LaufbahnZustand& z) { z.Fach(R::Wa1) = I0; }, false, false},
    {"NewLanguageAsContinuedElective",
     [](LaufbahnZustand& z) {
         z.PKArt = PKArtTyp::Wahlfach;
         z.Fach(R::Wa1) = I0;
     },
     true, false},
    {"NewLanguageAsElectiveDroppedAfterQ21",
     [](LaufbahnZustand& z) {
         // Beides would carry the elective on, but the drop after Q2.1 stops it before Q2.2. So
         // the new language is not flagged.
         z.PKArt = PKArtTyp::Beides;
         z.Fach(R::Wa1) = I0;
         z.AbwahlWa1 = AbwahlTyp::NachQ21;
     },
     false, false},
    {"ItalianInFS1", [](LaufbahnZustand& z) { z.Fach(R::FS1) = I9; }, false, true},
    {"ItalianAsFirstElective", [](LaufbahnZustand& z) { z.Fach(R::Wa1) = I9; }, false, true},
    // Row Wa2 under one in-depth course ends after EF.1 when so chosen.
    {"ItalianInWa2DroppedAfterEF1",
     [](LaufbahnZustand& z) {
         // With one in-depth course, Wa2 carries Italian through EF and sets the flag. Ending the
         // row after EF.1 clears it.
         z.VK10Art = VK10ArtTyp::EinVK;
         z.AbwahlEF = AbwahlEFTyp::NachEF1;
         z.Fach(R::Wa2) = I9;
     },
     false, false},
    {"ItalianInWa2ThroughEF",
     [](LaufbahnZustand& z) {
         z.VK10Art = VK10ArtTyp::EinVK;
         z.Fach(R::Wa2) = I9;
     },
     false, true},
    {"ItalianAsThirdElectiveThroughEF",
     [](LaufbahnZustand& z) {
         // Under KeinVK12, Italian in row VK1 counts like Wa2 above: set through EF, cleared when
         // EF ends after EF.1.
         z.VK10Art = VK10ArtTyp::KeinVK12;
         z.Fach(R::VK1) = I9;
     },
     false, true},
    {"ItalianAsThirdElectiveDroppedAfterEF1",
     [](LaufbahnZustand& z) {
         z.VK10Art = VK10ArtTyp::KeinVK12;
         z.AbwahlEF = AbwahlEFTyp::NachEF1;
         z.Fach(R::VK1) = I9;
     },
     false, false},
};

// Each case's name becomes the test name, so names must be unique and usable as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Sprachen, Flags, testing::ValuesIn(kFlags), [](const auto& info) { return info.param.name; });

// Inputs for SprachAntwort. Only Wa1 goes into the state; the two flags and both box answers are
// passed directly.
struct AntwortFall {
    std::string name;
    FachTyp wa1;  // the first elective (I0 or I9 makes that language taken)
    bool i9Gewaehlt, neueFS, zweiteBox, i9Box;
    std::optional<Hinweis> hinweis;
    bool drucken;
};

class Antworten : public testing::TestWithParam<AntwortFall> {};

TEST_P(Antworten, NoticeAndPrinting) {
    const AntwortFall& f = GetParam();
    LaufbahnZustand z;
    z.Fach(R::Wa1) = f.wa1;
    // The flags come from the case instead of being computed, so this table tests the answer rules
    // on their own. The flags need not match what the state would yield.
    const SprachUrteil u = SprachAntwort({z, f.i9Gewaehlt, f.neueFS, f.zweiteBox, f.i9Box});
    EXPECT_EQ(u.hinweis, f.hinweis);
    EXPECT_EQ(u.drucken, f.drucken);
}

// In every row, printing is expected exactly when no notice is. For example, both boxes ticked
// with I0 as first elective gives I0falschgewaehlt and no printing.
const AntwortFall kAntworten[] = {
    {"BothBoxesWithNewItalian", I0, false, false, true, true, Hinweis::I0falschgewaehlt, false},
    {"BothBoxesWithoutNewItalian", I9, true, false, true, true, std::nullopt, true},
    {"SecondLanguageWithItalianFrom9", I9, true, false, true, false, Hinweis::I9falschgewaehlt, false},
    {"SecondLanguageWithoutItalianFrom9", I0, false, true, true, false, std::nullopt, true},
    {"ItalianFrom9ThroughEF", leer, true, false, false, true, std::nullopt, true},
    {"ItalianFrom9NotThroughEF", I9, false, false, false, true, Hinweis::keinI9, false},
    {"NoBoxButItalianFrom9", leer, true, false, false, false, Hinweis::I9falschgewaehlt, false},
    {"NoBoxWithNewLanguage", leer, false, true, false, false, std::nullopt, true},
    {"NoBoxNoFurtherLanguage", leer, false, false, false, false, Hinweis::keinezweiteFS, false},
    // Italian from 9 and a new language both: the Italian answer comes first.
    {"NoBoxItalianBeforeNewLanguage", leer, true, true, false, false, Hinweis::I9falschgewaehlt, false},
};

INSTANTIATE_TEST_SUITE_P(Sprachen, Antworten, testing::ValuesIn(kAntworten),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kl
