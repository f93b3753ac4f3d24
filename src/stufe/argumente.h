// Command line of kurslotse-stufe: options, the date argument and the German
// help text. Reading the clock stays with the caller, which passes today's date.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/zustand.h"

namespace kl::stufe {

enum class Ausgabeform : unsigned char { Text, Json, Csv };

struct Optionen {
    bool hilfe = false;
    std::string verzeichnis;
    Ausgabeform form = Ausgabeform::Text;
    // The CSV table opens with a UTF-8 byte-order mark, so that a spreadsheet
    // opened by double-click reads the umlauts right.
    bool bom = false;
    std::optional<std::string> wahlzettelVerzeichnis;
    Datum stichtag;
    bool wahlhinweise = false;  // --wahlhinweise, with --json only
};

struct ArgumentErgebnis {
    std::optional<Optionen> optionen;
    std::string fehler;  // German message when the command line is unusable
};

// args without the program name.
ArgumentErgebnis ArgumenteLesen(const std::vector<std::string>& args, Datum heute);

// "TT.MM.JJJJ" (one-digit day and month accepted); nothing for an impossible date.
std::optional<Datum> DatumLesen(std::string_view text);

std::string Hilfetext();

}  // namespace kl::stufe
