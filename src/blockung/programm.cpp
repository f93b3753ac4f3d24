/*
 * Runs the blocking from the command line. The arguments are parsed into an Aufruf; the settings
 * come from a file and are then overridden by the options. The problem is read either from
 * exchange files, which bring their own courses, or from a year-group directory, for which courses
 * are created. It is then solved, or a result handed in is checked again instead. The text or JSON
 * is printed, the requested files are written, and the exit status reflects the call, the data,
 * the writes and the plan's report.
 */
#include "blockung/programm.h"

#include <charconv>

#include "blockung/einstellungen.h"
#include "blockung/jahrgang.h"
#include "blockung/kurs42.h"
#include "files/ersetzen.h"
#include "files/stufendaten.h"

namespace kl::blockung {
namespace fs = std::filesystem;
namespace {

// Exit statuses: 0 for a plan without collisions that keeps every rule, 1 for bad data, a failed
// write or a flawed plan, 2 for an unusable call.
constexpr int kOk = 0, kUngueltig = 1, kAufruf = 2;

// An empty optional leaves the value from the settings file in place; zeit starts at the default
// from the number table.
struct Aufruf {
    std::string verzeichnis;
    std::optional<int> schienen, maxGroesse;
    double zeit = ZahlzeileVon(Zahlangabe::Zeit).vorgabe;
    std::optional<std::string> einstellungen, halbjahr, kurs42, kurslisten;
    bool json = false, hilfe = false;
};

// The row of a number's command-line option, null for other arguments.
const Zahlzeile* ZahlOption(std::string_view x) {
    // The empty check keeps an empty argument from matching a row that has no option.
    for (const Zahlzeile& z : Zahlangaben)
        if (!z.option.empty() && z.option == x) return &z;
    return nullptr;
}

// The whole text must be digits within [min, max]; from_chars accepts no leading space or '+'.
// "12x" fails because parsing stops before the end, and an overflow sets ec.
std::optional<int> Ganz(const std::string& t, int min, int max) {
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || v < min || v > max) return std::nullopt;
    return v;
}

int Fehler(std::ostream& err, const std::string& text) {
    err << "kurslotse-stufe: " << text << "\nHilfe: kurslotse-stufe --blockung --hilfe\n";
    return kAufruf;
}

// Returns a German message for the first problem, or nullopt once `a` is filled. wert() advances
// i, so a value is never read again as an option; "--blockung" is skipped wherever it appears; the
// first non-option argument is the directory.
std::optional<std::string> Lesen(const std::vector<std::string>& args, Aufruf& a) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& x = args[i];
        auto wert = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (x == "--blockung") continue;
        if (x == "--hilfe" || x == "-h" || x == "--help") {
            a.hilfe = true;
        } else if (x == "--json") {
            a.json = true;
        } else if (const Zahlzeile* z = ZahlOption(x)) {
            const auto w = wert();
            if (!w) return x + " braucht eine Zahl.";
            const auto n = Ganz(*w, z->min, z->max);
            if (!n) return x + ": \"" + *w + "\" ist keine zulässige Zahl.";
            // The matched row is identified by its address, so these comparisons only hold when
            // ZahlzeileVon returns references into the same table ZahlOption searches.
            if (z == &ZahlzeileVon(Zahlangabe::Schienen)) a.schienen = n;
            if (z == &ZahlzeileVon(Zahlangabe::MaxKursgroesse)) a.maxGroesse = n;
            if (z == &ZahlzeileVon(Zahlangabe::Zeit)) a.zeit = *n;
        } else if (x == "--einstellungen" || x == "--halbjahr" || x == "--kurs42" || x == "--kurslisten") {
            const auto w = wert();
            if (!w) return x + " braucht einen Wert.";
            if (x == "--einstellungen") a.einstellungen = w;
            if (x == "--halbjahr") a.halbjahr = w;
            if (x == "--kurs42") a.kurs42 = w;
            if (x == "--kurslisten") a.kurslisten = w;
        } else if (!x.empty() && x[0] == '-') {
            return "Unbekannte Option " + x + ".";
        } else if (a.verzeichnis.empty()) {
            a.verzeichnis = x;
        } else {
            return "Nur ein Verzeichnis angeben.";
        }
    }
    // With --hilfe no directory is needed. HalbjahrNummer returns 0 for a term it does not know.
    if (!a.hilfe && a.verzeichnis.empty()) return "Es fehlt das Verzeichnis des Jahrgangs.";
    if (a.halbjahr && HalbjahrNummer(*a.halbjahr) == 0)
        return "--halbjahr: \"" + *a.halbjahr + "\" ist kein Halbjahr (" + HalbjahreText() + ").";
    return std::nullopt;
}

