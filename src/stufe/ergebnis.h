// What the year-group evaluation knows about each student file after loading,
// checking and estimating it; the report writers and the statistics read it.
// Loading and checking live in auswertung.h, the writers in bericht.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/zustand.h"

namespace kl::stufe {

// The Abitur estimate as the grade window would compute it; only present when
// the path is valid and every taken cell carries a mark.
struct NotenSchaetzung {
    bool vorhanden = false;
    int PunkteBlock1 = 0;
    int PunkteBlock2 = 0;
    int PunkteGesamt = 0;
    long double AbiNote = 0;
    bool ZulassungErreicht = false;
    bool PruefungBestanden = false;
    bool NotenFehlen = false;  // a taken cell has no mark (the usual case: nothing entered)
    std::string Hinweis;       // why there is no estimate (missing marks, no admissible cut)
};

// The items of one choice list and what choosing each would add (rule numbers
// and their messages); the year-group tool lists them on request.
struct Wahlhinweis {
    std::string steuer;
    std::vector<std::string> eintraege;
    std::vector<std::vector<std::string>> regeln;  // per item
    std::vector<std::vector<std::string>> meldungen;
};

// The guidance while choosing, for a loaded course path.
struct WahlhilfeErgebnis {
    int offen = 0;                           // open-choice messages of the check (rules 1..11, 15)
    int konflikte = 0;                       // all its other messages
    std::optional<bool> vervollstaendigbar;  // nothing: the search reached its bound
    std::vector<std::string> blockierend;    // rule numbers that block every completion
    std::optional<std::string> vorschlag;    // the repair proposal for an invalid path
    std::vector<Wahlhinweis> hinweise;       // only when asked for
};

struct SchuelerErgebnis {
    std::string Datei;     // file name without directory (UTF-8)
    std::string Nachname;  // from the student list when matched, else from the file name
    std::string Vorname;
    bool ImListe = false;                // a list entry matched the file name
    bool Geladen = false;                // the file could be read as one whole record
    std::string Fehler;                  // German reason when not loaded
    bool Gueltig = false;                // the check fired no rule
    std::vector<std::string> Meldungen;  // the rule lines of the check report
    LaufbahnZustand z;                   // as loaded (with the load corrections)
    Abgeleitet d;                        // recomputed by the rebuild
    std::array<int, 28> Auswahlcode{};   // positions 1..27
    std::string AuswahlcodeText;
    NotenSchaetzung Noten;
    WahlhilfeErgebnis Wahlhilfe;  // of a loaded file
};

struct StufenErgebnis {
    std::string Verzeichnis;    // directory whose files were read
    bool ListeGelesen = false;  // "Schüler EF.txt" could be read
    int NamenslisteZahl = 0;
    int NichtAusgewertet = 0;           // ".abi" files beyond the 250 that teacher mode takes
    std::vector<std::string> Probleme;  // German: what could not be read (list, directory, links)
    std::vector<std::string> Hinweise;  // German: what the tool did differently (renamed sheets)
    std::vector<SchuelerErgebnis> Schueler;
};

}  // namespace kl::stufe
