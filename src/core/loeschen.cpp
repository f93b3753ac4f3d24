/*
 * Carries out the reset and tidy buttons on a Planer's course state z, view v and display state a.
 * FaecherLoeschenClick goes through numbered steps. It resets each option box together with the
 * controls it shows or hides, refills every grid row with its choice list and empties it, and
 * clears the Abitur fields, the drops and the sport substitute range. It then recomputes the extra
 * courses, hours, course count, grades and written exams before redrawing. AbiFaecherLoeschenClick
 * clears only the Abitur fields. AufraeumenButClick toggles between hiding the empty Abitur fields
 * and showing all of them.
 */
#include "core/loeschen.h"

#include "core/darstellen.h"
#include "core/optionen.h"
#include "core/raster.h"
#include "core/schriftlich.h"
#include "core/stunden.h"

namespace kl {
namespace {

// The button offers the opposite of the current state: while all fields show it offers hiding, and
// while they are hidden it offers showing.
constexpr std::string_view kVerbergen = "leere Abiturfächer verbergen";
constexpr std::string_view kVerbergenHinweis = "blendet nicht gewählte Abiturfächer aus";
constexpr std::string_view kAnzeigen = "alle Abiturfächer anzeigen";
constexpr std::string_view kAnzeigenHinweis = "stellt wieder alle Eingabemöglichkeiten für Abiturfächer dar";

// Loads the row's choice items first, then sets its subject to leer with an empty cell text.
void ZeileNeu(Planer& p, RasterTyp r, const Auswahlliste& liste) {
    WahlSpalteSetzen(p, r, liste.texte);
    FachSetzen(p, r, FachTyp::leer, "");
}

// Keeps view and state in step for each field: the text is emptied, item 0 is selected and AbiWahl
// becomes 0. Visibility is left unchanged.
void AbiFelderLeeren(Planer& p) {
    for (int i = 0; i < AbiFeldAnzahl; ++i) {
        Steuerelement& feld = AbiSteuer(p.v, i);
        feld.text.clear();
        feld.Waehle(0);
        p.z.AbiWahl[static_cast<std::size_t>(i)] = 0;
    }
}

}  // namespace

void LeereAbiFelderVerbergen(Planer& p) {
    for (int i = 0; i < AbiFeldAnzahl; ++i) {
        Steuerelement& feld = AbiSteuer(p.v, i);
        // Only fields with an empty text are hidden; a filled field keeps its visibility.
        if (feld.text.empty()) feld.sichtbar = false;
    }
}

void FaecherLoeschenClick(Planer& p) {
    auto& v = p.v;
    auto& z = p.z;
    auto& a = p.a;
    // 1
    a.AbiFaecherVerborgen = 0;
    z.NotenBerechnet = 0;
    z.KMErsatzQ2 = KMErsatzTyp::Keiner;
    TextZeigen(v.LitJNBox, "Kunst/Musik bleibt");
    // 2
    z.PKArt = PKArtTyp::Projektkurs;
    v.Wa12.sichtbar = false;
    v.Wa13.sichtbar = false;
    TextZeigen(v.PKEntBox, "Projektkurs");
    // With PKArt set to Projektkurs, Wa1Weiter is false and PKInQ1 is true, so the Q1/Q2 elective
    // cells are hidden and the project course row is shown.
    v.PKTitel.sichtbar = v.PK1.sichtbar = v.WahlPK.sichtbar = true;
    // 3: a newly begun language chosen after clearing keeps the second elective through EF.2
    z.VK10Art = VK10ArtTyp::EinVK;
    TextZeigen(v.VK10EntBox, "ein VTK+11 GKs (2 Wahlfächer)");
    v.VK1Titel.text = "Vertief.ku. Jg10";
    z.AbwahlEF = AbwahlEFTyp::NachEF2;
    a.AbwahlEFSpaeter = EFSpaeterTyp::Ja;
    v.Wa21.breite = Skaliert(a, BreiteVoll);
    TextZeigen(v.AbwEFBox, "nach 2. Hj. EF");
    // The drop box for the second elective is hidden even though its value is set to NachEF2.
    v.AbwEFLab.sichtbar = v.AbwEFBox.sichtbar = false;
    v.AbwEFLab.text = "Abwahl 2. Wahlfa:";
    // 4
    z.VK12Ja = VK12Typ::Nein;
    TextZeigen(v.VK12JNBox, "nein");
    // With VK12Ja set to Nein, the Q2 in-depth course row VK3 is hidden.
    v.VK3Titel.sichtbar = v.WahlVK30.sichtbar = v.VK33.sichtbar = false;
    // 5
    v.Wa12.breite = v.Et3.breite = v.KM3.breite = Skaliert(a, BreiteVoll);
    // 6
    SchwerpunktSetzen(p);
    // 7
    ZeileNeu(p, RasterTyp::FS1, FSListe);
    ZeileNeu(p, RasterTyp::FS2, FSListe);
    ZeileNeu(p, RasterTyp::NW1, NWListe);
    ZeileNeu(p, RasterTyp::NW2, NWListe);
    // 8
    TextZeigen(v.Schwerpunkt, "Naturwissenschaftlicher Schwerpunkt");
    // This call applies the science focus that the box now shows. The call at step 6 runs with
    // whatever focus the box held before, and the call at step 11 runs again once the rows and
    // Abitur fields are empty.
    SchwerpunktSetzen(p);
    // 9
    ZeileNeu(p, RasterTyp::GW, GWListe);
    ZeileNeu(p, RasterTyp::Et, EtListe);
    ZeileNeu(p, RasterTyp::KM, KMListe);
    ZeileNeu(p, RasterTyp::Wa1, WaListe);
    ZeileNeu(p, RasterTyp::Wa2, WaListe);
    ZeileNeu(p, RasterTyp::VK1, VKListe);
    ZeileNeu(p, RasterTyp::PK, PKListe);
    ZeileNeu(p, RasterTyp::VK3, VKListe);
    // 10
    AbiFelderLeeren(p);
    // 11
    SchwerpunktSetzen(p);
    // 12
    z.AbwahlKM = z.AbwahlEt = z.AbwahlWa1 = AbwahlTyp::Keine;
    // Every drop is set to none, and the three boxes and their labels are disabled.
    for (Steuerelement* s : {&v.AbwKMBox, &v.AbwEtBox, &v.AbwWa1Box}) TextZeigen(*s, kKeineAbwahl);
    for (Steuerelement* s : {&v.AbwKMBox, &v.AbwEtBox, &v.AbwWa1Box, &v.AbwKMLab, &v.AbwEtLab, &v.AbwWa1Lab})
        s->aktiv = false;
    v.Et3.sichtbar = v.KM3.sichtbar = true;
    v.Et3.text.clear();
    v.KM3.text.clear();
    // 13: the substitute subject itself stays stored
    z.ErsatzfachAktiv = ErsatzfachTyp::Aus;
    // The range 1..6 spans EF.1 to Q2.2, matching the texts shown in the start and end boxes.
    z.ErsatzfachVon = 1;
    z.ErsatzfachBis = 6;
    TextZeigen(v.ErsatzFachStartBox, "EF.1");
    TextZeigen(v.ErsatzFachEndeBox, "Q2.2");
    // 14
    ZusatzkurseSetzen(p);
    // Hours and course count are computed after ZusatzkurseSetzen has settled the extra courses.
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
    // 15
    for (int e = EintragFS1; e <= NotenEintraege; ++e) NotenVerwerfen(z, e);
    // 16
    z.Schriftlich = {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    SchriftlichkeitSetzen(p);
    // 17
    LaufbahnDarstellen(p);
    // The focus applications and the rebuild above reset AbwahlEFSpaeter because the
    // emptied rows hold no new language; after clearing the value of step 3 stands, so
    // that a newly begun language chosen next keeps the second elective through EF.2.
    a.AbwahlEFSpaeter = EFSpaeterTyp::Ja;
}

void AbiFaecherLoeschenClick(Planer& p) {
    // Unlike the full clear, this drops grades only through EintragKeiner and leaves the grid rows
    // and options untouched.
    NotenVerwerfen(p.z, EintragKeiner);
    AbiFelderLeeren(p);
    SchriftlichkeitSetzen(p);
}

void AufraeumenButClick(Planer& p) {
    auto& v = p.v;
    // An AbiFaecherVerborgen value of 1 means the empty fields are currently hidden, so this
    // branch shows them again.
    if (p.a.AbiFaecherVerborgen == 1) {
        p.a.AbiFaecherVerborgen = 0;
        v.AufraeumenBut.text = kVerbergen;
        v.AufraeumenBut.hinweis = kVerbergenHinweis;
        for (Steuerelement* s :
             {&v.AbiFS1, &v.AbiNW1, &v.AbiDeu, &v.AbiMa, &v.AbiKM, &v.AbiEt, &v.AbiGW, &v.AbiSp, &v.AbiWa1})
            s->sichtbar = true;
        // The row the focus hides keeps its field hidden.
        if (p.z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache) v.AbiFS2.sichtbar = true;
        if (p.z.SchwerpunktArt == SchwerpunktArtTyp::Naturwissenschaft) v.AbiNW2.sichtbar = true;
    } else {
        p.a.AbiFaecherVerborgen = 1;
        v.AufraeumenBut.text = kAnzeigen;
        v.AufraeumenBut.hinweis = kAnzeigenHinweis;
        // Hiding goes by empty text, so fields filled since the last toggle stay visible.
        LeereAbiFelderVerbergen(p);
    }
}

}  // namespace kl
