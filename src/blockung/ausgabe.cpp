/*
 * Turns a blocking result into output: a plain text report, an ordered JSON document, per-course
 * student lists and the CSV of one list. KurslistenBilden reads the plan's assignment of each
 * student's choices to courses and builds one sorted list per blocked course. KursSchienen lets
 * the text report and these lists show a course that spans two bands once, under its own name,
 * with both bands. Numbers follow German style: a comma decimal, "und" before the last band, and
 * bands counted from 1.
 */
#include "blockung/ausgabe.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

namespace kl::blockung {
namespace {

using Index = std::size_t;
// Converts the int student and course numbers to size_t for subscripting the problem's vectors.
Index I(int i) { return static_cast<Index>(i); }

std::string SName(const Problem& p, int s) {
    const Schueler& x = p.schueler[I(s)];
    return x.nachname + ", " + x.vorname;
}

// Quotes a field only if it holds a semicolon, quote, CR or LF, and doubles each inner quote, so
// Ab"c becomes "Ab""c".
std::string CsvFeld(const std::string& t) {
    if (t.find_first_of(";\"\r\n") == std::string::npos) return t;
    std::string q = "\"";
    for (char c : t) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

// The bands of a course and of its second band, if it has one.
std::vector<int> KursSchienen(const Problem& p, const Plan& plan, int kurs) {
    // Runs to the shorter of the course list and the plan. It collects the course's own band and
    // the band of any course whose zweiteSchieneVon names it, skipping entries with a band below
    // 0, in course-index order.
    std::vector<int> v;
    for (std::size_t k = 0; k < p.kurse.size() && k < plan.schiene.size(); ++k)
        if ((static_cast<int>(k) == kurs || p.kurse[k].zweiteSchieneVon == kurs) && plan.schiene[k] >= 0)
            v.push_back(plan.schiene[k]);
    return v;
}

// Only n == 1 takes the singular: 1 gives "1 Kurs", while 0 and 2 give "0 Kurse" and "2 Kurse".
std::string Zahl(int n, const char* eins, const char* mehr) { return std::to_string(n) + " " + (n == 1 ? eins : mehr); }

}  // namespace

// Prints one decimal, then swaps the point for a comma, so 12.34 gives "12,3".
std::string Sekunden(double s) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", s);
    std::string t = b;
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

// Bands are stored from 0 and printed from 1: {0, 2, 4} gives "1, 3 und 5", {1} gives "2", and an
// empty list gives "-".
std::string SchienenNummern(const std::vector<int>& schienen) {
    if (schienen.empty()) return "-";
    std::string t;
    for (std::size_t i = 0; i < schienen.size(); ++i)
        t += (i == 0 ? "" : i + 1 == schienen.size() ? " und " : ", ") + std::to_string(schienen[i] + 1);
    return t;
}

std::string SchienenText(const std::vector<int>& schienen) {
    return (schienen.size() > 1 ? "Schienen " : "Schiene ") + SchienenNummern(schienen);
}

std::vector<Kursliste> KurslistenBilden(const Problem& p, const Plan& plan) {
    std::vector<Kursliste> v;
    for (std::size_t k = 0; k < p.kurse.size(); ++k) {
        // A course's second band has the course's own students: no list of its
        // own, but the course's list names it.
        if (!p.kurse[k].blocken || p.kurse[k].zweiteSchieneVon >= 0) continue;
        Kursliste l;
        l.kurs = p.kurse[k].name;
        l.schienen = KursSchienen(p, plan, static_cast<int>(k));
        // Each choice slot w whose assigned course is k adds one row, with that choice's kind.
        // Both bounds also hold when the plan or a student's choice list is shorter than the
        // other.
        for (std::size_t s = 0; s < p.schueler.size() && s < plan.belegung.size(); ++s)
            for (std::size_t w = 0; w < plan.belegung[s].size() && w < p.schueler[s].wahlen.size(); ++w)
                if (plan.belegung[s][w] == static_cast<int>(k))
                    l.schueler.push_back({p.schueler[s].nachname, p.schueler[s].vorname,
                                          std::string(WahlartText(p.schueler[s].wahlen[w].art))});
        // Sorting by surname, then first name, makes the list order independent of the input order
        // of the students.
        std::sort(l.schueler.begin(), l.schueler.end(), [](const auto& a, const auto& b) {
            return std::tie(a.nachname, a.vorname) < std::tie(b.nachname, b.vorname);
        });
        v.push_back(std::move(l));
    }
    return v;
}

std::string TextAusgabe(const Problem& p, const Ergebnis& e, const std::vector<std::string>& hinweise) {
    std::string t;
    int kurse = 0;
    // Counts only blocked courses that are not a second band, the same set KurslistenBilden gives
    // a list to.
    for (const Kurs& k : p.kurse) kurse += k.blocken && k.zweiteSchieneVon < 0 ? 1 : 0;
    t += "Blockung " + p.e.halbjahr + ": " + Zahl(static_cast<int>(p.schueler.size()), "Schüler", "Schüler") + ", " +
         Zahl(kurse, "Kurs", "Kurse") + ", " + Zahl(p.e.schienen, "Schiene", "Schienen") + ", höchstens " +
         std::to_string(p.e.maxKursgroesse) + " Schüler je Kurs\n";
    for (const auto& h : hinweise) t += "Hinweis: " + h + "\n";
    if (!e.fehler.empty()) {
        t += "\nKein Plan möglich:\n";
        // Splits the error text at each newline, giving every line its own bullet.
        std::size_t a = 0;
        while (a <= e.fehler.size()) {
            const std::size_t z = e.fehler.find('\n', a);
            t += "  - " + e.fehler.substr(a, z == std::string::npos ? std::string::npos : z - a) + "\n";
            if (z == std::string::npos) break;
            a = z + 1;
        }
        return t;
    }
    if (!e.plan) return t + "\nIn der vorgegebenen Zeit wurde kein Plan gefunden.\n";
    const Pruefbericht& b = e.bericht;
    t += "\nErgebnis: " + Zahl(b.kollisionszahl, "Kollision", "Kollisionen") + ", Streuung der Kursgrößen " +
         std::to_string(b.streuung) + " (größte Streuung in einem Fach: " + std::to_string(b.groessteStreuung) + ")\n";
    // The spread bound is shown only when the collision bound is 0.
    t += "Schranke: mindestens " + Zahl(e.kollisionsSchranke, "Kollision", "Kollisionen") +
         (e.kollisionsSchranke == 0 ? ", Streuung mindestens " + std::to_string(e.streuungsSchranke) : std::string()) +
         (e.optimal ? "; der Plan ist bewiesen der beste.\n" : "\n");
    t += "Zeit: " + Sekunden(e.zeitGesamt) + " s";
    if (e.zeitErsterKollisionsfrei >= 0)
        t += ", erster Plan ohne Kollisionen nach " + Sekunden(e.zeitErsterKollisionsfrei) + " s";
    t += e.abgebrochen ? " (abgebrochen)\n" : "\n";
    if (b.kollisionszahl > 0) {
        if (!e.gruende.empty()) {
            t += "\nEin Plan ohne Kollisionen ist nicht möglich:\n";
            for (const auto& g : e.gruende) t += "  - " + g + "\n";
        } else {
            t += "\nOb es einen Plan ohne Kollisionen gibt, ist nach dieser Zeit offen.\n";
        }
    }
    if (!b.verstoesse.empty()) {
        t += "\nDer Plan verletzt Vorgaben:\n";
        for (const auto& v : b.verstoesse) t += "  - " + v + "\n";
    }

    t += "\nSchienenplan:\n";
    for (int s = 0; s < p.e.schienen; ++s) {
        std::string zeile;
        int schueler = 0;
        for (std::size_t k = 0; k < p.kurse.size(); ++k) {
            // For each band, the courses placed in it. An entry that is a second band is named
            // after its main course haupt, while its size comes from groesse of the entry itself.
            if (e.plan->schiene[k] != s) continue;
            // A course over two bands by its own name in both, with both bands.
            const int haupt = p.kurse[k].zweiteSchieneVon >= 0 ? p.kurse[k].zweiteSchieneVon : static_cast<int>(k);
            const auto beide = KursSchienen(p, *e.plan, haupt);
            zeile += (zeile.empty() ? "" : ", ") + p.kurse[I(haupt)].name + " (" + std::to_string(b.groesse[k]) +
                     (beide.size() > 1 ? ", " + SchienenText(beide) : std::string()) + ")";
            // The bracketed band total is the sum of the sizes of the courses in that band.
            schueler += b.groesse[k];
        }
        char nr[16];
        // A width of 2 right-aligns band numbers up to 99 in the listing.
        std::snprintf(nr, sizeof nr, "%2d", s + 1);
        t += "  Schiene " + std::string(nr) + " [" + std::to_string(schueler) + "]: " + (zeile.empty() ? "-" : zeile) +
             "\n";
    }
    t += "\nKollisionen:\n";
    if (b.kollisionen.empty()) t += "  keine\n";
    for (const Kollision& k : b.kollisionen) {
        std::string kurse;
        for (int c : k.kurse) kurse += (kurse.empty() ? "" : ", ") + p.kurse[I(c)].name;
        t += "  " + SName(p, k.schueler) + ": Schiene " + std::to_string(k.schiene + 1) + " mit " + kurse + "\n";
    }
    return t;
}

std::string JsonAusgabe(const Problem& p, const Ergebnis& e, const std::vector<std::string>& hinweise) {
    using Json = nlohmann::ordered_json;
    // As an ordered_json, the keys keep the order in which they are set. Fields that only exist
    // with a plan are null, or an empty array, without one.
    Json j;
    j["halbjahr"] = p.e.halbjahr;
    j["schienen"] = p.e.schienen;
    j["maxKursgroesse"] = p.e.maxKursgroesse;
    j["schueler"] = p.schueler.size();
    j["hinweise"] = hinweise;
    j["fehler"] = e.fehler.empty() ? Json(nullptr) : Json(e.fehler);
    j["planGefunden"] = e.plan.has_value();
    j["kollisionen"] = e.plan ? Json(e.bericht.kollisionszahl) : Json(nullptr);
    j["streuung"] = e.plan ? Json(e.bericht.streuung) : Json(nullptr);
    j["groessteStreuung"] = e.plan ? Json(e.bericht.groessteStreuung) : Json(nullptr);
    j["kollisionsSchranke"] = e.kollisionsSchranke;
    j["streuungsSchranke"] = e.streuungsSchranke;
    j["optimal"] = e.optimal;
    j["abgebrochen"] = e.abgebrochen;
    j["gruende"] = e.gruende;
    j["verstoesse"] = e.plan ? Json(e.bericht.verstoesse) : Json::array();
    j["zeitErsterKollisionsfrei"] = e.zeitErsterKollisionsfrei >= 0 ? Json(e.zeitErsterKollisionsfrei) : Json(nullptr);
    j["zeitGesamt"] = e.zeitGesamt;
    Json kurse = Json::array();
    if (e.plan) {
        for (const Kursliste& l : KurslistenBilden(p, *e.plan)) {
            // The course index is found again from the list's name, to read the subject and the
            // course kind.
            const int k = KursIndex(p, l.kurs);
            Json o;
            o["name"] = l.kurs;
            o["fach"] = p.kurse[I(k)].fach;
            o["kursart"] = KursartText(p.kurse[I(k)].art);
            // "schiene" is the first band, counted from 1, and stands beside the full "schienen"
            // list. It is null when the course has no band.
            o["schiene"] = l.schienen.empty() ? Json(nullptr) : Json(l.schienen.front() + 1);
            Json schienen = Json::array();
            for (int s : l.schienen) schienen.push_back(s + 1);
            o["schienen"] = schienen;
            o["groesse"] = l.schueler.size();
            Json s = Json::array();
            for (const auto& z : l.schueler)
                s.push_back({{"nachname", z.nachname}, {"vorname", z.vorname}, {"art", z.art}});
            o["schueler"] = s;
            kurse.push_back(o);
        }
    }
    j["kurse"] = kurse;
    Json kol = Json::array();
    if (e.plan)
        for (const Kollision& k : e.bericht.kollisionen) {
            Json namen = Json::array();
            for (int c : k.kurse) namen.push_back(p.kurse[I(c)].name);
            kol.push_back({{"schueler", SName(p, k.schueler)}, {"schiene", k.schiene + 1}, {"kurse", namen}});
        }
    j["kollisionsliste"] = kol;
    // Indents by 2 and leaves non-ASCII unescaped. Invalid UTF-8 is replaced by U+FFFD instead of
    // making dump throw.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string KurslisteCsv(const Kursliste& k) {
    // The header begins with the UTF-8 byte-order mark, and every line ends in CRLF.
    std::string t = "\xEF\xBB\xBFNr;Nachname;Vorname;Kursart;Schiene\r\n";
    // The band cell is the same in every row, so it is built once, e.g. "1 und 3".
    const std::string schienen = CsvFeld(SchienenNummern(k.schienen));
    int nr = 0;
    for (const auto& z : k.schueler)
        t += std::to_string(++nr) + ";" + CsvFeld(z.nachname) + ";" + CsvFeld(z.vorname) + ";" + z.art + ";" +
             schienen + "\r\n";
    return t;
}

}  // namespace kl::blockung
