#include "anwendung/anwendung.h"

#include <exception>
#include <set>

#include "anwendung/ereignistabellen.h"
#include "core/start.h"
#include "files/stufe.h"

namespace kl {

const FensterBeschreibung& HauptfensterBeschreibung();
const FensterBeschreibung& PruefensterBeschreibung();
const FensterBeschreibung& InfofensterBeschreibung();
const FensterBeschreibung& NotenfensterBeschreibung();
const FensterBeschreibung& AuswahlfensterBeschreibung();

namespace {

constexpr std::string_view kFenster[] = {FensterHaupt, FensterPruef, FensterInfo, FensterNoten, FensterAuswahl};

constexpr std::string_view kInfoNamen[InfoThemenAnzahl] = {
    "MemoVertiefungskurse", "MemoProjektkurse",          "ListBoxDefizite",   "ListBoxLeistungskurse",
    "MemoVersetzung",       "ListBoxZentralePruefungen", "MemoAbiturfaecher", "MemoSchwerpunkt",
    "MemoStundenzahlen",    "ListBoxZusatzkurse",        "MemoKlausurwahlen",
};

template <class Selbst, class F>
void InfoFuerAlle(Selbst& v, F&& f) {
    for (int i = 0; i < InfoThemenAnzahl; ++i) f(kInfoNamen[i], v.texte[static_cast<std::size_t>(i)]);
    f(std::string_view("OKButton"), v.OKButton);
}

// Calls f(name, control) for every control of a window's view state.
template <class Selbst, class F>
bool AnsichtFuerAlle(Selbst& a, std::string_view fenster, F&& f) {
    if (fenster == FensterHaupt) {
        a.planer.v.FuerAlle(f);
    } else if (fenster == FensterPruef) {
        a.pruef.FuerAlle(f);
    } else if (fenster == FensterInfo) {
        InfoFuerAlle(a.info, f);
    } else if (fenster == FensterNoten) {
        a.noten.ansicht.FuerAlle(f);
    } else if (fenster == FensterAuswahl) {
        a.auswahl.FuerAlle(f);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::span<const std::string_view> Fensternamen() { return kFenster; }

const FensterBeschreibung* Beschreibung(std::string_view fenster) {
    if (fenster == FensterHaupt) return &HauptfensterBeschreibung();
    if (fenster == FensterPruef) return &PruefensterBeschreibung();
    if (fenster == FensterInfo) return &InfofensterBeschreibung();
    if (fenster == FensterNoten) return &NotenfensterBeschreibung();
    if (fenster == FensterAuswahl) return &AuswahlfensterBeschreibung();
    return nullptr;
}

std::vector<Ereignisbeschreibung> Ereignisse(std::string_view fenster) {
    std::vector<Ereignisbeschreibung> e;
    for (const auto& z : EreignistabelleVon(fenster)) e.push_back({std::string(z.steuer), z.art});
    return e;
}

std::string_view InfoSteuerName(int thema) {
    return thema >= 0 && thema < InfoThemenAnzahl ? kInfoNamen[thema] : std::string_view();
}

InfoAnsicht::InfoAnsicht() {
    for (auto& t : texte) t.sichtbar = false;
    OKButton.text = "OK";
}

Anwendung::Anwendung(Planer& p, StufenDaten& s, Fensterdienste& d) : planer(p), stufe(s), dienste(d) {
    AuswahlAnsichtStarten(auswahl);
}

void Anwendung::Starten(Datum heute, int bildschirmBreite, int bildschirmHoehe, char dezimaltrenner) {
    HauptfensterErzeugen(planer, heute, bildschirmBreite, bildschirmHoehe, dezimaltrenner);
    LehrerAnsichtStarten(planer.v);
    // Created once at program start: other screens scale by the width ratio alone.
    PruefFensterErzeugen(pruef, bildschirmBreite, bildschirmHoehe, PruefEntwurfInnenBreite, PruefEntwurfInnenHoehe);
}

bool Anwendung::Senden(std::string_view fenster, std::string_view steuer, EreignisArt art, const Eingabe& wert) {
    const Ereignistabelle tabelle = EreignistabelleVon(fenster);
    if (tabelle.empty()) return false;
    if (!steuer.empty()) {
        Steuerelement* s = Steuer(fenster, steuer);
        if (s == nullptr || !EingabeUebernehmen(*s, wert)) return false;
    }
    Ereigniskontext k{planer, this, steuer, wert};
    try {
        Verteilen(tabelle, k, steuer, art);
    } catch (const std::exception& e) {
        dienste.Fehler(fenster, e.what());
    }
    return true;
}

void Anwendung::FuerAlle(std::string_view fenster,
                         const std::function<void(std::string_view, const Steuerelement&)>& f) const {
    AnsichtFuerAlle(*this, fenster, [&](std::string_view n, const Steuerelement& s) { f(n, s); });
}

std::vector<std::pair<std::string, Steuerelement>> Anwendung::Ansicht(std::string_view fenster) const {
    std::vector<std::pair<std::string, Steuerelement>> v;
    FuerAlle(fenster, [&](std::string_view n, const Steuerelement& s) { v.emplace_back(std::string(n), s); });
    return v;
}

Steuerelement* Anwendung::Steuer(std::string_view fenster, std::string_view name) {
    if (fenster == FensterHaupt) return planer.v.Finde(name);
    Steuerelement* treffer = nullptr;
    AnsichtFuerAlle(*this, fenster, [&](std::string_view n, Steuerelement& s) {
        if (treffer == nullptr && n == name) treffer = &s;
    });
    return treffer;
}

const Steuerelement* Anwendung::Steuer(std::string_view fenster, std::string_view name) const {
    return const_cast<Anwendung*>(this)->Steuer(fenster, name);
}

std::string Anwendung::Fenstertitel(std::string_view fenster) const {
    if (fenster == FensterHaupt) return planer.v.Fenstertitel;
    if (fenster == FensterPruef) return pruef.Fenstertitel;
    if (fenster == FensterAuswahl) return auswahl.Fenstertitel;
    if (const FensterBeschreibung* b = Beschreibung(fenster)) return b->titel;
    return {};
}

std::vector<std::string> Anwendung::Stimmigkeit() {
    std::vector<std::string> fehler;
    Planer p;
    StufenDaten s;
    Fensterdienste* keine = nullptr;
    struct Still : Fensterdienste {
        std::optional<std::filesystem::path> OeffnenDialog() override { return std::nullopt; }
        std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path&,
                                                             const std::string&) override {
            return std::nullopt;
        }
        void SchuelerauswahlZeigen() override {}
    } still;
    keine = &still;
    const auto a = std::make_unique<Anwendung>(p, s, *keine);
    for (std::string_view fenster : Fensternamen()) {
        const FensterBeschreibung* b = Beschreibung(fenster);
        const std::string f(fenster);
        if (b == nullptr) {
            fehler.push_back(f + ": keine Beschreibung");
            continue;
        }
        std::set<std::string, std::less<>> namen;
        for (const auto& st : b->steuer) {
            if (!namen.insert(st.name).second) fehler.push_back(f + ": " + st.name + " doppelt beschrieben");
            if (!st.eltern.empty() && !namen.contains(st.eltern))
                fehler.push_back(f + ": " + st.name + " liegt auf unbekanntem " + st.eltern);
        }
        a->FuerAlle(fenster, [&](std::string_view n, const Steuerelement&) {
            if (!namen.contains(n)) fehler.push_back(f + ": " + std::string(n) + " hat keine Beschreibung");
        });
        for (const auto& z : EreignistabelleVon(fenster)) {
            if (!z.steuer.empty() && !namen.contains(z.steuer))
                fehler.push_back(f + ": Ereignis für unbeschriebenes " + std::string(z.steuer));
            if (!z.steuer.empty() && a->Steuer(fenster, z.steuer) == nullptr)
                fehler.push_back(f + ": Ereignis für " + std::string(z.steuer) + " ohne Ansicht");
        }
    }
    return fehler;
}

}  // namespace kl
