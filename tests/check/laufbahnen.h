// Course paths that the check and name-entry tests start from, with their
// derived values computed by the planner's own hours calculation.
#pragma once

#include "core/planer.h"
#include "core/stunden.h"

namespace kl::test {

// Recomputes what the editing rules would after a change.
inline void Ableiten(Planer& p) {
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
}

// A path that passes every rule: science focus, English, biology and chemistry,
// history, catholic religion, art, French as first elective, physics as second,
// VK maths in EF, "Schüler experimentieren" and VK German in Q2.2; Abitur German
// (LK A), biology (LK B), maths (written) and history (oral); biology and
// history written in EF.
inline Planer GueltigeLaufbahn() {
    Planer p;
    LaufbahnZustand& z = p.z;
    z.Fach(RasterTyp::FS1) = FachTyp::E5;
    z.Fach(RasterTyp::NW1) = FachTyp::Bi;
    z.Fach(RasterTyp::NW2) = FachTyp::Ch;
    z.Fach(RasterTyp::GW) = FachTyp::Ge;
    z.Fach(RasterTyp::Et) = FachTyp::kR;
    z.Fach(RasterTyp::KM) = FachTyp::Ku;
    z.Fach(RasterTyp::Wa1) = FachTyp::F7;
    z.Fach(RasterTyp::Wa2) = FachTyp::Ph;
    z.Fach(RasterTyp::VK1) = FachTyp::VKM;
    z.Fach(RasterTyp::PK) = FachTyp::PKSE;
    z.Fach(RasterTyp::VK3) = FachTyp::VKD;
    z.VK12Ja = VK12Typ::Ja;
    z.AbiWahl[AbiDe] = 1;
    z.AbiWahl[AbiNW1] = 2;
    z.AbiWahl[AbiMa] = 3;
    z.AbiWahl[AbiGW] = 4;
    z.Schriftlich[Nr(RasterTyp::NW1)] = 1;
    z.Schriftlich[Nr(RasterTyp::GW)] = 1;
    Ableiten(p);
    return p;
}

}  // namespace kl::test
