// The year-group evaluation for the page: kurslotse-stufe's own run on the
// year group the page copied into the module's memory, its report bytes, and
// the selection sheets of the valid students as recorded drawing calls that
// the page turns into PDF files. The same library as the command-line tool.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "aufzeichnung.h"
#include "blockung/einstellungen.h"
#include "core/katalog.h"
#include "files/abidatei.h"
#include "files/stufe.h"
#include "files/stufendaten.h"
#include "sheet/wahlzettel.h"
#include "stufe/bericht.h"
#include "stufe/programm.h"

using emscripten::val;
namespace fs = std::filesystem;

namespace kl::web {
namespace {

// Where the sheets would go; the writer below records them instead, and the
// tool's own check keeps this outside the evaluated directory.
const fs::path kZettelZiel = "/kurslotse/zettel";

// A4 portrait at 600 dpi, as the planner's sheet.
constexpr double kZettelBreite = 4960;
constexpr double kZettelHoehe = 7016;

val Bytes(const std::string& s) {
    return val(emscripten::typed_memory_view(s.size(), reinterpret_cast<const std::uint8_t*>(s.data())))
        .call<val>("slice");
}

val Ausgabe(const stufe::Programmausgabe& a) {
    val o = val::object();
    o.set("status", a.status);
    o.set("aus", Bytes(a.aus));
    o.set("fehler", a.fehler);
    return o;
}

// kurslotse-stufe with these arguments, as if run on that day.
val StufeProgramm(val args, int tag, int monat, int jahr) {
    const auto liste = emscripten::vecFromJSArray<std::string>(args);
    return Ausgabe(stufe::StufeProgrammText(liste, Datum{tag, monat, jahr}));
}

// "--wahlzettel" for the page: { status, fehler, zettel: [{ name, aufzeichnung }] }
// with one sheet per valid student, named as the tool names its PDF files.
val StufeZettel(const std::string& verzeichnis, int tag, int monat, int jahr, int stunde, int minute) {
    val zettel = val::array();
    const DruckZeitpunkt jetzt{Datum{tag, monat, jahr}, stunde, minute};
    // ZIP entries are unpacked on the school's Windows PCs: names Windows
    // takes, and never two that it would take for one.
    std::set<std::string> vergeben;
    const auto zipName = [&](const std::string& name) {
        const std::string sicher = stufe::WindowsDateiname(name);
        const auto punkt = sicher.rfind('.');
        std::string gewaehlt = sicher;
        for (int n = 2;; ++n) {
            std::string schluessel = gewaehlt;
            for (char& c : schluessel) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            if (vergeben.insert(schluessel).second) return gewaehlt;
            gewaehlt = sicher.substr(0, punkt) + " (" + std::to_string(n) + ")" +
                       (punkt == std::string::npos ? std::string() : sicher.substr(punkt));
        }
    };
    const stufe::ZettelSchreiber schreiber = [&](const Laufbahn& p,
                                                 const fs::path& ziel) -> std::optional<std::string> {
        Aufzeichnung a(kZettelBreite, kZettelHoehe, val::undefined());
        WahlZettelDruck(a, p, jetzt);
        val z = val::object();
        z.set("name", zipName(PfadUtf8(ziel.filename())));
        z.set("aufzeichnung", a.Ergebnis());
        zettel.call<void>("push", z);
        return std::nullopt;
    };
    const auto a = stufe::StufeProgrammText({"--wahlzettel", kZettelZiel.string(), verzeichnis},
                                            Datum{tag, monat, jahr}, schreiber);
    val o = Ausgabe(a);
    o.set("zettel", zettel);
    return o;
}

val Texte(const std::vector<std::string>& liste) {
    val l = val::array();
    for (const auto& t : liste) l.call<void>("push", t);
    return l;
}

// The statistics' headings and the page's own, the same for every run.
val Koepfe(val zeilen) {
    val titel = val::object();
    for (const stufe::Statistiktitel& t : stufe::StatistikTitel) {
        if (!t.feld.empty()) titel.set(std::string(t.feld), std::string(t.titel));
    }
    zeilen.set("titel", titel);
    zeilen.set("keine", stufe::Titel(""));
    std::vector<std::string> halbjahre;
    for (int h = 1; h <= 6; ++h) halbjahre.emplace_back(HalbjahrName(h));
    zeilen.set("halbjahre", Texte(halbjahre));
    val koepfe = val::object();
    koepfe.set("schueler", std::string(stufe::AbschnittSchueler));
    koepfe.set("statistik", std::string(stufe::AbschnittStatistik));
    koepfe.set("nachfrage", std::string(stufe::AbschnittNachfrage));
    koepfe.set("fach", std::string(stufe::SpalteFach));
    koepfe.set("anzahl", std::string(stufe::SpalteAnzahl));
    koepfe.set("lkA", std::string(stufe::SpalteLKA));
    koepfe.set("lkB", std::string(stufe::SpalteLKB));
    koepfe.set("abi3", std::string(stufe::SpalteAbi3));
    koepfe.set("abi4", std::string(stufe::SpalteAbi4));
    koepfe.set("art", std::string(stufe::SpalteArt));
    koepfe.set("zeitpunkt", std::string(stufe::SpalteZeitpunkt));
    zeilen.set("koepfe", koepfe);
    val diagramme = val::object();
    diagramme.set("nachfrage", std::string(stufe::AbschnittNachfrage));
    diagramme.set("nachfrageTitel", stufe::NachfrageDiagrammTitel());
    diagramme.set("lkPaare", std::string(stufe::LKPaareDiagramm));
    diagramme.set("lkPaareTitel", stufe::LKPaareDiagrammTitel());
    diagramme.set("lkPaareEcke", stufe::LKPaareDiagrammEcke());
    zeilen.set("diagramme", diagramme);
    return zeilen;
}

// The evaluation for the page, one run of "--csv" (the cells it shows are the
// CSV report's, with the decimal comma): { status, fehler, bericht: null when
// the run evaluated nothing, else { json: the JSON report of that run,
// schueler: { spalten: [{ titel, inhalt }], zeilen, trenner }, zeilen: the
// lines of the text report beside the tables, and the headings } }.
val StufeAuswertung(const std::string& verzeichnis, int tag, int monat, int jahr) {
    static constexpr const char* kInhalte[] = {"text", "zahl", "code", "fehler", "meldungen", "vorschlag"};
    val bericht = val::null();
    const stufe::AuswertungsNehmer nehmer = [&](const stufe::StufenErgebnis& e, const stufe::Statistik& s,
                                                Datum stichtag) {
        val spalten = val::array();
        for (const stufe::Schuelerspalte& sp : stufe::SchuelerSpalten) {
            val sj = val::object();
            sj.set("titel", std::string(sp.titel));
            sj.set("inhalt", std::string(kInhalte[static_cast<std::size_t>(sp.inhalt)]));
            spalten.call<void>("push", sj);
        }
        val reihen = val::array();
        for (const auto& r : stufe::SchuelerTabelle(e)) reihen.call<void>("push", Texte(r));
        val schueler = val::object();
        schueler.set("spalten", spalten);
        schueler.set("zeilen", reihen);
        schueler.set("trenner", std::string(stufe::MeldungenTrenner));

        val zeilen = val::object();
        zeilen.set("stand", stufe::StandText(stichtag));
        zeilen.set("schuelerliste", stufe::SchuelerlisteZeile(e.ListeGelesen, e.NamenslisteZahl));
        zeilen.set("nichtAusgewertet", stufe::NichtAusgewertetZeile(e.NichtAusgewertet));
        zeilen.set("dateien", stufe::DateienZeile(s.Dateien, s.NichtLesbar, s.Gueltig, s.Ungueltig));
        zeilen.set("zusatzkurse", stufe::ZusatzkursZeile(s.ZusatzkursAnzahl));

        bericht = val::object();
        bericht.set("json", stufe::JsonBericht(e, s, stichtag));
        bericht.set("schueler", schueler);
        bericht.set("zeilen", Koepfe(zeilen));
    };
    const auto a = stufe::StufeProgrammText({"--csv", verzeichnis}, Datum{tag, monat, jahr}, {}, nehmer);
    val o = val::object();
    o.set("status", a.status);
    o.set("fehler", a.fehler);
    o.set("bericht", bericht);
    return o;
}

// The year group's folder as the logic looks for it: { ordner: "EF", namensliste:
// "Schüler EF.txt" } (the edition's year level).
val Stufenregeln() {
    val o = val::object();
    o.set("ordner", StufenKurzname(0));
    o.set("namensliste", PfadUtf8(NamenslistenPfad({}, 0).filename()));
    // The blocking's settings beside the student files, and how large they may be.
    o.set("blockungsdatei", std::string(blockung::EinstellungsDatei));
    o.set("blockungsdateiHoechstens", static_cast<double>(blockung::EinstellungsDateiHoechstens));
    return o;
}

// The blocking's settings form as the program has its numbers: { halbjahr:
// { id, beschriftung, option, werte, vorgabe }, zahlen: [{ id, beschriftung,
// option, schluessel, vorgabe, min, max }], datei: { id, beschriftung }, zeit
// (the control of the time limit) }: a
// number goes to the program by its option, or else into the settings by its key.
val Blockungsformular() {
    using namespace kl::blockung;
    val h = val::object();
    h.set("id", std::string("BlockungHalbjahr"));
    h.set("beschriftung", std::string("Halbjahr"));
    h.set("option", std::string("--halbjahr"));
    val werte = val::array();
    for (std::string_view w : Halbjahre) werte.call<void>("push", std::string(w));
    h.set("werte", werte);
    h.set("vorgabe", Einstellungen{}.halbjahr);
    val zahlen = val::array();
    for (const Zahlzeile& z : Zahlangaben) {
        val f = val::object();
        f.set("id", std::string(z.steuer));
        f.set("beschriftung", std::string(z.beschriftung));
        f.set("option", std::string(z.option));
        f.set("schluessel", std::string(z.schluessel));
        f.set("vorgabe", z.vorgabe);
        f.set("min", z.min);
        f.set("max", z.max);
        zahlen.call<void>("push", f);
    }
    val d = val::object();
    d.set("id", std::string("BlockungEinstellungenDatei"));
    d.set("beschriftung", "Regeln (" + std::string(EinstellungsDatei) + ")");
    val o = val::object();
    o.set("halbjahr", h);
    o.set("zahlen", zahlen);
    o.set("datei", d);
    o.set("zeit", std::string(ZahlzeileVon(Zahlangabe::Zeit).steuer));
    return o;
}

// A settings file as the form shows it: { fehler, werte } with the German
// reason it cannot be used ("" when it can), else each value of the file
// by its control in the form (what the file leaves out keeps the default).
// `groesse`: the file's size in bytes, `text` at most its allowed start.
val Blockungseinstellungen(const std::string& text, double groesse) {
    using namespace kl::blockung;
    const std::string name(EinstellungsDatei);
    val o = val::object();
    val werte = val::object();
    o.set("werte", werte);
    if (groesse > static_cast<double>(EinstellungsDateiHoechstens)) {
        o.set("fehler", name + ": " + EinstellungsDateiZuGross());
        return o;
    }
    const auto gelesen = EinstellungenLesen(text);
    if (const auto* f = std::get_if<std::string>(&gelesen)) {
        o.set("fehler", name + ": " + *f);
        return o;
    }
    const Einstellungen& e = std::get<Einstellungen>(gelesen);
    o.set("fehler", std::string());
    werte.set("BlockungHalbjahr", e.halbjahr);
    const auto setzen = [&](Zahlangabe a, int w) { werte.set(std::string(ZahlzeileVon(a).steuer), w); };
    setzen(Zahlangabe::Schienen, e.schienen);
    setzen(Zahlangabe::MaxKursgroesse, e.maxKursgroesse);
    setzen(Zahlangabe::ZielKursgroesse, e.zielKursgroesse);
    return o;
}

// The teachers' bar as the tool names it: { fenster: the evaluation window's
// title, knoepfe: { control name: { text, hinweis } }, csvName, zipName }.
val Lehrertexte() {
    val knoepfe = val::object();
    for (const stufe::Lehrerknopf& k : stufe::LehrerKnoepfe) {
        val knopf = val::object();
        knopf.set("text", std::string(k.text));
        knopf.set("hinweis", std::string(k.hinweis));
        knoepfe.set(std::string(k.name), knopf);
    }
    val o = val::object();
    o.set("fenster", std::string(stufe::Auswertungsname));
    o.set("knoepfe", knoepfe);
    o.set("csvName", stufe::CsvDateiname());
    o.set("zipName", stufe::ZipDateiname());
    return o;
}

// Whether the logic reads a file of that name as a student file.
bool IstSchuelerdatei(const std::string& name) { return IstAbiDatei(Utf8Pfad(name)); }

// German: the folder picked holds no year-level folder, nor is it one; or it holds no files.
std::string OhneStufenordner(const std::string& gewaehlt) { return OhneStufenordnerMeldung(gewaehlt, 0); }
std::string LeererOrdner() { return std::string(LeererOrdnerMeldung); }

}  // namespace
}  // namespace kl::web

EMSCRIPTEN_BINDINGS(kurslotse_stufe) {
    emscripten::function("stufeProgramm", &kl::web::StufeProgramm);
    emscripten::function("stufeZettel", &kl::web::StufeZettel);
    emscripten::function("stufeAuswertung", &kl::web::StufeAuswertung);
    emscripten::function("stufenregeln", &kl::web::Stufenregeln);
    emscripten::function("lehrertexte", &kl::web::Lehrertexte);
    emscripten::function("istSchuelerdatei", &kl::web::IstSchuelerdatei);
    emscripten::function("ohneStufenordner", &kl::web::OhneStufenordner);
    emscripten::function("leererOrdner", &kl::web::LeererOrdner);
    emscripten::function("blockungsformular", &kl::web::Blockungsformular);
    emscripten::function("blockungseinstellungen", &kl::web::Blockungseinstellungen);
}
