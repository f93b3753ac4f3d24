// A year group on disk made of course paths the planner's own rules accept:
// each student's subjects, options, written courses and Abitur subjects are
// drawn at random and entered through the real event table, and the path is
// kept only when the check fires no rule.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "anwendung/ereignistabellen.h"
#include "check/pruefung.h"
#include "core/start.h"
#include "files/abidatei.h"
#include "stufe/laufbahngenerator.h"

namespace kl::blockung::test {

using Liste = std::vector<const char*>;

inline const char* Ziehen(kl::test::Zufall& r, const Liste& l) {
    return l[static_cast<std::size_t>(r.Bis(static_cast<int>(l.size())))];
}

// One student's path; true when the check accepts it.
inline bool ZufallsLaufbahn(Planer& p, kl::test::Zufall& r, bool mitLKs) {
    const bool sprachen = r.Wurf(30);
    TextAendern(p, "Schwerpunkt", sprachen ? "Fremdsprachlicher Schwerpunkt" : "Naturwissenschaftlicher Schwerpunkt");
    std::vector<std::string> belegt;
    auto waehlen = [&](const char* steuer, const Liste& l) {
        for (int versuch = 0; versuch < 10; ++versuch) {
            const char* t = Ziehen(r, l);
            if (std::find(belegt.begin(), belegt.end(), t) != belegt.end()) continue;
            TextAendern(p, steuer, t);
            belegt.emplace_back(t);
            return;
        }
    };
    waehlen("WahlFS1", r.Wurf(90) ? Liste{"Englisch (ab 5)"} : Liste{"Französisch (ab 7)"});
    if (sprachen) waehlen("WahlFS2", {"Französisch (ab 7)", "Latein (ab 7)", "Italienisch (ab 9)", "Englisch (ab 5)"});
    waehlen("WahlNW1", {"Biologie", "Biologie", "Chemie", "Physik"});
    if (!sprachen) waehlen("WahlNW2", {"Biologie", "Chemie", "Physik", "Informatik"});
    waehlen("WahlGW", {"Geschichte", "Sozialwiss.", "Sozialwiss."});
    waehlen("WahlEt", {"kath. Religion", "evan. Religion", "evan. Religion", "Philosophie"});
    waehlen("WahlKM", {"Kunst", "Kunst", "Musik"});
    if (r.Wurf(40)) TextAendern(p, "PKEntBox", "Pro.ku. + Wa.fa.");
    const Liste wahlfaecher{"Biologie",           "Chemie",        "Physik",     "Informatik",
                            "Französisch (ab 7)", "Latein (ab 7)", "Geschichte", "Sozialwiss.",
                            "Erdkunde",           "Kunst",         "Musik"};
    waehlen("WahlWa1", {"Biologie", "Chemie", "Physik", "Informatik", "Französisch (ab 7)", "Latein (ab 7)",
                        "Geschichte", "Sozialwiss.", "Erdkunde"});
    waehlen("WahlWa2", wahlfaecher);
    waehlen("WahlVK10", {"VK Deutsch", "VK Mathem.", "VK Englisch"});
    waehlen("WahlPK",
            {"Schüler experi.", "Schülerfirma", "Künstl. Gestalten", "Lerntraining", "Podcast", "Theater und Lit."});
    if (TextAendern(p, "VK12JNBox", "ja")) waehlen("WahlVK30", {"VK Deutsch", "VK Mathem.", "VK Englisch"});
    // A science and a social science are written in EF; the others sometimes.
    for (const char* haken : {"NW1BoxSchriftl", "GWBoxSchriftl"}) Markieren(p, haken, true);
    for (const char* haken : {"EtBoxSchriftl", "KMBoxSchriftl", "Wa2BoxSchriftl"})
        if (r.Wurf(30)) Markieren(p, haken, true);
    // Advanced courses from the core subjects, third and fourth from the rest.
    for (int versuch = 0; versuch < 12; ++versuch) {
        const std::vector<const char*> lkA{"AbiDeu", "AbiMa", "AbiFS1", "AbiGW"};
        const std::vector<const char*> lkB{"AbiNW1", "AbiDeu", "AbiMa", "AbiFS1", "AbiGW", "AbiKM"};
        const std::vector<const char*> dritt{"AbiDeu", "AbiMa", "AbiFS1", "AbiNW1", "AbiGW"};
        const std::vector<const char*> viert{"AbiGW", "AbiEt", "AbiDeu", "AbiMa"};
        for (const char* f : {"AbiDeu", "AbiMa", "AbiFS1", "AbiFS2", "AbiNW1", "AbiNW2", "AbiGW", "AbiEt", "AbiKM"})
            if (const Steuerelement* s = p.v.Finde(f); s && s->sichtbar && s->index > 0) IndexWaehlen(p, f, 0);
        std::vector<std::string> vergeben;
        for (int rang = 1; rang <= 4; ++rang) {
            const auto& aus = rang == 1 ? lkA : rang == 2 ? lkB : rang == 3 ? dritt : viert;
            for (int n = 0; n < 10; ++n) {
                const char* f = aus[static_cast<std::size_t>(r.Bis(static_cast<int>(aus.size())))];
                if (std::find(vergeben.begin(), vergeben.end(), f) != vergeben.end()) continue;
                IndexWaehlen(p, f, rang);
                vergeben.emplace_back(f);
                break;
            }
        }
        if (VerletzteRegeln(p.z, p.a, p.d).empty()) return true;
    }
    (void)mitLKs;
    return false;
}

// Writes `anzahl` valid student files "SchuelerNNN_Vorname.abi" into `dir`; a
// German message when a file cannot be written or too few paths pass the check.
inline std::optional<std::string> JahrgangErzeugen(const std::filesystem::path& dir, int anzahl,
                                                   std::uint64_t saat = 1) {
    Planer start;
    HauptfensterErzeugen(start, Datum{5, 3, 2026}, 1280, 800, ',');
    int geschrieben = 0;
    for (std::uint64_t i = 0; geschrieben < anzahl && i < static_cast<std::uint64_t>(anzahl) * 50; ++i) {
        kl::test::Zufall r(saat * 100003 + i);
        Planer p = start;
        if (!ZufallsLaufbahn(p, r, true)) continue;
        ++geschrieben;
        p.z.Nachname = "Schueler" + std::to_string(1000 + geschrieben).substr(1);
        p.z.Vorname = "Vorname";
        if (auto f = SatzSchreiben(SatzBilden(p.z), dir / (p.z.Nachname + "_Vorname.abi"))) return f;
    }
    if (geschrieben < anzahl)
        return "Nur " + std::to_string(geschrieben) + " gültige Laufbahnen erzeugt statt " + std::to_string(anzahl) +
               ".";
    return std::nullopt;
}

}  // namespace kl::blockung::test
