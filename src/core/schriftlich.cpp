#include "core/schriftlich.h"

#include <cstddef>

#include "core/getippt.h"
#include "core/optionen.h"
#include "core/raster.h"

namespace kl {
namespace {

constexpr std::string_view kSchriftl = "schriftl.";
constexpr std::string_view kMuendl = "mündl.";

std::uint8_t& Flag(Planer& p, RasterTyp r) { return p.z.Schriftlich[static_cast<std::size_t>(Nr(r))]; }
std::uint8_t& Flag(Planer& p, int index) { return p.z.Schriftlich[static_cast<std::size_t>(index)]; }

void BoxZeigen(Steuerelement& box, bool schriftlich, bool aktiv) {
    box.text = schriftlich ? kSchriftl : kMuendl;
    box.markiert = schriftlich;
    box.aktiv = aktiv;
}

// A row the student cannot make oral in EF (the fixed written subjects).
void Erzwungen(Steuerelement& box) { BoxZeigen(box, true, false); }

void FlagZeigen(Planer& p, Steuerelement& box, int index) { BoxZeigen(box, Flag(p, index) == 1, true); }

// An elective row that may end after EF.1 or hold a language (Wa2, and VK1 as third elective).
void WahlfachBox(Planer& p, Steuerelement& box, int index, FachTyp fach, bool beendet) {
    box.sichtbar = !beendet;
    if (IstFremdsprache(fach)) {
        BoxZeigen(box, true, false);
    } else {
        FlagZeigen(p, box, index);
    }
}

void Verbergen(Steuerelement& box) {
    BoxZeigen(box, false, false);
    box.sichtbar = false;
}

void BoxGeaendert(Planer& p, Steuerelement& box, int index) {
    Flag(p, index) = box.markiert ? 1 : 0;
    box.text = box.markiert ? kSchriftl : kMuendl;
}

void AbiGeaendert(Planer& p, Steuerelement& feld, int abiIndex) {
    NotenVerwerfen(p.z, EintragKeiner);
    if (feld.index < 0) GetipptWaehlen(feld);
    // A field without items keeps no selection; store "none" rather than a negative value.
    p.z.AbiWahl[static_cast<std::size_t>(abiIndex)] = feld.index < 0 ? 0 : feld.index;
}

}  // namespace

void SchriftlichFlagsSetzen(LaufbahnZustand& z) {
    auto flag = [&z](int index) -> std::uint8_t& { return z.Schriftlich[static_cast<std::size_t>(index)]; };
    // A language is always written; a row that does not exist is not.
    if (z.VK10Art == VK10ArtTyp::ZweiVK) {
        flag(Nr(RasterTyp::Wa2)) = 0;
    } else if (IstFremdsprache(z.Fach(RasterTyp::Wa2))) {
        flag(Nr(RasterTyp::Wa2)) = 1;
    }
    if (z.VK10Art != VK10ArtTyp::KeinVK12) {
        flag(12) = 0;
    } else if (IstFremdsprache(z.Fach(RasterTyp::VK1))) {
        flag(12) = 1;
    }
}

void SchriftlichkeitSetzen(Planer& p) {
    SchriftlichFlagsSetzen(p.z);
    auto& v = p.v;
    const auto& z = p.z;
    Erzwungen(v.FS1BoxSchriftl);
    Erzwungen(v.FS2BoxSchriftl);
    Erzwungen(v.DeuBoxSchriftl);
    Erzwungen(v.MaBoxSchriftl);
    v.FS2BoxSchriftl.sichtbar = z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache;
    v.NW2BoxSchriftl.sichtbar = z.SchwerpunktArt == SchwerpunktArtTyp::Naturwissenschaft;

    FlagZeigen(p, v.NW1BoxSchriftl, Nr(RasterTyp::NW1));
    FlagZeigen(p, v.NW2BoxSchriftl, Nr(RasterTyp::NW2));
    FlagZeigen(p, v.GWBoxSchriftl, Nr(RasterTyp::GW));
    FlagZeigen(p, v.EtBoxSchriftl, Nr(RasterTyp::Et));
    FlagZeigen(p, v.KMBoxSchriftl, Nr(RasterTyp::KM));

    // Sport can only be written in a half-year that a substitute replaces.
    const int h = p.a.AktHalbjahr;
    if (z.ErsatzfachAktiv == ErsatzfachTyp::An && z.ErsatzfachVon <= h && h <= z.ErsatzfachBis) {
        FlagZeigen(p, v.SpBoxSchriftl, Nr(RasterTyp::Sp));
    } else {
        BoxZeigen(v.SpBoxSchriftl, false, false);
    }

    BoxZeigen(v.Wa1BoxSchriftl, Flag(p, RasterTyp::Wa1) == 1, !IstFremdsprache(z.Fach(RasterTyp::Wa1)));

    const bool zweitesHalbjahrOhne = p.a.Schulhalbjahr == 2 && z.AbwahlEF == AbwahlEFTyp::NachEF1;
    if (z.VK10Art == VK10ArtTyp::ZweiVK) {
        Verbergen(v.Wa2BoxSchriftl);
    } else {
        WahlfachBox(p, v.Wa2BoxSchriftl, Nr(RasterTyp::Wa2), z.Fach(RasterTyp::Wa2),
                    z.VK10Art == VK10ArtTyp::EinVK && zweitesHalbjahrOhne);
    }
    if (z.VK10Art == VK10ArtTyp::KeinVK12) {
        WahlfachBox(p, v.Wa3BoxSchriftl, 12, z.Fach(RasterTyp::VK1), zweitesHalbjahrOhne);
    } else {
        Verbergen(v.Wa3BoxSchriftl);
    }

    v.StufentextLabel.text = "Hj. EF." + std::to_string(p.a.Schulhalbjahr);
}

void SchriftlBoxChange(Planer& p, int index) {
    BoxGeaendert(p, SchriftlSteuer(p.v, index), index);
    // The keep-open hint names the first elective only while it is written.
    if (index == Nr(RasterTyp::Wa1)) OffenhaltungSetzen(p);
}

void AbiFeldChange(Planer& p, AbiIndex feld) {
    AbiGeaendert(p, AbiSteuer(p.v, feld), feld);
    // German and mathematics are written whatever their Abitur field.
    if (feld == AbiDe) Flag(p, RasterTyp::De) = 1;
    if (feld == AbiMa) Flag(p, RasterTyp::Ma) = 1;
    SchriftlichkeitSetzen(p);
}

}  // namespace kl
