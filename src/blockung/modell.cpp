/*
 * Translates a blocking problem into one mixed-integer model and back. Integer 0/1 columns put
 * each grouped course in exactly one band and each student's group in one band, and integer
 * columns count a course's students per band. Per-group extreme columns and per-student collision
 * columns make up the objective. ModellBauen builds the model and records every column index in
 * the tables b, n, x, c, lo and hi, which the other three functions read, so they need a model
 * built by ModellBauen for the same problem. LayoutFixieren pins the course-in-band columns to a
 * plan, PlanLesen turns column values into a plan, and WerteAusPlan turns a plan into a full
 * column vector.
 */
#include "blockung/modell.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "blockung/pruefer.h"

namespace kl::blockung {
namespace {

using Index = std::size_t;
Index I(int i) { return static_cast<Index>(i); }

// Rules and course data merged into per-course facts; bands are 0-based here.
struct Aufbereitet {
    std::vector<std::set<int>> fest, gesperrt;  // per course: bands
    // Set for a course with fixed or blocked bands, or named by any rule except
    // KursgroesseIgnorieren; such courses are left out of symmetry breaking.
    std::vector<bool> gebunden;                 // course named by a rule: no symmetry breaking
    std::vector<bool> ignoriert;                // students left out
    std::vector<bool> ohneGroesse;              // courses whose size does not count
};

// Reads fixed and blocked bands both from the course records and from KursFest/KursGesperrt rules,
// whose band numbers are 1-based, hence the minus one; rule course names that do not resolve are
// skipped.
Aufbereitet Aufbereiten(const Problem& p) {
    Aufbereitet a;
    const std::size_t K = p.kurse.size();
    a.fest.resize(K);
    a.gesperrt.resize(K);
    a.gebunden.assign(K, false);
    for (std::size_t k = 0; k < K; ++k) {
        for (int s : p.kurse[k].fest) a.fest[k].insert(s);
        for (int s : p.kurse[k].gesperrt) a.gesperrt[k].insert(s);
        a.gebunden[k] = !a.fest[k].empty() || !a.gesperrt[k].empty();
    }
    for (const Regel& r : p.e.regeln) {
        for (const auto& n : r.kurse) {
            const int k = KursIndex(p, n);
            if (k < 0) continue;
            if (r.art != Regelart::KursgroesseIgnorieren) a.gebunden[I(k)] = true;
            if (r.art == Regelart::KursFest) a.fest[I(k)].insert(r.schiene - 1);
            if (r.art == Regelart::KursGesperrt) a.gesperrt[I(k)].insert(r.schiene - 1);
        }
    }
    a.ignoriert = Ignoriert(p);
    a.ohneGroesse = GroesseIgnoriert(p);
    return a;
}

}  // namespace

// Appends one column with its bounds, objective cost and integrality and returns its index, which
// is the column count minus one.
int MipModell::Spalte(double lo, double hi, double k, bool ganzzahlig) {
    unten.push_back(lo);
    oben.push_back(hi);
    kosten.push_back(k);
    ganz.push_back(ganzzahlig ? 1 : 0);
    return Spaltenzahl() - 1;
}

// Adds the row lo <= sum of werte times the listed columns <= hi; the two vectors must be the same
// length.
void MipModell::ZeileHinzu(std::vector<int> spalten, std::vector<double> werte, double lo, double hi) {
    zeilen.push_back({std::move(spalten), std::move(werte), lo, hi});
}

// Bounds and rows are added in a fixed order, so column indices are only meaningful through the
// index tables stored in m.
Blockungsmodell ModellBauen(const Problem& p) {
    Blockungsmodell m;
    MipModell& mip = m.mip;
    const Aufbereitet a = Aufbereiten(p);
    const int S = p.e.schienen;
    const int K = static_cast<int>(p.kurse.size());
    const int N = static_cast<int>(p.schueler.size());
    m.gruppen = GruppenBilden(p);
    const auto& gruppen = m.gruppen;
    const int G = static_cast<int>(gruppen.size());

    // Students per group, without the ignored ones.
    std::vector<int> waehler(I(G), 0);
    // Ignored students keep an empty group list, so they get no x columns and PlanLesen never
    // gives them a course.
    m.gruppeDesSchuelers.assign(I(N), {});
    for (int i = 0; i < N; ++i) {
        if (a.ignoriert[I(i)]) continue;
        std::set<int> gs;
        for (const Wahl& w : p.schueler[I(i)].wahlen) {
            const int g = GruppeDerWahl(gruppen, w);
            // A student with two choices in the same group counts once, both in gruppeDesSchuelers
            // and in waehler.
            if (g >= 0 && gs.insert(g).second) m.gruppeDesSchuelers[I(i)].push_back(g);
        }
        for (int g : gs) ++waehler[I(g)];
    }
    int summe = 0;
    for (int w : waehler) summe += w;
    // Total spread is at most the sum of all group sizes, so one collision must cost more than any
    // spread can. Example: groups of 10, 8 and 5 give a weight of 24, above the largest possible
    // spread of 23.
    m.kollisionsGewicht = summe + 1;

    // Course in band.
    m.b.assign(I(K), std::vector<int>(I(S), -1));
    m.n.assign(I(K), std::vector<int>(I(S), -1));
    for (const Gruppe& g : gruppen) {
        for (int k : g.kurse) {
            const auto& fest = a.fest[I(k)];
            std::vector<int> spalten;
            std::vector<double> eins;
            for (int s = 0; s < S; ++s) {
                // A blocked band, or any band outside a non-empty fixed set, gets upper bound 0; a
                // fixed band that is not also blocked gets lower bound 1.
                double hi = a.gesperrt[I(k)].count(s) ? 0 : 1;
                if (!fest.empty() && !fest.count(s)) hi = 0;
                const double lo = fest.count(s) && hi > 0 ? 1 : 0;
                m.b[I(k)][I(s)] = mip.Spalte(lo, hi, 0, true);
                spalten.push_back(m.b[I(k)][I(s)]);
                eins.push_back(1);
            }
            // Each grouped course lies in exactly one band; courses in no group get no b column
            // and keep -1.
            mip.ZeileHinzu(spalten, eins, 1, 1);
        }
    }
    // Students of a course in a band, and the course sizes against the group's extremes.
    m.lo.assign(I(G), -1);
    m.hi.assign(I(G), -1);
    for (int g = 0; g < G; ++g) {
        const Gruppe& gr = gruppen[I(g)];
        const int w = waehler[I(g)];
        bool zaehlt = false;
        for (int k : gr.kurse) zaehlt = zaehlt || !a.ohneGroesse[I(k)];
        if (zaehlt) {
            // Cost -1 on lo and +1 on hi makes the solver minimise hi minus lo. The rows below
            // hold lo under and hi over every counted course size, so the optimum equals the
            // group's spread.
            m.lo[I(g)] = mip.Spalte(0, w, -1, true);
            m.hi[I(g)] = mip.Spalte(0, w, 1, true);
        }
        for (int k : gr.kurse) {
            // A course whose size does not count is capped only by the group's student count, not
            // by the maximum course size.
            const double cap = a.ohneGroesse[I(k)] ? w : std::min(w, p.e.maxKursgroesse);
            std::vector<int> groesse;
            for (int s = 0; s < S; ++s) {
                m.n[I(k)][I(s)] = mip.Spalte(0, cap, 0, true);
                groesse.push_back(m.n[I(k)][I(s)]);
                // n minus cap times b at most 0: the count is zero in any band the course is not
                // in, and at most cap in its band.
                mip.ZeileHinzu({m.n[I(k)][I(s)], m.b[I(k)][I(s)]}, {1, -cap}, -Unendlich, 0);
            }
            if (a.ohneGroesse[I(k)]) continue;
            std::vector<double> eins(groesse.size(), 1);
            auto z = groesse;
            auto e = eins;
            z.push_back(m.hi[I(g)]);
            e.push_back(-1);
            // The sum over bands of n is the course size, since the course lies in one band only;
            // this row keeps it at or below hi.
            mip.ZeileHinzu(z, e, -Unendlich, 0);
            groesse.push_back(m.lo[I(g)]);
            eins.push_back(-1);
            // The same sum must be at least lo.
            mip.ZeileHinzu(groesse, eins, 0, Unendlich);
        }
    }
    // Students by group and band.
    m.x.assign(I(N), {});
    m.c.assign(I(N), std::vector<int>(I(S), -1));
    std::vector<std::vector<std::vector<int>>> proGruppeSchiene(I(G), std::vector<std::vector<int>>(I(S)));
    for (int i = 0; i < N; ++i) {
        const auto& gs = m.gruppeDesSchuelers[I(i)];
        m.x[I(i)].assign(gs.size(), std::vector<int>(I(S), -1));
        for (std::size_t j = 0; j < gs.size(); ++j) {
            const Gruppe& gr = gruppen[I(gs[j])];
            std::vector<int> spalten;
            for (int s = 0; s < S; ++s) {
                bool moeglich = false;
                // A band gets an x column only when some course of the group may lie there by its
                // bounds.
                for (int k : gr.kurse) moeglich = moeglich || mip.oben[I(m.b[I(k)][I(s)])] > 0;
                if (!moeglich) continue;
                const int x = mip.Spalte(0, 1, 0, true);
                m.x[I(i)][j][I(s)] = x;
                spalten.push_back(x);
                proGruppeSchiene[I(gs[j])][I(s)].push_back(x);
                // Only where a course of the group lies.
                std::vector<int> z{x};
                std::vector<double> e{1};
                for (int k : gr.kurse) {
                    z.push_back(m.b[I(k)][I(s)]);
                    e.push_back(-1);
                }
                // The student's group may sit in band s only if at least one of its courses is in
                // s.
                mip.ZeileHinzu(z, e, -Unendlich, 0);
            }
            // Exactly one band per student and group; when no band is possible the row is empty
            // and the model has no solution.
            mip.ZeileHinzu(spalten, std::vector<double>(spalten.size(), 1), 1, 1);
        }
        if (gs.size() < 2) continue;
        for (int s = 0; s < S; ++s) {
            std::vector<int> z;
            for (std::size_t j = 0; j < gs.size(); ++j)
                if (m.x[I(i)][j][I(s)] >= 0) z.push_back(m.x[I(i)][j][I(s)]);
            if (z.size() < 2) continue;
            // c need not be integer: the x columns are 0/1 and the positive cost pushes c down to
            // the exact excess. Example: three of a student's groups in one band force c >= 2,
            // that is two collisions.
            m.c[I(i)][I(s)] = mip.Spalte(0, static_cast<double>(z.size()) - 1, m.kollisionsGewicht, false);
            std::vector<double> e(z.size(), 1);
            z.push_back(m.c[I(i)][I(s)]);
            e.push_back(-1);
            mip.ZeileHinzu(z, e, -Unendlich, 1);
        }
    }
    for (int g = 0; g < G; ++g) {
        for (int s = 0; s < S; ++s) {
            std::vector<int> z = proGruppeSchiene[I(g)][I(s)];
            std::vector<double> e(z.size(), 1);
            for (int k : gruppen[I(g)].kurse) {
                z.push_back(m.n[I(k)][I(s)]);
                e.push_back(-1);
            }
            // The students a group places in band s equal the seats counted on its courses in s,
            // which ties the x columns to the n columns.
            mip.ZeileHinzu(z, e, 0, 0);
        }
    }
    // Band capacity: a band seats at most what its courses hold (a cut the
    // relaxation otherwise finds late).
    for (int s = 0; s < S; ++s) {
        std::vector<int> z;
        std::vector<double> e;
        for (int g = 0; g < G; ++g) {
            for (int x : proGruppeSchiene[I(g)][I(s)]) {
                z.push_back(x);
                e.push_back(1);
            }
            for (int k : gruppen[I(g)].kurse) {
                z.push_back(m.b[I(k)][I(s)]);
                e.push_back(-(a.ohneGroesse[I(k)] ? waehler[I(g)] : std::min(waehler[I(g)], p.e.maxKursgroesse)));
            }
        }
        // Bands with no x columns and no courses add no row.
        if (!z.empty()) mip.ZeileHinzu(z, e, -Unendlich, 0);
    }

    // Parallel courses without rules are interchangeable: keep them in band order.
    bool schienenFrei = true;
    for (int k = 0; k < K; ++k) schienenFrei = schienenFrei && !a.gebunden[I(k)];
    for (const Regel& r : p.e.regeln)
        if (r.art == Regelart::SchuelerInKurs || r.art == Regelart::SchuelerNichtInKurs) schienenFrei = false;
    for (const Gruppe& gr : gruppen) {
        for (std::size_t j = 0; j + 1 < gr.kurse.size(); ++j) {
            const int k1 = gr.kurse[j], k2 = gr.kurse[j + 1];
            // Both neighbours must be free of rules, or the ordering could cut off plans the rules
            // need.
            if (a.gebunden[I(k1)] || a.gebunden[I(k2)]) continue;
            std::vector<int> z;
            std::vector<double> e;
            for (int s = 1; s < S; ++s) {
                z.push_back(m.b[I(k1)][I(s)]);
                // Weighting b by the band index gives the course's band number; the row keeps k1's
                // band at or before k2's. Band 0 adds nothing, so the loop starts at 1, and with
                // one band no row is made.
                e.push_back(s);
                z.push_back(m.b[I(k2)][I(s)]);
                e.push_back(-s);
            }
            if (!z.empty()) mip.ZeileHinzu(z, e, -Unendlich, 0);
        }
    }
    // Bands are interchangeable too while nothing names one: the first course of
    // the largest group opens band 1.
    if (schienenFrei && G > 0 && S > 0) {
        int gross = 0;
        for (int g = 1; g < G; ++g)
            if (waehler[I(g)] > waehler[I(gross)]) gross = g;
        // Ties go to the lowest group index; fixing one course to band 0 leaves the other bands'
        // order to the solver.
        if (!gruppen[I(gross)].kurse.empty()) mip.unten[I(m.b[I(gruppen[I(gross)].kurse[0])][0])] = 1;
    }

    // The teacher's rules.
    auto kurseDesFachs = [&](const std::string& f) {
        std::vector<int> v;
        for (const Gruppe& gr : gruppen)
            if (gr.fach == f) v.insert(v.end(), gr.kurse.begin(), gr.kurse.end());
        return v;
    };
    auto stelle = [&](int i, int g) {
        const auto& gs = m.gruppeDesSchuelers[I(i)];
        auto it = std::find(gs.begin(), gs.end(), g);
        return it == gs.end() ? -1 : static_cast<int>(it - gs.begin());
    };
    auto gruppeDesKurses = [&](int k) {
        for (int g = 0; g < G; ++g)
            for (int kk : gruppen[I(g)].kurse)
                if (kk == k) return g;
        return -1;
    };
    for (const Regel& r : p.e.regeln) {
        std::vector<int> kurse, schueler;
        for (const auto& n : r.kurse) kurse.push_back(KursIndex(p, n));
        for (const auto& n : r.schueler) schueler.push_back(SchuelerIndex(p, n));
        // A rule naming any unknown course or student is skipped entirely.
        if (std::count(kurse.begin(), kurse.end(), -1) || std::count(schueler.begin(), schueler.end(), -1)) continue;
        switch (r.art) {
            case Regelart::KursFest:
            case Regelart::KursGesperrt:
            case Regelart::SchuelerIgnorieren:
            case Regelart::KursgroesseIgnorieren:
                break;  // in the bounds and the counts above
            case Regelart::FachAllein: {
                const auto eigen = kurseDesFachs(r.fach);
                std::vector<int> fremd;
                for (const Gruppe& gr : gruppen)
                    if (gr.fach != r.fach) fremd.insert(fremd.end(), gr.kurse.begin(), gr.kurse.end());
                if (fremd.empty()) break;
                for (int s = 0; s < S; ++s)
                    for (int k : eigen) {
                        std::vector<int> z;
                        std::vector<double> e;
                        for (int h : fremd) {
                            z.push_back(m.b[I(h)][I(s)]);
                            e.push_back(1);
                        }
                        z.push_back(m.b[I(k)][I(s)]);
                        e.push_back(static_cast<double>(fremd.size()));
                        // If course k is in band s, its coefficient alone reaches the right side,
                        // so every foreign course b in s must be 0; if k is not in s, the row
                        // allows any number of foreign courses.
                        mip.ZeileHinzu(z, e, -Unendlich, static_cast<double>(fremd.size()));
                    }
                break;
            }
            case Regelart::FachEinmalProSchiene: {
                const auto eigen = kurseDesFachs(r.fach);
                for (int s = 0; s < S; ++s) {
                    std::vector<int> z;
                    for (int k : eigen) z.push_back(m.b[I(k)][I(s)]);
                    // At most one course of the subject per band.
                    mip.ZeileHinzu(z, std::vector<double>(z.size(), 1), -Unendlich, 1);
                }
                break;
            }
            case Regelart::KurseZusammen:
                for (int s = 0; s < S; ++s)
                    mip.ZeileHinzu({m.b[I(kurse[0])][I(s)], m.b[I(kurse[1])][I(s)]}, {1, -1}, 0, 0);
                break;
            case Regelart::KurseGetrennt:
                for (int s = 0; s < S; ++s)
                    mip.ZeileHinzu({m.b[I(kurse[0])][I(s)], m.b[I(kurse[1])][I(s)]}, {1, 1}, -Unendlich, 1);
                break;
            case Regelart::SchuelerInKurs:
            case Regelart::SchuelerNichtInKurs: {
                const int g = gruppeDesKurses(kurse[0]);
                const int j = g < 0 ? -1 : stelle(schueler[0], g);
                if (j < 0) break;  // the checker names a student who does not choose the subject
                for (int s = 0; s < S; ++s) {
                    const int x = m.x[I(schueler[0])][I(j)][I(s)];
                    if (x < 0) continue;
                    std::vector<int> z{x};
                    std::vector<double> e{1};
                    for (int k : gruppen[I(g)].kurse) {
                        const bool dieser = k == kurse[0];
                        if (r.art == Regelart::SchuelerInKurs && !dieser) continue;
                        if (r.art == Regelart::SchuelerNichtInKurs && dieser) continue;
                        z.push_back(m.b[I(k)][I(s)]);
                        e.push_back(-1);
                    }
                    // These rows only limit the band the student's group may take; the course
                    // within that band is chosen in PlanLesen.
                    mip.ZeileHinzu(z, e, -Unendlich, 0);
                }
                break;
            }
            case Regelart::SchuelerZusammen:
            case Regelart::SchuelerGetrennt:
                for (int g = 0; g < G; ++g) {
                    const int j1 = stelle(schueler[0], g), j2 = stelle(schueler[1], g);
                    if (j1 < 0 || j2 < 0) continue;
                    // With one course a group has nothing to separate, so no row is added.
                    if (r.art == Regelart::SchuelerGetrennt && gruppen[I(g)].kurse.size() < 2) continue;
                    for (int s = 0; s < S; ++s) {
                        const int x1 = m.x[I(schueler[0])][I(j1)][I(s)];
                        const int x2 = m.x[I(schueler[1])][I(j2)][I(s)];
                        if (x1 < 0 || x2 < 0) continue;
                        if (r.art == Regelart::SchuelerZusammen) {
                            mip.ZeileHinzu({x1, x2}, {1, -1}, 0, 0);
                        } else {
                            std::vector<int> z{x1, x2};
                            std::vector<double> e{1, 1};
                            for (int k : gruppen[I(g)].kurse) {
                                z.push_back(m.b[I(k)][I(s)]);
                                e.push_back(-1);
                            }
                            // Both students may share band s only when at least two courses of the
                            // group lie there; PlanLesen then puts them on different courses.
                            mip.ZeileHinzu(z, e, -Unendlich, 0);
                        }
                    }
                }
                break;
        }
    }
    return m;
}

// Pins every course-in-band column to 1 at the plan's band and 0 elsewhere, so only the student
// columns stay free; a course whose plan band is -1 gets 0 in all bands.
void LayoutFixieren(Blockungsmodell& m, const Plan& plan) {
    for (std::size_t k = 0; k < m.b.size(); ++k)
        for (std::size_t s = 0; s < m.b[k].size(); ++s) {
            const int col = m.b[k][s];
            if (col < 0) continue;
            const double v = plan.schiene[k] == static_cast<int>(s) ? 1 : 0;
            m.mip.unten[I(col)] = v;
            m.mip.oben[I(col)] = v;
        }
}

// A course's band is its b value above 0.5, and a student's band per group is the highest x above
// 0.5. The band's students are then divided over the group's courses in it, in three passes:
// course rules, then partners, then the emptiest course.
Plan PlanLesen(const Problem& p, const Blockungsmodell& m, const std::vector<double>& werte) {
    auto wert = [&](int col) { return col >= 0 && I(col) < werte.size() ? werte[I(col)] : 0.0; };
    const int S = p.e.schienen;
    Plan plan;
    plan.schiene.assign(p.kurse.size(), -1);
    for (std::size_t k = 0; k < m.b.size(); ++k)
        for (int s = 0; s < S; ++s)
            if (wert(m.b[k][I(s)]) > 0.5) plan.schiene[k] = s;
    plan.belegung.assign(p.schueler.size(), {});
    for (std::size_t i = 0; i < p.schueler.size(); ++i) plan.belegung[i].assign(p.schueler[i].wahlen.size(), -1);

    // Band of every student's group, then per (group, band) the students split over its courses.
    std::map<std::pair<int, int>, std::vector<int>> platz;  // (group, band) -> students
    for (std::size_t i = 0; i < m.x.size(); ++i)
        for (std::size_t j = 0; j < m.x[i].size(); ++j) {
            int beste = -1;
            double bw = 0.5;
            for (int s = 0; s < S; ++s)
                if (wert(m.x[i][j][I(s)]) > bw) bw = wert(m.x[i][j][I(s)]), beste = s;
            if (beste >= 0) platz[{m.gruppeDesSchuelers[i][j], beste}].push_back(static_cast<int>(i));
        }

    // Students' course rules decide first.
    std::map<std::pair<int, int>, int> muss;              // (student, group) -> course
    std::set<std::pair<int, int>> verboten;               // (student, course)
    std::vector<std::pair<int, int>> zusammen, getrennt;  // student pairs
    for (const Regel& r : p.e.regeln) {
        std::vector<int> kurse, schueler;
        for (const auto& n : r.kurse) kurse.push_back(KursIndex(p, n));
        for (const auto& n : r.schueler) schueler.push_back(SchuelerIndex(p, n));
        if (std::count(kurse.begin(), kurse.end(), -1) || std::count(schueler.begin(), schueler.end(), -1)) continue;
        for (int g = 0; g < static_cast<int>(m.gruppen.size()); ++g) {
            const auto& ks = m.gruppen[I(g)].kurse;
            // The required course is stored for every group that contains it, but it is applied
            // only where that course lies in the student's band.
            if (r.art == Regelart::SchuelerInKurs && std::count(ks.begin(), ks.end(), kurse[0]))
                muss[{schueler[0], g}] = kurse[0];
        }
        if (r.art == Regelart::SchuelerNichtInKurs) verboten.insert({schueler[0], kurse[0]});
        if (r.art == Regelart::SchuelerZusammen) zusammen.push_back({schueler[0], schueler[1]});
        if (r.art == Regelart::SchuelerGetrennt) getrennt.push_back({schueler[0], schueler[1]});
    }

    std::vector<std::map<int, int>> kursDesSchuelers(p.schueler.size());  // group -> course
    for (auto& [schluessel, schueler] : platz) {
        const int g = schluessel.first, s = schluessel.second;
        std::vector<int> kurse;
        for (int k : m.gruppen[I(g)].kurse)
            if (plan.schiene[I(k)] == s) kurse.push_back(k);
        if (kurse.empty()) continue;
        std::map<int, int> frei;  // seats the model gave each course
        int summe = 0;
        // Seats come from the rounded n values of the solution.
        for (int k : kurse) summe += frei[k] = static_cast<int>(std::lround(wert(m.n[I(k)][I(s)])));
        if (summe < static_cast<int>(schueler.size())) {  // no counts (a start plan): even split
            for (std::size_t j = 0; j < kurse.size(); ++j)
                frei[kurse[j]] = static_cast<int>((schueler.size() + kurse.size() - 1 - j) / kurse.size());
        }
        auto setzen = [&](int i, int k) {
            kursDesSchuelers[I(i)][g] = k;
            --frei[k];
        };
        auto erlaubt = [&](int i, int k) {
            if (verboten.count({i, k})) return false;
            for (auto [a, b] : getrennt) {
                const int anderer = a == i ? b : b == i ? a : -1;
                if (anderer < 0) continue;
                auto it = kursDesSchuelers[I(anderer)].find(g);
                if (it != kursDesSchuelers[I(anderer)].end() && it->second == k) return false;
            }
            return true;
        };
        std::vector<int> rest;
        for (int i : schueler) {
            auto it = muss.find({i, g});
            if (it != muss.end() && std::count(kurse.begin(), kurse.end(), it->second)) {
                // Seat counts may go below zero here; they only order the later choice.
                setzen(i, it->second);
            } else {
                rest.push_back(i);
            }
        }
        // Partners of a placed student follow; everyone else to the emptiest allowed course.
        for (int runde = 0; runde < 2; ++runde) {
            for (int i : rest) {
                if (kursDesSchuelers[I(i)].count(g)) continue;
                int ziel = -1;
                for (auto [a, b] : zusammen) {
                    const int anderer = a == i ? b : b == i ? a : -1;
                    if (anderer < 0) continue;
                    auto it = kursDesSchuelers[I(anderer)].find(g);
                    // The last placed partner found in the list decides, and following a partner
                    // ignores seat counts and forbidden courses.
                    if (it != kursDesSchuelers[I(anderer)].end()) ziel = it->second;
                }
                if (ziel < 0 && runde == 0) {
                    bool hatPartner = false;
                    for (auto [a, b] : zusammen) hatPartner = hatPartner || a == i || b == i;
                    // In the first round only students without partners, or with an already placed
                    // partner, are placed, so that partners can follow them in the second round.
                    if (hatPartner) continue;  // placed in the second round, next to a placed partner or freely
                }
                if (ziel < 0) {
                    for (int k : kurse)
                        if (erlaubt(i, k) && (ziel < 0 || frei[k] > frei[ziel])) ziel = k;
                    // When every course is forbidden or would join a separated partner, the first
                    // course is used anyway.
                    if (ziel < 0) ziel = kurse[0];
                }
                setzen(i, ziel);
            }
        }
    }
    for (std::size_t i = 0; i < p.schueler.size(); ++i) {
        const auto& wahlen = p.schueler[i].wahlen;
        for (std::size_t w = 0; w < wahlen.size(); ++w) {
            const int g = GruppeDerWahl(m.gruppen, wahlen[w]);
            auto it = kursDesSchuelers[i].find(g);
            // Choices that map to no group, or to a group without a placement, keep -1; two
            // choices in the same group get the same course.
            if (g >= 0 && it != kursDesSchuelers[i].end()) plan.belegung[i][w] = it->second;
        }
    }
    return plan;
}

// Course sizes come from the checker's report on the plan. A student's band per group is the band
// of the first course in their assignment that belongs to the group, and courses without a band
// leave their columns at 0.
std::vector<double> WerteAusPlan(const Problem& p, const Blockungsmodell& m, const Plan& plan) {
    std::vector<double> v(I(m.mip.Spaltenzahl()), 0.0);
    const int S = p.e.schienen;
    const Pruefbericht b = Pruefen(p, plan);
    for (std::size_t k = 0; k < m.b.size(); ++k) {
        const int s = plan.schiene[k];
        if (s >= 0 && s < S && m.b[k][I(s)] >= 0) v[I(m.b[k][I(s)])] = 1;
        // n holds the course's checked size only at its own band and stays 0 elsewhere.
        if (s >= 0 && s < S && m.n[k][I(s)] >= 0) v[I(m.n[k][I(s)])] = b.groesse[k];
    }
    for (std::size_t i = 0; i < m.x.size(); ++i) {
        std::vector<int> proSchiene(I(S), 0);
        for (std::size_t j = 0; j < m.x[i].size(); ++j) {
            const int g = m.gruppeDesSchuelers[i][j];
            for (int k : plan.belegung[i]) {
                // Only the first matching course per group is taken, through the break below.
                if (k < 0 || !std::count(m.gruppen[I(g)].kurse.begin(), m.gruppen[I(g)].kurse.end(), k)) continue;
                const int s = plan.schiene[I(k)];
                if (s >= 0 && m.x[i][j][I(s)] >= 0) {
                    v[I(m.x[i][j][I(s)])] = 1;
                    ++proSchiene[I(s)];
                }
                break;
            }
        }
        for (int s = 0; s < S; ++s)
            if (m.c[i][I(s)] >= 0) v[I(m.c[i][I(s)])] = std::max(0, proSchiene[I(s)] - 1);
    }
    for (std::size_t g = 0; g < m.gruppen.size(); ++g) {
        if (m.lo[g] < 0) continue;
        int lo = 1 << 30, hi = 0;
        const auto ohne = GroesseIgnoriert(p);
        for (int k : m.gruppen[g].kurse) {
            if (ohne[I(k)]) continue;
            lo = std::min(lo, b.groesse[I(k)]);
            hi = std::max(hi, b.groesse[I(k)]);
        }
        // 1 << 30 marks a group with no counted size; lo is then written as 0.
        v[I(m.lo[g])] = lo == (1 << 30) ? 0 : lo;
        v[I(m.hi[g])] = hi;
    }
    return v;
}

}  // namespace kl::blockung
