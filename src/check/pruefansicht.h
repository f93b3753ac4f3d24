// The view state of the check window: one Steuerelement per named control, the
// report's line counter and the working flags of the name-entry panel, plus the
// window's size at creation. The rules fill it; the Qt window only mirrors it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/steuerelement.h"

namespace kl {

struct FensterBeschreibung;
// The check window as data; its view state starts from it.
const FensterBeschreibung& PruefensterBeschreibung();

inline constexpr std::string_view PruefFensterTitel = "Laufbahnprüfung Gymnasium Torvenau";

// Design geometry: the window is laid out for this client area on this screen.
inline constexpr int PruefEntwurfBildschirmBreite = 1280;
inline constexpr int PruefEntwurfBildschirmHoehe = 800;
inline constexpr int PruefEntwurfInnenBreite = 980;
inline constexpr int PruefEntwurfInnenHoehe = 731;

// The four notices on the lower-secondary languages.
enum class Hinweis : std::uint8_t { keinezweiteFS, keinI9, I0falschgewaehlt, I9falschgewaehlt };
inline constexpr int HinweisAnzahl = 4;

// Position of a control inside the name-entry panel, in design pixels.
struct Platz {
    int links = 0, oben = 0;
    friend constexpr bool operator==(const Platz&, const Platz&) = default;
};

struct PruefAnsicht {
#define KL_STEUER(n) Steuerelement n;
#include "pruefansicht.def"
#undef KL_STEUER

    std::string Fenstertitel{PruefFensterTitel};
    bool FensterSichtbar = false;  // set by activation, cleared by "OK" and "Zurück"

    // Lines appended to the report since it was last cleared (Textfeld.eintraege).
    std::int32_t FehlerZahl = 0;

    // Name-entry flags, recomputed at every activation.
    bool NeueFSGewaehlt = false;
    bool I9Gewaehlt = false;
    bool PanelBereit = false;  // the two check boxes act on clicks only while set

    // Where each notice sits; activation stacks them all on the first one's place.
    std::array<Platz, HinweisAnzahl> HinweisPlatz{};

    // Window size and control scale after creation (see PruefFensterSkalieren).
    int AussenBreite = 0, AussenHoehe = 0;
    int SkalierungZaehler = PruefEntwurfBildschirmBreite, SkalierungNenner = PruefEntwurfBildschirmBreite;

    // Captions, fixed texts, colours and visibility as the description shows them.
    PruefAnsicht();

    template <class F>
    void FuerAlle(F&& f) {
#define KL_STEUER(n) f(std::string_view(#n), n);
#include "pruefansicht.def"
#undef KL_STEUER
    }
    template <class F>
    void FuerAlle(F&& f) const {
#define KL_STEUER(n) f(std::string_view(#n), n);
#include "pruefansicht.def"
#undef KL_STEUER
    }
    Steuerelement* Finde(std::string_view name);
};

Steuerelement& HinweisMemo(PruefAnsicht& v, Hinweis h);
const Steuerelement& HinweisMemo(const PruefAnsicht& v, Hinweis h);

// Window size at creation for a screen of W x H pixels. On the 1280 x 800
// reference nothing changes; otherwise the client area follows the screen
// (integer arithmetic, truncating) and controls and fonts scale by W / 1280.
struct PruefSkalierung {
    bool geaendert = false;
    int aussenBreite = 0, aussenHoehe = 0;
    int zaehler = PruefEntwurfBildschirmBreite, nenner = PruefEntwurfBildschirmBreite;  // factor W / 1280
};
PruefSkalierung PruefFensterSkalieren(int bildschirmBreite, int bildschirmHoehe, int aussenBreite, int aussenHoehe,
                                      int innenBreite = PruefEntwurfInnenBreite,
                                      int innenHoehe = PruefEntwurfInnenHoehe);

// OnCreate: applies PruefFensterSkalieren to the view's size and scale.
void PruefFensterErzeugen(PruefAnsicht& v, int bildschirmBreite, int bildschirmHoehe, int aussenBreite,
                          int aussenHoehe);

}  // namespace kl