std::string Dateiname(const std::string& kurs) {
    std::string n;
    // Path separators, ':' and NUL become '_', so the course "M/GK1" is written as "M_GK1.csv"
    // directly inside the target directory.
    for (char c : kurs) n += (c == '/' || c == '\\' || c == ':' || c == '\0') ? '_' : c;
    return n + ".csv";
}

std::optional<std::string> Verzeichnis(const fs::path& p) {
    std::error_code ec;
    // The creation error is ignored and the outcome is judged by is_directory, so a directory that
    // already exists is accepted.
    fs::create_directories(p, ec);
    if (!fs::is_directory(p)) return "Das Verzeichnis \"" + p.string() + "\" kann nicht angelegt werden.";
    return std::nullopt;
}

// A plan handed in from outside fits the problem read here: one band per course
// and one course per choice, each within range (the outputs index by them).
bool PlanPasst(const Problem& p, const Plan& plan) {
    // A band or course of -1 stands for none and is allowed; any other value must index into the
    // problem.
    if (plan.schiene.size() != p.kurse.size() || plan.belegung.size() != p.schueler.size()) return false;
    for (int s : plan.schiene)
        if (s < -1 || s >= p.e.schienen) return false;
    const int kurse = static_cast<int>(p.kurse.size());
    for (std::size_t i = 0; i < p.schueler.size(); ++i) {
        if (plan.belegung[i].size() != p.schueler[i].wahlen.size()) return false;
        for (int k : plan.belegung[i])
            if (k < -1 || k >= kurse) return false;
    }
    return true;
}

}  // namespace

bool IstBlockungsAufruf(const std::vector<std::string>& args) {
    for (const auto& a : args)
        if (a == "--blockung") return true;
    return false;
}

std::string BlockungHilfetext() {
    const auto vorgabe = [](Zahlangabe a) { return std::to_string(ZahlzeileVon(a).vorgabe); };
    return "Aufruf: kurslotse-stufe --blockung [Optionen] VERZEICHNIS\n"
           "\n"
           "Blockt die Kurse eines Halbjahrs: verteilt die Kurse auf Schienen und die Schüler auf die Kurse,\n"
           "so dass niemand zwei Kurse in einer Schiene hat und die Kurse gleich groß sind.\n"
           "VERZEICHNIS ist ein Jahrgang (wie bei der Auswertung) oder ein Ordner mit den Kurs42-Dateien\n"
           "Kurse.txt, Fachwahlen.txt, Schueler.txt und (wahlweise) Blockplan.txt.\n"
           "\n"
           "Optionen:\n"
           "  --schienen N           Anzahl der Schienen (Vorgabe " +
           vorgabe(Zahlangabe::Schienen) +
           ")\n"
           "  --max-kursgroesse N    höchstens N Schüler je Kurs (Vorgabe " +
           vorgabe(Zahlangabe::MaxKursgroesse) +
           ")\n"
           "  --zeit SEKUNDEN        Rechenzeit (Vorgabe " +
           vorgabe(Zahlangabe::Zeit) +
           ")\n"
           "  --einstellungen DATEI  Einstellungen und Regeln (JSON); sonst " +
           std::string(EinstellungsDatei) +
           " im Verzeichnis oder bei den Schülerdateien\n"
           "  --halbjahr HJ          EF.1 (Vorgabe), EF.2, Q1.1, Q1.2, Q2.1 oder Q2.2\n"
           "  --json                 Ergebnis als JSON\n"
           "  --kurs42 ZIEL          schreibt die Kurs42-Dateien des Ergebnisses nach ZIEL\n"
           "  --kurslisten ZIEL      schreibt je Kurs eine CSV-Liste und Kurslisten.pdf nach ZIEL\n";
}

