// The planner without any window toolkit: its five windows as descriptions,
// their view states and their event tables, behind one door for every front
// end. A front end builds its controls from Beschreibung(fenster), sends every
// user event with Senden(fenster, steuer, art, wert), and afterwards copies
// Ansicht(fenster) into its controls. What only the platform can do (dialogs,
// message boxes, printing, showing and closing windows, the focus) it offers
// through Fensterdienste (files/fenster.h).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "anwendung/wahlhilfe.h"
#include "check/pruefansicht.h"
#include "core/beschreibung.h"
#include "core/ereignisse.h"
#include "core/hauptbeschreibung.h"
#include "core/planer.h"
#include "files/auswahl.h"
#include "files/fenster.h"
#include "files/stufendaten.h"
#include "grades/notenberechnung.h"

namespace kl {

// The five names, main window first.
std::span<const std::string_view> Fensternamen();
// The description of a window (nullptr for an unknown name).
const FensterBeschreibung* Beschreibung(std::string_view fenster);

// A row of a window's event table without its handler: which control takes
// which kind of event (a front end wires exactly these).
struct Ereignisbeschreibung {
    std::string steuer;  // empty: the window itself (Aktivierung, Anzeige)
    EreignisArt art;
};
std::vector<Ereignisbeschreibung> Ereignisse(std::string_view fenster);

// The info centre: eleven texts, exactly one shown at a time, and its OK button.
inline constexpr int InfoThemenAnzahl = 11;
struct InfoAnsicht {
    std::array<Steuerelement, InfoThemenAnzahl> texte;
    Steuerelement OKButton;
    Steuerelement HinweiseKasten;  // the guidance while choosing is on (remembered by the front end)
    int thema = 0;                 // set by the main window's info buttons, shown when the window turns visible
    InfoAnsicht();
};
// The front ends keep the switch "Hinweise beim Wählen" under this name, as
// "true" or "false" (on when never written).
inline constexpr std::string_view HinweiseEinstellung = "HinweiseBeimWaehlen";
// Control name of topic 0..10 (empty outside).
std::string_view InfoSteuerName(int thema);

class Anwendung {
public:
    // The planner and the year-group data belong to the caller and outlive it.
    Anwendung(Planer& planer, StufenDaten& stufe, Fensterdienste& dienste);

    // Start-up for today's date, the screen and the decimal separator: the main
    // window's creation, the check window's creation, the chooser's texts.
    void Starten(Datum heute, int bildschirmBreite, int bildschirmHoehe, char dezimaltrenner);

    // Sends one user event through the window's event table: the value goes
    // into the control's view state, then the row's handler runs (if any).
    // False for an unknown window or control and for a disabled control.
    // A failure of the logic (an exception) reaches the user as an error box.
    bool Senden(std::string_view fenster, std::string_view steuer, EreignisArt art, const Eingabe& wert = {});

    // The view state of a window: every control by name.
    void FuerAlle(std::string_view fenster, const std::function<void(std::string_view, const Steuerelement&)>& f) const;
    std::vector<std::pair<std::string, Steuerelement>> Ansicht(std::string_view fenster) const;
    Steuerelement* Steuer(std::string_view fenster, std::string_view name);
    const Steuerelement* Steuer(std::string_view fenster, std::string_view name) const;
    // The caption the logic gives a window (empty: the description's).
    std::string Fenstertitel(std::string_view fenster) const;

    // The guidance while choosing after a change: status, messages, marked
    // items and the repair proposal into the main window's view; with the
    // switch off all of it hidden and cleared.
    void WahlhilfeAnzeigen();
    // Where set (the page), an event only marks the guidance as due and the
    // front end brings it up to date with WahlhilfeNachziehen once the change
    // itself is on the screen: on a slow phone trying every item of every list
    // costs more than the event, and the student should see the choice first.
    bool wahlhilfeSpaeter = false;
    // Brings a due guidance up to date; false when none was due.
    bool WahlhilfeNachziehen();
    // The messages shown in WahlhilfeListe (rule indices) and the proposal's choices.
    struct WahlhilfeStand {
        std::vector<int> meldungen;
        std::vector<Wahl> vorschlag;
    } wahlhilfe;

    // Start-up check: every control of every view state has a description and
    // starts as described, and every row of every event table names a
    // described control. One German
    // line per mismatch; empty when all fits.
    static std::vector<std::string> Stimmigkeit();

    Planer& planer;
    StufenDaten& stufe;
    Fensterdienste& dienste;
    PruefAnsicht pruef;
    Notenberechnung noten;
    AuswahlAnsicht auswahl;
    InfoAnsicht info;

private:
    // A change of the path or the switch after which the guidance is computed
    // again: at once, or marked as due where it follows later.
    void WahlhilfeNachAenderung();
    bool wahlhilfeFaellig_ = false;
};

}  // namespace kl
