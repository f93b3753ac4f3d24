// The course-path file: field layout, load rules, atomic save and I/O errors.
#include "files/abidatei.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <limits>

#include "files/auswahlcode.h"
#include "files/code128.h"
#include "files/ersetzen.h"
#include "files/stufe.h"
#include "files/zeichensatz.h"
#include "gemeinsam/kindprozess.h"
#include "hilfen.h"

namespace kl {
namespace {

using test::DateiInhalt;
using test::DateiSchreiben;
using test::TempVerzeichnis;

// A patch for a test record: the bytes are copied into the record starting at offset, and the text
// names the fields they set, so a failing comparison can be traced back to its entry.
struct Stueck {
    // Byte position inside the 920-byte record. The entries rely on fixed widths, e.g. 72 + 4 *
    // (15 * 4 + 14) = 368 is the last of 5 x 15 four-byte marks, and the next field starts at 372.
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
    const char* was;
};

// A student with language focus, LK English (FS1) and LK German, marks and a grade 2.25.
const std::vector<Stueck> kGuteDatei = {
    {0,
     {1, 38, 7, 0, 0, 0, 0, 13, 16, 19, 8, 34, 22, 26, 0},
     "RasterFach: FS1 E5, FS2 F7, NW1 Bi, Sp leer, GW Ge, "
     "Et kR, KM Ku, Wa1 Ch, Wa2 Inf, VK1 VKD, PK PKSF"},
    {16,
     {2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     "AbiWahl: Deu LK B, FS1 LK A, Ma 3., GW 4."},
    {60,
     {1, 26, 0, 0, 0, 0, 2, 1, 0, 0, 0, 2},
     "SchwerpunktArt 1, AlternativPK PKSF, ZweiteFSSek1 2, AbwahlWa1 1, "
     "VK10Art 2"},
    {72, {12, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "Noten[0][0] = 12, Noten[0][1] = -1"},
    {72 + 4 * (15 * 4 + 14), {15, 0, 0, 0}, "Noten[4][14] = 15 (last mark)"},
    {372, {9, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0}, "NotenKursZahl 9, ErsatzfachVon 2, ErsatzfachBis 5"},
    {384, {0, 1, 2, 3, 4, 5}, "NotenFachArt LKs, Ab3, Ab4, Gk, Zk, Pjku"},
    {399 + 15 * 4 + 14, {6}, "NotenZaehlArt[4][14] = nichtbelegt"},
    {474, {7, 'E', 'n', 'g', 'l', 'i', 's', 'c'}, "NotenKursName[0] = \"Englisc\""},
    {474 + 21 * 14,
     {20, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 0xE4},
     "NotenKursName[14]: 20 characters, the last one ä"},
    {789, {1, 0, 1}, "NotenBerechnet 1, PruefungBestanden 0, ZulassungErreicht 1"},
    {792, {0, 0, 0, 0, 0, 0, 0, 0x90, 0x00, 0x40}, "AbiNote 2.25 (1.125 x 2^1)"},
    {802, {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0}, "Schriftlich: FS1, FS2, De, Ma, Wa1"},
    {815, {6, 'M', 0xFC, 'l', 'l', 'e', 'r'}, "Nachname \"Müller\""},
    {866, {3, 'A', 'n', 'n'}, "Vorname \"Ann\""},
};

// Starts from a value-initialised record, so every byte no entry touches is zero. That is what
// lets SatzBilden of the loaded state reproduce this record exactly, padding included.
AbiDateiSatz GuterSatz() {
    AbiDateiSatz s{};
    // Copies each patch in table order, so an overlapping later entry would win. The entries as
    // written do not overlap.
    for (const auto& st : kGuteDatei) std::copy(st.bytes.begin(), st.bytes.end(), s.begin() + st.offset);
    return s;
}

// Reads the hand-built record and checks one or more decoded values for each patch in kGuteDatei,
// then writes the state back to check the round trip.
TEST(AbiDatei, GuteDateiFeldFuerFeld) {
    LaufbahnZustand z;
    SatzUebernehmen(GuterSatz(), z);
    EXPECT_EQ(z.Fach(RasterTyp::FS1), FachTyp::E5);
    EXPECT_EQ(z.Fach(RasterTyp::FS2), FachTyp::F7);
    EXPECT_EQ(z.Fach(RasterTyp::Sp), FachTyp::leer);
    EXPECT_EQ(z.Fach(RasterTyp::Wa2), FachTyp::Inf);
    EXPECT_EQ(z.Fach(RasterTyp::PK), FachTyp::PKSF);
    EXPECT_EQ(z.AbiWahl[AbiDe], 2);
    EXPECT_EQ(z.AbiWahl[AbiFS1], 1);
    EXPECT_EQ(z.AbiWahl[AbiMa], 3);
    EXPECT_EQ(z.AbiWahl[AbiGW], 4);
    EXPECT_EQ(z.SchwerpunktArt, SchwerpunktArtTyp::Fremdsprache);
    EXPECT_EQ(z.AlternativPK, FachTyp::PKSF);
    EXPECT_EQ(z.ZweiteFSSek1, ZweiteFSTyp::ItalienischAb9);
    EXPECT_EQ(z.AbwahlWa1, AbwahlTyp::NachQ11);
    EXPECT_EQ(z.VK10Art, VK10ArtTyp::EinVK);
    EXPECT_EQ(z.Noten[0][0], 12);
    EXPECT_EQ(z.Noten[0][1], -1);
    EXPECT_EQ(z.Noten[4][14], 15);
    EXPECT_EQ(z.NotenKursZahl, 9);
    EXPECT_EQ(z.ErsatzfachVon, 2);
    EXPECT_EQ(z.ErsatzfachBis, 5);
    EXPECT_EQ(z.NotenFachArt[5], FachArtTyp::Pjku);
    EXPECT_EQ(z.NotenZaehlArt[4][14], ZählartTyp::nichtbelegt);
    EXPECT_EQ(z.NotenKursName[0], "Englisc");
    EXPECT_EQ(z.NotenKursName[14], "ABCDEFGHIJKLMNOPQRSä");
    EXPECT_EQ(z.NotenBerechnet, 1);
    EXPECT_EQ(z.ZulassungErreicht, 1);
    // Exact equality is sound here because 2.25 is 1.125 x 2^1 and so exactly representable in the
    // stored extended format.
    EXPECT_EQ(z.AbiNote, 2.25L);
    EXPECT_EQ(z.Schriftlich[10], 1);
    EXPECT_EQ(z.Nachname, "Müller");
    EXPECT_EQ(z.Vorname, "Ann");
    // Writing it again gives the same bytes (padding zero).
    EXPECT_EQ(SatzBilden(z), GuterSatz());
}

// Builds a state in which every field differs from its default, so a round trip cannot pass just
// because a field was never written or read.
LaufbahnZustand VollerZustand() {
    LaufbahnZustand z;
    for (int r = 0; r < RasterTypAnzahl; ++r)
        z.RasterFach[static_cast<std::size_t>(r)] = static_cast<FachTyp>(r * 2 + 1);
    for (int i = 0; i < AbiFeldAnzahl; ++i) z.AbiWahl[static_cast<std::size_t>(i)] = i % 5;
    z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
    z.AlternativPK = FachTyp::PKTL;
    z.KMErsatzQ2 = KMErsatzTyp::Instrumental;
    z.VK12Ja = VK12Typ::Ja;
    z.AbwahlEF = AbwahlEFTyp::NachEF1;
    z.ErsatzfachAktiv = ErsatzfachTyp::An;
    z.ZweiteFSSek1 = ZweiteFSTyp::Beide;
    z.AbwahlWa1 = AbwahlTyp::NachQ12;
    z.AbwahlEt = AbwahlTyp::NachQ21;
    z.AbwahlKM = AbwahlTyp::NachQ12;
    z.PKArt = PKArtTyp::Beides;
    z.VK10Art = VK10ArtTyp::KeinVK12;
    for (int s = 0; s < NotenSlots; ++s)
        for (int e = 0; e < NotenEintraege; ++e)
            z.Noten[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)] = (s * 15 + e) % 17 - 1;
    z.NotenKursZahl = 14;
    z.ErsatzfachVon = 3;
    z.ErsatzfachBis = 4;
    for (int e = 0; e < NotenEintraege; ++e) {
        z.NotenFachArt[static_cast<std::size_t>(e)] = static_cast<FachArtTyp>(e % 6);
        // Names of length e + 6 reach 20 characters at e = 14, the longest a course name may be
        // after loading.
        z.NotenKursName[static_cast<std::size_t>(e)] =
            std::string(static_cast<std::size_t>(e + 6), static_cast<char>('a' + e));
        for (int s = 0; s < NotenSlots; ++s)
            z.NotenZaehlArt[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)] =
                static_cast<ZählartTyp>((s + e) % 7);
    }
    z.NotenBerechnet = 1;
    z.PruefungBestanden = 1;
    z.ZulassungErreicht = 1;
    z.AbiNote = 1.7L;  // not exact in binary: every one of the 64 significand bits counts
    z.Schriftlich = {1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1};
    z.Nachname = "Ünal-Großmann" + std::string(37, 'x');  // exactly 50 characters
    z.Vorname = std::string(49, 'y') + "é";
    return z;
}

// Field-by-field equality for the round-trip test. AbiNote is compared on its 10 value bytes
// rather than with ==, so only the exact same bits pass. A field added to LaufbahnZustand has to
// be added here too, or the round trip stops checking it.
bool GleicheZustaende(const LaufbahnZustand& a, const LaufbahnZustand& b) {
    return a.RasterFach == b.RasterFach && a.AbiWahl == b.AbiWahl && a.SchwerpunktArt == b.SchwerpunktArt &&
           a.AlternativPK == b.AlternativPK && a.KMErsatzQ2 == b.KMErsatzQ2 && a.VK12Ja == b.VK12Ja &&
           a.AbwahlEF == b.AbwahlEF && a.ErsatzfachAktiv == b.ErsatzfachAktiv && a.ZweiteFSSek1 == b.ZweiteFSSek1 &&
           a.AbwahlWa1 == b.AbwahlWa1 && a.AbwahlEt == b.AbwahlEt && a.AbwahlKM == b.AbwahlKM && a.PKArt == b.PKArt &&
           a.VK10Art == b.VK10Art && a.Noten == b.Noten && a.NotenKursZahl == b.NotenKursZahl &&
           a.ErsatzfachVon == b.ErsatzfachVon && a.ErsatzfachBis == b.ErsatzfachBis &&
           a.NotenFachArt == b.NotenFachArt && a.NotenZaehlArt == b.NotenZaehlArt &&
           a.NotenKursName == b.NotenKursName && a.NotenBerechnet == b.NotenBerechnet &&
           a.PruefungBestanden == b.PruefungBestanden && a.ZulassungErreicht == b.ZulassungErreicht &&
           std::memcmp(&a.AbiNote, &b.AbiNote, 10) == 0 && a.Schriftlich == b.Schriftlich && a.Nachname == b.Nachname &&
           a.Vorname == b.Vorname;
}

// Saves the full state to disk, reads the bytes back both as a raw record and through
// SchuelerLaden, and checks that nothing is lost or altered on the way.
TEST(AbiDatei, SpeichernUndLadenGebenJedesFeldBitGenauWieder) {
    TempVerzeichnis t;
    Planer p;
    p.z = VollerZustand();
    ASSERT_EQ(Utf8Laenge(p.z.Nachname), 50u);
    // The Abitur boxes are what DateiSpeichern takes: show the state's fields there.
    const std::array<Steuerelement HauptAnsicht::*, 11> boxen{
        &HauptAnsicht::AbiDeu, &HauptAnsicht::AbiFS1, &HauptAnsicht::AbiFS2, &HauptAnsicht::AbiMa,
        &HauptAnsicht::AbiNW1, &HauptAnsicht::AbiNW2, &HauptAnsicht::AbiGW,  &HauptAnsicht::AbiEt,
        &HauptAnsicht::AbiKM,  &HauptAnsicht::AbiSp,  &HauptAnsicht::AbiWa1};
    // The boxes array follows the AbiWahl index order (Deu, FS1, FS2, ... Wa1), so box i is set to
    // field i. If the order changed, the saved values would move to other subjects.
    for (std::size_t i = 0; i < 11; ++i) (p.v.*boxen[i]).index = p.z.AbiWahl[i];
    const auto datei = t.pfad / "voll.abi";
    ASSERT_FALSE(DateiSpeichern(p, datei));
    const auto bytes = DateiInhalt(datei);
    // A saved file holds exactly one record of 920 bytes, with no header or trailer.
    ASSERT_EQ(bytes.size(), 920u);
    EXPECT_EQ(bytes[815], 50) << "length byte of a 50-character name";

    // The record as read, before the rebuild (which derives the EF written courses again).
    LaufbahnZustand gelesen;
    // LetzterSatz is dereferenced without a check, which is sound here because the file has just
    // been asserted to be exactly 920 bytes.
    SatzUebernehmen(*LetzterSatz(bytes), gelesen);
    EXPECT_TRUE(GleicheZustaende(p.z, gelesen));
    // Rebuilding a record from the state just read must give the file's bytes again, so the
    // encoder and the decoder agree byte for byte.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), SatzBilden(gelesen).begin()));

    Planer q;
    StufenDaten s;
    // A disengaged result means success. Only fields the loader does not derive again are compared
    // after this full load.
    ASSERT_FALSE(SchuelerLaden(q, s, datei));
    EXPECT_EQ(q.z.Noten, p.z.Noten);
    EXPECT_EQ(q.z.NotenKursName, p.z.NotenKursName);
    EXPECT_EQ(std::memcmp(&q.z.AbiNote, &p.z.AbiNote, 10), 0);
    EXPECT_EQ(q.z.Nachname, p.z.Nachname);
    EXPECT_EQ(q.z.Vorname, p.z.Vorname);
}

// Shows that DateiSpeichern takes AbiWahl from the boxes and not from the state. The state is
// filled with 3, but every box left at index -1 is written as 0.
TEST(AbiDatei, AbiturboxOhneAuswahlWirdNull) {
    TempVerzeichnis t;
    Planer p;
    p.z.AbiWahl.fill(3);
    p.v.AbiFS1.index = 1;  // all other boxes: no selection (-1)
    ASSERT_FALSE(DateiSpeichern(p, t.pfad / "a.abi"));
    const auto b = DateiInhalt(t.pfad / "a.abi");
    for (std::size_t i = 0; i < 11; ++i) {
        std::int32_t v;
        // memcpy reads the 4-byte little-endian field at 16 + 4 * i without relying on alignment.
        // For i = 1 that is offset 20, the FS1 box, which must hold 1.
        std::memcpy(&v, &b[16 + 4 * i], 4);
        EXPECT_EQ(v, i == 1 ? 1 : 0) << "AbiWahl " << i;
    }
}

// Checks that ExtendedKodieren and ExtendedDekodieren invert each other on edge values such as -0,
// a denormal, infinity and values near the exponent limits.
TEST(AbiDatei, ExtendedIstPortabelUndUmkehrbar) {
    for (const long double w :
         {0.0L, -0.0L, 1.0L, -1.0L, 2.25L, 1.7L, 0.1L, 4.0L / 3, 1e-4930L, 1e4931L,
          std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::infinity()}) {
        const auto b = ExtendedKodieren(w);
        const long double zurueck = ExtendedDekodieren(b);
        EXPECT_EQ(zurueck, w);
        // Needed because -0.0 == 0.0 compares true, so only the sign bit shows whether a negative
        // zero survived.
        EXPECT_EQ(std::signbit(zurueck), std::signbit(w));
        // Only on hosts whose long double has a 64-bit significand can the encoding be compared
        // with the machine's own bytes. Elsewhere only the value round trip is checked.
        if constexpr (std::numeric_limits<long double>::digits == 64) {
            // On an x87 host the bytes equal the machine's own layout.
            std::array<std::uint8_t, 10> roh{};
            std::memcpy(roh.data(), &w, 10);
            EXPECT_EQ(b, roh) << static_cast<double>(w);
        }
    }
    // A NaN never compares equal to itself, so the NaN round trip is checked with isnan.
    EXPECT_TRUE(std::isnan(ExtendedDekodieren(ExtendedKodieren(std::numeric_limits<long double>::quiet_NaN()))));
    // 1.0: significand with explicit integer bit, exponent 16383.
    const std::array<std::uint8_t, 10> eins{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
    EXPECT_EQ(ExtendedKodieren(1.0L), eins);
}

// Corrupted copies of the good file: each must load without reading past a field
// and without letting anything index a table out of bounds afterwards.
struct Verfaelschung {
    // Case name, used both as the test name and in failure messages.
    const char* name;
    std::size_t offset;
    // Bytes that overwrite the good record from offset on. The offsets are field positions from
    // kGuteDatei, e.g. 372 is NotenKursZahl and 815 the last-name length byte.
    std::vector<std::uint8_t> bytes;
};
// Each case damages one field or a run of fields. Each must make SatzPruefen report the record and
// leave the loaded state usable by the bar code code.
const Verfaelschung kVerfaelschungen[] = {
    {"FachTyp200", 0, {200, 255, 41, 99, 200, 255, 41, 99, 200, 255, 41, 99, 200, 255, 41}},
    {"AbiWahlAusserhalb", 16, {77, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80}},
    {"OptionenAusserhalb", 60, {9, 250, 7, 3, 9, 2, 200, 77, 5, 6, 200, 9}},
    {"NotenKursZahlZuGross", 372, {99, 0, 0, 0}},
    {"NotenKursZahlNegativ", 372, {0xFB, 0xFF, 0xFF, 0xFF}},
    {"FachArtUndZaehlartAusserhalb", 384, {200, 9, 255, 6, 7}},
    {"ZaehlartAusserhalb", 399, {9, 200, 255}},
    {"KursnameLaenge99", 474, {99, 'x'}},
    {"LetzterKursnameLaenge255", 474 + 21 * 14, {255, 'y'}},
    {"NachnameLaenge255", 815, {255, 'Z'}},
    {"VornameLaenge255", 866, {255, 'Q'}},
    {"SchriftlichAusserhalb", 802, {2, 9, 255}},
    {"AbiNoteNaN", 792, {1, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}},
};

// The case by its name in failure messages instead of a byte dump.
void PrintTo(const Verfaelschung& f, std::ostream* os) { *os << f.name; }
// Parameterised fixture running the same load checks for each corruption case.
class VerfaelschteDatei : public ::testing::TestWithParam<Verfaelschung> {};

// Writes the damaged record to disk and loads it. The load must succeed with a warning and leave
// names, table indices and bar code values within their limits.
TEST_P(VerfaelschteDatei, LaedtOhneUeberlaufUndAllesDanachBleibtImRahmen) {
    TempVerzeichnis t;
    AbiDateiSatz satz = GuterSatz();
    const auto& v = GetParam();
    std::copy(v.bytes.begin(), v.bytes.end(), satz.begin() + v.offset);
    DateiSchreiben(t.pfad / "x.abi", satz);
    Planer p;
    StufenDaten s;
    // Loaded as stored, with the warning the year-group tool gives for the field.
    const auto warnung = SchuelerLaden(p, s, t.pfad / "x.abi");
    // A damaged record still loads; the returned string is a warning, not a refusal.
    ASSERT_TRUE(warnung);
    // The warning names the file in quotes followed by "ist beschädigt: ", and the generic
    // sentence checked on the next line must not appear instead.
    EXPECT_NE(warnung->find("\"" + PfadUtf8(t.pfad / "x.abi") + "\" ist beschädigt: "), std::string::npos) << *warnung;
    EXPECT_EQ(warnung->find("Die Datei ist beschädigt"), std::string::npos);
    // The warning must contain exactly what SatzPruefen says about the same record. The
    // dereference also demands that SatzPruefen find a fault in every case.
    EXPECT_NE(warnung->find(*SatzPruefen(satz)), std::string::npos) << *warnung;
    // 50, 50 and 20 are the character capacities of the last-name, first-name and course-name
    // fields. A length byte above them must not yield a longer string.
    EXPECT_LE(Utf8Laenge(p.z.Nachname), 50u);
    EXPECT_LE(Utf8Laenge(p.z.Vorname), 50u);
    for (const auto& k : p.z.NotenKursName) EXPECT_LE(Utf8Laenge(k), 20u);
    const Auswahlcode code = AuswahlcodeBilden(p.z);
    // Transport values for code positions 1 to 27 must stay within 0..94, whatever the loaded
    // state holds.
    for (int i = 1; i <= 27; ++i) {
        const int druck = TransportWert(i, code[static_cast<std::size_t>(i)]);
        EXPECT_GE(druck, 0);
        EXPECT_LE(druck, 94);
    }
    // Printing the bar code onto a recording surface must produce at least one drawing call for
    // the damaged state.
    test::AufzeichnendeFlaeche f;
    BarCodeDrucken(f, p.z);
    EXPECT_FALSE(f.aufrufe.empty());
    // Decoding the code it gave never crashes either.
    LaufbahnZustand z2 = p.z;
    // Works on a copy, so decoding a scan cannot change the state the earlier checks used.
    DecodiereScan(z2, code);
}
// Test names come from the case names, which therefore must be unique and valid as gtest names.
INSTANTIATE_TEST_SUITE_P(Datei, VerfaelschteDatei, ::testing::ValuesIn(kVerfaelschungen),
                         [](const auto& i) { return std::string(i.param.name); });

// A length byte of 255 over a 50-byte name must read only the 50 name bytes. Offset 866, right
// after them, holds the first name's length byte, set to 60 here, which must not be appended.
TEST(AbiDatei, LaengenbyteUeberDemFeldLiestGenauDasFeld) {
    AbiDateiSatz satz = GuterSatz();
    satz[815] = 255;
    std::fill(satz.begin() + 816, satz.begin() + 866, 'N');
    satz[866] = 60;  // the neighbouring field must not be read into the name
    LaufbahnZustand z;
    SatzUebernehmen(satz, z);
    EXPECT_EQ(z.Nachname, std::string(50, 'N'));
}

// A file size to test and the last name the planner must show after loading a file of that size.
struct Laenge {
    const char* name;
    std::size_t bytes;
    const char* nachname;  // expected last name after loading
};
// Sizes around the record boundaries. 919 bytes holds no full record, so the earlier name stays.
// 1000 bytes is one record plus 80 stray bytes, so "Eins" loads. 2000 bytes is two records plus
// 160, so "Zwei" loads.
const Laenge kLaengen[] = {
    {"LeereDatei", 0, "vorher"},    {"ZuKurz919", 919, "vorher"}, {"GenauEinSatz", 920, "Eins"},
    {"TausendBytes", 1000, "Eins"}, {"ZweiSaetze", 1840, "Zwei"}, {"ZweiSaetzeUndRest", 2000, "Zwei"},
};
// The case by its name in failure messages instead of a byte dump.
void PrintTo(const Laenge& f, std::ostream* os) { *os << f.name; }
class DateiLaenge : public ::testing::TestWithParam<Laenge> {};

// Builds two records one after the other and cuts or pads the file to the case's size. The loader
// must take the last complete record and ignore any trailing remainder.
TEST_P(DateiLaenge, LetzterGanzerSatzZaehlt) {
    TempVerzeichnis t;
    LaufbahnZustand eins, zwei;
    eins.Nachname = "Eins";
    eins.ErsatzfachVon = 0;  // repaired on loading
    zwei.Nachname = "Zwei";
    // 9 is out of range here and is expected to be repaired to 6 on loading.
    zwei.ErsatzfachBis = 9;
    std::vector<std::uint8_t> inhalt;
    const auto s1 = SatzBilden(eins), s2 = SatzBilden(zwei);
    inhalt.insert(inhalt.end(), s1.begin(), s1.end());
    inhalt.insert(inhalt.end(), s2.begin(), s2.end());
    // resize truncates for short sizes and pads with 0x55 beyond 1840, so a trailing part-record
    // is never zero.
    inhalt.resize(GetParam().bytes, 0x55);
    // For sizes strictly between one and two records, the bytes after the first record are
    // overwritten with 0x55, so the partial second record is junk and not a prefix of "Zwei".
    if (GetParam().bytes > 920 && GetParam().bytes < 1840) std::fill(inhalt.begin() + 920, inhalt.end(), 0x55);
    DateiSchreiben(t.pfad / "d.abi", inhalt);
    Planer p;
    p.z.Nachname = "vorher";
    p.z.ErsatzfachVon = 7;  // the repair also runs when nothing was read
    StufenDaten s;
    // Even an empty or too-short file loads without an error message.
    ASSERT_FALSE(SchuelerLaden(p, s, t.pfad / "d.abi"));
    EXPECT_EQ(p.z.Nachname, GetParam().nachname);
    // Both repair results hold in every case: 0 or 7 becomes 1 and 9 becomes 6, so the repair also
    // runs when no record was taken.
    EXPECT_EQ(p.z.ErsatzfachVon, 1);
    EXPECT_EQ(p.z.ErsatzfachBis, 6);
}
INSTANTIATE_TEST_SUITE_P(Datei, DateiLaenge, ::testing::ValuesIn(kLaengen),
                         [](const auto& i) { return std::string(i.param.name); });

// Calls LadeKorrekturen directly. With every slot set to I1, it replaces I1 by I0 in FS1, FS2,
// Wa1, Wa2 and VK1 but leaves GW and NW1 alone, and it moves the Ersatzfach range 7..0 to 1..6.
TEST(AbiDatei, LadeKorrekturen) {
    LaufbahnZustand z;
    for (auto& f : z.RasterFach) f = FachTyp::I1;
    z.ErsatzfachVon = 7;
    z.ErsatzfachBis = 0;
    LadeKorrekturen(z);
    for (const RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::Wa1, RasterTyp::Wa2, RasterTyp::VK1})
        EXPECT_EQ(z.Fach(r), FachTyp::I0) << Nr(r);
    EXPECT_EQ(z.Fach(RasterTyp::GW), FachTyp::I1);
    EXPECT_EQ(z.Fach(RasterTyp::NW1), FachTyp::I1);
    EXPECT_EQ(z.ErsatzfachVon, 1);
    EXPECT_EQ(z.ErsatzfachBis, 6);
}

// ".abi" is appended only when the file name itself has no dot. A dot in a directory name does not
// count, and a trailing dot counts as an extension.
TEST(AbiDatei, Namensregel) {
    struct Fall {
        const char* gewaehlt;
        const char* erwartet;
    };
    for (const Fall f : {Fall{"/tmp/x/Meier", "/tmp/x/Meier.abi"}, Fall{"/tmp/x/Meier.txt", "/tmp/x/Meier.txt"},
                         Fall{"/tmp/x.y/Meier", "/tmp/x.y/Meier"}, Fall{"Meier.", "Meier."}}) {
        EXPECT_EQ(MitAbiEndung(f.gewaehlt).string(), f.erwartet);
    }
    // Only the last path component is kept.
    EXPECT_EQ(DateinameOhneVerzeichnis("/a/b/Meier_Ann.abi"), "Meier_Ann.abi");
}

// ---- I/O errors -----------------------------------------------------------------------

TEST(AbiDateiFehler, LadenEinerFehlendenDateiMeldetUndAendertNichts) {
    // Opening a file that does not exist reports "konnte nicht geöffnet werden" with the system's
    // ENOENT text, and neither the state nor the version label is touched.
    TempVerzeichnis t;
    Planer p;
    p.z.Nachname = "bleibt";
    p.v.VersionsLab.text = "unberührt";
    StufenDaten s;
    const auto fehler = SchuelerLaden(p, s, t.pfad / "fehlt.abi");
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->find("konnte nicht geöffnet werden"), std::string::npos) << *fehler;
    EXPECT_NE(fehler->find(FehlerGrund(ENOENT)), std::string::npos) << *fehler;
    EXPECT_EQ(p.z.Nachname, "bleibt");
    EXPECT_EQ(p.v.VersionsLab.text, "unberührt");
}

// Passing the directory itself must fail with an error starting "Die Datei" and leave the state
// unchanged.
TEST(AbiDateiFehler, LadenEinesVerzeichnissesMeldetLesefehler) {
    TempVerzeichnis t;
    Planer p;
    p.z.Nachname = "bleibt";
    StufenDaten s;
    const auto fehler = SchuelerLaden(p, s, t.pfad);
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->find("Die Datei"), std::string::npos) << *fehler;
    EXPECT_EQ(p.z.Nachname, "bleibt");
}

