/*
 * Builds the main window's starting state without a toolkit. Entwurf fills a HauptAnsicht from the
 * window description and the option items, and EntwurfSetzen copies that cached design into a
 * view. HauptfensterErzeugen resets the whole Planer, lays the design over it and then runs the
 * numbered start-up steps, which write defaults into the state (z), the working values (a) and the
 * view (v). Later steps rely on earlier ones: the scaling factor comes before the widths, the
 * column lists before the subjects, the additional courses before the hour count, and the
 * Schriftlich flags before the written boxes are shown.
 */
#include "core/start.h"

#include "core/beschreibung.h"
#include "core/darstellen.h"
#include "core/hauptbeschreibung.h"
#include "core/loeschen.h"
#include "core/optionen.h"
#include "core/raster.h"
#include "core/schriftlich.h"
#include "core/stunden.h"

namespace kl {
namespace {

// An option box offering `werte` in that order, with their texts from the option table.
template <class E, std::size_t N>
void Eintraege(Steuerelement& s, const std::array<OptionsText<E>, N>& tabelle, std::initializer_list<E> werte,
               int wahl) {
    // Clearing first means the items replace whatever the box held. The selection goes through
    // Waehle, so a `wahl` outside the list leaves index -1 and keeps the earlier text.
    s.eintraege.clear();
    for (E w : werte) s.eintraege.emplace_back(OptionText(tabelle, w));
    s.Waehle(wahl);
}

}  // namespace

std::string StufenText(int wahlphase) {
    switch (wahlphase) {
        case 1:
            return "Fächerwahlen für die kommende JgSt EF (11)";
        case 2:
            return "Klausurwahlen für die JgSt EF (11), 1. Hj. ";
        case 3:
            return "Klausurwahlen für die JgSt EF (11), 2. Hj. ";
        default:
            return {};
    }
}

namespace {

// The main window at start: what its description shows, and the items the
// logic offers in its boxes.
HauptAnsicht Entwurf() {
    HauptAnsicht v;
    AnfangAusBeschreibung(v, HauptfensterBeschreibung());
    Eintraege(v.Schwerpunkt, kSchwerpunktTexte, {SchwerpunktArtTyp::Naturwissenschaft, SchwerpunktArtTyp::Fremdsprache},
              0);

    for (int i = 0; i < AbiFeldAnzahl; ++i) {
        Steuerelement& feld = AbiSteuer(v, i);
        feld.eintraege.clear();
        // Each Abitur field offers the five names AbiFeldName returns for 0 to 4, with item 0
        // selected.
        for (int k = 0; k < 5; ++k) feld.eintraege.emplace_back(AbiFeldName(k));
        feld.Waehle(0);
    }

    // The default `wahl` is a position among the listed values, not the enum value. Here 1 selects
    // NachEF2, 2 in the next call selects EinVK, and 1 for VK12JNBox selects Nein, matching the
    // defaults HauptfensterErzeugen writes into the state.
    Eintraege(v.AbwEFBox, kAbwahlEFTexte, {AbwahlEFTyp::NachEF1, AbwahlEFTyp::NachEF2}, 1);
    Eintraege(v.VK10EntBox, kVK10ArtTexte,
              {VK10ArtTyp::KeinVK11, VK10ArtTyp::KeinVK12, VK10ArtTyp::EinVK, VK10ArtTyp::ZweiVK}, 2);
    for (Steuerelement* box : {&v.AbwKMBox, &v.AbwEtBox})
        Eintraege(*box, kAbwahlTexte, {AbwahlTyp::Keine, AbwahlTyp::NachQ12, AbwahlTyp::NachQ21}, 0);
    Eintraege(v.AbwWa1Box, kAbwahlTexte, {AbwahlTyp::Keine, AbwahlTyp::NachQ11, AbwahlTyp::NachQ12, AbwahlTyp::NachQ21},
              0);
    Eintraege(v.PKEntBox, kPKArtTexte, {PKArtTyp::Projektkurs, PKArtTyp::Beides}, 0);
    Eintraege(v.LitJNBox, kKMErsatzTexte, {KMErsatzTyp::Keiner, KMErsatzTyp::Vokalpraxis}, 0);
    Eintraege(v.VK12JNBox, kVK12Texte, {VK12Typ::Ja, VK12Typ::Nein}, 1);

    for (Steuerelement* s : {&v.ErsatzFachStartBox, &v.ErsatzFachEndeBox}) {
        s->eintraege.clear();
        // Six half-year items. Start index 0 and end index 5 span half-years 1 to 6, the same
        // range that ErsatzfachVon and ErsatzfachBis receive at start.
        for (int h = 1; h <= 6; ++h) s->eintraege.emplace_back(HalbjahrName(h));
    }
    v.ErsatzFachStartBox.Waehle(0);
    v.ErsatzFachEndeBox.Waehle(5);
    return v;
}

}  // namespace

void EntwurfSetzen(HauptAnsicht& v) {
    // Built once: every start (one per student in the year-group tool) copies it.
    static const HauptAnsicht entwurf = Entwurf();
    v = entwurf;
}

void HauptfensterErzeugen(Planer& p, Datum heute, int bildschirmBreite, int bildschirmHoehe, char dezimaltrenner) {
    // Everything returns to its default first, so a second start for another student keeps nothing
    // from the previous one.
    p = Planer{};
    auto& v = p.v;
    auto& z = p.z;
    auto& a = p.a;
    // The design copy overwrites the whole view, so it has to come before any step below writes
    // into v.
    EntwurfSetzen(v);
    // 1, 2
    a.Stufe = 0;
    a.Dezimaltrenner = dezimaltrenner;
    KalenderSetzen(a, heute);
    // 3
    a.Skalierung = SkalierungBerechnen(bildschirmBreite, bildschirmHoehe);
    // The cells whose width the logic changes get their scaled design width now.
    for (Steuerelement* s : {&v.Wa12, &v.Wa13, &v.Wa21, &v.VK11, &v.Et3, &v.KM3, &v.SP1, &v.Sp2, &v.Sp3})
        s->breite = Skaliert(a, BreiteVoll);
    // These cells get a 70-pixel design width, scaled by the factor set just above in the same way
    // as the full cells.
    for (Steuerelement* s : {&v.Sp1a, &v.SP2a, &v.Sp3a}) s->breite = Skaliert(a, 70);
    // 4
    z.NotenBerechnet = 0;
    v.StufenLabel.text = StufenText(a.Wahlphase);
    v.VersionsLab.text = "Abiturjahrgang " + a.AbiJahrgang + " G9 - Version " + a.Version;
    v.DatumLab.text = DatumAnzeige(a);
    // 5
    z.KMErsatzQ2 = KMErsatzTyp::Keiner;
    z.Vorname.clear();
    z.Nachname.clear();
    z.PKArt = PKArtTyp::Projektkurs;
    v.Wa12.sichtbar = v.Wa13.sichtbar = false;
    z.VK10Art = VK10ArtTyp::EinVK;
    TextZeigen(v.VK10EntBox, OptionText(kVK10ArtTexte, VK10ArtTyp::EinVK));
    z.ZweiteFSSek1 = ZweiteFSTyp::Keine;
    z.VK12Ja = VK12Typ::Nein;
    z.AbwahlEF = AbwahlEFTyp::NachEF2;
    a.AbwahlEFSpaeter = EFSpaeterTyp::Nein;
    z.AbwahlEt = z.AbwahlKM = z.AbwahlWa1 = AbwahlTyp::Keine;
    // 6
    WahlSpalteSetzen(p, RasterTyp::FS1, FSListe.texte);
    WahlSpalteSetzen(p, RasterTyp::FS2, FSListe.texte);
    WahlSpalteSetzen(p, RasterTyp::NW1, NWListe.texte);
    WahlSpalteSetzen(p, RasterTyp::NW2, NWListe.texte);
    z.AlternativPK = FachTyp::leer;
    WahlSpalteSetzen(p, RasterTyp::Sp, ErsatzfachListe.texte);
    // Sport's column is filled but its subject is set to Bi, and the loop below skips the Sp row
    // so that this subject is not cleared again.
    z.Fach(RasterTyp::Sp) = FachTyp::Bi;
    z.ErsatzfachAktiv = ErsatzfachTyp::Aus;
    z.ErsatzfachVon = 1;
    z.ErsatzfachBis = 6;
    WahlSpalteSetzen(p, RasterTyp::GW, GWListe.texte);
    WahlSpalteSetzen(p, RasterTyp::Et, EtListe.texte);
    WahlSpalteSetzen(p, RasterTyp::KM, KMListe.texte);
    WahlSpalteSetzen(p, RasterTyp::Wa1, WaListe.texte);
    WahlSpalteSetzen(p, RasterTyp::Wa2, WaListe.texte);
    WahlSpalteSetzen(p, RasterTyp::VK1, VKListe.texte);
    WahlSpalteSetzen(p, RasterTyp::PK, PKListe.texte);
    WahlSpalteSetzen(p, RasterTyp::VK3, VKListe.texte);
    for (int r = 0; r < RasterTypAnzahl; ++r) {
        if (static_cast<RasterTyp>(r) != RasterTyp::Sp) FachSetzen(p, static_cast<RasterTyp>(r), FachTyp::leer, "");
    }
    // 7
    a.AbiFaecherVerborgen = 0;
    v.VK3Titel.sichtbar = v.WahlVK30.sichtbar = v.VK33.sichtbar = false;
    // 8
    SchwerpunktSetzen(p);
    // 9
    z.AbwahlEt = z.AbwahlKM = z.AbwahlWa1 = AbwahlTyp::Keine;
    v.AbwKMBox.aktiv = v.AbwKMLab.aktiv = v.AbwEtBox.aktiv = v.AbwEtLab.aktiv = false;
    v.AbwWa1Box.aktiv = v.AbwWa1Lab.aktiv = true;
    // 10
    ZusatzkurseSetzen(p);
    // StundenzahlBerechnen reads the additional-course count that ZusatzkurseSetzen has just
    // computed, so the two must run in this order.
    StundenzahlBerechnen(p);
    // 11
    for (int i = 0; i < AbiFeldAnzahl; ++i) AbiSteuer(v, i).Waehle(0);
    for (auto& slot : z.Noten) slot.fill(-1);
    // 12
    v.ErsatzFachStartBox.Waehle(0);
    v.ErsatzFachEndeBox.Waehle(5);
    v.VK10EntBox.Waehle(2);
    v.AbwKMBox.Waehle(0);
    v.AbwEtBox.Waehle(0);
    v.AbwWa1Box.Waehle(0);
    v.PKEntBox.Waehle(0);
    v.LitJNBox.Waehle(0);
    v.LitJNBox.text = "Ku./Mu. bleibt";
    TextZeigen(v.VK12JNBox, "nein");
    v.Schwerpunkt.Waehle(0);
    // 13
    z.Schriftlich = {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    SchriftlichkeitSetzen(p);
}

void AbiFaecherPruefenClick(Planer& p) {
    LeereAbiFelderVerbergen(p);
    p.a.AbiFaecherVerborgen = 1;
    p.v.AufraeumenBut.text = "alle Abiturfächer anzeigen";
}

}  // namespace kl
