// What the planner is asked to start with from outside: nothing (an empty
// planning in the working directory), one course-path file (opened as "Öffnen"
// opens it, in student mode), one directory (started as if started there, so a
// year group there switches teacher mode on), or the teacher-mode start from
// the desktop menu, which lets the user pick the year-group directory first.
// Anything else is refused with a German message and the planner starts empty.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/planer.h"
#include "files/stufendaten.h"

namespace kl {

enum class StartArt : int {
    Leer,
    Datei,
    Verzeichnis,
    Lehrermodus,  // ask for the year-group directory first
    Hilfe,        // print the usage and end
};

struct Startwunsch {
    StartArt art = StartArt::Leer;
    std::filesystem::path pfad;         // absolute (Datei, Verzeichnis)
    std::optional<std::string> fehler;  // German message to show; the start is then empty
};

// The option of the desktop menu's teacher-mode action.
inline constexpr std::string_view LehrermodusOption = "--lehrermodus";

// The usage text (German) for --help.
std::string StartHilfe();

// The arguments after the program name (Qt's own options already removed).
// Relative paths are taken from `arbeitsverzeichnis`.
Startwunsch StartargumenteLesen(const std::vector<std::string>& argumente,
                                const std::filesystem::path& arbeitsverzeichnis);

// The year-group directory for a chosen one: itself, or the directory above
// when the year level's folder ("EF", holding the list) itself was chosen.
std::filesystem::path Stufenverzeichnis(const std::filesystem::path& verzeichnis, int stufe);
// A directory chosen for teacher mode becomes the year-group directory (the
// one above when "EF" itself was chosen); whether it holds the student list;
// if not, a German hint that the planner starts in student mode.
std::optional<std::string> LehrerverzeichnisPruefen(std::filesystem::path& verzeichnis, int stufe);

// Makes the next activation of the main window open the file (student mode,
// no year group read). Call after the main window's start-up sequence.
void StartdateiVormerken(Planer& p, StufenDaten& s, const std::filesystem::path& datei);

}  // namespace kl
