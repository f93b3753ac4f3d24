// The bridge between the page and the planner's logic: the page sends events by
// (window, control, kind, value), reads the view state it mirrors, hands files in
// and takes saved files out, and gets the sheet and the grade table as recorded
// drawing calls. Nothing here decides anything a rule decides; it routes only,
// the way the desktop windows do.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "anwendung/anwendung.h"
#include "anwendung/rahmen.h"
#include "aufzeichnung.h"
#include "core/beschreibung.h"
#include "core/planer.h"
#include "core/stunden.h"
#include "files/abidatei.h"
#include "files/aenderungen.h"
#include "files/scan.h"
#include "files/stufe.h"
#include "files/stufendaten.h"
#include "grades/notenausgabe.h"
#include "sheet/wahlzettel.h"

using emscripten::val;
namespace fs = std::filesystem;

namespace kl::web {

namespace {

// The page always runs the logic at the reference screen: the page scales the
// whole window instead, so every width the logic sets stays exact.
constexpr int kBildschirmBreite = 1280;
constexpr int kBildschirmHoehe = 800;
constexpr char kDezimaltrenner = ',';

// A4 portrait at 600 dpi, the desktop's PDF resolution.
constexpr double kZettelBreite = 4960;
constexpr double kZettelHoehe = 7016;

const fs::path kEingabe = "/kurslotse/eingabe";
const fs::path kAusgabe = "/kurslotse/ausgabe";
const fs::path kStufe = "/kurslotse/stufe";

// A JS array: f(x) for each x of the sequence, or the elements themselves
// (strings, numbers) as embind converts them.
template <class Folge, class F>
val Feld(const Folge& folge, F f) {
    val a = val::array();
    for (const auto& x : folge) a.call<void>("push", f(x));
    return a;
}
template <class Folge>
val Feld(const Folge& folge) {
    return Feld(folge, [](const auto& x) { return val(x); });
}

val SteuerJs(const Steuerelement& s) {
    val o = val::object();
    o.set("text", s.text);
    o.set("eintraege", Feld(s.eintraege));
    o.set("index", s.index);
    o.set("markiert", s.markiert);
    o.set("hinweis", s.hinweis);
    o.set("sichtbar", s.sichtbar);
    o.set("aktiv", s.aktiv);
    o.set("breite", s.breite);
    o.set("farbe", s.farbe ? FarbeJs(*s.farbe) : val::null());
    o.set("schriftfarbe", s.schriftfarbe ? FarbeJs(*s.schriftfarbe) : val::null());
    o.set("eintragHinweise", Feld(s.eintragHinweise));
    return o;
}

bool Gleich(const Steuerelement& a, const Steuerelement& b) {
    return a.text == b.text && a.eintraege == b.eintraege && a.index == b.index && a.markiert == b.markiert &&
           a.hinweis == b.hinweis && a.sichtbar == b.sichtbar && a.aktiv == b.aktiv && a.breite == b.breite &&
           a.farbe == b.farbe && a.schriftfarbe == b.schriftfarbe && a.eintragHinweise == b.eintragHinweise;
}

// A description goes to the page as one JSON text that the browser parses:
// built property by property across the bridge (some 9 000 calls for the main
// window) it cost a throttled phone 0.14 s of its start.
void JsonText(std::string& o, std::string_view t) {
    o += '"';
    for (const char c : t) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            o += '\\';
            o += c;
        } else if (u < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            o += "\\u00";
            o += kHex[u >> 4];
            o += kHex[u & 15];
        } else {
            o += c;
        }
    }
    o += '"';
}

