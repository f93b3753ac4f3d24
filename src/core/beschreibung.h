// The windows as data: every control of a window with its kind, place, size,
// font, colours, caption, hint and initial state, in tab order. The desktop
// windows build their widgets from it by one loop; a page in a browser builds
// its elements from the same rows. No toolkit type appears here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/katalog.h"
#include "core/steuerelement.h"

namespace kl {

enum class SteuerArt : std::uint8_t {
    Label,           // text; with breite 0 it grows with its text
    Knopf,           // push button
    Auswahl,         // combo box (editable: text may be typed)
    Kasten,          // check box
    Feld,            // one-line edit
    Memo,            // multi-line text
    Liste,           // list box
    Tafel,           // panel: a frame other controls sit on
    Bild,            // picture
    Zeichenflaeche,  // drawing area (the logic paints it and gets its mouse events)
};

// How a control takes the keyboard focus.
enum class Fokusart : std::uint8_t { Tab, Klick, Keiner };

// When a memo shows its scroll bars (the vertical one for Immer).
enum class Rollbalken : std::uint8_t { Bedarf, Immer, Keine };

struct Schrift {
    std::string familie = "Tahoma";
    int pixel = 0;  // 0: the window's font
    bool fett = false;
};

// Where a control goes in the page's layout for small touch screens, which
// stacks a window as cards: the card (empty: not shown there; a panel's
// controls go with their panel), the line within the card, and the column of
// that line (0: the whole line; 1..3: one of three equal columns, the grid's
// EF, Q1 and Q2 for the cells of a row).
struct KleinPlatz {
    std::string gruppe;
    int zeile = 0;
    int spalte = 0;
};

// What assistive technology is told about a control. The name is derived
// (ZugangAbleiten) from what the student sees: the labels naming the control,
// its row and column in the window's table, or its own caption; a control
// nothing names on screen carries its name here.
struct Zugang {
    std::string name;                       // accessible name
    std::string beschreibung;               // accessible description; empty: the hint
    std::vector<std::string> beschriftung;  // labels naming it (object names), read in this order
    std::string zusatz;                     // tells it apart from another control in the same table cell
    int zeile = -1, spalte = -1;            // place in the window's table (row 0: column headers); -1: outside
    bool meldet = false;                    // a change of its text is read out
    bool textNennt = false;                 // named by the caption the logic writes on it (a status)
};

struct SteuerBeschreibung {
    std::string name;  // object name; the view state and the event table use the same
    SteuerArt art = SteuerArt::Label;
    std::string eltern;         // name of the panel it sits on; empty: the window itself
    int x = 0, y = 0;           // relative to its parent, in design pixels
    int breite = 0, hoehe = 0;  // 0 x 0 for a label that takes the size of its text
    Schrift schrift;
    std::optional<Farbe> farbe;         // background; none: the platform's
    std::optional<Farbe> schriftfarbe;  // none: the platform's
    std::string text;                   // caption or initial text
    std::string hinweis;                // tooltip
    bool sichtbar = true;
    bool aktiv = true;
    bool markiert = false;               // check box ticked at start
    std::vector<std::string> eintraege;  // fixed items (the logic fills most lists itself)
    bool nurLesen = false;               // edit, memo: the user cannot type
    bool editierbar = false;             // combo box: text may be typed
    Fokusart fokus = Fokusart::Tab;
    bool rahmen = true;                          // panel, memo: drawn with a frame
    Rollbalken rollbalken = Rollbalken::Bedarf;  // memo
    bool umbruch = false;                        // memo, list, label: lines wrap at the right edge
    std::string bild;                            // picture: "Deko", "Freude", "Trauer"; empty: none
    std::string ressource;                       // text loaded from this resource file ("infos/<name>.txt")
    int tabFolge = 0;                            // position in the tab order (0, 1, ...)
    KleinPlatz klein;
    Zugang zugang;
};

// A window's grid as assistive technology reads it: rows and columns with
// their spoken headers. Controls say where they sit (Zugang::zeile, spalte).
struct ZugangsTabelle {
    std::string name;                  // empty: the window has no table
    std::vector<std::string> spalten;  // spoken column names
    std::vector<std::string> zeilen;   // spoken row names; [0] is the header row
};

struct FensterBeschreibung {
    std::string name;            // object name of the window, e.g. "TForm1"
    std::string titel;           // caption (the logic may change it)
    int breite = 0, hoehe = 0;   // client area at the reference screen of 1280 x 800
    Schrift schrift;             // font of the window surface
    std::optional<Farbe> farbe;  // background
    bool modal = false;
    std::vector<SteuerBeschreibung> steuer;  // parents before their children, in tab order
    // The cards of the small-screen layout from top to bottom; none: the
    // window's top-level controls one below the other in the order above.
    std::vector<std::string> gruppen;
    ZugangsTabelle tabelle;

