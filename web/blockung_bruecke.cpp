// The blocking for the page's worker: kurslotse-stufe --blockung's own run
// (the same library and arguments) on the year group the worker copied into
// its module's memory. While it runs, each report of the solver goes to the
// page as the program's JSON and text of the plan so far; the course lists
// the program would draw as PDF come back as data for the page's PDF writer.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "aufzeichnung.h"
#include "blockung/ausgabe.h"
#include "blockung/einstellungen.h"
#include "blockung/kurslisten_zeichnen.h"
#include "blockung/programm.h"
#include "blockung/pruefer.h"

using emscripten::val;

namespace kl::web {
namespace {

using namespace kl::blockung;

double Uhr() { return emscripten_get_now() / 1000.0; }

// A4 portrait at 300 dpi, as the program's PDF.
constexpr double kSeitenBreite = 2480;
constexpr double kSeitenHoehe = 3508;

val Listen(const std::vector<Kursliste>& listen, const std::string& titel) {
    val o = val::object();
    o.set("titel", titel);
    val a = val::array();
    for (const Kursliste& l : listen) {
        val k = val::object();
        k.set("kurs", l.kurs);
        k.set("schienen", val::array(l.schienen));
        val s = val::array();
        for (const auto& z : l.schueler) {
            val x = val::object();
            x.set("nachname", z.nachname);
            x.set("vorname", z.vorname);
            x.set("art", z.art);
            s.call<void>("push", x);
        }
        k.set("schueler", s);
        a.call<void>("push", k);
    }
    o.set("listen", a);
    // The printable lists as recorded drawing calls, a page each, for the page's PDF writer.
    std::vector<std::unique_ptr<Aufzeichnung>> seiten;
    KurslistenZeichnen(listen, titel, [&]() -> Zeichenflaeche& {
        seiten.push_back(std::make_unique<Aufzeichnung>(kSeitenBreite, kSeitenHoehe, val::undefined()));
        return *seiten.back();
    });
    val s = val::array();
    for (const auto& seite : seiten) s.call<void>("push", seite->Ergebnis());
    o.set("seiten", s);
    return o;
}

// The plan of a report as the page keeps it, to have it written out once the
// run is stopped: { schiene, belegung, kollisionsSchranke, streuungsSchranke,
// sekunden, ersterKollisionsfrei }.
val Stand(const Plan& plan, const Fortschritt& f, double ersterKollisionsfrei) {
    val o = val::object();
    o.set("schiene", val::array(plan.schiene));
    val b = val::array();
    for (const auto& z : plan.belegung) b.call<void>("push", val::array(z));
    o.set("belegung", b);
    o.set("kollisionsSchranke", f.kollisionsSchranke);
    o.set("streuungsSchranke", f.streuungsSchranke);
    o.set("sekunden", f.sekunden);
    o.set("ersterKollisionsfrei", ersterKollisionsfrei);
    return o;
}

// The page's kept plan back as a result; nothing when it is not one.
std::optional<Ergebnis> AusStand(const val& stand) {
    if (stand.typeOf().as<std::string>() != "object") return std::nullopt;
    const val schiene = stand["schiene"], belegung = stand["belegung"];
    if (!schiene.isArray() || !belegung.isArray()) return std::nullopt;
    Ergebnis e;
    e.plan = Plan{};
    e.plan->schiene = emscripten::convertJSArrayToNumberVector<int>(schiene);
    const int n = belegung["length"].as<int>();
    for (int i = 0; i < n; ++i) {
        const val z = belegung[i];
        if (!z.isArray()) return std::nullopt;
        e.plan->belegung.push_back(emscripten::convertJSArrayToNumberVector<int>(z));
    }
    const auto zahl = [&](const char* name, double vorgabe) {
        const val v = stand[name];
        return v.typeOf().as<std::string>() == "number" ? v.as<double>() : vorgabe;
    };
    e.kollisionsSchranke = static_cast<int>(zahl("kollisionsSchranke", 0));
    e.streuungsSchranke = static_cast<int>(zahl("streuungsSchranke", 0));
    e.zeitGesamt = zahl("sekunden", 0);
    e.zeitErsterKollisionsfrei = zahl("ersterKollisionsfrei", -1);
    return e;
}

// { status, aus, fehler, text, kurslisten } as the program's exit status, its
// standard output and error, the text form of the result and the course lists
// (null without a plan or without "--kurslisten"). With `stand` (a report's
// plan the page kept, or null) nothing is solved: that plan is written out.
val Blocken(val args, val stand) {
    const auto liste = emscripten::vecFromJSArray<std::string>(args);
    std::ostringstream aus, fehler;
    val kurslisten = val::null();
    const KurslistenPdf pdf = [&](const std::vector<Kursliste>& listen, const std::string& titel,
                                  const std::filesystem::path&) -> std::optional<std::string> {
        kurslisten = Listen(listen, titel);
        return std::nullopt;
    };
    std::string text;
    double zuletzt = -1;
    int kollisionen = -2;
    double ersterKollisionsfrei = -1;
    BlockungsBeobachter b;
    // A quarter second apart, but a change in collisions at once: the first
    // plan without collisions is shown when it is found.
    b.fortschritt = [&](const Problem& p, const Fortschritt& f) {
        if (f.kollisionen == 0 && ersterKollisionsfrei < 0) ersterKollisionsfrei = f.sekunden;
        if (f.kollisionen == kollisionen && f.sekunden - zuletzt < 0.25) return;
        zuletzt = f.sekunden;
        kollisionen = f.kollisionen;
        Ergebnis e;
        e.kollisionsSchranke = f.kollisionsSchranke;
        e.streuungsSchranke = f.streuungsSchranke;
        e.zeitGesamt = f.sekunden;
        e.zeitErsterKollisionsfrei = ersterKollisionsfrei;
        val s = val::null();
        if (f.plan != nullptr) {
            e.plan = *f.plan;
            e.bericht = Pruefen(p, *f.plan);
            s = Stand(*f.plan, f, ersterKollisionsfrei);
        }
        const val melden = val::global("klBlockungMeldung");
        if (!melden.isUndefined()) melden(val(JsonAusgabe(p, e, {})), val(TextAusgabe(p, e, {})), s);
    };
    b.ergebnis = [&](const Problem& p, const Ergebnis& e, const std::vector<std::string>& hinweise) {
        text = TextAusgabe(p, e, hinweise);
    };
    int status = 0;
    if (stand.isNull() || stand.isUndefined()) {
        status = BlockungProgramm(liste, aus, fehler, Uhr, pdf, b);
    } else if (const auto gegeben = AusStand(stand)) {
        status = BlockungProgramm(liste, aus, fehler, Uhr, pdf, b, &*gegeben);
    } else {
        status = 2;
        fehler << "kurslotse-stufe: Der Plan passt nicht zu den Kursen und Schülern dieses Jahrgangs.\n";
    }
    val o = val::object();
    o.set("status", status);
    o.set("aus", aus.str());
    o.set("fehler", fehler.str());
    o.set("text", text);
    o.set("kurslisten", kurslisten);
    return o;
}

// The settings the teacher loaded (or "{}") with the form's numbers that
// have no option of the program (by their key in the settings file, each in
// its range) and the courses pinned in the band matrix as rules; a pin
// replaces the settings' own pins of that course.
// { text, fehler }: the settings file to write, or the German reason.
val EinstellungenMitFest(const std::string& basis, val werte, val fest) {
    val o = val::object();
    o.set("text", std::string());
    auto gelesen = EinstellungenLesen(basis);
    if (const auto* f = std::get_if<std::string>(&gelesen)) {
        o.set("fehler", *f);
        return o;
    }
    Einstellungen e = std::get<Einstellungen>(gelesen);
    for (std::size_t i = 0; i < Zahlangaben.size(); ++i) {
        const auto a = static_cast<Zahlangabe>(i);
        const Zahlzeile& z = Zahlangaben[i];
        int* feld = ZahlIn(e, a);
        const std::string schluessel(z.schluessel);
        if (feld == nullptr || schluessel.empty() || !werte.hasOwnProperty(schluessel.c_str())) continue;
        const val w = werte[schluessel];
        const double d = w.typeOf().as<std::string>() == "number" ? w.as<double>() : -1e300;
        if (!(d >= z.min && d <= z.max) || d != static_cast<double>(static_cast<int>(d))) {
            o.set("fehler", std::string(z.beschriftung) + ": eine ganze Zahl zwischen " + std::to_string(z.min) +
                                " und " + std::to_string(z.max) + ".");
            return o;
        }
        *feld = static_cast<int>(d);
    }
    const int n = fest["length"].as<int>();
    for (int i = 0; i < n; ++i) {
        const val f = fest[i];
        const std::string kurs = f["kurs"].as<std::string>();
        std::erase_if(e.regeln, [&](const Regel& r) {
            return r.art == Regelart::KursFest && r.kurse.size() == 1 && r.kurse[0] == kurs;
        });
        Regel r;
        r.art = Regelart::KursFest;
        r.kurse = {kurs};
        r.schiene = f["schiene"].as<int>();
        e.regeln.push_back(std::move(r));
    }
    o.set("text", EinstellungenSchreiben(e));
    o.set("fehler", std::string());
    return o;
}

}  // namespace
}  // namespace kl::web

EMSCRIPTEN_BINDINGS(kl_blockung) {
    emscripten::function("blocken", &kl::web::Blocken);
    emscripten::function("einstellungenMitFest", &kl::web::EinstellungenMitFest);
}
