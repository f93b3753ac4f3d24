// The teacher's settings of a blocking as a small JSON file beside the year
// group ("Blockung.json"); reading checks every value and names what is wrong.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "blockung/blockung.h"

namespace kl::blockung {

inline constexpr std::string_view EinstellungsDatei = "Blockung.json";
// Larger files are refused unread.
inline constexpr std::size_t EinstellungsDateiHoechstens = 1u << 20;
// "Blockung.json: Die Datei ist zu groß (...)."
std::string EinstellungsDateiZuGross();

// The settings or a German message (not JSON, wrong type, unknown rule, ...).
std::variant<Einstellungen, std::string> EinstellungenLesen(std::string_view json);
std::string EinstellungenSchreiben(const Einstellungen& e);

}  // namespace kl::blockung