// A pipe or a device chosen in the open dialog is refused at once, not waited on.
TEST(AbiDateiFehler, LadenEinerPipeOderEinesGeraetsHaengtNicht) {
    TempVerzeichnis t;
    // A FIFO that nobody writes to would block a plain open or read, so the loader has to reject
    // it before reading.
    ASSERT_EQ(::mkfifo((t.pfad / "rohr.abi").c_str(), 0644), 0);
    // A symlink ending in .abi that points to an endless device must be refused as well, so the
    // file type is checked on the target, not on the link.
    std::filesystem::create_symlink("/dev/zero", t.pfad / "null.abi");
    for (const char* n : {"rohr.abi", "null.abi"}) {
        // Runs the load in a child process. The alarm kills the child with a signal if the load
        // hangs, which then fails the status check below instead of blocking the test run.
        const auto kind = test::ImKind({}, [&] {
            ::alarm(10);
            Planer p;
            const auto fehler = SchuelerLaden(p, StufenDaten{}, t.pfad / n);
            if (!fehler) return 1;
            std::fprintf(stderr, "%s", fehler->c_str());
            return 0;
        });
        // Exit status 0 means an error was returned and printed. Status 1 means the load wrongly
        // succeeded.
        EXPECT_EQ(kind.status, 0) << n << " signal " << kind.signal;
        EXPECT_NE(kind.err.find("keine gewöhnliche Datei"), std::string::npos) << kind.err;
    }
}

