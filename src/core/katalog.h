// The fixed vocabulary of the planner: subjects, grid rows, their name tables,
// choice lists, categories and colour classes. Constant data only; no state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kl {

enum class FachTyp : std::uint8_t {
    leer,
    E5,
    F6,
    L6,
    I8,
    I0,
    I1,
    Bi,
    Ch,
    Ph,  //  0.. 9
    Mat,
    Deu,
    Spo,
    Ge,
    Sw,
    Erd,
    kR,
    eR,
    Pl,
    Ku,  // 10..19
    Mu,
    Lit,
    VKD,
    VKM,
    VKE,
    PKSE,
    PKSF,
    PKKG,
    PKLT,
    PKIA,  // 20..29
    VKL,
    VKF,
    PKAP,
    Vo,
    Inf,
    PKPC,
    PKSO,
    PKTL,
    F7,
    L7,  // 30..39
    I9,  // 40
};
inline constexpr int FachTypAnzahl = 41;

enum class RasterTyp : std::uint8_t { FS1, FS2, NW1, NW2, De, Ma, Sp, GW, Et, KM, Wa1, Wa2, VK1, PK, VK3 };
inline constexpr int RasterTypAnzahl = 15;

constexpr int Nr(FachTyp f) { return static_cast<int>(f); }
constexpr int Nr(RasterTyp r) { return static_cast<int>(r); }
// A value read from outside may lie beyond the enumeration; every lookup checks it.
constexpr bool Gueltig(FachTyp f) { return Nr(f) < FachTypAnzahl; }
constexpr bool Gueltig(RasterTyp r) { return Nr(r) < RasterTypAnzahl; }

// What a subject is; the choice rules test values and ranges (below), the
// category documents the row and is checked against them.
enum class FachKategorie : std::uint8_t {
    Keine,
    Fremdsprache,
    Naturwissenschaft,
    Informatik,
    Mathematik,
    Deutsch,
    Sport,
    Gesellschaft,
    Ethik,
    KunstMusik,
    Literatur,
    Vokalpraxis,
    Vertiefung,
    Projekt,
};
// Colour class of an elective cell: the colour a grid cell takes for the subject.
enum class Farbklasse : std::uint8_t { Keine, Rot, Lime, Gelb, Fuchsia, Silber };

// One subject: grid cell text, text in the choice lists, full name on the printed
// sheet, short code of the grade table, category and colour class.
struct FachZeile {
    FachTyp fach;
    std::string_view name;
    std::string_view wahlName;
    std::string_view langName;
    std::string_view kuerzel;
    FachKategorie kategorie;
    Farbklasse klasse;
};

