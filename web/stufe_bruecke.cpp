// The year-group evaluation for the page: kurslotse-stufe's own run on the
// year group the page copied into the module's memory, its report bytes, and
// the selection sheets of the valid students as recorded drawing calls that
// the page turns into PDF files. The same library as the command-line tool.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "aufzeichnung.h"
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

// The lines of the text report that the page shows beside its tables, for
// the figures of a JSON report (the page's parsed `--json` output), and the
// statistics' headings: { schuelerliste, nichtAusgewertet, dateien,
// zusatzkurse, titel: { <JSON field>: heading }, keine, halbjahre: the six
// half-years' names as the reports write them }.
val StufeZeilen(val json) {
    const auto zahl = [](val v) { return v.isNumber() ? v.as<int>() : 0; };
    val s = json["Statistik"];
    std::array<int, 3> zk{};
    for (int i = 0; i < 3; ++i) zk[static_cast<std::size_t>(i)] = zahl(s["ZusatzkursAnzahl"][i]);
    val o = val::object();
    o.set("schuelerliste", stufe::SchuelerlisteZeile(json["Schuelerliste"].as<bool>(), zahl(json["NamenslisteZahl"])));
    o.set("nichtAusgewertet", stufe::NichtAusgewertetZeile(zahl(json["NichtAusgewertet"])));
    o.set("dateien",
          stufe::DateienZeile(zahl(s["Dateien"]), zahl(s["NichtLesbar"]), zahl(s["Gueltig"]), zahl(s["Ungueltig"])));
    o.set("zusatzkurse", stufe::ZusatzkursZeile(zk));
    val titel = val::object();
    for (const stufe::Statistiktitel& t : stufe::StatistikTitel) {
        if (!t.feld.empty()) titel.set(std::string(t.feld), std::string(t.titel));
    }
    o.set("titel", titel);
    o.set("keine", stufe::Titel(""));
    val halbjahre = val::array();
    for (int h = 1; h <= 6; ++h) halbjahre.call<void>("push", std::string(HalbjahrName(h)));
    o.set("halbjahre", halbjahre);
    return o;
}

}  // namespace
}  // namespace kl::web

EMSCRIPTEN_BINDINGS(kurslotse_stufe) {
    emscripten::function("stufeProgramm", &kl::web::StufeProgramm);
    emscripten::function("stufeZettel", &kl::web::StufeZettel);
    emscripten::function("stufeZeilen", &kl::web::StufeZeilen);
}
