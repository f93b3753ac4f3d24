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
#include <string>
#include <vector>

#include "aufzeichnung.h"
#include "check/pruefansicht.h"
#include "anwendung/anwendung.h"
#include "anwendung/ereignistabellen.h"
#include "check/pruefung.h"
#include "core/ereignisse.h"
#include "core/planer.h"
#include "core/start.h"
#include "core/stunden.h"
#include "core/zeichenflaeche.h"
#include "files/abidatei.h"
#include "files/auswahl.h"
#include "files/code128.h"
#include "files/fenster.h"
#include "files/stufe.h"
#include "files/stufendaten.h"
#include "grades/notenausgabe.h"
#include "grades/noteneingabe.h"
#include "grades/notenmodell.h"
#include "sheet/namenseingabe.h"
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

val SteuerJs(const Steuerelement& s) {
    val o = val::object();
    o.set("text", s.text);
    val e = val::array();
    for (const auto& t : s.eintraege) e.call<void>("push", t);
    o.set("eintraege", e);
    o.set("index", s.index);
    o.set("markiert", s.markiert);
    o.set("hinweis", s.hinweis);
    o.set("sichtbar", s.sichtbar);
    o.set("aktiv", s.aktiv);
    o.set("breite", s.breite);
    o.set("farbe", s.farbe ? FarbeJs(*s.farbe) : val::null());
    o.set("schriftfarbe", s.schriftfarbe ? FarbeJs(*s.schriftfarbe) : val::null());
    return o;
}

bool Gleich(const Steuerelement& a, const Steuerelement& b) {
    return a.text == b.text && a.eintraege == b.eintraege && a.index == b.index && a.markiert == b.markiert &&
           a.hinweis == b.hinweis && a.sichtbar == b.sichtbar && a.aktiv == b.aktiv && a.breite == b.breite &&
           a.farbe == b.farbe && a.schriftfarbe == b.schriftfarbe;
}

// The platform's file dialogs: the page has already asked the student (file
// picker, drop) before it sends the click, so "open" takes the file handed in
// and "save" writes into a folder the page reads back to offer the download.
class SeitenDienste : public Fensterdienste {
public:
    // Without a file handed in, the page is told to show its file picker and
    // to send the click again with the chosen file.
    std::optional<fs::path> OeffnenDialog() override {
        auto p = std::exchange(gegeben_, std::nullopt);
        if (!p) dialogVerlangt_ = true;
        return p;
    }
    std::optional<fs::path> SpeichernDialog(const fs::path&, const std::string& vorschlag) override {
        vorschlag_ = vorschlag;
        return kAusgabe / (vorschlag.empty() ? std::string("Laufbahn") : vorschlag);
    }
    // The chooser activates itself when shown, as the desktop window does.
    void SchuelerauswahlZeigen() override { auswahlZeigen_ = true; }
    // A failed file operation reaches the page as a message.
    void Fehler(std::string_view, std::string_view meldung) override {
        if (fehler_) fehler_(std::string(meldung));
    }
    std::function<void(const std::string&)> fehler_;

    bool auswahlZeigen_ = false;
    bool dialogVerlangt_ = false;

    std::optional<fs::path> gegeben_;
    std::string vorschlag_;
};

// Grade-window controls in the order the window lists them.
template <class F> void NotenSteuer(NotenAnsicht& v, F&& f) {
    f("NotenPanel", v.NotenPanel);
    f("EingabeStartBut", v.EingabeStartBut);
    f("NotenAendernBut", v.NotenAendernBut);
    f("AbiturNoteBerechnenBut", v.AbiturNoteBerechnenBut);
    f("FreudeImage", v.FreudeImage);
    f("TrauerImage", v.TrauerImage);
    f("GewerteteKurseBut", v.GewerteteKurseBut);
    f("NichtGewerteteKurseBut", v.NichtGewerteteKurseBut);
    f("DefiziteBut", v.DefiziteBut);
    f("AbiturPruefungenBut", v.AbiturPruefungenBut);
    f("NotenLoeschenBut", v.NotenLoeschenBut);
    f("SchliessBut", v.SchliessBut);
    f("SpeedButton1", v.SpeedButton1);
    f("ListBox1", v.ListBox1);
    f("Edit1", v.Edit1);
    for (int punkte = 15; punkte >= 0; --punkte) f("P" + std::to_string(punkte) + "But", v.PunkteBut(punkte));
}