    const SteuerBeschreibung* Finde(std::string_view n) const {
        for (const auto& s : steuer)
            if (s.name == n) return &s;
        return nullptr;
    }
    SteuerBeschreibung* Finde(std::string_view n) {
        for (auto& s : steuer)
            if (s.name == n) return &s;
        return nullptr;
    }
};

// A control's state at start is what its description shows: caption, hint,
// colours, visibility, enabled, tick, fixed items (the item the caption names
// selected). The logic changes it from there.
inline void AnfangSetzen(Steuerelement& s, const SteuerBeschreibung& b) {
    s.text = b.text;
    s.hinweis = b.hinweis;
    s.farbe = b.farbe;
    s.schriftfarbe = b.schriftfarbe;
    s.sichtbar = b.sichtbar;
    s.aktiv = b.aktiv;
    s.markiert = b.markiert;
    s.eintraege = b.eintraege;
    s.index = -1;
    for (std::size_t i = 0; i < b.eintraege.size() && !b.text.empty(); ++i)
        if (b.eintraege[i] == b.text) {
            s.index = static_cast<int>(i);
            break;
        }
}

// Every control of a view state (anything with FuerAlle(name, control)) from
// the window's description, the one place its start is written.
template <class Ansicht>
void AnfangAusBeschreibung(Ansicht& v, const FensterBeschreibung& f) {
    v.FuerAlle([&f](std::string_view name, Steuerelement& s) {
        if (const SteuerBeschreibung* b = f.Finde(name)) AnfangSetzen(s, *b);
    });
}

// Where a view state does not start as its description shows it: one German
// line per control and property (caption, hint, colours, visibility, enabled,
// tick). A box whose items the logic fills is not held to the caption.
template <class Ansicht>
std::vector<std::string> AnfangAbweichungen(const Ansicht& v, const FensterBeschreibung& f) {
    std::vector<std::string> fehler;
    v.FuerAlle([&](std::string_view name, const Steuerelement& s) {
        const SteuerBeschreibung* b = f.Finde(name);
        if (b == nullptr) return;
        auto melden = [&](bool gleich, const char* was) {
            if (!gleich) fehler.push_back(f.name + ": " + std::string(name) + " beginnt anders: " + was);
        };
        const bool logikFuellt = b->eintraege.empty() && !s.eintraege.empty();
        if (!logikFuellt) {
            melden(s.text == b->text, "Text");
            melden(s.eintraege == b->eintraege, "Eintragsliste");
        }
        melden(s.hinweis == b->hinweis, "Hinweis");
        melden(s.farbe == b->farbe, "Hintergrund");
        melden(s.schriftfarbe == b->schriftfarbe, "Schriftfarbe");
        melden(s.sichtbar == b->sichtbar, "Sichtbarkeit");
        melden(s.aktiv == b->aktiv, "Aktivzustand");
        melden(s.markiert == b->markiert, "Haken");
    });
    return fehler;
}

// Fills every control's accessible name and description from what the window
// shows (see Zugang); a name set by hand stays.
void ZugangAbleiten(FensterBeschreibung& f);
// Whether a control of this kind is operated by the user (and so needs a name).
bool Bedienbar(const SteuerBeschreibung& s);

}  // namespace kl
