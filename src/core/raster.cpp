/*
 * Keeps one constant table row per grid row type, mapping each row to its caption, choice control,
 * three year cells, caption control, written box and Abitur field as pointers to members of
 * HauptAnsicht. The Abitur and written-box tables are checked against that table or built from it.
 * Compile-time checks keep the rows in RasterTyp order and tie each Abitur field to the rows.
 * Accessors turn a row type or index into a control of a given view, falling back to the first
 * entry when out of range. WahlSpalteSetzen loads choice lists, and FachSetzen stores a subject,
 * writes it into the row's cells and colours elective cells.
 */
#include "raster.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>

#include "kmersatz.h"
#include "laufbahnfragen.h"

namespace kl {
namespace {

using H = HauptAnsicht;
// Lookups index this array with Nr(raster), so its order must match RasterTyp; the asserts below
// enforce that.
constexpr std::array<RasterZeile, RasterTypAnzahl> kRasterZeilen{{
    {RasterTyp::FS1,
     "1. Fremdspr.",
     &H::WahlFS1,
     {&H::FS11, &H::FS12, &H::FS13},
     &H::FS1Titel,
     &H::FS1BoxSchriftl,
     &H::AbiFS1},
    {RasterTyp::FS2,
     "2. Fremdspr.",
     &H::WahlFS2,
     {&H::FS21, &H::FS22, &H::FS23},
     &H::FS2Titel,
     &H::FS2BoxSchriftl,
     &H::AbiFS2},
    {RasterTyp::NW1,
     "1. Naturwiss.",
     &H::WahlNW1,
     {&H::NW11, &H::NW12, &H::NW13},
     &H::NW1Titel,
     &H::NW1BoxSchriftl,
     &H::AbiNW1},
    {RasterTyp::NW2,
     "2. Naturwiss.",
     &H::WahlNW2,
     {&H::NW21, &H::NW22, &H::NW23},
     &H::NW2Titel,
     &H::NW2BoxSchriftl,
     &H::AbiNW2},
    {RasterTyp::De, "Deutsch", nullptr, {&H::Deu1, &H::Deu2, &H::Deu3}, &H::DeTitel, &H::DeuBoxSchriftl, &H::AbiDeu},
    {RasterTyp::Ma,
     "Mathematik",
     nullptr,
     {&H::Edit15, &H::Edit16, &H::Edit17},
     &H::MaTitel,
     &H::MaBoxSchriftl,
     &H::AbiMa},
    {RasterTyp::Sp,
     "Sport",
     &H::WahlErsatzfach,
     {&H::SP1, &H::Sp2, &H::Sp3},
     &H::SpTitel,
     &H::SpBoxSchriftl,
     &H::AbiSp},
    {RasterTyp::GW, "Gesell.wiss.", &H::WahlGW, {&H::GW1, &H::GW2, &H::GW3}, &H::GWTitel, &H::GWBoxSchriftl, &H::AbiGW},
    {RasterTyp::Et,
     "Ethisches Fach",
     &H::WahlEt,
     {&H::Et1, &H::Et2, &H::Et3},
     &H::EtTitel,
     &H::EtBoxSchriftl,
     &H::AbiEt},
    {RasterTyp::KM,
     "Künstleri. Fach",
     &H::WahlKM,
     {&H::KM1, &H::KM2, &H::KM3},
     &H::KMTitel,
     &H::KMBoxSchriftl,
     &H::AbiKM},
    {RasterTyp::Wa1,
     "1. WahlFach",
     &H::WahlWa1,
     {&H::Wa11, &H::Wa12, &H::Wa13},
     &H::Wa1Titel,
     &H::Wa1BoxSchriftl,
     &H::AbiWa1},
    {RasterTyp::Wa2,
     "2. WahlFach",
     &H::WahlWa2,
     {&H::Wa21, nullptr, nullptr},
     &H::Wa2Titel,
     &H::Wa2BoxSchriftl,
     nullptr},
    {RasterTyp::VK1,
     "Vertief.ku. Jg10",
     &H::WahlVK10,
     {&H::VK11, nullptr, nullptr},
     &H::VK1Titel,
     &H::Wa3BoxSchriftl,
     nullptr},
    {RasterTyp::PK, "Projektkurs", &H::WahlPK, {nullptr, &H::PK1, nullptr}, &H::PKTitel, nullptr, nullptr},
    {RasterTyp::VK3, "Vertief.ku. Jg12", &H::WahlVK30, {nullptr, nullptr, &H::VK33}, &H::VK3Titel, nullptr, nullptr},
}};
static_assert(std::size(kRasterZeilen) == RasterTypAnzahl, "one row per RasterTyp");
static_assert(
    [] {
        for (int i = 0; i < RasterTypAnzahl; ++i)
            if (kRasterZeilen[static_cast<std::size_t>(i)].raster != static_cast<RasterTyp>(i)) return false;
        return true;
    }(),
    "grid rows out of RasterTyp order");

// Indexed by AbiIndex.
constexpr std::array<Steuerelement HauptAnsicht::*, AbiFeldAnzahl> kAbiSteuer{
    &H::AbiDeu, &H::AbiFS1, &H::AbiFS2, &H::AbiMa, &H::AbiNW1, &H::AbiNW2,
    &H::AbiGW,  &H::AbiEt,  &H::AbiKM,  &H::AbiSp, &H::AbiWa1};
static_assert(std::size(kAbiSteuer) == AbiFeldAnzahl);
// Each row with an Abitur field must find it in kAbiSteuer, and the number of such rows must equal
// AbiFeldAnzahl.
static_assert(
    [] {
        int n = 0;
        for (const RasterZeile& z : kRasterZeilen) {
            if (z.abi == nullptr) continue;
            ++n;
            if (std::find(kAbiSteuer.begin(), kAbiSteuer.end(), z.abi) == kAbiSteuer.end()) return false;
        }
        return n == AbiFeldAnzahl;
    }(),
    "every Abitur field belongs to exactly one grid row");

// Indexed like LaufbahnZustand::Schriftlich: the grid rows' order, 12 is VK1 as third elective.
constexpr auto kSchriftlSteuer = [] {
    // Takes the written boxes of the first rows in order, so flag i belongs to grid row i.
    std::array<Steuerelement HauptAnsicht::*, std::tuple_size_v<decltype(LaufbahnZustand::Schriftlich)>> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = kRasterZeilen[i].schriftl;
    return a;
}();
// Growing the flag array onto PK or VK3, which have no box, fails this assert at compile time.
static_assert(std::find(kSchriftlSteuer.begin(), kSchriftlSteuer.end(), nullptr) == kSchriftlSteuer.end(),
              "every written flag has its box");

// Colour of an elective cell by the subject's class; empty when no class matches,
// in which case the cell keeps its colour.
std::optional<Farbe> WahlfachFarbe(RasterTyp raster, FachTyp fach) {
    // An empty row turns silver on every elective row.
    if (fach == FachTyp::leer) return farben::Silber;
    const bool vkZeile = raster == RasterTyp::Wa2 || raster == RasterTyp::VK1;
    // A subject out of range is treated as having no colour class.
    switch (Gueltig(fach) ? FachEintrag(fach).klasse : Farbklasse::Keine) {
        case Farbklasse::Rot:
            return farben::Rot;
        case Farbklasse::Lime:
            return farben::Lime;
        case Farbklasse::Gelb:
            return farben::Gelb;
        case Farbklasse::Fuchsia:
            return farben::Fuchsia;
        case Farbklasse::Silber:
            // Silver-class subjects colour only Wa2 and VK1; in Wa1 they leave the current colour.
            if (vkZeile) return farben::Silber;
            return std::nullopt;
        case Farbklasse::Keine:
            break;
    }
    // Project courses offered as third elective in the EF row.
    const int n = Nr(fach);
    // Subjects numbered 25 to 28 get silver only in VK1; in other rows they keep their colour.
    if (raster == RasterTyp::VK1 && n >= 25 && n <= 28) return farben::Silber;
    return std::nullopt;
}

void Schreiben(Steuerelement* zelle, std::string_view text) {
    // A row without a cell in that year passes nullptr, which is skipped.
    if (zelle != nullptr) zelle->text.assign(text.data(), text.size());
}

}  // namespace

const RasterZeile& RasterZeileVon(RasterTyp raster) {
    // Out-of-range types map to row 0 (FS1) instead of reading past the table.
    return kRasterZeilen[Gueltig(raster) ? static_cast<std::size_t>(Nr(raster)) : 0];
}

std::string_view RasterTitel(RasterTyp r) {
    // Unlike the other accessors, an out-of-range type gives an empty caption rather than FS1's.
    return Gueltig(r) ? kRasterZeilen[static_cast<std::size_t>(Nr(r))].titel : std::string_view{};
}

Steuerelement* WahlSteuer(HauptAnsicht& v, RasterTyp raster) {
    if (!Gueltig(raster)) return nullptr;
    const auto m = kRasterZeilen[static_cast<std::size_t>(Nr(raster))].wahl;
    return m != nullptr ? &(v.*m) : nullptr;
}

Steuerelement* ZellenSteuer(HauptAnsicht& v, RasterTyp raster, int jahr) {
    // A jahr outside 0..2 gives nullptr, as does a missing cell: ZellenSteuer(v, RasterTyp::Wa2,
    // 1) is nullptr because Wa2 has only an EF cell.
    if (!Gueltig(raster) || jahr < 0 || jahr > 2) return nullptr;
    const auto m = kRasterZeilen[static_cast<std::size_t>(Nr(raster))].zellen[static_cast<std::size_t>(jahr)];
    return m != nullptr ? &(v.*m) : nullptr;
}

namespace {
std::size_t AbiZeile(int abiIndex) {
    // Out-of-range indices fall back to AbiDe instead of reading outside kAbiSteuer.
    return static_cast<std::size_t>(abiIndex < 0 || abiIndex >= AbiFeldAnzahl ? AbiDe : abiIndex);
}
}  // namespace

Steuerelement& AbiSteuer(HauptAnsicht& v, int abiIndex) { return v.*kAbiSteuer[AbiZeile(abiIndex)]; }

const Steuerelement& AbiSteuer(const HauptAnsicht& v, int abiIndex) { return v.*kAbiSteuer[AbiZeile(abiIndex)]; }

Steuerelement& SchriftlSteuer(HauptAnsicht& v, int index) {
    // Out-of-range indices fall back to 0, the FS1 written box.
    if (index < 0 || index >= static_cast<int>(kSchriftlSteuer.size())) index = 0;
    return v.*kSchriftlSteuer[static_cast<std::size_t>(index)];
}

Steuerelement& TitelSteuer(HauptAnsicht& v, RasterTyp raster) {
    const std::size_t i = Gueltig(raster) ? static_cast<std::size_t>(Nr(raster)) : 0;
    return v.*kRasterZeilen[i].titelSteuer;
}

void WahlSpalteSetzen(Planer& p, RasterTyp raster, const TextfeldTyp& text1) {
    Steuerelement* wahl = WahlSteuer(p.v, raster);
    // Rows without a choice control (Deutsch, Mathematik) are left untouched.
    if (wahl == nullptr) return;
    wahl->eintraege.clear();
    for (std::string_view t : text1) {
        // Empty texts are skipped, so after a gap an item's index no longer equals its position in
        // text1.
        if (!t.empty()) wahl->eintraege.emplace_back(t);
    }
    // Showing the first entry selects nothing and leaves the row's subject alone.
    wahl->text.assign(text1[0].data(), text1[0].size());
    wahl->index = -1;
}

void FachSetzen(Planer& p, RasterTyp raster, FachTyp fach, std::string_view text) {
    if (!Gueltig(raster)) return;
    // The subject is stored before any return below, including for rows with fixed cell texts.
    p.z.Fach(raster) = fach;
    HauptAnsicht& v = p.v;
    switch (raster) {
        case RasterTyp::FS1:
        case RasterTyp::FS2:
        case RasterTyp::NW1:
        case RasterTyp::NW2:
        case RasterTyp::GW:
        case RasterTyp::Et:
            // The same text goes into all three year cells.
            for (int j = 0; j < 3; ++j) Schreiben(ZellenSteuer(v, raster, j), text);
            break;
        case RasterTyp::KM:
            for (int j = 0; j < 3; ++j) Schreiben(ZellenSteuer(v, raster, j), text);
            // Without a replacement art or music continues in Q2.
            if (KMErsetzt(p.z.KMErsatzQ2)) v.KM3.text = KMErsatzVon(p.z.KMErsatzQ2).zelleGezeigt;
            break;
        case RasterTyp::Wa1:
            Schreiben(&v.Wa11, text);
            // Without a continued elective the Q1/Q2 cells are hidden and keep their text.
            if (Wa1Weiter(p.z)) {
                Schreiben(&v.Wa12, text);
                Schreiben(&v.Wa13, text);
            }
            break;
        case RasterTyp::Wa2:
            Schreiben(&v.Wa21, text);
            break;
        case RasterTyp::VK1:
            Schreiben(&v.VK11, text);
            break;
        case RasterTyp::PK:
            Schreiben(&v.PK1, text);
            break;
        case RasterTyp::VK3:
            Schreiben(&v.VK33, text);
            break;
        case RasterTyp::De:
        case RasterTyp::Ma:
        case RasterTyp::Sp:
            return;  // fixed cell texts; the subject is only stored
    }

    // Only elective rows get a colour; all others return here.
    if (raster != RasterTyp::Wa1 && raster != RasterTyp::Wa2 && raster != RasterTyp::VK1) return;
    const std::optional<Farbe> farbe = WahlfachFarbe(raster, fach);
    // No matching class: the cells keep their current colour.
    if (!farbe) return;
    if (raster == RasterTyp::Wa1) {
        // Wa1's colour covers its three year cells and its Abitur field.
        v.Wa11.farbe = farbe;
        v.Wa12.farbe = farbe;
        v.Wa13.farbe = farbe;
        v.AbiWa1.farbe = farbe;
    } else {
        // Wa2 and VK1 both have an EF cell, so cell 0 is never nullptr here.
        ZellenSteuer(v, raster, 0)->farbe = farbe;
    }
}

}  // namespace kl
