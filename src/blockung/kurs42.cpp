/*
 * Reads and writes the exchange files (courses, choices, students and an optional block plan) as
 * semicolon tables, and converts them to and from a blocking problem. Kurs42Lesen loads each file
 * through TabelleLesen. ProblemAusKurs42 checks the required columns and builds the courses,
 * splitting each two-band course into itself and a second-band course. It then builds the
 * students, keyed by name, first name and birth date, and their choices, plus a plan when the
 * files already assign courses or bands. Kurs42AusPlan goes the other way: it fills a template's
 * tables or makes fresh ones, then writes each choice's course, the collision counts and the block
 * plan, and Kurs42Schreiben writes the tables back. Rows are string lists in the header's column
 * order, with "--" for empty.
 */
#include "blockung/kurs42.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "blockung/pruefer.h"
#include "files/ersetzen.h"

namespace kl::blockung {
namespace fs = std::filesystem;
namespace {

// Stripped from the start of a file on reading and put at the start of every written table.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Upper size passed to KleineDateiLesen for each exchange file.
constexpr std::size_t kDateiMax = 32u << 20;

// Headers for fresh tables, used only when Kurs42AusPlan gets no template; the readers look up
// these column names.
const std::vector<std::string> kKurseKopf{
    "KursId",       "Fach",     "Name",    "Lehrer",           "Std",           "Raum", "Kursart", "Schulnummer",
    "Schienenzahl", "Gesperrt", "Blocken", "ParallelKursZahl", "ParallelKursNr"};
const std::vector<std::string> kSchuelerKopf{
    "IdNr",    "Status",  "Geschlecht", "Jahrgang", "Klasse", "Name",       "Vorname",   "CollCount",  "GebDat",
    "SchulNr", "DB_IdNr", "Tutor",      "PruefOrd", "EMail",  "KoopDBIdNr", "ExterneId", "SchulEmail", "Gruppe"};
const std::vector<std::string> kFachwahlKopf{
    "Name",  "Vorname", "GebDat", "Geschlecht", "Fachkrz",  "Kursart",    "Note",
    "Kl1",   "Kl2",     "KLG",    "SoMi1",      "SoMi2",    "SomiG",      "Fehl1",
    "Fehl2", "uFehl1",  "uFehl2", "FehlStd",    "UFehlStd", "Facharbeit", "Facharbeitsthema",
    "Kurs"};
const std::vector<std::string> kBlockplanKopf{"Schiene", "Kursbezeichnung", "Fixiert"};

// Columns written as bare numbers; every other column is text and quoted.
const std::set<std::string, std::less<>> kZahlSpalten{
    "KursId",         "Std",        "Schulnummer", "Schienenzahl", "Blocken",   "ParallelKursZahl",
    "ParallelKursNr", "IdNr",       "Status",      "Geschlecht",   "CollCount", "SchulNr",
    "DB_IdNr",        "Kl1",        "Kl2",         "KLG",          "SoMi1",     "SoMi2",
    "SomiG",          "Fehl1",      "Fehl2",       "uFehl1",       "uFehl2",    "FehlStd",
    "UFehlStd",       "Facharbeit", "Schiene",     "Fixiert"};

// An optional leading minus, then at least one digit: "-" and "" are not numbers, "007" is. There
// is no size limit, unlike Ganz.
bool IstZahl(std::string_view t) {
    if (t.empty()) return false;
    std::size_t i = t[0] == '-' ? 1 : 0;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// The whole text must parse as an int; "12a", "" or a value beyond int's range gives nullopt.
std::optional<int> Ganz(std::string_view t) {
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

// "--" marks an empty field in these files, so it reads as empty.
std::string Leer(const std::string& t) { return t == "--" ? std::string() : t; }

// Fields of one line; quoted fields may hold ";" and doubled quotes.
std::optional<std::vector<std::string>> Felder(std::string_view z) {
    // Splits at ";" outside quotes. A quoted field ends at a lone quote and must then be followed
    // by ";" or the end of the line; an unclosed quote gives nullopt. A trailing ";" adds one
    // empty field, so "a;" gives {"a", ""}, and an empty line gives a single empty field.
    std::vector<std::string> f;
    std::size_t i = 0;
    while (true) {
        std::string feld;
        if (i < z.size() && z[i] == '"') {
            ++i;
            while (true) {
                if (i >= z.size()) return std::nullopt;
                if (z[i] == '"') {
                    if (i + 1 < z.size() && z[i + 1] == '"') {
                        feld += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                feld += z[i++];
            }
            // Text after a closing quote, as in "ab"c, is refused.
            if (i < z.size() && z[i] != ';') return std::nullopt;
        } else {
            const std::size_t e = z.find(';', i);
            feld = std::string(z.substr(i, e == std::string_view::npos ? std::string_view::npos : e - i));
            i = e == std::string_view::npos ? z.size() : e;
        }
        f.push_back(std::move(feld));
        if (i >= z.size()) break;
        ++i;  // the ";"
        if (i == z.size()) {
            f.emplace_back();
            break;
        }
    }
    return f;
}

// In a number column, numbers, empty values and "--" are written bare, with empty written as "--".
// Anything else, including text in a number column, is quoted with inner quotes doubled: a"b
// becomes "a""b".
std::string Feld(const std::string& kopf, const std::string& wert) {
    const bool zahl = kZahlSpalten.count(kopf) > 0 ? (IstZahl(wert) || wert == "--" || wert.empty()) : false;
    if (zahl) return wert.empty() ? std::string("--") : wert;
    std::string q = "\"";
    for (char c : wert) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

// A missing column reads as empty, as does "--". The index is within the row because TabelleLesen
// gives every row the header's field count.
std::string Wert(const Kurs42Tabelle& t, const std::vector<std::string>& zeile, std::string_view spalte) {
    const int i = t.Spalte(spalte);
    return i < 0 ? std::string() : Leer(zeile[static_cast<std::size_t>(i)]);
}

// Writing to a column the table lacks is dropped silently, so a template with fewer columns still
// works.
void Setzen(const Kurs42Tabelle& t, std::vector<std::string>& zeile, std::string_view spalte, std::string wert) {
    const int i = t.Spalte(spalte);
    if (i >= 0) zeile[static_cast<std::size_t>(i)] = std::move(wert);
}

// Fresh rows start as "--" in every column, that is, empty everywhere.
std::vector<std::string> LeereZeile(const Kurs42Tabelle& t) { return std::vector<std::string>(t.kopf.size(), "--"); }

// "[]", "[1, 3]", "--", "2": the barred bands.
std::vector<int> SchienenListe(const std::string& t) {
    std::vector<int> v;
    std::string zahl;
    for (char c : t + ",") {
        if (c >= '0' && c <= '9') {
            zahl += c;
        } else if (!zahl.empty()) {
            if (auto n = Ganz(zahl)) v.push_back(*n);
            zahl.clear();
        }
    }
    return v;
}

// The unit separator keeps the parts from running together, so ("A B", "C") and ("A", "B C")
// differ. An empty birth date is keyed as "--", so a student read with "--" (made empty by Leer)
// and one stored as "--" match.
std::string SchuelerSchluessel(const std::string& name, const std::string& vorname, const std::string& gebdat) {
    return name + "\x1f" + vorname + "\x1f" + (gebdat.empty() ? std::string("--") : gebdat);
}

}  // namespace

// Linear search of the header; the first match wins when a header repeats.
int Kurs42Tabelle::Spalte(std::string_view name) const {
    for (std::size_t i = 0; i < kopf.size(); ++i)
        if (kopf[i] == name) return static_cast<int>(i);
    return -1;
}

// The first non-blank line is the header, and every later line must have exactly as many fields.
// Lines end at \n with an optional \r. Blank lines are skipped but still counted, so the line
// numbers in messages match the file.
std::variant<Kurs42Tabelle, std::string> TabelleLesen(std::string_view inhalt, std::string_view datei) {
    if (inhalt.substr(0, kBom.size()) == kBom) inhalt.remove_prefix(kBom.size());
    Kurs42Tabelle t;
    int nr = 0;
    while (!inhalt.empty()) {
        std::size_t e = inhalt.find('\n');
        std::string_view zeile = inhalt.substr(0, e);
        inhalt = e == std::string_view::npos ? std::string_view() : inhalt.substr(e + 1);
        ++nr;
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (zeile.empty()) continue;
        auto f = Felder(zeile);
        if (!f) return std::string(datei) + ", Zeile " + std::to_string(nr) + ": Anführungszeichen nicht geschlossen.";
        if (t.kopf.empty()) {
            t.kopf = std::move(*f);
            continue;
        }
        if (f->size() != t.kopf.size())
            return std::string(datei) + ", Zeile " + std::to_string(nr) + ": " + std::to_string(f->size()) +
                   " Felder statt " + std::to_string(t.kopf.size()) + ".";
        t.zeilen.push_back(std::move(*f));
    }
    // A file that is empty or holds only blank lines is an error.
    if (t.kopf.empty()) return std::string(datei) + " ist leer.";
    return t;
}

// Header cells are always quoted; each data cell is typed by its column through Feld, and rows
// shorter than the header are padded with "--".
std::string TabelleSchreiben(const Kurs42Tabelle& t) {
    std::string s(kBom);
    for (std::size_t i = 0; i < t.kopf.size(); ++i) s += (i ? ";\"" : "\"") + t.kopf[i] + "\"";
    s += "\r\n";
    for (const auto& z : t.zeilen) {
        for (std::size_t i = 0; i < t.kopf.size(); ++i) {
            if (i) s += ';';
            s += Feld(t.kopf[i], i < z.size() ? z[i] : std::string("--"));
        }
        s += "\r\n";
    }
    return s;
}

// Only the first three files are required; index 3, the block plan, is optional, as in
// Kurs42Lesen.
bool IstKurs42Verzeichnis(const fs::path& dir) {
    std::error_code ec;
    for (int i = 0; i < 3; ++i)
        if (!fs::is_regular_file(dir / fs::path(std::string(Kurs42Dateien[i])), ec)) return false;
    return true;
}

std::variant<Kurs42Daten, std::string> Kurs42Lesen(const fs::path& dir) {
    Kurs42Daten d;
    // ziel follows the index order of Kurs42Dateien; only index 3 may be missing, and hatBlockplan
    // records whether it was read.
    Kurs42Tabelle* ziel[] = {&d.kurse, &d.fachwahlen, &d.schueler, &d.blockplan};
    for (int i = 0; i < 4; ++i) {
        const std::string name(Kurs42Dateien[i]);
        const KleineDatei f = KleineDateiLesen(dir / fs::path(name), kDateiMax);
        if (std::holds_alternative<KleineDateiFehlt>(f)) {
            if (i == 3) continue;
            return "Die Datei " + name + " fehlt.";
        }
        if (const auto* fehler = std::get_if<KleineDateiFehler>(&f)) return name + ": " + fehler->grund;
        auto t = TabelleLesen(std::get<std::string>(f), name);
        if (auto* m = std::get_if<std::string>(&t)) return *m;
        *ziel[i] = std::move(std::get<Kurs42Tabelle>(t));
        if (i == 3) d.hatBlockplan = true;
    }
    return d;
}

std::optional<std::string> Kurs42Schreiben(const Kurs42Daten& d, const fs::path& dir) {
    const Kurs42Tabelle* quelle[] = {&d.kurse, &d.fachwahlen, &d.schueler, &d.blockplan};
    for (int i = 0; i < 4; ++i) {
        // The block plan is written only when it exists. Writing stops at the first failure,
        // naming the file, and files written before it stay written.
        if (i == 3 && !d.hatBlockplan) continue;
        if (auto f = DateiErsetzen(dir / fs::path(std::string(Kurs42Dateien[i])), TabelleSchreiben(*quelle[i])))
            return std::string(Kurs42Dateien[i]) + ": " + *f;
    }
    return std::nullopt;
}

std::variant<Kurs42Problem, std::string> ProblemAusKurs42(const Kurs42Daten& d, const Einstellungen& e) {
    Kurs42Problem r;
    Problem& p = r.problem;
    p.e = e;
    // Required columns are checked first, so later Wert calls on them never fall back to empty for
    // lack of a column.
    for (const char* s : {"Fach", "Name", "Kursart"})
        if (d.kurse.Spalte(s) < 0) return std::string("Kurse.txt: Die Spalte \"") + s + "\" fehlt.";
    for (const char* s : {"Name", "Vorname", "Fachkrz", "Kursart"})
        if (d.fachwahlen.Spalte(s) < 0) return std::string("Fachwahlen.txt: Die Spalte \"") + s + "\" fehlt.";
    for (const char* s : {"Name", "Vorname"})
        if (d.schueler.Spalte(s) < 0) return std::string("Schueler.txt: Die Spalte \"") + s + "\" fehlt.";

    std::vector<int> zweiSchienen;  // courses over two bands
    for (const auto& z : d.kurse.zeilen) {
        Kurs k;
        k.fach = Wert(d.kurse, z, "Fach");
        k.name = Wert(d.kurse, z, "Name");
        const auto art = KursartAusText(Wert(d.kurse, z, "Kursart"));
        if (!art)
            return "Kurse.txt: Kurs " + k.name + " hat die unbekannte Kursart \"" + Wert(d.kurse, z, "Kursart") + "\".";
        k.art = *art;
        if (k.name.empty()) return std::string("Kurse.txt: Ein Kurs hat keinen Namen.");
        // Names must be unique because KursIndex resolves the block plan and the choices by name.
        if (KursIndex(p, k.name) >= 0) return "Kurse.txt: Den Kurs " + k.name + " gibt es zweimal.";
        k.gesperrt = SchienenListe(Wert(d.kurse, z, "Gesperrt"));
        const std::string blocken = Wert(d.kurse, z, "Blocken");
        // Anything but "0" blocks, including an empty field.
        k.blocken = blocken != "0";
        const std::string zahl = Wert(d.kurse, z, "Schienenzahl");
        // Schienenzahl matters only for blocked courses; an empty field counts as one band.
        if (k.blocken && !zahl.empty() && zahl != "1" && zahl != "2")
            return "Kurse.txt: Der Kurs " + k.name + " belegt " + zahl +
                   " Schienen; Kurse über mehr als zwei Schienen kann die Blockung nicht legen.";
        if (k.blocken && zahl == "2") zweiSchienen.push_back(static_cast<int>(p.kurse.size()));
        p.kurse.push_back(std::move(k));
    }
    // The second band of a two-band course as a course of its own (see Kurs).
    for (int k : zweiSchienen) {
        // Refused when the course has a parallel course. Otherwise, for example, PH-LK1 with
        // Schienenzahl 2 gains "PH-LK1 (2. Schiene)" in the subject "PH (2. Schiene)". That course
        // inherits the barred bands, and a KurseGetrennt rule keeps the two halves in different
        // bands.
        const Kurs& kurs = p.kurse[static_cast<std::size_t>(k)];
        for (const Kurs& andere : p.kurse)
            if (&andere != &kurs && andere.blocken && andere.fach == kurs.fach && andere.art == kurs.art)
                return "Kurse.txt: Der Kurs " + kurs.name + " belegt zwei Schienen und hat den Parallelkurs " +
                       andere.name + "; zweischienige Kurse legt die Blockung nur ohne Parallelkurs.";
        Kurs zweite;
        zweite.fach = kurs.fach + " (2. Schiene)";
        zweite.art = kurs.art;
        zweite.name = kurs.name + " (2. Schiene)";
        zweite.gesperrt = kurs.gesperrt;
        zweite.zweiteSchieneVon = k;
        p.e.regeln.push_back({Regelart::KurseGetrennt, {kurs.name, zweite.name}, "", {}, 0});
        p.kurse.push_back(std::move(zweite));
    }
    // Linear lookup of k's second-band course; -1 for one-band courses.
    auto zweiteSchiene = [&](int k) {
        for (std::size_t z = 0; z < p.kurse.size(); ++z)
            if (p.kurse[z].zweiteSchieneVon == k) return static_cast<int>(z);
        return -1;
    };
    std::vector<int> kursSchiene(p.kurse.size(), -1);
    int groessteSchiene = -1;
    if (d.hatBlockplan) {
        for (const auto& z : d.blockplan.zeilen) {
            const std::string name = Wert(d.blockplan, z, "Kursbezeichnung");
            const auto sch = Ganz(Wert(d.blockplan, z, "Schiene"));
            int k = KursIndex(p, name);
            // A two-band course's second line is its second band.
            if (k >= 0 && kursSchiene[static_cast<std::size_t>(k)] >= 0 && zweiteSchiene(k) >= 0) k = zweiteSchiene(k);
            // Unknown names and bands outside 0..39 are skipped with a note; 40 is the Schienen
            // row's maximum band count.
            if (k < 0 || !sch || *sch < 0 || *sch >= 40) {
                r.hinweise.push_back("Blockplan.txt: Die Zeile für \"" + name + "\" wird übergangen.");
                continue;
            }
            groessteSchiene = std::max(groessteSchiene, *sch);
            kursSchiene[static_cast<std::size_t>(k)] = *sch;
            // Only "1" pins the course; the band stays 0-based, as in Kurs::fest.
            if (Wert(d.blockplan, z, "Fixiert") == "1") p.kurse[static_cast<std::size_t>(k)].fest.push_back(*sch);
        }
        // The band count grows to hold the plan: with a highest band of 13 and 12 bands set, it
        // becomes 14.
        if (groessteSchiene >= p.e.schienen) p.e.schienen = groessteSchiene + 1;
    }
    // Barred bands are treated as 0-based too and likewise raise the band count.
    for (const Kurs& k : p.kurse)
        for (int g : k.gesperrt) p.e.schienen = std::max(p.e.schienen, g + 1);

    std::map<std::string, int> schuelerNr;
    for (const auto& z : d.schueler.zeilen) {
        Schueler s;
        s.nachname = Wert(d.schueler, z, "Name");
        s.vorname = Wert(d.schueler, z, "Vorname");
        s.gebdat = Wert(d.schueler, z, "GebDat");
        s.schluessel = Wert(d.schueler, z, "IdNr");
        // A missing IdNr becomes the student's 1-based position among the students kept so far.
        if (s.schluessel.empty()) s.schluessel = std::to_string(p.schueler.size() + 1);
        if (s.gebdat.empty()) s.gebdat = "--";
        // Name, first name and birth date identify a student across the student and choice files;
        // on a repeat, the first row is kept.
        const std::string key = SchuelerSchluessel(s.nachname, s.vorname, s.gebdat);
        if (schuelerNr.count(key)) {
            r.hinweise.push_back("Schueler.txt: " + s.nachname + ", " + s.vorname +
                                 " steht doppelt da; die zweite Zeile wird übergangen.");
            continue;
        }
        schuelerNr[key] = static_cast<int>(p.schueler.size());
        p.schueler.push_back(std::move(s));
    }
    // belegung[i] grows in step with schueler[i].wahlen, one entry per accepted choice, so index w
    // pairs the w-th choice with its course index, or -1.
    std::vector<std::vector<int>> belegung(p.schueler.size());
    bool kursZugeordnet = false;
    for (const auto& z : d.fachwahlen.zeilen) {
        const std::string key = SchuelerSchluessel(Wert(d.fachwahlen, z, "Name"), Wert(d.fachwahlen, z, "Vorname"),
                                                   Wert(d.fachwahlen, z, "GebDat"));
        auto it = schuelerNr.find(key);
        if (it == schuelerNr.end()) {
            r.hinweise.push_back("Fachwahlen.txt: " + Wert(d.fachwahlen, z, "Name") + ", " +
                                 Wert(d.fachwahlen, z, "Vorname") + " steht nicht in Schueler.txt.");
            continue;
        }
        // A choice of unknown kind is dropped together with its course, which keeps both lists
        // aligned.
        const auto art = WahlartAusText(Wert(d.fachwahlen, z, "Kursart"));
        if (!art) {
            r.hinweise.push_back("Fachwahlen.txt: unbekannte Kursart \"" + Wert(d.fachwahlen, z, "Kursart") + "\".");
            continue;
        }
        Schueler& s = p.schueler[static_cast<std::size_t>(it->second)];
        s.wahlen.push_back({Wert(d.fachwahlen, z, "Fachkrz"), *art});
        // An unknown or empty Kurs gives -1; a single named course anywhere makes the files count
        // as already blocked.
        const int k = KursIndex(p, Wert(d.fachwahlen, z, "Kurs"));
        kursZugeordnet = kursZugeordnet || k >= 0;
        belegung[static_cast<std::size_t>(it->second)].push_back(k);
    }
    // Every student of a two-band course takes its second band too.
    for (int z : zweiSchienen) {
        // For each student, the first choice matching the course's subject and kind gains a
        // second-band choice. That choice sits in the second-band course only when the first one
        // sat in the two-band course itself. n is fixed beforehand, so appended choices are not
        // revisited.
        const int zweite = zweiteSchiene(z);
        const Kurs& kurs = p.kurse[static_cast<std::size_t>(z)];
        for (std::size_t i = 0; i < p.schueler.size(); ++i) {
            auto& wahlen = p.schueler[i].wahlen;
            for (std::size_t w = 0, n = wahlen.size(); w < n; ++w) {
                if (wahlen[w].fach != kurs.fach || KursartDerWahl(wahlen[w].art) != kurs.art) continue;
                wahlen.push_back({p.kurse[static_cast<std::size_t>(zweite)].fach, wahlen[w].art});
                belegung[i].push_back(belegung[i][w] == z ? zweite : -1);
                break;
            }
        }
    }
    // Choices that no course can serve are reported but kept.
    const auto gruppen = GruppenBilden(p);
    for (const Schueler& s : p.schueler)
        for (const Wahl& w : s.wahlen)
            if (GruppeDerWahl(gruppen, w) < 0)
                r.hinweise.push_back(s.nachname + ", " + s.vorname + ": Für " + w.fach + " " +
                                     std::string(WahlartText(w.art)) + " gibt es keinen Kurs.");
    // A plan is returned only when some choice names a course or a block plan was read; the
    // unassigned entries stay -1.
    if (kursZugeordnet || d.hatBlockplan) {
        Plan plan;
        plan.schiene = kursSchiene;
        plan.belegung = belegung;
        r.plan = std::move(plan);
    }
    return r;
}

Kurs42Daten Kurs42AusPlan(const Problem& p, const Plan& plan, const Kurs42Daten* vorlage) {
    Kurs42Daten d;
    // plan must hold one band per course and one row per student, since both are indexed below
    // without checks. A collision among n courses adds n-1 to the student's count, so three
    // courses in one band count 2.
    const Pruefbericht b = Pruefen(p, plan);
    std::vector<int> kollisionen(p.schueler.size(), 0);
    for (const Kollision& k : b.kollisionen)
        kollisionen[static_cast<std::size_t>(k.schueler)] += static_cast<int>(k.kurse.size()) - 1;
    auto kursName = [&](int k) { return k >= 0 ? p.kurse[static_cast<std::size_t>(k)].name : std::string("--"); };

    // With a template, the three tables are copied as read, so other columns and values survive;
    // only Kurs, CollCount and the block plan are set below.
    if (vorlage) {
        d.kurse = vorlage->kurse;
        d.schueler = vorlage->schueler;
        d.fachwahlen = vorlage->fachwahlen;
    } else {
        d.kurse.kopf = kKurseKopf;
        // zahl counts the courses per subject and kind, for ParallelKursZahl; nr numbers them in
        // order, for ParallelKursNr.
        std::map<std::pair<std::string, Kursart>, int> zahl, nr;
        for (const Kurs& k : p.kurse) ++zahl[{k.fach, k.art}];
        for (std::size_t i = 0; i < p.kurse.size(); ++i) {
            const Kurs& k = p.kurse[i];
            if (k.zweiteSchieneVon >= 0) continue;
            bool zwei = false;
            // A course is two-band when some second-band course points at it; the second-band
            // courses themselves get no row.
            for (const Kurs& andere : p.kurse) zwei = zwei || andere.zweiteSchieneVon == static_cast<int>(i);
            auto z = LeereZeile(d.kurse);
            Setzen(d.kurse, z, "KursId", std::to_string(i + 1));
            Setzen(d.kurse, z, "Fach", k.fach);
            Setzen(d.kurse, z, "Name", k.name);
            Setzen(d.kurse, z, "Std", k.art == Kursart::LK ? "5" : "3");
            Setzen(d.kurse, z, "Kursart", std::string(KursartText(k.art)));
            Setzen(d.kurse, z, "Schulnummer", "0");
            Setzen(d.kurse, z, "Schienenzahl", zwei ? "2" : "1");
            // Barred bands are written as "[1, 3]", the form SchienenListe reads back.
            std::string gesperrt = "[";
            for (std::size_t g = 0; g < k.gesperrt.size(); ++g)
                gesperrt += (g ? ", " : "") + std::to_string(k.gesperrt[g]);
            Setzen(d.kurse, z, "Gesperrt", gesperrt + "]");
            Setzen(d.kurse, z, "Blocken", k.blocken ? "1" : "0");
            Setzen(d.kurse, z, "ParallelKursZahl", std::to_string(zahl[{k.fach, k.art}]));
            Setzen(d.kurse, z, "ParallelKursNr", std::to_string(++nr[{k.fach, k.art}]));
            d.kurse.zeilen.push_back(std::move(z));
        }
        d.schueler.kopf = kSchuelerKopf;
        for (std::size_t s = 0; s < p.schueler.size(); ++s) {
            const Schueler& x = p.schueler[s];
            auto z = LeereZeile(d.schueler);
            // Keys that are not numbers, such as student file names, are replaced by the 1-based
            // position.
            Setzen(d.schueler, z, "IdNr", IstZahl(x.schluessel) ? x.schluessel : std::to_string(s + 1));
            Setzen(d.schueler, z, "Status", "0");
            Setzen(d.schueler, z, "Name", x.nachname);
            Setzen(d.schueler, z, "Vorname", x.vorname);
            Setzen(d.schueler, z, "GebDat", x.gebdat);
            d.schueler.zeilen.push_back(std::move(z));
        }
        d.fachwahlen.kopf = kFachwahlKopf;
        for (const Schueler& x : p.schueler)
            for (const Wahl& w : x.wahlen) {
                // The added second-band choices are left out, so each written row stands for one
                // real choice.
                if (ZweiteSchieneGewaehlt(p, w)) continue;
                // Fresh choice rows start at "0" rather than "--"; the text columns are
                // overwritten below.
                auto z = std::vector<std::string>(d.fachwahlen.kopf.size(), "0");
                Setzen(d.fachwahlen, z, "Name", x.nachname);
                Setzen(d.fachwahlen, z, "Vorname", x.vorname);
                Setzen(d.fachwahlen, z, "GebDat", x.gebdat);
                Setzen(d.fachwahlen, z, "Geschlecht", "--");
                Setzen(d.fachwahlen, z, "Fachkrz", w.fach);
                Setzen(d.fachwahlen, z, "Kursart", std::string(WahlartText(w.art)));
                Setzen(d.fachwahlen, z, "Note", "--");
                Setzen(d.fachwahlen, z, "Facharbeitsthema", "--");
                d.fachwahlen.zeilen.push_back(std::move(z));
            }
    }
    // The course of each choice, found by student and subject in the rows' order.
    std::map<std::string, int> schuelerNr;
    // Students keyed as in ProblemAusKurs42; with a repeated key, emplace keeps the first student.
    for (std::size_t s = 0; s < p.schueler.size(); ++s) {
        const Schueler& x = p.schueler[s];
        schuelerNr.emplace(SchuelerSchluessel(x.nachname, x.vorname, x.gebdat), static_cast<int>(s));
    }
    // naechste[s] counts how many of student s's rows have been filled, so a student's n-th row
    // takes the course of the n-th choice; rows must come in the order of the choices.
    std::vector<std::size_t> naechste(p.schueler.size(), 0);
    for (auto& z : d.fachwahlen.zeilen) {
        auto it = schuelerNr.find(SchuelerSchluessel(Wert(d.fachwahlen, z, "Name"), Wert(d.fachwahlen, z, "Vorname"),
                                                     Wert(d.fachwahlen, z, "GebDat")));
        if (it == schuelerNr.end()) continue;
        const std::size_t s = static_cast<std::size_t>(it->second);
        std::size_t& w = naechste[s];
        // Rows beyond a student's choices, or beyond the plan's row for that student, keep their
        // Kurs.
        if (w >= p.schueler[s].wahlen.size() || w >= plan.belegung[s].size()) continue;
        Setzen(d.fachwahlen, z, "Kurs", kursName(plan.belegung[s][w]));
        ++w;
    }
    for (auto& z : d.schueler.zeilen) {
        auto it = schuelerNr.find(SchuelerSchluessel(Wert(d.schueler, z, "Name"), Wert(d.schueler, z, "Vorname"),
                                                     Wert(d.schueler, z, "GebDat")));
        // Rows of students not in the problem keep their CollCount.
        if (it != schuelerNr.end())
            Setzen(d.schueler, z, "CollCount", std::to_string(kollisionen[static_cast<std::size_t>(it->second)]));
    }
    d.blockplan.kopf = kBlockplanKopf;
    // One line per placed course. A second-band course is written under its first course's name,
    // which ProblemAusKurs42 reads back as the second band. Fixiert is "1" when the band is among
    // the course's pinned bands.
    for (std::size_t k = 0; k < p.kurse.size(); ++k) {
        if (plan.schiene[k] < 0) continue;
        const Kurs& kurs = p.kurse[k];
        const bool fix = std::find(kurs.fest.begin(), kurs.fest.end(), plan.schiene[k]) != kurs.fest.end();
        const std::string& name =
            kurs.zweiteSchieneVon >= 0 ? p.kurse[static_cast<std::size_t>(kurs.zweiteSchieneVon)].name : kurs.name;
        d.blockplan.zeilen.push_back({std::to_string(plan.schiene[k]), name, fix ? "1" : "0"});
    }
    // The block plan always exists afterwards, so Kurs42Schreiben writes it.
    d.hatBlockplan = true;
    return d;
}

}  // namespace kl::blockung
