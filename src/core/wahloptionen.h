// The option fields of a course path as named values over the byte the file
// stores, each with the text its box shows; the questions on them ("does the
// first elective continue into Q1?") are in laufbahnfragen.h. The file border
// converts bytes to these types without checking: a value beyond the names
// loads, is saved again as it was and answers every question with "no", as
// the bare byte did. Texts of the boxes that are not an option value stay with the
// box's handler.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kl {

// SchwerpunktArt: which pair of rows carries the focus.
enum class SchwerpunktArtTyp : std::uint8_t {
    Naturwissenschaft = 0,  // rows NW1 and NW2 in use, FS2 hidden
    Fremdsprache = 1,       // rows FS1 and FS2 in use, NW2 hidden
};

// KMErsatzQ2: what the art/music row holds in Q2.
enum class KMErsatzTyp : std::uint8_t {
    Keiner = 0,  // art or music continues
    Literatur = 1,
    Vokalpraxis = 2,   // vocal-practical course
    Instrumental = 3,  // instrumental-practical course
};

// VK12Ja: an in-depth course in Q2.2 (row VK3 in use).
enum class VK12Typ : std::uint8_t { Nein = 0, Ja = 1 };

// AbwahlEF: the second elective (EF option EinVK) or the third (KeinVK12) ends after EF.1.
enum class AbwahlEFTyp : std::uint8_t { NachEF2 = 0, NachEF1 = 1 };

// Arbeitswerte::AbwahlEFSpaeter: the student chose "nach 2. Hj. EF" although a new
// language would drop the elective after EF.1 by default.
enum class EFSpaeterTyp : std::uint8_t { Nein = 0, Ja = 1 };

// ErsatzfachAktiv: sport is replaced by the subject of row Sp for some half-years.
enum class ErsatzfachTyp : std::uint8_t { Aus = 0, An = 1 };

// ZweiteFSSek1: the name-entry panel's two boxes (second language in lower
// secondary school, Italian from year 9) as the sum of 1 and 2.
enum class ZweiteFSTyp : std::uint8_t { Keine = 0, ZweiteFS = 1, ItalienischAb9 = 2, Beide = 3 };

// AbwahlWa1, AbwahlEt, AbwahlKM: a course dropped during the qualification phase.
// Religion/philosophy and art/music offer no drop after Q1.1.
enum class AbwahlTyp : std::uint8_t { Keine = 0, NachQ11 = 1, NachQ12 = 2, NachQ21 = 3 };

// PKArt: project course and first elective in Q1/Q2.
enum class PKArtTyp : std::uint8_t {
    Projektkurs = 0,  // project course in Q1; the first elective ends after EF
    Wahlfach = 1,     // no project course; the first elective continues through Q2
    Beides = 2,       // project course and continued first elective
};

// VK10Art: EF option for in-depth courses and electives.
enum class VK10ArtTyp : std::uint8_t {
    KeinVK11 = 0,  // no in-depth course, 11 courses, two electives (new language only)
    KeinVK12 = 1,  // no in-depth course, 12 courses, three electives (row VK1 is the third)
    EinVK = 2,     // one in-depth course (row VK1), 11 courses, two electives
    ZweiVK = 3,    // two in-depth courses (rows Wa2 and VK1), 10 courses, one elective
};

// The byte a value is stored as, and a stored byte as a value (no range check: see above).
template <class E>
constexpr std::uint8_t Byte(E e) {
    return static_cast<std::uint8_t>(e);
}
template <class E>
constexpr E AusByte(std::uint8_t b) {
    return static_cast<E>(b);
}

// One row per value an option box offers: the value and the text in its box.
template <class E>
struct OptionsText {
    E wert;
    std::string_view text;
};

inline constexpr std::array<OptionsText<SchwerpunktArtTyp>, 2> kSchwerpunktTexte{{
    {SchwerpunktArtTyp::Naturwissenschaft, "Naturwissenschaftlicher Schwerpunkt"},
    {SchwerpunktArtTyp::Fremdsprache, "Fremdsprachlicher Schwerpunkt"},
}};
// The art/music box: its texts are the first column of the replacement's rows,
// beside the other places that name each value.
inline constexpr std::array<OptionsText<KMErsatzTyp>, 4> kKMErsatzTexte{{
#define KL_KMERSATZ(wert, box, ...) {KMErsatzTyp::wert, box},
#include "core/kmersatz.def"
#undef KL_KMERSATZ
}};
inline constexpr std::array<OptionsText<VK12Typ>, 2> kVK12Texte{{
    {VK12Typ::Ja, "ja"},
    {VK12Typ::Nein, "nein"},
}};
inline constexpr std::array<OptionsText<AbwahlEFTyp>, 2> kAbwahlEFTexte{{
    {AbwahlEFTyp::NachEF1, "nach 1. Hj. EF"},
    {AbwahlEFTyp::NachEF2, "nach 2. Hj. EF"},
}};
// The first elective's box; the boxes of religion/philosophy and art/music lack NachQ11.
inline constexpr std::array<OptionsText<AbwahlTyp>, 4> kAbwahlTexte{{
    {AbwahlTyp::Keine, "keine Abw."},
    {AbwahlTyp::NachQ11, "nach Q1.1"},
    {AbwahlTyp::NachQ12, "nach Q1.2"},
    {AbwahlTyp::NachQ21, "nach Q2.1"},
}};
// Shown in the first elective's box when the project-course option takes the
// elective away; no item of the box, so the box then has no selection.
inline constexpr std::string_view kKeineAbwahlOhneWahlfach = "keine Abwahl";
inline constexpr std::array<OptionsText<PKArtTyp>, 3> kPKArtTexte{{
    {PKArtTyp::Projektkurs, "Projektkurs"},
    {PKArtTyp::Wahlfach, "Wahlfach"},
    {PKArtTyp::Beides, "Pro.ku. + Wa.fa."},
}};
inline constexpr std::array<OptionsText<VK10ArtTyp>, 4> kVK10ArtTexte{{
    {VK10ArtTyp::KeinVK11, "kein VTK+11 GKs (2 Wa.fä., nur m. It11/F11)"},
    {VK10ArtTyp::KeinVK12, "kein VTK+12 GKs (3 Wahlfächer)"},
    {VK10ArtTyp::EinVK, "ein VTK+11 GKs (2 Wahlfächer)"},
    {VK10ArtTyp::ZweiVK, "zwei VTK+10 GKs (1 Wahlfach)"},
}};

// The text of a value in its table; empty for a value the table lacks.
template <class E, std::size_t N>
constexpr std::string_view OptionText(const std::array<OptionsText<E>, N>& tabelle, E wert) {
    for (const auto& z : tabelle)
        if (z.wert == wert) return z.text;
    return {};
}
// The value of a box text, found = false for a text the table lacks.
template <class E>
struct OptionsTreffer {
    bool gefunden = false;
    E wert{};
};
template <class E, std::size_t N>
constexpr OptionsTreffer<E> OptionAusText(const std::array<OptionsText<E>, N>& tabelle, std::string_view text) {
    for (const auto& z : tabelle)
        if (z.text == text) return {true, z.wert};
    return {};
}

// The text of "no drop" in the three deselection boxes.
inline constexpr std::string_view kKeineAbwahl = OptionText(kAbwahlTexte, AbwahlTyp::Keine);

}  // namespace kl