// The chooser's controls in the order the window lists them.
template <class F> void AuswahlSteuer(AuswahlAnsicht& v, F&& f) {
    f("StufenverzeichnisLab", v.StufenverzeichnisLab);
    f("StufenLab", v.StufenLab);
    f("SchuelerzahlLab", v.SchuelerzahlLab);
    f("SchuelerCombo", v.SchuelerCombo);
    f("OeffnenBut", v.OeffnenBut);
    f("InAnderenverzeichnissenSuchenBut", v.InAnderenverzeichnissenSuchenBut);
    f("LehrerModusBut", v.LehrerModusBut);
    f("SchliessenBut", v.SchliessenBut);
    f("NichtErkanntBox", v.NichtErkanntBox);
    f("ListBox1", v.ListBox1);
}

// The printing seam of the check window: the sheet goes to the page as a
// recording after the event returns.
class SeitenDrucker : public WahlzettelDrucker {
public:
    explicit SeitenDrucker(std::function<void(Planer&)> vorbereiten) : vorbereiten_(std::move(vorbereiten)) {}
    void BerechnungVorbereiten(Planer& p) override { vorbereiten_(p); }
    bool Drucken(Planer&) override {
        gedruckt_ = true;
        return true;
    }
    bool gedruckt_ = false;

private:
    std::function<void(Planer&)> vorbereiten_;
};

}  // namespace

class Kurslotse {
public:
    Kurslotse(int tag, int monat, int jahr) {
        fs::create_directories(kEingabe);
        fs::create_directories(kAusgabe);
        fs::create_directories(kStufe);
        stufe_.Arbeitsverzeichnis = kStufe;
        HauptfensterErzeugen(p_, Datum{tag, monat, jahr}, kBildschirmBreite, kBildschirmHoehe, kDezimaltrenner);
        // The scan panel and teacher controls in their design state, as the desktop window sets them.
        LehrerAnsichtStarten(p_.v);
        AuswahlAnsichtStarten(auswahl_);
        dienste_.fehler_ = [this](const std::string& m) { Melden(m); };
        PruefFensterErzeugen(pruef_, kBildschirmBreite, kBildschirmHoehe, pruef_.AussenBreite, pruef_.AussenHoehe);
        HauptAktivieren();
    }

    // One event. kind: "aenderung" (value = text), "auswahl" (value = index),
    // "markierung" (value = "1"/"0"), "klick", "aktivierung", "maus" (value "x,y"),
    // "bewegung" (value "x,y"), "antwort" (value "ja"/"nein": the answer to a question).
    // Returns { ok, meldungen: [..], fragen: [..] }.
    val Ereignis(const std::string& fenster, const std::string& steuer, const std::string& art,
                 const std::string& wert) {
        meldungen_.clear();
        bool ok = false;
        if (fenster == "TForm1") ok = Haupt(steuer, art, wert);
        else if (fenster == "TForm2") ok = Pruef(steuer, art, wert);
        else if (fenster == "TForm4") ok = Noten(steuer, art, wert);
        else if (fenster == "TForm5") ok = Auswahl(steuer, art, wert);
        AuswahlZeigenWennVerlangt();
        // A file handed in is for this event only: "Öffnen" in teacher mode shows the
        // chooser instead, and a later open dialog must not find a stale file.
        dienste_.gegeben_.reset();
        val o = val::object();
        o.set("ok", ok);
        o.set("dialog", std::string(std::exchange(dienste_.dialogVerlangt_, false) ? "oeffnen" : ""));
        val m = val::array();
        for (const auto& t : meldungen_) m.call<void>("push", t);
        o.set("meldungen", m);
        return o;
    }

