// The three forms of the year-group report: German text for reading, one JSON
// document for programs, and a per-student table for spreadsheets. They only
// format what auswertung.h and statistik.h computed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/zustand.h"
#include "stufe/ergebnis.h"
#include "stufe/statistik.h"

namespace kl::stufe {

// "05.03.2026"
std::string DatumText(Datum d);

// The report's name: the text report's first line, and the teachers' page's
// window and button.
inline constexpr std::string_view Auswertungsname = "Stufenauswertung";
// "Stand 05.03.2026": the day the figures hold for, in the text report's first
// line and at the head of the page's evaluation.
std::string StandText(Datum stichtag);

// Text as it may reach a terminal: bytes that are no UTF-8 become U+FFFD,
// control characters (escape sequences included) and the direction controls
// are shown as "\x1B", "\u0085" or "\u202E"; a line break stays one when `zeilenumbruch` is set.
std::string Sichtbar(std::string_view text, bool zeilenumbruch = false);

// A text cell for spreadsheets: valid UTF-8, control and direction characters
// written visibly as in Sichtbar (tab and line breaks kept), and text that a
// spreadsheet would take for a formula (beginning with "=", "+", "-", "@",
// tab or carriage return) behind a "'".
std::string CsvText(std::string_view text);

// Lines of the text report that the web page shows on their own, beside the
// tables it builds from the JSON report:
// "Schülerliste: 12 Namen" (or that there is none),
std::string SchuelerlisteZeile(bool gelesen, int namen);
// the note on the files beyond the 250 evaluated (empty when there are none),
std::string NichtAusgewertetZeile(int anzahl);
// "Dateien: …, nicht lesbar: …, gültige Laufbahnen: …, ungültige Laufbahnen: …",
std::string DateienZeile(int dateien, int nichtLesbar, int gueltig, int ungueltig);
// "Schüler mit 0 / 1 / 2 Zusatzkursen: a / b / c".
std::string ZusatzkursZeile(const std::array<int, 3>& anzahl);

// The statistics' headings as the text report prints them, by the field of
// the JSON report they head (the web page shows them over its tables); the
// entry without a field is the word for an empty list.
struct Statistiktitel {
    std::string_view feld;
    std::string_view titel;
};
inline constexpr Statistiktitel StatistikTitel[] = {
    {"SchriftlichEF", "Schriftliche Fächer in der EF"},
    {"Abiturfaecher", "Abiturfächer"},
    {"LKPaare", "LK-Paare (LK A + LK B)"},
    {"ProjektkursErstwahl", "Projektkurse (Erstwahl)"},
    {"ProjektkursAlternativ", "Projektkurse (Alternativwahl)"},
    {"Zusatzkurse", "Zusatzkurse in Q2"},
    {"VertiefungEF", "Vertiefungskurse in der EF"},
    {"VertiefungQ22", "Vertiefungskurse in Q2.2"},
    {"Abwahlen", "Abwahlen"},
    {"", "keine"},
};
// The heading of that field (empty for a field without one).
std::string Titel(std::string_view feld);

// Column headings of the statistics' tables (the text report's and the web page's).
inline constexpr std::string_view SpalteFach = "Fach";
inline constexpr std::string_view SpalteAnzahl = "Anzahl";
inline constexpr std::string_view SpalteLKA = "LK A";
inline constexpr std::string_view SpalteLKB = "LK B";
inline constexpr std::string_view SpalteAbi3 = "3.";
inline constexpr std::string_view SpalteAbi4 = "4.";
inline constexpr std::string_view SpalteArt = "Art";
inline constexpr std::string_view SpalteZeitpunkt = "Zeitpunkt";
// The web page's sections of the evaluation.
inline constexpr std::string_view AbschnittSchueler = "Schülerinnen und Schüler";
inline constexpr std::string_view AbschnittStatistik = "Statistik (nur gültige Laufbahnen)";
inline constexpr std::string_view AbschnittNachfrage = "Kursnachfrage je Fach und Halbjahr";
// The web page's two charts: each one's name (read out for the picture) and
// the title it shows on pointing, and the matrix's corner naming its axes.
std::string NachfrageDiagrammTitel();  // "Kursnachfrage je Fach und Halbjahr (Schülerzahl)"
inline constexpr std::string_view LKPaareDiagramm = "Leistungskurspaare";
std::string LKPaareDiagrammTitel();  // "Leistungskurspaare (Zeile: LK A, Spalte: LK B)"
std::string LKPaareDiagrammEcke();   // "LK A ↓  LK B →"

// The teachers' page's buttons by control name, with their captions and hints.
struct Lehrerknopf {
    std::string_view name;
    std::string_view text;
    std::string_view hinweis;
};
inline constexpr Lehrerknopf LehrerKnoepfe[] = {
    {"StufeOeffnenBut", "Stufenverzeichnis öffnen",
     "Wählt das Stufenverzeichnis (den Ordner mit dem Ordner EF, oder EF selbst)"},
    {"StufenauswertungBut", Auswertungsname, "Wertet alle Laufbahnen der Stufe aus"},
    {"StufeCsvBut", "CSV herunterladen", "Die Auswertung als Tabelle für die Tabellenkalkulation"},
    {"StufePdfZipBut", "Wahlzettel als ZIP", "Die Wahlzettel aller gültigen Laufbahnen als PDF-Dateien"},
    {"StufeBlockungBut", "Blockung", "Verteilt die Kurse eines Halbjahrs auf Schienen"},
    {"StufeDruckenBut", "Drucken", "Druckt die Stufenauswertung"},
};
// The files the page hands to the browser: the CSV report ("Stufenauswertung
// EF.csv") and the sheets of every valid student in one archive ("Wahlzettel EF.zip").
std::string CsvDateiname();
std::string ZipDateiname();

// The student table the web page shows: columns of the CSV report under their
// headings (the identifier joins two), each with what its cells hold.
enum class Spalteninhalt : std::uint8_t { Text, Zahl, Code, Fehler, Meldungen, Vorschlag };
struct Schuelerspalte {
    std::string_view titel;
    std::string_view feld;
    std::string_view zweitesFeld;  // empty: none
    Spalteninhalt inhalt;
};
inline constexpr Schuelerspalte SchuelerSpalten[] = {
    {"Datei", "Datei", "", Spalteninhalt::Text},
    {"Nachname", "Nachname", "", Spalteninhalt::Text},
    {"Vorname", "Vorname", "", Spalteninhalt::Text},
    {"in Schülerliste", "ImListe", "", Spalteninhalt::Text},
    {"gültig", "gueltig", "", Spalteninhalt::Text},
    {"nicht lesbar, weil", "Fehler", "", Spalteninhalt::Fehler},
    {"Meldungen", "Meldungen", "", Spalteninhalt::Meldungen},
    {"Vorschlag", "Vorschlag", "", Spalteninhalt::Vorschlag},
    {"Std. EF", "StdEF", "", Spalteninhalt::Zahl},
    {"Std. Q1", "StdQ1", "", Spalteninhalt::Zahl},
    {"Std. Q2", "StdQ2", "", Spalteninhalt::Zahl},
    {"Bilanz Q1/Q2", "StdDiffQ", "", Spalteninhalt::Zahl},
    {"Kurse Q1/Q2", "KurseQ", "", Spalteninhalt::Zahl},
    {"Zusatzkurse", "ZKAnzahl", "", Spalteninhalt::Zahl},
    {"Kennung", "KennungTyp", "KennungAbwahl", Spalteninhalt::Text},
    {"Auswahlcode", "Auswahlcode", "", Spalteninhalt::Code},
    {"Abiturnote (Schätzung)", "AbiNote", "", Spalteninhalt::Zahl},
};
// Between the messages of one student in their cell.
inline constexpr std::string_view MeldungenTrenner = " | ";

// Decimal comma throughout, as the planner shows numbers.
std::string TextBericht(const StufenErgebnis& e, const Statistik& s, Datum stichtag);
// Numbers as JSON numbers (decimal point); texts UTF-8.
// With `wahlhinweise` each student's guidance lists every item of every choice list.
std::string JsonBericht(const StufenErgebnis& e, const Statistik& s, Datum stichtag, bool wahlhinweise = false);
// What "--csv-bom" puts before the table: the UTF-8 byte-order mark.
inline constexpr std::string_view CsvBom = "\xEF\xBB\xBF";
// One line per student file, ";"-separated, decimal comma, UTF-8.
std::string CsvBericht(const StufenErgebnis& e);
// Its cells before quoting, the heading line first: what a table shows.
std::vector<std::vector<std::string>> CsvZellen(const StufenErgebnis& e);
// The student table's cells of the columns of SchuelerSpalten, one row per student file.
std::vector<std::vector<std::string>> SchuelerTabelle(const StufenErgebnis& e);

}  // namespace kl::stufe
