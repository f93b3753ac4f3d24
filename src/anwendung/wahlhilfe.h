// Guidance while choosing: the course-path check run on the current state after
// every change (open choices apart from conflicts), every item of every choice
// list tried on a copy through the main window's event table, a search whether
// the open choices can still be completed to a valid path, and the smallest
// repair of an invalid one. It reads the planner and works on copies only; what
// the windows show of it is WahlhilfeAnsicht (anwendung.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/regeln.h"
#include "core/ereignisse.h"
#include "core/planer.h"

namespace kl {

// The rules of both stages in report order, numbered 0..63; a set of them as bits.
inline constexpr int RegelAnzahl = 64;
using Regelmenge = std::uint64_t;
const PruefRegel& RegelVon(int index);
int RegelIndex(std::string_view nr);  // -1 for an unknown number
// The open-choice rules (1 to 11 and 15); every other rule is a conflict.
Regelmenge OffeneRegeln();

// Every rule that fires, both stages, without the stage gate; empty exactly when the path is valid.
Regelmenge AlleVerletzten(const Laufbahn& l);
// What the check reports: the first stage, the second only when the first found nothing.
Regelmenge GemeldeteRegeln(const Laufbahn& l);
// Rule indices of a set, in report order.
std::vector<int> Regelliste(Regelmenge m);

// The main-window controls a rule concerns: the choice controls of the rows it
// reads and its Abitur fields, in grid order.
std::vector<std::string_view> BetroffeneSteuer(int regel);

// One choice: an event on a main-window control (Aenderung with the item's
// index for lists and fields, Markierung for a written box).
struct Wahl {
    std::string steuer;
    EreignisArt art = EreignisArt::Aenderung;
    Eingabe wert;
};
// Sends a choice to a bare planner through the main window's event table.
bool WahlAnwenden(Planer& p, const Wahl& w);

// The choice lists the student can use now (visible, enabled, with items), in
// grid order: the rows, the Abitur fields, the option boxes.
std::vector<std::string_view> Wahllisten(const HauptAnsicht& v);

// Per item of one list: the conflicts choosing it would add to the current state.
struct Listenbefund {
    std::string steuer;
    std::vector<std::string> eintraege;
    std::vector<Regelmenge> neu;
};
std::vector<Listenbefund> EintraegeBewerten(const Planer& p);

enum class Vollstaendigkeit : std::uint8_t { Ja, Nein, Unbekannt };
struct Vervollstaendigung {
    Vollstaendigkeit ergebnis = Vollstaendigkeit::Unbekannt;
    Regelmenge blockierend = 0;  // with Nein: the rules that fire on every completion
    std::vector<Wahl> beispiel;  // with Ja: one way to complete
    long versuche = 0;           // states tried
};
// Fills the empty rows, gives the missing Abitur roles to empty Abitur fields and
// ticks written boxes, each through the event table, and asks whether some way
// passes the whole check. Gives up (Unbekannt) after `grenze` tried states.
inline constexpr long kVervollstaendigungsGrenze = 20000;
Vervollstaendigung VervollstaendigungSuchen(const Planer& p, long grenze = kVervollstaendigungsGrenze);

struct Vorschlag {
    std::vector<Wahl> wahlen;  // one or two
    std::string text;          // "Mit Physik statt Chemie als 2. Naturwissenschaft wäre die Laufbahn gültig."
};
struct Reparatur {
    std::optional<Vorschlag> vorschlag;
    bool abgeschlossen = true;  // false: the search stopped at its bound before it was through
    long versuche = 0;
};
inline constexpr std::string_view KeinVorschlagText =
    "Keine Änderung an höchstens zwei Wahlen macht die Laufbahn gültig.";
// For an invalid path the smallest change of choice lists (one item, else two)
// after which the whole check passes; nothing for a valid path.
inline constexpr long kReparaturGrenze = 60000;
Reparatur ReparaturSuchen(const Planer& p, long grenze = kReparaturGrenze);

// Everything the status needs after one change. While the student chooses the
// search gets a bound that keeps a change quick; a path with many rows still
// empty then mostly stays undecided (Unbekannt).
inline constexpr long kLaufendeGrenze = 150;
struct Wahlhilfe {
    Regelmenge gemeldet = 0;  // as the check window reports
    int offen = 0;
    int konflikte = 0;
    std::vector<Listenbefund> listen;
    Vervollstaendigung vollstaendig;
};
Wahlhilfe WahlhilfeErmitteln(const Planer& p, long grenze = kLaufendeGrenze);
// "Laufbahn gültig", or the open choices and conflicts, and when no completion is
// left the rules that block every one.
std::string StatusText(const Wahlhilfe& w);
// The tooltip of a marked item: the messages it would add, one per line.
std::string Markierungstext(Regelmenge neu);

}  // namespace kl