namespace katalog_daten {
using F = FachTyp;
using K = FachKategorie;
using C = Farbklasse;
inline constexpr std::array<FachZeile, FachTypAnzahl> kFaecher{{
    {F::leer, "", "", "", "", K::Keine, C::Keine},
    {F::E5, "Englisch", "Englisch (ab 5)", "Englisch (ab 5)", "Eng", K::Fremdsprache, C::Rot},
    {F::F6, "Französisch", "Französisch (ab 7)", "Französisch (ab 7)", "Fra", K::Fremdsprache, C::Keine},
    {F::L6, "Latein", "Latein (ab 7)", "Latein (ab 7)", "Lat", K::Fremdsprache, C::Keine},
    {F::I8, "Italienisch", "Italienisch (ab 9)", "Italienisch (ab 9)", "Ita", K::Fremdsprache, C::Keine},
    {F::I0, "Italienisch", "Italienisch (ab 11)", "Italienisch (ab 11)", "It0", K::Fremdsprache, C::Rot},
    {F::I1, "Italienisch", "Italienisch (ab 11)", "Italienisch (ab 11)", "It1", K::Fremdsprache, C::Rot},
    {F::Bi, "Biologie", "Biologie", "Biologie", "Bio", K::Naturwissenschaft, C::Lime},
    {F::Ch, "Chemie", "Chemie", "Chemie", "Che", K::Naturwissenschaft, C::Lime},
    {F::Ph, "Physik", "Physik", "Physik", "Phy", K::Naturwissenschaft, C::Lime},
    {F::Mat, "Mathematik", "Mathematik", "Mathematik", "Mat", K::Mathematik, C::Keine},
    {F::Deu, "Deutsch", "Deutsch", "Deutsch", "Deu", K::Deutsch, C::Keine},
    {F::Spo, "Sport", "Sport", "Sport", "Spo", K::Sport, C::Keine},
    {F::Ge, "Geschichte", "Geschichte", "Geschichte", "Ge", K::Gesellschaft, C::Gelb},
    {F::Sw, "Sozialwiss.", "Sozialwiss.", "Sozialwissenschaften", "Sowi", K::Gesellschaft, C::Gelb},
    {F::Erd, "Erdkunde", "Erdkunde", "Erdkunde", "Erd", K::Gesellschaft, C::Gelb},
    {F::kR, "kath. Religion", "kath. Religion", "kath. Religion", "ka.Rel", K::Ethik, C::Keine},
    {F::eR, "evan. Religion", "evan. Religion", "evan. Religion", "ev.Rel", K::Ethik, C::Keine},
    {F::Pl, "Philosophie", "Philosophie", "Philosophie", "Phil", K::Ethik, C::Keine},
    {F::Ku, "Kunst", "Kunst", "Kunst", "Kun", K::KunstMusik, C::Fuchsia},
    {F::Mu, "Musik", "Musik", "Musik", "Mu", K::KunstMusik, C::Fuchsia},
    {F::Lit, "Literatur", "Literatur", "Literatur", "Lit", K::Literatur, C::Keine},
    {F::VKD, "VK Deutsch", "VK Deutsch", "Vertiefungskurs Deutsch", "VTK Deu", K::Vertiefung, C::Silber},
    {F::VKM, "VK Mathem.", "VK Mathem.", "Vertiefungskurs Mathematik", "VTK Mat", K::Vertiefung, C::Silber},
    {F::VKE, "VK Englisch", "VK Englisch", "Vertiefungskurs Englisch", "VTK Eng", K::Vertiefung, C::Silber},
    {F::PKSE, "Schüler experi.", "Schüler experi.", "Schüler experimentieren", "Sch.ex.", K::Projekt, C::Keine},
    {F::PKSF, "Schülerfirma", "Schülerfirma", "Schülerfirma", "Sch.fi.", K::Projekt, C::Keine},
    {F::PKKG, "Künstl. Gestalten", "Künstl. Gestalten", "Künstlerisches Gestalten", "Kün.Gest.", K::Projekt, C::Keine},
    {F::PKLT, "Lerntraining", "Lerntraining", "Lerntraining", "Lerntr.", K::Projekt, C::Keine},
    {F::PKIA, "Israelprojekt", "Israelprojekt", "Israelprojekt", "Isr-Aust.", K::Projekt, C::Keine},
    {F::VKL, "VK Latein", "VK Latein", "Vertiefungskurs Latein", "VTK La", K::Vertiefung, C::Silber},
    {F::VKF, "VK Französ.", "VK Französ.", "Vertiefungskurs Französisch", "VTK Frz", K::Vertiefung, C::Silber},
    {F::PKAP, "Asienprojekt", "Asienprojekt", "Asienprojekt", "Asienp.", K::Projekt, C::Keine},
    {F::Vo, "Vokalpraktischer Grundkurs", "Vokalpraktischer Grundkurs", "Vokalpraktischer Grundkurs", "vo.pa.GK",
     K::Vokalpraxis, C::Keine},
    {F::Inf, "Informatik", "Informatik", "Informatik", "Inf", K::Informatik, C::Lime},
    {F::PKPC, "Podcast", "Podcast", "Podcast", "Podca.", K::Projekt, C::Keine},
    {F::PKSO, "Soz. Engagem.", "Soziales Engagem.", "Soziales Engagement", "Soz.Eng.", K::Projekt, C::Keine},
    {F::PKTL, "Theater und Lit.", "Theater und Lit.", "Theater und Literatur", "The.Lit.", K::Projekt, C::Keine},
    {F::F7, "Französisch", "Französisch (ab 7)", "Französisch (ab 7)", "Fra", K::Fremdsprache, C::Rot},
    {F::L7, "Latein", "Latein (ab 7)", "Latein (ab 7)", "Lat", K::Fremdsprache, C::Rot},
    {F::I9, "Italienisch", "Italienisch (ab 9)", "Italienisch (ab 9)", "Ita", K::Fremdsprache, C::Rot},
}};
}  // namespace katalog_daten

// The row of a valid subject (check Gueltig first for values read from outside).
constexpr const FachZeile& FachEintrag(FachTyp f) { return katalog_daten::kFaecher[static_cast<std::size_t>(Nr(f))]; }

// Name lookups; an out-of-range subject has empty texts everywhere.
std::string_view FachName(FachTyp f);      // grid cell text
std::string_view FachWahlName(FachTyp f);  // text in the choice lists
std::string_view FachLangName(FachTyp f);  // full name on the printed sheet
std::string_view FachKuerzel(FachTyp f);   // short code of the grade table

std::string_view AbiFeldName(int i);        // 0..4, else empty
std::string_view HalbjahrName(int h);       // 1..6, else empty
std::string_view RasterTitel(RasterTyp r);  // row caption in the grid (raster.cpp)

// Categories: the rules test values and ranges, never a category field.
constexpr bool IstFremdsprache(FachTyp f) {  // red class
    const int n = Nr(f);
    return n == 1 || n == 5 || n == 6 || (n >= 38 && n <= 40);
}
constexpr bool IstNeueFS(FachTyp f) { return f == FachTyp::I0 || f == FachTyp::I1; }
constexpr bool IstNW(FachTyp f) { return Nr(f) >= 7 && Nr(f) <= 9; }
constexpr bool IstNWKlasse(FachTyp f) { return IstNW(f) || f == FachTyp::Inf; }
constexpr bool IstGW(FachTyp f) { return Nr(f) >= 13 && Nr(f) <= 15; }
constexpr bool IstEt(FachTyp f) { return Nr(f) >= 16 && Nr(f) <= 18; }
constexpr bool IstKM(FachTyp f) { return Nr(f) >= 19 && Nr(f) <= 20; }
constexpr bool IstVK(FachTyp f) { return (Nr(f) >= 22 && Nr(f) <= 24) || Nr(f) == 30 || Nr(f) == 31; }
constexpr bool IstPK(FachTyp f) {
    const int n = Nr(f);
    return (n >= 25 && n <= 29) || n == 32 || (n >= 35 && n <= 37);
}

