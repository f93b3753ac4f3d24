/*
 * Improves a plan by annealing over the students' courses and the courses' bands together. Suche
 * keeps its whole state incrementally: sizes, per-student band occupancy, collisions, and a summed
 * price kosten_ of squared distance from each subject's even size, overflow and collisions, all
 * kept in step by Setzen and Verlegen. Each step either places one student anew, sometimes in a
 * short chain through overfull courses, or moves a course and its tied courses to another band and
 * re-places every student of the affected subjects through a Hungarian assignment (Zuweisen). A
 * rejected step is undone, and the best state by Guete is kept and returned as a Plan.
 */
#include "blockung/verbessern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "blockung/pruefer.h"
#include "blockung/schienenregeln.h"
#include "blockung/zufall.h"

namespace kl::blockung {
namespace {

using Index = std::size_t;
// Converts to size_t for vector access; callers keep values non-negative.
Index I(int i) { return static_cast<Index>(i); }
using Maske = std::uint64_t;

// Price of a collision against the squared distance of a course from its
// subject's even size: high enough that sizes never buy a collision, low enough
// that the annealing still passes through layouts with a few.
constexpr double kKollision = 20;
// Per student above the maximum size (such a plan is unusable).
constexpr double kUeber = 60;
// Price of an impossible matrix cell, far above any real price, so the assignment uses such a cell
// only when a row has no course at all.
constexpr double kUnmoeglich = 1e9;
// Per broken rule that ties courses: never bought by sizes or collisions.
constexpr double kRegel = 1e5;

// Assignment of n rows to distinct columns of m >= n at least cost (Hungarian
// method with potentials); a[r * m + c]. Returns the column of every row.
std::vector<int> Zuweisen(const std::vector<double>& a, int n, int m) {
    // Arrays are 1-based, with column 0 as a dummy for the row being inserted. u and v are the row
    // and column potentials, minv is each column's smallest reduced cost in the current search,
    // and weg is the previous column on that path.
    std::vector<double> u(I(n + 1), 0), v(I(m + 1), 0), minv(I(m + 1));
    std::vector<int> zeileDer(I(m + 1), 0), weg(I(m + 1), 0);
    std::vector<char> benutzt(I(m + 1));
    // Rows are added one at a time. Each pass grows a shortest path over reduced costs until it
    // reaches a free column, then flips the path; the total work is about n*n*m.
    for (int r = 1; r <= n; ++r) {
        zeileDer[0] = r;
        int j0 = 0;
        // 1e300 stands for infinity; cells at kUnmoeglich stay far below it.
        std::fill(minv.begin(), minv.end(), 1e300);
        std::fill(benutzt.begin(), benutzt.end(), 0);
        do {
            benutzt[I(j0)] = 1;
            const int r0 = zeileDer[I(j0)];
            int j1 = 0;
            double delta = 1e300;
            for (int j = 1; j <= m; ++j) {
                if (benutzt[I(j)]) continue;
                // Reduced cost of row r0 at column j.
                const double cur = a[I((r0 - 1) * m + j - 1)] - u[I(r0)] - v[I(j)];
                if (cur < minv[I(j)]) {
                    minv[I(j)] = cur;
                    weg[I(j)] = j0;
                }
                if (minv[I(j)] < delta) {
                    delta = minv[I(j)];
                    j1 = j;
                }
            }
            // Shifting the potentials by delta keeps every reduced cost non-negative and makes
            // column j1 tight.
            for (int j = 0; j <= m; ++j) {
                if (benutzt[I(j)]) {
                    u[I(zeileDer[I(j)])] += delta;
                    v[I(j)] -= delta;
                } else {
                    minv[I(j)] -= delta;
                }
            }
            j0 = j1;
        } while (zeileDer[I(j0)] != 0);
        // Walks the path back, moving each row one column along it.
        do {
            const int j1 = weg[I(j0)];
            zeileDer[I(j0)] = zeileDer[I(j1)];
            j0 = j1;
        } while (j0 != 0);
    }
    // With m >= n every row ends in a column.
    std::vector<int> spalte(I(n), -1);
    for (int j = 1; j <= m; ++j)
        if (zeileDer[I(j)] > 0) spalte[I(zeileDer[I(j)] - 1)] = j - 1;
    return spalte;
}

// One annealing run over one Problem: built from a start plan, then driven by Laufen.
class Suche {
public:
    // regelwerk_ is built before S_ is set, following the member order, and caps the bands at 64
    // itself.
    Suche(const Problem& p, const Plan& start) : p_(p), regelwerk_(p, p.e.schienen) {
        S_ = std::min(p.e.schienen, 64);
        K_ = static_cast<int>(p.kurse.size());
        gruppen_ = GruppenBilden(p);
        const int G = static_cast<int>(gruppen_.size());
        gruppeVon_.assign(I(K_), -1);
        for (int g = 0; g < G; ++g)
            for (int k : gruppen_[I(g)].kurse) gruppeVon_[I(k)] = g;
        ohne_ = GroesseIgnoriert(p);
        const auto ignoriert = Ignoriert(p);

        // Students a rule names keep their courses (their courses may still move).
        for (const Regel& r : p.e.regeln)
            if (r.art == Regelart::SchuelerInKurs || r.art == Regelart::SchuelerNichtInKurs ||
                r.art == Regelart::SchuelerZusammen || r.art == Regelart::SchuelerGetrennt)
                for (const auto& n : r.schueler)
                    if (const int s = SchuelerIndex(p, n); s >= 0) festeSchueler_.insert(s);
        // Courses outside any group keep band -1 and never move.
        band_.assign(I(K_), -1);
        erlaubt_ = regelwerk_.erlaubt;
        for (int k = 0; k < K_; ++k) {
            if (gruppeVon_[I(k)] < 0) continue;
            const Maske m = erlaubt_[I(k)];
            const int s = k < static_cast<int>(start.schiene.size()) ? start.schiene[I(k)] : -1;
            // A start band in range is taken as it is; otherwise the lowest allowed band, or 0
            // when none is allowed.
            band_[I(k)] = s >= 0 && s < S_ ? s : (m ? __builtin_ctzll(m) : 0);
            // Only courses with more than one allowed band are drawn for moves.
            if (__builtin_popcountll(m) > 1) beweglich_.push_back(k);
        }
        verstoesse_ = regelwerk_.Verstoesse(band_);
        markiert_.assign(p.schueler.size(), 0);

        ziel_.assign(I(G), 0);
        for (int g = 0; g < G; ++g) {
            int w = 0;
            for (int s : gruppen_[I(g)].waehler) w += ignoriert[I(s)] ? 0 : 1;
            // Even size per course: e.g. 52 non-ignored choosers over 2 courses give 26.
            ziel_[I(g)] = gruppen_[I(g)].kurse.empty() ? 0 : static_cast<double>(w) / gruppen_[I(g)].kurse.size();
        }
        groesse_.assign(I(K_), 0);
        const int N = static_cast<int>(p.schueler.size());
        // Per student: gs_ holds his distinct groups, wahlen_ per group the choice indices that
        // map to it, and kurs_ per group its course (-1 none); belegt_[i * S_ + s] counts his
        // courses in band s.
        gs_.assign(I(N), {});
        wahlen_.assign(I(N), {});
        kurs_.assign(I(N), {});
        belegt_.assign(I(N * S_), 0);
        imKurs_.assign(I(K_), {});
        for (int i = 0; i < N; ++i) {
            if (ignoriert[I(i)]) continue;
            const auto& ws = p.schueler[I(i)].wahlen;
            for (std::size_t w = 0; w < ws.size(); ++w) {
                const int g = GruppeDerWahl(gruppen_, ws[w]);
                if (g < 0) continue;
                auto it = std::find(gs_[I(i)].begin(), gs_[I(i)].end(), g);
                if (it == gs_[I(i)].end()) {
                    gs_[I(i)].push_back(g);
                    wahlen_[I(i)].push_back({static_cast<int>(w)});
                    kurs_[I(i)].push_back(-1);
                } else {
                    // A further choice of the same group shares that group's single course.
                    wahlen_[I(i)][I(static_cast<int>(it - gs_[I(i)].begin()))].push_back(static_cast<int>(w));
                }
            }
        }
        // kosten_ starts at every course's price while empty; from here Setzen adds only
        // differences.
        for (int k = 0; k < K_; ++k) kosten_ += Preis(k, 0);
        for (int i = 0; i < N; ++i)
            for (std::size_t j = 0; j < gs_[I(i)].size(); ++j) {
                // The start course is read from the group's first choice and kept only if it
                // belongs to that group.
                const int w = wahlen_[I(i)][j][0];
                const int k = I(i) < start.belegung.size() && I(w) < start.belegung[I(i)].size()
                                  ? start.belegung[I(i)][I(w)]
                                  : -1;
                if (k >= 0 && k < K_ && gruppeVon_[I(k)] == gs_[I(i)][j]) Setzen(i, static_cast<int>(j), k);
            }
        for (int i = 0; i < N; ++i) {
            bool offen = false;
            for (int k : kurs_[I(i)]) offen = offen || k < 0;
            // Students with an open group are placed anew, except rule-named ones, whose open
            // groups stay open.
            if (offen && festeSchueler_.count(i) == 0) NeuSetzen(i);
        }
    }

