// The year group in teacher mode: the student list "Schüler EF.txt", the table
// of student files in the year-level directory, the main window's start modes
// and activation, stepping through the students, and the window caption.
// Directories are handed in (StufenDaten::Arbeitsverzeichnis); nothing here asks
// the process for its working directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/planer.h"
#include "files/fenster.h"
#include "files/stufendaten.h"

namespace kl {

// <stufenverzeichnis>/EF/Schüler EF.txt (Q1, Q2 by Stufe).
std::filesystem::path NamenslistenPfad(const std::filesystem::path& stufenverzeichnis, int stufe);
// A student file of the year group: the ending ".abi" in any case.
bool IstAbiDatei(const std::filesystem::path& p);
// German, for a shell where the teacher picks a folder (the web page): the
// folder `gewaehlt` holds no folder of the year level, nor is it one.
std::string OhneStufenordnerMeldung(std::string_view gewaehlt, int stufe);
// German: the folder picked holds no files at all.
inline constexpr std::string_view LeererOrdnerMeldung = "Der gewählte Ordner enthält keine Dateien.";
// Parses the list (header line skipped; fields 4, 6, 7; at most 250 lines read
// and 200 taken). Names come back as UTF-8.
std::vector<NamenslistenEintrag> NamenslisteLesen(std::string_view inhalt);
// The same with the names beyond those limits. Exported lists come in
// Windows-1252 (the school's own), UTF-8 with or without byte-order mark, or
// UTF-16 (with or without one); lines end in CR LF, LF or CR.
struct Namenslistenergebnis {
    std::vector<NamenslistenEintrag> liste;
    std::vector<NamenslistenEintrag> ueberzaehlig;  // accepted lines beyond the limits
};
Namenslistenergebnis NamenslisteAuswerten(std::string_view inhalt);
// The list's bytes as UTF-8 text, whichever of those encodings they are in.
std::string NamenslisteNachUtf8(std::string_view roh);
// German: the names the list holds beyond the limits; none without any.
std::optional<std::string> UeberzaehligMeldung(const std::vector<NamenslistenEintrag>& ueberzaehlig);

// A student file name split at its first "_" and first ".": last name before
// the "_", first name between "_" and ".".
struct DateinamenTeile {
    std::string Nachname, Vorname;
};
DateinamenTeile DateinameZerlegen(std::string_view dateiname);
// The last entry (1-based) whose names start with the given ones (case-sensitive;
// an empty name matches nothing); 0 when none.
int NamenslisteSuchen(const std::vector<NamenslistenEintrag>& liste, std::string_view nachname,
                      std::string_view vorname);
// A student-table entry for a student file: the names of the list entry that
// matches the file name, else the parts of the file name.
StufenSchuelerEintrag SchuelerEintragBilden(const std::vector<NamenslistenEintrag>& liste, std::string dateiname);
// The "*.abi" files of a directory, sorted ignoring case, at most 250.
std::vector<std::string> SchuelerdateienLesen(const std::filesystem::path& verzeichnis);

// The same, with everything that stood in the way.
struct Schuelerdateien {
    std::vector<std::string> Namen;          // as SchuelerdateienLesen
    int AbiDateien = 0;                      // every regular "*.abi" file, beyond the 250 too
    std::vector<std::string> Uebersprungen;  // German lines: "*.abi" entries that are no regular file
    std::optional<std::string> Fehler;       // German: the directory cannot be listed (completely)
};
Schuelerdateien SchuelerdateienSuchen(const std::filesystem::path& verzeichnis);

// The student list is a small text file (200 names); anything larger is no list.
inline constexpr std::size_t NamenslisteBytesMax = 1u << 20;

// Reads the list and the student files of s.Stufenverzeichnis and decides teacher
// mode (a missing list means student mode, without a message). A list that is
// there but cannot be read, or a directory that cannot be listed, still gives
// teacher mode with what could be read, and a German message.
std::optional<std::string> GanzeStufeLaden(Planer& p, StufenDaten& s);
// The same without a window (the year-group evaluation's way).
std::optional<std::string> GanzeStufeLesen(Arbeitswerte& a, StufenDaten& s);

// The main window's activation: start modes, teacher controls, caption.
std::optional<std::string> OnActivate(Planer& p, StufenDaten& s, Fensterdienste& fenster);
std::optional<std::string> NaechsterSchuelerButClick(Planer& p, StufenDaten& s);
std::optional<std::string> VorherigerSchuelerButClick(Planer& p, StufenDaten& s);
void ImStufenVerzeichnisSuchenButClick(Planer& p, StufenDaten& s, Fensterdienste& fenster);

// For a shell where the teacher picks the year-group directory after start-up
// (the web page): afterwards the program behaves as if it had been started in
// `verzeichnis`. The year group of an earlier directory is dropped, the teacher
// controls get their start-up state back, and the next activation (StartModus
// StufeLesen) reads the list and the student files and decides teacher mode. The current
// course path and the scan counter stay.
void StufenverzeichnisWaehlen(Planer& p, StufenDaten& s, const std::filesystem::path& verzeichnis);

std::string Fenstertitel(const Arbeitswerte& a);

}  // namespace kl
