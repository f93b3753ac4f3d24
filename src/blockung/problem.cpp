/*
 * Holds the text tables for the enums, turns choice kinds into course kinds, creates courses from
 * the students' choices and groups the blocked ones by subject and kind, resolves course and
 * student names to indices, and checks the rules for form. KurseAnlegen counts the choosers of
 * each subject and kind and asks Kurszahl how many parallel courses to make. GruppenBilden then
 * gathers the blocked courses of each subject and kind together with the students who chose them.
 * Every name lookup is a linear scan that returns the first match or -1.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "blockung/blockung.h"

namespace kl::blockung {
namespace {

// The entry at index i is the text of the enumerator whose value is i, because the lookups cast
// between the two, so each table's order must follow its enum.
constexpr std::array<std::string_view, WahlartAnzahl> kWahlart{"LK1", "LK2", "GKS", "GKM", "VTF", "PJK", "ZK"};
constexpr std::array<std::string_view, KursartAnzahl> kKursart{"GK", "LK", "VTF", "PJK", "ZK"};
constexpr std::array<std::string_view, RegelartAnzahl> kRegelart{
    "KursFest",         "KursGesperrt",     "FachAllein",         "FachEinmalProSchiene",
    "KurseZusammen",    "KurseGetrennt",    "SchuelerInKurs",     "SchuelerNichtInKurs",
    "SchuelerZusammen", "SchuelerGetrennt", "SchuelerIgnorieren", "KursgroesseIgnorieren"};

// The first table entry that equals the text exactly, compared case-sensitively, is cast to the
// enum; nullopt when no entry matches.
template <class E, std::size_t N>
std::optional<E> Suchen(const std::array<std::string_view, N>& t, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (t[i] == text) return static_cast<E>(i);
    return std::nullopt;
}

// A count set in the settings wins, and the first matching entry is used: the key "fach-KIND", or
// for GK also the plain subject name; a negative count becomes 0, so no course is made. Otherwise
// the result is the ceiling of choosers over the target size (or the maximum size when no target
// is set), and at least 1: 47 choosers with target 20 give (47+19)/20 = 3, and 0 choosers still
// give 1.
int Kurszahl(const Einstellungen& e, const std::string& fach, Kursart art, int waehler) {
    const std::string schluessel = fach + "-" + std::string(KursartText(art));
    for (const auto& [k, n] : e.kurszahlen)
        if (k == schluessel || (art == Kursart::GK && k == fach)) return std::max(n, 0);
    const int groesse = e.zielKursgroesse > 0 ? e.zielKursgroesse : e.maxKursgroesse;
    if (groesse <= 0) return 1;
    return std::max(1, (waehler + groesse - 1) / groesse);
}

}  // namespace

std::string HalbjahreText() {
    std::string t;
    // Joins the terms with ", " between them and nothing before the first.
    for (std::string_view h : Halbjahre) t.append(t.empty() ? "" : ", ").append(h);
    return t;
}

// Zeit has no field in the settings, so it yields null and callers must check for it; the return
// after the switch covers values outside the enum.
int* ZahlIn(Einstellungen& e, Zahlangabe a) {
    switch (a) {
        case Zahlangabe::Schienen:
            return &e.schienen;
        case Zahlangabe::MaxKursgroesse:
            return &e.maxKursgroesse;
        case Zahlangabe::ZielKursgroesse:
            return &e.zielKursgroesse;
        case Zahlangabe::Zeit:
            return nullptr;
    }
    return nullptr;
}

std::string_view WahlartText(Wahlart a) { return kWahlart[static_cast<std::size_t>(a)]; }
std::optional<Wahlart> WahlartAusText(std::string_view t) { return Suchen<Wahlart>(kWahlart, t); }
std::string_view KursartText(Kursart a) { return kKursart[static_cast<std::size_t>(a)]; }
std::optional<Kursart> KursartAusText(std::string_view t) { return Suchen<Kursart>(kKursart, t); }
std::string_view RegelartText(Regelart a) { return kRegelart[static_cast<std::size_t>(a)]; }
std::optional<Regelart> RegelartAusText(std::string_view t) { return Suchen<Regelart>(kRegelart, t); }

// Both LK choices map to LK and both GK choices to GK; a value outside the enum falls back to GK.
Kursart KursartDerWahl(Wahlart a) {
    switch (a) {
        case Wahlart::LK1:
        case Wahlart::LK2:
            return Kursart::LK;
        case Wahlart::GKS:
        case Wahlart::GKM:
            return Kursart::GK;
        case Wahlart::VTF:
            return Kursart::VTF;
        case Wahlart::PJK:
            return Kursart::PJK;
        case Wahlart::ZK:
            return Kursart::ZK;
    }
    return Kursart::GK;
}

// True as soon as any course of the choice's subject and course kind has a non-negative
// zweiteSchieneVon.
bool ZweiteSchieneGewaehlt(const Problem& p, const Wahl& w) {
    for (const Kurs& k : p.kurse)
        if (k.zweiteSchieneVon >= 0 && k.fach == w.fach && k.art == KursartDerWahl(w.art)) return true;
    return false;
}

std::string Kursname(std::string_view fach, Kursart art, int nummer) {
    return std::string(fach) + "-" + std::string(KursartText(art)) + std::to_string(nummer);
}

// Groups are numbered in the order of their first blocked course, and courses that are not blocked
// belong to no group. Choosers are listed in ascending student order, including ignored students,
// and a choice with no group is skipped.
std::vector<Gruppe> GruppenBilden(const Problem& p) {
    std::vector<Gruppe> g;
    std::map<std::pair<std::string, Kursart>, int> index;
    for (int k = 0; k < static_cast<int>(p.kurse.size()); ++k) {
        const Kurs& kurs = p.kurse[static_cast<std::size_t>(k)];
        if (!kurs.blocken) continue;
        auto [it, neu] = index.try_emplace({kurs.fach, kurs.art}, static_cast<int>(g.size()));
        if (neu) g.push_back({kurs.fach, kurs.art, {}, {}});
        g[static_cast<std::size_t>(it->second)].kurse.push_back(k);
    }
    for (int s = 0; s < static_cast<int>(p.schueler.size()); ++s) {
        for (const Wahl& w : p.schueler[static_cast<std::size_t>(s)].wahlen) {
            auto it = index.find({w.fach, KursartDerWahl(w.art)});
            if (it == index.end()) continue;
            auto& wa = g[static_cast<std::size_t>(it->second)].waehler;
            // Students are visited in ascending order, so checking only the last entry is enough
            // to list a student once, even when they have two choices of the same subject and
            // kind.
            if (wa.empty() || wa.back() != s) wa.push_back(s);
        }
    }
    return g;
}

// Uses the same subject and course-kind key as GruppenBilden; -1 means no blocked course exists
// for this choice.
int GruppeDerWahl(const std::vector<Gruppe>& g, const Wahl& w) {
    const Kursart art = KursartDerWahl(w.art);
    for (int i = 0; i < static_cast<int>(g.size()); ++i)
        if (g[static_cast<std::size_t>(i)].fach == w.fach && g[static_cast<std::size_t>(i)].art == art) return i;
    return -1;
}

// Replaces every course. Subjects are visited in the order of their first choice, and ignored
// students register a subject without counting towards it, so a subject chosen only by them still
// gets Kurszahl's minimum of one course.
void KurseAnlegen(Problem& p) {
    // Subjects in the order of their first choice, so the output follows the planner's rows.
    std::vector<std::pair<std::string, Kursart>> reihe;
    std::map<std::pair<std::string, Kursart>, int> waehler;
    const auto ignoriert = Ignoriert(p);
    for (std::size_t s = 0; s < p.schueler.size(); ++s) {
        for (const Wahl& w : p.schueler[s].wahlen) {
            const std::pair<std::string, Kursart> k{w.fach, KursartDerWahl(w.art)};
            auto [it, neu] = waehler.try_emplace(k, 0);
            if (neu) reihe.push_back(k);
            if (!ignoriert[s]) ++it->second;
        }
    }
    // The sort is stable, so LK subjects come first and each part keeps its first-choice order.
    std::stable_sort(reihe.begin(), reihe.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a.second == Kursart::LK ? 0 : 1) < static_cast<int>(b.second == Kursart::LK ? 0 : 1);
    });
    p.kurse.clear();
    for (const auto& [fach, art] : reihe) {
        const int n = Kurszahl(p.e, fach, art, waehler[{fach, art}]);
        for (int i = 1; i <= n; ++i) p.kurse.push_back({fach, art, Kursname(fach, art, i), {}, {}, true});
    }
}

int KursIndex(const Problem& p, std::string_view name) {
    for (int k = 0; k < static_cast<int>(p.kurse.size()); ++k)
        if (p.kurse[static_cast<std::size_t>(k)].name == name) return k;
    return -1;
}

// A student matches by key or by "Nachname, Vorname"; the first match wins.
int SchuelerIndex(const Problem& p, std::string_view name) {
    for (int s = 0; s < static_cast<int>(p.schueler.size()); ++s) {
        const Schueler& x = p.schueler[static_cast<std::size_t>(s)];
        if (x.schluessel == name || x.nachname + ", " + x.vorname == name) return s;
    }
    return -1;
}

// Names that match no student are skipped here; RegelnPruefen is the place that reports them.
std::vector<bool> Ignoriert(const Problem& p) {
    std::vector<bool> v(p.schueler.size(), false);
    for (const Regel& r : p.e.regeln) {
        if (r.art != Regelart::SchuelerIgnorieren) continue;
        for (const auto& n : r.schueler) {
            const int s = SchuelerIndex(p, n);
            if (s >= 0) v[static_cast<std::size_t>(s)] = true;
        }
    }
    return v;
}

// Collects German messages without stopping at the first one. A single rule can produce a count
// message as well as messages for unknown names, because every named course and student is looked
// up afterwards regardless of its kind.
std::vector<std::string> RegelnPruefen(const Problem& p) {
    std::vector<std::string> f;
    auto kurs = [&](const std::string& n) {
        if (KursIndex(p, n) < 0) f.push_back("Regel: Den Kurs \"" + n + "\" gibt es nicht.");
    };
    auto schueler = [&](const std::string& n) {
        if (SchuelerIndex(p, n) < 0) f.push_back("Regel: Den Schüler \"" + n + "\" gibt es nicht.");
    };
    auto anzahl = [&](const Regel& r, std::size_t kurse, std::size_t schueler) {
        if (r.kurse.size() != kurse || r.schueler.size() != schueler)
            f.push_back("Regel " + std::string(RegelartText(r.art)) + ": erwartet " + std::to_string(kurse) +
                        " Kurs(e) und " + std::to_string(schueler) + " Schüler.");
    };
    for (const Regel& r : p.e.regeln) {
        switch (r.art) {
            case Regelart::KursFest:
            case Regelart::KursGesperrt:
                anzahl(r, 1, 0);
                // Rules number the bands from 1, so a valid band lies between 1 and the number of
                // bands.
                if (r.schiene < 1 || r.schiene > p.e.schienen)
                    f.push_back("Regel " + std::string(RegelartText(r.art)) + ": Schiene " + std::to_string(r.schiene) +
                                " liegt nicht zwischen 1 und " + std::to_string(p.e.schienen) + ".");
                break;
            case Regelart::FachAllein:
            case Regelart::FachEinmalProSchiene: {
                bool da = false;
                // Counts courses of the subject even when they are not blocked.
                for (const Kurs& k : p.kurse) da = da || k.fach == r.fach;
                if (!da)
                    f.push_back("Regel " + std::string(RegelartText(r.art)) + ": Das Fach \"" + r.fach +
                                "\" hat keinen Kurs.");
                break;
            }
            case Regelart::KurseZusammen:
            case Regelart::KurseGetrennt:
                anzahl(r, 2, 0);
                break;
            case Regelart::SchuelerInKurs:
            case Regelart::SchuelerNichtInKurs:
                anzahl(r, 1, 1);
                break;
            case Regelart::SchuelerZusammen:
            case Regelart::SchuelerGetrennt:
                anzahl(r, 0, 2);
                break;
            case Regelart::SchuelerIgnorieren:
                anzahl(r, 0, 1);
                break;
            case Regelart::KursgroesseIgnorieren:
                anzahl(r, 1, 0);
                break;
        }
        for (const auto& k : r.kurse) kurs(k);
        for (const auto& s : r.schueler) schueler(s);
    }
    return f;
}

}  // namespace kl::blockung