    Plan Laufen(const Suchsteuerung& st) {
        Zufall r{0x5eed};
        // The start state is the first best, so the result is never worse by Guete than the start.
        Merken();
        std::vector<int> betroffen;
        std::vector<std::vector<int>> vorher;
        const int N = static_cast<int>(p_.schueler.size());
        // Fertig looks at the best state, not the current one.
        for (long schritt = 0; !Fertig(); ++schritt) {
            const double anteil = st.anteil ? st.anteil() : 1;
            if (anteil >= 1 || (st.halt && st.halt())) break;
            // Falls from 8 at the start to 0.2 at the end, about 1.26 half way. Prices are in
            // squared students, so early on a step costing 2 is taken with chance exp(-2/8), about
            // 0.78.
            const double temperatur = 8.0 * std::pow(0.2 / 8.0, anteil);
            // Once no collision is left, mostly students: a course move places some
            // thirty students anew and is rarely taken when cold.
            const int anteilSchueler = besteGuete_.kollisionen == 0 ? 9 : 3;
            // anteilSchueler of every ten draws of r.Bis(10) give a student step; with no movable
            // course every step is one.
            if (beweglich_.empty() || r.Bis(10) < anteilSchueler) {
                // One student placed anew for the present layout, with prices blurred
                // by the temperature so that sizes can pass each other; every other
                // time one from the largest course of a subject.
                int i = r.Bis(N);
                if (r.Bis(2) == 0 && !gruppen_.empty()) {
                    const Gruppe& g = gruppen_[I(r.Bis(static_cast<int>(gruppen_.size())))];
                    int gross = -1;
                    for (int k : g.kurse)
                        if (!ohne_[I(k)] && (gross < 0 || groesse_[I(k)] > groesse_[I(gross)])) gross = k;
                    if (gross >= 0 && !imKurs_[I(gross)].empty())
                        i = imKurs_[I(gross)][I(r.Bis(static_cast<int>(imKurs_[I(gross)].size())))];
                }
                // A student without groups or named by a rule is skipped, and the step is spent.
                if (gs_[I(i)].empty() || festeSchueler_.count(i)) continue;
                // A chain: where the student's move overfills a course, one of its
                // students is placed anew, and so on a few times; taken or undone whole.
                const double alt = kosten_;
                kette_.clear();
                for (int tiefe = 0; tiefe < 4 && i >= 0; ++tiefe) {
                    kette_.push_back({i, kurs_[I(i)]});
                    // Only the first student of a chain gets noise, scaled by half the
                    // temperature; the others are placed at exact prices.
                    NeuSetzen(i, &r, tiefe == 0 ? 0.5 * temperatur : 0);
                    const auto& vorher = kette_.back().second;
                    int voll = -1;
                    for (std::size_t j = 0; j < vorher.size(); ++j) {
                        const int k = kurs_[I(i)][j];
                        // Example: with an even size of 25.5 a course counts as overfull at 27,
                        // above ceil(25.5) = 26. When several changed courses qualify, the last in
                        // group order is followed.
                        if (k >= 0 && k != vorher[j] && !ohne_[I(k)] &&
                            groesse_[I(k)] > std::ceil(ziel_[I(gruppeVon_[I(k)])]))
                            voll = k;
                    }
                    i = -1;
                    if (voll < 0) break;
                    const auto& dort = imKurs_[I(voll)];
                    // A random student of the overfull course goes on with the chain; if he is
                    // rule-named or already in it, the chain ends.
                    const int kandidat = dort[I(r.Bis(static_cast<int>(dort.size())))];
                    bool schon = festeSchueler_.count(kandidat) > 0;
                    for (const auto& [x, _] : kette_) schon = schon || x == kandidat;
                    if (!schon) i = kandidat;
                }
                // The whole chain's change in price; no band moved, so the rule count is
                // unchanged.
                const double delta = kosten_ - alt;
                // Rejected only when worse beyond rounding and the Metropolis draw fails; then
                // undone from the last student back, so each earlier student finds the sizes he
                // left.
                if (delta > 1e-9 && r.Eins() >= std::exp(-delta / temperatur)) {
                    for (auto it = kette_.rbegin(); it != kette_.rend(); ++it)
                        for (std::size_t j = 0; j < it->second.size(); ++j)
                            Setzen(it->first, static_cast<int>(j), it->second[j]);
                } else if (BesserAlsBestes()) {
                    Merken();
                    Melden(st);
                }
                continue;
            }
            // A course to another band, or swapped with a course there; courses a
            // rule keeps together go along.
            const Bandzug zug = BandzugZiehen(r, beweglich_, band_, erlaubt_, gruppeVon_);
            if (zug.kurs < 0) continue;
            const int a = zug.von, b = zug.nach;
            zugKurse_.clear();
            bool geht = true;
            // Every course tied to the drawn course by a together-rule goes to band b, and the
            // partner's set goes to a. The step is dropped when any of them may not take its band,
            // or when a course is in both sets.
            for (int k : regelwerk_.gefolge[I(zug.kurs)]) {
                if (band_[I(k)] < 0) continue;
                zugKurse_.push_back({k, band_[I(k)], b});
                geht = geht && (erlaubt_[I(k)] >> b & 1);
            }
            if (zug.tausch >= 0)
                for (int k : regelwerk_.gefolge[I(zug.tausch)]) {
                    if (band_[I(k)] < 0) continue;
                    for (const auto& z : zugKurse_) geht = geht && z.kurs != k;
                    zugKurse_.push_back({k, band_[I(k)], a});
                    geht = geht && (erlaubt_[I(k)] >> a & 1);
                }
            if (!geht) continue;
            int neueVerstoesse = verstoesse_;
            // Without course-tying rules the count cannot change, so the layout is not tried.
            if (regelwerk_.Bindend()) {
                probe_ = band_;
                for (const auto& z : zugKurse_) probe_[I(z.kurs)] = z.nach;
                neueVerstoesse = regelwerk_.Verstoesse(probe_);
            }
            const double alt = kosten_;
            // Every student of the moved courses' subjects is placed anew, not only
            // those in the moved courses: where every student fills every band, a
            // move keeps the sizes even only when the parallel courses take up the
            // students it displaces.
            betroffen.clear();
            // markiert_ keeps students of several moved groups from being added twice. Rule-named
            // students keep their courses even though those courses' bands move.
            for (const auto& z : zugKurse_)
                for (int k : gruppen_[I(gruppeVon_[I(z.kurs)])].kurse)
                    for (int i : imKurs_[I(k)])
                        if (!markiert_[I(i)] && !festeSchueler_.count(i)) markiert_[I(i)] = 1, betroffen.push_back(i);
            for (int i : betroffen) markiert_[I(i)] = 0;
            // In a new order each time: the students placed first get the free seats.
            for (std::size_t n = betroffen.size(); n > 1; --n)
                std::swap(betroffen[n - 1], betroffen[I(r.Bis(static_cast<int>(n)))]);
            vorher.clear();
            for (int i : betroffen) vorher.push_back(kurs_[I(i)]);
            // Courses move with their students first, so collisions in the new bands are counted
            // before the students are placed anew.
            for (const auto& z : zugKurse_) Verlegen(z.kurs, z.nach);
            for (int i : betroffen) NeuSetzen(i);
            // With kRegel a newly broken rule costs 1e5, which at temperatures up to 8 is
            // practically never taken; a repaired one always is.
            const double delta = kosten_ - alt + kRegel * (neueVerstoesse - verstoesse_);
            if (delta <= 1e-9 || r.Eins() < std::exp(-delta / temperatur)) {
                verstoesse_ = neueVerstoesse;
                if (BesserAlsBestes()) {
                    Merken();
                    Melden(st);
                }
                continue;
            }
            // Undo: the courses go back in reverse order first, then each student gets his old
            // courses, so belegt_ is filled against the restored bands.
            for (auto it = zugKurse_.rbegin(); it != zugKurse_.rend(); ++it) Verlegen(it->kurs, it->von);
            for (std::size_t n = 0; n < betroffen.size(); ++n)
                for (std::size_t j = 0; j < vorher[n].size(); ++j)
                    Setzen(betroffen[n], static_cast<int>(j), vorher[n][j]);
        }
        return BestenPlan();
    }

private:
    // Example: with an even size of 26 and a maximum of 30, 32 students cost 36 + 120 = 156.
    // Courses outside groups or whose size is ignored cost nothing.
    double Preis(int k, int n) const {
        if (gruppeVon_[I(k)] < 0 || ohne_[I(k)]) return 0;
        const double d = n - ziel_[I(gruppeVon_[I(k)])];
        return d * d + (n > p_.e.maxKursgroesse ? kUeber * (n - p_.e.maxKursgroesse) : 0);
    }

