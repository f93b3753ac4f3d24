// The range of each stored option: its last value, a checked conversion of a
// stored byte, and the value a byte beyond the names stands for where a switch
// needs one. The options and their texts are in wahloptionen.h; a byte beyond
// the names is kept as read (the file stores it again unchanged), so the
// questions there answer it with "no".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/wahloptionen.h"

namespace kl {

// The last value of each option: the one place its range is written down.
constexpr SchwerpunktArtTyp LetzterWert(SchwerpunktArtTyp) { return SchwerpunktArtTyp::Fremdsprache; }
constexpr KMErsatzTyp LetzterWert(KMErsatzTyp) { return KMErsatzTyp::Instrumental; }
constexpr VK12Typ LetzterWert(VK12Typ) { return VK12Typ::Ja; }
constexpr AbwahlEFTyp LetzterWert(AbwahlEFTyp) { return AbwahlEFTyp::NachEF1; }
constexpr EFSpaeterTyp LetzterWert(EFSpaeterTyp) { return EFSpaeterTyp::Ja; }
constexpr ErsatzfachTyp LetzterWert(ErsatzfachTyp) { return ErsatzfachTyp::An; }
constexpr ZweiteFSTyp LetzterWert(ZweiteFSTyp) { return ZweiteFSTyp::Beide; }
constexpr AbwahlTyp LetzterWert(AbwahlTyp) { return AbwahlTyp::NachQ21; }
constexpr PKArtTyp LetzterWert(PKArtTyp) { return PKArtTyp::Beides; }
constexpr VK10ArtTyp LetzterWert(VK10ArtTyp) { return VK10ArtTyp::ZweiVK; }

// Each value from the first to the last has its row in the option's table.
template <class E, std::size_t N>
constexpr bool JederWertHatZeile(const std::array<OptionsText<E>, N>& tabelle) {
    if (N != Byte(LetzterWert(E{})) + 1u) return false;
    for (const auto& z : tabelle)
        if (Byte(z.wert) > Byte(LetzterWert(E{}))) return false;
    return true;
}
static_assert(JederWertHatZeile(kSchwerpunktTexte));
static_assert(JederWertHatZeile(kKMErsatzTexte));
static_assert(JederWertHatZeile(kVK12Texte));
static_assert(JederWertHatZeile(kAbwahlEFTexte));
static_assert(JederWertHatZeile(kAbwahlTexte));
static_assert(JederWertHatZeile(kPKArtTexte));
static_assert(JederWertHatZeile(kVK10ArtTexte));

// A stored byte as a value of its option, checked: nullopt for a byte that names none.
template <class E>
constexpr std::optional<E> OptionAusByte(std::uint8_t b) {
    if (b > Byte(LetzterWert(E{}))) return std::nullopt;
    return static_cast<E>(b);
}

// A value as a switch over its option sees it: a byte beyond the names
// (kept from a damaged file) counts as `ersatz`.
template <class E>
constexpr E GueltigOder(E wert, E ersatz) {
    return OptionAusByte<E>(Byte(wert)).value_or(ersatz);
}

}  // namespace kl
