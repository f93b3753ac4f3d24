// The planning state of one student (exactly what a course-path file stores),
// the working values the rules read but never save, and the derived values
// that the editing rules recompute after every change. The rules that change
// them live elsewhere in the core; files, check, sheet and grades read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "katalog.h"
#include "wahloptionen.h"

namespace kl {

// Kind of a grade-table entry and counting kind of one of its half-year slots.
enum class FachArtTyp : std::uint8_t { LKs, Ab3, Ab4, Gk, Zk, Pjku };
inline constexpr int FachArtTypAnzahl = 6;
enum class ZählartTyp : std::uint8_t { LK, Abi, Pflicht, WahlFa, Freiw, Belegt, nichtbelegt };
inline constexpr int ZählartTypAnzahl = 7;

// AbiWahl indices (Abitur-capable rows).
enum AbiIndex : int {
    AbiDe = 0,
    AbiFS1 = 1,
    AbiFS2 = 2,
    AbiMa = 3,
    AbiNW1 = 4,
    AbiNW2 = 5,
    AbiGW = 6,
    AbiEt = 7,
    AbiKM = 8,
    AbiSp = 9,
    AbiWa1 = 10
};
inline constexpr int AbiFeldAnzahl = 11;

inline constexpr int NotenSlots = 5;  // Q1.1 .. Q2.2 and the exam
inline constexpr int NotenEintraege = 15;

// Entries of the grade table, 1-based as NotenVerwerfen and NotenUebertragen count
// them (the per-entry arrays below hold entry e at index e - 1). The grade model
// appends them in this order (BerechnungVorbereiten): 1..9 always stand there, the
// places from 10 on depend on the options, so a name there says what usually stands.
enum NotenEintrag : int {
    EintragKeiner = 0,       // none: NotenVerwerfen only marks the estimate stale
    EintragFS1 = 1,          // first foreign language (row FS1)
    EintragFS2OderNW1 = 2,   // FS2 under the language focus, else NW1
    EintragNW1OderNW2 = 3,   // NW1 under the language focus, else NW2
    EintragDe = 4,           // Deutsch
    EintragMa = 5,           // Mathematik
    EintragSp = 6,           // Sport, or the subject replacing it
    EintragGW = 7,           // social science (row GW)
    EintragEt = 8,           // religion or philosophy (row Et)
    EintragKM = 9,           // art or music (row KM)
    EintragWa1OderPK = 10,   // first elective when it continues into Q1, else the project course
    EintragPKNachWa1 = 11,   // the project course when the first elective continues as well
    EintragKMErsatzQ2 = 12,  // the course replacing art or music in Q2 when one course stands
                             // at 10 and one additional course at 11
};

// A text of at most 50 characters; kept as UTF-8 inside the program, cut on entry.
using string50 = std::string;

// The option fields hold the file's byte as it was read (wahloptionen.h).
struct LaufbahnZustand {
    std::array<FachTyp, RasterTypAnzahl> RasterFach = [] {
        std::array<FachTyp, RasterTypAnzahl> a{};
        a.fill(FachTyp::leer);
        a[static_cast<std::size_t>(RasterTyp::Sp)] = FachTyp::Bi;
        return a;
    }();
    std::array<std::int32_t, AbiFeldAnzahl> AbiWahl{};  // 0..4 as AbiFeldName
    SchwerpunktArtTyp SchwerpunktArt = SchwerpunktArtTyp::Naturwissenschaft;
    FachTyp AlternativPK = FachTyp::leer;
    KMErsatzTyp KMErsatzQ2 = KMErsatzTyp::Keiner;
    VK12Typ VK12Ja = VK12Typ::Nein;
    AbwahlEFTyp AbwahlEF = AbwahlEFTyp::NachEF2;
    ErsatzfachTyp ErsatzfachAktiv = ErsatzfachTyp::Aus;
    ZweiteFSTyp ZweiteFSSek1 = ZweiteFSTyp::Keine;
    AbwahlTyp AbwahlWa1 = AbwahlTyp::Keine;
    AbwahlTyp AbwahlEt = AbwahlTyp::Keine;  // never NachQ11
    AbwahlTyp AbwahlKM = AbwahlTyp::Keine;  // never NachQ11
    PKArtTyp PKArt = PKArtTyp::Projektkurs;
    VK10ArtTyp VK10Art = VK10ArtTyp::EinVK;
    // Noten[slot][entry], slot 0..4 = Q1.1..Q2.2 and exam, entry 0..14 = grade-table entry 1..15.
    std::array<std::array<std::int32_t, NotenEintraege>, NotenSlots> Noten = [] {
        std::array<std::array<std::int32_t, NotenEintraege>, NotenSlots> n{};
        for (auto& s : n) s.fill(-1);
        return n;
    }();
    std::int32_t NotenKursZahl = 0;
    std::int32_t ErsatzfachVon = 1;  // 1..6
    std::int32_t ErsatzfachBis = 6;  // 1..6
    std::array<FachArtTyp, NotenEintraege> NotenFachArt{};
    std::array<std::array<ZählartTyp, NotenEintraege>, NotenSlots> NotenZaehlArt{};
    std::array<std::string, NotenEintraege> NotenKursName{};  // at most 20 characters each
    std::uint8_t NotenBerechnet = 0;
    std::uint8_t PruefungBestanden = 0;
    std::uint8_t ZulassungErreicht = 0;
    long double AbiNote = 0;
    // Indexed by RasterTyp 0..12; index 12 is row VK1 as third elective.
    std::array<std::uint8_t, 13> Schriftlich{1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    string50 Nachname;
    string50 Vorname;

    FachTyp& Fach(RasterTyp r) { return RasterFach[static_cast<std::size_t>(Nr(r))]; }
    FachTyp Fach(RasterTyp r) const { return RasterFach[static_cast<std::size_t>(Nr(r))]; }
};

// What the main window's next activation does (files/stufe.h, OnActivate). The
// shell activates the window again after every other window closes, so each
// start-up action moves the mode on to one that does nothing.
enum class StartModusTyp : std::uint8_t {
    StufeLesen = 0,    // read the year group's list and student files, decide teacher mode
    DateiLaden = 1,    // open the student file named at start-up or in the chooser
    DateiWaehlen = 2,  // ask for a student file in another directory
    Fertig = 3,        // nothing: the start-up is done
    NachPruefung = 4,  // back from the check window: nothing either
};

struct Datum {
    int tag = 1, monat = 1, jahr = 2026;
};

// Values the rules read that are never saved. The clock and the locale are read
// by the program shell and handed in; the core never asks for them itself.
struct Arbeitswerte {
    int Stufe = 0;          // EF in this edition
    int Wahlphase = 1;      // 1..3
    int Schulhalbjahr = 1;  // 1..2
    int AktHalbjahr = 1;    // 1..6
    int HeuteTag = 1, HeuteMonat = 1, HeuteJahr = 2026;
    std::string HeuteText;  // "05. 03. 2026"
    std::string AbiJahrgang = "2028";
    std::string Schuljahr = "2025/26";
    std::string Version = "25.2";
    string50 AbgabeWochentag;
    string50 AbgabeDatum;
    std::uint8_t AbiFaecherVerborgen = 0;
    EFSpaeterTyp AbwahlEFSpaeter = EFSpaeterTyp::Nein;
    std::uint8_t Lehrermodus = 0;
    StartModusTyp StartModus = StartModusTyp::StufeLesen;
    // Counts the times the state was written to or taken from a course-path
    // file, so that the windows can tell a saved planning from an edited one.
    unsigned Dateizugriffe = 0;
    long double Skalierung = 1;
    char Dezimaltrenner = ',';
};

// Recomputed after every change; never saved.
struct Abgeleitet {
    FachTyp ZK1 = FachTyp::leer, ZK2 = FachTyp::leer;
    int ZKAnzahl = 0;
    std::array<int, 7> GKZahl{};  // index 1..6
    long double StdEF = 0, StdQ1 = 0, StdQ2 = 0, StdDiffQ = 0;
    std::array<int, 7> Std60{};  // index 1..6
    int KurseQ = 0;
    std::string KennungTyp, KennungAbwahl;
    // The deselection boxes as the hours left them: enabled after the last
    // pass, and locked in some pass (a locked box shows "no deselection").
    struct {
        bool EtKMFrei = false, Wa1Frei = false;
        bool EtKMGesperrt = false, Wa1Gesperrt = false;
    } Abwahlsperre;
};

// Calendar phase and deadline texts from the injected date (sets Wahlphase,
// Schulhalbjahr, AktHalbjahr, the Heute values and the Abgabe texts).
void KalenderSetzen(Arbeitswerte& a, Datum heute);
int WahlphaseAusMonat(int monat);
// "5. 3. 2026": the date label of the main window.
std::string DatumAnzeige(const Arbeitswerte& a);

// Discards the five marks of grade-table entry 1..15 (EintragKeiner: none) and the estimate.
void NotenVerwerfen(LaufbahnZustand& z, int eintrag);
// Copies the five marks of entry Von to entry Nach (1-based, NotenEintrag).
void NotenUebertragen(LaufbahnZustand& z, int von, int nach);

// Text of at most n characters (UTF-8 aware), as names are stored.
std::string AufZeichenKuerzen(const std::string& s, std::size_t n);

}  // namespace kl
