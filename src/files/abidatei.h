// The course-path file: one fixed 920-byte record per student, read and written
// field by field at explicit offsets (little-endian, Windows-1252 texts, 80-bit
// extended grade), and the main window's open and save commands around it.
// The rebuild of the window after loading is the core's LaufbahnDarstellen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/planer.h"
#include "files/fenster.h"
#include "files/stufendaten.h"

namespace kl {

inline constexpr std::size_t AbiDateiGroesse = 920;
using AbiDateiSatz = std::array<std::uint8_t, AbiDateiGroesse>;

// Offsets of the record's fields.
namespace abisatz {
inline constexpr std::size_t RasterFach = 0;  // 15 bytes
inline constexpr std::size_t AbiWahl = 16;    // 11 x int32
inline constexpr std::size_t SchwerpunktArt = 60;
inline constexpr std::size_t AlternativPK = 61;
inline constexpr std::size_t KMErsatzQ2 = 62;
inline constexpr std::size_t VK12Ja = 63;
inline constexpr std::size_t AbwahlEF = 64;
inline constexpr std::size_t ErsatzfachAktiv = 65;
inline constexpr std::size_t ZweiteFSSek1 = 66;
inline constexpr std::size_t AbwahlWa1 = 67;
inline constexpr std::size_t AbwahlEt = 68;
inline constexpr std::size_t AbwahlKM = 69;
inline constexpr std::size_t PKArt = 70;
inline constexpr std::size_t VK10Art = 71;
inline constexpr std::size_t Noten = 72;  // 5 x 15 x int32, slot-major
inline constexpr std::size_t NotenKursZahl = 372;
inline constexpr std::size_t ErsatzfachVon = 376;
inline constexpr std::size_t ErsatzfachBis = 380;
inline constexpr std::size_t NotenFachArt = 384;   // 15 bytes
inline constexpr std::size_t NotenZaehlArt = 399;  // 5 x 15 bytes
inline constexpr std::size_t NotenKursName = 474;  // 15 x string[20] (21 bytes)
inline constexpr std::size_t NotenBerechnet = 789;
inline constexpr std::size_t PruefungBestanden = 790;
inline constexpr std::size_t ZulassungErreicht = 791;
inline constexpr std::size_t AbiNote = 792;      // 10 bytes extended
inline constexpr std::size_t Schriftlich = 802;  // 13 bytes
inline constexpr std::size_t Nachname = 815;     // string50 (51 bytes)
inline constexpr std::size_t Vorname = 866;      // string50
inline constexpr std::size_t Ende = 917;         // 3 padding bytes follow
inline constexpr std::size_t KursNameLaenge = 20;
inline constexpr std::size_t NameLaenge = 50;
}  // namespace abisatz
static_assert(abisatz::Vorname + 1 + abisatz::NameLaenge == abisatz::Ende);
static_assert(abisatz::Ende + 3 == AbiDateiGroesse);
static_assert(abisatz::NotenKursName + 15 * (1 + abisatz::KursNameLaenge) == abisatz::NotenBerechnet);

// 80-bit x87 extended format (64-bit significand with explicit integer bit, then
// sign and 15-bit exponent), converted arithmetically so that the host's own
// long double layout does not matter.
std::array<std::uint8_t, 10> ExtendedKodieren(long double wert);
long double ExtendedDekodieren(std::span<const std::uint8_t, 10> bytes);

// A signed 32-bit field of the record (little-endian).
std::int32_t LiesI32(const AbiDateiSatz& s, std::size_t off);
AbiDateiSatz SatzBilden(const LaufbahnZustand& z);
// Copies every field of the record into the state; texts whose length byte
// exceeds the field are taken as the whole field.
void SatzUebernehmen(const AbiDateiSatz& satz, LaufbahnZustand& z);
// The last whole record of a file's content; none when it is shorter than one record.
std::optional<AbiDateiSatz> LetzterSatz(std::span<const std::uint8_t> inhalt);
// Plausibility of a record beyond its length: every enumeration, flag, mark and
// text length within its range. German reason when a field is out of range.
std::optional<std::string> SatzPruefen(const AbiDateiSatz& satz);
// A file holds one record; anything this large is no course-path file and is
// not read at all (older files may hold a few records, the last one counts).
inline constexpr std::uintmax_t AbiDateiBytesMax = 1u << 20;
// German refusal of a course-path file (`name` as shown) of `groesse` bytes
// beyond AbiDateiBytesMax; none for a size that may be read.
std::optional<std::string> AbiDateiZuGross(const std::string& name, std::uintmax_t groesse);
// Repairs after loading: substitute half-years into 1..6, I1 -> I0 in FS1, FS2, Wa1, Wa2, VK1.
void LadeKorrekturen(LaufbahnZustand& z);

// The record a save would write now: the state with the Abitur boxes'
// selections as AbiWahl (no selection -> 0). The state itself stays as it is.
AbiDateiSatz SpeicherSatz(const Planer& p);

// Takes the eleven Abitur boxes' selections into AbiWahl (no selection -> 0) and
// writes the state to `dateiname`. The file is written beside the old one and
// renamed over it, so a failed save leaves the old file as it was.
// Returns a German message with the platform's reason on failure.
std::optional<std::string> DateiSpeichern(Planer& p, const std::filesystem::path& dateiname);
// Writes a record atomically (temporary file in the same directory, then rename).
std::optional<std::string> SatzSchreiben(const AbiDateiSatz& satz, const std::filesystem::path& dateiname);

// Reads the file (the last whole record counts, read alone; a shorter file
// changes nothing), applies the load repairs and rebuilds the main window. On
// an I/O error or a file beyond AbiDateiBytesMax the state and the window stay
// untouched and a German message is returned; a record with fields out of
// range is loaded and a German warning returned.
std::optional<std::string> SchuelerLaden(Planer& p, const StufenDaten& s, const std::filesystem::path& pfad);

// The part of loading after the read: takes the record over (none: the state stays,
// as with a file shorter than one record), applies the load repairs, rebuilds the view.
void SatzLaden(Planer& p, const StufenDaten& s, const AbiDateiSatz* satz);

// Loading without a window: takes the record over, applies the load repairs and
// derives what showing it would (the year-group evaluation's way to load).
void SatzAbleiten(Laufbahn& l, const AbiDateiSatz& satz);

// The rebuild after loading or decoding: LaufbahnDarstellen with the teacher-mode
// heading of the version label (the current student's name or file name).
void DarstellenNachLaden(Planer& p, const StufenDaten& s);
std::string LehrerKopf(const Planer& p, const StufenDaten& s);

// Naming rule of the save command: ".abi" is appended only when the whole path has no ".".
std::filesystem::path MitAbiEndung(const std::filesystem::path& gewaehlt);
// The path with everything up to its last directory separator removed.
std::string DateinameOhneVerzeichnis(const std::filesystem::path& pfad);

// Handlers of "Öffnen" (Button3) and "Speichern" (Button5).
std::optional<std::string> DateiLadenClick(Planer& p, StufenDaten& s, Fensterdienste& fenster);
std::optional<std::string> DateiSpeichernClick(Planer& p, StufenDaten& s, Fensterdienste& fenster);

}  // namespace kl