// One JSON object, its fields written in order.
class JsonObjekt {
public:
    explicit JsonObjekt(std::string& o) : o_(o) { o_ += '{'; }
    ~JsonObjekt() { o_ += '}'; }
    JsonObjekt(const JsonObjekt&) = delete;
    JsonObjekt& operator=(const JsonObjekt&) = delete;
    // The field's name; its value follows.
    std::string& Feld(std::string_view name) {
        o_ += erstes_ ? "\"" : ",\"";
        erstes_ = false;
        o_ += name;
        o_ += "\":";
        return o_;
    }
    void Text(std::string_view name, std::string_view t) { JsonText(Feld(name), t); }
    void Zahl(std::string_view name, int z) { Feld(name) += std::to_string(z); }
    void Wahr(std::string_view name, bool w) { Feld(name) += w ? "true" : "false"; }
    void Texte(std::string_view name, const std::vector<std::string>& l) {
        std::string& o = Feld(name);
        o += '[';
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (i > 0) o += ',';
            JsonText(o, l[i]);
        }
        o += ']';
    }
    void Farbe(std::string_view name, const std::optional<kl::Farbe>& f) {
        if (!f) {
            Feld(name) += "null";
            return;
        }
        JsonObjekt x(Feld(name));
        x.Zahl("r", f->r);
        x.Zahl("g", f->g);
        x.Zahl("b", f->b);
        x.Zahl("system", static_cast<int>(f->system));
    }
    void Schrift(std::string_view name, const kl::Schrift& s) {
        JsonObjekt x(Feld(name));
        x.Text("familie", s.familie);
        x.Zahl("pixel", s.pixel);
        x.Wahr("fett", s.fett);
    }

private:
    std::string& o_;
    bool erstes_ = true;
};

std::string BeschreibungJson(const FensterBeschreibung& b) {
    static constexpr const char* kArten[] = {"Label", "Knopf", "Auswahl", "Kasten", "Feld",
                                             "Memo",  "Liste", "Tafel",   "Bild",   "Zeichenflaeche"};
    static constexpr const char* kFokus[] = {"Tab", "Klick", "Keiner"};
    static constexpr const char* kRollen[] = {"Bedarf", "Immer", "Keine"};
    std::string t;
    {
        JsonObjekt o(t);
        o.Text("name", b.name);
        o.Text("titel", b.titel);
        o.Zahl("breite", b.breite);
        o.Zahl("hoehe", b.hoehe);
        o.Schrift("schrift", b.schrift);
        o.Farbe("farbe", b.farbe);
        o.Wahr("modal", b.modal);
        std::string& liste = o.Feld("steuer");
        liste += '[';
        for (std::size_t i = 0; i < b.steuer.size(); ++i) {
            const SteuerBeschreibung& s = b.steuer[i];
            if (i > 0) liste += ',';
            JsonObjekt e(liste);
            e.Text("name", s.name);
            e.Text("art", kArten[static_cast<int>(s.art)]);
            e.Text("eltern", s.eltern);
            e.Zahl("x", s.x);
            e.Zahl("y", s.y);
            e.Zahl("breite", s.breite);
            e.Zahl("hoehe", s.hoehe);
            e.Schrift("schrift", s.schrift);
            e.Farbe("farbe", s.farbe);
            e.Farbe("schriftfarbe", s.schriftfarbe);
            e.Text("text", s.text);
            e.Text("hinweis", s.hinweis);
            e.Wahr("sichtbar", s.sichtbar);
            e.Wahr("aktiv", s.aktiv);
            e.Wahr("markiert", s.markiert);
            e.Texte("eintraege", s.eintraege);
            e.Wahr("nurLesen", s.nurLesen);
            e.Wahr("editierbar", s.editierbar);
            e.Text("fokus", kFokus[static_cast<int>(s.fokus)]);
            e.Wahr("rahmen", s.rahmen);
            e.Text("rollbalken", kRollen[static_cast<int>(s.rollbalken)]);
            e.Wahr("umbruch", s.umbruch);
            e.Text("bild", s.bild);
            e.Text("ressource", s.ressource);
            e.Zahl("tabFolge", s.tabFolge);
            {
                JsonObjekt k(e.Feld("klein"));
                k.Text("gruppe", s.klein.gruppe);
                k.Zahl("zeile", s.klein.zeile);
                k.Zahl("spalte", s.klein.spalte);
            }
            JsonObjekt z(e.Feld("zugang"));
            z.Text("name", s.zugang.name);
            z.Text("beschreibung", s.zugang.beschreibung);
            z.Texte("beschriftung", s.zugang.beschriftung);
            z.Zahl("zeile", s.zugang.zeile);
            z.Zahl("spalte", s.zugang.spalte);
            z.Wahr("meldet", s.zugang.meldet);
        }
        liste += ']';
        {
            JsonObjekt tabelle(o.Feld("tabelle"));
            tabelle.Text("name", b.tabelle.name);
            tabelle.Texte("spalten", b.tabelle.spalten);
            tabelle.Texte("zeilen", b.tabelle.zeilen);
        }
        o.Texte("gruppen", b.gruppen);
    }
    return t;
}

