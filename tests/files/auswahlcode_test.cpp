// The selection code: encoding, transport mapping, keyboard correction and decoding.
#include "files/auswahlcode.h"

#include <gtest/gtest.h>

#include <random>

#include "files/zeichensatz.h"
#include "gemeinsam/tastatur.h"

namespace kl {
namespace {

using F = FachTyp;
using R = RasterTyp;

// Builds a science-focus state with FS2 left at its default and Sp and Wa1 set to empty, so the
// encoder has to write the empty index of its tables. The two-letter names leave three of the five
// surname places to be filled.
LaufbahnZustand Naturwissenschaftlich() {
    LaufbahnZustand z;
    z.SchwerpunktArt = SchwerpunktArtTyp::Naturwissenschaft;
    z.Fach(R::FS1) = F::F7;
    z.Fach(R::NW1) = F::Ph;
    z.Fach(R::NW2) = F::Inf;
    z.Fach(R::Sp) = F::leer;
    z.Fach(R::GW) = F::Erd;
    z.Fach(R::Et) = F::Pl;
    z.Fach(R::KM) = F::Mu;
    z.Fach(R::Wa1) = F::leer;
    z.Fach(R::Wa2) = F::L7;
    z.VK10Art = VK10ArtTyp::EinVK;
    z.Fach(R::VK1) = F::VKE;
    z.PKArt = PKArtTyp::Wahlfach;
    z.Nachname = "Li";
    z.Vorname = "Bo";
    return z;
}

TEST(Auswahlcode, NaturwissenschaftlerOhneErsatzfachMitKurzenNamen) {
    const LaufbahnZustand z = Naturwissenschaftlich();
    const Auswahlcode c = AuswahlcodeBilden(z);
    // Position 1 holds two rows as a low part plus 6 times a high part, the same split
    // FachAusserhalbDerTabelle checks. F7 gives 1 and an empty Sp gives 14, so the value is 1 + 6
    // * 14 = 85.
    EXPECT_EQ(c[1], 1 + 84) << "F7 is SprachCode 1; Sp leer is FachCode 14";
    // Same split: Ph sits in the low part and the empty Wa1 (14) sits above it.
    EXPECT_EQ(c[2], 2 + 84);
    EXPECT_EQ(c[3], 3 + 6 * 5) << "Inf, Wa2 L7 = FachCode 5";
    EXPECT_EQ(c[4], 2 + 6 * 2) << "Erd, VK1 VKE under option 2";
    EXPECT_EQ(c[5], 2 + 4 * 1 + 8 * 0) << "no project part under PKArt 1";
    // Only bit 0 is checked, because the rest of position 14 holds other options.
    EXPECT_EQ(c[14] & 1, 1) << "science focus";
    EXPECT_EQ(c[15], 2 + 4 * 2);
    // Name places store each character minus 32. "Li" is followed by '*' as filler up to five
    // places, which positions 17 to 21 carry.
    const std::array<int, 5> li{'L' - 32, 'i' - 32, '*' - 32, '*' - 32, '*' - 32};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(c[17 + i], li[i]);
    // This is the end mark; the UnmoeglicherWert check refuses 35 at this position.
    EXPECT_EQ(c[27], 34);

    // Decoding overwrites a fresh state and returns the save name, joined as surname, underscore,
    // first name.
    LaufbahnZustand d;  // start-up defaults
    const std::string speichername = DecodiereScan(d, c);
    EXPECT_EQ(speichername, "Li_Bo");
    for (const R r : {R::FS1, R::NW1, R::NW2, R::Sp, R::GW, R::Et, R::KM, R::Wa1, R::Wa2, R::VK1, R::PK, R::VK3})
        EXPECT_EQ(d.Fach(r), z.Fach(r)) << "row " << Nr(r);
    // FS2 was never set in z, so it is checked apart from the loop and must come back empty.
    EXPECT_EQ(d.Fach(R::FS2), F::leer);
    EXPECT_EQ(d.SchwerpunktArt, SchwerpunktArtTyp::Naturwissenschaft);
    EXPECT_EQ(d.PKArt, PKArtTyp::Wahlfach);
    EXPECT_EQ(d.VK10Art, VK10ArtTyp::EinVK);
    EXPECT_EQ(d.Nachname, "Li");
    EXPECT_EQ(d.Vorname, "Bo");
}

// Wa1 is LK A ahead of Deutsch as LK B, which makes the quotient c[6] / 44 equal 1 (a quotient of
// 2 is refused, see LKFlagZwei). Decoding must restore this order and not swap the two LKs.
TEST(Auswahlcode, LKReihenfolgeWa1VorDeutsch) {
    LaufbahnZustand z = Naturwissenschaftlich();
    z.AbiWahl[AbiWa1] = 1;  // LK A
    z.AbiWahl[AbiDe] = 2;   // LK B
    z.AbiWahl[AbiNW1] = 3;
    z.AbiWahl[AbiGW] = 4;
    const Auswahlcode c = AuswahlcodeBilden(z);
    EXPECT_EQ(c[6] / 44, 1);
    LaufbahnZustand d;
    DecodiereScan(d, c);
    EXPECT_EQ(d.AbiWahl[AbiWa1], 1);
    EXPECT_EQ(d.AbiWahl[AbiDe], 2);
    EXPECT_EQ(d.AbiWahl[AbiNW1], 3);
    EXPECT_EQ(d.AbiWahl[AbiGW], 4);
}

// States the choice lists produce: encoding and decoding give the planning fields back.
struct Rundfall {
    const char* name;
    void (*setzen)(LaufbahnZustand&);
};
// Each case starts from the state the test body prepares and overwrites only what it needs.
// Together the cases vary the focus, the PK kind, the VK options, and names that are longer than
// five characters or empty.
const Rundfall kRundfaelle[] = {
    {"Sprachlich",
     [](LaufbahnZustand& z) {
         // Language focus: FS2 is used and NW2 is the row left empty. The case adds a substitute
         // subject from 3 to 5, sets both PK and an alternative PK, and chooses two VKs.
         z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
         z.Fach(R::FS1) = F::E5;
         z.Fach(R::FS2) = F::I0;
         z.Fach(R::NW1) = F::Bi;
         z.Fach(R::NW2) = F::leer;
         z.Fach(R::Sp) = F::Ku;
         z.ErsatzfachAktiv = ErsatzfachTyp::An;
         z.ErsatzfachVon = 3;
         z.ErsatzfachBis = 5;
         z.Fach(R::GW) = F::Sw;
         z.Fach(R::Et) = F::eR;
         z.Fach(R::KM) = F::Ku;
         z.Fach(R::Wa1) = F::I9;
         z.PKArt = PKArtTyp::Beides;
         z.Fach(R::PK) = F::PKPC;
         z.AlternativPK = F::PKTL;
         z.VK10Art = VK10ArtTyp::ZweiVK;
         z.Fach(R::Wa2) = F::VKM;
         z.Fach(R::VK1) = F::VKL;
         z.VK12Ja = VK12Typ::Ja;
         z.Fach(R::VK3) = F::VKE;
         z.KMErsatzQ2 = KMErsatzTyp::Instrumental;
         z.ZweiteFSSek1 = ZweiteFSTyp::Beide;
         z.AbwahlWa1 = AbwahlTyp::NachQ21;
         z.AbwahlEt = AbwahlTyp::NachQ12;
         z.AbwahlKM = AbwahlTyp::NachQ21;
         z.AbwahlEF = AbwahlEFTyp::NachEF1;
         z.AbiWahl[AbiFS1] = 2;
         z.AbiWahl[AbiFS2] = 1;
         z.AbiWahl[AbiSp] = 3;
         z.AbiWahl[AbiKM] = 4;
         // One written flag per row, in row order. The test body later clears the flag of the row
         // the focus leaves unused, whatever is set here.
         z.Schriftlich = {1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1};
         z.Nachname = "Ährlich";
         z.Vorname = "Zoë";
     }},
    {"DreiWahlfaecher",
     [](LaufbahnZustand& z) {
         // Ordinary subjects (Mu, Inf) stand in the VK rows under KeinVK12, and PK has no
         // alternative.
         z.Fach(R::FS1) = F::I9;
         z.Fach(R::NW1) = F::Ch;
         z.Fach(R::NW2) = F::Bi;
         z.Fach(R::Wa1) = F::Ge;
         z.VK10Art = VK10ArtTyp::KeinVK12;
         z.Fach(R::Wa2) = F::Mu;
         z.Fach(R::VK1) = F::Inf;
         z.PKArt = PKArtTyp::Projektkurs;
         z.Fach(R::PK) = F::PKSE;
         z.AlternativPK = F::leer;
         z.KMErsatzQ2 = KMErsatzTyp::Vokalpraxis;
         z.AbiWahl[AbiNW1] = 1;
         z.AbiWahl[AbiMa] = 2;
         z.AbiWahl[AbiWa1] = 3;
         z.AbiWahl[AbiEt] = 4;
         z.Schriftlich[static_cast<std::size_t>(Nr(R::Et))] = 1;
         // y, z, Y and Z are the letters LayoutKorrektur swaps, so the round trip must return them
         // unchanged.
         z.Nachname = "yzYZ`+=-";
         z.Vorname = "ùßü";
     }},
    {"NurLKA",
     [](LaufbahnZustand& z) {
         // Only LK A is chosen and the first name is empty, so an empty name must decode back to
         // empty despite the filler in the name places.
         z.Fach(R::FS1) = F::E5;
         z.Fach(R::NW1) = F::Bi;
         z.Fach(R::NW2) = F::Ch;
         z.VK10Art = VK10ArtTyp::KeinVK11;
         z.Fach(R::VK1) = F::leer;
         z.AbiWahl[AbiGW] = 1;
         z.Nachname = "Ö";
         z.Vorname = "";
     }},
};

// The case by its name in failure messages instead of a byte dump.
void PrintTo(const Rundfall& f, std::ostream* os) { *os << f.name; }
class Rundweg : public ::testing::TestWithParam<Rundfall> {};

// GW, Et and KM get values before the case runs, so a case that leaves them alone still encodes
// real subjects.
TEST_P(Rundweg, DekodiertDieKodiertenFelder) {
    LaufbahnZustand z;
    z.Fach(R::GW) = F::Ge;
    z.Fach(R::Et) = F::kR;
    z.Fach(R::KM) = F::Ku;
    GetParam().setzen(z);
    // The row the focus leaves unused is oral and empty.
    const R ungenutzt = z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache ? R::NW2 : R::FS2;
    // Schriftlich is indexed by row number, hence the Nr lookup.
    z.Schriftlich[static_cast<std::size_t>(Nr(ungenutzt))] = 0;
    const Auswahlcode c = AuswahlcodeBilden(z);
    // Every position must be non-negative and travel as at most 94, the highest code set B value
    // that JederDruckwertWirdVonZbarGelesen prints.
    for (int i = 1; i <= 27; ++i) {
        EXPECT_GE(c[static_cast<std::size_t>(i)], 0) << i;
        EXPECT_LE(TransportWert(i, c[static_cast<std::size_t>(i)]), 94) << i;
    }
    LaufbahnZustand d;
    // A mark and NotenBerechnet are set before decoding. The code carries no marks, so Noten must
    // survive untouched.
    d.Noten[1][2] = 13;
    d.NotenBerechnet = 1;
    DecodiereScan(d, c);
    for (const R r :
         {R::FS1, R::FS2, R::NW1, R::NW2, R::Sp, R::GW, R::Et, R::KM, R::Wa1, R::Wa2, R::VK1, R::PK, R::VK3})
        EXPECT_EQ(d.Fach(r), z.Fach(r)) << "row " << Nr(r);
    EXPECT_EQ(d.AbiWahl, z.AbiWahl);
    for (const R r : {R::FS1, R::FS2, R::NW1, R::NW2, R::Sp, R::GW, R::Et, R::KM, R::Wa1, R::Wa2, R::VK1})
        EXPECT_EQ(d.Schriftlich[static_cast<std::size_t>(Nr(r))], z.Schriftlich[static_cast<std::size_t>(Nr(r))])
            << "written " << Nr(r);
    EXPECT_EQ(d.AlternativPK, z.AlternativPK);
    EXPECT_EQ(d.SchwerpunktArt, z.SchwerpunktArt);
    EXPECT_EQ(d.KMErsatzQ2, z.KMErsatzQ2);
    EXPECT_EQ(d.VK12Ja, z.VK12Ja);
    EXPECT_EQ(d.AbwahlEF, z.AbwahlEF);
    EXPECT_EQ(d.ErsatzfachAktiv, z.ErsatzfachAktiv);
    EXPECT_EQ(d.ZweiteFSSek1, z.ZweiteFSSek1);
    EXPECT_EQ(d.AbwahlWa1, z.AbwahlWa1);
    EXPECT_EQ(d.AbwahlEt, z.AbwahlEt);
    EXPECT_EQ(d.AbwahlKM, z.AbwahlKM);
    EXPECT_EQ(d.PKArt, z.PKArt);
    EXPECT_EQ(d.VK10Art, z.VK10Art);
    EXPECT_EQ(d.ErsatzfachVon, z.ErsatzfachVon);
    EXPECT_EQ(d.ErsatzfachBis, z.ErsatzfachBis);
    // There are only five name places, so longer names come back shortened as AufZeichenKuerzen
    // does with 5.
    EXPECT_EQ(d.Nachname, AufZeichenKuerzen(z.Nachname, 5));
    EXPECT_EQ(d.Vorname, AufZeichenKuerzen(z.Vorname, 5));
    EXPECT_EQ(d.Noten[1][2], 13) << "marks are not in the code";

    // A sheet of this state with names the name entry admits is never refused
    // as a misscan, and reads back under each layout the scanner may type with.
    LaufbahnZustand bogen = z;
    // These names contain a space, a hyphen, an umlaut, Y and Z, all admitted by the name entry.
    // This keeps the misscan check independent of the case's own names.
    bogen.Nachname = "Zürn-Yldiz";
    bogen.Vorname = "Jean Luc";
    const Auswahlcode gedruckt = AuswahlcodeBilden(bogen);
    EXPECT_EQ(AuswahlcodePruefen(gedruckt), std::nullopt);
    std::string zeichen;
    // Each position becomes the character a scanner types: its transported value plus 32.
    for (int i = 1; i <= 27; ++i)
        zeichen += static_cast<char>(32 + TransportWert(i, gedruckt[static_cast<std::size_t>(i)]));
    std::string usAufDeutsch;
    // Re-types every character as a US-layout scanner would into a German layout, then turns the
    // UTF-8 result into Windows-1252 bytes, the form ScanWerte is fed here.
    for (const char ch : zeichen) usAufDeutsch += Utf8NachCp1252(test::UsAufDeutsch(ch));
    // ScanWerte must undo both the layout and the transport mapping, returning the code values
    // rather than the printed ones.
    EXPECT_EQ(ScanWerte(usAufDeutsch, ScanBelegung::UsAufDeutsch), gedruckt);
    EXPECT_EQ(ScanWerte(zeichen, ScanBelegung::WieTastatur), gedruckt);
}

// What can stand on no sheet: each row just outside its table or bits, beside
// the nearest value that can.
struct Unmoeglich {
    const char* name;
    int stelle, wert, moeglich;
};
class UnmoeglicherWert : public ::testing::TestWithParam<Unmoeglich> {};
TEST_P(UnmoeglicherWert, IstEinFehlscan) {
    LaufbahnZustand z;
    z.Fach(R::FS1) = F::E5;
    z.Fach(R::NW1) = F::Bi;
    z.Fach(R::NW2) = F::Ph;
    z.Fach(R::GW) = F::Ge;
    z.Fach(R::Et) = F::kR;
    z.Fach(R::KM) = F::Ku;
    z.Nachname = "Muster";
    z.Vorname = "Max";
    z.SchwerpunktArt = SchwerpunktArtTyp::Naturwissenschaft;
    z.VK10Art = VK10ArtTyp::EinVK;
    z.PKArt = PKArtTyp::Projektkurs;
    z.VK12Ja = VK12Typ::Nein;
    z.ZweiteFSSek1 = ZweiteFSTyp{};
    Auswahlcode c = AuswahlcodeBilden(z);
    const auto& f = GetParam();
    // Setting the nearby allowed value first shows that the rest of the code passes, so the later
    // refusal comes from this one position alone.
    c[static_cast<std::size_t>(f.stelle)] = f.moeglich;
    EXPECT_EQ(AuswahlcodePruefen(c), std::nullopt);
    c[static_cast<std::size_t>(f.stelle)] = f.wert;
    const auto grund = AuswahlcodePruefen(c);
    ASSERT_TRUE(grund);
    // Only positions below 17 must name themselves in the reason; for the name places from 17 on,
    // any refusal is enough.
    if (f.stelle < 17) EXPECT_NE(grund->find("an Stelle " + std::to_string(f.stelle)), std::string::npos) << *grund;
}
// z above: science focus, option 2 (one in-depth course), project course and elective, no VK in Q2.2.
const Unmoeglich kUnmoeglich[] = {
    {"Sprache4", 1, 4, 3},
    {"SportFachJenseits", 1, 90, 84},
    {"NWJenseits", 2, 5, 3},
    {"GWDrei", 4, 3, 2},
    {"VKJenseits", 4, 30, 24},
    {"EtDrei", 5, 3, 2},
    {"PKJenseits", 5, 64, 56},
    {"VK3OhneQ22", 6, 1, 0},
    {"LKFlagZwei", 6, 88, 44},
    {"AbiBit3", 9, 8, 4},
    {"MaNichtSchriftlich", 12, 32, 36},
    {"OptionenJenseits", 14, 64, 63},
    {"PKArtDrei", 15, 14, 6},
    {"ErsatzfachJenseits", 16, 49, 48},
    {"EndmarkeC", 27, 35, 34},
    {"NachnameMitPunkt", 17, '.' - 32, 'M' - 32},
    {"VornameMitZiffer", 23, '7' - 32, 'a' - 32},
    {"VornameBeginntMitBlank", 22, ' ' - 32, 'M' - 32},
};
// Each case pairs a value just outside a position's table or bits with the nearest allowed value,
// for example 90 beside 84 at position 1, and gives the test its name.
INSTANTIATE_TEST_SUITE_P(Werte, UnmoeglicherWert, ::testing::ValuesIn(kUnmoeglich),
                         [](const auto& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(Code, Rundweg, ::testing::ValuesIn(kRundfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Auswahlcode, TextUndTransport) {
    Auswahlcode c{};
    for (int i = 1; i <= 27; ++i) c[static_cast<std::size_t>(i)] = i;
    // Positions 1 to 27 are joined with comma and space; index 0 is not part of the text.
    EXPECT_EQ(AuswahlcodeText(c),
              "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27");
    // Below position 17, the values 11, 29 and 64 travel as 93, 92 and 94. A 29 printed as 92 is
    // what zbar reads as '|' in the Code128 test.
    EXPECT_EQ(TransportWert(5, 11), 93);
    EXPECT_EQ(TransportWert(16, 29), 92);
    EXPECT_EQ(TransportWert(1, 64), 94);
    // Name places pass 11 and 29 unchanged, but position 20 still moves 64 to 94.
    EXPECT_EQ(TransportWert(17, 11), 11);
    EXPECT_EQ(TransportWert(17, 29), 29);
    EXPECT_EQ(TransportWert(20, 64), 94);
    // Letters outside ASCII are moved into the table: ä (0xE4 - 32) travels as 23, and ß as 26.
    EXPECT_EQ(TransportWert(18, 0xE4 - 32), 23) << "ä";
    EXPECT_EQ(TransportWert(26, 0xDF - 32), 26) << "ß";
    // Characters the barcode cannot carry become "?", never a value beyond the table.
    EXPECT_EQ(TransportWert(17, 0xF1 - 32), '?' - 32) << "ñ";
    // A value out of range in either direction gives '?' - 32, that is 31.
    EXPECT_EQ(TransportWert(17, 255), '?' - 32);
    EXPECT_EQ(TransportWert(3, 500), '?' - 32);
    EXPECT_EQ(TransportWert(3, -1), '?' - 32);
}

TEST(Auswahlcode, NamenMitUmlautenUndFremdenZeichen) {
    LaufbahnZustand z;
    z.Nachname = "Bär";
    z.Vorname = "Ñandú";  // Ñ is not in the name entry's set
    const Auswahlcode c = AuswahlcodeBilden(z);
    // The code itself keeps ä as 0xE4 - 32. Only transport maps it to 23, and NamenZeichen maps 23
    // back.
    EXPECT_EQ(c[18], 0xE4 - 32);
    EXPECT_EQ(TransportWert(18, c[18]), 23);
    EXPECT_EQ(NamenZeichen(23), 0xE4 - 32);
    // Ñ stays in the code but travels as '?'.
    EXPECT_EQ(TransportWert(22, c[22]), '?' - 32);
}

TEST(Auswahlcode, FachAusserhalbDerTabelle) {
    LaufbahnZustand z;
    z.Fach(R::FS1) = F::Deu;               // not in SprachCode: 0
    z.Fach(R::Sp) = F::Spo;                // not in FachCode: its leer index 14
    z.Fach(R::Wa1) = static_cast<F>(200);  // out of range altogether
    z.VK10Art = VK10ArtTyp::ZweiVK;
    z.Fach(R::Wa2) = F::leer;  // VKCode has no leer: 0
    z.PKArt = PKArtTyp::Projektkurs;
    z.Fach(R::PK) = F::Lit;  // PKCode leer index 7
    const Auswahlcode c = AuswahlcodeBilden(z);
    // With FS1 at SprachCode 0 and Sp at index 14, position 1 is 0 + 6 * 14 = 84. Positions 2 and
    // 3 are read only for their high part.
    EXPECT_EQ(c[1], 0 + 6 * 14);
    EXPECT_EQ(c[2] / 6, 14);
    EXPECT_EQ(c[3] / 6, 0);
    // In position 6, the PK index sits above a factor of 4 and is taken modulo 11.
    EXPECT_EQ((c[6] / 4) % 11, 7);
}

// Options with wrong values from AusByte, and out-of-range numbers, must still give positions 1 to
// 16 within 0 to 94. The name places are not checked.
TEST(Auswahlcode, OptionenAusserhalbIhresBereichsBleibenImWertebereich) {
    LaufbahnZustand z;
    z.VK10Art = AusByte<VK10ArtTyp>(200);
    z.PKArt = AusByte<PKArtTyp>(9);
    z.ZweiteFSSek1 = AusByte<ZweiteFSTyp>(255);
    z.AbwahlWa1 = z.AbwahlEt = z.AbwahlKM = AusByte<AbwahlTyp>(77);
    z.KMErsatzQ2 = AusByte<KMErsatzTyp>(100);
    z.ErsatzfachVon = -5;
    z.ErsatzfachBis = 1000;
    z.AbiWahl.fill(-7);
    z.AbiWahl[3] = 99;
    const Auswahlcode c = AuswahlcodeBilden(z);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_GE(c[static_cast<std::size_t>(i)], 0) << i;
        EXPECT_LE(c[static_cast<std::size_t>(i)], 94) << i;
    }
}

// y and z swap in both cases, and three other values go to 29, 11 and 64, the values TransportWert
// moves below position 17. Digits stay, and 34 stays 34.
TEST(Auswahlcode, LayoutKorrekturTauschtZurueck) {
    EXPECT_EQ(LayoutKorrektur('y' - 32), 'z' - 32);
    EXPECT_EQ(LayoutKorrektur('Z' - 32), 'Y' - 32);
    EXPECT_EQ(LayoutKorrektur('\'' - 32), 29);
    EXPECT_EQ(LayoutKorrektur('*' - 32), 11);
    EXPECT_EQ(LayoutKorrektur(0xB0 - 32), 64);
    EXPECT_EQ(LayoutKorrektur('7' - 32), '7' - 32);
    EXPECT_EQ(LayoutKorrektur('B' - 32), 34);
}

// Whatever 27 values arrive, decoding never crashes and leaves every enumeration
// and option within its range.
TEST(Auswahlcode, DekodierenJederWerteAbsturzfrei) {
    // The fixed seed 7 keeps the random rounds repeatable from run to run.
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> wert(-40, 300);
    for (int runde = 0; runde < 20000; ++runde) {
        Auswahlcode c{};
        // The first 341 rounds put one value, from -40 to 300, into all 27 positions. This covers
        // the whole range of the distribution before the random rounds begin.
        for (int i = 1; i <= 27; ++i) c[static_cast<std::size_t>(i)] = runde < 341 ? runde - 40 : wert(zufall);
        LaufbahnZustand z;
        DecodiereScan(z, c);
        for (const F f : z.RasterFach) ASSERT_TRUE(Gueltig(f));
        ASSERT_TRUE(Gueltig(z.AlternativPK));
        for (const auto a : z.AbiWahl) ASSERT_TRUE(a >= 0 && a <= 4);
        ASSERT_LE(Byte(z.VK10Art), 3);
        ASSERT_LE(Byte(z.PKArt), 2);
        ASSERT_LE(Byte(z.ZweiteFSSek1), 3);
        ASSERT_LE(Byte(z.AbwahlKM), 3);
        ASSERT_LE(Byte(z.KMErsatzQ2), 3);
        // The substitute-subject bounds must come back within 1 to 6 whatever values arrive.
        ASSERT_TRUE(z.ErsatzfachVon >= 1 && z.ErsatzfachVon <= 6);
        ASSERT_TRUE(z.ErsatzfachBis >= 1 && z.ErsatzfachBis <= 6);
    }
}

}  // namespace
}  // namespace kl
