// The evaluation record of the grade estimation (one student's grade table with
// its groups, variants and results) and the small helpers every grades unit uses.
// It mirrors the grade fields of LaufbahnZustand; the copies between both live here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/zustand.h"

namespace kl {

// Per-entry arrays are indexed 1..15 (place 0 unused), slots 1..5, variants 1..30,
// groups and dimensions 1..10, as the algorithms count them.
inline constexpr int MaxKurse = 15;  // places of the table; 14 can be used
inline constexpr int MaxVarianten = 30;
inline constexpr int MaxGruppen = 10;
inline constexpr int MaxGruppenEintraege = 10;
inline constexpr int MaxTexte = 10;

template <typename T>
using EintragsFeld = std::array<T, MaxKurse + 1>;
template <typename T>
using SlotFeld = std::array<EintragsFeld<T>, NotenSlots + 1>;  // [slot][entry]

// Group codes of the entries and their record numbers (Gruppennummer).
enum Gruppencode : std::int32_t {
    CodeDeutsch = 110,
    CodeSprache = 100,
    CodeGesellschaft = 300,
    CodeNatur = 200,
    CodeMathe = 700,
    CodeReligion = 900,
    CodeKunst = 500,
    CodeSport = 600,
    CodeProjekt = 1600,
};
enum Gruppennummer : int {
    GrDeutsch = 1,
    GrSprache = 2,
    GrGesellschaft = 3,
    GrNatur = 4,
    GrMathe = 5,
    GrReligion = 6,
    GrKunst = 7,
    GrSport = 8,
    GrProjekt = 9,
    GrGruppenliste = 10,
};
// Gruppennummer of a code, 0 for a code that joins no group.
int GruppennummerVon(std::int32_t code);

struct FachgruppenSatz {
    std::int32_t Anzahl = 0;
    std::int32_t Code = 0;
    std::array<std::int32_t, MaxGruppenEintraege + 1> Eintrag{};  // 1..Anzahl
};

struct WahlDimTyp {
    std::int32_t VariantenZahl = 0;
    std::int32_t Gruppennummer = 0;
};

// A fixed text of up to 50 characters with its length, as the sort record carries it.
struct Text50 {
    std::uint8_t laenge = 0;
    std::array<char, 50> zeichen{};
};

struct SortierfeldTyp {
    std::int32_t Note = -1;
    std::int32_t Stelle = 0;
    std::int32_t FachNr = 0;
    std::int32_t Pos = 0;
    ZählartTyp ZählArt = ZählartTyp::Belegt;
    Text50 ZählArtSchild;
};
using SortierFeldArrayTyp = std::array<SortierfeldTyp, MaxVarianten + 1>;  // 1..30

// The result fields of one trial of the search.
struct Wertungsfelder {
    std::int32_t GKGewertet = 0, WahlGewertet = 0, PflichtZahl = 0, NichtGewertet = 0, FreiwZahl = 0;
    std::int32_t KurseGesamt = 0, KurseGewertet = 0, PunkteGK = 0, PunkteLK = 0, PunkteBlock1 = 0;
    std::int32_t DefiziteGK = 0, DefiziteGKGewertet = 0, DefiziteLK = 0, DefiziteGewertet = 0, NullPunkte = 0;
    long double Block1Schnitt = 0;
    std::uint8_t ZulassungErreicht = 0, ZuVieleDefizite = 0;
};

inline constexpr std::string_view PruefungsOrdnungName = "APO-GOSt(B)10/G8";

struct NotenSatz {
    std::uint8_t PruefungsOrdnung = 0;
    std::int32_t NotenKursZahl = 0;
    std::int32_t WahlDimZahl = 0;
    std::int32_t GKMin = 0, GKMax = 0;
    EintragsFeld<std::int32_t> Fachgruppe{};
    EintragsFeld<std::int32_t> BelegteHalbjahre{};
    EintragsFeld<std::string> NotenFachName{};
    // Not saved: the subject each entry stands for (leer for a course outside the
    // catalogue); rules that concern one subject ask this, never the shown name.
    EintragsFeld<FachTyp> NotenFach{};
    EintragsFeld<FachArtTyp> NotenFachArt{};
    SlotFeld<ZählartTyp> NotenZaehlArt{};
    SlotFeld<std::int32_t> Noten = [] {
        SlotFeld<std::int32_t> n{};
        for (auto& s : n) s.fill(-1);
        return n;
    }();
    // [slot 1..4][entry][variant 1..30]
    std::array<std::array<std::array<ZählartTyp, MaxVarianten + 1>, MaxKurse + 1>, 5> VariantenZaehlArt{};
    std::array<FachgruppenSatz, MaxGruppen + 1> Fachgruppen{};
    std::array<std::array<std::uint8_t, MaxVarianten + 1>, MaxKurse + 1> VariantenFrei{};
    EintragsFeld<std::uint8_t> FreiWaehlbar{};
    EintragsFeld<double> Schnitt{};
    Wertungsfelder W;  // GKGewertet .. ZuVieleDefizite of the kept trial
    std::array<WahlDimTyp, MaxGruppen + 1> WahlDim{};
    std::array<std::int32_t, MaxGruppen + 1> WahlZaehler{};
    std::array<std::string, MaxTexte + 1> AuswertungsFehler{};
    std::int32_t AuswertungsFehlerZahl = 0;
    std::array<std::string, MaxTexte + 1> Besonderheiten{};
    std::int32_t BesonderheitenZahl = 0;
    // Not saved: 1 = the entry's course is written in the course path.
    EintragsFeld<std::uint8_t> NotenSchriftlich{};
};

// ---- small predicates shared by the grades units ----

constexpr bool Genommen(ZählartTyp a) { return a != ZählartTyp::nichtbelegt; }
constexpr bool IstPruefungsfach(FachArtTyp a) {
    return a == FachArtTyp::LKs || a == FachArtTyp::Ab3 || a == FachArtTyp::Ab4;
}
// Entry count of the table, always within the arrays whatever a file held.
int Kurszahl(const NotenSatz& s);
int Kurszahl(const LaufbahnZustand& z);
// A mark as the evaluation may use it: outside -1..15 it counts as missing.
constexpr std::int32_t GueltigeNote(std::int32_t n) { return n >= -1 && n <= 15 ? n : -1; }

// Label of a kind in the grade window ("LK", "Ab3", ...), empty for an unknown value.
std::string_view FachArtName(FachArtTyp a);

// Loads the grade fields that LaufbahnZustand holds (count, kinds, counting kinds,
// marks) into the record, and writes the record's back.
void SatzLaden(const LaufbahnZustand& z, NotenSatz& s);
void SatzSpeichern(const NotenSatz& s, LaufbahnZustand& z);

}  // namespace kl
