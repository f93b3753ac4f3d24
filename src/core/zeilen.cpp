#include "core/zeilen.h"

#include <initializer_list>

#include "core/getippt.h"
#include "core/laufbahnfragen.h"
#include "core/optionen.h"
#include "core/raster.h"
#include "core/schriftlich.h"
#include "core/stunden.h"

namespace kl {
namespace {

// Steps 2 and 3 of every row handler: a typed text picks the item it begins, a
// cleared text or one that begins no item falls back to the first item; a text the row knows places its subject. The
// few texts the row knows beyond its items (shown after loading an older plan) are not items, so they count as known
// rather than falling back. Returns what was placed.
ListenTreffer Platzieren(Planer& p, Steuerelement& wahl, RasterTyp r,
                         ListenTreffer (*abbilden)(const Planer&, std::string_view)) {
    ListenTreffer t = abbilden(p, wahl.text);
    if (wahl.index < 0 && !t.gefunden) {
        GetipptWaehlen(wahl);
        t = abbilden(p, wahl.text);
    }
    if (t.gefunden) FachSetzen(p, r, t.fach, FachName(t.fach));
    return t;
}

void StundenUndKurse(Planer& p) {
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
}

// A language in an elective row is written in EF from the start.
void SpracheSchriftlich(Planer& p, const ListenTreffer& t, int index) {
    if (t.gefunden && IstFremdsprache(t.fach)) p.z.Schriftlich[static_cast<std::size_t>(index)] = 1;
}

ListenTreffer Wa2Abbilden(const Planer& p, std::string_view t) {
    return p.z.VK10Art == VK10ArtTyp::ZweiVK ? FachAusListe(VKBekannt, t) : FachAusListe(WaListe, t);
}
ListenTreffer VK1Abbilden(const Planer& p, std::string_view t) {
    if (p.z.VK10Art == VK10ArtTyp::KeinVK11 || p.z.VK10Art == VK10ArtTyp::KeinVK12) return FachAusListe(WaListe, t);
    if (VK1IstVertiefung(p.z.VK10Art)) return FachAusListe(VKBekannt, t);
    return {};
}

}  // namespace

void WahlFS1Change(Planer& p) {
    NotenVerwerfen(p.z, EintragFS1);
    Platzieren(p, p.v.WahlFS1, RasterTyp::FS1,
               [](const Planer&, std::string_view t) { return FachAusListe(FSListe, t); });
    FS11TestfürAbEFEnt(p);
    StundenUndKurse(p);
}

void WahlFS2Change(Planer& p) {
    NotenVerwerfen(p.z, EintragFS2OderNW1);
    Platzieren(p, p.v.WahlFS2, RasterTyp::FS2,
               [](const Planer&, std::string_view t) { return FachAusListe(FSListe, t); });
    FS11TestfürAbEFEnt(p);
    StundenUndKurse(p);
}

void WahlNW1Change(Planer& p) {
    // NW1 follows FS2 in the grade table under the language focus.
    NotenVerwerfen(p.z, p.z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache ? EintragNW1OderNW2 : EintragFS2OderNW1);
    Platzieren(p, p.v.WahlNW1, RasterTyp::NW1,
               [](const Planer&, std::string_view t) { return FachAusListe(NWListe, t); });
    StundenUndKurse(p);
}

void WahlNW2Change(Planer& p) {
    NotenVerwerfen(p.z, EintragNW1OderNW2);
    Platzieren(p, p.v.WahlNW2, RasterTyp::NW2,
               [](const Planer&, std::string_view t) { return FachAusListe(NWListe, t); });
    StundenUndKurse(p);
}

void WahlGWChange(Planer& p) {
    NotenVerwerfen(p.z, EintragGW);
    NotenVerwerfen(p.z, EintragEt);
    Platzieren(p, p.v.WahlGW, RasterTyp::GW,
               [](const Planer&, std::string_view t) { return FachAusListe(GWListe, t); });
    ZusatzkurseSetzen(p);
    StundenUndKurse(p);
}

void WahlEtChange(Planer& p) {
    // Clears the entry after the row's own (art or music), not EintragEt itself; kept
    // so, as the planner has always behaved.
    NotenVerwerfen(p.z, EintragKM);
    Platzieren(p, p.v.WahlEt, RasterTyp::Et,
               [](const Planer&, std::string_view t) { return FachAusListe(EtListe, t); });
    StundenUndKurse(p);
}

void WahlKMChange(Planer& p) {
    // As for Et: clears the entry after the row's own (first elective or project course).
    NotenVerwerfen(p.z, EintragWa1OderPK);
    Platzieren(p, p.v.WahlKM, RasterTyp::KM,
               [](const Planer&, std::string_view t) { return FachAusListe(KMListe, t); });
    StundenUndKurse(p);
}

void WahlWa1Change(Planer& p) {
    const ListenTreffer t = Platzieren(p, p.v.WahlWa1, RasterTyp::Wa1,
                                       [](const Planer&, std::string_view s) { return FachAusListe(WaListe, s); });
    FS11TestfürAbEFEnt(p);
    OffenhaltungSetzen(p);
    ZusatzkurseSetzen(p);
    StundenUndKurse(p);
    // The elective has marks of its own only when it continues into Q1.
    NotenVerwerfen(p.z, Wa1Weiter(p.z) ? EintragWa1OderPK : EintragKeiner);
    SpracheSchriftlich(p, t, Nr(RasterTyp::Wa1));
    SchriftlichkeitSetzen(p);
}

void WahlWa2Change(Planer& p) {
    const ListenTreffer t = Platzieren(p, p.v.WahlWa2, RasterTyp::Wa2, Wa2Abbilden);
    FS11TestfürAbEFEnt(p);
    OffenhaltungSetzen(p);
    StundenUndKurse(p);
    NotenVerwerfen(p.z, EintragKeiner);
    SpracheSchriftlich(p, t, Nr(RasterTyp::Wa2));
    SchriftlichkeitSetzen(p);
}

void WahlVK10Change(Planer& p) {
    const ListenTreffer t = Platzieren(p, p.v.WahlVK10, RasterTyp::VK1, VK1Abbilden);
    OffenhaltungSetzen(p);
    StundenUndKurse(p);
    NotenVerwerfen(p.z, EintragKeiner);
    SpracheSchriftlich(p, t, Nr(RasterTyp::VK1));
    SchriftlichkeitSetzen(p);
}

void WahlPKChange(Planer& p) {
    if (p.z.PKArt == PKArtTyp::Projektkurs) NotenVerwerfen(p.z, EintragWa1OderPK);
    if (p.z.PKArt == PKArtTyp::Beides) NotenVerwerfen(p.z, EintragPKNachWa1);
    Platzieren(p, p.v.WahlPK, RasterTyp::PK,
               [](const Planer&, std::string_view t) { return FachAusListe(PKBekannt, t); });
    StundenUndKurse(p);
}

void WahlVK30Change(Planer& p) {
    Platzieren(p, p.v.WahlVK30, RasterTyp::VK3,
               [](const Planer&, std::string_view t) { return FachAusListe(VKListe, t); });
    StundenUndKurse(p);
    NotenVerwerfen(p.z, EintragKeiner);
}

}  // namespace kl
