// "kurslotse-stufe --blockung": arguments, reading the year group or the
// exchange files and the settings, solving, the outputs and the exit status.
// The PDF of the course lists is drawn by the caller (Qt), handed in here.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "blockung/ausgabe.h"

namespace kl::blockung {

// Writes the course lists as one PDF (a page per course); German message on failure.
using KurslistenPdf = std::function<std::optional<std::string>(
    const std::vector<Kursliste>& listen, const std::string& titel, const std::filesystem::path& ziel)>;

// For a front end that shows the run while it goes (the page's worker): each
// report of the solver, and the result before the outputs are written.
struct BlockungsBeobachter {
    std::function<void(const Problem&, const Fortschritt&)> fortschritt;
    std::function<void(const Problem&, const Ergebnis&, const std::vector<std::string>& hinweise)> ergebnis;
};

// True when the arguments ask for the blocking.
bool IstBlockungsAufruf(const std::vector<std::string>& args);

// args without the program name; exit status 0: a plan without collisions that
// keeps every rule; 1: collisions, broken rules or no plan; 2: unusable call.
// `uhr`: seconds on the wall clock, for the time limit.
// `gegeben`: the result of a run stopped before (the page ends its worker to
// stop one); its plan is checked again and written out without solving, as
// the run would have written it had it ended there.
int BlockungProgramm(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::function<double()>& uhr, const KurslistenPdf& pdf = {},
                     const BlockungsBeobachter& beobachter = {}, const Ergebnis* gegeben = nullptr);

std::string BlockungHilfetext();

}  // namespace kl::blockung