// Saving into a directory that does not exist reports the ENOENT reason after "konnte nicht
// gespeichert werden: ".
TEST(AbiDateiFehler, SpeichernInFehlendesVerzeichnis) {
    TempVerzeichnis t;
    Planer p;
    const auto fehler = DateiSpeichern(p, t.pfad / "gibtsnicht" / "a.abi");
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->find("konnte nicht gespeichert werden: " + FehlerGrund(ENOENT)), std::string::npos) << *fehler;
}

// Counts the entries of a directory, used to prove that saving leaves no temporary file behind.
std::size_t Eintraege(const std::filesystem::path& p) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(p), {}));
}

// Provokes a real write failure while replacing an existing file. The error must carry the EFBIG
// reason, the old file must keep its bytes, and the temporary file must be gone.
TEST(AbiDateiFehler, SchreibfehlerLaesstDieAlteDateiUnversehrt) {
    TempVerzeichnis t;
    Planer alt;
    alt.z.Nachname = "Alt";
    const auto datei = t.pfad / "schueler.abi";
    ASSERT_FALSE(DateiSpeichern(alt, datei));
    const auto vorher = DateiInhalt(datei);

    // A real write failure: the process may write at most 100 bytes per file.
    std::signal(SIGXFSZ, SIG_IGN);
    // The file-size limit is lowered to 100 bytes, fewer than the 920 a record needs, so the write
    // fails. SIGXFSZ is ignored beforehand, or exceeding the limit would kill the process instead
    // of returning EFBIG.
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    const rlimit eng{100, grenze.rlim_max};
    setrlimit(RLIMIT_FSIZE, &eng);
    Planer neu;
    neu.z.Nachname = "Neu";
    const auto fehler = DateiSpeichern(neu, datei);
    // The old limit is restored before any assertion, so a failing check cannot leave later tests
    // limited to 100 bytes.
    setrlimit(RLIMIT_FSIZE, &grenze);

    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->find(FehlerGrund(EFBIG)), std::string::npos) << *fehler;
    EXPECT_EQ(DateiInhalt(datei), vorher);
    EXPECT_EQ(Eintraege(t.pfad), 1u) << "the temporary file is removed";
}