// What the platform does for the logic, the page's way: the page has already
// asked for the file (picker, drop) before it sends "Öffnen"; "Speichern"
// writes into a folder the page reads back to offer the download; messages,
// windows to show or close, the focus and the sheet are collected and handed
// to the page with the event's answer. A question needs its answer at once,
// but the page asks in a window of its own: the logic gets "No" (its default
// answer, which leaves everything as it was), the page shows the question, and
// on "Ja" it sends the same event again with that answer given beforehand.
class SeitenDienste : public Fensterdienste {
public:
    // Without a file handed in, the page is told to show its file picker and to
    // send "Öffnen" again with the chosen file.
    std::optional<fs::path> OeffnenDialog() override {
        auto p = std::exchange(gegeben_, std::nullopt);
        if (!p) dialogVerlangt_ = true;
        return p;
    }
    // The bytes go to a folder the page reads back; they count as saved only
    // once the page has handed them on (DateiAbgelegt).
    std::optional<fs::path> SpeichernDialog(const fs::path&, const std::string& vorschlag) override {
        uebergabe_ = true;
        return kAusgabe / (vorschlag.empty() ? std::string("Laufbahn") : vorschlag);
    }
    void SchuelerauswahlZeigen() override { FensterZeigen(FensterAuswahl); }
    void Fehler(std::string_view, std::string_view meldung) override { Melden("Fehler", meldung); }
    void Meldung(std::string_view, std::string_view titel, std::string_view text) override { Melden(titel, text); }
    bool Frage(std::string_view, std::string_view titel, std::string_view text) override {
        if (auto ja = std::exchange(antwort_, std::nullopt)) return *ja;
        frage_ = {std::string(titel), std::string(text)};
        return false;
    }
    bool WahlzettelDrucken(Planer&) override {
        zettel_ = true;
        return true;
    }
    void FensterZeigen(std::string_view f) override {
        sichtbar_.insert(std::string(f));
        neu_.push_back(std::string(f));
    }
    void FensterSchliessen(std::string_view f) override { sichtbar_.erase(std::string(f)); }
    void FokusSetzen(std::string_view f, std::string_view s) override { fokus_ = {std::string(f), std::string(s)}; }
    // The browser's local storage, through the page (which catches a storage
    // the browser refuses): the scanner's layout stays chosen on this device.
    std::optional<std::string> EinstellungLesen(std::string_view schluessel) override {
        const val speicher = val::global("kurslotseEinstellungen");
        if (speicher.isUndefined() || speicher.isNull()) return std::nullopt;
        const val wert = speicher.call<val>("lesen", std::string(schluessel));
        if (!wert.isString()) return std::nullopt;
        return wert.as<std::string>();
    }
    void EinstellungSchreiben(std::string_view schluessel, std::string_view wert) override {
        const val speicher = val::global("kurslotseEinstellungen");
        if (speicher.isUndefined() || speicher.isNull()) return;
        speicher.call<void>("schreiben", std::string(schluessel), std::string(wert));
    }

    void Melden(std::string_view titel, std::string_view text) {
        val m = val::object();
        m.set("titel", std::string(titel));
        m.set("text", std::string(text));
        meldungen_.call<void>("push", m);
    }

    std::optional<fs::path> gegeben_;
    std::optional<bool> antwort_;
    std::pair<std::string, std::string> frage_;
    std::set<std::string> sichtbar_{std::string(FensterHaupt)};
    std::vector<std::string> neu_;
    std::pair<std::string, std::string> fokus_;
    val meldungen_ = val::array();
    bool zettel_ = false;
    bool dialogVerlangt_ = false;
    bool uebergabe_ = false;
};

