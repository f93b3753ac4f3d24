// The scanner's keyboard layouts by name: the files module reads scans under
// them, the main window's scan panel offers them for choice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kl {

// How the scanner's keystrokes reach the program. The school's set-up is a
// scanner in US mode on a PC with the German layout; a scanner whose layout
// equals the PC's (US on US, German on German) delivers the printed characters
// themselves.
enum class ScanBelegung : std::uint8_t { UsAufDeutsch = 0, WieTastatur = 1 };
inline constexpr int ScanBelegungAnzahl = 2;

constexpr std::string_view ScanBelegungName(ScanBelegung b) {
    switch (b) {
        case ScanBelegung::UsAufDeutsch:
            return "US-Scanner an deutscher Tastatur";
        case ScanBelegung::WieTastatur:
            return "Scanner wie Tastatur (gleiche Belegung)";
    }
    return {};
}

// The items of the scan panel's ScanBelegungBox, "Belegung automatisch erkennen" first.
inline std::vector<std::string> ScanBelegungEintraege() {
    std::vector<std::string> e{"Belegung automatisch erkennen"};
    for (int b = 0; b < ScanBelegungAnzahl; ++b) e.emplace_back(ScanBelegungName(static_cast<ScanBelegung>(b)));
    return e;
}

}  // namespace kl
