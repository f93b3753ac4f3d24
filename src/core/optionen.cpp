#include "core/optionen.h"

#include "core/raster.h"
#include "core/schriftlich.h"
#include "core/stunden.h"

namespace kl {
namespace {

constexpr std::string_view kNaturSchwerpunkt = "Naturwissenschaftlicher Schwerpunkt";
constexpr std::string_view kSprachSchwerpunkt = "Fremdsprachlicher Schwerpunkt";
constexpr std::string_view kNach1 = "nach 1. Hj. EF";
constexpr std::string_view kNach2 = "nach 2. Hj. EF";

bool PKMitWahlfach(const LaufbahnZustand& z) { return z.PKArt == 1 || z.PKArt == 2; }

void Breite(Planer& p, Steuerelement& zelle, int design) { zelle.breite = Skaliert(p.a, design); }

void Zeigen(bool an, std::initializer_list<Steuerelement*> s) {
    for (Steuerelement* e : s) e->sichtbar = an;
}

void AbiFeldLeeren(Steuerelement& feld) {
    feld.Waehle(0);
    feld.text.clear();
}

// For the keep-open hint a language is one that can carry the language focus
// (Latin cannot), a science one of the three classic sciences.
bool HinweisSprache(FachTyp f) {
    return f == FachTyp::E5 || f == FachTyp::I0 || f == FachTyp::I1 || f == FachTyp::F7 || f == FachTyp::I9;
}

void AbwahlBoxZuruecksetzen(Steuerelement& box) { TextZeigen(box, "keine Abw."); }

// Rows Wa2 and VK1 return from two in-depth courses to an elective in Wa2.
void Wa2AlsWahlfach(Planer& p) {
    p.v.Wa2Titel.text = "2. Wahlfach";
    WahlSpalteSetzen(p, RasterTyp::Wa2, WaListe.texte);
}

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
    const int abi = p.z.AbiWahl[AbiWa1];
    if (abi >= 1 && abi <= 4) p.z.Schriftlich[Nr(RasterTyp::Wa1)] = 1;
}

void AbwahlFolgen(Planer& p) {
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    NotenVerwerfen(p.z, 0);
    SchriftlichkeitSetzen(p);
}

// Value of a deselection box; -1 for a text that is none of its items.
int AbwahlWert(std::string_view t, bool mitQ11) {
    if (t == "keine Abw.") return 0;
    if (mitQ11 && t == "nach Q1.1") return 1;
    if (t == "nach Q1.2") return 2;
    if (t == "nach Q2.1") return 3;
    return -1;
}

}  // namespace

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

void ZeileLeeren(Planer& p, RasterTyp r) { FachSetzen(p, r, FachTyp::leer, ""); }

bool NeuFS(const LaufbahnZustand& z) {
    return IstNeueFS(z.Fach(RasterTyp::FS1)) || (z.SchwerpunktArt == 1 && IstNeueFS(z.Fach(RasterTyp::FS2)));
}