EreignisArt ArtAus(const std::string& art, bool& gueltig) {
    gueltig = true;
    if (art == "klick") return EreignisArt::Klick;
    if (art == "aenderung" || art == "auswahl") return EreignisArt::Aenderung;
    if (art == "markierung") return EreignisArt::Markierung;
    if (art == "aktivierung") return EreignisArt::Aktivierung;
    if (art == "anzeige") return EreignisArt::Anzeige;
    if (art == "maus") return EreignisArt::Maus;
    if (art == "bewegung") return EreignisArt::Mausbewegung;
    if (art == "zelle") return EreignisArt::Zelle;
    gueltig = false;
    return EreignisArt::Klick;
}

Eingabe WertAus(const std::string& art, const std::string& wert) {
    if (art == "aenderung") return Eingabe::Text(wert);
    if (art == "auswahl") return Eingabe::Index(std::atoi(wert.c_str()));
    if (art == "markierung") return Eingabe::Haken(wert == "1");
    if (art == "maus" || art == "bewegung" || art == "zelle") {
        const auto komma = wert.find(',');
        if (komma == std::string::npos) return {};
        return Eingabe::Punkt(std::atoi(wert.substr(0, komma).c_str()), std::atoi(wert.substr(komma + 1).c_str()));
    }
    return {};
}

}  // namespace

class Kurslotse {
public:
    Kurslotse(int tag, int monat, int jahr) : a_(p_, stufe_, dienste_) {
        fs::create_directories(kEingabe);
        fs::create_directories(kAusgabe);
        fs::create_directories(kStufe);
        stufe_.Arbeitsverzeichnis = kStufe;
        a_.wahlhilfeSpaeter = true;
        a_.Starten(Datum{tag, monat, jahr}, kBildschirmBreite, kBildschirmHoehe, kDezimaltrenner);
        // The guidance as the student left it in this browser (on when never switched).
        if (const auto an = dienste_.EinstellungLesen(HinweiseEinstellung); an && *an == "false")
            a_.Senden(FensterInfo, "HinweiseKasten", EreignisArt::Markierung, Eingabe::Haken(false));
        a_.Senden(FensterHaupt, "", EreignisArt::Aktivierung);
        aenderungen_.Merken(p_);
    }

    // One event (window, control, kind, value). kind: "aenderung" (value = typed
    // text), "auswahl" (value = item index), "markierung" ("1"/"0"), "klick",
    // "aktivierung", "anzeige", "maus"/"bewegung" (value "x,y").
    // Returns { ok, meldungen: [{titel, text}], fokus: [window, control] | null }.
    // A window the logic shows is shown and activated as a desktop window would be.
    val Ereignis(const std::string& fenster, const std::string& steuer, const std::string& art,
                 const std::string& wert) {
        bool gueltig = false;
        const EreignisArt e = ArtAus(art, gueltig);
        const Aenderungsstand vorher = aenderungen_;
        dienste_.uebergabe_ = false;
        const bool ok = gueltig && a_.Senden(fenster, steuer, e, WertAus(art, wert));
        if (ok && fenster == FensterInfo && steuer == "HinweiseKasten")
            dienste_.EinstellungSchreiben(HinweiseEinstellung, a_.info.HinweiseKasten.markiert ? "true" : "false");
        // An answer given for this event's question is for this event only.
        dienste_.antwort_.reset();
        // A file handed in is for this event only: "Öffnen" in teacher mode shows the
        // chooser instead, and a later open dialog must not find a stale file.
        dienste_.gegeben_.reset();
        aenderungen_.Abgleichen(p_);
        // "Speichern" has only reached the page: the browser's save dialog may
        // still be cancelled or the write fail, so the work stays unsaved until
        // the page says the bytes arrived.
        std::error_code fehler;
        if (std::exchange(dienste_.uebergabe_, false) && !fs::is_empty(kAusgabe, fehler))
            aenderungen_.Vorbehalten(p_, vorher);
        return Antwort(ok);
    }

