/*
 * Ties the five windows together behind Anwendung. Each window name selects a description, an
 * event table and a view state, and AnsichtFuerAlle walks a view state control by control for
 * FuerAlle, Ansicht and Steuer. Senden first brings due guidance up to date, then writes the value
 * into the control and dispatches the table row. After main-window changes and the info switch it
 * recomputes the guidance or marks it due. WahlhilfeAnzeigen clears every earlier mark before it
 * fills the status, messages, proposal and list hints, and Stimmigkeit compares a fresh
 * Anwendung's view states with the descriptions and event tables.
 */
#include "anwendung/anwendung.h"

#include <exception>
#include <set>
#include <utility>

#include "anwendung/ereignistabellen.h"
#include "core/raster.h"
#include "core/start.h"
#include "files/stufe.h"

namespace kl {

const FensterBeschreibung& InfofensterBeschreibung();

namespace {

constexpr std::string_view kFenster[] = {FensterHaupt, FensterPruef, FensterInfo, FensterNoten, FensterAuswahl};

// Entry i names texte[i], so this order decides which text topic number i shows and which control
// InfoSteuerName returns for it.
constexpr std::string_view kInfoNamen[InfoThemenAnzahl] = {
    "MemoVertiefungskurse", "MemoProjektkurse",          "ListBoxDefizite",   "ListBoxLeistungskurse",
    "MemoVersetzung",       "ListBoxZentralePruefungen", "MemoAbiturfaecher", "MemoSchwerpunkt",
    "MemoStundenzahlen",    "ListBoxZusatzkurse",        "MemoKlausurwahlen",
};

// Templated on Selbst so one walk serves both a const and a mutable InfoAnsicht; it visits the
// eleven texts, then OKButton, then HinweiseKasten.
template <class Selbst, class F>
void InfoFuerAlle(Selbst& v, F&& f) {
    for (int i = 0; i < InfoThemenAnzahl; ++i) f(kInfoNamen[i], v.texte[static_cast<std::size_t>(i)]);
    f(std::string_view("OKButton"), v.OKButton);
    f(std::string_view("HinweiseKasten"), v.HinweiseKasten);
}

// Calls f(name, control) for every control of a window's view state.
template <class Selbst, class F>
bool AnsichtFuerAlle(Selbst& a, std::string_view fenster, F&& f) {
    // A window name outside the five returns false without calling f; Selbst is templated so the
    // const FuerAlle and the mutable Steuer share this walk.
    if (fenster == FensterHaupt) {
        a.planer.v.FuerAlle(f);
    } else if (fenster == FensterPruef) {
        a.pruef.FuerAlle(f);
    } else if (fenster == FensterInfo) {
        InfoFuerAlle(a.info, f);
    } else if (fenster == FensterNoten) {
        a.noten.ansicht.FuerAlle(f);
    } else if (fenster == FensterAuswahl) {
        a.auswahl.FuerAlle(f);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::span<const std::string_view> Fensternamen() { return kFenster; }

const FensterBeschreibung* Beschreibung(std::string_view fenster) {
    if (fenster == FensterHaupt) return &HauptfensterBeschreibung();
    if (fenster == FensterPruef) return &PruefensterBeschreibung();
    if (fenster == FensterInfo) return &InfofensterBeschreibung();
    if (fenster == FensterNoten) return &NotenfensterBeschreibung();
    if (fenster == FensterAuswahl) return &AuswahlfensterBeschreibung();
    return nullptr;
}

// Copies each row's control name into an owned string and drops the handler; an unknown window
// yields an empty table and so an empty vector.
std::vector<Ereignisbeschreibung> Ereignisse(std::string_view fenster) {
    std::vector<Ereignisbeschreibung> e;
    for (const auto& z : EreignistabelleVon(fenster)) e.push_back({std::string(z.steuer), z.art});
    return e;
}

// Out of range, e.g. -1 or 11, gives an empty view, which InfoAngezeigt takes as no control to
// focus.
std::string_view InfoSteuerName(int thema) {
    return thema >= 0 && thema < InfoThemenAnzahl ? kInfoNamen[thema] : std::string_view();
}

// Controls whose name the description lacks keep their default state, and Stimmigkeit reports
// them.
InfoAnsicht::InfoAnsicht() {
    const FensterBeschreibung& b = InfofensterBeschreibung();
    InfoFuerAlle(*this, [&b](std::string_view name, Steuerelement& s) {
        if (const SteuerBeschreibung* d = b.Finde(name)) AnfangSetzen(s, *d);
    });
}

// The chooser's view is prepared at construction, so it is ready even before Starten runs.
Anwendung::Anwendung(Planer& p, StufenDaten& s, Fensterdienste& d) : planer(p), stufe(s), dienste(d) {
    AuswahlAnsichtStarten(auswahl);
}

void Anwendung::Starten(Datum heute, int bildschirmBreite, int bildschirmHoehe, char dezimaltrenner) {
    // The main window is created first, since the guidance at the end reads its view state.
    HauptfensterErzeugen(planer, heute, bildschirmBreite, bildschirmHoehe, dezimaltrenner);
    // Created once at program start: other screens scale by the width ratio alone.
    PruefFensterErzeugen(pruef, bildschirmBreite, bildschirmHoehe, PruefEntwurfInnenBreite, PruefEntwurfInnenHoehe);
    WahlhilfeNachAenderung();
}

void Anwendung::WahlhilfeNachAenderung() {
    if (wahlhilfeSpaeter)
        wahlhilfeFaellig_ = true;
    else
        WahlhilfeAnzeigen();
}

bool Anwendung::WahlhilfeNachziehen() {
    // The flag is cleared before the guidance runs, so a second call in a row returns false.
    if (!std::exchange(wahlhilfeFaellig_, false)) return false;
    WahlhilfeAnzeigen();
    return true;
}

void Anwendung::WahlhilfeAnzeigen() {
    HauptAnsicht& v = planer.v;
    // Everything is computed afresh; cleared first, the copies the guidance tries
    // its choices on carry none of it.
    v.FuerAlle([](std::string_view, Steuerelement& s) { s.eintragHinweise.clear(); });
    // This also removes the red captions that a selected message set in MeldungGewaehlt.
    for (int r = 0; r < RasterTypAnzahl; ++r) TitelSteuer(v, static_cast<RasterTyp>(r)).schriftfarbe.reset();
    v.WahlhilfeListe.eintraege.clear();
    v.WahlhilfeListe.index = -1;
    v.WahlhilfeListe.text.clear();
    v.VorschlagLab.text.clear();
    v.VorschlagBut.sichtbar = false;
    // Emptied so that MeldungGewaehlt and VorschlagUebernehmen never act on messages or choices of
    // an earlier state.
    wahlhilfe = {};
    // With the switch off, button and panel are hidden and everything stays cleared from the steps
    // above.
    if (!info.HinweiseKasten.markiert) {
        v.WahlhilfeBut.sichtbar = false;
        v.WahlhilfeBut.text.clear();
        v.WahlhilfePanel.sichtbar = false;
        return;
    }
    const Wahlhilfe w = WahlhilfeErmitteln(planer);
    v.WahlhilfeBut.sichtbar = true;
    v.WahlhilfeBut.text = StatusText(w);
    // List entries and wahlhilfe.meldungen grow in step, so list index i refers to meldungen[i].
    for (int i : Regelliste(w.gemeldet)) {
        v.WahlhilfeListe.eintraege.emplace_back(RegelVon(i).meldung);
        wahlhilfe.meldungen.push_back(i);
    }
    // A repair only where it can be near: with many rows still open no one or two changes will do.
    // Tried before the marks are set: its trial copies need not carry them.
    if (w.gemeldet != 0 && w.offen <= 2) {
        const Reparatur r = ReparaturSuchen(planer);
        if (r.vorschlag) {
            v.VorschlagLab.text = r.vorschlag->text;
            v.VorschlagBut.sichtbar = true;
            wahlhilfe.vorschlag = r.vorschlag->wahlen;
        } else if (r.abgeschlossen) {
            v.VorschlagLab.text = KeinVorschlagText;
        }
    }
    // Each finding gives one hint per list entry, applied only if some entry has a non-empty rule
    // set. For example, neu = {0, 0} leaves the control without hints, and a name Finde does not
    // know is skipped.
    for (const Listenbefund& b : w.listen) {
        Steuerelement* s = v.Finde(b.steuer);
        bool markiert = false;
        std::vector<std::string> hinweise;
        for (Regelmenge neu : b.neu) {
            hinweise.push_back(Markierungstext(neu));
            markiert = markiert || neu != 0;
        }
        if (s != nullptr && markiert) s->eintragHinweise = std::move(hinweise);
    }
}

bool Anwendung::Senden(std::string_view fenster, std::string_view steuer, EreignisArt art, const Eingabe& wert) {
    const Ereignistabelle tabelle = EreignistabelleVon(fenster);
    // An unknown window is refused before any state changes.
    if (tabelle.empty()) return false;
    // An event never acts on guidance that is still due (its proposal, its
    // list): the front end's later turn may not have come yet.
    WahlhilfeNachziehen();
    // An empty control name means the window itself (activation, display), which takes no value.
    if (!steuer.empty()) {
        Steuerelement* s = Steuer(fenster, steuer);
        // A false result here means no handler ran and the guidance was not recomputed for this
        // event.
        if (s == nullptr || !EingabeUebernehmen(*s, wert)) return false;
    }
    Ereigniskontext k{planer, this, steuer, wert};
    // The handler and the guidance recompute both run inside this try. An exception from either
    // becomes an error box in this window, and Senden still returns true.
    try {
        Verteilen(tabelle, k, steuer, art);
        // Only the main window changes the course path (the chooser's choice is
        // loaded when the main window becomes active again); the switch lives in
        // the info centre. The guidance's own panel changes nothing of the path.
        const bool eigene =
            steuer == "WahlhilfeBut" || steuer == "WahlhilfeListe" || steuer == "WahlhilfeSchliessenBut";
        if ((fenster == FensterHaupt && !eigene) || (fenster == FensterInfo && steuer == "HinweiseKasten"))
            WahlhilfeNachAenderung();
    } catch (const std::exception& e) {
        dienste.Fehler(fenster, e.what());
    }
    return true;
}

// The std::function is wrapped in a lambda because AnsichtFuerAlle hands each control to a
// templated callable.
void Anwendung::FuerAlle(std::string_view fenster,
                         const std::function<void(std::string_view, const Steuerelement&)>& f) const {
    AnsichtFuerAlle(*this, fenster, [&](std::string_view n, const Steuerelement& s) { f(n, s); });
}

// This is a snapshot: each control is copied, so later events do not change the returned vector.
std::vector<std::pair<std::string, Steuerelement>> Anwendung::Ansicht(std::string_view fenster) const {
    std::vector<std::pair<std::string, Steuerelement>> v;
    FuerAlle(fenster, [&](std::string_view n, const Steuerelement& s) { v.emplace_back(std::string(n), s); });
    return v;
}

Steuerelement* Anwendung::Steuer(std::string_view fenster, std::string_view name) {
    // The main window looks up by name through its own Finde. Other windows are walked and the
    // first control with the name wins, or nullptr when none matches.
    if (fenster == FensterHaupt) return planer.v.Finde(name);
    Steuerelement* treffer = nullptr;
    AnsichtFuerAlle(*this, fenster, [&](std::string_view n, Steuerelement& s) {
        if (treffer == nullptr && n == name) treffer = &s;
    });
    return treffer;
}

const Steuerelement* Anwendung::Steuer(std::string_view fenster, std::string_view name) const {
    return const_cast<Anwendung*>(this)->Steuer(fenster, name);
}

// Main, check and chooser windows take their caption from the view state, which the logic can
// change. The others take it from the description, and unknown windows get an empty string.
std::string Anwendung::Fenstertitel(std::string_view fenster) const {
    if (fenster == FensterHaupt) return planer.v.Fenstertitel;
    if (fenster == FensterPruef) return pruef.Fenstertitel;
    if (fenster == FensterAuswahl) return auswahl.Fenstertitel;
    if (const FensterBeschreibung* b = Beschreibung(fenster)) return b->titel;
    return {};
}

namespace {
// One window's view state of an Anwendung, walked like the view structs.
struct Sicht {
    const Anwendung& a;
    std::string_view fenster;
    template <class F>
    void FuerAlle(F&& f) const {
        a.FuerAlle(fenster, f);
    }
};
}  // namespace

std::vector<std::string> Anwendung::Stimmigkeit() {
    std::vector<std::string> fehler;
    Planer p;
    StufenDaten s;
    // These services' dialogs always return nothing, so no dialog can open during the check.
    Fensterdienste* keine = nullptr;
    struct Still : Fensterdienste {
        std::optional<std::filesystem::path> OeffnenDialog() override { return std::nullopt; }
        std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path&,
                                                             const std::string&) override {
            return std::nullopt;
        }
        void SchuelerauswahlZeigen() override {}
    } still;
    keine = &still;
    // Every view state as it starts, before the start-up sequence changes it.
    EntwurfSetzen(p.v);
    // Starten is never called, so each state is the one construction leaves.
    const auto a = std::make_unique<Anwendung>(p, s, *keine);
    for (std::string_view fenster : Fensternamen()) {
        const FensterBeschreibung* b = Beschreibung(fenster);
        const std::string f(fenster);
        if (b == nullptr) {
            fehler.push_back(f + ": keine Beschreibung");
            continue;
        }
        std::set<std::string, std::less<>> namen;
        for (const auto& st : b->steuer) {
            if (!namen.insert(st.name).second) fehler.push_back(f + ": " + st.name + " doppelt beschrieben");
            // Only names inserted so far count, so a parent described after its child is also
            // reported as unknown.
            if (!st.eltern.empty() && !namen.contains(st.eltern))
                fehler.push_back(f + ": " + st.name + " liegt auf unbekanntem " + st.eltern);
        }
        a->FuerAlle(fenster, [&](std::string_view n, const Steuerelement&) {
            if (!namen.contains(n)) fehler.push_back(f + ": " + std::string(n) + " hat keine Beschreibung");
        });
        for (std::string& z : AnfangAbweichungen(Sicht{*a, fenster}, *b)) fehler.push_back(std::move(z));
        // Rows with an empty control name stand for the window itself and are skipped; every other
        // row's control must be both described and present in the view state.
        for (const auto& z : EreignistabelleVon(fenster)) {
            if (!z.steuer.empty() && !namen.contains(z.steuer))
                fehler.push_back(f + ": Ereignis für unbeschriebenes " + std::string(z.steuer));
            if (!z.steuer.empty() && a->Steuer(fenster, z.steuer) == nullptr)
                fehler.push_back(f + ": Ereignis für " + std::string(z.steuer) + " ohne Ansicht");
        }
    }
    return fehler;
}

}  // namespace kl
