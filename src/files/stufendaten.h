// What the program keeps about the year group, the current student file and the
// scan panel while it runs (never saved): the data of teacher mode. The
// operations live in abidatei.h, stufe.h, scan.h and auswahl.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/zustand.h"
#include "files/auswahlcode.h"

namespace kl {

inline constexpr int NamenslisteMax = 200;
inline constexpr int NamenslisteZeilenMax = 250;  // lines after the header that are read at most
inline constexpr int StufenSchuelerMax = 250;

struct NamenslistenEintrag {
    string50 Nachname;  // UTF-8, at most 50 characters
    string50 Vorname;
};

struct StufenSchuelerEintrag {
    string50 Nachname;
    string50 Vorname;
    std::string Dateiname;      // file name without directory, as found on disk (UTF-8)
    std::int32_t ListenNr = 0;  // 1-based entry of the Namensliste, 0 = none
    std::uint8_t InListe = 0;   // 1 exactly when ListenNr > 0
};

struct StufenDaten {
    // The directory the program runs in (the main window's hidden directory list);
    // set by the program shell, never read from the process by the logic.
    std::filesystem::path Arbeitsverzeichnis;
    std::filesystem::path Stufenverzeichnis;
    bool StufenverzeichnisAktiv = false;
    // Where scanned files end up, as the teacher knows that place, where the
    // program only works on a copy of the folder (the web page: a folder of the
    // teacher's device copied into memory). Empty: the folder itself.
    std::string ScanZielAnzeige;

    std::vector<NamenslistenEintrag> Namensliste;       // NamenslisteZahl = size()
    std::vector<StufenSchuelerEintrag> StufenSchueler;  // StufenSchuelerZahl = size()
    int AktSchueler = 0;                                // 1-based, 0 = none

    std::filesystem::path AktDateiPfad;
    std::string AktDateiName;

    // Scan panel
    std::string ScanText;  // last complete scan, Windows-1252 bytes
    int ScanZaehler = 0;
    std::string Speichername;  // UTF-8
    // The scanner's keyboard layout as the teacher chose it; none: recognised per scan.
    std::optional<ScanBelegung> ScanBelegungWahl;
    // The last scan fits several layouts differently and waits for the choice.
    bool ScanOffen = false;

    int NamenslisteZahl() const { return static_cast<int>(Namensliste.size()); }
    int StufenSchuelerZahl() const { return static_cast<int>(StufenSchueler.size()); }
};

// Paths from and to UTF-8 text (file names of students are UTF-8 inside the program).
std::filesystem::path Utf8Pfad(std::string_view utf8);
std::string PfadUtf8(const std::filesystem::path& p);

// "EF", "Q1" or "Q2" by Stufe (anything else counts as EF, the edition's level).
std::string StufenKurzname(int stufe);

}  // namespace kl