    // The question the page asks before it sends that event ({ titel, text, ja,
    // nein, zuerst, zuerstFenster, zuerstSteuer }), or null when the event goes
    // on without one.
    val Rueckfrage(const std::string& fenster, const std::string& steuer, const std::string& art) {
        bool gueltig = false;
        const EreignisArt e = ArtAus(art, gueltig);
        const auto f = gueltig ? RueckfrageVor(p_, fenster, steuer, e, aenderungen_.Geaendert(p_)) : std::nullopt;
        if (!f) return val::null();
        val o = val::object();
        o.set("titel", f->titel);
        o.set("text", f->text);
        o.set("ja", f->ja);
        o.set("nein", f->nein);
        o.set("zuerst", f->zuerst);
        o.set("zuerstFenster", f->zuerstFenster);
        o.set("zuerstSteuer", f->zuerstSteuer);
        return o;
    }

    // Where the planner puts a window on the reference screen ({ links, oben,
    // breite, hoehe }), or null where the platform places it.
    val Fensterplatz(const std::string& fenster) const {
        const auto f = FensterplatzAuf(fenster, kBildschirmBreite, kBildschirmHoehe);
        if (!f) return val::null();
        val o = val::object();
        o.set("links", f->links);
        o.set("oben", f->oben);
        o.set("breite", f->breite);
        o.set("hoehe", f->hoehe);
        return o;
    }

    // The reference screen the logic runs at ({ breite, hoehe }): the page's screen.
    val Bildschirm() const {
        val o = val::object();
        o.set("breite", kBildschirmBreite);
        o.set("hoehe", kBildschirmHoehe);
        return o;
    }

    // The student's answer to the question the last event asked; the page then
    // sends that event again.
    void AntwortGeben(bool ja) { dienste_.antwort_ = ja; }

    // Whether leaving now would lose work no file has.
    bool Geaendert() { return aenderungen_.Geaendert(p_); }

    // The guidance of the last change, computed once the page has shown the
    // change itself; false when nothing was due (then nothing changed).
    bool HinweiseNachziehen() { return a_.WahlhilfeNachziehen(); }

    // Per message of the guidance's list (in its order), the main-window
    // controls it concerns: the small-screen layout shows each message under
    // the cards of those controls.
    val WahlhilfeOrte() const {
        return Feld(a_.wahlhilfe.meldungen, [](int regel) {
            return Feld(BetroffeneSteuer(regel), [](std::string_view n) { return val(std::string(n)); });
        });
    }

    // The controls of a window: all of them, or those changed since the last read.
    val Ansicht(const std::string& fenster, bool nurGeaendert) {
        val o = val::object();
        auto& gesehen = gesehen_[fenster];
        a_.FuerAlle(fenster, [&](std::string_view name, const Steuerelement& s) {
            const std::string n(name);
            auto it = gesehen.find(n);
            if (nurGeaendert && it != gesehen.end() && Gleich(it->second, s)) return;
            gesehen[n] = s;
            o.set(n, SteuerJs(s));
        });
        return o;
    }

    val Beschreibung(const std::string& fenster) const {
        const FensterBeschreibung* b = kl::Beschreibung(fenster);
        return b ? val::global("JSON").call<val>("parse", BeschreibungJson(*b)) : val::null();
    }
    // The names the page needs before any event: the main window and its "Öffnen".
    val Rollen() const {
        val o = val::object();
        o.set("haupt", std::string(FensterHaupt));
        o.set("oeffnen", std::string(SteuerOeffnen));
        return o;
    }
    val Fensternamen() const {
        return Feld(kl::Fensternamen(), [](std::string_view f) { return val(std::string(f)); });
    }
    std::string Fenstertitel(const std::string& fenster) const { return a_.Fenstertitel(fenster); }
    bool Sichtbar(const std::string& fenster) const { return dienste_.sichtbar_.contains(fenster); }
    // The page closed a window (its close box): as on the desktop, the main window becomes active.
    void Geschlossen(const std::string& fenster) {
        dienste_.sichtbar_.erase(fenster);
        if (fenster == FensterNoten || fenster == FensterPruef) a_.Senden(FensterHaupt, "", EreignisArt::Aktivierung);
    }
    // Start-up check of descriptions, view states and event tables (German lines; empty: all fits).
    val Stimmigkeit() const { return Feld(Anwendung::Stimmigkeit()); }

