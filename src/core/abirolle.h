// The role a row's AbiWahl value gives it among the four Abitur subjects. The
// state keeps the file's 32-bit value (zustand.h); the rules and the selection
// code ask for roles by these names.
#pragma once

#include <cstdint>

namespace kl {

enum class AbiRolle : std::int32_t { Keine = 0, LKA = 1, LKB = 2, Drittes = 3, Viertes = 4 };

constexpr std::int32_t Wert(AbiRolle r) { return static_cast<std::int32_t>(r); }

// The role of a stored value; a value beyond 1..4 (from a damaged file) is none.
constexpr AbiRolle RolleAusWert(std::int32_t w) {
    return w >= Wert(AbiRolle::LKA) && w <= Wert(AbiRolle::Viertes) ? static_cast<AbiRolle>(w) : AbiRolle::Keine;
}

}  // namespace kl
