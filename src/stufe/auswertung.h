// Reading a year group as teacher mode does (student list, file names, name
// matching), loading each student file as the planner does (load repairs and
// derived values included, without any window), checking it, building its selection code and estimating
// its Abitur grade as the grade window would. Nothing is ever written here.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/planer.h"
#include "files/abidatei.h"
#include "files/stufendaten.h"
#include "stufe/ergebnis.h"

namespace kl::stufe {

// Where a year group's files are: DIR holds "EF", is the "EF" directory itself,
// is any directory with ".abi" files, or is one ".abi" file.
struct Stufenquelle {
    std::filesystem::path dateiVerzeichnis;            // the ".abi" files and "Schüler EF.txt"
    std::optional<std::filesystem::path> einzelDatei;  // DIR named one file
};
// German message when DIR does not exist or is neither directory nor file.
std::variant<Stufenquelle, std::string> QuelleBestimmen(const std::filesystem::path& dir);

// The working values of the planner on that date, without a window (the base
// every file is loaded into).
Laufbahn LaufbahnFuerStichtag(Datum stichtag, char dezimaltrenner);

// Plausibility of a record (abidatei.h), as the planner warns of it too.
using kl::SatzPruefen;

// Called for every loaded file with the course path exactly as loaded (before the
// estimate, which works on a copy); may note a failure in the result.
using LadeBeobachter = std::function<void(const Laufbahn& l, SchuelerErgebnis& e)>;

struct Auswertungsoptionen {
    Datum stichtag;
    char dezimaltrenner = ',';
    bool wahlhinweise = false;  // also what every item of every choice list would add
};

// One file: loading, check, code and estimate. `eintrag` gives the names from the student list.
SchuelerErgebnis SchuelerAuswerten(const Laufbahn& basis, const StufenSchuelerEintrag& eintrag,
                                   const std::filesystem::path& pfad, const LadeBeobachter& beobachter = {},
                                   bool wahlhinweise = false);

// The guidance while choosing for a loaded path: the planner's main window is
// rebuilt from it, so every choice is tried through the same handlers.
WahlhilfeErgebnis WahlhilfeAuswerten(const Laufbahn& l, bool wahlhinweise);

// The whole year group in the order of the student table (names ignoring case).
StufenErgebnis StufeAuswerten(const Stufenquelle& quelle, const Auswertungsoptionen& o,
                              const LadeBeobachter& beobachter = {});

// The Abitur estimate for a loaded state, on a copy: the grade table rebuilt
// from the path, the project-course mark rule, the evaluation. Empty when a mark
// of a taken cell is missing.
NotenSchaetzung NotenSchaetzen(const LaufbahnZustand& z, const Arbeitswerte& a, const Abgeleitet& d);

}  // namespace kl::stufe
