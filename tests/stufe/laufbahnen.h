// The course path the year-group tests start from: every row filled, science
// focus, EF option 2, project course, English/biology/history/German as Abitur subjects.
#pragma once

#include "core/zustand.h"

namespace kl::stufe::test {

inline LaufbahnZustand Grundlaufbahn() {
    LaufbahnZustand z;
    z.Fach(RasterTyp::FS1) = FachTyp::E5;
    z.Fach(RasterTyp::NW1) = FachTyp::Bi;
    z.Fach(RasterTyp::NW2) = FachTyp::Ph;
    z.Fach(RasterTyp::GW) = FachTyp::Ge;
    z.Fach(RasterTyp::Et) = FachTyp::kR;
    z.Fach(RasterTyp::KM) = FachTyp::Ku;
    z.Fach(RasterTyp::Wa1) = FachTyp::F7;
    z.Fach(RasterTyp::Wa2) = FachTyp::Sw;
    z.Fach(RasterTyp::VK1) = FachTyp::VKD;
    z.Fach(RasterTyp::PK) = FachTyp::PKSE;
    z.Fach(RasterTyp::VK3) = FachTyp::VKM;
    z.AbiWahl[AbiDe] = 1;
    z.AbiWahl[AbiNW1] = 2;
    z.AbiWahl[AbiFS1] = 3;
    z.AbiWahl[AbiGW] = 4;
    return z;
}

}  // namespace kl::stufe::test
