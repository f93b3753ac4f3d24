// The course blocking as data: the students' choices of one half-year, the
// courses with their bands, the teacher's settings and rules, and a plan (which
// course lies in which band, which student sits in which course). Reading the
// year group, the exchange files, the checker and the solver live beside it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kl::blockung {

// Kind of one choice, as the exchange files write it.
enum class Wahlart : std::uint8_t { LK1, LK2, GKS, GKM, VTF, PJK, ZK };
inline constexpr int WahlartAnzahl = 7;

// Kind of a course: a written and an oral basic course sit in the same course.
enum class Kursart : std::uint8_t { GK, LK, VTF, PJK, ZK };
inline constexpr int KursartAnzahl = 5;

std::string_view WahlartText(Wahlart a);  // "LK1", "GKS", ...
std::optional<Wahlart> WahlartAusText(std::string_view t);
std::string_view KursartText(Kursart a);  // "GK", "LK", ...
std::optional<Kursart> KursartAusText(std::string_view t);
Kursart KursartDerWahl(Wahlart a);

struct Wahl {
    std::string fach;  // short name as in the exchange files ("BI", "D", ...)
    Wahlart art = Wahlart::GKM;
};

struct Schueler {
    std::string schluessel;  // the student file's name without ".abi", or the exchange IdNr
    std::string nachname, vorname;
    std::string gebdat = "--";
    std::vector<Wahl> wahlen;
};

struct Kurs {
    std::string fach;
    Kursart art = Kursart::GK;
    std::string name;  // "BI-GK1"
    // Bands the course is pinned to (from the exchange file's "Fixiert" or a rule).
    std::vector<int> fest;
    // Bands the course must not lie in.
    std::vector<int> gesperrt;
    bool blocken = true;  // false: left out of the blocking (exchange "Blocken" 0)
    // A course over two bands is two courses to the solver: the course itself
    // and, appended after all others, its second band, named "<name> (2. Schiene)"
    // in a subject of its own that every student of the course also takes. This
    // is the index of the course whose second band this one is, -1 for others.
    int zweiteSchieneVon = -1;
};

// The teacher's rules; courses and students are named as in the output
// (course "BI-GK1", student by key or "Nachname, Vorname"), bands from 1.
enum class Regelart : std::uint8_t {
    KursFest,
    KursGesperrt,
    FachAllein,
    FachEinmalProSchiene,
    KurseZusammen,
    KurseGetrennt,
    SchuelerInKurs,
    SchuelerNichtInKurs,
    SchuelerZusammen,
    SchuelerGetrennt,
    SchuelerIgnorieren,
    KursgroesseIgnorieren,
};
inline constexpr int RegelartAnzahl = 12;
std::string_view RegelartText(Regelart a);
std::optional<Regelart> RegelartAusText(std::string_view t);

struct Regel {
    Regelart art = Regelart::KursFest;
    std::vector<std::string> kurse;     // course names (one or two)
    std::string fach;                   // subject short name
    std::vector<std::string> schueler;  // student keys or "Nachname, Vorname" (one or two)
    int schiene = 0;                    // 1-based in the settings
};

// The half-years a blocking is for, in order; the first is the default.
inline constexpr std::array<std::string_view, 6> Halbjahre{"EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};

// "EF.1, EF.2, ..." for messages.
std::string HalbjahreText();

// The numbers a teacher sets for a blocking, one row each: their key in the
// settings file and their option on the command line (empty where they have
// none), the page's control and its label, the default and the range. The
// program, the settings file and the page's form all take them from here.
enum class Zahlangabe : std::uint8_t { Schienen, MaxKursgroesse, ZielKursgroesse, Zeit };
struct Zahlzeile {
    std::string_view schluessel, option, steuer, beschriftung;
    int vorgabe, min, max;
};
inline constexpr std::array<Zahlzeile, 4> Zahlangaben{{
    {"schienen", "--schienen", "BlockungSchienen", "Schienen", 12, 1, 40},
    {"maxKursgroesse", "--max-kursgroesse", "BlockungMaxGroesse", "Höchstens je Kurs", 28, 1, 1000},
    {"zielKursgroesse", "", "BlockungZielGroesse", "Ziel je Kurs (0: aus dem Höchstwert)", 0, 0, 1000},
    {"", "--zeit", "BlockungZeit", "Rechenzeit in Sekunden", 10, 1, 86400},
}};
static_assert(static_cast<std::size_t>(Zahlangabe::Zeit) + 1 == Zahlangaben.size());
constexpr const Zahlzeile& ZahlzeileVon(Zahlangabe a) { return Zahlangaben[static_cast<std::size_t>(a)]; }

struct Einstellungen {
    std::string halbjahr{Halbjahre[0]};
    int schienen = ZahlzeileVon(Zahlangabe::Schienen).vorgabe;
    int maxKursgroesse = ZahlzeileVon(Zahlangabe::MaxKursgroesse).vorgabe;
    // 0: parallel courses from the maximum size
    int zielKursgroesse = ZahlzeileVon(Zahlangabe::ZielKursgroesse).vorgabe;
    // Parallel courses per "Fach-Kursart" ("BI-GK") or per subject for its basic courses ("BI").
    std::vector<std::pair<std::string, int>> kurszahlen;
    std::vector<Regel> regeln;
};
// The field of a number the settings hold; null for one they do not (the time).
int* ZahlIn(Einstellungen& e, Zahlangabe a);

// The problem after the rules are resolved to indices (see Aufbereiten).
struct Problem {
    std::vector<Schueler> schueler;
    std::vector<Kurs> kurse;  // sorted by subject and kind; parallel courses next to each other
    Einstellungen e;
};

// A plan: the band of every course and the course of every choice.
struct Plan {
    std::vector<int> schiene;                // per course, 0-based; -1 none
    std::vector<std::vector<int>> belegung;  // per student and choice: course index, -1 none
};

// Group of interchangeable courses: one subject and kind.
struct Gruppe {
    std::string fach;
    Kursart art = Kursart::GK;
    std::vector<int> kurse;    // indices into Problem::kurse
    std::vector<int> waehler;  // students choosing it (indices), each once
};
std::vector<Gruppe> GruppenBilden(const Problem& p);
// Index of the group of a choice, -1 when no course of its kind exists.
int GruppeDerWahl(const std::vector<Gruppe>& g, const Wahl& w);

// True for the choice a two-band course's second band adds to each of its students.
bool ZweiteSchieneGewaehlt(const Problem& p, const Wahl& w);

// "BI-GK1"
std::string Kursname(std::string_view fach, Kursart art, int nummer);

// Courses for a problem whose students are read but has no courses yet: per group
// the parallel courses of the settings, else enough for the target (or maximum) size.
void KurseAnlegen(Problem& p);

// Index of a course by name, -1 when none; a student by key or "Nachname, Vorname".
int KursIndex(const Problem& p, std::string_view name);
int SchuelerIndex(const Problem& p, std::string_view name);

// German problems of the rules: unknown course, band out of range, ... (empty: fine).
std::vector<std::string> RegelnPruefen(const Problem& p);
// Students the rules leave out.
std::vector<bool> Ignoriert(const Problem& p);

}  // namespace kl::blockung
