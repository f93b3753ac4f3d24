/*
 * Holds each window's event table as a constant array of rows, each naming a control, an event
 * kind and a handler. The small handlers turn an Ereigniskontext into calls of the editing, scan,
 * file, check, grade and chooser logic. Handlers reach the platform and the other views through
 * k.a. Every main-window handler also works with k.a null, doing only its planner part, which
 * HauptSenden uses to drive the main window for the planner alone. Handlers of the other four
 * tables dereference k.a without a check, so they must be reached through Anwendung::Senden. Rows
 * with a null handler only let the control take its value.
 */
#include "anwendung/ereignistabellen.h"

#include <optional>
#include <string>

#include "anwendung/anwendung.h"
#include "anwendung/wahlhilfe.h"
#include "check/pruefung.h"
#include "core/ersatzfach.h"
#include "core/kontrast.h"
#include "core/loeschen.h"
#include "core/optionen.h"
#include "core/raster.h"
#include "core/schriftlich.h"
#include "core/start.h"
#include "core/zeilen.h"
#include "files/abidatei.h"
#include "files/scan.h"
#include "files/stufe.h"
#include "grades/noteneingabe.h"
#include "grades/notenmodell.h"
#include "sheet/namenseingabe.h"

namespace kl {
namespace {

using A = EreignisArt;
using K = Ereigniskontext;

// A handler of the editing rules, which need the planner only.
template <void (*F)(Planer&)>
void Kern(K& k) {
    // F is bound at compile time, so each row holds its own plain function pointer without any
    // captured state.
    F(k.p);
}
// The written box of a row (its Schriftlich entry) and the Abitur field of a row.
template <int Eintrag>
void Schriftl(K& k) {
    // Eintrag is the row's number, e.g. Nr(RasterTyp::FS1) for FS1BoxSchriftl.
    SchriftlBoxChange(k.p, Eintrag);
}
template <AbiIndex Feld>
void Abi(K& k) {
    AbiFeldChange(k.p, Feld);
}

// Nothing happens without a message; callers check k.a before reaching this.
void Fehler(K& k, std::string_view fenster, const std::optional<std::string>& meldung) {
    if (meldung) k.a->dienste.Fehler(fenster, *meldung);
}

// ---- main window: files, year group, scan panel, other windows ----

void LaufbahnPruefen(K& k) {
    // Without an Anwendung the check still runs; only showing the check window needs the services.
    AbiFaecherPruefenClick(k.p);
    if (k.a) k.a->dienste.FensterZeigen(FensterPruef);
}
void InfoZeigen(K& k) {
    if (!k.a) return;
    // Takes the topic of the button whose name matches the event's control; a click from an
    // unlisted control keeps the previous topic, and InfoAngezeigt shows whichever topic is set.
    for (const InfoKnopf& knopf : InfoKnoepfe())
        if (k.steuer == knopf.name) k.a->info.thema = knopf.thema;
    k.a->dienste.FensterZeigen(FensterInfo);
}
void HauptAktiviert(K& k) {
    // The chooser's choice is carried out here, when the main window becomes active again; any
    // message becomes an error box.
    if (k.a) Fehler(k, FensterHaupt, OnActivate(k.p, k.a->stufe, k.a->dienste));
}
void DateiLaden(K& k) {
    if (k.a) Fehler(k, FensterHaupt, DateiLadenClick(k.p, k.a->stufe, k.a->dienste));
}
void DateiSpeichern(K& k) {
    if (k.a) Fehler(k, FensterHaupt, DateiSpeichernClick(k.p, k.a->stufe, k.a->dienste));
}
// Dereferences k.a unchecked; each caller has already returned when k.a is null.
void ScanFokus(K& k) { k.a->dienste.FokusSetzen(FensterHaupt, "ScanEdit"); }
void ScanOeffnen(K& k) {
    if (!k.a) return;
    // The layout chosen in an earlier run, kept by the platform.
    if (const auto wert = k.a->dienste.EinstellungLesen(ScanBelegungEinstellung)) ScanBelegungLesen(k.a->stufe, *wert);
    // Runs after the stored layout is read, so the panel opens with that layout.
    ScanButClick(k.p, k.a->stufe);
    ScanFokus(k);
}
void ScanText(K& k) {
    // Each change of the scan text is decoded at once; a returned message becomes an error box.
    if (k.a) Fehler(k, FensterHaupt, ScanEditChange(k.p, k.a->stufe));
}
void ScanBelegungWaehlen(K& k) {
    if (!k.a) return;
    // The error is held until the new layout is stored, so the setting is written even when the
    // change reports a problem. The error box comes afterwards, then the focus.
    const auto fehler = ScanBelegungBoxChange(k.p, k.a->stufe);
    k.a->dienste.EinstellungSchreiben(ScanBelegungEinstellung, ScanBelegungWert(k.a->stufe));
    Fehler(k, FensterHaupt, fehler);
    ScanFokus(k);
}
void ScanTextLoeschen(K& k) {
    if (!k.a) return;
    ScanTextLoeschenButClick(k.p);
    ScanFokus(k);
}
void ScanSchliessen(K& k) {
    // Closes the panel without moving the focus, unlike the other scan handlers.
    if (k.a) ScanOKClick(k.p);
}
// So that the next scan lands in the scan field again.
void SpeichernKasten(K& k) {
    if (!k.a) return;
    SpeichernCheckBoxClick(k.p);
    ScanFokus(k);
}
void ZurueckKasten(K& k) {
    if (!k.a) return;
    NachScannZurueckChecked(k.p);
    ScanFokus(k);
}
void NaechsterSchueler(K& k) {
    // A returned message becomes an error box in the main window.
    if (k.a) Fehler(k, FensterHaupt, NaechsterSchuelerButClick(k.p, k.a->stufe));
}
void VorherigerSchueler(K& k) {
    if (k.a) Fehler(k, FensterHaupt, VorherigerSchuelerButClick(k.p, k.a->stufe));
}
void StufeSuchen(K& k) {
    // Takes the services itself and reports nothing through Fehler.
    if (k.a) ImStufenVerzeichnisSuchenButClick(k.p, k.a->stufe, k.a->dienste);
}

// ---- main window: guidance while choosing ----

void WahlhilfeUmschalten(K& k) { k.p.v.WahlhilfePanel.sichtbar = !k.p.v.WahlhilfePanel.sichtbar; }
// Only hides the panel; the guidance itself stays as computed.
void WahlhilfeSchliessen(K& k) { k.p.v.WahlhilfePanel.sichtbar = false; }
// A selected message marks the captions of the rows it concerns.
void MeldungGewaehlt(K& k) {
    // Every red caption is removed first, so only the newest selection stays marked.
    if (!k.a) return;
    HauptAnsicht& v = k.p.v;
    for (int r = 0; r < RasterTypAnzahl; ++r) TitelSteuer(v, static_cast<RasterTyp>(r)).schriftfarbe.reset();
    const int i = v.WahlhilfeListe.index;
    // Index -1, when nothing is selected, or any index past the messages leaves no caption marked.
    if (i < 0 || i >= static_cast<int>(k.a->wahlhilfe.meldungen.size())) return;
    for (std::string_view name : BetroffeneSteuer(k.a->wahlhilfe.meldungen[static_cast<std::size_t>(i)])) {
        for (int r = 0; r < RasterTypAnzahl; ++r) {
            const RasterZeile& z = RasterZeileVon(static_cast<RasterTyp>(r));
            // A row is marked when its choice control or its Abitur control carries a name the
            // rule concerns; a row matched by several names simply stays red.
            if ((z.wahl != nullptr && HauptAnsicht::Name(z.wahl) == name) ||
                (z.abi != nullptr && HauptAnsicht::Name(z.abi) == name))
                TitelSteuer(v, static_cast<RasterTyp>(r)).schriftfarbe = farben::RotSchrift;
        }
    }
}
// The proposal is played as the student's own choices.
void VorschlagUebernehmen(K& k) {
    if (!k.a) return;
    // Copied first, because each Senden below recomputes the guidance or brings it up to date,
    // which resets wahlhilfe and with it the proposal being walked.
    const std::vector<Wahl> wahlen = k.a->wahlhilfe.vorschlag;
    // Going through Senden, a choice is refused by a control that will not take it, and its own
    // handler runs as for a student's input.
    for (const Wahl& w : wahlen) k.a->Senden(FensterHaupt, w.steuer, w.art, w.wert);
}

// Rows with no handler: the control takes its value and nothing runs.
constexpr void (*kNur)(K&) = nullptr;

// Verteilen matches a row by control name and event kind. The row with an empty name stands for
// the window itself, and kNur rows make HatHandler false.
constexpr Ereigniszeile<K> kHaupt[] = {
    {"", A::Aktivierung, HauptAktiviert},
    {"Schwerpunkt", A::Aenderung, Kern<SchwerpunktChange>},
    {"Button2", A::Klick, Kern<FaecherLoeschenClick>},
    {"Button1", A::Klick, Kern<AbiFaecherLoeschenClick>},
    {"AbiFaecherPruefen", A::Klick, LaufbahnPruefen},
    {"AufraeumenBut", A::Klick, Kern<AufraeumenButClick>},
    {"ScanBut", A::Klick, ScanOeffnen},
    {SteuerOeffnen, A::Klick, DateiLaden},
    {"Button5", A::Klick, DateiSpeichern},
    {"WahlFS1", A::Aenderung, Kern<WahlFS1Change>},
    {"FS1BoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::FS1)>},
    {"AbiFS1", A::Aenderung, Abi<AbiFS1>},
    {"WahlFS2", A::Aenderung, Kern<WahlFS2Change>},
    {"FS2BoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::FS2)>},
    {"AbiFS2", A::Aenderung, Abi<AbiFS2>},
    {"WahlNW1", A::Aenderung, Kern<WahlNW1Change>},
    {"NW1BoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::NW1)>},
    {"AbiNW1", A::Aenderung, Abi<AbiNW1>},
    {"WahlNW2", A::Aenderung, Kern<WahlNW2Change>},
    {"NW2BoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::NW2)>},
    {"AbiNW2", A::Aenderung, Abi<AbiNW2>},
    {"DeuBoxSchriftl", A::Markierung, kNur},
    {"AbiDeu", A::Aenderung, Abi<AbiDe>},
    {"MaBoxSchriftl", A::Markierung, kNur},
    {"AbiMa", A::Aenderung, Abi<AbiMa>},
    {"SpBoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::Sp)>},
    {"AbiSp", A::Aenderung, Abi<AbiSp>},
    {"WahlGW", A::Aenderung, Kern<WahlGWChange>},
    {"GWBoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::GW)>},
    {"AbiGW", A::Aenderung, Abi<AbiGW>},
    {"WahlEt", A::Aenderung, Kern<WahlEtChange>},
    {"EtBoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::Et)>},
    {"AbiEt", A::Aenderung, Abi<AbiEt>},
    {"WahlKM", A::Aenderung, Kern<WahlKMChange>},
    {"KMBoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::KM)>},
    {"AbiKM", A::Aenderung, Abi<AbiKM>},
    {"WahlWa1", A::Aenderung, Kern<WahlWa1Change>},
    {"Wa1BoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::Wa1)>},
    {"AbiWa1", A::Aenderung, Abi<AbiWa1>},
    {"WahlWa2", A::Aenderung, Kern<WahlWa2Change>},
    {"Wa2BoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::Wa2)>},
    {"WahlVK10", A::Aenderung, Kern<WahlVK10Change>},
    {"Wa3BoxSchriftl", A::Markierung, Schriftl<Nr(RasterTyp::VK1)>},
    {"WahlPK", A::Aenderung, Kern<WahlPKChange>},
    {"ErsatzfachBut", A::Klick, Kern<ErsatzfachButClick>},
    {"WahlVK30", A::Aenderung, Kern<WahlVK30Change>},
    {"LeistungsKurseBut", A::Klick, InfoZeigen},
    {"VertiefungsKurseBut", A::Klick, InfoZeigen},
    {"ProjektkurseBut", A::Klick, InfoZeigen},
    {"VersetzungBut", A::Klick, InfoZeigen},
    {"ErlaubteDefiziteBut", A::Klick, InfoZeigen},
    {"ZentralePruefungBut", A::Klick, InfoZeigen},
    {"AbiturfaecherBut", A::Klick, InfoZeigen},
    {"SchwerpunktBut", A::Klick, InfoZeigen},
    {"StundenzahlBut", A::Klick, InfoZeigen},
    {"ZusatzkurseBut", A::Klick, InfoZeigen},
    {"Button8", A::Klick, InfoZeigen},
    {"AbwEFBox", A::Aenderung, Kern<AbwEFBoxChange>},
    {"VK10EntBox", A::Aenderung, Kern<VK10EntBoxChange>},
    {"AbwKMBox", A::Aenderung, Kern<AbwahlKMChange>},
    {"AbwEtBox", A::Aenderung, Kern<AbwahlEtChange>},
    {"PKEntBox", A::Aenderung, Kern<PKEntBoxChange>},
    {"LitJNBox", A::Aenderung, Kern<LitJNBoxChange>},
    {"VK12JNBox", A::Aenderung, Kern<VK12JNBoxChange>},
    {"AbwWa1Box", A::Aenderung, Kern<AbwahlWa1Change>},
    {"VorherigerSchuelerBut", A::Klick, VorherigerSchueler},
    {"NaechsterSchuelerBut", A::Klick, NaechsterSchueler},
    {"ImStufenVerzeichnisSuchenBut", A::Klick, StufeSuchen},
    {"WahlErsatzfach", A::Aenderung, Kern<WahlErsatzfachChange>},
    {"ErsatzFachStartBox", A::Aenderung, kNur},
    {"ErsatzFachEndeBox", A::Aenderung, kNur},
    {"ErsatzfachWaehlen", A::Klick, Kern<ErstzfachSetzenClick>},
    {"ErsatzfachLoeschen", A::Klick, Kern<ErsatzfachLoeschenClick>},
    {"SpeichernCheckBox", A::Markierung, SpeichernKasten},
    {"NachScanZurueckCheckBox", A::Markierung, ZurueckKasten},
    {"ScanEdit", A::Aenderung, ScanText},
    {"ScanBelegungBox", A::Aenderung, ScanBelegungWaehlen},
    {"Button6", A::Klick, ScanTextLoeschen},
    {"Button7", A::Klick, ScanSchliessen},
    {"WahlhilfeBut", A::Klick, WahlhilfeUmschalten},
    {"WahlhilfeListe", A::Aenderung, MeldungGewaehlt},
    {"VorschlagBut", A::Klick, VorschlagUebernehmen},
    {"WahlhilfeSchliessenBut", A::Klick, WahlhilfeSchliessen},
};

// ---- check window with the name entry ----

// "Drucken": the grade table from the grade window's record, then the printer.
class Drucker : public WahlzettelDrucker {
public:
    // Lives on the stack of Drucken below only while DruckenButClick runs, holding the Anwendung
    // by reference.
    explicit Drucker(Anwendung& a) : a_(a) {}
    // The grade table is computed from the grade window's record before printing.
    void BerechnungVorbereiten(Planer& p) override { kl::BerechnungVorbereiten(p, a_.noten); }
    bool Drucken(Planer& p) override { return a_.dienste.WahlzettelDrucken(p); }

private:
    Anwendung& a_;
};

void PruefSichtbarkeit(K& k) {
    // Closes the check window only when the logic has marked it invisible; otherwise it stays
    // open.
    if (!k.a->pruef.FensterSichtbar) k.a->dienste.FensterSchliessen(FensterPruef);
}
void PruefAktiviert(K& k) { PruefFensterAktivieren(k.p, k.a->pruef); }
void PruefOK(K& k) {
    OKButClick(k.a->pruef);
    PruefSichtbarkeit(k);
}
void ZettelDrucken(K& k) { WahlZettelDruckenClick(k.a->pruef); }
void NotenOeffnen(K& k) {
    // Prepared before the window is shown, so its first display already has the calculation.
    BerechnungVorbereiten(k.p, k.a->noten);
    k.a->dienste.FensterZeigen(FensterNoten);
}
void ZweiteFS(K& k) { ZweiteFSSek1BoxClick(k.p, k.a->pruef); }
void I9(K& k) { I9Sek1BoxClick(k.p, k.a->pruef); }
void AlternativPK(K& k) { AlternativPKComboChange(k.p, k.a->pruef); }
void Drucken(K& k) {
    Drucker d(*k.a);
    DruckenButClick(k.p, k.a->pruef, d);
    PruefSichtbarkeit(k);
}
void Zurueck(K& k) {
    ZurueckButClick(k.p, k.a->pruef);
    PruefSichtbarkeit(k);
}

// Two similar names: OKButton runs OKButClick, while OKBut runs the printing path.
constexpr Ereigniszeile<K> kPruef[] = {
    {"", A::Aktivierung, PruefAktiviert},
    {"OKButton", A::Klick, PruefOK},
    {"Wahlzetteldrucken", A::Klick, ZettelDrucken},
    {"NotenBerechnungBut", A::Klick, NotenOeffnen},
    // The names are taken from the fields only by "Drucken" and "Zurück".
    {"VornameEdit", A::Aenderung, kNur},
    {"NachnameEdit", A::Aenderung, kNur},
    {"ZweiteFSSek1Box", A::Markierung, ZweiteFS},
    {"I9Sek1Box", A::Markierung, I9},
    {"AlternativPKCombo", A::Aenderung, AlternativPK},
    {"OKBut", A::Klick, Drucken},
    {"ZurueckBut", A::Klick, Zurueck},
};

// ---- info centre ----

void InfoAngezeigt(K& k) {
    InfoAnsicht& v = k.a->info;
    // Exactly the current topic's text is visible; a topic outside 0..10 hides all eleven and sets
    // no focus.
    for (int i = 0; i < InfoThemenAnzahl; ++i) v.texte[static_cast<std::size_t>(i)].sichtbar = i == v.thema;
    if (const std::string_view n = InfoSteuerName(v.thema); !n.empty()) k.a->dienste.FokusSetzen(FensterInfo, n);
}
void InfoSchliessen(K& k) { k.a->dienste.FensterSchliessen(FensterInfo); }

constexpr Ereigniszeile<K> kInfo[] = {
    {"", A::Anzeige, InfoAngezeigt},
    {"OKButton", A::Klick, InfoSchliessen},
    // The switch takes its tick; Anwendung::Senden shows or clears the guidance.
    {"HinweiseKasten", A::Markierung, kNur},
};

// ---- grade window ----

void NotenAngezeigt(K& k) { StartzustandSetzen(k.p.z, k.a->noten); }
void NotenAktiviert(K& k) { NotenfensterAktivieren(k.a->noten); }
// The drawing surface's coordinates arrive in k.e.
void NotenMaus(K& k) { ZeichenflaecheMouseDown(k.p.z, k.a->noten, k.e.x, k.e.y); }
void NotenMausbewegung(K& k) { ZeichenflaecheMouseMove(k.p.z, k.a->noten, k.e.x, k.e.y); }
void NotenZelle(K& k) { ZelleWaehlen(k.p.z, k.a->noten, k.e.y, k.e.x); }
template <int Punkte>
void Note(K& k) {
    NoteSetzen(k.p.z, k.a->noten, Punkte);
}
void EingabeStart(K& k) { EingabeStartButClick(k.p.z, k.a->noten); }
void NotenAendern(K& k) { NotenAendernButClick(k.a->noten); }
void AbiturNote(K& k) {
    // The project course's marks are made equal first, and the student reads
    // why on the redrawn table before the evaluation and its picture appear.
    Notenberechnung& nb = k.a->noten;
    // The missing grades are counted first; the project course is adjusted only when none are
    // missing.
    FehlendeNotenZaehlen(k.p.z, nb.ansicht);
    if (nb.ansicht.FehlendeNoten == 0) {
        const std::string meldung = ProjektkursNoteAngleichen(k.p.z);
        if (!meldung.empty()) k.a->dienste.Meldung(FensterNoten, NotenfensterTitel, meldung);
    }
    // A non-empty result is shown as a second message after the evaluation.
    const std::string spaet = AbiturNoteBerechnenButClick(k.p.z, nb);
    if (!spaet.empty()) k.a->dienste.Meldung(FensterNoten, NotenfensterTitel, spaet);
}
void Gewertete(K& k) { GewerteteKurseButClick(k.a->noten); }
void NichtGewertete(K& k) { NichtGewerteteKurseButClick(k.a->noten); }
void Defizite(K& k) { DefiziteButClick(k.a->noten); }
void AbiturPruefungen(K& k) { AbiturPruefungenButClick(k.a->noten); }
void NotenLoeschen(K& k) {
    // The question is asked before anything is deleted, and the answer decides inside
    // NotenLoeschenClick.
    const bool ja = k.a->dienste.Frage(FensterNoten, NotenfensterTitel, NotenLoeschenFrage);
    NotenLoeschenClick(k.p.z, k.a->noten, ja);
}
void NotenSchliessen(K& k) { k.a->dienste.FensterSchliessen(FensterNoten); }

// Two rows share the empty name and differ in kind (display against activation), and
// Zeichenflaeche takes three kinds. Note<P> gives each point button its value, e.g. P7But sets 7.
constexpr Ereigniszeile<K> kNoten[] = {
    {"", A::Anzeige, NotenAngezeigt},
    {"", A::Aktivierung, NotenAktiviert},
    {"Zeichenflaeche", A::Maus, NotenMaus},
    {"Zeichenflaeche", A::Mausbewegung, NotenMausbewegung},
    {"Zeichenflaeche", A::Zelle, NotenZelle},
    {"P15But", A::Klick, Note<15>},
    {"P14But", A::Klick, Note<14>},
    {"P13But", A::Klick, Note<13>},
    {"P12But", A::Klick, Note<12>},
    {"P11But", A::Klick, Note<11>},
    {"P10But", A::Klick, Note<10>},
    {"P9But", A::Klick, Note<9>},
    {"P8But", A::Klick, Note<8>},
    {"P7But", A::Klick, Note<7>},
    {"P6But", A::Klick, Note<6>},
    {"P5But", A::Klick, Note<5>},
    {"P4But", A::Klick, Note<4>},
    {"P3But", A::Klick, Note<3>},
    {"P2But", A::Klick, Note<2>},
    {"P1But", A::Klick, Note<1>},
    {"P0But", A::Klick, Note<0>},
    {"EingabeStartBut", A::Klick, EingabeStart},
    {"NotenAendernBut", A::Klick, NotenAendern},
    {"AbiturNoteBerechnenBut", A::Klick, AbiturNote},
    {"GewerteteKurseBut", A::Klick, Gewertete},
    {"NichtGewerteteKurseBut", A::Klick, NichtGewertete},
    {"DefiziteBut", A::Klick, Defizite},
    {"AbiturPruefungenBut", A::Klick, AbiturPruefungen},
    {"NotenLoeschenBut", A::Klick, NotenLoeschen},
    {"SchliessBut", A::Klick, NotenSchliessen},
};

// ---- student chooser ----

// Each button closes the chooser; the main window carries the action out
// when it becomes active again.
void AuswahlSchliessen(K& k) {
    // The chooser stays open while auswahl.offen is set, which AuswahlAktiviert does on each
    // activation; it closes only after a button handler has cleared it.
    if (k.a->auswahl.offen) return;
    k.a->dienste.FensterSchliessen(FensterAuswahl);
    k.a->dienste.FensterZeigen(FensterHaupt);
}
void AuswahlAktiviert(K& k) {
    // Set before AuswahlOnActivate, so the chooser counts as open from its first step.
    k.a->auswahl.offen = true;
    AuswahlOnActivate(k.a->auswahl, k.p, k.a->stufe);
}
void SchuelerGewaehlt(K& k) { SchuelerComboClick(k.a->auswahl, k.p, k.a->stufe); }
void Oeffnen(K& k) {
    OeffnenButClick(k.a->auswahl, k.p, k.a->stufe);
    AuswahlSchliessen(k);
}
void AndereVerzeichnisse(K& k) {
    InAnderenverzeichnissenSuchenButClick(k.a->auswahl, k.p, k.a->stufe);
    AuswahlSchliessen(k);
}
void LehrerModus(K& k) {
    LehrerModusButClick(k.a->auswahl, k.p);
    AuswahlSchliessen(k);
}
void AuswahlSchliessenKnopf(K& k) {
    SchliessenButClick(k.a->auswahl, k.p);
    AuswahlSchliessen(k);
}

// Every button row ends in AuswahlSchliessen; the selection row does not close the chooser.
constexpr Ereigniszeile<K> kAuswahl[] = {
    {"", A::Aktivierung, AuswahlAktiviert},    {"SchuelerCombo", A::Aenderung, SchuelerGewaehlt},
    {"OeffnenBut", A::Klick, Oeffnen},         {"InAnderenverzeichnissenSuchenBut", A::Klick, AndereVerzeichnisse},
    {"LehrerModusBut", A::Klick, LehrerModus}, {"SchliessenBut", A::Klick, AuswahlSchliessenKnopf},
};

// Drives the main table with no Anwendung. Since k.a is null, handlers do only their planner part;
// unlike Senden, the guidance is not recomputed and exceptions are not caught here. Returns false
// when the control is unknown or refuses the value.
bool HauptSenden(Planer& p, std::string_view steuer, EreignisArt art, const Eingabe& e) {
    Steuerelement* s = p.v.Finde(steuer);
    if (s == nullptr || !EingabeUebernehmen(*s, e)) return false;
    K k{p, nullptr, steuer, e};
    Verteilen(HauptEreignisse(), k, steuer, art);
    return true;
}

}  // namespace

// Each table is a view over a constant array that lives for the whole program.
Ereignistabelle HauptEreignisse() { return kHaupt; }
Ereignistabelle PruefEreignisse() { return kPruef; }
Ereignistabelle InfoEreignisse() { return kInfo; }
Ereignistabelle NotenEreignisse() { return kNoten; }
Ereignistabelle AuswahlEreignisse() { return kAuswahl; }

// An unknown name gives an empty table, which makes Senden return false and Ereignisse empty.
Ereignistabelle EreignistabelleVon(std::string_view fenster) {
    if (fenster == FensterHaupt) return HauptEreignisse();
    if (fenster == FensterPruef) return PruefEreignisse();
    if (fenster == FensterInfo) return InfoEreignisse();
    if (fenster == FensterNoten) return NotenEreignisse();
    if (fenster == FensterAuswahl) return AuswahlEreignisse();
    return {};
}

// Asks the main table only; a kNur row and an unknown pair both give false.
bool HatHandler(std::string_view steuer, EreignisArt art) {
    const auto* z = ZeileFinden(HauptEreignisse(), steuer, art);
    return z != nullptr && z->handler != nullptr;
}

// Each wrapper builds the matching Eingabe and event kind, e.g. Markieren sends A::Markierung with
// Eingabe::Haken(an).
bool TextAendern(Planer& p, std::string_view steuer, std::string_view text) {
    return HauptSenden(p, steuer, A::Aenderung, Eingabe::Text(text));
}
bool IndexWaehlen(Planer& p, std::string_view steuer, int index) {
    return HauptSenden(p, steuer, A::Aenderung, Eingabe::Index(index));
}
bool Markieren(Planer& p, std::string_view steuer, bool an) {
    return HauptSenden(p, steuer, A::Markierung, Eingabe::Haken(an));
}
// Clicks carry no value, so an empty Eingabe is taken.
bool Klicken(Planer& p, std::string_view steuer) { return HauptSenden(p, steuer, A::Klick, Eingabe{}); }

}  // namespace kl