    // Student i's group j into course k (-1: none), keeping sizes, bands and the price.
    void Setzen(int i, int j, int k) {
        // Marginal prices keep kosten_ equal to the sum of Preis over all courses plus kKollision
        // per collision.
        int& alt = kurs_[I(i)][I(j)];
        if (alt == k) return;
        if (alt >= 0) {
            kosten_ += Preis(alt, groesse_[I(alt)] - 1) - Preis(alt, groesse_[I(alt)]);
            --groesse_[I(alt)];
            int& b = belegt_[I(i * S_ + band_[I(alt)])];
            // The band held two or more of his courses before this removal, so one collision goes.
            if (b >= 2) {
                --kollisionen_;
                kosten_ -= kKollision;
            }
            --b;
            auto& v = imKurs_[I(alt)];
            v.erase(std::find(v.begin(), v.end(), i));
        }
        alt = k;
        if (k >= 0) {
            kosten_ += Preis(k, groesse_[I(k)] + 1) - Preis(k, groesse_[I(k)]);
            ++groesse_[I(k)];
            int& b = belegt_[I(i * S_ + band_[I(k)])];
            // The band already holds one of his courses: one more collision, counted per band as
            // courses beyond the first.
            if (b >= 1) {
                ++kollisionen_;
                kosten_ += kKollision;
            }
            ++b;
            imKurs_[I(k)].push_back(i);
        }
    }

