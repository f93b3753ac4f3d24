/*
 * Rebuilds the main window from the plan state. LaufbahnDarstellen first writes every grid row
 * from z, then has LaufbahnAbleiten recompute derived values and written-course flags. After that
 * it sets, in this order, the option boxes, elective columns, choice-box captions, Abitur fields,
 * focus rows, written and substitute subjects, and last the version labels. Option bytes outside
 * their enum leave their controls as they were. All helpers only touch view fields except
 * AbwahlEFSpaeterNachLaden, which infers the later-drop setting from z.
 */
#include "core/darstellen.h"

#include <string>

#include "core/ersatzfach.h"
#include "core/laufbahnfragen.h"
#include "core/optionen.h"
#include "core/optionsbereich.h"
#include "core/raster.h"
#include "core/schriftlich.h"
#include "core/stunden.h"

namespace kl {
namespace {

// A rebuilt window shows its own text for two option values, not the item the
// box offers for them ("nur m. It11/F11", "Projektkurs"); it stays until the
// student picks an item.
constexpr std::string_view kKeinVK11Gezeigt = "kein VTK+11 GKs (2 Wa.fä., nur mit It10/F10)";
constexpr std::string_view kProjektkursGezeigt = "Projekt";

void Zeigen(bool an, std::initializer_list<Steuerelement*> s) {
    for (Steuerelement* e : s) e->sichtbar = an;
}

// Returns a reference into z.Schriftlich, so an assignment through it changes the state; index
// must be a valid row number.
std::uint8_t& Flag(LaufbahnZustand& z, int index) { return z.Schriftlich[static_cast<std::size_t>(index)]; }

void WahlTextZeigen(Planer& p, RasterTyp r) {
    const FachTyp f = p.z.Fach(r);
    // Checked for null because WahlSteuer hands back a pointer that may be empty for a row.
    Steuerelement* wahl = WahlSteuer(p.v, r);
    // An empty row keeps whatever its box shows.
    if (wahl != nullptr && f != FachTyp::leer) TextZeigen(*wahl, FachWahlName(f));
}

// Widths are given in design pixels and turned into screen pixels by Skaliert with the settings in
// p.a.
void Breite(Planer& p, Steuerelement& zelle, int design) { zelle.breite = Skaliert(p.a, design); }

// A loaded plan without the early drop although it allows one: the student chose the later drop.
EFSpaeterTyp AbwahlEFSpaeterNachLaden(const LaufbahnZustand& z, EFSpaeterTyp bisher) {
    const bool ab1 = z.AbwahlEF == AbwahlEFTyp::NachEF1;
    // KeinVK12: NachEF1 means the early drop (Nein), anything else the later one (Ja). EinVK: Ja
    // only when not NachEF1 and NeueFSInQ1 holds, e.g. NachEF2 with a new language in Q1 gives Ja.
    // KeinVK11 and ZweiVK keep the previous value.
    switch (z.VK10Art) {
        case VK10ArtTyp::KeinVK12:
            return ab1 ? EFSpaeterTyp::Nein : EFSpaeterTyp::Ja;
        case VK10ArtTyp::EinVK:
            return ab1 ? EFSpaeterTyp::Nein : NeueFSInQ1(z) ? EFSpaeterTyp::Ja : EFSpaeterTyp::Nein;
        case VK10ArtTyp::KeinVK11:
        case VK10ArtTyp::ZweiVK:
            break;
    }
    return bisher;  // also for a byte beyond the options
}

void VK10Darstellen(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    const bool ab1 = z.AbwahlEF == AbwahlEFTyp::NachEF1;
    // Each case sets the VK10 caption, the lists for Wa2 and VK1, their headings and cell widths,
    // and the visibility of the drop box. Only EinVK makes the drop box depend on the path, via
    // NeueFSInEF.
    switch (z.VK10Art) {
        case VK10ArtTyp::KeinVK11:
            TextZeigen(v.VK10EntBox, kKeinVK11Gezeigt);
            WahlSpalteSetzen(p, RasterTyp::Wa2, WaListe.texte);
            v.Wa2Titel.text = "2. Wahlfach";
            Breite(p, v.Wa21, BreiteVoll);
            v.VK1Titel.text = "2. Wahlfach";
            Zeigen(false, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
            Breite(p, v.VK11, BreiteVoll);
            Zeigen(false, {&v.AbwEFLab, &v.AbwEFBox});
            break;
        case VK10ArtTyp::KeinVK12:
            TextZeigen(v.VK10EntBox, "kein VTK+12 GKs (3 Wahlfächer)");
            WahlSpalteSetzen(p, RasterTyp::Wa2, WaListe.texte);
            v.Wa2Titel.text = "2. Wahlfach";
            Breite(p, v.Wa21, BreiteVoll);
            WahlSpalteSetzen(p, RasterTyp::VK1, WaListe.texte);
            v.VK1Titel.text = "3. Wahlfach";
            Zeigen(true, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
            // Under KeinVK12 the early drop narrows the third elective's cell; under EinVK it
            // narrows Wa2's instead.
            Breite(p, v.VK11, ab1 ? BreiteSchmal : BreiteVoll);
            Zeigen(true, {&v.AbwEFLab, &v.AbwEFBox});
            v.AbwEFLab.text = "Abwahl 3. Wahlfa:";
            TextZeigen(v.AbwEFBox, OptionText(kAbwahlEFTexte, ab1 ? AbwahlEFTyp::NachEF1 : AbwahlEFTyp::NachEF2));
            break;
        case VK10ArtTyp::EinVK: {
            TextZeigen(v.VK10EntBox, "ein VTK+11 GKs (2 Wahlfächer)");
            WahlSpalteSetzen(p, RasterTyp::Wa2, WaListe.texte);
            v.Wa2Titel.text = "2. Wahlfach";
            Breite(p, v.Wa21, ab1 ? BreiteSchmal : BreiteVoll);
            WahlSpalteSetzen(p, RasterTyp::VK1, VKListe.texte);
            v.VK1Titel.text = "Vertief.k. Jg10";
            Zeigen(true, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
            Breite(p, v.VK11, BreiteVoll);
            TextZeigen(v.AbwEFBox, OptionText(kAbwahlEFTexte, ab1 ? AbwahlEFTyp::NachEF1 : AbwahlEFTyp::NachEF2));
            v.AbwEFLab.text = "Abwahl 2. Wahlfa:";
            Zeigen(NeueFSInEF(z), {&v.AbwEFLab, &v.AbwEFBox});
            break;
        }
        case VK10ArtTyp::ZweiVK:
            TextZeigen(v.VK10EntBox, "zwei VTK+10 GKs (1 Wahlfach)");
            WahlSpalteSetzen(p, RasterTyp::Wa2, VKListe.texte);
            v.Wa2Titel.text = "1.Vertief.k. Jg11";
            Breite(p, v.Wa21, BreiteVoll);
            WahlSpalteSetzen(p, RasterTyp::VK1, VKListe.texte);
            v.VK1Titel.text = "2.Vertief.k. Jg11";
            Zeigen(true, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
            Breite(p, v.VK11, BreiteVoll);
            Zeigen(false, {&v.AbwEFLab, &v.AbwEFBox});
            break;
    }
    // A byte beyond the options (from a damaged file) leaves these controls alone.
}

}  // namespace

void VersionsLabSetzen(Planer& p, std::string_view lehrerKopf) {
    auto& v = p.v;
    const auto& a = p.a;
    // Any nonzero Lehrermodus takes the teacher branch.
    if (a.Lehrermodus == 0) {
        v.VersionsLab.text = "Abiturjahrgang " + a.AbiJahrgang + " G9 - Version " + a.Version;
        v.LehrerVersionsLab.sichtbar = false;
        return;
    }
    v.VersionsLab.text = lehrerKopf;
    v.LehrerVersionsLab.text = " G9 - Version " + a.Version;
    v.LehrerVersionsLab.sichtbar = true;
}

void LaufbahnAbleiten(Laufbahn& l) {
    auto& z = l.z;
    LaufbahnWerteBerechnen(z, l.a.Dezimaltrenner, l.d);
    // Wa1 becomes written only when it is a foreign language; German, maths and both languages are
    // always set; Sp loses its flag when no substitute is active. All of this happens before
    // SchriftlichFlagsSetzen adds the remaining flags.
    if (IstFremdsprache(z.Fach(RasterTyp::Wa1))) Flag(z, Nr(RasterTyp::Wa1)) = 1;
    for (RasterTyp r : {RasterTyp::De, RasterTyp::Ma, RasterTyp::FS1, RasterTyp::FS2}) Flag(z, Nr(r)) = 1;
    if (z.ErsatzfachAktiv == ErsatzfachTyp::Aus) Flag(z, Nr(RasterTyp::Sp)) = 0;
    SchriftlichFlagsSetzen(z);  // also the language electives Wa2 and VK1
    l.a.AbwahlEFSpaeter = AbwahlEFSpaeterNachLaden(z, l.a.AbwahlEFSpaeter);
    // Pairs with step 12 of LaufbahnDarstellen, which makes the Abitur fields visible again.
    l.a.AbiFaecherVerborgen = 0;
}

void LaufbahnDarstellen(Planer& p) {
    // Copied so the view passed on does not point into the caption that VersionsLabSetzen
    // overwrites; in teacher mode the caption is written back unchanged.
    const std::string kopf = p.v.VersionsLab.text;
    LaufbahnDarstellen(p, kopf);
}

void LaufbahnDarstellen(Planer& p, std::string_view lehrerKopf) {
    auto& v = p.v;
    auto& z = p.z;
    // 1
    for (int r = 0; r < RasterTypAnzahl; ++r) {
        const auto raster = static_cast<RasterTyp>(r);
        const FachTyp f = z.Fach(raster);
        FachSetzen(p, raster, f, FachName(f));
    }
    // 2: everything the state takes from the plan first, then its view.
    LaufbahnAbleiten(p);
    ZusatzkurseZeigen(z, p.d, v);
    StundenZeigen(z, p.d, p.a, v);
    // 3
    if (const std::string_view t = OptionText(kKMErsatzTexte, z.KMErsatzQ2); !t.empty()) TextZeigen(v.LitJNBox, t);
    // 4
    switch (z.PKArt) {
        // Projektkurs and Beides show the PK row with its list, and Wahlfach hides it; any other
        // byte changes neither caption nor visibility.
        case PKArtTyp::Projektkurs:
        case PKArtTyp::Beides:
            TextZeigen(v.PKEntBox, z.PKArt == PKArtTyp::Projektkurs ? kProjektkursGezeigt
                                                                    : OptionText(kPKArtTexte, PKArtTyp::Beides));
            Zeigen(true, {&v.PKTitel, &v.WahlPK, &v.PK1});
            WahlSpalteSetzen(p, RasterTyp::PK, PKListe.texte);
            WahlSpalteSetzen(p, RasterTyp::Wa1, WaListe.texte);
            break;
        case PKArtTyp::Wahlfach:
            TextZeigen(v.PKEntBox, OptionText(kPKArtTexte, PKArtTyp::Wahlfach));
            Zeigen(false, {&v.PKTitel, &v.WahlPK, &v.PK1});
            WahlSpalteSetzen(p, RasterTyp::Wa1, WaListe.texte);
            break;
    }
    // 5
    if (z.VK12Ja == VK12Typ::Ja) {
        TextZeigen(v.VK12JNBox, OptionText(kVK12Texte, VK12Typ::Ja));
        Zeigen(true, {&v.VK3Titel, &v.VK33, &v.WahlVK30});
        WahlSpalteSetzen(p, RasterTyp::VK3, VKListe.texte);
    } else {
        TextZeigen(v.VK12JNBox, OptionText(kVK12Texte, VK12Typ::Nein));
        Zeigen(false, {&v.VK3Titel, &v.VK33, &v.WahlVK30});
    }
    // 6
    // Religion/philosophy and art/music have no drop after Q1.1; such a byte shows nothing.
    for (auto [box, wert] : {std::pair{&v.AbwEtBox, z.AbwahlEt}, std::pair{&v.AbwKMBox, z.AbwahlKM}}) {
        if (wert != AbwahlTyp::NachQ11) {
            if (const std::string_view t = OptionText(kAbwahlTexte, wert); !t.empty()) TextZeigen(*box, t);
        }
    }
    if (const std::string_view t = OptionText(kAbwahlTexte, z.AbwahlWa1); !t.empty()) TextZeigen(v.AbwWa1Box, t);
    // 7
    VK10Darstellen(p);
    // 8
    for (RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::NW1, RasterTyp::NW2, RasterTyp::GW, RasterTyp::Et,
                        RasterTyp::KM, RasterTyp::Wa1, RasterTyp::Wa2, RasterTyp::VK1, RasterTyp::VK3, RasterTyp::PK})
        WahlTextZeigen(p, r);
    const FachTyp sp = z.Fach(RasterTyp::Sp);
    // An empty Sp row shows the fixed no-substitute text, unlike WahlTextZeigen, which leaves an
    // empty row's box alone.
    TextZeigen(v.WahlErsatzfach, sp == FachTyp::leer ? std::string_view("kein weiteres Ersatzfach") : FachWahlName(sp));
    // 9
    for (int i = 0; i < AbiFeldAnzahl; ++i) {
        Steuerelement& feld = AbiSteuer(v, i);
        const int wahl = z.AbiWahl[static_cast<std::size_t>(i)];
        // Each field selects its stored AbiWahl value and shows the matching name.
        feld.Waehle(wahl);
        feld.text = AbiFeldName(wahl);
    }
    // 10
    Zeigen(true, {&v.AbiFS1, &v.AbiNW1});
    // Any value other than Fremdsprache counts as the science focus. FS2's rows and Abitur field
    // show for the language focus and NW2's otherwise, so exactly one of the two second rows is
    // visible.
    const bool sprache = z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache;
    TextZeigen(v.Schwerpunkt, sprache ? "Fremdsprachlicher Schwerpunkt" : "Naturwissenschaftlicher Schwerpunkt");
    Zeigen(sprache, {&v.AbiFS2, &v.FS2Titel, &v.WahlFS2, &v.FS21, &v.FS22, &v.FS23});
    Zeigen(!sprache, {&v.AbiNW2, &v.NW2Titel, &v.WahlNW2, &v.NW21, &v.NW22, &v.NW23});
    // 11
    OffenhaltungSetzen(p);
    // 12
    Zeigen(true, {&v.AbiDeu, &v.AbiMa, &v.AbiKM, &v.AbiEt, &v.AbiGW, &v.AbiSp, &v.AbiWa1});
    v.AufraeumenBut.text = "leere Abiturfächer verbergen";
    v.AufraeumenBut.hinweis = "blendet nicht gewählte Abiturfächer aus";
    // 13
    SchriftlichkeitSetzen(p);
    ErsatzfachDarstellen(p);
    // 14
    VersionsLabSetzen(p, lehrerKopf);
}

}  // namespace kl
