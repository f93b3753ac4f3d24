// What a front end decides around the event tables, given to every front end
// from one place: where a window appears on the screen, and the question a
// front end asks before it sends an event that would throw work away.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ereignisse.h"
#include "core/planer.h"

namespace kl {

// A window's outer place and size in screen pixels.
struct Fensterplatz {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    friend bool operator==(const Fensterplatz&, const Fensterplatz&) = default;
};

// The place the planner gives a window on a screen of that size; none where
// the platform places it (next to its owner).
std::optional<Fensterplatz> FensterplatzAuf(std::string_view fenster, int bildschirmBreite, int bildschirmHoehe);

// A question before an event: `ja` lets the event go on, `nein` drops it (and
// is the default answer where there is no third one). The third answer, where
// there is one, comes first and is the default: its event (a click on
// `zuerstSteuer` in `zuerstFenster`) is sent first, and the asked event
// follows only when the planning then holds no unsaved work.
struct Rueckfrage {
    std::string titel;
    std::string text;
    std::string ja;
    std::string nein;
    std::string zuerst;
    std::string zuerstFenster;
    std::string zuerstSteuer;
};

// The question before the event (window, control, kind), or none when the
// event needs none: clearing the subjects asks only when it would change what
// the file keeps; loading another file over the planning (opening, stepping
// through the year group) only when `ungespeichert` (work no file has).
std::optional<Rueckfrage> RueckfrageVor(const Planer& p, std::string_view fenster, std::string_view steuer,
                                        EreignisArt art, bool ungespeichert = false);

}  // namespace kl
