// Course paths that the check and name-entry tests start from, entered through
// the main window's event table so that every derived value is the rules' own.
#pragma once

#include "core/planer.h"
#include "core/stunden.h"
#include "gemeinsam/laufbahn_bauen.h"

namespace kl::test {

// Recomputes what the editing rules would after a change. For the rule tests
// that write single fields of a built path by hand (a state made for one rule,
// which no event sequence needs to reach).
inline void Ableiten(Planer& p) {
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
}

// A path that passes every rule: science focus, English, biology and chemistry,
// history, catholic religion, art, French as first elective (written in EF, as
// every language in an elective row), physics as second, VK maths in EF,
// "Schüler experimentieren" and VK German in Q2.2; Abitur German (LK A),
// biology (LK B), maths (written) and history (oral); biology and history
// written in EF.
inline Laufbahnbau& GueltigeLaufbahnWaehlen(Laufbahnbau& b) {
    using R = RasterTyp;
    using F = FachTyp;
    return b.Fach(R::FS1, F::E5)
        .Fach(R::NW1, F::Bi)
        .Fach(R::NW2, F::Ch)
        .Fach(R::GW, F::Ge)
        .Fach(R::Et, F::kR)
        .Fach(R::KM, F::Ku)
        .Fach(R::Wa1, F::F7)
        .Fach(R::Wa2, F::Ph)
        .Fach(R::VK1, F::VKM)
        .Fach(R::PK, F::PKSE)
        .Option(VK12Typ::Ja)
        .Fach(R::VK3, F::VKD)
        .Abi(AbiDe, 1)
        .Abi(AbiNW1, 2)
        .Abi(AbiMa, 3)
        .Abi(AbiGW, 4)
        .Schriftlich(R::NW1)
        .Schriftlich(R::GW);
}
inline Planer GueltigeLaufbahn() {
    Laufbahnbau b;
    return GueltigeLaufbahnWaehlen(b);
}

}  // namespace kl::test