// The rows stand in FachTyp order, and the range predicates agree with their columns.
constexpr bool KatalogStimmt() {
    for (int i = 0; i < FachTypAnzahl; ++i) {
        const FachTyp f = static_cast<FachTyp>(i);
        const FachZeile& z = FachEintrag(f);
        if (z.fach != f) return false;
        if (IstFremdsprache(f) != (z.klasse == Farbklasse::Rot)) return false;
        if (IstNWKlasse(f) != (z.klasse == Farbklasse::Lime)) return false;
        if (IstGW(f) != (z.klasse == Farbklasse::Gelb) || IstGW(f) != (z.kategorie == FachKategorie::Gesellschaft))
            return false;
        if (IstKM(f) != (z.klasse == Farbklasse::Fuchsia) || IstKM(f) != (z.kategorie == FachKategorie::KunstMusik))
            return false;
        if (IstVK(f) != (z.klasse == Farbklasse::Silber) || IstVK(f) != (z.kategorie == FachKategorie::Vertiefung))
            return false;
        if (IstNW(f) != (z.kategorie == FachKategorie::Naturwissenschaft)) return false;
        if (IstEt(f) != (z.kategorie == FachKategorie::Ethik)) return false;
        if (IstPK(f) != (z.kategorie == FachKategorie::Projekt)) return false;
    }
    return true;
}
static_assert(std::size(katalog_daten::kFaecher) == FachTypAnzahl, "one row per subject");
static_assert(KatalogStimmt(), "subject rows out of FachTyp order or at odds with the range predicates");

// Colours as red, green, blue; a few controls take a colour of the system instead.
enum class SystemFarbe : std::uint8_t { Keine, Fenster, Schaltflaeche, InaktiverTitel, MenueText, Menue };
struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    SystemFarbe system = SystemFarbe::Keine;
    friend constexpr bool operator==(const Farbe&, const Farbe&) = default;
};
namespace farben {
inline constexpr Farbe Rot{255, 0, 0};
inline constexpr Farbe Lime{0, 255, 0};
inline constexpr Farbe Orange{250, 160, 0};
inline constexpr Farbe Gruen{0, 128, 0};
inline constexpr Farbe Gelb{255, 255, 0};
inline constexpr Farbe Aqua{0, 255, 255};
inline constexpr Farbe Fuchsia{255, 0, 255};
inline constexpr Farbe Silber{192, 192, 192};
inline constexpr Farbe Schwarz{0, 0, 0};
inline constexpr Farbe Weiss{255, 255, 255};
inline constexpr Farbe Purpur{128, 0, 128};
inline constexpr Farbe Grau{128, 128, 128};
inline constexpr Farbe Hellgrau{230, 230, 230};
inline constexpr Farbe Hellgruen{180, 250, 170};
inline constexpr Farbe Fenster{255, 255, 255, SystemFarbe::Fenster};
inline constexpr Farbe Schaltflaeche{240, 240, 240, SystemFarbe::Schaltflaeche};
inline constexpr Farbe InaktiverTitel{191, 205, 219, SystemFarbe::InaktiverTitel};
inline constexpr Farbe MenueText{0, 0, 0, SystemFarbe::MenueText};
inline constexpr Farbe Menue{240, 240, 240, SystemFarbe::Menue};
}  // namespace farben

// Choice lists, built from their subjects (katalog.cpp): 22 texts each; empty
// entries are skipped when a list is loaded.
using TextfeldTyp = std::array<std::string_view, 22>;
struct Auswahlliste {
    TextfeldTyp texte{};
    std::array<FachTyp, 22> faecher{};
    int anzahl = 0;
};

extern const Auswahlliste FSListe;
extern const Auswahlliste NWListe;
extern const Auswahlliste ErsatzfachListe;
extern const Auswahlliste GWListe;
extern const Auswahlliste EtListe;
extern const Auswahlliste KMListe;
extern const Auswahlliste WaListe;  // also the third elective's list
extern const Auswahlliste VKListe;  // also the Q2 in-depth course's list
extern const Auswahlliste PKListe;
// What a row knows beyond its list: a text it shows after loading an older plan
// (subjects no longer offered) is no item but still places its subject.
extern const Auswahlliste ErsatzfachBekannt;  // ErsatzfachListe and Informatik
extern const Auswahlliste VKBekannt;          // VKListe and VK Latein, VK Französisch
extern const Auswahlliste PKBekannt;          // PKListe and Soziales Engagement

// The subject a list maps a text to; found = false when the text is none of its entries.
struct ListenTreffer {
    bool gefunden = false;
    FachTyp fach = FachTyp::leer;
};
ListenTreffer FachAusListe(const Auswahlliste& liste, std::string_view text);

}  // namespace kl
