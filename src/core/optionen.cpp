/*
 * Reacts to the focus choice and to the option boxes below the grid by updating the student state
 * p.z, the working values p.a and the controls p.v together. Most handlers match the box's current
 * text exactly against a fixed option text and return unchanged when nothing matches.
 * VK12JNBoxChange and AbwEFBoxChange instead treat any other text as their second answer. After a
 * matched change, a handler reruns the shared follow-up steps: extra courses, hours, course count,
 * discarding marks and the written flags, and often the keep-open hint. OffenhaltungSetzen reads
 * the elective subjects, VK10Art and SchwerpunktArt, so it runs after those are stored.
 */
#include "core/optionen.h"

#include "core/kmersatz.h"
#include "core/raster.h"
#include "core/schriftlich.h"
#include "core/stunden.h"

namespace kl {
namespace {

// The two EF drop texts are fixed at compile time, so handlers compare and show them without a
// table lookup at each change.
constexpr std::string_view kNach1 = OptionText(kAbwahlEFTexte, AbwahlEFTyp::NachEF1);
constexpr std::string_view kNach2 = OptionText(kAbwahlEFTexte, AbwahlEFTyp::NachEF2);

// Converts a design width such as BreiteVoll (145) into screen units through Skaliert and the
// working values p.a.
void Breite(Planer& p, Steuerelement& zelle, int design) { zelle.breite = Skaliert(p.a, design); }

// Every listed control gets the same visibility; an empty list does nothing.
void Zeigen(bool an, std::initializer_list<Steuerelement*> s) {
    for (Steuerelement* e : s) e->sichtbar = an;
}

// Selects item 0 through Waehle and blanks the text; the stored choice in z.AbiWahl is reset
// separately by the caller.
void AbiFeldLeeren(Steuerelement& feld) {
    feld.Waehle(0);
    feld.text.clear();
}

// For the keep-open hint a language is one that can carry the language focus
// (Latin cannot), a science one of the three classic sciences.
bool HinweisSprache(FachTyp f) {
    // Any other subject, including leer, gives false, so an empty row never raises the hint.
    return f == FachTyp::E5 || f == FachTyp::I0 || f == FachTyp::I1 || f == FachTyp::F7 || f == FachTyp::I9;
}

// Only the shown text and selected item change; the stored drop value is set by the caller.
void AbwahlBoxZuruecksetzen(Steuerelement& box) { TextZeigen(box, kKeineAbwahl); }

// Rows Wa2 and VK1 return from two in-depth courses to an elective in Wa2.
void Wa2AlsWahlfach(Planer& p) {
    // Only the caption and the choice list change; callers then empty the row with ZeileLeeren so
    // that no in-depth course stays stored in Wa2.
    p.v.Wa2Titel.text = "2. Wahlfach";
    WahlSpalteSetzen(p, RasterTyp::Wa2, WaListe.texte);
}

// Reloading the list shows its first entry with no selection, so the stored Wa1 subject is shown
// again when there is one; an empty row keeps the first entry.
void Wa1AuswahlWiederherstellen(Planer& p) {
    WahlSpalteSetzen(p, RasterTyp::Wa1, WaListe.texte);
    const FachTyp wa1 = p.z.Fach(RasterTyp::Wa1);
    if (wa1 != FachTyp::leer) TextZeigen(p.v.WahlWa1, FachName(wa1));
}

// The first elective continues through Q2 ("Wahlfach", "Pro.ku. + Wa.fa.").
void Wa1Fortgesetzt(Planer& p) {
    auto& v = p.v;
    Zeigen(true, {&v.Wa12, &v.Wa13});
    const std::string name(FachName(p.z.Fach(RasterTyp::Wa1)));
    v.Wa11.text = name;
    v.Wa12.text = name;
    v.Wa13.text = name;
    // An Abitur choice of 1 to 4 for Wa1 makes the row written; any other value leaves the written
    // flag as it was.
    const int abi = p.z.AbiWahl[AbiWa1];
    if (abi >= 1 && abi <= 4) p.z.Schriftlich[Nr(RasterTyp::Wa1)] = 1;
}

// Shared tail of the three drop handlers: extra courses first, then hours and course count, then
// marks are discarded for EintragKeiner before the written flags are recomputed from the new
// state.
void AbwahlFolgen(Planer& p) {
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    NotenVerwerfen(p.z, EintragKeiner);
    SchriftlichkeitSetzen(p);
}

// Value of a deselection box; found = false for a text that is none of its items.
OptionsTreffer<AbwahlTyp> AbwahlWert(std::string_view t, bool mitQ11) {
    // NachQ11 counts only where mitQ11 is true. For art/music and the ethical subject it yields
    // found = false, so those handlers change nothing.
    const auto w = OptionAusText(kAbwahlTexte, t);
    if (w.gefunden && w.wert == AbwahlTyp::NachQ11 && !mitQ11) return {};
    return w;
}

}  // namespace

// The text is shown even when no item matches. The first exact match wins, so with duplicate items
// the earlier index is chosen; items {"a","b","b"} and text "b" give index 1.
void TextZeigen(Steuerelement& s, std::string_view text) {
    s.text = text;
    s.index = -1;
    for (std::size_t i = 0; i < s.eintraege.size(); ++i) {
        if (s.eintraege[i] == text) {
            s.index = static_cast<int>(i);
            break;
        }
    }
}

// Clears both the stored subject and the row's cells; for De, Ma and Sp, FachSetzen only stores
// the subject, and their cell texts stay.
void ZeileLeeren(Planer& p, RasterTyp r) { FachSetzen(p, r, FachTyp::leer, ""); }

void SchwerpunktSetzen(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    const std::string_view text = v.Schwerpunkt.text;
    const auto schwerpunkt = OptionAusText(kSchwerpunktTexte, text);
    // An unknown focus text leaves state and controls unchanged.
    if (!schwerpunkt.gefunden) return;
    // Each focus has a row of its own: the chosen focus's row shows with an empty
    // Abitur field, the other one is emptied and hidden, its written mark back
    // at the value a new path starts with.
    struct Zeile {
        RasterTyp raster;
        AbiIndex abi;
        // Written flag the hidden row is reset to: 0 for NW2, 1 for FS2.
        std::uint8_t schriftlichVerborgen;
        std::array<Steuerelement*, 6> steuer;  // the Abitur field last
    };
    const Zeile nw{RasterTyp::NW2, AbiNW2, 0, {&v.NW2Titel, &v.NW21, &v.NW22, &v.NW23, &v.WahlNW2, &v.AbiNW2}};
    const Zeile fs{RasterTyp::FS2, AbiFS2, 1, {&v.FS2Titel, &v.FS21, &v.FS22, &v.FS23, &v.WahlFS2, &v.AbiFS2}};
    const bool naturwissenschaft = schwerpunkt.wert == SchwerpunktArtTyp::Naturwissenschaft;
    const Zeile& an = naturwissenschaft ? nw : fs;
    const Zeile& aus = naturwissenschaft ? fs : nw;
    // Marks follow their row: NW1 moves between the second and the third entry.
    const int nw1Jetzt = naturwissenschaft ? EintragFS2OderNW1 : EintragNW1OderNW2;
    // Marks are moved only when switching from the other focus. On first setting, or when the same
    // focus is applied again, they stay where they are.
    const int nw1Vorher = naturwissenschaft ? EintragNW1OderNW2 : EintragFS2OderNW1;
    const auto andere = naturwissenschaft ? SchwerpunktArtTyp::Fremdsprache : SchwerpunktArtTyp::Naturwissenschaft;
    if (z.SchwerpunktArt == andere) {
        NotenUebertragen(z, nw1Vorher, nw1Jetzt);
        NotenVerwerfen(z, nw1Vorher);
    }
    z.SchwerpunktArt = schwerpunkt.wert;
    for (Steuerelement* s : an.steuer) s->sichtbar = true;
    // steuer.back() is the Abitur field by the order of the arrays above.
    AbiFeldLeeren(*an.steuer.back());
    z.AbiWahl[an.abi] = 0;
    for (Steuerelement* s : aus.steuer) s->sichtbar = false;
    FachSetzen(p, aus.raster, FachTyp::leer, "");
    AbiFeldLeeren(*aus.steuer.back());
    z.AbiWahl[aus.abi] = 0;
    // Set after FachSetzen has emptied the hidden row, so the row is hidden with its start value.
    z.Schriftlich[Nr(aus.raster)] = aus.schriftlichVerborgen;
    // The follow-ups run after SchwerpunktArt is stored because OffenhaltungSetzen picks its
    // subject test from the new focus.
    OffenhaltungSetzen(p);
    FS11TestfürAbEFEnt(p);
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    SchriftlichkeitSetzen(p);
}

void SchwerpunktChange(Planer& p) { SchwerpunktSetzen(p); }

void OffenhaltungSetzen(Planer& p) {
    auto& v = p.v;
    const auto& z = p.z;
    // All three labels are hidden first, so every early return below leaves no stale hint.
    Zeigen(false, {&v.Offenhaltung1, &v.Offenhaltung2, &v.Offenhaltung3});
    // passt selects subjects that could carry the focus not chosen: languages for a science focus,
    // classic sciences for a language focus.
    bool (*passt)(FachTyp) = nullptr;
    const char* zeile1 = nullptr;
    const char* zeile2 = nullptr;
    if (z.SchwerpunktArt == SchwerpunktArtTyp::Naturwissenschaft) {
        passt = HinweisSprache;
        zeile1 = "Offenhaltung fremd-";
        zeile2 = "sprachl. Schwerpunkt";
    } else if (z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache) {
        passt = IstNW;
        zeile1 = "Offenhaltung natur-";
        zeile2 = "wiss. Schwerpunkt";
    } else {
        return;
    }
    const bool wa1 = passt(z.Fach(RasterTyp::Wa1));
    const bool wa2 = passt(z.Fach(RasterTyp::Wa2));
    const bool vk1 = passt(z.Fach(RasterTyp::VK1));
    // Wa1 always counts. Wa2 counts only while Wa2IstWahlfach holds for VK10Art, and VK1 only when
    // it is the third elective (KeinVK12).
    if (!(wa1 || (wa2 && Wa2IstWahlfach(z.VK10Art)) || (vk1 && z.VK10Art == VK10ArtTyp::KeinVK12))) return;
    v.Offenhaltung1.text = zeile1;
    v.Offenhaltung2.text = zeile2;
    v.Offenhaltung3.text = "bis Ende JgSt EF.1";
    Zeigen(true, {&v.Offenhaltung1, &v.Offenhaltung2, &v.Offenhaltung3});
    // The range grows to all of EF when a qualifying row runs past EF.1. For a continued Wa1 it
    // grows further by its drop choice. Example: science focus, Wa1 a language, continued and
    // VorQ2Abgewaehlt gives "bis in JgSt Q1". If InQ2Belegt also held, the Q2 text would win
    // because it is written last.
    const bool ganzesEF = wa1 || (wa2 && Wa2BisEF2(z)) || (vk1 && VK1BisEF2(z));
    if (!ganzesEF) return;
    v.Offenhaltung3.text = "bis Ende JgSt EF";
    if (wa1 && Wa1Weiter(z)) {
        if (VorQ2Abgewaehlt(z.AbwahlWa1)) v.Offenhaltung3.text = "bis in JgSt Q1";
        if (InQ2Belegt(z.AbwahlWa1)) v.Offenhaltung3.text = "bis in JgSt Q2";
    }
}

void FS11TestfürAbEFEnt(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    auto& a = p.a;
    // Only the one-in-depth-course option has an EF drop of the second elective; the other options
    // keep their settings.
    if (z.VK10Art != VK10ArtTyp::EinVK) return;
    // Without a newly begun language the drop defaults to after EF.2, the box is hidden and the
    // remembered student choice is reset to Nein.
    if (!NeueFSInEF(z)) {
        Breite(p, v.Wa21, BreiteVoll);
        Zeigen(false, {&v.AbwEFLab, &v.AbwEFBox});
        z.AbwahlEF = AbwahlEFTyp::NachEF2;
        TextZeigen(v.AbwEFBox, kNach2);
        a.AbwahlEFSpaeter = EFSpaeterTyp::Nein;
        return;
    }
    // The student's own "nach 2. Hj. EF" outlives later changes of the languages.
    z.AbwahlEF = a.AbwahlEFSpaeter == EFSpaeterTyp::Ja ? AbwahlEFTyp::NachEF2 : AbwahlEFTyp::NachEF1;
    // Width follows the drop: narrow Wa21 for NachEF1, full for NachEF2.
    Breite(p, v.Wa21, z.AbwahlEF == AbwahlEFTyp::NachEF1 ? BreiteSchmal : BreiteVoll);
    TextZeigen(v.AbwEFBox, z.AbwahlEF == AbwahlEFTyp::NachEF1 ? kNach1 : kNach2);
    v.AbwEFLab.text = "Abwahl 2. Wahlfa:";
    Zeigen(true, {&v.AbwEFLab, &v.AbwEFBox});
}

namespace {
// The options that leave no elective to drop after EF: both first cells full
// width, the drop box hidden at its default.
void OhneAbwahlNachEF(Planer& p) {
    Breite(p, p.v.Wa21, BreiteVoll);
    Breite(p, p.v.VK11, BreiteVoll);
    Zeigen(false, {&p.v.AbwEFLab, &p.v.AbwEFBox});
    p.z.AbwahlEF = AbwahlEFTyp::NachEF2;
    TextZeigen(p.v.AbwEFBox, kNach2);
    // Resetting the remembered choice makes a later FS11TestfürAbEFEnt default to NachEF1 again
    // when a new language is taken.
    p.a.AbwahlEFSpaeter = EFSpaeterTyp::Nein;
}
}  // namespace

void VK10EntBoxChange(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    const std::string_view text = v.VK10EntBox.text;
    // Read before VK10Art is overwritten. Leaving the two-course option must turn Wa2 back into an
    // elective and empty the in-depth courses stored in Wa2 and VK1.
    const bool warZwei = z.VK10Art == VK10ArtTyp::ZweiVK;
    if (text == OptionText(kVK10ArtTexte, VK10ArtTyp::EinVK)) {
        if (warZwei) {
            Wa2AlsWahlfach(p);
            ZeileLeeren(p, RasterTyp::Wa2);
            ZeileLeeren(p, RasterTyp::VK1);
        }
        v.VK1Titel.text = "Vertief.k. Jg11";
        WahlSpalteSetzen(p, RasterTyp::VK1, VKListe.texte);
        // VK1 is emptied on every entry to this option, because its choice list has just been
        // reloaded.
        ZeileLeeren(p, RasterTyp::VK1);
        Zeigen(true, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
        z.VK10Art = VK10ArtTyp::EinVK;
        if (NeueFSInEF(z)) {
            Breite(p, v.Wa21, BreiteSchmal);
            z.AbwahlEF = AbwahlEFTyp::NachEF1;
            TextZeigen(v.AbwEFBox, kNach1);
            v.AbwEFLab.text = "Abwahl 2. Wahlfa:";
            Zeigen(true, {&v.AbwEFLab, &v.AbwEFBox});
        } else {
            Breite(p, v.Wa21, BreiteVoll);
            Zeigen(false, {&v.AbwEFLab, &v.AbwEFBox});
            z.AbwahlEF = AbwahlEFTyp::NachEF2;
            TextZeigen(v.AbwEFBox, kNach2);
        }
        // Both branches reset the remembered after-EF.2 choice, whereas FS11TestfürAbEFEnt honours
        // it on later language changes.
        p.a.AbwahlEFSpaeter = EFSpaeterTyp::Nein;
        Breite(p, v.VK11, BreiteVoll);
    } else if (text == OptionText(kVK10ArtTexte, VK10ArtTyp::ZweiVK)) {
        v.Wa2Titel.text = "1.Vertief.k. Jg11";
        v.VK1Titel.text = "2.Vertief.k. Jg11";
        Zeigen(true, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
        WahlSpalteSetzen(p, RasterTyp::Wa2, VKListe.texte);
        WahlSpalteSetzen(p, RasterTyp::VK1, VKListe.texte);
        ZeileLeeren(p, RasterTyp::Wa2);
        ZeileLeeren(p, RasterTyp::VK1);
        z.VK10Art = VK10ArtTyp::ZweiVK;
        OhneAbwahlNachEF(p);
    } else if (text == OptionText(kVK10ArtTexte, VK10ArtTyp::KeinVK11)) {
        if (warZwei) {
            Wa2AlsWahlfach(p);
            ZeileLeeren(p, RasterTyp::Wa2);
        }
        v.VK1Titel.text.clear();
        Zeigen(false, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
        FachSetzen(p, RasterTyp::VK1, FachTyp::leer, "");
        z.VK10Art = VK10ArtTyp::KeinVK11;
        OhneAbwahlNachEF(p);
    } else if (text == OptionText(kVK10ArtTexte, VK10ArtTyp::KeinVK12)) {
        if (warZwei) {
            Wa2AlsWahlfach(p);
            ZeileLeeren(p, RasterTyp::Wa2);
        }
        // VK1 becomes the third elective with the elective list. Its drop defaults to after EF.1,
        // with a narrow VK11 cell and a full-width Wa21.
        v.VK1Titel.text = "3. Wahlfach";
        Zeigen(true, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
        WahlSpalteSetzen(p, RasterTyp::VK1, WaListe.texte);
        ZeileLeeren(p, RasterTyp::VK1);
        z.VK10Art = VK10ArtTyp::KeinVK12;
        v.AbwEFLab.text = "Abwahl 3. Wahlfa:";
        Zeigen(true, {&v.AbwEFLab, &v.AbwEFBox});
        z.AbwahlEF = AbwahlEFTyp::NachEF1;
        TextZeigen(v.AbwEFBox, kNach1);
        Breite(p, v.VK11, BreiteSchmal);
        Breite(p, v.Wa21, BreiteVoll);
        p.a.AbwahlEFSpaeter = EFSpaeterTyp::Nein;
    } else {
        // Unknown text: no state change and no follow-ups.
        return;
    }
    // OffenhaltungSetzen runs first because it reads the new VK10Art; marks are discarded before
    // the written flags are recomputed.
    OffenhaltungSetzen(p);
    KurszahlSetzen(p);
    StundenzahlBerechnen(p);
    NotenVerwerfen(z, EintragKeiner);
    SchriftlichkeitSetzen(p);
}

void AbwEFBoxChange(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    // Only the row that carries the EF drop changes width: VK11 for the third elective, Wa21 for
    // one in-depth course, and no cell for the other options.
    Steuerelement* zelle = z.VK10Art == VK10ArtTyp::KeinVK12 ? &v.VK11
                           : z.VK10Art == VK10ArtTyp::EinVK  ? &v.Wa21
                                                             : nullptr;
    if (v.AbwEFBox.text == kNach1) {
        if (zelle) Breite(p, *zelle, BreiteSchmal);
        z.AbwahlEF = AbwahlEFTyp::NachEF1;
        p.a.AbwahlEFSpaeter = EFSpaeterTyp::Nein;
    } else {
        if (zelle) Breite(p, *zelle, BreiteVoll);
        z.AbwahlEF = AbwahlEFTyp::NachEF2;
        p.a.AbwahlEFSpaeter = EFSpaeterTyp::Ja;
    }
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    SchriftlichkeitSetzen(p);
    OffenhaltungSetzen(p);
}

void PKEntBoxChange(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    const std::string_view text = v.PKEntBox.text;
    if (text == OptionText(kPKArtTexte, PKArtTyp::Projektkurs)) {
        // Each matched branch first discards the marks of the shared Wa1/project-course entry.
        NotenVerwerfen(z, EintragWa1OderPK);
        z.PKArt = PKArtTyp::Projektkurs;
        Zeigen(true, {&v.PKTitel, &v.WahlPK});
        WahlSpalteSetzen(p, RasterTyp::PK, PKListe.texte);
        Wa1AuswahlWiederherstellen(p);
        // Project course only: the Q1/Q2 cells of Wa1 are emptied and hidden, and its drop box is
        // disabled and reset to no drop.
        v.Wa12.text.clear();
        Zeigen(false, {&v.Wa12, &v.Wa13});
        v.PK1.sichtbar = true;
        v.AbwWa1Lab.aktiv = false;
        v.AbwWa1Box.aktiv = false;
        z.AbwahlWa1 = AbwahlTyp::Keine;
        TextZeigen(v.AbwWa1Box, kKeineAbwahlOhneWahlfach);
    } else if (text == OptionText(kPKArtTexte, PKArtTyp::Wahlfach)) {
        NotenVerwerfen(z, EintragWa1OderPK);
        z.PKArt = PKArtTyp::Wahlfach;
        Zeigen(false, {&v.PKTitel, &v.WahlPK, &v.PK1});
        FachSetzen(p, RasterTyp::PK, FachTyp::leer, "");
        Wa1AuswahlWiederherstellen(p);
        Wa1Fortgesetzt(p);
    } else if (text == OptionText(kPKArtTexte, PKArtTyp::Beides)) {
        NotenVerwerfen(z, EintragWa1OderPK);
        // Beides also discards the entry for the project course after Wa1.
        NotenVerwerfen(z, EintragPKNachWa1);
        z.PKArt = PKArtTyp::Beides;
        Zeigen(true, {&v.PKTitel, &v.WahlPK, &v.PK1});
        WahlSpalteSetzen(p, RasterTyp::PK, PKListe.texte);
        Wa1AuswahlWiederherstellen(p);
        const FachTyp pk = z.Fach(RasterTyp::PK);
        // The stored PK subject outlives the list reload and is shown again.
        if (pk != FachTyp::leer) TextZeigen(v.WahlPK, FachName(pk));
        Wa1Fortgesetzt(p);
    } else {
        return;
    }
    OffenhaltungSetzen(p);
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    SchriftlichkeitSetzen(p);
}

void LitJNBoxChange(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    const std::string_view text = v.LitJNBox.text;
    const auto ersatz = OptionAusText(kKMErsatzTexte, text);
    if (!ersatz.gefunden) return;
    // Without a replacement the cell shows the row's subject again.
    const std::string_view zelle =
        KMErsetzt(ersatz.wert) ? KMErsatzVon(ersatz.wert).zelleGewaehlt : FachName(z.Fach(RasterTyp::KM));
    // Old Q2 replacement marks are discarded before the new choice is stored.
    NotenVerwerfen(z, EintragKMErsatzQ2);
    v.KM3.text = zelle;
    z.KMErsatzQ2 = ersatz.wert;
    // Returning to no replacement leaves KM3's visibility and the KM drop as they are.
    if (ersatz.wert != KMErsatzTyp::Keiner) {
        // A replacement course runs through Q2 and so cannot be dropped.
        v.KM3.sichtbar = true;
        z.AbwahlKM = AbwahlTyp::Keine;
        AbwahlBoxZuruecksetzen(v.AbwKMBox);
    }
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    NotenVerwerfen(z, EintragKeiner);
    SchriftlichkeitSetzen(p);
}

void VK12JNBoxChange(Planer& p) {
    auto& v = p.v;
    // Any text other than the Ja text counts as no, so this handler acts on every change.
    const bool ja = v.VK12JNBox.text == OptionText(kVK12Texte, VK12Typ::Ja);
    p.z.VK12Ja = ja ? VK12Typ::Ja : VK12Typ::Nein;
    Zeigen(ja, {&v.VK3Titel, &v.WahlVK30, &v.VK33});
    WahlSpalteSetzen(p, RasterTyp::VK3, VKListe.texte);
    // VK3 is emptied on both answers, after its list is reloaded.
    FachSetzen(p, RasterTyp::VK3, FachTyp::leer, "");
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    NotenVerwerfen(p.z, EintragKeiner);
}

void AbwahlKMChange(Planer& p) {
    auto& z = p.z;
    const auto w = AbwahlWert(p.v.AbwKMBox.text, false);
    if (!w.gefunden) return;
    z.AbwahlKM = w.wert;
    // A dropped art/music course cannot be replaced in Q2.
    if (w.wert != AbwahlTyp::Keine && z.KMErsatzQ2 != KMErsatzTyp::Keiner) {
        z.KMErsatzQ2 = KMErsatzTyp::Keiner;
        TextZeigen(p.v.LitJNBox, OptionText(kKMErsatzTexte, KMErsatzTyp::Keiner));
        // KM3 shows the row's subject again, as LitJNBoxChange does without a replacement.
        p.v.KM3.text = FachName(z.Fach(RasterTyp::KM));
    }
    AbwahlFolgen(p);
}

void AbwahlEtChange(Planer& p) {
    const auto w = AbwahlWert(p.v.AbwEtBox.text, false);
    if (!w.gefunden) return;
    p.z.AbwahlEt = w.wert;
    AbwahlFolgen(p);
}

void AbwahlWa1Change(Planer& p) {
    // Wa1 allows NachQ11. The keep-open hint is redone first, because its Q1/Q2 text depends on
    // this drop.
    const auto w = AbwahlWert(p.v.AbwWa1Box.text, true);
    if (!w.gefunden) return;
    p.z.AbwahlWa1 = w.wert;
    OffenhaltungSetzen(p);
    AbwahlFolgen(p);
}

}  // namespace kl