// A directory at the target path must make the save fail without removing or replacing that
// directory, and without leaving a temporary file next to it.
TEST(AbiDateiFehler, ZielIstEinVerzeichnis) {
    TempVerzeichnis t;
    std::filesystem::create_directories(t.pfad / "ziel.abi" / "inhalt");
    Planer p;
    const auto fehler = DateiSpeichern(p, t.pfad / "ziel.abi");
    ASSERT_TRUE(fehler);
    EXPECT_TRUE(std::filesystem::exists(t.pfad / "ziel.abi" / "inhalt"));
    EXPECT_EQ(Eintraege(t.pfad), 1u);
}

// An existing longer file is fully replaced: 5000 bytes shrink to one 920-byte record, and no
// second entry appears.
TEST(AbiDatei, SpeichernErsetztEineVorhandeneDatei) {
    TempVerzeichnis t;
    test::DateiSchreiben(t.pfad / "a.abi", std::string(5000, 'x'));
    Planer p;
    p.z.Vorname = "Neu";
    ASSERT_FALSE(DateiSpeichern(p, t.pfad / "a.abi"));
    EXPECT_EQ(DateiInhalt(t.pfad / "a.abi").size(), 920u);
    EXPECT_EQ(Eintraege(t.pfad), 1u);
}

// ---- handlers ---------------------------------------------------------------------------