    // The controls of a window: all of them, or those changed since the last read.
    val Ansicht(const std::string& fenster, bool nurGeaendert) {
        val o = val::object();
        auto& gesehen = gesehen_[fenster];
        auto eins = [&](std::string_view name, const Steuerelement& s) {
            const std::string n(name);
            auto it = gesehen.find(n);
            if (nurGeaendert && it != gesehen.end() && Gleich(it->second, s)) return;
            gesehen[n] = s;
            o.set(n, SteuerJs(s));
        };
        if (fenster == "TForm1") {
            p_.v.FuerAlle(eins);
        } else if (fenster == "TForm2") {
            pruef_.FuerAlle(eins);
        } else if (fenster == "TForm4") {
            NotenSteuer(nb_.ansicht, eins);
        } else if (fenster == "TForm5") {
            AuswahlSteuer(auswahl_, eins);
        }
        return o;
    }

    std::string Fenstertitel(const std::string& fenster) const {
        if (fenster == "TForm1") return p_.v.Fenstertitel;
        if (fenster == "TForm2") return pruef_.Fenstertitel;
        if (fenster == "TForm4") return std::string(NotenfensterTitel);
        if (fenster == "TForm5") return auswahl_.Fenstertitel;
        return {};
    }
    bool Sichtbar(const std::string& fenster) const {
        if (fenster == "TForm1") return true;
        if (fenster == "TForm2") return pruef_.FensterSichtbar;
        if (fenster == "TForm4") return notenSichtbar_;
        if (fenster == "TForm5") return auswahl_.offen;
        return false;
    }
    val Beschreibung(const std::string&) const { return val::null(); }

    // The teacher chose a year-group directory (copied by the page into
    // `verzeichnis`): from now on as if the planner had been started there.
    val StufeWaehlen(const std::string& verzeichnis) {
        meldungen_.clear();
        auswahl_.offen = false;
        StufenverzeichnisWaehlen(p_, stufe_, verzeichnis);
        HauptAktivieren();
        val o = val::object();
        o.set("ok", true);
        o.set("dialog", std::string(std::exchange(dienste_.dialogVerlangt_, false) ? "oeffnen" : ""));
        val m = val::array();
        for (const auto& t : meldungen_) m.call<void>("push", t);
        o.set("meldungen", m);
        return o;
    }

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

    // The sheet of the last successful "Drucken", or of the current state.
    val Zettel(int tag, int monat, int jahr, int stunde, int minute) {
        Aufzeichnung a(kZettelBreite, kZettelHoehe, val::undefined());
        WahlZettelDruck(a, p_, DruckZeitpunkt{Datum{tag, monat, jahr}, stunde, minute});
        return a.Ergebnis();
    }
    bool ZettelBereit() { return std::exchange(zettelBereit_, false); }

    // The grade table for a drawing area of that size; messen(font, points, bold, text) gives text widths.
    val Notentabelle(int breite, int hoehe, val messen) {
        Aufzeichnung a(breite, hoehe, std::move(messen));
        Bildschirmausgabe(a, p_.z, nb_, p_.a.Dezimaltrenner);
        return a.Ergebnis();
    }

    // For the exactness checks of the page's tests: the record the file would hold.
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
    void Melden(const std::string& m) { meldungen_.push_back(m); }

    void HauptAktivieren() {
        if (auto f = OnActivate(p_, stufe_, dienste_)) Melden(*f);
    }

    void AuswahlZeigenWennVerlangt() {
        if (!std::exchange(dienste_.auswahlZeigen_, false)) return;
        auswahl_.offen = true;
        AuswahlOnActivate(auswahl_, p_, stufe_);
    }

