// The sixty rules of the course-path check as tables of (predicate, message)
// rows in report order, and the helpers they share. They only read the state;
// the report, its completion and the window live in pruefung.h.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/laufbahnfragen.h"
#include "core/zustand.h"

namespace kl {

// What a rule may read: the student's state, the working values, the derived
// values of the hours calculation (which must be current) and the counts of
// the four Abitur fields over all eleven AbiWahl entries.
struct PruefLage {
    PruefLage(const LaufbahnZustand& zustand, const Arbeitswerte& arbeit, const Abgeleitet& abgeleitet);

    const LaufbahnZustand& z;
    const Arbeitswerte& a;
    const Abgeleitet& d;
    std::array<int, 5> k{};  // k[1] "LK A" .. k[4] oral exam; k[0] unused

    FachTyp F(RasterTyp r) const { return z.Fach(r); }
    std::int32_t A(AbiIndex i) const { return z.AbiWahl[static_cast<std::size_t>(i)]; }
    bool S(RasterTyp r) const;  // the row's courses are written

    // The shared questions on the path (laufbahnfragen.h), short for the rule rows.
    bool Sprachschwerpunkt() const { return kl::Sprachschwerpunkt(z); }
    bool NWSchwerpunkt() const { return kl::NWSchwerpunkt(z); }
    bool Wa1Weiter() const { return kl::Wa1Weiter(z); }
    bool PKBelegt() const { return PKInQ1(z); }
    bool Wa2NachEF1Abgewaehlt() const { return kl::Wa2NachEF1Abgewaehlt(z); }
    bool VK1NachEF1Abgewaehlt() const { return kl::VK1NachEF1Abgewaehlt(z); }
};

// What a rule's condition reads, as bits: one per grid row and per Abitur
// field, and four groups of values besides. The guidance while choosing links
// a message to the rows it concerns and knows which rules a choice can still
// change through them; a test checks every rule against its bits.
namespace liest {
constexpr std::uint32_t Zeile(RasterTyp r) { return 1u << Nr(r); }
constexpr std::uint32_t Abi(AbiIndex i) { return 1u << (RasterTypAnzahl + static_cast<int>(i)); }
inline constexpr std::uint32_t AlleZeilen = (1u << RasterTypAnzahl) - 1;
inline constexpr std::uint32_t AlleAbi = ((1u << AbiFeldAnzahl) - 1) << RasterTypAnzahl;
// SchwerpunktArt, VK10Art, PKArt, VK12Ja, KMErsatzQ2: what no row choice changes.
inline constexpr std::uint32_t Struktur = 1u << 26;
// AbwahlEF, AbwahlWa1, AbwahlEt, AbwahlKM: row choices may reset them (hours, new languages).
inline constexpr std::uint32_t Abwahl = 1u << 27;
inline constexpr std::uint32_t Stunden = 1u << 28;      // the derived values (Abgeleitet)
inline constexpr std::uint32_t Schriftlich = 1u << 29;  // the written flags
inline constexpr std::uint32_t Wahlphase = 1u << 30;
inline constexpr std::uint32_t Alles = AlleZeilen | AlleAbi | Struktur | Abwahl | Stunden | Schriftlich | Wahlphase;
}  // namespace liest

// Open choices (a row still empty) against every other rule, a conflict.
enum class RegelArt : std::uint8_t { Offen, Konflikt };

struct PruefRegel {
    std::string_view nr;  // "1" .. "60", with a/b/c where one row of rules has several messages
    bool (*verletzt)(const PruefLage&);
    std::string_view meldung;
    std::uint32_t liest;  // bits of namespace liest
    RegelArt art = RegelArt::Konflikt;
};

// First stage, always run: filled rows, repeats, simple Abitur and deselection rules.
std::span<const PruefRegel> ErsteStufe();
// Second stage, run only when the first found nothing.
std::span<const PruefRegel> ZweiteStufe();

// A project course that needs English or history has its reference subject.
// Also used for the alternative project course on the name-entry panel.
bool EnglischOderGeschichteReferenz(const LaufbahnZustand& z);

// A number for the report and the sheet: no decimals when whole, else exactly
// one, with the injected decimal separator (34 -> "34", 33.5 -> "33,5").
std::string FliessKomma(long double Zahl, char dezimaltrenner);

}  // namespace kl
