// The whole run of kurslotse-stufe apart from the clock and the PDF drawing:
// arguments, the target directory of the sheets, evaluation, report, exit
// status. main.cpp supplies today's date and the sheet writer.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/planer.h"
#include "core/zustand.h"
#include "stufe/ergebnis.h"
#include "stufe/statistik.h"

namespace kl::stufe {

inline constexpr int ExitOk = 0;
inline constexpr int ExitUngueltig = 1;
inline constexpr int ExitAufruf = 2;

// Writes one selection sheet as PDF to `ziel`; German message on failure.
using ZettelSchreiber = std::function<std::optional<std::string>(const Laufbahn& l, const std::filesystem::path& ziel)>;

// Sees a run's evaluation before the report is written: a shell that shows
// the year group itself (the web page) takes its tables from the same run.
using AuswertungsNehmer = std::function<void(const StufenErgebnis& e, const Statistik& s, Datum stichtag)>;

// args without the program name. Without a writer "--wahlzettel" is a usage error.
int StufeProgramm(const std::vector<std::string>& args, Datum heute, std::ostream& out, std::ostream& err,
                  const ZettelSchreiber& schreiber = {}, const AuswertungsNehmer& nehmer = {});

// A run with both channels caught as text, for a shell without a terminal (the
// web page): exactly what the program prints, and its exit status.
struct Programmausgabe {
    int status = ExitAufruf;
    std::string aus;     // standard output: the report
    std::string fehler;  // standard error: messages on unreadable files and on the call
};
Programmausgabe StufeProgrammText(const std::vector<std::string>& args, Datum heute,
                                  const ZettelSchreiber& schreiber = {}, const AuswertungsNehmer& nehmer = {});

// Name of the sheet for a student file: ".pdf" in place of the ".abi" ending
// (any case), otherwise appended.
std::string PdfName(const std::string& dateiname);

// A file name any Windows accepts, for names that leave this computer (the
// entries of the page's ZIP of sheets): valid UTF-8; control and direction
// characters and < > : " / \ | ? * become "_"; no trailing dot or blank; a
// device name (CON, NUL, COM1, ...) gets a "_" in front.
std::string WindowsDateiname(std::string_view name);

}  // namespace kl::stufe