TEST(AbiDateiKnoepfe, SpeichernHaengtAbiNurOhnePunktAn) {
    // With nothing opened and no year group, the dialog gets no start folder and no proposed name.
    // A cancelled dialog returns no error and writes no file, so two files remain.
    TempVerzeichnis t;
    test::SkriptFenster fenster;
    Planer p;
    StufenDaten s;
    fenster.speichern = t.pfad / "Meier";
    ASSERT_FALSE(DateiSpeichernClick(p, s, fenster));
    EXPECT_TRUE(std::filesystem::exists(t.pfad / "Meier.abi"));
    EXPECT_TRUE(fenster.letzterStart.empty());
    EXPECT_EQ(fenster.letzterVorschlag, "");
    fenster.speichern = t.pfad / "Meier.dat";
    ASSERT_FALSE(DateiSpeichernClick(p, s, fenster));
    EXPECT_TRUE(std::filesystem::exists(t.pfad / "Meier.dat"));
    fenster.speichern.reset();  // cancel
    ASSERT_FALSE(DateiSpeichernClick(p, s, fenster));
    EXPECT_EQ(Eintraege(t.pfad), 2u);
}

// With the year-group folder active, the dialog starts in the working directory's "EF" subfolder
// and proposes the current file name.
TEST(AbiDateiKnoepfe, SpeichernImStufenverzeichnisSchlaegtDenNamenVor) {
    test::SkriptFenster fenster;
    Planer p;
    StufenDaten s;
    s.Arbeitsverzeichnis = "/schule";
    s.StufenverzeichnisAktiv = true;
    s.AktDateiName = "Meier_Ann.abi";
    DateiSpeichernClick(p, s, fenster);
    EXPECT_EQ(fenster.letzterStart, std::filesystem::path("/schule") / "EF");
    EXPECT_EQ(fenster.letzterVorschlag, "Meier_Ann.abi");
}

