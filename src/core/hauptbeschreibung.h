// The main window as data (see beschreibung.h) and the names front ends and
// the other windows know it by. Its view state starts from this description;
// what the logic fills in at start (option items, the fixed rows' subjects)
// is start.cpp's.
#pragma once

#include <string_view>
#include <vector>

#include "core/beschreibung.h"

namespace kl {

// The windows by their object names.
inline constexpr std::string_view FensterHaupt = "TForm1";    // the planner
inline constexpr std::string_view FensterPruef = "TForm2";    // check report and name entry
inline constexpr std::string_view FensterInfo = "TForm3";     // info centre
inline constexpr std::string_view FensterNoten = "TForm4";    // grade estimation
inline constexpr std::string_view FensterAuswahl = "TForm5";  // student chooser
// The main window's "Öffnen": what a front end clicks for a file it was handed (dropped, picked).
inline constexpr std::string_view SteuerOeffnen = "Button3";

// The main window's info buttons with the topic each one shows.
struct InfoKnopf {
    const char* name;
    const char* text;
    int thema;
};
const std::vector<InfoKnopf>& InfoKnoepfe();

const FensterBeschreibung& HauptfensterBeschreibung();

}  // namespace kl