// Each stage that fails returns at once, with 2 for the call and the settings and with 1 for the
// data. From the output onwards, write failures are collected so that every requested file is
// still attempted.
int BlockungProgramm(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::function<double()>& uhr, const KurslistenPdf& pdf,
                     const BlockungsBeobachter& beobachter, const Ergebnis* gegeben) {
    Aufruf a;
    if (auto f = Lesen(args, a)) return Fehler(err, *f);
    if (a.hilfe) {
        out << BlockungHilfetext();
        return kOk;
    }
    const fs::path dir(a.verzeichnis);
    std::error_code ec;
    // An error from exists counts as a missing directory.
    if (!fs::exists(dir, ec)) return Fehler(err, "Das Verzeichnis \"" + a.verzeichnis + "\" gibt es nicht.");

    // Settings: the file beside the data (or the one named), then the command line.
    Einstellungen e;
    // An explicit path that turns out to be missing is an error. Otherwise the directory itself is
    // searched first, then its year-level folder StufenKurzname(0), and when neither has the file
    // the settings stay at their defaults.
    std::optional<fs::path> datei;
    if (a.einstellungen) {
        datei = fs::path(*a.einstellungen);
    } else if (fs::is_directory(dir, ec)) {
        // In the directory named, or beside the student files in its year-level folder.
        for (const fs::path& ort : {dir, dir / StufenKurzname(0)})
            if (fs::is_regular_file(ort / std::string(EinstellungsDatei), ec)) {
                datei = ort / std::string(EinstellungsDatei);
                break;
            }
    }
    if (datei) {
        const KleineDatei f = KleineDateiLesen(*datei, EinstellungsDateiHoechstens);
        if (std::holds_alternative<KleineDateiFehlt>(f))
            return Fehler(err, "Die Einstellungsdatei \"" + datei->string() + "\" gibt es nicht.");
        if (const auto* x = std::get_if<KleineDateiFehler>(&f))
            return Fehler(err, "Die Einstellungsdatei \"" + datei->string() + "\": " + x->grund);
        auto gelesen = EinstellungenLesen(std::get<std::string>(f));
        if (const auto* m = std::get_if<std::string>(&gelesen)) return Fehler(err, *m);
        e = std::get<Einstellungen>(gelesen);
    }
    // The options are applied after the file, so they take precedence over it.
    if (a.schienen) e.schienen = *a.schienen;
    if (a.maxGroesse) e.maxKursgroesse = *a.maxGroesse;
    if (a.halbjahr) e.halbjahr = *a.halbjahr;
    // Checked after the overrides because the term can come from the file.
    if (HalbjahrNummer(e.halbjahr) == 0) return Fehler(err, "Einstellungen: \"" + e.halbjahr + "\" ist kein Halbjahr.");

    Problem p;
    std::vector<std::string> hinweise;
    std::optional<Kurs42Daten> vorlage;
    // Exchange files bring their own courses and are kept as a template for writing them back; the
    // settings are passed in when the problem is built from them.
    if (fs::is_directory(dir, ec) && IstKurs42Verzeichnis(dir)) {
        auto d = Kurs42Lesen(dir);
        if (const auto* m = std::get_if<std::string>(&d)) {
            err << "kurslotse-stufe: " << *m << "\n";
            return kUngueltig;
        }
        vorlage = std::get<Kurs42Daten>(d);
        auto k = ProblemAusKurs42(*vorlage, e);
        if (const auto* m = std::get_if<std::string>(&k)) {
            err << "kurslotse-stufe: " << *m << "\n";
            return kUngueltig;
        }
        auto& kp = std::get<Kurs42Problem>(k);
        p = std::move(kp.problem);
        hinweise = std::move(kp.hinweise);
    } else {
        auto j = JahrgangLesen(dir, HalbjahrNummer(e.halbjahr));
        if (const auto* m = std::get_if<std::string>(&j)) {
            err << "kurslotse-stufe: " << *m << "\n";
            return kUngueltig;
        }
        auto& jp = std::get<JahrgangsProblem>(j);
        p = std::move(jp.problem);
        // Must come before KurseAnlegen, which reads the course counts, sizes and ignore rules
        // from p.e.
        p.e = e;
        hinweise = std::move(jp.hinweise);
        KurseAnlegen(p);
    }

    Ergebnis erg;
    if (gegeben != nullptr) {
        // The plan is checked to fit before Pruefen and the outputs, which index by it; the report
        // is then recomputed for this problem, and the result is marked as stopped and not
        // optimal.
        if (!gegeben->plan || !PlanPasst(p, *gegeben->plan)) {
            err << "kurslotse-stufe: Der Plan passt nicht zu den Kursen und Schülern dieses Jahrgangs.\n";
            return kUngueltig;
        }
        erg = *gegeben;
        erg.bericht = Pruefen(p, *erg.plan);
        erg.abgebrochen = true;
        erg.optimal = false;
    } else {
        Loeseroptionen o;
        o.zeit = a.zeit;
        o.uhr = uhr;
        // The lambda captures p by reference, and p lives until this function returns.
        if (beobachter.fortschritt) o.meldung = [&](const Fortschritt& f) { beobachter.fortschritt(p, f); };
        erg = Blocken(p, o);
    }
    if (beobachter.ergebnis) beobachter.ergebnis(p, erg, hinweise);
    out << (a.json ? JsonAusgabe(p, erg, hinweise) : TextAusgabe(p, erg, hinweise));
    out.flush();
    // The stream state is tested after the flush, so output that was buffered but not written also
    // counts as a failure.
    if (!out) {
        err << "kurslotse-stufe: Das Ergebnis konnte nicht vollständig geschrieben werden.\n";
        return kUngueltig;
    }

    bool schreibfehler = false;
    if (erg.plan && a.kurs42) {
        if (auto f = Verzeichnis(*a.kurs42)) {
            err << "kurslotse-stufe: " << *f << "\n";
            schreibfehler = true;
        } else if (auto g = Kurs42Schreiben(Kurs42AusPlan(p, *erg.plan, vorlage ? &*vorlage : nullptr), *a.kurs42)) {
            err << "kurslotse-stufe: " << *g << "\n";
            schreibfehler = true;
        }
    }
    if (erg.plan && a.kurslisten) {
        const auto listen = KurslistenBilden(p, *erg.plan);
        if (auto f = Verzeichnis(*a.kurslisten)) {
            err << "kurslotse-stufe: " << *f << "\n";
            schreibfehler = true;
        } else {
            // A failed CSV is reported and the remaining lists are still written.
            for (const auto& l : listen)
                if (auto g = DateiErsetzen(fs::path(*a.kurslisten) / Dateiname(l.kurs), KurslisteCsv(l))) {
                    err << "kurslotse-stufe: " << Dateiname(l.kurs) << ": " << *g << "\n";
                    schreibfehler = true;
                }
            // Without a PDF writer, asking for course lists fails with 1 after the CSV files have
            // been written.
            if (!pdf) {
                err << "kurslotse-stufe: Die PDF-Ausgabe der Kurslisten ist in diesem Programm nicht verfügbar.\n";
                schreibfehler = true;
            } else if (auto g = pdf(listen, "Kurslisten " + p.e.halbjahr, fs::path(*a.kurslisten) / "Kurslisten.pdf")) {
                err << "kurslotse-stufe: Kurslisten.pdf: " << *g << "\n";
                schreibfehler = true;
            }
        }
    }
    if (!erg.fehler.empty() || !erg.plan || schreibfehler) return kUngueltig;
    // A plan that was written out still yields 1 unless it has no collisions and its report is
    // admissible.
    return erg.bericht.kollisionszahl == 0 && erg.bericht.Zulaessig() ? kOk : kUngueltig;
}

}  // namespace kl::blockung