// Outside a year group the save dialog starts beside the opened file (none:
// the platform's folder) and proposes the name teacher mode reads the names from.
struct Vorschlag {
    // Case name. The remaining fields are the student's names, the opened file's path and name,
    // and the expected start folder and proposal.
    const char* name;
    std::string nachname, vorname;
    std::filesystem::path geoeffnet;
    std::string aktDateiName;
    std::filesystem::path start;
    std::string vorschlag;
};
// Parameterised fixture for the save dialog's start folder and proposed name.
class SpeichernVorschlag : public ::testing::TestWithParam<Vorschlag> {};

// Sets the names and the opened file, runs the save handler and compares the folder and name
// handed to the dialog.
TEST_P(SpeichernVorschlag, OrdnerUndNameDesSchuelers) {
    const Vorschlag& v = GetParam();
    test::SkriptFenster fenster;
    Planer p;
    StufenDaten s;
    p.z.Nachname = v.nachname;
    p.z.Vorname = v.vorname;
    s.AktDateiPfad = v.geoeffnet;
    s.AktDateiName = v.aktDateiName;
    ASSERT_FALSE(DateiSpeichernClick(p, s, fenster));
    EXPECT_EQ(fenster.letzterStart, v.start);
    EXPECT_EQ(fenster.letzterVorschlag, v.vorschlag);
}

