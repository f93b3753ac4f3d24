// The selection code: 27 small numbers that carry a student's choices on the
// printed sheet (as decimal text and as barcode), the transport mapping onto
// printable barcode values, and the way back from scanned characters to the
// planning state. Drawing the barcode lives in code128.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/scanbelegung.h"
#include "core/zustand.h"

namespace kl {

// Positions 1..27 ([0] unused); every value 0..94 for states the choice lists produce.
using Auswahlcode = std::array<int, 28>;
inline constexpr int AuswahlcodeLaenge = 27;
inline constexpr int AuswahlcodeEndmarke = 34;

Auswahlcode AuswahlcodeBilden(const LaufbahnZustand& z);
// The 27 values (before the transport mapping) in decimal, joined by ", ".
std::string AuswahlcodeText(const Auswahlcode& code);
// Printed symbol value of `wert` at `position` 1..27 (positions 1..16 and 17..27
// have their own mapping). Always 0..106 when `wert` is 0..255.
int TransportWert(int position, int wert);

// Scanner side: received value (Windows-1252 code - 32) corrected for a US-layout
// scanner typing on a German keyboard layout.
int LayoutKorrektur(int wert);
// Positions 17..26: unfolds the spare values back to the accented letters (Windows-1252 code - 32).
int NamenZeichen(int wert);

// The 27 values of a scanned text (Windows-1252, 27 bytes) under a layout,
// with the transport mapping undone and the names' letters unfolded. Under the
// school's layout this is LayoutKorrektur and NamenZeichen.
Auswahlcode ScanWerte(std::string_view cp1252, ScanBelegung b);
// Whether the values can come from a printed sheet: every value within the
// table or the bits its position holds (the options first, as the decoder
// reads them), the end mark, and names of the letters the name entry admits,
// beginning with a letter. German reason otherwise.
std::optional<std::string> AuswahlcodePruefen(const Auswahlcode& code);

// Decodes 27 corrected values into the state (options, rows, Abitur fields, names).
// Returns the save name: last name + "_" + first name (padding removed), UTF-8.
std::string DecodiereScan(LaufbahnZustand& z, const Auswahlcode& code);

}  // namespace kl
