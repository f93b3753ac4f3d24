// The fixed vocabulary of the planner: subjects, grid rows, their name tables,
// choice lists, categories and colour classes. Constant data only; no state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kl {

enum class FachTyp : std::uint8_t {
    leer, E5, F6, L6, I8, I0, I1, Bi, Ch, Ph,           //  0.. 9
    Mat, Deu, Spo, Ge, Sw, Erd, kR, eR, Pl, Ku,         // 10..19
    Mu, Lit, VKD, VKM, VKE, PKSE, PKSF, PKKG, PKLT, PKIA, // 20..29
    VKL, VKF, PKAP, Vo, Inf, PKPC, PKSO, PKTL, F7, L7,  // 30..39
    I9,                                                 // 40
};
inline constexpr int FachTypAnzahl = 41;

enum class RasterTyp : std::uint8_t { FS1, FS2, NW1, NW2, De, Ma, Sp, GW, Et, KM, Wa1, Wa2, VK1, PK, VK3 };
inline constexpr int RasterTypAnzahl = 15;

constexpr int Nr(FachTyp f) { return static_cast<int>(f); }
constexpr int Nr(RasterTyp r) { return static_cast<int>(r); }
// A value read from outside may lie beyond the enumeration; every lookup checks it.
constexpr bool Gueltig(FachTyp f) { return Nr(f) < FachTypAnzahl; }
constexpr bool Gueltig(RasterTyp r) { return Nr(r) < RasterTypAnzahl; }

// Name tables indexed by FachTyp; an out-of-range subject has empty texts everywhere.
std::string_view FachName(FachTyp f);       // grid cell text
std::string_view FachWahlName(FachTyp f);   // text in the choice lists
std::string_view FachLangName(FachTyp f);   // full name on the printed sheet
std::string_view FachKuerzel(FachTyp f);    // short code of the grade table

std::string_view AbiFeldName(int i);        // 0..4, else empty
std::string_view HalbjahrName(int h);       // 1..6, else empty
std::string_view RasterTitel(RasterTyp r);  // row caption in the grid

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

// Choice lists: 22 texts each; empty entries are skipped when a list is loaded.
using TextfeldTyp = std::array<std::string_view, 22>;
struct ListenEintrag {
    std::string_view text;
    FachTyp fach;
};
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
extern const Auswahlliste WaListe;
extern const Auswahlliste Wa3Liste;
extern const Auswahlliste VKListe;
extern const Auswahlliste VK3Liste;
extern const Auswahlliste PKListe;

// The subject a list maps a text to; found = false when the text is none of its entries.
struct ListenTreffer {
    bool gefunden = false;
    FachTyp fach = FachTyp::leer;
};
ListenTreffer FachAusListe(const Auswahlliste& liste, std::string_view text);

}  // namespace kl
