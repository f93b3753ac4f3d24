// A blocking problem from a year group: each loaded student file's courses of
// one half-year, as the grid's rows and options place them, with their kind
// (advanced, written or oral basic, in-depth, project or additional course).
// Loading is the year-group tool's; nothing is written.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "blockung/blockung.h"
#include "core/zustand.h"

namespace kl::blockung {

// "EF.1" .. "Q2.2" as 1..6; 0 for anything else.
int HalbjahrNummer(std::string_view text);

// Short name of a subject in the exchange files ("BI", "D", "PJK" courses by their topic).
std::string FachKurzname(FachTyp f);

// The choices of one half-year (1..6) of a loaded path.
std::vector<Wahl> WahlenImHalbjahr(const LaufbahnZustand& z, const Abgeleitet& d, int halbjahr);

struct JahrgangsProblem {
    Problem problem;                    // students and settings; courses not yet made
    std::vector<std::string> hinweise;  // German: files left out, paths with rule violations
};
// DIR as the year-group tool takes it; German message when it cannot be read.
std::variant<JahrgangsProblem, std::string> JahrgangLesen(const std::filesystem::path& dir, int halbjahr);

}  // namespace kl::blockung