    // Course k to band s with its students.
    void Verlegen(int k, int s) {
        // Copied because Setzen edits imKurs_ during the loop. Each student is taken out at the
        // old band and put back at the new one, so his belegt_ and the collision count move with
        // the course, while the size price nets to zero.
        const auto schueler = imKurs_[I(k)];
        std::vector<int> stelle;
        for (int i : schueler) {
            const auto j = std::find(kurs_[I(i)].begin(), kurs_[I(i)].end(), k) - kurs_[I(i)].begin();
            stelle.push_back(static_cast<int>(j));
            Setzen(i, static_cast<int>(j), -1);
        }
        band_[I(k)] = s;
        for (std::size_t n = 0; n < schueler.size(); ++n) Setzen(schueler[n], stelle[n], k);
    }

    // Student i's courses chosen anew: the cheapest assignment of his groups to
    // distinct bands, a group placed into an occupied band only at a collision's price.
    void NeuSetzen(int i, Zufall* r = nullptr, double rauschen = 0) {
        const int m = static_cast<int>(gs_[I(i)].size());
        if (m == 0) return;
        // All his groups are taken out first, so the prices see the sizes without him.
        for (int j = 0; j < m; ++j) Setzen(i, j, -1);
        // Columns: S_ bands, then one private column per group.
        const int spalten = S_ + m;
        kostenMatrix_.assign(I(m * spalten), kUnmoeglich);
        kursWahl_.assign(I(m * spalten), -1);
        for (int j = 0; j < m; ++j) {
            double billigst = kUnmoeglich;
            int billigsterKurs = -1;
            for (int k : gruppen_[I(gs_[I(i)][I(j)])].kurse) {
                // Marginal price of one more student, 2(n - even size) + 1 without overflow: a
                // course at 25 with an even size of 26 gives -1. The noise is added per course.
                const double d =
                    Preis(k, groesse_[I(k)] + 1) - Preis(k, groesse_[I(k)]) + (r != nullptr ? rauschen * r->Eins() : 0);
                // Per band only the group's cheapest course there is kept.
                const Index z = I(j * spalten + band_[I(k)]);
                if (d < kostenMatrix_[z]) {
                    kostenMatrix_[z] = d;
                    kursWahl_[z] = k;
                }
                if (d < billigst) {
                    billigst = d;
                    billigsterKurs = k;
                }
            }
            // Row j's own column: its cheapest course in any band at a collision's price, so a
            // shared band is taken only when that saves more than kKollision. Setzen then counts a
            // collision only if the band is really shared, and a group without courses stays at
            // -1.
            kostenMatrix_[I(j * spalten + S_ + j)] = billigst + kKollision;
            kursWahl_[I(j * spalten + S_ + j)] = billigsterKurs;
        }
        const auto spalte = Zuweisen(kostenMatrix_, m, spalten);
        for (int j = 0; j < m; ++j) Setzen(i, j, kursWahl_[I(j * spalten + spalte[I(j)])]);
    }

