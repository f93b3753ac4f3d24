/*
 * Reads and writes the teacher's blocking settings as JSON. EinstellungenLesen parses without
 * exceptions and checks for a top-level object. It then reads the half-year, the three numbers
 * through their Zahlangaben rows, the parallel-course counts and the rules, all through one Leser
 * that keeps only the first complaint. Any complaint turns the whole result into that one message,
 * prefixed "Einstellungen: ". EinstellungenSchreiben writes the same keys back, with rule names
 * always in the list forms "kurse" and "schuelerListe", which the reader accepts.
 */
#include "blockung/einstellungen.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

namespace kl::blockung {
namespace {

using Json = nlohmann::json;

// The first thing found wrong; reading goes on with default values but only
// the first message is reported. (No exceptions: the page's WebAssembly build
// cannot catch them.)
struct Leser {
    // Empty until the first complaint; every later Falsch is dropped, so the caller sees exactly
    // one message however many values are wrong.
    std::optional<std::string> fehler;
    void Falsch(std::string text) {
        if (!fehler) fehler = std::move(text);
    }

    // A missing key gives the default silently. A non-integer, such as 3.0 or "3", or a value
    // outside [min, max], complains and also gives the default. Reading as long long before the
    // range check keeps a value like 5000000000 from wrapping into range on the way to int.
    int Zahl(const Json& j, std::string_view name, int vorgabe, int min, int max) {
        const std::string n(name);
        const auto it = j.find(n);
        if (it == j.end()) return vorgabe;
        if (!it->is_number_integer()) {
            Falsch("\"" + n + "\" muss eine ganze Zahl sein.");
            return vorgabe;
        }
        const auto v = it->get<long long>();
        if (v < min || v > max) {
            Falsch("\"" + n + "\" muss zwischen " + std::to_string(min) + " und " + std::to_string(max) + " liegen.");
            return vorgabe;
        }
        return static_cast<int>(v);
    }
    // A number of the settings file as its row says.
    int Zahl(const Json& j, Zahlangabe a, int vorgabe) {
        const Zahlzeile& z = ZahlzeileVon(a);
        return Zahl(j, z.schluessel, vorgabe, z.min, z.max);
    }

    // An absent key and a value of the wrong type both give an empty string; only the wrong type
    // complains.
    std::string Text(const Json& j, const char* name) {
        const auto it = j.find(name);
        if (it == j.end()) return {};
        if (!it->is_string()) {
            Falsch(std::string("\"") + name + "\" muss ein Text sein.");
            return {};
        }
        return it->get<std::string>();
    }