// The proposal is last name, "_", first name and ".abi", and stays empty when both names are
// empty. The start folder is the opened file's directory. Path characters become underscores:
// "../x/Meier" gives "___x_Meier" and "A:n" gives "A_n".
const Vorschlag kVorschlaege[] = {
    {"NichtsGeoeffnet", "Müller", "Anna", {}, "", {}, "Müller_Anna.abi"},
    {"NebenDerGeoeffnetenDatei", "Müller", "Anna", "/home/anna/Schule/alt.abi", "alt.abi", "/home/anna/Schule",
     "Müller_Anna.abi"},
    {"OhneNamenKeinName", "", "", "/home/anna/Schule/alt.abi", "alt.abi", "/home/anna/Schule", ""},
    {"OhneNamenUndDatei", "", "", {}, "", {}, ""},
    {"NurNachname", "Meier", "", {}, "", {}, "Meier_.abi"},
    {"NamenOhneVerzeichnisteile", "../x/Meier", "A:n", {}, "", {}, "___x_Meier_A_n.abi"},
};
// Test names come from the case names.
INSTANTIATE_TEST_SUITE_P(Faelle, SpeichernVorschlag, ::testing::ValuesIn(kVorschlaege),
                         [](const auto& i) { return std::string(i.param.name); });

// Opening through the dialog loads the record and stores both the file name and the full path,
// which the save proposals above use.
TEST(AbiDateiKnoepfe, OeffnenLaedtUndMerktSichDenNamen) {
    TempVerzeichnis t;
    LaufbahnZustand z;
    z.Nachname = "Geladen";
    test::DateiSchreiben(t.pfad / "g.abi", SatzBilden(z));
    test::SkriptFenster fenster;
    fenster.oeffnen = t.pfad / "g.abi";
    Planer p;
    StufenDaten s;
    ASSERT_FALSE(DateiLadenClick(p, s, fenster));
    EXPECT_EQ(p.z.Nachname, "Geladen");
    EXPECT_EQ(s.AktDateiName, "g.abi");
    EXPECT_EQ(s.AktDateiPfad, t.pfad / "g.abi");

    // Teacher mode with a year group: the chooser instead of the dialog.
    p.a.Lehrermodus = 1;
    // With teacher mode and the year-group folder active, the student chooser is called once,
    // while the open-dialog count stays at the 1 from the first call.
    s.StufenverzeichnisAktiv = true;
    s.StufenSchueler.push_back({"A", "B", "A_B.abi", 0, 0});
    ASSERT_FALSE(DateiLadenClick(p, s, fenster));
    EXPECT_EQ(fenster.auswahlAufrufe, 1);
    EXPECT_EQ(fenster.oeffnenAufrufe, 1);
}