void SchwerpunktSetzen(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    const std::string_view text = v.Schwerpunkt.text;
    if (text == kNaturSchwerpunkt) {
        // Marks follow their row: NW1 is entry 3 under the language focus and entry 2 otherwise.
        if (z.SchwerpunktArt == 1) {
            NotenUebertragen(z, 3, 2);
            NotenVerwerfen(z, 3);
        }
        z.SchwerpunktArt = 0;
        Zeigen(true, {&v.NW2Titel, &v.NW21, &v.NW22, &v.NW23, &v.WahlNW2, &v.AbiNW2});
        AbiFeldLeeren(v.AbiNW2);
        z.AbiWahl[AbiNW2] = 0;
        Zeigen(false, {&v.FS2Titel, &v.FS21, &v.FS22, &v.FS23, &v.WahlFS2, &v.AbiFS2});
        FachSetzen(p, RasterTyp::FS2, FachTyp::leer, "");
        AbiFeldLeeren(v.AbiFS2);
        z.AbiWahl[AbiFS2] = 0;
        z.Schriftlich[Nr(RasterTyp::FS2)] = 1;
    } else if (text == kSprachSchwerpunkt) {
        if (z.SchwerpunktArt == 0) {
            NotenUebertragen(z, 2, 3);
            NotenVerwerfen(z, 2);
        }
        z.SchwerpunktArt = 1;
        Zeigen(true, {&v.FS2Titel, &v.FS21, &v.FS22, &v.FS23, &v.WahlFS2, &v.AbiFS2});
        AbiFeldLeeren(v.AbiFS2);
        z.AbiWahl[AbiFS2] = 0;
        Zeigen(false, {&v.NW2Titel, &v.NW21, &v.NW22, &v.NW23, &v.WahlNW2, &v.AbiNW2});
        FachSetzen(p, RasterTyp::NW2, FachTyp::leer, "");
        AbiFeldLeeren(v.AbiNW2);
        z.AbiWahl[AbiNW2] = 0;
        z.Schriftlich[Nr(RasterTyp::NW2)] = 0;
    } else {
        return;
    }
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
    Zeigen(false, {&v.Offenhaltung1, &v.Offenhaltung2, &v.Offenhaltung3});
    bool (*passt)(FachTyp) = nullptr;
    const char* zeile1 = nullptr;
    const char* zeile2 = nullptr;
    if (z.SchwerpunktArt == 0) {
        passt = HinweisSprache;
        zeile1 = "Offenhaltung fremd-";
        zeile2 = "sprachl. Schwerpunkt";
    } else if (z.SchwerpunktArt == 1) {
        passt = IstNW;
        zeile1 = "Offenhaltung natur-";
        zeile2 = "wiss. Schwerpunkt";
    } else {
        return;
    }
    const bool wa1 = passt(z.Fach(RasterTyp::Wa1));
    const bool wa2 = passt(z.Fach(RasterTyp::Wa2));
    const bool vk1 = passt(z.Fach(RasterTyp::VK1));
    if (!(wa1 || (wa2 && z.VK10Art < 3) || (vk1 && z.VK10Art == 1))) return;
    v.Offenhaltung1.text = zeile1;
    v.Offenhaltung2.text = zeile2;
    v.Offenhaltung3.text = "bis Ende JgSt EF.1";
    Zeigen(true, {&v.Offenhaltung1, &v.Offenhaltung2, &v.Offenhaltung3});
    const bool ganzesEF = wa1 || (wa2 && (z.VK10Art < 2 || (z.VK10Art == 2 && z.AbwahlEF == 0))) ||
                          (vk1 && z.VK10Art == 1 && z.AbwahlEF == 0);
    if (!ganzesEF) return;
    v.Offenhaltung3.text = "bis Ende JgSt EF";
    if (wa1 && PKMitWahlfach(z)) {
        if (z.AbwahlWa1 == 1 || z.AbwahlWa1 == 2) v.Offenhaltung3.text = "bis in JgSt Q1";
        if (z.AbwahlWa1 == 0 || z.AbwahlWa1 == 3) v.Offenhaltung3.text = "bis in JgSt Q2";
    }
}

void FS11TestfürAbEFEnt(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    auto& a = p.a;
    if (z.VK10Art != 2) return;
    const bool neu = IstNeueFS(z.Fach(RasterTyp::FS1)) ||
                     (z.SchwerpunktArt == 1 && IstNeueFS(z.Fach(RasterTyp::FS2))) ||
                     IstNeueFS(z.Fach(RasterTyp::Wa1)) || IstNeueFS(z.Fach(RasterTyp::Wa2));
    if (!neu) {
        Breite(p, v.Wa21, BreiteVoll);
        Zeigen(false, {&v.AbwEFLab, &v.AbwEFBox});
        z.AbwahlEF = 0;
        TextZeigen(v.AbwEFBox, kNach2);
        a.AbwahlEFSpaeter = 0;
        return;
    }
    // The student's own "nach 2. Hj. EF" outlives later changes of the languages.
    z.AbwahlEF = a.AbwahlEFSpaeter == 1 ? 0 : 1;
    Breite(p, v.Wa21, z.AbwahlEF == 1 ? BreiteSchmal : BreiteVoll);
    TextZeigen(v.AbwEFBox, z.AbwahlEF == 1 ? kNach1 : kNach2);
    v.AbwEFLab.text = "Abwahl 2. Wahlfa:";
    Zeigen(true, {&v.AbwEFLab, &v.AbwEFBox});
}

