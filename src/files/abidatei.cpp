/*
 * Converts the planning state to and from one fixed-size binary record and reads and writes
 * course-path files made of such records. A record holds little-endian 32-bit integers, single
 * bytes, CP1252 texts with a length byte, and the grade as an 80-bit extended number. Loading
 * reads only the last whole record of a file and takes it over unchanged. It then applies the load
 * corrections and redraws, and only afterwards reports impossible values found by SatzPruefen.
 * Before saving, the Abitur box selections are copied into the state, and each successful read or
 * write raises Dateizugriffe.
 */
#include "abidatei.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <system_error>

#include "core/darstellen.h"
#include "core/katalog.h"
#include "core/raster.h"
#include "files/dateiname.h"
#include "files/ersetzen.h"
#include "files/zeichensatz.h"

#ifdef __unix__
#include <unistd.h>
#endif

namespace kl {
namespace fs = std::filesystem;

// Stufe 1 gives "Q1", 2 gives "Q2", and any other value gives "EF". DateiSpeichernClick uses this
// as the subfolder of the working directory.
std::string StufenKurzname(int stufe) {
    switch (stufe) {
        case 1:
            return "Q1";
        case 2:
            return "Q2";
        default:
            return "EF";
    }
}

// Goes through std::u8string so the bytes are taken as UTF-8, not in the platform's narrow
// encoding.
fs::path Utf8Pfad(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string PfadUtf8(const fs::path& p) {
    const auto u = p.u8string();
    return std::string(u.begin(), u.end());
}

namespace {

// ---- little-endian field access ------------------------------------------------

void SchreibeU8(AbiDateiSatz& s, std::size_t off, std::uint8_t v) { s[off] = v; }
// Writes two's-complement bytes, lowest first; -1 becomes FF FF FF FF.
void SchreibeI32(AbiDateiSatz& s, std::size_t off, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) s[off + i] = static_cast<std::uint8_t>(u >> (8 * i));
}
// The text is converted to CP1252 before it is cut, so the limit counts CP1252 bytes: "Müller"
// takes 6 bytes, not its 7 in UTF-8. The field takes 1 + feld bytes, and every byte after the text
// is 0.
void SchreibeText(AbiDateiSatz& s, std::size_t off, std::size_t feld, const std::string& utf8) {
    std::string t = Utf8NachCp1252(utf8);
    if (t.size() > feld) t.resize(feld);
    s[off] = static_cast<std::uint8_t>(t.size());
    for (std::size_t i = 0; i < feld; ++i) s[off + 1 + i] = i < t.size() ? static_cast<std::uint8_t>(t[i]) : 0;
}
// A length byte beyond the field never reads past it: the whole field counts.
std::string LiesText(const AbiDateiSatz& s, std::size_t off, std::size_t feld) {
    const std::size_t n = std::min<std::size_t>(s[off], feld);
    std::string t(n, '\0');
    // The bytes are CP1252 in the file and turned back into UTF-8, the inner form of every text.
    for (std::size_t i = 0; i < n; ++i) t[i] = static_cast<char>(s[off + 1 + i]);
    return Cp1252NachUtf8(t);
}

std::size_t Idx(int i) { return static_cast<std::size_t>(i); }

// In the web edition files live in the module's own memory folders, whose names
// mean nothing to the user: the file's name is what the user chose or dropped.
std::string PfadText(const fs::path& p) {
#ifdef __EMSCRIPTEN__
    return PfadUtf8(p.filename());
#else
    return PfadUtf8(p);
#endif
}

// Builds the user message, e.g. Die Datei "x.abi" konnte nicht gelesen werden: <reason>.
std::string Meldung(std::string_view was, const fs::path& p, const std::string& grund) {
    return "Die Datei \"" + PfadText(p) + "\" konnte nicht " + std::string(was) + " werden: " + grund;
}

std::string Systemgrund(int fehler) { return FehlerGrund(fehler); }

// On Windows the mode is widened and _wfopen gets the path's wide form; elsewhere the native
// narrow path goes to fopen.
std::FILE* Oeffnen(const fs::path& p, const char* modus) {
#ifdef _WIN32
    std::wstring m(modus, modus + std::strlen(modus));
    return _wfopen(p.c_str(), m.c_str());
#else
    return std::fopen(p.c_str(), modus);
#endif
}

}  // namespace

// This is the inverse of SchreibeI32: bytes FF FF FF FF give -1.
std::int32_t LiesI32(const AbiDateiSatz& s, std::size_t off) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(s[off + i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// ---- 80-bit extended -------------------------------------------------------------

std::array<std::uint8_t, 10> ExtendedKodieren(long double wert) {
    // Writes the x87 extended layout: 8 mantissa bytes holding an explicit integer bit, then 15
    // exponent bits biased by 16383 and the sign bit on top. Example 1.0: frexp gives m = 0.5 and
    // e = 1, so biased = 16383 (0x3FFF) and mantisse = 0.5 * 2^64 = 2^63. The bytes are 00 00 00
    // 00 00 00 00 80 FF 3F. Zero keeps both fields 0, and only its sign bit follows signbit.
    constexpr int kBias = 16383;
    std::uint64_t mantisse = 0;
    std::uint32_t exponent = 0;
    const bool negativ = std::signbit(wert);
    // NaN gets the quiet pattern; infinity gets only the integer bit.
    if (std::isnan(wert)) {
        exponent = 0x7FFF;
        mantisse = 0xC000000000000000ull;
    } else if (std::isinf(wert)) {
        exponent = 0x7FFF;
        mantisse = 0x8000000000000000ull;
    } else if (wert != 0) {
        int e = 0;
        const long double m = std::frexp(std::fabs(wert), &e);  // m in [0.5, 1)
        const int biased = e - 1 + kBias;
        if (biased >= 0x7FFF) {  // beyond the format (only on hosts with a wider long double)
            exponent = 0x7FFF;
            mantisse = 0x8000000000000000ull;
        } else if (biased <= 0) {  // subnormal: value = mantisse * 2^(1 - bias - 63)
            mantisse = static_cast<std::uint64_t>(std::ldexp(m, e + kBias - 1 + 63));
        } else {
            exponent = static_cast<std::uint32_t>(biased);
            // m in [0.5, 1) times 2^64 lies in [2^63, 2^64), so the top bit, the integer bit, is
            // always set for normal values.
            mantisse = static_cast<std::uint64_t>(std::ldexp(m, 64));
        }
    }
    std::array<std::uint8_t, 10> b{};
    for (std::size_t i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(mantisse >> (8 * i));
    const std::uint32_t se = exponent | (negativ ? 0x8000u : 0u);
    b[8] = static_cast<std::uint8_t>(se & 0xFF);
    b[9] = static_cast<std::uint8_t>(se >> 8);
    return b;
}

long double ExtendedDekodieren(std::span<const std::uint8_t, 10> b) {
    constexpr int kBias = 16383;
    std::uint64_t mantisse = 0;
    for (std::size_t i = 0; i < 8; ++i) mantisse |= static_cast<std::uint64_t>(b[i]) << (8 * i);
    const std::uint32_t se = static_cast<std::uint32_t>(b[8]) | (static_cast<std::uint32_t>(b[9]) << 8);
    const bool negativ = (se & 0x8000u) != 0;
    const int exponent = static_cast<int>(se & 0x7FFFu);
    long double v = 0;
    if (exponent == 0x7FFF) {
        // Shifting out the integer bit leaves only the fraction: zero means infinity, anything
        // else NaN.
        v = (mantisse << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                 : std::numeric_limits<long double>::quiet_NaN();
    } else if (exponent == 0) {
        v = std::ldexp(static_cast<long double>(mantisse), 1 - kBias - 63);
    } else {
        v = std::ldexp(static_cast<long double>(mantisse), exponent - kBias - 63);
    }
    return negativ ? -v : v;
}

// ---- record <-> state --------------------------------------------------------------

AbiDateiSatz SatzBilden(const LaufbahnZustand& z) {
    namespace o = abisatz;
    // The record starts zeroed, so bytes that no field writes stay 0.
    AbiDateiSatz s{};
    for (int r = 0; r < RasterTypAnzahl; ++r)
        s[o::RasterFach + Idx(r)] = static_cast<std::uint8_t>(z.RasterFach[Idx(r)]);
    for (int i = 0; i < AbiFeldAnzahl; ++i) SchreibeI32(s, o::AbiWahl + 4 * Idx(i), z.AbiWahl[Idx(i)]);
    SchreibeU8(s, o::SchwerpunktArt, Byte(z.SchwerpunktArt));
    SchreibeU8(s, o::AlternativPK, static_cast<std::uint8_t>(z.AlternativPK));
    SchreibeU8(s, o::KMErsatzQ2, Byte(z.KMErsatzQ2));
    SchreibeU8(s, o::VK12Ja, Byte(z.VK12Ja));
    SchreibeU8(s, o::AbwahlEF, Byte(z.AbwahlEF));
    SchreibeU8(s, o::ErsatzfachAktiv, Byte(z.ErsatzfachAktiv));
    SchreibeU8(s, o::ZweiteFSSek1, Byte(z.ZweiteFSSek1));
    SchreibeU8(s, o::AbwahlWa1, Byte(z.AbwahlWa1));
    SchreibeU8(s, o::AbwahlEt, Byte(z.AbwahlEt));
    SchreibeU8(s, o::AbwahlKM, Byte(z.AbwahlKM));
    SchreibeU8(s, o::PKArt, Byte(z.PKArt));
    SchreibeU8(s, o::VK10Art, Byte(z.VK10Art));
    // Grades lie slot-major as slot*15 + entry index. Example: Q1.2 (slot 1) and entry 4 (index 3)
    // give index 18, at byte Noten + 72. SatzUebernehmen and SatzPruefen use the same layout.
    for (int slot = 0; slot < NotenSlots; ++slot)
        for (int e = 0; e < NotenEintraege; ++e)
            SchreibeI32(s, o::Noten + 4 * Idx(NotenEintraege * slot + e), z.Noten[Idx(slot)][Idx(e)]);
    SchreibeI32(s, o::NotenKursZahl, z.NotenKursZahl);
    SchreibeI32(s, o::ErsatzfachVon, z.ErsatzfachVon);
    SchreibeI32(s, o::ErsatzfachBis, z.ErsatzfachBis);
    for (int e = 0; e < NotenEintraege; ++e)
        s[o::NotenFachArt + Idx(e)] = static_cast<std::uint8_t>(z.NotenFachArt[Idx(e)]);
    for (int slot = 0; slot < NotenSlots; ++slot)
        for (int e = 0; e < NotenEintraege; ++e)
            s[o::NotenZaehlArt + Idx(NotenEintraege * slot + e)] =
                static_cast<std::uint8_t>(z.NotenZaehlArt[Idx(slot)][Idx(e)]);
    // Each course name takes 1 + KursNameLaenge bytes, its length byte and text, one after
    // another.
    for (int e = 0; e < NotenEintraege; ++e)
        SchreibeText(s, o::NotenKursName + (1 + o::KursNameLaenge) * Idx(e), o::KursNameLaenge,
                     z.NotenKursName[Idx(e)]);
    SchreibeU8(s, o::NotenBerechnet, z.NotenBerechnet);
    SchreibeU8(s, o::PruefungBestanden, z.PruefungBestanden);
    SchreibeU8(s, o::ZulassungErreicht, z.ZulassungErreicht);
    const auto note = ExtendedKodieren(z.AbiNote);
    std::copy(note.begin(), note.end(), s.begin() + o::AbiNote);
    // All 13 Schriftlich bytes are written, including index 12.
    for (std::size_t r = 0; r < z.Schriftlich.size(); ++r) s[o::Schriftlich + r] = z.Schriftlich[r];
    SchreibeText(s, o::Nachname, o::NameLaenge, z.Nachname);
    SchreibeText(s, o::Vorname, o::NameLaenge, z.Vorname);
    return s;
}

// Takes the record over field by field at the offsets SatzBilden uses, without checking ranges.
// Grid subjects, AlternativPK, NotenFachArt and NotenZaehlArt bytes are cast straight to their
// enums; SatzPruefen reports impossible values separately.
void SatzUebernehmen(const AbiDateiSatz& s, LaufbahnZustand& z) {
    namespace o = abisatz;
    for (int r = 0; r < RasterTypAnzahl; ++r) z.RasterFach[Idx(r)] = static_cast<FachTyp>(s[o::RasterFach + Idx(r)]);
    for (int i = 0; i < AbiFeldAnzahl; ++i) z.AbiWahl[Idx(i)] = LiesI32(s, o::AbiWahl + 4 * Idx(i));
    z.SchwerpunktArt = AusByte<SchwerpunktArtTyp>(s[o::SchwerpunktArt]);
    z.AlternativPK = static_cast<FachTyp>(s[o::AlternativPK]);
    z.KMErsatzQ2 = AusByte<KMErsatzTyp>(s[o::KMErsatzQ2]);
    z.VK12Ja = AusByte<VK12Typ>(s[o::VK12Ja]);
    z.AbwahlEF = AusByte<AbwahlEFTyp>(s[o::AbwahlEF]);
    z.ErsatzfachAktiv = AusByte<ErsatzfachTyp>(s[o::ErsatzfachAktiv]);
    z.ZweiteFSSek1 = AusByte<ZweiteFSTyp>(s[o::ZweiteFSSek1]);
    z.AbwahlWa1 = AusByte<AbwahlTyp>(s[o::AbwahlWa1]);
    z.AbwahlEt = AusByte<AbwahlTyp>(s[o::AbwahlEt]);
    z.AbwahlKM = AusByte<AbwahlTyp>(s[o::AbwahlKM]);
    z.PKArt = AusByte<PKArtTyp>(s[o::PKArt]);
    z.VK10Art = AusByte<VK10ArtTyp>(s[o::VK10Art]);
    for (int slot = 0; slot < NotenSlots; ++slot)
        for (int e = 0; e < NotenEintraege; ++e)
            z.Noten[Idx(slot)][Idx(e)] = LiesI32(s, o::Noten + 4 * Idx(NotenEintraege * slot + e));
    z.NotenKursZahl = LiesI32(s, o::NotenKursZahl);
    z.ErsatzfachVon = LiesI32(s, o::ErsatzfachVon);
    z.ErsatzfachBis = LiesI32(s, o::ErsatzfachBis);
    for (int e = 0; e < NotenEintraege; ++e)
        z.NotenFachArt[Idx(e)] = static_cast<FachArtTyp>(s[o::NotenFachArt + Idx(e)]);
    for (int slot = 0; slot < NotenSlots; ++slot)
        for (int e = 0; e < NotenEintraege; ++e)
            z.NotenZaehlArt[Idx(slot)][Idx(e)] =
                static_cast<ZählartTyp>(s[o::NotenZaehlArt + Idx(NotenEintraege * slot + e)]);
    for (int e = 0; e < NotenEintraege; ++e)
        z.NotenKursName[Idx(e)] = LiesText(s, o::NotenKursName + (1 + o::KursNameLaenge) * Idx(e), o::KursNameLaenge);
    z.NotenBerechnet = s[o::NotenBerechnet];
    z.PruefungBestanden = s[o::PruefungBestanden];
    z.ZulassungErreicht = s[o::ZulassungErreicht];
    z.AbiNote = ExtendedDekodieren(std::span<const std::uint8_t, 10>(s.data() + o::AbiNote, 10));
    for (std::size_t r = 0; r < z.Schriftlich.size(); ++r) z.Schriftlich[r] = s[o::Schriftlich + r];
    z.Nachname = LiesText(s, o::Nachname, o::NameLaenge);
    z.Vorname = LiesText(s, o::Vorname, o::NameLaenge);
}

// Only the last complete record counts, and a trailing partial record is ignored. Example: content
// of 2.5 records gives saetze = 2, and bytes from AbiDateiGroesse on are copied. Less than one
// record gives nullopt.
std::optional<AbiDateiSatz> LetzterSatz(std::span<const std::uint8_t> inhalt) {
    const std::size_t saetze = inhalt.size() / AbiDateiGroesse;
    if (saetze == 0) return std::nullopt;
    AbiDateiSatz s{};
    std::copy_n(inhalt.begin() + static_cast<std::ptrdiff_t>((saetze - 1) * AbiDateiGroesse), AbiDateiGroesse,
                s.begin());
    return s;
}

namespace {
std::string Feldfehler(const std::string& feld, long long wert) {
    return "Das Feld " + feld + " hat den unmöglichen Wert " + std::to_string(wert) + ".";
}
}  // namespace

// Returns a German message for the first impossible value, or nullopt when all are in range. The
// checks run in this order: grid subjects, AbiWahl 0..4, the option bytes from the table,
// Schriftlich 0 or 1, grades -1..15, course count 0..15, and per entry its kind and name length.
// Counting kinds come next, and the grade 0..10 last.
std::optional<std::string> SatzPruefen(const AbiDateiSatz& s) {
    namespace o = abisatz;
    for (int r = 0; r < RasterTypAnzahl; ++r) {
        const int f = s[o::RasterFach + static_cast<std::size_t>(r)];
        if (f >= FachTypAnzahl)
            return Feldfehler("RasterFach[" + std::string(RasterTitel(static_cast<RasterTyp>(r))) + "]", f);
    }
    for (int i = 0; i < AbiFeldAnzahl; ++i) {
        const auto w = LiesI32(s, o::AbiWahl + 4 * static_cast<std::size_t>(i));
        if (w < 0 || w > 4) return Feldfehler("AbiWahl[" + std::to_string(i) + "]", w);
    }
    struct Byte {
        const char* name;
        std::size_t stelle;
        int max;
    };
    // Holds the offset and the highest allowed byte for each field. The two name fields are
    // checked through their length byte.
    static constexpr Byte kBytes[] = {
        {"SchwerpunktArt", o::SchwerpunktArt, 1},
        {"AlternativPK", o::AlternativPK, FachTypAnzahl - 1},
        {"KMErsatzQ2", o::KMErsatzQ2, 3},
        {"VK12Ja", o::VK12Ja, 1},
        {"AbwahlEF", o::AbwahlEF, 1},
        {"ErsatzfachAktiv", o::ErsatzfachAktiv, 1},
        {"ZweiteFSSek1", o::ZweiteFSSek1, 3},
        {"AbwahlWa1", o::AbwahlWa1, 3},
        {"AbwahlEt", o::AbwahlEt, 3},
        {"AbwahlKM", o::AbwahlKM, 3},
        {"PKArt", o::PKArt, 2},
        {"VK10Art", o::VK10Art, 3},
        {"NotenBerechnet", o::NotenBerechnet, 1},
        {"PruefungBestanden", o::PruefungBestanden, 1},
        {"ZulassungErreicht", o::ZulassungErreicht, 1},
        {"Länge des Nachnamens", o::Nachname, static_cast<int>(o::NameLaenge)},
        {"Länge des Vornamens", o::Vorname, static_cast<int>(o::NameLaenge)},
    };
    for (const auto& b : kBytes)
        if (s[b.stelle] > b.max) return Feldfehler(b.name, s[b.stelle]);
    for (std::size_t i = 0; i < 13; ++i)
        if (s[o::Schriftlich + i] > 1)
            return Feldfehler("Schriftlich[" + std::to_string(i) + "]", s[o::Schriftlich + i]);
    for (std::size_t i = 0; i < NotenSlots * NotenEintraege; ++i) {
        const auto n = LiesI32(s, o::Noten + 4 * i);
        // -1 stands for no grade, the value the state starts with and NotenVerwerfen writes. Index
        // 18 is reported as Noten[2][4].
        if (n < -1 || n > 15)
            return Feldfehler(
                "Noten[" + std::to_string(i / NotenEintraege + 1) + "][" + std::to_string(i % NotenEintraege + 1) + "]",
                n);
    }
    const auto kurse = LiesI32(s, o::NotenKursZahl);
    if (kurse < 0 || kurse > NotenEintraege) return Feldfehler("NotenKursZahl", kurse);
    for (std::size_t i = 0; i < NotenEintraege; ++i) {
        if (s[o::NotenFachArt + i] >= FachArtTypAnzahl)
            return Feldfehler("NotenFachArt[" + std::to_string(i + 1) + "]", s[o::NotenFachArt + i]);
        if (s[o::NotenKursName + (o::KursNameLaenge + 1) * i] > o::KursNameLaenge)
            return Feldfehler("Länge von NotenKursName[" + std::to_string(i + 1) + "]",
                              s[o::NotenKursName + (o::KursNameLaenge + 1) * i]);
    }
    for (std::size_t i = 0; i < NotenSlots * NotenEintraege; ++i)
        if (s[o::NotenZaehlArt + i] >= ZählartTypAnzahl)
            return Feldfehler("NotenZaehlArt[" + std::to_string(i / NotenEintraege + 1) + "][" +
                                  std::to_string(i % NotenEintraege + 1) + "]",
                              s[o::NotenZaehlArt + i]);
    const long double note = ExtendedDekodieren(std::span<const std::uint8_t, 10>(s.data() + o::AbiNote, 10));
    // NaN, infinities and any grade below 0 or above 10 are rejected.
    if (!std::isfinite(static_cast<double>(note)) || note < 0 || note > 10)
        return "Das Feld AbiNote enthält keine mögliche Note.";
    return std::nullopt;
}

// Out-of-range ErsatzfachVon or ErsatzfachBis fall back to 1 and 6. FachTyp I1 becomes I0 only in
// the rows FS1, FS2, Wa1, Wa2 and VK1.
void LadeKorrekturen(LaufbahnZustand& z) {
    if (z.ErsatzfachVon < 1 || z.ErsatzfachVon > 6) z.ErsatzfachVon = 1;
    if (z.ErsatzfachBis < 1 || z.ErsatzfachBis > 6) z.ErsatzfachBis = 6;
    for (const RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::Wa1, RasterTyp::Wa2, RasterTyp::VK1}) {
        if (z.Fach(r) == FachTyp::I1) z.Fach(r) = FachTyp::I0;
    }
}

// ---- files ---------------------------------------------------------------------------

std::optional<std::string> SatzSchreiben(const AbiDateiSatz& satz, const fs::path& dateiname) {
    const std::string_view bytes(reinterpret_cast<const char*>(satz.data()), satz.size());
    // DateiErsetzen returns a reason only on failure; it becomes the "gespeichert" message.
    if (auto grund = DateiErsetzen(dateiname, bytes)) return Meldung("gespeichert", dateiname, *grund);
    return std::nullopt;
}

namespace {
// Copies the selection index of each of the 11 Abitur boxes into AbiWahl; no selection (negative
// index) is stored as 0.
void AbiWahlAusBoxen(const HauptAnsicht& v, LaufbahnZustand& z) {
    for (int i = 0; i < AbiFeldAnzahl; ++i) {
        const int index = AbiSteuer(v, i).index;
        z.AbiWahl[Idx(i)] = index < 0 ? 0 : index;
    }
}
}  // namespace

// Works on a copy, so neither the planner's state nor Dateizugriffe changes, unlike
// DateiSpeichern.
AbiDateiSatz SpeicherSatz(const Planer& p) {
    LaufbahnZustand z = p.z;
    AbiWahlAusBoxen(p.v, z);
    return SatzBilden(z);
}

std::optional<std::string> DateiSpeichern(Planer& p, const fs::path& dateiname) {
    // The box selections are written into p.z itself before the record is built.
    AbiWahlAusBoxen(p.v, p.z);
    auto fehler = SatzSchreiben(SatzBilden(p.z), dateiname);
    // The counter rises only when the write succeeded.
    if (!fehler) ++p.a.Dateizugriffe;
    return fehler;
}

std::optional<std::string> AbiDateiZuGross(const std::string& name, std::uintmax_t groesse) {
    // Sizes up to AbiDateiBytesMax pass; larger files are refused before reading.
    if (groesse <= AbiDateiBytesMax) return std::nullopt;
    return "Die Datei \"" + name + "\" wird nicht geladen: Sie ist mit " + std::to_string(groesse) +
           " Bytes viel zu groß für eine Laufbahndatei (eine Laufbahn umfasst " + std::to_string(AbiDateiGroesse) +
           " Bytes).";
}

std::optional<std::string> SchuelerLaden(Planer& p, const StufenDaten& s, const fs::path& pfad) {
    // Opening a pipe would wait for a writer, a device would never end.
    std::error_code ec;
    const auto art = fs::status(pfad, ec);
    // When status fails, exists() is false and fopen below reports the reason.
    if (fs::exists(art) && !fs::is_regular_file(art) && !fs::is_directory(art))
        return Meldung("geöffnet", pfad, "Das ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät).");
    errno = 0;
    std::FILE* f = Oeffnen(pfad, "rb");
    // errno is cleared before the open, so a failed open that sets no errno is reported as ENOENT.
    if (f == nullptr) return Meldung("geöffnet", pfad, Systemgrund(errno ? errno : ENOENT));
    // Only the last whole record counts: it is read alone, however long the file.
    const auto groesse = fs::is_regular_file(art) ? fs::file_size(pfad, ec) : 0;
    if (const auto zuGross = ec ? std::nullopt : AbiDateiZuGross(PfadText(pfad), groesse)) {
        std::fclose(f);
        return zuGross;
    }
    std::optional<AbiDateiSatz> letzter;
    int fehler = 0;
    const std::uintmax_t saetze = ec ? 0 : groesse / AbiDateiGroesse;
    if (saetze > 0) {
        AbiDateiSatz puffer{};
        // This is the offset of the last whole record: with 2.5 records in the file, saetze = 2
        // and reading starts at AbiDateiGroesse.
        const auto anfang = static_cast<long>((saetze - 1) * AbiDateiGroesse);
        if (std::fseek(f, anfang, SEEK_SET) != 0) {
            fehler = errno ? errno : EIO;
        } else if (std::fread(puffer.data(), 1, puffer.size(), f) == puffer.size()) {
            letzter = puffer;
        } else {
            // A short read without a stream error, such as a file that shrank after it was
            // measured, is reported as EIO.
            fehler = std::ferror(f) ? (errno ? errno : EIO) : EIO;
        }
    } else if (ec) {
        fehler = ec.value();
    } else if (fs::is_directory(art)) {
        fehler = EISDIR;
    }
    std::fclose(f);
    // A read error leaves the state as it was: nothing half-read is taken over.
    if (fehler != 0) return Meldung("gelesen", pfad, Systemgrund(fehler));
    // With no record the state stays as it was, but the load corrections and the redraw still run.
    SatzLaden(p, s, letzter ? &*letzter : nullptr);
    // Loaded as stored, but the teacher hears what the year-group tool would say of it.
    if (letzter) {
        // The check looks at the raw record, so a damaged file is already loaded when its message
        // is returned.
        if (const auto schaden = SatzPruefen(*letzter))
            return "Die Datei \"" + PfadText(pfad) + "\" ist beschädigt: " + *schaden +
                   " Sie wurde trotzdem geladen; die Angaben können unsinnig sein.";
    }
    return std::nullopt;
}

void SatzLaden(Planer& p, const StufenDaten& s, const AbiDateiSatz* satz) {
    // SatzUebernehmen must run before LadeKorrekturen and the redraw, which work on the state it
    // fills.
    if (satz) SatzUebernehmen(*satz, p.z);
    LadeKorrekturen(p.z);
    DarstellenNachLaden(p, s);
    // A file too short to hold a record changed nothing: what was edited before stays unsaved.
    if (satz) ++p.a.Dateizugriffe;
}

// Does for a Laufbahn without a window what SatzLaden does for the planner. It derives the values
// instead of drawing them and always counts an access.
void SatzAbleiten(Laufbahn& l, const AbiDateiSatz& satz) {
    SatzUebernehmen(satz, l.z);
    LadeKorrekturen(l.z);
    LaufbahnAbleiten(l);
    ++l.a.Dateizugriffe;
}

std::string LehrerKopf(const Planer& p, const StufenDaten& s) {
    // AktSchueler is 1-based. Only a listed student (InListe 1) gives "Vorname Nachname, Abi
    // 2028"; any other case shows the current file name.
    if (s.StufenverzeichnisAktiv && s.AktSchueler >= 1 && s.AktSchueler <= s.StufenSchuelerZahl()) {
        const auto& e = s.StufenSchueler[Idx(s.AktSchueler - 1)];
        if (e.InListe == 1) return e.Vorname + " " + e.Nachname + ", Abi " + p.a.AbiJahrgang;
    }
    return s.AktDateiName;
}

void DarstellenNachLaden(Planer& p, const StufenDaten& s) { LaufbahnDarstellen(p, LehrerKopf(p, s)); }

fs::path MitAbiEndung(const fs::path& gewaehlt) {
    // Appends .abi only when the path text holds no dot: "meier" becomes "meier.abi", and
    // "meier.txt" stays as it is.
    if (PfadText(gewaehlt).find('.') != std::string::npos) return gewaehlt;
    fs::path mit = gewaehlt;
    mit += ".abi";
    return mit;
}

std::string DateinameOhneVerzeichnis(const fs::path& pfad) { return PfadText(pfad.filename()); }

std::optional<std::string> DateiLadenClick(Planer& p, StufenDaten& s, Fensterdienste& fenster) {
    // In teacher mode with an active, non-empty year group, the student chooser opens instead of
    // the file dialog.
    if (p.a.Lehrermodus != 0 && s.StufenSchuelerZahl() > 0 && s.StufenverzeichnisAktiv) {
        fenster.SchuelerauswahlZeigen();
        return std::nullopt;
    }
    const auto gewaehlt = fenster.OeffnenDialog();
    // A cancelled dialog changes nothing.
    if (!gewaehlt) return std::nullopt;
    // Path and name are stored before loading, so they stay set even when loading fails.
    s.AktDateiPfad = *gewaehlt;
    s.AktDateiName = DateinameOhneVerzeichnis(*gewaehlt);
    return SchuelerLaden(p, s, s.AktDateiPfad);
}

std::optional<std::string> DateiSpeichernClick(Planer& p, StufenDaten& s, Fensterdienste& fenster) {
    fs::path start;
    std::string vorschlag;
    if (s.StufenverzeichnisAktiv) {
        // Example: Stufe 0 starts in <working directory>/EF, suggesting the current file name.
        start = s.Arbeitsverzeichnis / StufenKurzname(p.a.Stufe);
        vorschlag = s.AktDateiName;
    } else {
        // Beside the file opened last, under the name teacher mode reads the
        // student's names from; the platform's choice of folder when nothing
        // was opened, and no name while the planning has no names.
        if (!s.AktDateiPfad.empty()) start = s.AktDateiPfad.parent_path();
        vorschlag = SchuelerDateiname(p.z).value_or("");
    }
    const auto gewaehlt = fenster.SpeichernDialog(start, vorschlag);
    if (!gewaehlt) return std::nullopt;
    // A cancelled dialog saves nothing. Otherwise the chosen name gets .abi when it has no dot.
    return DateiSpeichern(p, MitAbiEndung(*gewaehlt));
}

}  // namespace kl
