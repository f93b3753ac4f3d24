// The course path the year-group tests start from: every row in use filled,
// science focus, EF option 2, project course, English/biology/history/German as
// Abitur subjects, no in-depth course in Q2.2 (its row is hidden and empty);
// entered through the main window's event table, so its written flags are the
// rules' own (French as first elective is written in EF).
#pragma once

#include "core/zustand.h"
#include "gemeinsam/laufbahn_bauen.h"

namespace kl::stufe::test {

// As entered, for paths that go on choosing.
inline kl::test::Laufbahnbau Grundlaufbahnbau() {
    using R = RasterTyp;
    using F = FachTyp;
    return kl::test::Laufbahnbau()
        .Fach(R::FS1, F::E5)
        .Fach(R::NW1, F::Bi)
        .Fach(R::NW2, F::Ph)
        .Fach(R::GW, F::Ge)
        .Fach(R::Et, F::kR)
        .Fach(R::KM, F::Ku)
        .Fach(R::Wa1, F::F7)
        .Fach(R::Wa2, F::Sw)
        .Fach(R::VK1, F::VKD)
        .Fach(R::PK, F::PKSE)
        .Abi(AbiDe, 1)
        .Abi(AbiNW1, 2)
        .Abi(AbiFS1, 3)
        .Abi(AbiGW, 4);
}
inline LaufbahnZustand Grundlaufbahn() { return Grundlaufbahnbau().planer().z; }

}  // namespace kl::stufe::test
