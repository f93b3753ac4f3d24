// The one place where text crosses between the program (UTF-8) and the files
// and scans (single-byte Windows-1252). Nothing else converts characters.
#pragma once

#include <string>
#include <string_view>

namespace kl {

// Every byte has a character: the five bytes the code page leaves undefined
// become the control characters U+0081, U+008D, ... so that a round trip keeps them.
std::string Cp1252NachUtf8(std::string_view cp1252);

// Characters the code page cannot hold, and bytes that are no valid UTF-8,
// become "?" (one byte each).
inline constexpr char Ersatzzeichen = '?';
std::string Utf8NachCp1252(std::string_view utf8);

// Number of characters of a UTF-8 text (bytes that start a character).
std::size_t Utf8Laenge(std::string_view utf8);

// The controls that reorder displayed text (U+202A..U+202E, U+2066..U+2069,
// U+200E, U+200F, U+061C): a right-to-left override in a name would turn the
// rest of a line, a table row or a chooser entry around.
bool RichtungsSteuer(char32_t cp);
// The text with every direction control written as "\u202E" (six visible characters).
std::string RichtungSichtbar(std::string_view utf8);

}  // namespace kl
