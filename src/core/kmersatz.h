// The course that replaces art or music in Q2, by value: the texts of the
// main window's cell, the sheet and the grade table (kmersatz.def; the box's
// own texts are kKMErsatzTexte, from the same rows).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/katalog.h"
#include "core/wahloptionen.h"

namespace kl {

struct KMErsatzZeile {
    KMErsatzTyp wert;
    std::string_view zelleGewaehlt;  // KM3 when the box picks it
    std::string_view zelleGezeigt;   // KM3 when the row is shown again
    std::string_view zettel;         // "In JgSt Q2 soll statt <Fach> <zettel> gewählt werden."
    std::string_view notenName, notenKurz;
    FachTyp notenFach;
};

inline constexpr std::array<KMErsatzZeile, 4> kKMErsatzZeilen{{
#define KL_KMERSATZ(wert, box, gewaehlt, gezeigt, zettel, name, kurz, fach) \
    {KMErsatzTyp::wert, gewaehlt, gezeigt, zettel, name, kurz, FachTyp::fach},
#include "core/kmersatz.def"
#undef KL_KMERSATZ
}};
static_assert(std::size(kKMErsatzZeilen) == std::size(kKMErsatzTexte), "a row for every value the box offers");

// The row of a replacing value; ask KMErsetzt first (Keiner and a byte beyond
// the names replace nothing and give the row of Keiner).
constexpr const KMErsatzZeile& KMErsatzVon(KMErsatzTyp w) {
    for (const KMErsatzZeile& z : kKMErsatzZeilen)
        if (z.wert == w) return z;
    return kKMErsatzZeilen[0];
}

}  // namespace kl