    // A file the student picked or dropped; the next "Öffnen" click loads it.
    void DateiGeben(const std::string& name, val daten) {
        const auto bytes = emscripten::convertJSArrayToNumberVector<std::uint8_t>(daten);
        fs::remove_all(kEingabe);
        fs::create_directories(kEingabe);
        const fs::path ziel = kEingabe / fs::path(name).filename();
        std::ofstream(ziel, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        dienste_.gegeben_ = ziel;
    }

    // What became of the file DateiNehmen gave: true once its bytes reached a
    // file or the browser took the download; false when the student cancelled
    // the save dialog or the write failed (the planning then stays unsaved).
    void DateiAbgelegt(bool angekommen) { aenderungen_.Uebergeben(angekommen); }

    // The file the last "Speichern" wrote: { name, bytes } or null.
    val DateiNehmen() {
        std::error_code fehler;
        for (const auto& e : fs::directory_iterator(kAusgabe, fehler)) {
            std::ifstream ein(e.path(), std::ios::binary);
            const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
            val o = val::object();
            o.set("name", e.path().filename().string());
            o.set("bytes", val(emscripten::typed_memory_view(inhalt.size(),
                                                             reinterpret_cast<const std::uint8_t*>(inhalt.data())))
                               .call<val>("slice"));
            fs::remove(e.path(), fehler);
            return o;
        }
        return val::null();
    }

    // The teacher chose a year-group directory (copied by the page into
    // `verzeichnis`): from now on as if the planner had been started there.
    // `scanZiel` names where scanned files really go (the teacher's folder, or
    // the downloads), for the scan panel: the copy's path means nothing to them.
    val StufeWaehlen(const std::string& verzeichnis, const std::string& scanZiel) {
        dienste_.FensterSchliessen(FensterAuswahl);
        StufenverzeichnisWaehlen(p_, stufe_, verzeichnis);
        stufe_.ScanZielAnzeige = scanZiel;
        a_.Senden(FensterHaupt, "", EreignisArt::Aktivierung);
        aenderungen_.Abgleichen(p_);
        return Antwort(true);
    }

    // A scan's file did not reach the teacher's folder; the page has set the
    // copy back to what that folder holds. German: what became of the scan.
    std::string ScanNichtAngekommen(const std::string& datei) { return kl::ScanNichtAngekommen(p_, stufe_, datei); }

    // The sheet of the current state at that moment (A4, 600 dpi).
    val Zettel(int tag, int monat, int jahr, int stunde, int minute) {
        Aufzeichnung a(kZettelBreite, kZettelHoehe, val::undefined());
        WahlZettelDruck(a, p_, DruckZeitpunkt{Datum{tag, monat, jahr}, stunde, minute});
        return a.Ergebnis();
    }
    bool ZettelBereit() { return std::exchange(dienste_.zettel_, false); }
    // The file name the desktop proposes when the sheet is printed to a file.
    std::string ZettelName() const { return WahlzettelDateiname(p_.z); }

    // The grade table for a drawing area of that size; messen(font, points, bold, text) gives text widths.
    val Notentabelle(int breite, int hoehe, val messen) {
        Aufzeichnung a(breite, hoehe, std::move(messen));
        Bildschirmausgabe(a, p_.z, a_.noten, p_.a.Dezimaltrenner);
        return a.Ergebnis();
    }

    // The grade table as a form for small screens (see NotenformularBilden):
    // { kopf, fachKopf, spalten, schnittKopf, punkte: [{punkte, steuer, text}],
    // eingabe, zeilen: [{fach, art, gruppe, pruefung, schnitt, zellen: [{name,
    // genommen, note, farbe, marke, wertung}]}], text: [[{text, farbe, grund, fett}]] }.
    val Notenformular() const {
        const kl::Notenformular fo = NotenformularBilden(p_.z, a_.noten, p_.a.Dezimaltrenner);
        val o = val::object();
        o.set("kopf", fo.kopf);
        o.set("fachKopf", fo.fachKopf);
        o.set("spalten", Feld(fo.spalten));
        o.set("schnittKopf", fo.schnittKopf);
        o.set("punkte", Feld(fo.punkte, [](const Punktwahl& p) {
                  val w = val::object();
                  w.set("punkte", p.punkte);
                  w.set("steuer", p.steuer);
                  w.set("text", p.text);
                  return w;
              }));
        o.set("eingabe", fo.eingabe);
        o.set("zeilen", Feld(fo.zeilen, [](const FormularZeile& z) {
                  val e = val::object();
                  e.set("fach", z.fach);
                  e.set("art", z.art);
                  e.set("gruppe", FarbeJs(z.gruppe));
                  e.set("pruefung", z.pruefung);
                  e.set("schnitt", z.schnitt);
                  e.set("zellen", Feld(z.zellen, [](const FormularZelle& c) {
                            val x = val::object();
                            x.set("name", c.name);
                            x.set("genommen", c.genommen);
                            x.set("note", c.note);
                            x.set("farbe", FarbeJs(c.farbe));
                            x.set("marke", c.marke);
                            x.set("wertung", c.wertung);
                            return x;
                        }));
                  return e;
              }));
        o.set("text", Feld(fo.text, [](const auto& zeile) {
                  return Feld(zeile, [](const Textlauf& t) {
                      val x = val::object();
                      x.set("text", t.text);
                      x.set("farbe", FarbeJs(t.farbe));
                      x.set("grund", t.grund ? FarbeJs(*t.grund) : val::null());
                      x.set("fett", t.fett);
                      return x;
                  });
              }));
        return o;
    }

    // The grade table in words for a drawing area of that size (beside the drawing).
    val Notentext(int breite, int hoehe) const {
        const NotenInWorten w = NotenTabelleInWorten(p_.z, a_.noten, p_.a.Dezimaltrenner, breite, hoehe);
        val o = val::object();
        o.set("ueberschrift", w.ueberschrift);
        o.set("spalten", Feld(w.spalten));
        o.set("text", Feld(w.text));
        o.set("zeilen", Feld(w.zeilen, [](const NotenZeileInWorten& z) {
                  val zeile = val::object();
                  zeile.set("fach", z.fach);
                  zeile.set("art", z.art);
                  zeile.set("schnitt", z.schnitt);
                  zeile.set("zellen", Feld(z.zellen, [](const NotenZelleInWorten& c) {
                                val zelle = val::object();
                                zelle.set("name", c.name);
                                zelle.set("note", c.note);
                                zelle.set("belegt", c.belegt);
                                zelle.set("marke", c.marke);
                                zelle.set("wertung", c.wertung);
                                zelle.set("x", c.x);
                                zelle.set("y", c.y);
                                return zelle;
                            }));
                  return zeile;
              }));
        return o;
    }

    // For the page's tests: the record the file would hold now.
    val Satz() {
        const AbiDateiSatz s = SatzBilden(p_.z);
        return val(emscripten::typed_memory_view(s.size(), s.data())).call<val>("slice");
    }

    // Median time of one full recompute in microseconds (for the benchmarks).
    // The page's clock is coarse, so each round times a batch of 1000.
    double NeuberechnungMessen(int runden) {
        constexpr int kStapel = 1000;
        std::vector<double> t;
        for (int i = 0; i < runden; ++i) {
            const auto a = std::chrono::steady_clock::now();
            for (int j = 0; j < kStapel; ++j) StundenzahlBerechnen(p_);
            const auto b = std::chrono::steady_clock::now();
            t.push_back(std::chrono::duration<double, std::micro>(b - a).count() / kStapel);
        }
        std::sort(t.begin(), t.end());
        return t.empty() ? 0 : t[t.size() / 2];
    }

private:
    // A window the logic showed is shown and activated as a desktop window would
    // be; then the answer: { ok, meldungen: [{titel, text}], fokus: [window,
    // control] | null, dialog: "oeffnen" when the logic asked for the open dialog }.
    val Antwort(bool ok) {
        for (int runde = 0; runde < 4 && !dienste_.neu_.empty(); ++runde) {
            const auto neu = std::exchange(dienste_.neu_, {});
            for (const auto& f : neu) {
                if (f != FensterHaupt) a_.Senden(f, "", EreignisArt::Anzeige);
                a_.Senden(f, "", EreignisArt::Aktivierung);
            }
        }
        val o = val::object();
        o.set("ok", ok);
        o.set("meldungen", std::exchange(dienste_.meldungen_, val::array()));
        if (!dienste_.fokus_.first.empty()) {
            val f = val::array();
            f.call<void>("push", dienste_.fokus_.first);
            f.call<void>("push", dienste_.fokus_.second);
            o.set("fokus", f);
            dienste_.fokus_ = {};
        } else {
            o.set("fokus", val::null());
        }
        o.set("dialog", std::string(std::exchange(dienste_.dialogVerlangt_, false) ? "oeffnen" : ""));
        // The logic's question (Yes and No, No preselected), for the page to ask.
        if (auto [titel, text] = std::exchange(dienste_.frage_, {}); !text.empty()) {
            val f = val::object();
            f.set("titel", titel);
            f.set("text", text);
            f.set("ja", std::string("Ja"));
            f.set("nein", std::string("Nein"));
            f.set("zuerst", std::string());
            o.set("frage", f);
        } else {
            o.set("frage", val::null());
        }
        return o;
    }

    Planer p_;
    StufenDaten stufe_;
    SeitenDienste dienste_;
    Anwendung a_;
    Aenderungsstand aenderungen_;
    std::map<std::string, std::map<std::string, Steuerelement>> gesehen_;
};

}  // namespace kl::web

