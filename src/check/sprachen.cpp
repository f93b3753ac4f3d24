/*
 * Answers the two lower-secondary language boxes. SprachAntwort walks a fixed nine-row table in
 * order and returns the notice and print permission of the first row whose two box values match
 * and whose condition holds for the SprachLage. The conditions read either the path itself through
 * SpracheBelegt or the two flags the panel computed at activation, so those flags must be set
 * before a box is checked.
 */
#include "check/sprachen.h"

#include <iterator>

#include "core/laufbahnfragen.h"

namespace kl {

namespace {

using enum FachTyp;
using R = RasterTyp;

// One row of the answer table: the two boxes, a further condition, the notice
// shown and whether "Drucken" may be pressed. The first matching row applies.
struct SprachZeile {
    bool zweiteFS;  // ZweiteFSSek1Box ticked
    bool i9;        // I9Sek1Box ticked
    bool (*gilt)(const SprachLage&);
    std::optional<Hinweis> hinweis;
    bool drucken;
};

bool I0Belegt(const SprachLage& l) { return SpracheBelegt(l.z, I0); }
bool I0NichtBelegt(const SprachLage& l) { return !SpracheBelegt(l.z, I0); }
bool I9Belegt(const SprachLage& l) { return SpracheBelegt(l.z, I9); }
bool I9NichtBelegt(const SprachLage& l) { return !SpracheBelegt(l.z, I9); }
bool I9InGanzerEF(const SprachLage& l) { return l.i9Gewaehlt; }
bool I9NichtInGanzerEF(const SprachLage& l) { return !l.i9Gewaehlt; }
bool NurNeueFS(const SprachLage& l) { return !l.i9Gewaehlt && l.neueFSGewaehlt; }
bool KeineWeitereFS(const SprachLage& l) { return !l.i9Gewaehlt && !l.neueFSGewaehlt; }

// Order matters only within one pair of box values. For example, with the second language ticked
// and I9 unticked: if I9 sits in any row, the first row of that pair gives I9falschgewaehlt and
// blocks printing; otherwise the next row allows printing.
constexpr SprachZeile SprachZeilen[] = {
    {true, true, I0Belegt, Hinweis::I0falschgewaehlt, false},
    {true, true, I0NichtBelegt, std::nullopt, true},
    {true, false, I9Belegt, Hinweis::I9falschgewaehlt, false},
    {true, false, I9NichtBelegt, std::nullopt, true},
    {false, true, I9InGanzerEF, std::nullopt, true},
    {false, true, I9NichtInGanzerEF, Hinweis::keinI9, false},
    {false, false, I9InGanzerEF, Hinweis::I9falschgewaehlt, false},
    {false, false, NurNeueFS, std::nullopt, true},
    {false, false, KeineWeitereFS, Hinweis::keinezweiteFS, false},
};
static_assert(std::size(SprachZeilen) == 9, "two boxes, each combination split by its condition");

}  // namespace

bool SpracheBelegt(const LaufbahnZustand& z, FachTyp x) {
    // FS1 and Wa1 always count. FS2 counts only in the language focus, Wa2 only when
    // Wa2IstWahlfach holds for VK10Art, and VK1 only under KeinVK12.
    return z.Fach(R::FS1) == x || (Sprachschwerpunkt(z) && z.Fach(R::FS2) == x) || z.Fach(R::Wa1) == x ||
           (z.Fach(R::Wa2) == x && Wa2IstWahlfach(z.VK10Art)) ||
           (z.VK10Art == VK10ArtTyp::KeinVK12 && z.Fach(R::VK1) == x);
}

bool NeueFSGewaehltBerechnen(const LaufbahnZustand& z) { return NeueFSBisQ22(z); }

bool I9GewaehltBerechnen(const LaufbahnZustand& z) {
    // Unlike SpracheBelegt, Wa2 and VK1 count only when Wa2BisEF2 or VK1BisEF2 holds, so an
    // elective dropped after EF.1 is not enough.
    return z.Fach(R::FS1) == I9 || (Sprachschwerpunkt(z) && z.Fach(R::FS2) == I9) || z.Fach(R::Wa1) == I9 ||
           (z.Fach(R::Wa2) == I9 && Wa2BisEF2(z)) || (VK1BisEF2(z) && z.Fach(R::VK1) == I9);
}

SprachUrteil SprachAntwort(const SprachLage& lage) {
    for (const SprachZeile& zeile : SprachZeilen) {
        if (zeile.zweiteFS == lage.zweiteFSBox && zeile.i9 == lage.i9Box && zeile.gilt(lage))
            return {zeile.hinweis, zeile.drucken};
    }
    // Unreachable: the last row of each pair of boxes is the other rows' complement.
    return {std::nullopt, true};
}

}  // namespace kl