    // The student chooser: each button closes it, and the main window, active
    // again, carries the chosen action out.
    bool Auswahl(const std::string& steuer, const std::string& art, const std::string& wert) {
        if (art == "aktivierung") {
            AuswahlOnActivate(auswahl_, p_, stufe_);
            return true;
        }
        if (art == "auswahl" && steuer == "SchuelerCombo") {
            auswahl_.SchuelerCombo.Waehle(std::atoi(wert.c_str()));
            SchuelerComboClick(auswahl_, p_, stufe_);
            return true;
        }
        if (art != "klick") return false;
        if (steuer == "OeffnenBut") OeffnenButClick(auswahl_, p_, stufe_);
        else if (steuer == "InAnderenverzeichnissenSuchenBut") InAnderenverzeichnissenSuchenButClick(auswahl_, p_, stufe_);
        else if (steuer == "SchliessenBut") SchliessenButClick(auswahl_, p_);
        else if (steuer == "LehrerModusBut") LehrerModusButClick(auswahl_, p_);
        else return false;
        if (!auswahl_.offen) HauptAktivieren();
        return true;
    }

    bool Haupt(const std::string& steuer, const std::string& art, const std::string& wert) {
        if (art == "aktivierung") {
            HauptAktivieren();
            return true;
        }
        if (art == "aenderung") return app_.Senden(FensterHaupt, steuer, EreignisArt::Aenderung, Eingabe::Text(wert));
        if (art == "auswahl")
            return app_.Senden(FensterHaupt, steuer, EreignisArt::Aenderung, Eingabe::Index(std::atoi(wert.c_str())));
        if (art == "markierung")
            return app_.Senden(FensterHaupt, steuer, EreignisArt::Markierung, Eingabe::Haken(wert == "1"));
        if (art != "klick") return false;
        if (steuer == "AbiFaecherPruefen") {
            AbiFaecherPruefenClick(p_);
            PruefFensterAktivieren(p_, pruef_);
            pruef_.FensterSichtbar = true;
            return true;
        }
        return app_.Senden(FensterHaupt, steuer, EreignisArt::Klick);
    }

    bool Pruef(const std::string& steuer, const std::string& art, const std::string& wert) {
        if (art == "aktivierung") {
            PruefFensterAktivieren(p_, pruef_);
            return true;
        }
        Steuerelement* s = pruef_.Finde(steuer);
        if (!s) return false;
        if (art == "aenderung") {
            s->text = wert;
            return true;  // the names are taken from the fields by "Drucken" and "Zurück" only
        }
        if (art == "auswahl") {
            s->Waehle(std::atoi(wert.c_str()));
            if (steuer == "AlternativPKCombo") AlternativPKComboChange(p_, pruef_);
            return true;
        }
        if (art == "markierung") {
            s->markiert = wert == "1";
            if (steuer == "ZweiteFSSek1Box") ZweiteFSSek1BoxClick(p_, pruef_);
            else if (steuer == "I9Sek1Box") I9Sek1BoxClick(p_, pruef_);
            return true;
        }
        if (art != "klick") return false;
        if (steuer == "OKButton") OKButClick(pruef_);
        else if (steuer == "Wahlzetteldrucken") WahlZettelDruckenClick(pruef_);
        else if (steuer == "NotenBerechnungBut") NotenOeffnen();
        else if (steuer == "OKBut") {
            SeitenDrucker d([this](Planer& p) { BerechnungVorbereiten(p, nb_); });
            DruckenButClick(p_, pruef_, d);
            zettelBereit_ = d.gedruckt_;
        } else if (steuer == "ZurueckBut") ZurueckButClick(p_, pruef_);
        else return false;
        return true;
    }

    void NotenOeffnen() {
        notenSichtbar_ = true;
        BerechnungVorbereiten(p_, nb_);
        // Shown, then activated; the start state has the last word.
        StartzustandSetzen(p_.z, nb_);
        NotenfensterAktivieren(nb_);
        StartzustandSetzen(p_.z, nb_);
    }

    static bool Punkt(const std::string& wert, int& x, int& y) {
        const auto komma = wert.find(',');
        if (komma == std::string::npos) return false;
        x = std::atoi(wert.substr(0, komma).c_str());
        y = std::atoi(wert.substr(komma + 1).c_str());
        return true;
    }

