/*
 * Packs a planning into a numeric code with positions from 1 and an end mark at 27, and unpacks it
 * again. AuswahlcodeBilden stores each row's subject as an index into a per-row table, two per
 * position as low + 6 * high, the Abitur roles and options as bit fields, and five characters of
 * each name. AuswahlcodeText writes the code as decimal text. For a scanned text, ScanWerte turns
 * characters back into values, undoing TransportWert's shifts and a keyboard layout.
 * AuswahlcodePruefen checks every position's range, and DecodiereScan writes the values into a
 * LaufbahnZustand, options first because the row tables depend on them.
 */
#include "auswahlcode.h"

#include <algorithm>
#include <span>

#include "core/abirolle.h"
#include "core/laufbahnfragen.h"
#include "files/zeichensatz.h"

namespace kl {
namespace {

using F = FachTyp;
using R = RasterTyp;

// Per-row code tables: index -> subject.
constexpr std::array<F, 4> kSprachCode{F::E5, F::F7, F::I9, F::I0};
constexpr std::array<F, 4> kNWCode{F::Bi, F::Ch, F::Ph, F::Inf};
// Fifteen entries with `leer` last, so a subject this table lacks codes as 14. As the high part of
// a + 6 * b, the index runs 0..14.
constexpr std::array<F, 15> kFachCode{F::Bi, F::Ch, F::Ph,  F::E5, F::F7, F::L7,  F::I9,  F::I0,
                                      F::Ge, F::Sw, F::Erd, F::Ku, F::Mu, F::Inf, F::leer};
constexpr std::array<F, 3> kGWCode{F::Ge, F::Sw, F::Erd};
constexpr std::array<F, 3> kEtCode{F::kR, F::eR, F::Pl};
constexpr std::array<F, 2> kKMCode{F::Ku, F::Mu};
constexpr std::array<F, 5> kVKCode{F::VKD, F::VKM, F::VKE, F::VKL, F::VKF};
// `leer` sits at index 7, so an unlisted project course codes as 7.
constexpr std::array<F, 8> kPKCode{F::PKSE, F::PKSF, F::PKKG, F::PKLT, F::PKTL, F::PKSO, F::PKPC, F::leer};

// Index of a subject in its table. A subject the table does not list (only
// states no choice list produces) is coded as the table's `leer` entry where it
// has one, else as 0.
template <std::size_t N>
int Kode(const std::array<F, N>& tabelle, F fach) {
    // First an exact match, then the `leer` fallback. kNWCode has no `leer`, so an unlisted
    // subject there codes as 0 and decodes as Bi.
    for (std::size_t i = 0; i < N; ++i)
        if (tabelle[i] == fach) return static_cast<int>(i);
    for (std::size_t i = 0; i < N; ++i)
        if (tabelle[i] == F::leer) return static_cast<int>(i);
    return 0;
}

// An index beyond the table (or negative, from a garbled scan) gives `leer`.
template <std::size_t N>
F Fach(const std::array<F, N>& tabelle, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return F::leer;
    return tabelle[static_cast<std::size_t>(index)];
}

// A row's index into Schriftlich.
std::size_t S(R r) { return static_cast<std::size_t>(Nr(r)); }

// Option bytes outside their range are coded as if they held 0, so that every
// position stays within its value range.
int Bereich(int wert, int max) { return wert >= 0 && wert <= max ? wert : 0; }

// The low two bits hold the role: 1 for either advanced course, 2 for third and 3 for fourth. Bit
// 2 holds the written flag. A written third subject gives 2 + 4 = 6. Which advanced course is "LK
// B" travels separately, in c[6], from LKReihenfolge.
int AbiCode(const LaufbahnZustand& z, int abiIndex, R zeile, bool immerSchriftlich) {
    // A value beyond 1..4 (from a damaged file) codes as no role.
    int rolle = 0;
    switch (RolleAusWert(z.AbiWahl[static_cast<std::size_t>(abiIndex)])) {
        case AbiRolle::LKA:
        case AbiRolle::LKB:
            rolle = 1;
            break;
        case AbiRolle::Drittes:
            rolle = 2;
            break;
        case AbiRolle::Viertes:
            rolle = 3;
            break;
        case AbiRolle::Keine:
            rolle = 0;
            break;
    }
    const bool schriftlich = immerSchriftlich || z.Schriftlich[S(zeile)] == 1;
    return rolle + (schriftlich ? 4 : 0);
}

// 1 when "LK A" sits at a higher AbiWahl index than "LK B" (highest index of each counts;
// a missing one counts as -1).
int LKReihenfolge(const LaufbahnZustand& z) {
    // Example: LK A at index 2 and LK B at 5 gives 0; LK A at 7 and LK B at 5 gives 1. With
    // neither present, -1 > -1 fails and the result is 0.
    int a = -1, b = -1;
    for (int i = 0; i < AbiFeldAnzahl; ++i) {
        if (z.AbiWahl[static_cast<std::size_t>(i)] == Wert(AbiRolle::LKA)) a = i;
        if (z.AbiWahl[static_cast<std::size_t>(i)] == Wert(AbiRolle::LKB)) b = i;
    }
    return a > b ? 1 : 0;
}

void AbiDekodieren(LaufbahnZustand& z, int abiIndex, R zeile, int code, bool schriftlichSetzen) {
    // Code 1 yields AbiWahl 1, 2 yields 3 and 3 yields 4. Both advanced courses come back as 1,
    // and step 5 of DecodiereScan turns one of them into 2.
    static constexpr std::array<int, 4> kRolle{0, 1, 3, 4};
    z.AbiWahl[static_cast<std::size_t>(abiIndex)] = kRolle[static_cast<std::size_t>(code & 3)];
    // Bit 2 is the written flag. Mathematics and German pass false, because the encoder always set
    // that bit for them.
    if (schriftlichSetzen) z.Schriftlich[S(zeile)] = static_cast<std::uint8_t>((code >> 2) & 1);
}

bool Bit(int v, int n) { return ((v >> n) & 1) != 0; }

// Five characters of a name (Windows-1252 bytes), padded with "*".
std::array<int, 5> NamenWerte(const std::string& utf8) {
    // The name is converted to Windows-1252 and padded to five bytes with "*". Each value is the
    // byte minus 32, wrapped to 0..255: "A" (65) gives 33, and a byte of 10 gives 234.
    std::string t = Utf8NachCp1252(utf8);
    while (t.size() < 5) t.push_back('*');
    std::array<int, 5> w{};
    for (std::size_t i = 0; i < 5; ++i)
        w[i] = static_cast<std::uint8_t>(static_cast<unsigned char>(t[i]) - 32);  // kept to one byte
    return w;
}

std::string NameAusWerten(std::span<const int> werte) {
    // Adds 32 back and drops every "*". A value outside a byte becomes Ersatzzeichen.
    std::string t;
    for (const int v : werte) {
        const int code = v + 32;
        if (code < 0 || code > 255) {
            t.push_back(Ersatzzeichen);
        } else if (code != '*') {
            t.push_back(static_cast<char>(code));
        }
    }
    return Cp1252NachUtf8(t);
}

struct Paar {
    int von, nach;
};
// Letters outside the printable range folded onto spare values (both as code - 32).
constexpr std::array<Paar, 17> kFaltung{{{193, 1},
                                         {201, 2},
                                         {205, 3},
                                         {211, 4},
                                         {218, 5},
                                         {192, 6},
                                         {200, 7},
                                         {204, 8},
                                         {210, 9},
                                         {217, 11},
                                         {164, 20},
                                         {182, 21},
                                         {188, 22},
                                         {196, 23},
                                         {214, 24},
                                         {220, 25},
                                         {191, 26}}};

// Pairs of value before and after, applied by LayoutKorrektur to scanned values under
// ScanBelegung::UsAufDeutsch.
constexpr std::array<Paar, 30> kLayout{
    {{2, 32},  {3, 60},   {6, 62},   {7, 29},  {8, 10},   {9, 8},    {10, 11},  {11, 61}, {13, 15},  {15, 6},
     {26, 30}, {27, 28},  {29, 9},   {31, 63}, {57, 58},  {58, 57},  {63, 31},  {64, 11}, {89, 90},  {90, 89},
     {135, 3}, {144, 64}, {148, 29}, {164, 2}, {182, 26}, {188, 91}, {191, 13}, {196, 7}, {214, 27}, {220, 59}}};

// Values the barcode cannot carry become "?".
constexpr int kNichtDruckbar = '?' - 32;

}  // namespace

// Each position combines its parts by fixed multipliers. For example, FS1 = F7 (index 1) with Sp =
// Ch (index 1) gives c[1] = 1 + 6 * 1 = 7.
Auswahlcode AuswahlcodeBilden(const LaufbahnZustand& z) {
    Auswahlcode c{};
    const bool sprachlich = z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache;
    // Option bytes outside their range are coded as 0 (see Bereich).
    const int vk10 = Bereich(Byte(z.VK10Art), 3);
    const int pkArt = Bereich(Byte(z.PKArt), 2);
    // A byte beyond the names is coded as a project course, so it carries one too.
    const bool mitPK = z.PKArt != PKArtTyp::Wahlfach;

    c[1] = Kode(kSprachCode, z.Fach(R::FS1)) + 6 * Kode(kFachCode, z.Fach(R::Sp));
    c[2] = Kode(kNWCode, z.Fach(R::NW1)) + 6 * Kode(kFachCode, z.Fach(R::Wa1));
    const int zweite = sprachlich ? Kode(kSprachCode, z.Fach(R::FS2)) : Kode(kNWCode, z.Fach(R::NW2));
    // Wa2's table depends on the option: with ZweiVK it comes from kVKCode, otherwise from
    // kFachCode. DecodiereScan makes the same choice.
    const int wa2 = z.VK10Art == VK10ArtTyp::ZweiVK ? Kode(kVKCode, z.Fach(R::Wa2)) : Kode(kFachCode, z.Fach(R::Wa2));
    c[3] = zweite + 6 * wa2;
    int vk1 = 0;
    // VK1 stays 0 unless the option is KeinVK12 (subject table) or a deepening course (VK table).
    if (z.VK10Art == VK10ArtTyp::KeinVK12) vk1 = Kode(kFachCode, z.Fach(R::VK1));
    if (VK1IstVertiefung(z.VK10Art)) vk1 = Kode(kVKCode, z.Fach(R::VK1));
    c[4] = Kode(kGWCode, z.Fach(R::GW)) + 6 * vk1;
    // c[5] is Et (0..2) + 4 * KM (0..1) + 8 * the alternative project course. Without a project
    // course, the top part is 0.
    c[5] = Kode(kEtCode, z.Fach(R::Et)) + 4 * Kode(kKMCode, z.Fach(R::KM)) +
           8 * (mitPK ? Kode(kPKCode, z.AlternativPK) : 0);
    const int b = z.VK12Ja == VK12Typ::Ja ? Kode(kVKCode, z.Fach(R::VK3)) : 0;
    const int pk = mitPK ? Kode(kPKCode, z.Fach(R::PK)) : 0;
    // DecodiereScan recovers lk = v6 / 44, pk = v6 / 4 - 11 * lk and VK3 = v6 % 4. Example: VK3 1,
    // pk 2, lk 1 gives 1 + 8 + 44 = 53, and 53 decodes as 1, 13 - 11 = 2 and 1.
    c[6] = b + 4 * pk + 44 * LKReihenfolge(z);
    const R zweiteZeile = sprachlich ? R::FS2 : R::NW2;
    const int zweiterAbi = sprachlich ? AbiFS2 : AbiNW2;
    // Two three-bit AbiCodes per position, low + 8 * high. A written advanced course (5) with
    // nothing in the high field gives 5.
    c[7] = AbiCode(z, AbiFS1, R::FS1, false) + 8 * AbiCode(z, AbiSp, R::Sp, false);
    c[8] = AbiCode(z, AbiNW1, R::NW1, false) + 8 * AbiCode(z, AbiWa1, R::Wa1, false);
    // Bits 0..2 hold one AbiCode and bits 3..4 stay clear; AuswahlcodePruefen demands that. Bit 5
    // holds the written flag of Wa2 here, and of VK1 in c[10].
    c[9] = AbiCode(z, zweiterAbi, zweiteZeile, false) + 32 * (z.Schriftlich[S(R::Wa2)] == 1 ? 1 : 0);
    c[10] = AbiCode(z, AbiGW, R::GW, false) + 32 * (z.Schriftlich[S(R::VK1)] == 1 ? 1 : 0);
    c[11] = AbiCode(z, AbiEt, R::Et, false) + 8 * AbiCode(z, AbiKM, R::KM, false);
    // Mathematics and German are always coded as written, so bits 2 and 5 of c[12] are always set.
    c[12] = AbiCode(z, AbiMa, R::Ma, true) + 8 * AbiCode(z, AbiDe, R::De, true);
    c[13] = Bereich(Byte(z.AbwahlWa1), 3) + 4 * Bereich(Byte(z.AbwahlEt), 3) + 16 * Bereich(Byte(z.AbwahlKM), 3);
    const int km = Bereich(Byte(z.KMErsatzQ2), 3);
    // The two bits of the replacement option's byte travel as bits 2 and 5.
    c[14] = (sprachlich ? 0 : 1) + 2 * (z.VK12Ja == VK12Typ::Ja ? 1 : 0) + 4 * (Bit(km, 0) ? 1 : 0) +
            8 * (z.AbwahlEF == AbwahlEFTyp::NachEF1 ? 1 : 0) + 16 * (z.ErsatzfachAktiv == ErsatzfachTyp::An ? 1 : 0) +
            32 * (Bit(km, 1) ? 1 : 0);
    // Reorders the PKArt byte into p. The kPKArt table in DecodiereScan maps p back.
    static constexpr std::array<int, 3> kP{1, 2, 0};
    c[15] = vk10 + 4 * kP[static_cast<std::size_t>(pkArt)] + 16 * Bereich(Byte(z.ZweiteFSSek1), 3);
    // Base 7: von and bis each run 0..6, so the largest value is 6 + 7 * 6 = 48, the bound
    // AuswahlcodePruefen uses.
    c[16] = Bereich(z.ErsatzfachVon, 6) + 7 * Bereich(z.ErsatzfachBis, 6);
    const auto nach = NamenWerte(z.Nachname);
    const auto vor = NamenWerte(z.Vorname);
    for (std::size_t i = 0; i < 5; ++i) {
        c[17 + i] = nach[i];
        c[22 + i] = vor[i];
    }
    c[27] = AuswahlcodeEndmarke;
    return c;
}

std::string AuswahlcodeText(const Auswahlcode& code) {
    std::string t;
    // Positions 1..AuswahlcodeLaenge as comma-separated decimals; c[0] is never written.
    for (int i = 1; i <= AuswahlcodeLaenge; ++i) {
        if (i > 1) t += ", ";
        t += std::to_string(code[static_cast<std::size_t>(i)]);
    }
    return t;
}

// Keeps each value within 0..94, so that value + 32 is a printable ASCII character (32..126).
// Positions up to 16 move 11, 29 and 64 onto 93, 92 and 94. Name positions move 64 to 94 and fold
// the kFaltung letters, so 193 becomes 1. Anything else beyond 94 becomes "?".
int TransportWert(int position, int wert) {
    int v = wert;
    if (position <= 16) {
        if (wert == 11)
            v = 93;
        else if (wert == 29)
            v = 92;
        else if (wert == 64)
            v = 94;
    } else {
        if (wert == 64) v = 94;
        for (const auto& f : kFaltung)
            if (f.von == wert) v = f.nach;
    }
    return v >= 0 && v <= 94 ? v : kNichtDruckbar;
}

int LayoutKorrektur(int wert) {
    // Every scanned character passes here: one look-up instead of a search.
    static constexpr auto kTafel = [] {
        std::array<int, 256> t{};
        for (int w = 0; w < 256; ++w) t[static_cast<std::size_t>(w)] = w;
        // Reverse order, so that for a value listed twice the earlier row is written last and
        // wins.
        for (auto l = kLayout.rbegin(); l != kLayout.rend(); ++l)  // the first row of a value counts
            if (l->von >= 0 && l->von < 256) t[static_cast<std::size_t>(l->von)] = l->nach;
        return t;
    }();
    // Values outside 0..255, such as negative ones from a short scan, fall back to a linear search
    // and otherwise stay unchanged.
    if (wert >= 0 && wert < 256) return kTafel[static_cast<std::size_t>(wert)];
    for (const auto& l : kLayout)
        if (l.von == wert) return l.nach;
    return wert;
}

// Inverse of kFaltung's folding: 1 becomes 193.
int NamenZeichen(int wert) {
    for (const auto& f : kFaltung)
        if (f.nach == wert) return f.von;
    return wert;
}

Auswahlcode ScanWerte(std::string_view text, ScanBelegung b) {
    Auswahlcode code{};
    for (int i = 1; i <= AuswahlcodeLaenge; ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        // A text shorter than the code reads as character 0 at the missing positions. The result
        // is then negative and fails AuswahlcodePruefen.
        const int zeichen = k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
        int v = zeichen - 32;
        switch (b) {
            case ScanBelegung::UsAufDeutsch:
                v = LayoutKorrektur(v);
                break;
            case ScanBelegung::WieTastatur:
                // The bars carry only the printable ASCII characters; anything
                // else cannot have been typed from them.
                if (zeichen < 32 || zeichen > 126) {
                    v = -1;
                } else if (i <= 16) {
                    // Undoes TransportWert for positions 1..16: 92, 93 and 94 go back to 29, 11
                    // and 64.
                    v = v == 92 ? 29 : v == 93 ? 11 : v == 94 ? 64 : v;
                } else if (v == 94) {
                    v = 64;
                }
                break;
        }
        // Name positions unfold kFaltung values; negative values stay as they are.
        if (i >= 17 && v >= 0) v = NamenZeichen(v);
        code[static_cast<std::size_t>(i)] = v;
    }
    return code;
}

namespace {

// The name entry's alphabet (Windows-1252): letters, the accented letters it
// admits, blank, hyphen; "*" pads short names.
bool NamenBuchstabe(int code) {
    // ASCII letters and the seventeen Windows-1252 accented letters listed below.
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) return true;
    static constexpr std::array<int, 17> kAkzente{0xC4, 0xD6, 0xDC, 0xDF, 0xE0, 0xE1, 0xE4, 0xE8, 0xE9,
                                                  0xEC, 0xED, 0xF2, 0xF3, 0xF6, 0xF9, 0xFA, 0xFC};
    return std::find(kAkzente.begin(), kAkzente.end(), code) != kAkzente.end();
}

std::optional<std::string> NamePruefen(const Auswahlcode& c, int anfang, const char* welcher) {
    for (int i = anfang; i < anfang + 5; ++i) {
        const int code = c[static_cast<std::size_t>(i)] + 32;
        // The first character must be a letter. Later ones may also be a blank, a hyphen or the
        // "*" padding, so a name coded as "Li***" passes.
        const bool erlaubt = NamenBuchstabe(code) || (i > anfang && (code == ' ' || code == '-' || code == '*'));
        if (erlaubt) continue;
        // Printable characters are quoted in the message; other values are reported as numbers.
        const bool zeigbar = (code > 32 && code < 127) || (code >= 0xA0 && code <= 0xFF);
        // Appended piece by piece: GCC 12 misreads a literal plus a temporary as an overlapping copy.
        std::string text = "Der ";
        text += welcher;
        text += " enthält an Stelle ";
        text += std::to_string(i - anfang + 1);
        if (zeigbar) {
            text += " \"";
            text += Cp1252NachUtf8(std::string(1, static_cast<char>(code)));
            text += "\"";
        } else {
            text += " den Wert ";
            text += std::to_string(code - 32);
        }
        text += ", das ist kein Buchstabe eines Namens.";
        return text;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AuswahlcodePruefen(const Auswahlcode& c) {
    const auto ausserhalb = [&](int stelle) {
        return "Der Wert " + std::to_string(c[static_cast<std::size_t>(stelle)]) + " an Stelle " +
               std::to_string(stelle) + " liegt außerhalb seiner Tabelle.";
    };
    // The end mark is checked first, so a code that is cut short or shifted is reported by it.
    if (c[27] != AuswahlcodeEndmarke)
        return "Die Endmarke ist " + std::to_string(c[27]) + " statt " + std::to_string(AuswahlcodeEndmarke) + ".";
    // Every position must fit in a byte before the field rules below are applied.
    for (int i = 1; i <= 26; ++i)
        if (c[static_cast<std::size_t>(i)] < 0 || c[static_cast<std::size_t>(i)] > 255) return ausserhalb(i);
    // The options first: the tables of the rows depend on them.
    const int v14 = c[14], v15 = c[15];
    if (v14 > 63) return ausserhalb(14);
    // p = (v15 / 4) % 4 must be 0..2, the range of kP and kPKArt.
    if (v15 > 63 || (v15 / 4) % 4 > 2) return ausserhalb(15);
    const int vk10 = v15 % 4;
    const bool mitPK = (v15 / 4) % 4 != 2;  // p = 2 is the elective without a project course
    const bool vk12 = Bit(v14, 1);
    // Checks a position built as rest + 6 * quotient: the rest must lie below the first table's
    // size and the quotient below the second's. c[1] = 90 gives rest 0 < 4 but quotient 15, not
    // below 15, so it is rejected.
    const auto fach = [](int v, int rest, int tabelle) { return v % 6 < rest && v / 6 < tabelle; };
    constexpr int kFach = static_cast<int>(kFachCode.size());
    constexpr int kVK = static_cast<int>(kVKCode.size());
    constexpr int kPK = static_cast<int>(kPKCode.size());
    if (!fach(c[1], static_cast<int>(kSprachCode.size()), kFach)) return ausserhalb(1);
    if (!fach(c[2], static_cast<int>(kNWCode.size()), kFach)) return ausserhalb(2);
    // The rest bound 4 covers both kSprachCode and kNWCode, since either may fill this position.
    if (!fach(c[3], 4, vk10 == 3 ? kVK : kFach)) return ausserhalb(3);
    // The bound for the VK1 part depends on vk10: 0 allows only 0, 1 allows kFachCode, and 2 and 3
    // allow kVKCode.
    if (!fach(c[4], static_cast<int>(kGWCode.size()), vk10 == 0 ? 1 : vk10 == 1 ? kFach : kVK)) return ausserhalb(4);
    if (c[5] % 4 >= static_cast<int>(kEtCode.size()) || c[5] / 8 >= (mitPK ? kPK : 1)) return ausserhalb(5);
    const int v6 = c[6], lk = v6 / 44, pk = v6 / 4 - 11 * lk;
    // The order flag may be at most 1. Without VK12, the VK3 part (v6 % 4) must be 0.
    if (lk > 1 || pk >= (mitPK ? kPK : 1) || (!vk12 && v6 % 4 != 0)) return ausserhalb(6);
    for (const int i : {7, 8, 11, 13})
        if (c[static_cast<std::size_t>(i)] > 63) return ausserhalb(i);
    // Only an AbiCode (0..7) and bit 5 are written here, so bits 3 and 4 must be clear.
    for (const int i : {9, 10})
        if (c[static_cast<std::size_t>(i)] > 63 || (c[static_cast<std::size_t>(i)] & 0x18) != 0) return ausserhalb(i);
    // German and mathematics are always written: both bits are set on every sheet.
    if (c[12] > 63 || (c[12] & 0x24) != 0x24) return ausserhalb(12);
    if (c[16] > 48) return ausserhalb(16);
    if (auto f = NamePruefen(c, 17, "Nachname")) return f;
    if (auto f = NamePruefen(c, 22, "Vorname")) return f;
    return std::nullopt;
}

// Does no range check of its own; Fach turns any out-of-range index into `leer`. Returns
// "Nachname_Vorname".
std::string DecodiereScan(LaufbahnZustand& z, const Auswahlcode& c) {
    // 1. Options first: the row rules depend on them.
    const int v14 = c[14];
    z.SchwerpunktArt = Bit(v14, 0) ? SchwerpunktArtTyp::Naturwissenschaft : SchwerpunktArtTyp::Fremdsprache;
    z.VK12Ja = Bit(v14, 1) ? VK12Typ::Ja : VK12Typ::Nein;
    // The replacement option's two bits come back from bits 2 and 5 of c[14].
    z.KMErsatzQ2 = AusByte<KMErsatzTyp>(static_cast<std::uint8_t>((Bit(v14, 2) ? 1 : 0) + 2 * (Bit(v14, 5) ? 1 : 0)));
    z.AbwahlEF = Bit(v14, 3) ? AbwahlEFTyp::NachEF1 : AbwahlEFTyp::NachEF2;
    z.ErsatzfachAktiv = Bit(v14, 4) ? ErsatzfachTyp::An : ErsatzfachTyp::Aus;
    // 2.
    const int v15 = c[15];
    // A negative value leaves the options unchanged, and p = 3 leaves PKArt as it was.
    if (v15 >= 0) {
        z.VK10Art = AusByte<VK10ArtTyp>(static_cast<std::uint8_t>(v15 % 4));
        static constexpr std::array<PKArtTyp, 3> kPKArt{PKArtTyp::Beides, PKArtTyp::Projektkurs, PKArtTyp::Wahlfach};
        const int p = (v15 / 4) % 4;
        if (p <= 2) z.PKArt = kPKArt[static_cast<std::size_t>(p)];
        if (v15 / 16 <= 3) z.ZweiteFSSek1 = AusByte<ZweiteFSTyp>(static_cast<std::uint8_t>(v15 / 16));
    }
    const bool sprachlich = z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache;
    // PKInQ1 is read from the options just decoded, which is why they come before the rows.
    const bool mitPK = PKInQ1(z);
    // 3. Rows.
    z.Fach(R::FS1) = Fach(kSprachCode, c[1] % 6);
    z.Fach(R::Sp) = Fach(kFachCode, c[1] / 6);
    z.Fach(R::NW1) = Fach(kNWCode, c[2] % 6);
    z.Fach(R::Wa1) = Fach(kFachCode, c[2] / 6);
    // Only one of FS2 and NW2 is coded; the other row is emptied.
    if (sprachlich) {
        z.Fach(R::FS2) = Fach(kSprachCode, c[3] % 6);
        z.Fach(R::NW2) = F::leer;
    } else {
        z.Fach(R::NW2) = Fach(kNWCode, c[3] % 6);
        z.Fach(R::FS2) = F::leer;
    }
    z.Fach(R::Wa2) = z.VK10Art == VK10ArtTyp::ZweiVK ? Fach(kVKCode, c[3] / 6) : Fach(kFachCode, c[3] / 6);
    z.Fach(R::GW) = Fach(kGWCode, c[4] % 6);
    if (z.VK10Art == VK10ArtTyp::KeinVK11)
        z.Fach(R::VK1) = F::leer;
    else if (z.VK10Art == VK10ArtTyp::KeinVK12)
        z.Fach(R::VK1) = Fach(kFachCode, c[4] / 6);
    else
        z.Fach(R::VK1) = Fach(kVKCode, c[4] / 6);
    z.Fach(R::Et) = Fach(kEtCode, c[5] % 4);
    z.Fach(R::KM) = Fach(kKMCode, (c[5] / 4) % 2);
    z.AlternativPK = mitPK ? Fach(kPKCode, c[5] / 8) : F::leer;
    const int v6 = c[6];
    z.Fach(R::VK3) = z.VK12Ja == VK12Typ::Ja ? Fach(kVKCode, v6 % 4) : F::leer;
    z.Fach(R::PK) = mitPK ? Fach(kPKCode, v6 / 4 - 11 * (v6 / 44)) : F::leer;
    const bool lkUmgekehrt = v6 / 44 != 0;
    // 4. Abitur fields and written flags.
    AbiDekodieren(z, AbiFS1, R::FS1, c[7], true);
    AbiDekodieren(z, AbiSp, R::Sp, c[7] >> 3, true);
    AbiDekodieren(z, AbiNW1, R::NW1, c[8], true);
    AbiDekodieren(z, AbiWa1, R::Wa1, c[8] >> 3, true);
    const R zweite = sprachlich ? R::FS2 : R::NW2;
    const R andere = sprachlich ? R::NW2 : R::FS2;
    AbiDekodieren(z, sprachlich ? AbiFS2 : AbiNW2, zweite, c[9], true);
    // The unused second row's Abitur field and written flag are cleared, so that no earlier value
    // survives.
    z.AbiWahl[static_cast<std::size_t>(sprachlich ? AbiNW2 : AbiFS2)] = 0;
    z.Schriftlich[S(andere)] = 0;
    z.Schriftlich[S(R::Wa2)] = Bit(c[9], 5) ? 1 : 0;
    AbiDekodieren(z, AbiGW, R::GW, c[10], true);
    z.Schriftlich[S(R::VK1)] = Bit(c[10], 5) ? 1 : 0;
    AbiDekodieren(z, AbiEt, R::Et, c[11], true);
    AbiDekodieren(z, AbiKM, R::KM, c[11] >> 3, true);
    AbiDekodieren(z, AbiMa, R::Ma, c[12], false);
    AbiDekodieren(z, AbiDe, R::De, c[12] >> 3, false);
    // 5. One advanced course becomes "LK B" by the order flag.
    int j = -1;
    for (int i = 0; i < AbiFeldAnzahl; ++i)
        if (z.AbiWahl[static_cast<std::size_t>(i)] == 1) j = i;
    if (j >= 0) {
        if (!lkUmgekehrt) {
            z.AbiWahl[static_cast<std::size_t>(j)] = 2;
        } else {
            int i = -1;
            for (int k = 0; k < j; ++k)
                if (z.AbiWahl[static_cast<std::size_t>(k)] == 1) i = k;
            if (i >= 0) z.AbiWahl[static_cast<std::size_t>(i)] = 2;
        }
    }
    // 6.
    const int v13 = c[13];
    // A quotient above 3 leaves AbwahlKM as it was.
    if (v13 >= 0) {
        z.AbwahlWa1 = AusByte<AbwahlTyp>(static_cast<std::uint8_t>(v13 % 4));
        z.AbwahlEt = AusByte<AbwahlTyp>(static_cast<std::uint8_t>((v13 / 4) % 4));
        if (v13 / 16 <= 3) z.AbwahlKM = AusByte<AbwahlTyp>(static_cast<std::uint8_t>(v13 / 16));
    }
    // 7.
    const int v16 = c[16];
    const int von = v16 % 7, bis = v16 / 7;
    // Half-years outside 1..6 fall back to 1 and 6, so c[16] = 0 gives von 1 and bis 6.
    z.ErsatzfachVon = von >= 1 && von <= 6 ? von : 1;
    z.ErsatzfachBis = bis >= 1 && bis <= 6 ? bis : 6;
    // 8. Names.
    z.Nachname = NameAusWerten(std::span<const int>(c.data() + 17, 5));
    z.Vorname = NameAusWerten(std::span<const int>(c.data() + 22, 5));
    return z.Nachname + "_" + z.Vorname;
}

}  // namespace kl
