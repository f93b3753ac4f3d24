// Name entry on the check window's panel: its preparation at every activation
// of the check window, the lower-secondary language answers, the alternative
// project course and the tests before the sheet is printed. Printing itself and
// the grade table it needs are handed to a WahlzettelDrucker.
#pragma once

#include <string>
#include <string_view>

#include "check/pruefansicht.h"
#include "check/sprachen.h"
#include "core/planer.h"

namespace kl {

// What "Drucken" hands on once every test has passed.
class WahlzettelDrucker {
public:
    virtual ~WahlzettelDrucker() = default;
    // Builds the grade table from the course path; called only while
    // NotenBerechnet is 0, so that the sheet never shows a stale table.
    virtual void BerechnungVorbereiten(Planer& p) = 0;
    // Printer dialog and sheet; false when nothing was printed (dialog cancelled).
    virtual bool Drucken(Planer& p) = 0;
};

// The whole activation sequence of the check window: hides the panel, prepares
// it from the state, sets StartModus to NachPruefung and runs the check with its report.
void PruefFensterAktivieren(Planer& p, PruefAnsicht& v);
// Panel preparation alone (edit fields, language flags, notices, boxes, project-course controls).
void NamenseingabeVorbereiten(Planer& p, PruefAnsicht& v);

// Derives ZweiteFSSek1 from the two boxes, shows the matching notice, enables or disables "Drucken".
void WertZweiteFSSek1Setzen(LaufbahnZustand& z, PruefAnsicht& v);
// Box handlers: the caller has set .markiert; they act only while PanelBereit is set.
void ZweiteFSSek1BoxClick(Planer& p, PruefAnsicht& v);
void I9Sek1BoxClick(Planer& p, PruefAnsicht& v);
// Takes the alternative project course from AlternativPKCombo (.text/.index set by the caller).
void AlternativPKComboChange(Planer& p, PruefAnsicht& v);

// The tests of "Drucken" in their order; empty when all pass, else the message for HilfeLab.
std::string_view DruckFehler(const LaufbahnZustand& z, std::string_view vorname, std::string_view nachname);
// Name tests alone (alphabet, capital first letter, no trailing blank) for one name.
bool NurNamensZeichen(std::string_view name);
bool BeginntMitGrossbuchstabe(std::string_view name);
// A name as stored: characters a single-byte file cannot hold become "?", cut to 50 characters.
std::string NameSpeichern(std::string_view eingabe);

// "Drucken": validates; on success stores the names, hides the panel, prepares
// the grade table when no current estimate exists and prints. Returns true
// when the sheet was printed.
bool DruckenButClick(Planer& p, PruefAnsicht& v, WahlzettelDrucker& drucker);
// "Zurück": stores the names without any test and closes the check window.
void ZurueckButClick(Planer& p, PruefAnsicht& v);

}  // namespace kl