void VK10EntBoxChange(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    const std::string_view text = v.VK10EntBox.text;
    const bool warZwei = z.VK10Art == 3;
    if (text == "ein VTK+11 GKs (2 Wahlfächer)") {
        if (warZwei) {
            Wa2AlsWahlfach(p);
            ZeileLeeren(p, RasterTyp::Wa2);
            ZeileLeeren(p, RasterTyp::VK1);
        }
        v.VK1Titel.text = "Vertief.k. Jg11";
        WahlSpalteSetzen(p, RasterTyp::VK1, VKListe.texte);
        ZeileLeeren(p, RasterTyp::VK1);
        Zeigen(true, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
        z.VK10Art = 2;
        if (NeuFS(z) || IstNeueFS(z.Fach(RasterTyp::Wa1)) || IstNeueFS(z.Fach(RasterTyp::Wa2))) {
            Breite(p, v.Wa21, BreiteSchmal);
            z.AbwahlEF = 1;
            TextZeigen(v.AbwEFBox, kNach1);
            v.AbwEFLab.text = "Abwahl 2. Wahlfa:";
            Zeigen(true, {&v.AbwEFLab, &v.AbwEFBox});
        } else {
            Breite(p, v.Wa21, BreiteVoll);
            Zeigen(false, {&v.AbwEFLab, &v.AbwEFBox});
            z.AbwahlEF = 0;
            TextZeigen(v.AbwEFBox, kNach2);
        }
        p.a.AbwahlEFSpaeter = 0;
        Breite(p, v.VK11, BreiteVoll);
    } else if (text == "zwei VTK+10 GKs (1 Wahlfach)") {
        v.Wa2Titel.text = "1.Vertief.k. Jg11";
        v.VK1Titel.text = "2.Vertief.k. Jg11";
        Zeigen(true, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
        WahlSpalteSetzen(p, RasterTyp::Wa2, VKListe.texte);
        WahlSpalteSetzen(p, RasterTyp::VK1, VKListe.texte);
        ZeileLeeren(p, RasterTyp::Wa2);
        ZeileLeeren(p, RasterTyp::VK1);
        z.VK10Art = 3;
        Breite(p, v.Wa21, BreiteVoll);
        Breite(p, v.VK11, BreiteVoll);
        Zeigen(false, {&v.AbwEFLab, &v.AbwEFBox});
        z.AbwahlEF = 0;
        TextZeigen(v.AbwEFBox, kNach2);
        p.a.AbwahlEFSpaeter = 0;
    } else if (text == "kein VTK+11 GKs (2 Wa.fä., nur m. It11/F11)") {
        if (warZwei) {
            Wa2AlsWahlfach(p);
            ZeileLeeren(p, RasterTyp::Wa2);
        }
        v.VK1Titel.text.clear();
        Zeigen(false, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
        FachSetzen(p, RasterTyp::VK1, FachTyp::leer, "");
        z.VK10Art = 0;
        Breite(p, v.Wa21, BreiteVoll);
        Breite(p, v.VK11, BreiteVoll);
        Zeigen(false, {&v.AbwEFLab, &v.AbwEFBox});
        z.AbwahlEF = 0;
        TextZeigen(v.AbwEFBox, kNach2);
        p.a.AbwahlEFSpaeter = 0;
    } else if (text == "kein VTK+12 GKs (3 Wahlfächer)") {
        if (warZwei) {
            Wa2AlsWahlfach(p);
            ZeileLeeren(p, RasterTyp::Wa2);
        }
        v.VK1Titel.text = "3. Wahlfach";
        Zeigen(true, {&v.VK1Titel, &v.WahlVK10, &v.VK11});
        WahlSpalteSetzen(p, RasterTyp::VK1, WaListe.texte);
        ZeileLeeren(p, RasterTyp::VK1);
        z.VK10Art = 1;
        v.AbwEFLab.text = "Abwahl 3. Wahlfa:";
        Zeigen(true, {&v.AbwEFLab, &v.AbwEFBox});
        z.AbwahlEF = 1;
        TextZeigen(v.AbwEFBox, kNach1);
        Breite(p, v.VK11, BreiteSchmal);
        Breite(p, v.Wa21, BreiteVoll);
        p.a.AbwahlEFSpaeter = 0;
    } else {
        return;
    }
    OffenhaltungSetzen(p);
    KurszahlSetzen(p);
    StundenzahlBerechnen(p);
    NotenVerwerfen(z, 0);
    SchriftlichkeitSetzen(p);
}

void AbwEFBoxChange(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    Steuerelement* zelle = z.VK10Art == 1 ? &v.VK11 : z.VK10Art == 2 ? &v.Wa21 : nullptr;
    if (v.AbwEFBox.text == kNach1) {
        if (zelle) Breite(p, *zelle, BreiteSchmal);
        z.AbwahlEF = 1;
        p.a.AbwahlEFSpaeter = 0;
    } else {
        if (zelle) Breite(p, *zelle, BreiteVoll);
        z.AbwahlEF = 0;
        p.a.AbwahlEFSpaeter = 1;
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
    if (text == "Projektkurs") {
        NotenVerwerfen(z, 10);
        z.PKArt = 0;
        Zeigen(true, {&v.PKTitel, &v.WahlPK});
        WahlSpalteSetzen(p, RasterTyp::PK, PKListe.texte);
        Wa1AuswahlWiederherstellen(p);
        v.Wa12.text.clear();
        Zeigen(false, {&v.Wa12, &v.Wa13});
        v.PK1.sichtbar = true;
        v.AbwWa1Lab.aktiv = false;
        v.AbwWa1Box.aktiv = false;
        z.AbwahlWa1 = 0;
        TextZeigen(v.AbwWa1Box, "keine Abwahl");
    } else if (text == "Wahlfach") {
        NotenVerwerfen(z, 10);
        z.PKArt = 1;
        Zeigen(false, {&v.PKTitel, &v.WahlPK, &v.PK1});
        FachSetzen(p, RasterTyp::PK, FachTyp::leer, "");
        Wa1AuswahlWiederherstellen(p);
        Wa1Fortgesetzt(p);
    } else if (text == "Pro.ku. + Wa.fa.") {
        NotenVerwerfen(z, 10);
        NotenVerwerfen(z, 11);
        z.PKArt = 2;
        Zeigen(true, {&v.PKTitel, &v.WahlPK, &v.PK1});
        WahlSpalteSetzen(p, RasterTyp::PK, PKListe.texte);
        Wa1AuswahlWiederherstellen(p);
        const FachTyp pk = z.Fach(RasterTyp::PK);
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
    std::string_view zelle;
    int ersatz = -1;
    if (text == "Literatur") {
        zelle = "Literatur";
        ersatz = 1;
    } else if (text == "vok.prak. GK") {
        zelle = "vokalprak. GK";
        ersatz = 2;
    } else if (text == "inst.prak. GK") {
        zelle = "inst.prak. GK";
        ersatz = 3;
    } else if (text == "Ku./Mu. bleibt") {
        zelle = FachName(z.Fach(RasterTyp::KM));
        ersatz = 0;
    } else {
        return;
    }
    NotenVerwerfen(z, 12);
    v.KM3.text = zelle;
    z.KMErsatzQ2 = static_cast<std::uint8_t>(ersatz);
    if (ersatz > 0) {
        // A replacement course runs through Q2 and so cannot be dropped.
        v.KM3.sichtbar = true;
        z.AbwahlKM = 0;
        AbwahlBoxZuruecksetzen(v.AbwKMBox);
    }
    ZusatzkurseSetzen(p);
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    NotenVerwerfen(z, 0);
    SchriftlichkeitSetzen(p);
}

void VK12JNBoxChange(Planer& p) {
    auto& v = p.v;
    const bool ja = v.VK12JNBox.text == "ja";
    p.z.VK12Ja = ja ? 1 : 0;
    Zeigen(ja, {&v.VK3Titel, &v.WahlVK30, &v.VK33});
    WahlSpalteSetzen(p, RasterTyp::VK3, VKListe.texte);
    FachSetzen(p, RasterTyp::VK3, FachTyp::leer, "");
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    NotenVerwerfen(p.z, 0);
}

void AbwahlKMChange(Planer& p) {
    auto& z = p.z;
    const int w = AbwahlWert(p.v.AbwKMBox.text, false);
    if (w < 0) return;
    z.AbwahlKM = static_cast<std::uint8_t>(w);
    // A dropped art/music course cannot be replaced in Q2.
    if (w >= 2 && z.KMErsatzQ2 != 0) {
        z.KMErsatzQ2 = 0;
        TextZeigen(p.v.LitJNBox, "Ku./Mu. bleibt");
        p.v.KM3.text = FachName(z.Fach(RasterTyp::KM));
    }
    AbwahlFolgen(p);
}

void AbwahlEtChange(Planer& p) {
    const int w = AbwahlWert(p.v.AbwEtBox.text, false);
    if (w < 0) return;
    p.z.AbwahlEt = static_cast<std::uint8_t>(w);
    AbwahlFolgen(p);
}

void AbwahlWa1Change(Planer& p) {
    const int w = AbwahlWert(p.v.AbwWa1Box.text, true);
    if (w < 0) return;
    p.z.AbwahlWa1 = static_cast<std::uint8_t>(w);
    OffenhaltungSetzen(p);
    AbwahlFolgen(p);
}

}  // namespace kl
