/*
 * Fills the check window's view state from its description, finds a control by name, maps each
 * notice to its memo and sizes the window at creation. PruefFensterErzeugen runs
 * PruefFensterSkalieren once and copies its outer size and scale factor into the view.
 */
#include "check/pruefansicht.h"

#include <cstddef>

#include "core/beschreibung.h"

namespace kl {

PruefAnsicht::PruefAnsicht() {
    AnfangAusBeschreibung(*this, PruefensterBeschreibung());
    // Activation stacks the notices on the first one's place.
    HinweisPlatz.fill(Platz{32, 434});
}

// Walks every control in declaration order and keeps the first whose name matches; returns null
// when none does.
Steuerelement* PruefAnsicht::Finde(std::string_view name) {
    Steuerelement* treffer = nullptr;
    FuerAlle([&](std::string_view n, Steuerelement& s) {
        if (!treffer && n == name) treffer = &s;
    });
    return treffer;
}

Steuerelement& HinweisMemo(PruefAnsicht& v, Hinweis h) {
    switch (h) {
        case Hinweis::keinezweiteFS:
            return v.keinezweiteFSMemo;
        case Hinweis::keinI9:
            return v.keinI9Memo;
        case Hinweis::I0falschgewaehlt:
            return v.I0falschgewähltMemo;
        case Hinweis::I9falschgewaehlt:
            return v.I9falschgewähltMemo;
    }
    return v.keinezweiteFSMemo;  // an out-of-range value never indexes anything
}

const Steuerelement& HinweisMemo(const PruefAnsicht& v, Hinweis h) {
    // The const overload reuses the switch of the mutable one and hands the result back as const.
    return HinweisMemo(const_cast<PruefAnsicht&>(v), h);
}

PruefSkalierung PruefFensterSkalieren(int W, int H, int aussenBreite, int aussenHoehe, int innenBreite,
                                      int innenHoehe) {
    PruefSkalierung s;
    s.aussenBreite = aussenBreite;
    s.aussenHoehe = aussenHoehe;
    // On the reference screen, and on a missing size, geaendert stays false and the factor stays
    // 1280/1280.
    if (W == PruefEntwurfBildschirmBreite && H == PruefEntwurfBildschirmHoehe) return s;
    // A platform that reports no screen size would otherwise shrink the window to nothing.
    if (W <= 0 || H <= 0) return s;
    // 64-bit products: a huge reported screen must not overflow; the result is clamped back.
    auto masz = [](long long bild, long long innen, long long entwurf, long long rahmen) {
        const long long wert = bild * innen / entwurf + rahmen;
        return static_cast<int>(wert > 1'000'000 ? 1'000'000 : wert);
    };
    // For a 1920 x 1080 screen and an outer 1000 x 770: height 1080 * 731 / 800 = 986 (truncated)
    // + 39 = 1025, width 1920 * 980 / 1280 = 1470 + 20 = 1490, factor 1920/1280.
    s.geaendert = true;
    s.aussenHoehe = masz(H, innenHoehe, PruefEntwurfBildschirmHoehe, aussenHoehe - innenHoehe);
    s.aussenBreite = masz(W, innenBreite, PruefEntwurfBildschirmBreite, aussenBreite - innenBreite);
    s.zaehler = W;
    s.nenner = PruefEntwurfBildschirmBreite;
    return s;
}

void PruefFensterErzeugen(PruefAnsicht& v, int W, int H, int aussenBreite, int aussenHoehe) {
    const PruefSkalierung s = PruefFensterSkalieren(W, H, aussenBreite, aussenHoehe);
    v.AussenBreite = s.aussenBreite;
    v.AussenHoehe = s.aussenHoehe;
    v.SkalierungZaehler = s.zaehler;
    v.SkalierungNenner = s.nenner;
}

}  // namespace kl
