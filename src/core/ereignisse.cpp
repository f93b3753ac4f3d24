#include "core/ereignisse.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/ersatzfach.h"
#include "core/loeschen.h"
#include "core/optionen.h"
#include "core/schriftlich.h"
#include "core/start.h"
#include "core/zeilen.h"

namespace kl {
namespace {

using Mitglied = Steuerelement HauptAnsicht::*;

const std::unordered_map<std::string_view, Mitglied>& Steuerelemente() {
    static const std::unordered_map<std::string_view, Mitglied> karte = [] {
        std::unordered_map<std::string_view, Mitglied> k;
#define KL_STEUER(n) k.emplace(std::string_view(#n), &HauptAnsicht::n);
#include "core/hauptfenster.def"
#undef KL_STEUER
        return k;
    }();
    return karte;
}

struct Verdrahtung {
    std::string_view steuer;
    EreignisArt art;
    void (*handler)(Planer&);
};

using A = EreignisArt;
// The main window's wiring of subsystem 2.
constexpr Verdrahtung kVerdrahtung[] = {
    {"WahlFS1", A::Aenderung, WahlFS1Change},
    {"WahlFS2", A::Aenderung, WahlFS2Change},
    {"WahlNW1", A::Aenderung, WahlNW1Change},
    {"WahlNW2", A::Aenderung, WahlNW2Change},
    {"WahlGW", A::Aenderung, WahlGWChange},
    {"WahlEt", A::Aenderung, WahlEtChange},
    {"WahlKM", A::Aenderung, WahlKMChange},
    {"WahlWa1", A::Aenderung, WahlWa1Change},
    {"WahlWa2", A::Aenderung, WahlWa2Change},
    {"WahlVK10", A::Aenderung, WahlVK10Change},
    {"WahlPK", A::Aenderung, WahlPKChange},
    {"WahlVK30", A::Aenderung, WahlVK30Change},
    {"AbiDeu", A::Aenderung, AbiDeuChange},
    {"AbiFS1", A::Aenderung, AbiFS1Change},
    {"AbiFS2", A::Aenderung, AbiFS2Change},
    {"AbiMa", A::Aenderung, AbiMaChange},
    {"AbiNW1", A::Aenderung, AbiNW1Change},
    {"AbiNW2", A::Aenderung, AbiNW2Change},
    {"AbiGW", A::Aenderung, AbiGWChange},
    {"AbiEt", A::Aenderung, AbiEtChange},
    {"AbiKM", A::Aenderung, AbiKMChange},
    {"AbiSp", A::Aenderung, AbiSpChange},
    {"AbiWa1", A::Aenderung, AbiWa1Change},
    {"FS1BoxSchriftl", A::Markierung, FS1BoxChange},
    {"FS2BoxSchriftl", A::Markierung, FS2BoxChange},
    {"NW1BoxSchriftl", A::Markierung, NW1BoxChange},
    {"NW2BoxSchriftl", A::Markierung, NW2BoxChange},
    {"SpBoxSchriftl", A::Markierung, SpBoxChange},
    {"GWBoxSchriftl", A::Markierung, GWBoxChange},
    {"EtBoxSchriftl", A::Markierung, EtBoxChange},
    {"KMBoxSchriftl", A::Markierung, KMBoxChange},
    {"Wa1BoxSchriftl", A::Markierung, Wa1BoxChange},
    {"Wa2BoxSchriftl", A::Markierung, Wa2BoxChange},
    {"Wa3BoxSchriftl", A::Markierung, Wa3BoxChange},
    {"Schwerpunkt", A::Aenderung, SchwerpunktChange},
    {"VK10EntBox", A::Aenderung, VK10EntBoxChange},
    {"AbwEFBox", A::Aenderung, AbwEFBoxChange},
    {"PKEntBox", A::Aenderung, PKEntBoxChange},
    {"LitJNBox", A::Aenderung, LitJNBoxChange},
    {"VK12JNBox", A::Aenderung, VK12JNBoxChange},
    {"AbwKMBox", A::Aenderung, AbwahlKMChange},
    {"AbwEtBox", A::Aenderung, AbwahlEtChange},
    {"AbwWa1Box", A::Aenderung, AbwahlWa1Change},
    {"ErsatzfachBut", A::Klick, ErsatzfachButClick},
    {"WahlErsatzfach", A::Aenderung, WahlErsatzfachChange},
    {"ErsatzfachWaehlen", A::Klick, ErstzfachSetzenClick},
    {"ErsatzfachLoeschen", A::Klick, ErsatzfachLoeschenClick},
    {"Button2", A::Klick, FaecherLoeschenClick},
    {"Button1", A::Klick, AbiFaecherLoeschenClick},
    {"AufraeumenBut", A::Klick, AufraeumenButClick},
    {"AbiFaecherPruefen", A::Klick, AbiFaecherPruefenClick},
};

struct Schluessel {
    std::string_view steuer;
    EreignisArt art;
    bool operator==(const Schluessel&) const = default;
};
struct SchluesselHash {
    std::size_t operator()(const Schluessel& s) const noexcept {
        return std::hash<std::string_view>{}(s.steuer) * 3 + static_cast<std::size_t>(s.art);
    }
};

struct Tabelle {
    std::unordered_map<Schluessel, void (*)(Planer&), SchluesselHash> fest;
    // Added at run time; the key's text lives in the map's own string.
    std::map<std::pair<std::string, EreignisArt>, Ereignishandler, std::less<>> eingetragen;
};

Tabelle& Handler() {
    static Tabelle t = [] {
        Tabelle neu;
        for (const auto& v : kVerdrahtung) neu.fest.emplace(Schluessel{v.steuer, v.art}, v.handler);
        return neu;
    }();
    return t;
}

bool Ausfuehren(Planer& p, std::string_view steuer, EreignisArt art) {
    Tabelle& t = Handler();
    if (!t.eingetragen.empty()) {
        const auto e = t.eingetragen.find(std::pair<std::string, EreignisArt>(steuer, art));
        if (e != t.eingetragen.end()) {
            if (e->second) e->second(p);
            return true;
        }
    }
    const auto f = t.fest.find(Schluessel{steuer, art});
    if (f == t.fest.end()) return false;
    f->second(p);
    return true;
}

Steuerelement* Eingabe(Planer& p, std::string_view steuer) {
    const auto& k = Steuerelemente();
    const auto it = k.find(steuer);
    if (it == k.end()) return nullptr;
    Steuerelement& s = p.v.*(it->second);
    return s.aktiv ? &s : nullptr;
}

}  // namespace

void EreignisEintragen(std::string_view steuer, EreignisArt art, Ereignishandler handler) {
    Handler().eingetragen[{std::string(steuer), art}] = std::move(handler);
}

bool HatHandler(std::string_view steuer, EreignisArt art) {
    Tabelle& t = Handler();
    const auto e = t.eingetragen.find(std::pair<std::string, EreignisArt>(steuer, art));
    if (e != t.eingetragen.end()) return static_cast<bool>(e->second);
    return t.fest.contains(Schluessel{steuer, art});
}

bool TextAendern(Planer& p, std::string_view steuer, std::string_view text) {
    Steuerelement* s = Eingabe(p, steuer);
    if (s == nullptr) return false;
    TextZeigen(*s, text);
    Ausfuehren(p, steuer, EreignisArt::Aenderung);
    return true;
}

bool IndexWaehlen(Planer& p, std::string_view steuer, int index) {
    Steuerelement* s = Eingabe(p, steuer);
    if (s == nullptr) return false;
    s->Waehle(index);
    Ausfuehren(p, steuer, EreignisArt::Aenderung);
    return true;
}

bool Markieren(Planer& p, std::string_view steuer, bool an) {
    Steuerelement* s = Eingabe(p, steuer);
    if (s == nullptr) return false;
    s->markiert = an;
    Ausfuehren(p, steuer, EreignisArt::Markierung);
    return true;
}

bool Klicken(Planer& p, std::string_view steuer) {
    if (Eingabe(p, steuer) == nullptr) return false;
    Ausfuehren(p, steuer, EreignisArt::Klick);
    return true;
}

}  // namespace kl
