// Course paths as a student would click them: a seeded random walk over the
// main window's controls, delivered through the real event handlers, so every
// derived value is one the rules produce. Optional random marks fill the grade
// table the way the grade window's entry would.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "anwendung/ereignistabellen.h"
#include "check/pruefung.h"
#include "core/planer.h"
#include "core/start.h"
#include "grades/notenberechnung.h"
#include "grades/noteneingabe.h"
#include "grades/notenmodell.h"

namespace kl::test {

// A small generator with fixed output on every platform (std distributions are not).
class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : s_(saat * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Naechste() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    int Bis(int n) { return n <= 0 ? 0 : static_cast<int>(Naechste() % static_cast<std::uint64_t>(n)); }
    bool Wurf(int prozent) { return Bis(100) < prozent; }

private:
    std::uint64_t s_;
};

// Controls that take a selection, a tick or a click, found through the handler table.
struct Bedienbar {
    std::string name;
    EreignisArt art;
};

inline std::vector<Bedienbar> BedienbareSteuerelemente(const Planer& p) {
    std::vector<Bedienbar> b;
    p.v.FuerAlle([&](std::string_view name, const Steuerelement&) {
        for (EreignisArt art : {EreignisArt::Aenderung, EreignisArt::Markierung, EreignisArt::Klick})
            if (HatHandler(name, art)) b.push_back({std::string(name), art});
    });
    return b;
}

// One event on a random visible, enabled control. Clicks are rare: most buttons clear rows.
inline void ZufallsSchritt(Planer& p, const std::vector<Bedienbar>& alle, Zufall& r) {
    for (int versuch = 0; versuch < 50; ++versuch) {
        const Bedienbar& b = alle[static_cast<std::size_t>(r.Bis(static_cast<int>(alle.size())))];
        const Steuerelement* s = p.v.Finde(b.name);
        if (s == nullptr || !s->sichtbar || !s->aktiv) continue;
        switch (b.art) {
            case EreignisArt::Aenderung:
                // The scanner's keyboard layout is the teacher's equipment, no choice of a course path.
                if (s->eintraege.empty() || b.name == "ScanBelegungBox") continue;
                IndexWaehlen(p, b.name, r.Bis(static_cast<int>(s->eintraege.size())));
                return;
            case EreignisArt::Markierung:
                Markieren(p, b.name, !s->markiert);
                return;
            case EreignisArt::Klick:
                if (!r.Wurf(8)) continue;
                Klicken(p, b.name);
                return;
            case EreignisArt::Aktivierung:
            case EreignisArt::Anzeige:
            case EreignisArt::Maus:
            case EreignisArt::Mausbewegung:
            case EreignisArt::Zelle:
                continue;  // not offered by BedienbareSteuerelemente
        }
    }
}

// Fills every subject box in row order with a subject not chosen above and tries
// random Abitur ranks until the check accepts the path (or gives up).
inline void LaufbahnVersuch(Planer& p, Zufall& r) {
    static const char* const kReihe[] = {"WahlFS1", "WahlFS2", "WahlNW1", "WahlNW2",  "WahlGW", "WahlEt",
                                         "WahlKM",  "WahlWa1", "WahlWa2", "WahlVK10", "WahlPK", "WahlVK30"};
    static const char* const kAbi[] = {"AbiDeu", "AbiMa", "AbiFS1", "AbiFS2", "AbiNW1", "AbiNW2",
                                       "AbiGW",  "AbiEt", "AbiKM",  "AbiSp",  "AbiWa1"};
    std::vector<std::string> gewaehlt;
    for (const char* name : kReihe) {
        const Steuerelement* s = p.v.Finde(name);
        if (s == nullptr || !s->sichtbar || !s->aktiv || s->eintraege.empty() || r.Wurf(3)) continue;
        for (int versuch = 0; versuch < 8; ++versuch) {
            const int i = r.Bis(static_cast<int>(s->eintraege.size()));
            const std::string& t = s->eintraege[static_cast<std::size_t>(i)];
            if (versuch < 7 && std::find(gewaehlt.begin(), gewaehlt.end(), t) != gewaehlt.end()) continue;
            IndexWaehlen(p, name, i);
            gewaehlt.push_back(t);
            break;
        }
    }
    // Advanced courses from the core subjects, the other two from any box but sport
    // and the first elective (those are rarely allowed): most paths then pass.
    for (int versuch = 0; versuch < 12; ++versuch) {
        std::vector<std::string> lk, weitere;
        for (const char* name : kAbi) {
            const Steuerelement* s = p.v.Finde(name);
            if (s == nullptr || !s->sichtbar || !s->aktiv || s->eintraege.size() != 5) continue;
            if (s->index > 0) IndexWaehlen(p, name, 0);
            const std::string_view n = name;
            if (n == "AbiSp" || n == "AbiWa1") continue;
            (n == "AbiDeu" || n == "AbiMa" || n.starts_with("AbiFS") || n.starts_with("AbiNW") ? lk : weitere)
                .emplace_back(name);
        }
        for (int rang = 1; rang <= 4; ++rang) {
            auto& aus = rang <= 2 || weitere.empty() ? lk : weitere;
            if (aus.empty()) break;
            const int i = r.Bis(static_cast<int>(aus.size()));
            IndexWaehlen(p, aus[static_cast<std::size_t>(i)], rang);
            aus.erase(aus.begin() + i);
            if (rang == 2) weitere.insert(weitere.end(), lk.begin(), lk.end()), lk.clear();
        }
        if (VerletzteRegeln(p.z, p.a, p.d).empty()) return;
    }
}

// A path the check accepts, if ten tries find one, then `schritte` random steps
// (options, ticks, other choices, rare clicks).
inline void Laufbahn(Planer& p, Zufall& r, int schritte) {
    const Planer anfang = p;
    for (int versuch = 0; versuch < 10; ++versuch) {
        p = anfang;
        LaufbahnVersuch(p, r);
        if (VerletzteRegeln(p.z, p.a, p.d).empty()) break;
    }
    const auto alle = BedienbareSteuerelemente(p);
    for (int i = 0; i < schritte; ++i) ZufallsSchritt(p, alle, r);
}

// A whole student the check accepts (language focus, project course and continued
// elective, in-depth courses), then `schritte` random changes of the option boxes
// and written-course ticks, so that valid paths meet every option.
inline void GueltigeLaufbahn(Planer& p, Zufall& r, int schritte) {
    static const std::pair<const char*, const char*> kSchritte[] = {{"Schwerpunkt", "Fremdsprachlicher Schwerpunkt"},
                                                                    {"WahlFS1", "Englisch (ab 5)"},
                                                                    {"WahlFS2", "Französisch (ab 7)"},
                                                                    {"WahlNW1", "Biologie"},
                                                                    {"WahlGW", "Sozialwiss."},
                                                                    {"WahlEt", "Philosophie"},
                                                                    {"WahlKM", "Musik"},
                                                                    {"PKEntBox", "Pro.ku. + Wa.fa."},
                                                                    {"WahlPK", "Podcast"},
                                                                    {"WahlWa1", "Geschichte"},
                                                                    {"WahlWa2", "Physik"},
                                                                    {"WahlVK10", "VK Mathem."},
                                                                    {"VK12JNBox", "ja"},
                                                                    {"WahlVK30", "VK Deutsch"},
                                                                    {"AbiFS1", "LK A"},
                                                                    {"AbiDeu", "LK B"},
                                                                    {"AbiNW1", "3. Abifach, schriftlich"},
                                                                    {"AbiGW", "4. Abifach, mündlich"}};
    for (const auto& [steuer, text] : kSchritte) TextAendern(p, steuer, text);
    for (const char* haken : {"NW1BoxSchriftl", "GWBoxSchriftl", "Wa2BoxSchriftl"}) Markieren(p, haken, true);
    static const char* const kOptionen[] = {"Schwerpunkt", "VK10EntBox",     "AbwEFBox",       "PKEntBox",
                                            "LitJNBox",    "VK12JNBox",      "AbwKMBox",       "AbwEtBox",
                                            "AbwWa1Box",   "Wa1BoxSchriftl", "Wa2BoxSchriftl", "KMBoxSchriftl"};
    for (int i = 0; i < schritte; ++i) {
        const char* name = kOptionen[r.Bis(static_cast<int>(std::size(kOptionen)))];
        const Steuerelement* s = p.v.Finde(name);
        if (s == nullptr || !s->sichtbar || !s->aktiv) continue;
        if (HatHandler(name, EreignisArt::Markierung)) {
            Markieren(p, name, !s->markiert);
        } else if (!s->eintraege.empty()) {
            IndexWaehlen(p, name, r.Bis(static_cast<int>(s->eintraege.size())));
        }
    }
}

// Builds the grade table as the check window does and marks taken cells
// (a few stay empty when `luecken`).
inline void ZufallsNoten(Planer& p, Zufall& r, bool luecken) {
    Notenberechnung nb;
    BerechnungVorbereiten(p, nb);
    for (int kurs = 1; kurs <= p.z.NotenKursZahl; ++kurs)
        for (int slot = 1; slot <= NotenSlots; ++slot) {
            if (!ZelleGenommen(p.z, kurs, slot)) continue;
            if (luecken && r.Wurf(3)) continue;
            p.z.Noten[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(kurs - 1)] = 3 + r.Bis(13);
        }
}

}  // namespace kl::test
