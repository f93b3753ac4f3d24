// The scan panel of the main window in teacher mode: a keyboard-type barcode
// scanner types the 27 characters of a returned sheet into ScanEdit; the text is
// corrected for the scanner's keyboard layout, decoded into the planning state,
// matched to the year group, shown and saved as the student's file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/planer.h"
#include "core/scanbelegung.h"
#include "files/stufendaten.h"

namespace kl {

// "Scan": opens the panel (the window then gives ScanEdit the focus).
void ScanButClick(Planer& p, StufenDaten& s);
// Every change of ScanEdit (p.v.ScanEdit.text, UTF-8 as typed). Acts when the text
// has exactly 27 characters. Returns a German message when the automatic save fails.
std::optional<std::string> ScanEditChange(Planer& p, StufenDaten& s);
// Steps 3 on of a complete scan (s.ScanText): read under the layouts (the
// chosen one only, once chosen), refused as "Fehlscan" when no reading can
// come from a sheet, held back with a warning when several readings differ
// (s.ScanOffen), else decoded, completed from the list, shown and saved into
// a file that holds no other student's course path.
std::optional<std::string> ScanAuswerten(Planer& p, StufenDaten& s);
// Where the program works on a copy of the year group (the web page): the file
// `dateiname` a scan saved into the copy did not reach the teacher's folder
// (the write failed, the download was cancelled), and the copy holds again
// what that folder holds. The chooser lists files, so a student whose file is
// not there leaves it (and the current student with it); a student whose
// earlier file is still there stays. German: what became of the scan, for the
// message that names the failure.
std::string ScanNichtAngekommen(Planer& p, StufenDaten& s, std::string_view dateiname);
// The scanner's keyboard layout (ScanBelegungBox: 0 recognise, 1.. a layout of
// ScanBelegung); a scan waiting for the choice is read with it at once.
std::optional<std::string> ScanBelegungBoxChange(Planer& p, StufenDaten& s);
// The choice as a setting kept between runs ("automatisch", "us-auf-deutsch",
// "wie-tastatur"); an unknown value means "automatisch".
inline constexpr std::string_view ScanBelegungEinstellung = "Scanbelegung";
std::string ScanBelegungWert(const StufenDaten& s);
void ScanBelegungLesen(StufenDaten& s, std::string_view wert);
// "Scantext löschen" (Button6): empties ScanEdit (the window gives it the focus).
void ScanTextLoeschenButClick(Planer& p);
// "Scanfenster schließen" (Button7).
void ScanOKClick(Planer& p);
// The two check boxes only hand the focus back to ScanEdit (done by the window).
inline void SpeichernCheckBoxClick(Planer&) {}
inline void NachScannZurueckChecked(Planer&) {}

// The folder scans are saved into (the year level's directory), for the panel.
std::string ScanVerzeichnisText(const StufenDaten& s, int stufe);

// A file name made from outside input (scanned names): characters a file name
// cannot hold or that would leave the directory ("/", "\", ":", control
// characters, and the other characters Windows refuses) become "_"; an empty
// name or one of dots only is refused; leading dots become "_" (no hidden
// files). Names of letters stay as they are.
std::optional<std::string> DateinameBereinigen(std::string_view utf8);

}  // namespace kl