    // Compared lexicographically: broken rules, then overfull courses, then collisions, then
    // spread; `ungleich` is used only by Fertig.
    struct Guete {
        int regeln = 0, ueber = 0, kollisionen = 0, streuung = 0;
        int ungleich = 0;  // subjects whose sizes differ by more than one
        bool operator<(const Guete& o) const {
            if (regeln != o.regeln) return regeln < o.regeln;
            if (ueber != o.ueber) return ueber < o.ueber;
            if (kollisionen != o.kollisionen) return kollisionen < o.kollisionen;
            return streuung < o.streuung;
        }
    };
    Guete Jetzt() const {
        Guete q;
        q.regeln = verstoesse_;
        q.kollisionen = kollisionen_;
        for (int k = 0; k < K_; ++k)
            if (gruppeVon_[I(k)] >= 0 && !ohne_[I(k)] && groesse_[I(k)] > p_.e.maxKursgroesse) ++q.ueber;
        for (const Gruppe& g : gruppen_) {
            int lo = 1 << 30, hi = -1;
            for (int k : g.kurse) {
                if (ohne_[I(k)]) continue;
                lo = std::min(lo, groesse_[I(k)]);
                hi = std::max(hi, groesse_[I(k)]);
            }
            if (hi < 0) continue;
            q.streuung += hi - lo;
            q.ungleich += hi - lo > 1 ? 1 : 0;
        }
        return q;
    }
    bool BesserAlsBestes() const {
        // Shortcut: with more collisions than the best, a best without overfull courses and no
        // fewer broken rules, the full comparison would also say worse, so Jetzt's pass over all
        // courses is skipped.
        if (kollisionen_ > besteGuete_.kollisionen && besteGuete_.ueber == 0 && verstoesse_ >= besteGuete_.regeln)
            return false;
        return Jetzt() < besteGuete_;
    }
    // Keeps only bands and courses per group, which is all BestenPlan needs.
    void Merken() {
        besteGuete_ = Jetzt();
        besteBand_ = band_;
        besteKurse_ = kurs_;
    }
    // Nothing left to gain: no collision and every subject's sizes within one.
    bool Fertig() const {
        return besteGuete_.regeln == 0 && besteGuete_.ueber == 0 && besteGuete_.kollisionen == 0 &&
               besteGuete_.ungleich == 0;
    }