// Random bytes load as a course path; the planner says so instead of showing
// nonsense as if it were a planning.
TEST(AbiDatei, ZufallsdatenLadenMitWarnung) {
    TempVerzeichnis t;
    // A fixed seed makes the random record the same on every run. Each byte is the low 8 bits of a
    // 32-bit output.
    std::mt19937 zufall(2028);
    std::vector<std::uint8_t> bytes(920);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(zufall());
    DateiSchreiben(t.pfad / "zufall.abi", bytes);
    Planer p;
    p.z.Nachname = "vorher";
    const auto warnung = SchuelerLaden(p, StufenDaten{}, t.pfad / "zufall.abi");
    ASSERT_TRUE(warnung);
    EXPECT_NE(warnung->find("ist beschädigt: Das Feld "), std::string::npos) << *warnung;
    // The random record is still loaded as it stands, so the earlier name is replaced and not
    // kept.
    EXPECT_NE(p.z.Nachname, "vorher") << "loaded as the record says";
    // A sound file gives no warning.
    DateiSchreiben(t.pfad / "gut.abi", GuterSatz());
    // The same planner then loads a sound file with no warning, so no warning state lingers from
    // the random load.
    EXPECT_FALSE(SchuelerLaden(p, StufenDaten{}, t.pfad / "gut.abi"));
}

// A huge file is neither read through nor loaded: it is named and refused at
// once, and the year group's next student loads as ever.
TEST(AbiDateiFehler, RiesigeDateiWirdAbgewiesen) {
    namespace fs = std::filesystem;
    // Builds a year group of two students whose first file is huge, then steps through the group
    // with NaechsterSchuelerButClick.
    TempVerzeichnis t;
    fs::create_directories(t.pfad / "EF");
    const fs::path riesig = t.pfad / "EF" / "Riese_Rolf.abi";
    {
        std::ofstream f(riesig, std::ios::binary);
        f.write(reinterpret_cast<const char*>(GuterSatz().data()), 920);
    }
    fs::resize_file(riesig, 10ull << 30);  // sparse: 10 GB without using the disk
    DateiSchreiben(t.pfad / "EF" / "Zweit_Zora.abi", GuterSatz());
    Planer p;
    StufenDaten s;
    s.Stufenverzeichnis = t.pfad;
    s.StufenverzeichnisAktiv = true;
    // The first call reaches the huge file and must return an error naming it with "zu groß",
    // leaving the state unchanged. The second call must load the next student and leave
    // AktSchueler at 2.
    s.StufenSchueler = {SchuelerEintragBilden({}, "Riese_Rolf.abi"), SchuelerEintragBilden({}, "Zweit_Zora.abi")};
    p.z.Nachname = "vorher";
    const auto fehler = NaechsterSchuelerButClick(p, s);
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->find("Riese_Rolf.abi"), std::string::npos) << *fehler;
    EXPECT_NE(fehler->find("zu groß"), std::string::npos) << *fehler;
    EXPECT_EQ(p.z.Nachname, "vorher");
    EXPECT_FALSE(NaechsterSchuelerButClick(p, s));
    LaufbahnZustand gut;
    SatzUebernehmen(GuterSatz(), gut);
    EXPECT_EQ(p.z.Nachname, gut.Nachname);
    EXPECT_EQ(s.AktSchueler, 2);
}

}  // namespace
}  // namespace kl
