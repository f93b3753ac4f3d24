/*
 * Builds a blocking plan for a Problem in stages under a time limit: a pre-check for impossible
 * rules and unavoidable collisions, a greedy start plan, a band search, a combined improvement
 * and, only for small problems, a warm-started whole model followed by an exact placement for the
 * best layout. Every candidate plan goes through annehmen, which checks it with Pruefen and keeps
 * it only if Besser ranks it above the current best. The best plan, its report and the Ergebnis
 * are shared by all stages and progress reports. Bounds from the pre-check and the solver let the
 * run stop early or mark its plan optimal.
 */
#include "blockung/loeser.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "blockung/mip.h"
#include "blockung/modell.h"
#include "blockung/schienensuche.h"
#include "blockung/verbessern.h"

namespace kl::blockung {
namespace {

// Up to this size the whole model (layout and placement at once) is solved:
// small enough for the solver to prove the optimum in a moment.
constexpr int kGanzesModellSpalten = 4000;
using Index = std::size_t;
// Converts an index for vector access; callers must pass non-negative values.
Index I(int i) { return static_cast<Index>(i); }

// A plan without search: each course in the next band its rules allow, each
// student in the course of his group whose band he has free and that is smallest.
Plan Startplan(const Problem& p) {
    const int S = p.e.schienen;
    const auto gruppen = GruppenBilden(p);
    Plan plan;
    plan.schiene.assign(p.kurse.size(), -1);
    std::vector<int> proSchiene(I(S), 0);
    // Courses are placed group by group, and proSchiene counts courses per band across all groups,
    // so the least filled band wins. Ties go to the lowest band index because only a strictly
    // smaller count replaces wahl.
    for (const Gruppe& g : gruppen) {
        std::set<int> belegt;
        for (int k : g.kurse) {
            const Kurs& kurs = p.kurse[I(k)];
            int wahl = -1;
            // A pinned course takes its first pin unchecked; Vorpruefen has already rejected pins
            // that are out of range or locked.
            if (!kurs.fest.empty()) wahl = kurs.fest[0];
            // Round 0 skips bands already used by a course of the same group, and round 1 runs
            // only when round 0 found none. Example: S=3, one group of 4 courses and all counts 0:
            // the courses take bands 0, 1 and 2, and the fourth falls to round 1, which picks band
            // 0 with count 1.
            for (int runde = 0; wahl < 0 && runde < 2; ++runde)
                for (int s = 0; s < S; ++s) {
                    if (std::count(kurs.gesperrt.begin(), kurs.gesperrt.end(), s)) continue;
                    if (runde == 0 && belegt.count(s)) continue;
                    if (wahl < 0 || proSchiene[I(s)] < proSchiene[I(wahl)]) wahl = s;
                }
            // When every band is locked for the course, band 0 keeps the plan complete.
            if (wahl < 0) wahl = 0;
            plan.schiene[I(k)] = wahl;
            belegt.insert(wahl);
            ++proSchiene[I(wahl)];
        }
    }
    const auto ignoriert = Ignoriert(p);
    std::vector<int> groesse(p.kurse.size(), 0);
    plan.belegung.resize(p.schueler.size());
    for (std::size_t i = 0; i < p.schueler.size(); ++i) {
        const auto& wahlen = p.schueler[i].wahlen;
        plan.belegung[i].assign(wahlen.size(), -1);
        // Ignored students keep every choice at -1.
        if (ignoriert[i]) continue;
        std::set<int> frei;
        for (int s = 0; s < S; ++s) frei.insert(s);
        for (std::size_t w = 0; w < wahlen.size(); ++w) {
            const int g = GruppeDerWahl(gruppen, wahlen[w]);
            // A choice that belongs to no group stays unplaced.
            if (g < 0) continue;
            int beste = -1;
            for (int k : gruppen[I(g)].kurse) {
                const bool f = frei.count(plan.schiene[I(k)]) > 0;
                const bool bf = beste >= 0 && frei.count(plan.schiene[I(beste)]) > 0;
                // A course whose band the student still has free beats one whose band is taken.
                // Among equally free ones, the course with fewer students so far wins, and ties
                // stay with the earlier course.
                if (beste < 0 || (f && !bf) || (f == bf && groesse[I(k)] < groesse[I(beste)])) beste = k;
            }
            plan.belegung[i][w] = beste;
            ++groesse[I(beste)];
            // Marks the band as taken for the student's later choices. A clash taken here is not
            // counted; Pruefen judges the finished plan.
            frei.erase(plan.schiene[I(beste)]);
        }
    }
    return plan;
}

// A strict order: a feasible report beats an infeasible one, then fewer collisions win, then less
// spread. Equal reports are not better, so annehmen keeps the earlier of two equal plans.
bool Besser(const Pruefbericht& a, const Pruefbericht& b) {
    if (a.Zulaessig() != b.Zulaessig()) return a.Zulaessig();
    if (a.kollisionszahl != b.kollisionszahl) return a.kollisionszahl < b.kollisionszahl;
    return a.streuung < b.streuung;
}

std::string Name(const Schueler& s) { return s.nachname + ", " + s.vorname; }

}  // namespace

int StreuungsUntergrenze(const Problem& p) {
    const auto gruppen = GruppenBilden(p);
    const auto ignoriert = Ignoriert(p);
    const auto ohne = GroesseIgnoriert(p);
    int summe = 0;
    for (const Gruppe& g : gruppen) {
        int kurse = 0;
        for (int k : g.kurse) kurse += ohne[I(k)] ? 0 : 1;
        int waehler = 0;
        for (int s : g.waehler) waehler += ignoriert[I(s)] ? 0 : 1;
        // A group adds 1 when its counted voters cannot be split evenly, e.g. 25 students in 2
        // courses. Groups with any course whose size is ignored add nothing, because then kurse is
        // smaller than the group's course count.
        if (kurse > 0 && kurse == static_cast<int>(g.kurse.size()) && waehler % kurse != 0) ++summe;
    }
    return summe;
}

Vorpruefung Vorpruefen(const Problem& p) {
    Vorpruefung v;
    const int S = p.e.schienen;
    const auto gruppen = GruppenBilden(p);
    const auto ignoriert = Ignoriert(p);
    const auto ohne = GroesseIgnoriert(p);
    // Rule errors are joined line by line and end the check before any further test.
    for (const auto& f : RegelnPruefen(p)) v.fehler += (v.fehler.empty() ? "" : "\n") + f;
    if (!v.fehler.empty()) return v;

    // Bands that subjects alone in their band take from everyone else.
    std::set<std::string> allein, einmal;
    for (const Regel& r : p.e.regeln) {
        if (r.art == Regelart::FachAllein) allein.insert(r.fach);
        if (r.art == Regelart::FachEinmalProSchiene) einmal.insert(r.fach);
    }
    int alleinSchienen = 0;
    for (const auto& f : allein) {
        int kurse = 0;
        for (const Gruppe& g : gruppen)
            if (g.fach == f) kurse += static_cast<int>(g.kurse.size());
        // A subject that must stand alone and also have one course per band needs a band for each
        // course; otherwise all its courses share one band. For 3 courses that is 3 bands or 1
        // band.
        alleinSchienen += einmal.count(f) ? kurse : std::min(kurse, 1);
    }
    for (const auto& f : einmal) {
        int kurse = 0;
        for (const Gruppe& g : gruppen)
            if (g.fach == f) kurse += static_cast<int>(g.kurse.size());
        if (kurse > S)
            v.fehler += (v.fehler.empty() ? "" : "\n") + f + " hat " + std::to_string(kurse) +
                        " Kurse, die nicht in einer Schiene liegen dürfen, aber es gibt nur " + std::to_string(S) +
                        " Schienen.";
    }
    if (alleinSchienen > S) {
        std::string namen;
        for (const auto& f : allein) namen += (namen.empty() ? "" : ", ") + f;
        v.fehler += (v.fehler.empty() ? "" : "\n") + std::string("Die Fächer ") + namen +
                    " sollen allein in einer Schiene stehen und brauchen dafür " + std::to_string(alleinSchienen) +
                    " Schienen; es gibt nur " + std::to_string(S) + ".";
    }
    for (const Gruppe& g : gruppen) {
        int waehler = 0, plaetze = 0;
        for (int s : g.waehler) waehler += ignoriert[I(s)] ? 0 : 1;
        bool offen = false;
        for (int k : g.kurse) {
            plaetze += p.e.maxKursgroesse;
            offen = offen || ohne[I(k)];
        }
        // The capacity check is skipped for a group with any course whose size is ignored.
        if (!offen && waehler > plaetze)
            v.fehler += (v.fehler.empty() ? "" : "\n") + g.fach + "-" + std::string(KursartText(g.art)) + ": " +
                        std::to_string(waehler) + " Schüler passen nicht in " + std::to_string(g.kurse.size()) +
                        " Kurs(e) zu höchstens " + std::to_string(p.e.maxKursgroesse) + ".";
    }
    for (const Kurs& k : p.kurse) {
        for (int f : k.fest)
            if (f < 0 || f >= S || std::count(k.gesperrt.begin(), k.gesperrt.end(), f))
                v.fehler += std::string(v.fehler.empty() ? "" : "\n") + "Der Kurs " + k.name +
                            " ist in einer Schiene fixiert, die es nicht gibt oder die für ihn gesperrt ist.";
        // Pinning the same band twice is allowed because the set merges duplicates.
        std::set<int> fest(k.fest.begin(), k.fest.end());
        if (fest.size() > 1)
            v.fehler +=
                std::string(v.fehler.empty() ? "" : "\n") + "Der Kurs " + k.name + " ist in mehreren Schienen fixiert.";
    }
    // Collision reasons are computed only for a problem whose rules are consistent.
    if (!v.fehler.empty()) return v;

    // Collisions no plan avoids.
    for (std::size_t i = 0; i < p.schueler.size(); ++i) {
        if (ignoriert[i]) continue;
        std::set<int> gs;
        int inAllein = 0;
        for (const Wahl& w : p.schueler[i].wahlen) {
            const int g = GruppeDerWahl(gruppen, w);
            // Repeated choices of one group count once; choices outside every group are skipped.
            if (g < 0 || !gs.insert(g).second) continue;
            if (allein.count(gruppen[I(g)].fach)) ++inAllein;
        }
        const int zahl = static_cast<int>(gs.size());
        // Each distinct group needs its own band. Example: 7 groups with S=6 gives 1 collision.
        if (zahl > S) {
            v.gruende.push_back(Name(p.schueler[i]) + " hat " + std::to_string(zahl) + " Kurse, aber es gibt nur " +
                                std::to_string(S) + " Schienen.");
            v.kollisionen += zahl - S;
            continue;
        }
        const int uebrig = zahl - inAllein;
        const int frei = S - alleinSchienen;
        // With S=6, alone-subjects taking 2 bands and a student with 6 groups, one of them alone,
        // the other 5 groups share 4 bands, which gives 1 collision.
        if (!allein.empty() && uebrig > frei) {
            v.gruende.push_back(
                Name(p.schueler[i]) + " hat " + std::to_string(uebrig) +
                " Kurse neben den Fächern, die allein in einer Schiene stehen, aber dafür bleiben nur " +
                std::to_string(frei) + " Schienen.");
            v.kollisionen += uebrig - frei;
        }
    }
    return v;
}

Ergebnis Blocken(const Problem& p, const Loeseroptionen& o) {
    Ergebnis e;
    // Every time limit and timestamp in the run is read from this clock.
    if (!o.uhr) {
        e.fehler = "Dem Löser fehlt eine Uhr für seine Zeitgrenze.";
        return e;
    }
    const double anfang = o.uhr();
    auto sekunden = [&] { return o.uhr() - anfang; };
    const Vorpruefung vor = Vorpruefen(p);
    e.gruende = vor.gruende;
    e.kollisionsSchranke = vor.kollisionen;
    e.streuungsSchranke = StreuungsUntergrenze(p);
    if (!vor.fehler.empty()) {
        e.fehler = vor.fehler;
        return e;
    }

    // The whole model only where it is small; otherwise its placement part alone is built later.
    long spalten = 0;
    // One column per choice and band plus two per course and band. Example: 100 students with 5
    // choices, 40 courses and 6 bands gives 3000 + 480 = 3480 columns, which counts as small.
    for (const Schueler& x : p.schueler) spalten += static_cast<long>(x.wahlen.size()) * p.e.schienen;
    spalten += 2L * static_cast<long>(p.kurse.size()) * p.e.schienen;
    const bool klein = spalten <= kGanzesModellSpalten;
    Blockungsmodell m = klein ? ModellBauen(p) : Blockungsmodell{};
    double W = m.kollisionsGewicht;
    // For a large problem, m is the default model and the total number of choices is added to its
    // collision weight.
    for (const Schueler& x : p.schueler) W += klein ? 0 : static_cast<double>(x.wahlen.size());
    std::optional<Plan> bester;
    Pruefbericht besterBericht;
    // Returns whether the plan became the best, and records when the first feasible collision-free
    // plan appeared.
    auto annehmen = [&](Plan plan) {
        Pruefbericht b = Pruefen(p, plan);
        if (bester && !Besser(b, besterBericht)) return false;
        if (b.Zulaessig() && b.kollisionszahl == 0 && e.zeitErsterKollisionsfrei < 0)
            e.zeitErsterKollisionsfrei = sekunden();
        bester = std::move(plan);
        besterBericht = std::move(b);
        return true;
    };
    auto melden = [&] {
        if (!o.meldung) return;
        Fortschritt f;
        f.sekunden = sekunden();
        f.kollisionsSchranke = e.kollisionsSchranke;
        f.streuungsSchranke = e.streuungsSchranke;
        if (bester) {
            f.kollisionen = besterBericht.kollisionszahl;
            f.streuung = besterBericht.streuung;
            // Points into bester and is only valid during the callback, because a later annehmen
            // replaces the plan.
            f.plan = &*bester;
        }
        o.meldung(f);
    };
    auto schrankeNehmen = [&](double schranke) {
        // objective = W x collisions + spread, spread < W: fewer than ceil(bound / W) collisions
        // would leave the objective below the bound.
        if (!std::isfinite(schranke) || schranke > 1e20) return;
        // Example: W=1000 and a bound of 2500 give ceil(2.5)-1 = 2 proven collisions. The bound
        // only ever raises the pre-check's value.
        const int k = std::max(0, static_cast<int>(std::ceil(schranke / W - 1e-6)) - 1);
        e.kollisionsSchranke = std::max(e.kollisionsSchranke, k);
    };
    // Callback for the whole model: every solution is read through m, and every bound is used.
    Meldung meldung = [&](const std::vector<double>* loesung, double schranke) {
        schrankeNehmen(schranke);
        if (loesung != nullptr) annehmen(PlanLesen(p, m, *loesung));
        melden();
    };

    const Plan start = Startplan(p);
    annehmen(start);
    melden();
    auto rest = [&] { return o.zeit - sekunden(); };
    auto halt = [&] { return o.abbruch != nullptr && o.abbruch->load(); };

    // A search step's view of the time: its share of [von, bis] seconds, reports
    // paced to one in a quarter second.
    double gemeldet = -1;
    auto steuerung = [&](double von, double bis, std::function<void(const Plan&)> verbessert) {
        Suchsteuerung st;
        // The lower limit of 1e-3 on the span keeps an empty interval from dividing by zero.
        st.anteil = [&sekunden, von, bis] { return (sekunden() - von) / std::max(1e-3, bis - von); };
        st.halt = halt;
        st.melden = [&] {
            // gemeldet is shared by every step, so reports stay paced across stage boundaries.
            if (sekunden() - gemeldet < 0.25) return false;
            gemeldet = sekunden();
            return true;
        };
        st.verbessert = std::move(verbessert);
        return st;
    };
    auto nehmen = [&](const Plan& plan) {
        if (annehmen(plan)) melden();
    };

    // 1. Layout search by collisions alone (it ends early without collisions).
    Plan gesucht = SchienenSuchen(p, start, steuerung(sekunden(), o.zeit * (klein ? 0.3 : 0.2), [&](const Plan& plan) {
                                      // Each improvement found by the search is offered as a copy
                                      // balanced with a limit of 200, while the search continues
                                      // on its own plan.
                                      Plan ausgeglichen = plan;
                                      Ausgleichen(p, ausgeglichen, 200);
                                      nehmen(ausgeglichen);
                                  }));
    // Balanced without that limit once the search has ended.
    Ausgleichen(p, gesucht);
    annehmen(gesucht);
    melden();
    // True when the best plan meets both lower bounds.
    auto amZiel = [&] {
        return bester && besterBericht.Zulaessig() && besterBericht.kollisionszahl == 0 &&
               besterBericht.streuung <= e.streuungsSchranke;
    };
    // 2. Layout and placement together, the layout judged by the sizes it leads to.
    if (!halt() && rest() > 0.05) {
        // Runs until 45% of the time limit for small problems and 98% for others, and only when
        // the best plan is not already at both bounds.
        if (!amZiel()) nehmen(Verbessern(p, *bester, steuerung(sekunden(), o.zeit * (klein ? 0.45 : 0.98), nehmen)));
    }
    melden();
    // No collision and no more spread than every plan has: nothing can be better.
    if (amZiel()) {
        e.optimal = true;
        e.kollisionsSchranke = 0;
    }

    // 3. Small problems: the whole model, warm-started, which also proves the optimum.
    if (klein && !e.optimal && !halt() && rest() > 0.1) {
        // The best plan is passed as a warm start only when it is feasible; the solver gets 70% of
        // the remaining time.
        std::vector<double> w = WerteAusPlan(p, m, *bester);
        MipLauf a = MipLoesen(m.mip, rest() * 0.7, besterBericht.Zulaessig() ? &w : nullptr, meldung, o.abbruch, o.uhr);
        schrankeNehmen(a.schranke);
        if (!a.loesung.empty()) annehmen(PlanLesen(p, m, a.loesung));
        // A proven optimum makes the best plan's collision count the bound; the spread bound is
        // replaced only when that count is 0.
        if (a.optimal && bester) {
            e.optimal = true;
            e.kollisionsSchranke = std::max(e.kollisionsSchranke, besterBericht.kollisionszahl);
            if (besterBericht.kollisionszahl == 0) e.streuungsSchranke = besterBericht.streuung;
        }
    }
    // 4. The exact placement of the students for the best layout.
    // (Only for small ones too: on a year group CBC's first relaxation alone takes
    // longer than the local search needs, and it does not look at the clock.)
    if (klein && !e.optimal && !halt() && bester && rest() > 0.1) {
        // The layout as pins: the model then only holds the bands each group really has.
        Problem q = p;
        // Locks are dropped because every placed course is pinned to its band; an unplaced course
        // stays free.
        for (std::size_t k = 0; k < q.kurse.size(); ++k) {
            q.kurse[k].gesperrt.clear();
            q.kurse[k].fest.clear();
            if (bester->schiene[k] >= 0) q.kurse[k].fest.push_back(bester->schiene[k]);
        }
        const Blockungsmodell fest = ModellBauen(q);
        std::vector<double> w = WerteAusPlan(p, fest, *bester);
        // The bound is ignored, since a bound for the pinned layout says nothing about all plans.
        Meldung meldungB = [&](const std::vector<double>* loesung, double) {
            if (loesung != nullptr) annehmen(PlanLesen(p, fest, *loesung));
            melden();
        };
        // This last stage gets all the remaining time.
        MipLauf b = MipLoesen(fest.mip, rest(), besterBericht.Zulaessig() ? &w : nullptr, meldungB, o.abbruch, o.uhr);
        if (!b.loesung.empty()) annehmen(PlanLesen(p, fest, b.loesung));
    }
    // Reads the stop flag at the end, so a stop during the last stage also counts.
    e.abgebrochen = halt();
    if (bester) {
        e.plan = bester;
        e.bericht = besterBericht;
    }
    // This reason is added only when the pre-check gave none and the solver proved a positive
    // bound.
    if (e.plan && e.bericht.kollisionszahl > 0 && e.gruende.empty() && e.kollisionsSchranke > 0)
        e.gruende.push_back("Der Löser hat bewiesen, dass jeder Plan mindestens " +
                            std::to_string(e.kollisionsSchranke) + " Kollision(en) hat.");
    e.zeitGesamt = sekunden();
    melden();
    return e;
}

}  // namespace kl::blockung
