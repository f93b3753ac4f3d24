// The printable course lists drawn on the planner's drawing surface: a page per
// course (more when its list runs over), its title, half-year, band and size,
// then its students numbered with their kind of choice. The page's PDF writer
// replays it; the same texts as the program's PDF.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "blockung/ausgabe.h"
#include "core/zeichenflaeche.h"

namespace kl::blockung {

// `neueSeite` hands out the surface of the next page (A4 portrait).
void KurslistenZeichnen(const std::vector<Kursliste>& listen, const std::string& titel,
                        const std::function<Zeichenflaeche&()>& neueSeite);

}  // namespace kl::blockung