    void Melden(const Suchsteuerung& st) const {
        // The plan is built only when the caller's melden allows it.
        if (st.verbessert && (!st.melden || st.melden())) st.verbessert(BestenPlan());
    }

    // Every choice of a group gets the group's one course; ignored students and unplaced groups
    // stay -1.
    Plan BestenPlan() const {
        Plan plan;
        plan.schiene.assign(I(K_), -1);
        for (int k = 0; k < K_; ++k)
            if (gruppeVon_[I(k)] >= 0) plan.schiene[I(k)] = besteBand_[I(k)];
        plan.belegung.resize(p_.schueler.size());
        for (std::size_t i = 0; i < p_.schueler.size(); ++i) {
            plan.belegung[i].assign(p_.schueler[i].wahlen.size(), -1);
            for (std::size_t j = 0; j < gs_[i].size(); ++j)
                for (int w : wahlen_[i][j]) plan.belegung[i][I(w)] = besteKurse_[i][j];
        }
        return plan;
    }

    const Problem& p_;
    const Schienenregeln regelwerk_;
    int S_ = 0, K_ = 0;
    std::vector<Gruppe> gruppen_;
    std::vector<int> gruppeVon_, band_;
    std::vector<Maske> erlaubt_;
    std::vector<int> beweglich_;
    std::vector<bool> ohne_;
    std::vector<double> ziel_;
    std::set<int> festeSchueler_;
    std::vector<int> groesse_;
    std::vector<std::vector<int>> gs_;
    std::vector<std::vector<std::vector<int>>> wahlen_;
    std::vector<std::vector<int>> kurs_;
    std::vector<int> belegt_;
    std::vector<std::vector<int>> imKurs_;
    double kosten_ = 0;
    int kollisionen_ = 0;
    std::vector<double> kostenMatrix_;
    std::vector<int> kursWahl_;
    std::vector<std::pair<int, std::vector<int>>> kette_;  // students of a chain with their courses before
    int verstoesse_ = 0;                                   // broken rules that tie courses, for band_
    struct Zugkurs {
        int kurs, von, nach;
    };
    std::vector<Zugkurs> zugKurse_;
    std::vector<int> probe_;
    std::vector<char> markiert_;  // per student, cleared after each use
    Guete besteGuete_;
    std::vector<int> besteBand_;
    std::vector<std::vector<int>> besteKurse_;
};

}  // namespace

// Runs one search from `start`; its whole state lives only for this call.
Plan Verbessern(const Problem& p, const Plan& start, const Suchsteuerung& st) {
    Suche s(p, start);
    return s.Laufen(st);
}

}  // namespace kl::blockung