    bool Noten(const std::string& steuer, const std::string& art, const std::string& wert) {
        LaufbahnZustand& z = p_.z;
        int x = 0, y = 0;
        if (art == "oeffnen") {
            NotenOeffnen();
            return true;
        }
        if (art == "aktivierung") {
            NotenfensterAktivieren(nb_);
            return true;
        }
        if (art == "maus") return Punkt(wert, x, y) && ZeichenflaecheMouseDown(z, nb_, x, y);
        if (art == "bewegung") {
            if (!Punkt(wert, x, y)) return false;
            ZeichenflaecheMouseMove(z, nb_, x, y);
            return true;
        }
        if (art == "antwort" && steuer == "NotenLoeschenBut") {
            NotenLoeschenClick(z, nb_, wert == "ja");
            return true;
        }
        if (art != "klick") return false;
        if (steuer.size() > 4 && steuer[0] == 'P' && steuer.ends_with("But")) {
            const std::string zahl = steuer.substr(1, steuer.size() - 4);
            if (zahl.empty() || zahl.size() > 2 || zahl.find_first_not_of("0123456789") != std::string::npos)
                return false;
            NoteSetzen(z, nb_, std::atoi(zahl.c_str()));
        } else if (steuer == "EingabeStartBut") EingabeStartButClick(z, nb_);
        else if (steuer == "NotenAendernBut") NotenAendernButClick(nb_);
        else if (steuer == "AbiturNoteBerechnenBut") {
            // The project course's marks are made equal and announced first, as on the desktop.
            FehlendeNotenZaehlen(z, nb_.ansicht);
            if (nb_.ansicht.FehlendeNoten == 0) {
                const std::string m = ProjektkursNoteAngleichen(z);
                if (!m.empty()) Melden(m);
            }
            const std::string spaet = AbiturNoteBerechnenButClick(z, nb_);
            if (!spaet.empty()) Melden(spaet);
        } else if (steuer == "GewerteteKurseBut") GewerteteKurseButClick(nb_);
        else if (steuer == "NichtGewerteteKurseBut") NichtGewerteteKurseButClick(nb_);
        else if (steuer == "DefiziteBut") DefiziteButClick(nb_);
        else if (steuer == "AbiturPruefungenBut") AbiturPruefungenButClick(nb_);
        else if (steuer == "SchliessBut") notenSichtbar_ = false;
        else return false;
        return true;
    }

    Planer p_;
    StufenDaten stufe_;
    SeitenDienste dienste_;
    // The main window's events go through its event table (files and scans included).
    Anwendung app_{p_, stufe_, dienste_};
    PruefAnsicht pruef_;
    Notenberechnung nb_;
    AuswahlAnsicht auswahl_;
    bool zettelBereit_ = false;
    bool notenSichtbar_ = false;
    std::vector<std::string> meldungen_;
    std::map<std::string, std::map<std::string, Steuerelement>> gesehen_;
};

}  // namespace kl::web

EMSCRIPTEN_BINDINGS(kurslotse) {
    using kl::web::Kurslotse;
    emscripten::class_<Kurslotse>("Kurslotse")
        .constructor<int, int, int>()
        .function("ereignis", &Kurslotse::Ereignis)
        .function("ansicht", &Kurslotse::Ansicht)
        .function("fenstertitel", &Kurslotse::Fenstertitel)
        .function("sichtbar", &Kurslotse::Sichtbar)
        .function("beschreibung", &Kurslotse::Beschreibung)
        .function("dateiGeben", &Kurslotse::DateiGeben)
        .function("dateiNehmen", &Kurslotse::DateiNehmen)
        .function("zettel", &Kurslotse::Zettel)
        .function("zettelBereit", &Kurslotse::ZettelBereit)
        .function("notentabelle", &Kurslotse::Notentabelle)
        .function("satz", &Kurslotse::Satz)
        .function("neuberechnungMessen", &Kurslotse::NeuberechnungMessen)
        .function("stufeWaehlen", &Kurslotse::StufeWaehlen);
}