EMSCRIPTEN_BINDINGS(kurslotse) {
    using kl::web::Kurslotse;
    emscripten::class_<Kurslotse>("Kurslotse")
        .constructor<int, int, int>()
        .function("ereignis", &Kurslotse::Ereignis)
        .function("ansicht", &Kurslotse::Ansicht)
        .function("beschreibung", &Kurslotse::Beschreibung)
        .function("rollen", &Kurslotse::Rollen)
        .function("fensternamen", &Kurslotse::Fensternamen)
        .function("fenstertitel", &Kurslotse::Fenstertitel)
        .function("sichtbar", &Kurslotse::Sichtbar)
        .function("geschlossen", &Kurslotse::Geschlossen)
        .function("stimmigkeit", &Kurslotse::Stimmigkeit)
        .function("rueckfrage", &Kurslotse::Rueckfrage)
        .function("fensterplatz", &Kurslotse::Fensterplatz)
        .function("geaendert", &Kurslotse::Geaendert)
        .function("hinweiseNachziehen", &Kurslotse::HinweiseNachziehen)
        .function("wahlhilfeOrte", &Kurslotse::WahlhilfeOrte)
        .function("antwortGeben", &Kurslotse::AntwortGeben)
        .function("bildschirm", &Kurslotse::Bildschirm)
        .function("dateiGeben", &Kurslotse::DateiGeben)
        .function("dateiNehmen", &Kurslotse::DateiNehmen)
        .function("dateiAbgelegt", &Kurslotse::DateiAbgelegt)
        .function("stufeWaehlen", &Kurslotse::StufeWaehlen)
        .function("scanNichtAngekommen", &Kurslotse::ScanNichtAngekommen)
        .function("zettel", &Kurslotse::Zettel)
        .function("zettelBereit", &Kurslotse::ZettelBereit)
        .function("zettelName", &Kurslotse::ZettelName)
        .function("notentabelle", &Kurslotse::Notentabelle)
        .function("notenformular", &Kurslotse::Notenformular)
        .function("notentext", &Kurslotse::Notentext)
        .function("satz", &Kurslotse::Satz)
        .function("neuberechnungMessen", &Kurslotse::NeuberechnungMessen);
}
