/*
 * Tests how rows of the planning grid are tied to the view's controls. WahlSpalteSetzen fills a
 * row's choice box from a text list. FachSetzen stores a subject in the state and writes its text
 * and class colour into the row's year cells. The accessor functions map rows and indices to
 * single controls. Several tests mark or snapshot every control first, so a write outside the
 * expected cells fails. Rows and indices outside the tables are expected to change nothing or to
 * land on a fixed control.
 */
#include "core/raster.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gemeinsam/testnamen.h"

namespace kl {
namespace {

using R = RasterTyp;
using F = FachTyp;

// Only the non-empty entries of the list are loaded, in order, replacing the old entries. The box
// shows the first one with index -1, so nothing is selected.
TEST(WahlSpalteSetzen, LoadsOnlyFilledEntriesAndShowsEntryZeroWithoutSelecting) {
    Planer p;
    TextfeldTyp liste{};
    liste[0] = "Biologie";
    liste[3] = "Physik";
    liste[21] = "Informatik";
    p.v.WahlNW1.eintraege = {"alt"};
    p.v.WahlNW1.index = 0;
    WahlSpalteSetzen(p, R::NW1, liste);
    EXPECT_EQ(p.v.WahlNW1.eintraege, (std::vector<std::string>{"Biologie", "Physik", "Informatik"}));
    EXPECT_EQ(p.v.WahlNW1.text, "Biologie");
    EXPECT_EQ(p.v.WahlNW1.index, -1);
    EXPECT_EQ(p.z.Fach(R::NW1), F::leer);  // the state is not touched
}

// De and Ma have no choice box and 200 is no row. The copy taken before is compared with every
// control by name.
TEST(WahlSpalteSetzen, RowsWithoutChoiceAndUnknownRowsChangeNothing) {
    Planer p;
    const Planer vorher = p;
    WahlSpalteSetzen(p, R::De, FSListe.texte);
    WahlSpalteSetzen(p, R::Ma, FSListe.texte);
    WahlSpalteSetzen(p, static_cast<R>(200), FSListe.texte);
    bool gleich = true;
    p.v.FuerAlle([&](std::string_view name, const Steuerelement& s) {
        // Finde is called through a non-const Planer, hence the cast. A nullptr means the set of
        // controls changed.
        const Steuerelement* alt = const_cast<Planer&>(vorher).v.Finde(name);
        if (alt == nullptr || alt->text != s.text || alt->eintraege != s.eintraege) gleich = false;
    });
    EXPECT_TRUE(gleich);
}

// The sport row's box is the substitute-subject box; its list holds 14 texts ending in the "none"
// entry.
TEST(WahlSpalteSetzen, SportRowFillsTheSubstituteChoice) {
    Planer p;
    WahlSpalteSetzen(p, R::Sp, ErsatzfachListe.texte);
    ASSERT_EQ(p.v.WahlErsatzfach.eintraege.size(), 14u);
    EXPECT_EQ(p.v.WahlErsatzfach.eintraege.back(), "kein weiteres Ersatzfach");
}

// Which of the three year cells FachSetzen writes, per row.
struct ZellenFall {
    R raster;
    // Raw byte turned into PKArtTyp by AusByte. The flags say whether year cell 0, 1 and 2 must be
    // written.
    std::uint8_t pkArt;
    bool ef, q1, q2;
};
// Wa1 reaches Q1 and Q2 only with PKArt bytes 1 and 2. Wa2 and VK1 write only EF, PK only Q1, VK3
// only Q2. De, Ma and Sp write no cell.
const ZellenFall kZellenFaelle[] = {
    {R::FS1, 0, true, true, true},   {R::FS2, 0, true, true, true},   {R::NW1, 0, true, true, true},
    {R::NW2, 0, true, true, true},   {R::GW, 0, true, true, true},    {R::Et, 0, true, true, true},
    {R::KM, 0, true, true, true},    {R::Wa1, 0, true, false, false}, {R::Wa1, 1, true, true, true},
    {R::Wa1, 2, true, true, true},   {R::Wa2, 0, true, false, false}, {R::VK1, 0, true, false, false},
    {R::PK, 0, false, true, false},  {R::VK3, 0, false, false, true}, {R::De, 0, false, false, false},
    {R::Ma, 0, false, false, false}, {R::Sp, 0, false, false, false},
};

void PrintTo(const ZellenFall& f, std::ostream* os) {
    *os << RasterTitel(f.raster) << " (Zeile " << Nr(f.raster) << "), PKArt " << int(f.pkArt);
}

class FachSetzenZellen : public testing::TestWithParam<ZellenFall> {};

TEST_P(FachSetzenZellen, WritesExactlyTheRowsYears) {
    const ZellenFall& f = GetParam();
    Planer p;
    p.z.PKArt = AusByte<PKArtTyp>(f.pkArt);
    // Every control starts as "alt". Counting "Geschichte" afterwards then catches a write to any
    // control, not just the row's cells.
    p.v.FuerAlle([](std::string_view, Steuerelement& s) { s.text = "alt"; });
    FachSetzen(p, f.raster, F::Ge, "Geschichte");
    EXPECT_EQ(p.z.Fach(f.raster), F::Ge);
    const bool erwartet[3] = {f.ef, f.q1, f.q2};
    int geschrieben = 0;
    p.v.FuerAlle([&](std::string_view, const Steuerelement& s) { geschrieben += s.text == "Geschichte"; });
    int soll = 0;
    for (int j = 0; j < 3; ++j) {
        Steuerelement* zelle = ZellenSteuer(p.v, f.raster, j);
        if (erwartet[j]) {
            ++soll;
            ASSERT_NE(zelle, nullptr) << j;
            EXPECT_EQ(zelle->text, "Geschichte") << j;
        }
    }
    // Equal counts show that only the expected cells took the new text.
    EXPECT_EQ(geschrieben, soll) << "no other control may change";
}

INSTANTIATE_TEST_SUITE_P(AlleZeilen, FachSetzenZellen, testing::ValuesIn(kZellenFaelle),
                         [](const testing::TestParamInfo<ZellenFall>& i) {
                             // The PKArt byte keeps names unique, since row Wa1 appears three
                             // times.
                             return "Zeile" + std::to_string(Nr(i.param.raster)) + "_PK" +
                                    std::to_string(i.param.pkArt);
                         });

// KM1 and KM2 always show the subject text; KM3 shows the text that belongs to the KMErsatzQ2
// byte.
TEST(FachSetzen, ArtRowShowsTheQ2ReplacementText) {
    const struct {
        std::uint8_t ersatz;
        const char* q2;
    } faelle[] = {{0, "Kunst"}, {1, "Literatur"}, {2, "vokalprakt. Kurs"}, {3, "instrum. pr. Kurs"}};
    for (const auto& f : faelle) {
        Planer p;
        p.z.KMErsatzQ2 = AusByte<KMErsatzTyp>(f.ersatz);
        FachSetzen(p, R::KM, F::Ku, "Kunst");
        EXPECT_EQ(p.v.KM1.text, "Kunst");
        EXPECT_EQ(p.v.KM2.text, "Kunst");
        EXPECT_EQ(p.v.KM3.text, f.q2) << int(f.ersatz);
    }
}

// Emptying Wa1 after English under Wahlfach clears its cells and turns all three cells and the
// Abitur field silver.
TEST(FachSetzen, EmptyingAnElectiveRowClearsAndSilvers) {
    Planer p;
    p.z.PKArt = PKArtTyp::Wahlfach;
    FachSetzen(p, R::Wa1, F::E5, "Englisch");
    FachSetzen(p, R::Wa1, F::leer, "");
    for (const Steuerelement* s : {&p.v.Wa11, &p.v.Wa12, &p.v.Wa13, &p.v.AbiWa1}) {
        EXPECT_EQ(s->farbe, farben::Silber);
    }
    EXPECT_EQ(p.v.Wa11.text, "");
    EXPECT_EQ(p.v.Wa13.text, "");
    EXPECT_EQ(p.z.Fach(R::Wa1), F::leer);
}

// Colour tests in their order; nullopt = the previous colour stays.
struct FarbFall {
    R raster;
    F fach;
    std::optional<Farbe> farbe;
};
// A start colour that no case expects, so a kept colour is told apart from a newly written one.
const Farbe kVorher = farben::Purpur;
// Expected per row and subject: languages red except F6, which keeps the colour; Inf and Ph lime;
// Erd yellow; Mu and Ku fuchsia; leer silver. VKL, PKLT and VKF in Wa2 or VK1 turn silver, while
// VKD and project courses in Wa1 keep it. Numbers beyond the catalogue change nothing.
const FarbFall kFarbFaelle[] = {
    {R::Wa1, F::E5, farben::Rot},
    {R::Wa1, F::I1, farben::Rot},
    {R::Wa1, F::L7, farben::Rot},
    {R::Wa1, F::F6, std::nullopt},
    {R::Wa1, F::Inf, farben::Lime},
    {R::Wa1, F::Ph, farben::Lime},
    {R::Wa1, F::Erd, farben::Gelb},
    {R::Wa1, F::Mu, farben::Fuchsia},
    {R::Wa1, F::leer, farben::Silber},
    {R::Wa1, F::VKD, std::nullopt},
    {R::Wa1, F::PKSE, std::nullopt},
    {R::Wa1, F::Lit, std::nullopt},
    {R::Wa2, F::VKL, farben::Silber},
    {R::Wa2, F::Ku, farben::Fuchsia},
    {R::Wa2, F::PKSE, std::nullopt},
    {R::VK1, F::PKLT, farben::Silber},
    {R::VK1, F::PKPC, std::nullopt},
    {R::VK1, F::VKF, farben::Silber},
    {R::VK1, F::I0, farben::Rot},
    {R::VK1, static_cast<F>(200), std::nullopt},
    {R::Wa2, static_cast<F>(41), std::nullopt},
};

// A subject beyond the catalogue by its number.
std::string FachText(F f) { return Gueltig(f) ? std::string(FachWahlName(f)) : "Fach " + std::to_string(Nr(f)); }

void PrintTo(const FarbFall& f, std::ostream* os) {
    *os << RasterTitel(f.raster) << " (Zeile " << Nr(f.raster) << ") mit " << FachText(f.fach) << ": ";
    if (f.farbe) {
        *os << "Farbe " << int(f.farbe->r) << "/" << int(f.farbe->g) << "/" << int(f.farbe->b);
    } else {
        *os << "Farbe bleibt";
    }
}

class FachSetzenFarbe : public testing::TestWithParam<FarbFall> {};

TEST_P(FachSetzenFarbe, ColoursByClassInOrder) {
    const FarbFall& f = GetParam();
    Planer p;
    // Beides makes Wa1 run through Q2, so its later cells are written too. Those cells and the
    // Abitur field all start purple.
    p.z.PKArt = PKArtTyp::Beides;
    Steuerelement* zelle = ZellenSteuer(p.v, f.raster, 0);
    ASSERT_NE(zelle, nullptr);
    for (Steuerelement* s : {zelle, &p.v.Wa12, &p.v.Wa13, &p.v.AbiWa1}) s->farbe = kVorher;
    FachSetzen(p, f.raster, f.fach, FachName(f.fach));
    EXPECT_EQ(zelle->farbe, f.farbe.value_or(kVorher));
    if (f.raster == R::Wa1) {
        // The hidden Q1/Q2 cells and the Abitur field follow the EF cell.
        EXPECT_EQ(p.v.Wa12.farbe, zelle->farbe);
        EXPECT_EQ(p.v.Wa13.farbe, zelle->farbe);
        EXPECT_EQ(p.v.AbiWa1.farbe, zelle->farbe);
    } else {
        // Colouring another row must leave the Wa1 Abitur field purple.
        EXPECT_EQ(p.v.AbiWa1.farbe, kVorher);
    }
}

INSTANTIATE_TEST_SUITE_P(Klassen, FachSetzenFarbe, testing::ValuesIn(kFarbFaelle),
                         [](const testing::TestParamInfo<FarbFall>& i) {
                             return "Zeile" + std::to_string(Nr(i.param.raster)) + "_" +
                                    test::TestName(FachText(i.param.fach));
                         });

// With the default PKArt only Wa11 takes the text. Wa12 still turns yellow for history, so the
// hidden cells' colour follows the EF cell even when their text does not.
TEST(FachSetzen, WithoutContinuedElectiveTheHiddenCellsKeepTheirText) {
    Planer p;
    p.v.Wa12.text = "Physik";
    p.v.Wa13.text = "Physik";
    FachSetzen(p, R::Wa1, F::Ge, "Geschichte");
    EXPECT_EQ(p.v.Wa11.text, "Geschichte");
    EXPECT_EQ(p.v.Wa12.text, "Physik");
    EXPECT_EQ(p.v.Wa13.text, "Physik");
    EXPECT_EQ(p.v.Wa12.farbe, farben::Gelb);
}

// The Sp and De rows only update the state and leave SP1 as it was. Emptying GW keeps GW1's
// colour, unlike Wa1, which turns silver. Row 15 must pass without effect.
TEST(FachSetzen, FixedRowsOnlyStoreAndOtherRowsKeepTheirColour) {
    Planer p;
    p.v.Deu1.text = "Deutsch";
    p.v.SP1.text = "Sport";
    FachSetzen(p, R::Sp, F::leer, "");
    FachSetzen(p, R::De, F::Deu, "Deutsch");
    EXPECT_EQ(p.z.Fach(R::Sp), F::leer);
    EXPECT_EQ(p.z.Fach(R::De), F::Deu);
    EXPECT_EQ(p.v.SP1.text, "Sport");
    p.v.GW1.farbe = farben::Gelb;
    FachSetzen(p, R::GW, F::leer, "");
    EXPECT_EQ(p.v.GW1.farbe, farben::Gelb);
    FachSetzen(p, static_cast<R>(15), F::Bi, "Biologie");  // unknown row: nothing happens
}

// Years a row does not run in give nullptr, as do index 3 and -1: Wa2 in Q1, PK in EF. The maths
// EF cell is Edit15. Schriftl index 12 is Wa3BoxSchriftl.
TEST(Zugriff, RowsMapToTheirControls) {
    HauptAnsicht v;
    EXPECT_EQ(WahlSteuer(v, R::De), nullptr);
    EXPECT_EQ(WahlSteuer(v, R::Ma), nullptr);
    EXPECT_EQ(WahlSteuer(v, R::Sp), &v.WahlErsatzfach);
    EXPECT_EQ(WahlSteuer(v, R::VK1), &v.WahlVK10);
    EXPECT_EQ(WahlSteuer(v, R::VK3), &v.WahlVK30);
    EXPECT_EQ(WahlSteuer(v, static_cast<R>(99)), nullptr);
    EXPECT_EQ(ZellenSteuer(v, R::Ma, 0), &v.Edit15);
    EXPECT_EQ(ZellenSteuer(v, R::Sp, 0), &v.SP1);
    EXPECT_EQ(ZellenSteuer(v, R::Sp, 2), &v.Sp3);
    EXPECT_EQ(ZellenSteuer(v, R::Wa2, 1), nullptr);
    EXPECT_EQ(ZellenSteuer(v, R::PK, 0), nullptr);
    EXPECT_EQ(ZellenSteuer(v, R::PK, 1), &v.PK1);
    EXPECT_EQ(ZellenSteuer(v, R::VK3, 2), &v.VK33);
    EXPECT_EQ(ZellenSteuer(v, R::FS1, 3), nullptr);
    EXPECT_EQ(ZellenSteuer(v, R::FS1, -1), nullptr);
    EXPECT_EQ(&AbiSteuer(v, AbiDe), &v.AbiDeu);
    EXPECT_EQ(&AbiSteuer(v, AbiMa), &v.AbiMa);
    EXPECT_EQ(&AbiSteuer(v, AbiSp), &v.AbiSp);
    EXPECT_EQ(&AbiSteuer(v, AbiWa1), &v.AbiWa1);
    EXPECT_EQ(&SchriftlSteuer(v, Nr(R::De)), &v.DeuBoxSchriftl);
    EXPECT_EQ(&SchriftlSteuer(v, 12), &v.Wa3BoxSchriftl);
    EXPECT_EQ(&TitelSteuer(v, R::VK1), &v.VK1Titel);
    EXPECT_EQ(&TitelSteuer(v, R::VK3), &v.VK3Titel);
    // Out-of-range indices fall back to a real control instead of reading past a table.
    EXPECT_EQ(&AbiSteuer(v, 11), &v.AbiDeu);
    EXPECT_EQ(&SchriftlSteuer(v, -3), &v.FS1BoxSchriftl);
    EXPECT_EQ(&TitelSteuer(v, static_cast<R>(255)), &v.FS1Titel);
}

}  // namespace
}  // namespace kl