    // Collects a rule's names from a single-value key and a list key together, the single one
    // first: {"kurs":"A","kurse":["B"]} gives {A, B}. A list holding any non-text complains and
    // keeps only the names read before it.
    std::vector<std::string> Texte(const Json& j, const char* einzeln, const char* mehrere) {
        std::vector<std::string> v;
        if (j.contains(einzeln)) v.push_back(Text(j, einzeln));
        const auto it = j.find(mehrere);
        if (it != j.end()) {
            if (!it->is_array()) {
                Falsch(std::string("\"") + mehrere + "\" muss eine Liste von Texten sein.");
                return v;
            }
            for (const Json& t : *it) {
                if (!t.is_string()) {
                    Falsch(std::string("\"") + mehrere + "\" muss eine Liste von Texten sein.");
                    return v;
                }
                v.push_back(t.get<std::string>());
            }
        }
        return v;
    }
};

}  // namespace

std::variant<Einstellungen, std::string> EinstellungenLesen(std::string_view text) {
    // Exceptions are off here, so bad JSON becomes a discarded value instead of a throw.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::string("Die Einstellungen sind kein gültiges JSON.");
    if (!j.is_object()) return std::string("Die Einstellungen müssen ein JSON-Objekt sein.");
    Leser l;
    Einstellungen e;
    // Checked only when present; otherwise the default first half-year stays.
    if (j.contains("halbjahr")) {
        e.halbjahr = l.Text(j, "halbjahr");
        if (std::find(Halbjahre.begin(), Halbjahre.end(), e.halbjahr) == Halbjahre.end())
            l.Falsch("\"halbjahr\": \"" + e.halbjahr + "\" ist kein Halbjahr (" + HalbjahreText() + ").");
    }
    e.schienen = l.Zahl(j, Zahlangabe::Schienen, e.schienen);
    e.maxKursgroesse = l.Zahl(j, Zahlangabe::MaxKursgroesse, e.maxKursgroesse);
    e.zielKursgroesse = l.Zahl(j, Zahlangabe::ZielKursgroesse, e.zielKursgroesse);
    // Skipped once an earlier complaint exists, since only the first message is reported.
    if (const auto k = j.find("kurszahlen"); !l.fehler && k != j.end()) {
        if (!k->is_object()) l.Falsch("\"kurszahlen\" muss ein Objekt sein (Fach: Anzahl).");
        for (const auto& [fach, n] : k->items()) {
            if (l.fehler) break;
            // No more parallel courses than bands can hold.
            const int hoechstens = ZahlzeileVon(Zahlangabe::Schienen).max;
            // The type is tested before get is called, so a text count complains instead of
            // converting; with the Schienen row's maximum of 40, a count of 41 is refused.
            if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > hoechstens)
                l.Falsch("\"kurszahlen\": die Anzahl für \"" + fach + "\" muss zwischen 0 und " +
                         std::to_string(hoechstens) + " liegen.");
            else
                e.kurszahlen.emplace_back(fach, n.get<int>());
        }
    }
    if (const auto rs = j.find("regeln"); !l.fehler && rs != j.end()) {
        if (!rs->is_array()) l.Falsch("\"regeln\" muss eine Liste sein.");
        for (const Json& r : *rs) {
            if (l.fehler) break;
            if (!r.is_object()) {
                l.Falsch("Jede Regel muss ein JSON-Objekt sein.");
                break;
            }
            // A wrong-typed art stops the rule loop at once; an unknown text stops it with the
            // text named.
            const std::string art = l.Text(r, "art");
            if (l.fehler) break;
            const auto a = RegelartAusText(art);
            if (!a) {
                l.Falsch("Unbekannte Regelart \"" + art + "\".");
                break;
            }
            Regel regel;
            regel.art = *a;
            regel.kurse = l.Texte(r, "kurs", "kurse");
            regel.schueler = l.Texte(r, "schueler", "schuelerListe");
            regel.fach = l.Text(r, "fach");
            // Stays 1-based here; 0, also when the key is absent, means no band, matching the
            // writer, which leaves the key out unless it is positive.
            regel.schiene = l.Zahl(r, "schiene", 0, 0, ZahlzeileVon(Zahlangabe::Schienen).max);
            e.regeln.push_back(std::move(regel));
        }
    }
    // Any recorded complaint replaces the partly read settings.
    if (l.fehler) return "Einstellungen: " + *l.fehler;
    return e;
}

std::string EinstellungsDateiZuGross() {
    return "Die Datei ist zu groß (mehr als " + std::to_string(EinstellungsDateiHoechstens) + " Bytes).";
}

std::string EinstellungenSchreiben(const Einstellungen& e) {
    Json j = Json::object();
    j["halbjahr"] = e.halbjahr;
    j["schienen"] = e.schienen;
    j["maxKursgroesse"] = e.maxKursgroesse;
    j["zielKursgroesse"] = e.zielKursgroesse;
    Json k = Json::object();
    for (const auto& [fach, n] : e.kurszahlen) k[fach] = n;
    j["kurszahlen"] = k;
    Json rs = Json::array();
    for (const Regel& r : e.regeln) {
        Json o = Json::object();
        o["art"] = RegelartText(r.art);
        // Empty fields are left out, and the reader turns their absence back into empty values.
        if (!r.kurse.empty()) o["kurse"] = r.kurse;
        if (!r.schueler.empty()) o["schuelerListe"] = r.schueler;
        if (!r.fach.empty()) o["fach"] = r.fach;
        if (r.schiene > 0) o["schiene"] = r.schiene;
        rs.push_back(o);
    }
    j["regeln"] = rs;
    // Indented by two; the replace handler substitutes invalid UTF-8 in names instead of throwing;
    // the trailing newline ends the file.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace kl::blockung
