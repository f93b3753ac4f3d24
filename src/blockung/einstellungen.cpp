#include "blockung/einstellungen.h"

#include <nlohmann/json.hpp>

namespace kl::blockung {
namespace {

using Json = nlohmann::json;

struct Fehler {
    std::string text;
};

int Zahl(const Json& j, const char* name, int vorgabe, int min, int max) {
    if (!j.contains(name)) return vorgabe;
    const Json& w = j.at(name);
    if (!w.is_number_integer()) throw Fehler{std::string("\"") + name + "\" muss eine ganze Zahl sein."};
    const auto v = w.get<long long>();
    if (v < min || v > max)
        throw Fehler{std::string("\"") + name + "\" muss zwischen " + std::to_string(min) + " und " +
                     std::to_string(max) + " liegen."};
    return static_cast<int>(v);
}

std::string Text(const Json& j, const char* name) {
    if (!j.contains(name)) return {};
    if (!j.at(name).is_string()) throw Fehler{std::string("\"") + name + "\" muss ein Text sein."};
    return j.at(name).get<std::string>();
}

std::vector<std::string> Texte(const Json& j, const char* einzeln, const char* mehrere) {
    std::vector<std::string> v;
    if (j.contains(einzeln)) v.push_back(Text(j, einzeln));
    if (j.contains(mehrere)) {
        const Json& a = j.at(mehrere);
        if (!a.is_array()) throw Fehler{std::string("\"") + mehrere + "\" muss eine Liste von Texten sein."};
        for (const Json& t : a) {
            if (!t.is_string()) throw Fehler{std::string("\"") + mehrere + "\" muss eine Liste von Texten sein."};
            v.push_back(t.get<std::string>());
        }
    }
    return v;
}

}  // namespace

std::variant<Einstellungen, std::string> EinstellungenLesen(std::string_view text) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::string("Die Einstellungen sind kein gültiges JSON.");
    if (!j.is_object()) return std::string("Die Einstellungen müssen ein JSON-Objekt sein.");
    try {
        Einstellungen e;
        if (j.contains("halbjahr")) e.halbjahr = Text(j, "halbjahr");
        e.schienen = Zahl(j, "schienen", e.schienen, 1, 40);
        e.maxKursgroesse = Zahl(j, "maxKursgroesse", e.maxKursgroesse, 1, 1000);
        e.zielKursgroesse = Zahl(j, "zielKursgroesse", e.zielKursgroesse, 0, 1000);
        if (j.contains("kurszahlen")) {
            const Json& k = j.at("kurszahlen");
            if (!k.is_object()) throw Fehler{"\"kurszahlen\" muss ein Objekt sein (Fach: Anzahl)."};
            for (const auto& [fach, n] : k.items()) {
                if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > 40)
                    throw Fehler{"\"kurszahlen\": die Anzahl für \"" + fach + "\" muss zwischen 0 und 40 liegen."};
                e.kurszahlen.emplace_back(fach, n.get<int>());
            }
        }
        if (j.contains("regeln")) {
            const Json& rs = j.at("regeln");
            if (!rs.is_array()) throw Fehler{"\"regeln\" muss eine Liste sein."};
            for (const Json& r : rs) {
                if (!r.is_object()) throw Fehler{"Jede Regel muss ein JSON-Objekt sein."};
                const std::string art = Text(r, "art");
                const auto a = RegelartAusText(art);
                if (!a) throw Fehler{"Unbekannte Regelart \"" + art + "\"."};
                Regel regel;
                regel.art = *a;
                regel.kurse = Texte(r, "kurs", "kurse");
                regel.schueler = Texte(r, "schueler", "schuelerListe");
                regel.fach = Text(r, "fach");
                regel.schiene = Zahl(r, "schiene", 0, 0, 40);
                e.regeln.push_back(std::move(regel));
            }
        }
        return e;
    } catch (const Fehler& f) {
        return "Einstellungen: " + f.text;
    }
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
        if (!r.kurse.empty()) o["kurse"] = r.kurse;
        if (!r.schueler.empty()) o["schuelerListe"] = r.schueler;
        if (!r.fach.empty()) o["fach"] = r.fach;
        if (r.schiene > 0) o["schiene"] = r.schiene;
        rs.push_back(o);
    }
    j["regeln"] = rs;
    return j.dump(2) + "\n";
}

}  // namespace kl::blockung
