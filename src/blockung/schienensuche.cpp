/*
 * Searches band layouts for the courses and rebalances finished plans. SchienenSuchen anneals over
 * moves and swaps of courses between bands. It scores each layout by how many of every student's
 * subject groups cannot be matched to distinct bands (Zuordnung, a Kuhn matching over band masks),
 * plus heavily weighted broken course rules from Schienenregeln and doubled groups in a band.
 * After each move only the students of the moved courses' groups are rescored. Schienenregeln
 * turns pins, barred bands and rules into allowed-band masks once per search. Ausgleichen works on
 * a finished Plan alone: it first resolves collisions, then shifts students from the largest
 * course of a group toward smaller ones.
 */
#include "blockung/schienensuche.h"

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
// Converts an int index to size_t for vector access; a negative value would wrap to a huge index,
// so callers keep indices non-negative.
Index I(int i) { return static_cast<Index>(i); }
using Maske = std::uint64_t;

// Maximum matching of a student's groups to distinct bands (Kuhn), with the band of each group.
struct Zuordnung {
    // Not owned: must outlive every call of Versuch and hold one mask per group id, since it is
    // indexed by the ids stored in `gruppen`.
    const std::vector<Maske>* baender = nullptr;  // per group: bands holding one of its courses
    // Holds positions in `gruppen`, not group ids; each Groesse call rebuilds it, so afterwards
    // every entry >= 0 names the band of a matched position.
    std::vector<int> bandVon;                     // per band: position in `gruppen`, -1 free
    std::vector<int> gruppen;
    // Bands already tried on the current augmenting path; cleared before each group so that every
    // group gets a full search.
    Maske besucht = 0;
    // Example with 6 bands and versatz 4: bands are tried in the order 4, 5, 0, 1, 2, 3.
    int versatz = 0;  // the band the search starts from: students spread over the bands
    // Must not exceed 64, the width of Maske; Groesse overwrites it with its argument.
    int schienen = 64;

    // Looks for an augmenting path for position j. It takes an unvisited band of its group that is
    // either free, or whose holder a recursive call can move to another band; on success the band
    // goes to j. The recursion depth is bounded by the band count, because each level marks one
    // more band visited.
    bool Versuch(int j) {
        const Maske m = (*baender)[I(gruppen[I(j)])] & ~besucht;
        for (int n = 0; n < schienen; ++n) {
            const int s = (n + versatz) % schienen;
            if (!(m >> s & 1)) continue;
            besucht |= Maske{1} << s;
            if (bandVon[I(s)] < 0 || Versuch(bandVon[I(s)])) {
                bandVon[I(s)] = j;
                return true;
            }
        }
        return false;
    }
    // Returns the size of a maximum matching, that is how many of the student's groups get
    // distinct bands; the groups left over are the collisions this layout forces on him. A
    // position matched once stays matched, possibly in another band, while later ones are added.
    int Groesse(int S) {
        schienen = S;
        bandVon.assign(I(S), -1);
        int n = 0;
        for (int j = 0; j < static_cast<int>(gruppen.size()); ++j) {
            besucht = 0;
            n += Versuch(j) ? 1 : 0;
        }
        return n;
    }
};

}  // namespace

// S_ is capped at 64 so that every band fits one Maske bit; bands from 64 up are never allowed.
Schienenregeln::Schienenregeln(const Problem& p, int schienen) : p_(p), S_(std::min(schienen, 64)) {
    const int K = static_cast<int>(p.kurse.size());
    erlaubt.assign(I(K), 0);
    for (int k = 0; k < K; ++k) {
        const Kurs& kurs = p.kurse[I(k)];
        // All S_ bands set; the 64 case is handled apart because shifting a 64-bit value by 64 is
        // undefined.
        Maske m = S_ >= 64 ? ~Maske{0} : (Maske{1} << S_) - 1;
        for (int s : kurs.gesperrt)
            if (s >= 0 && s < S_) m &= ~(Maske{1} << s);
        // A pin replaces the barred-band mask outright. Only its first entry counts, and a pin
        // outside 0..S_-1 leaves the course no band at all (mask 0).
        if (!kurs.fest.empty()) m = kurs.fest[0] >= 0 && kurs.fest[0] < S_ ? Maske{1} << kurs.fest[0] : 0;
        erlaubt[I(k)] = m;
    }
    // Courses tied together form one group that moves as a whole (joined by their smallest index).
    std::vector<int> wurzel(I(K));
    for (int k = 0; k < K; ++k) wurzel[I(k)] = k;
    // Union-find root with path halving. A root is always the smallest index of its set, because
    // merging hangs the larger root under the smaller.
    auto finden = [&](int k) {
        while (wurzel[I(k)] != k) k = wurzel[I(k)] = wurzel[I(wurzel[I(k)])];
        return k;
    };
    for (const Regel& r : p.e.regeln) {
        std::vector<int> ks;
        for (const auto& n : r.kurse) ks.push_back(KursIndex(p, n));
        // A rule naming any unknown course is dropped whole, whatever its kind.
        if (std::count(ks.begin(), ks.end(), -1)) continue;
        switch (r.art) {
            case Regelart::KursFest:
                // Rule bands are 1-based, unlike Kurs::fest and gesperrt. A fixing rule overwrites
                // the mask, barred bands included, while a barring rule clears one bit of whatever
                // is there, so the order of these rules in regeln matters.
                if (r.schiene >= 1 && r.schiene <= S_) erlaubt[I(ks[0])] = Maske{1} << (r.schiene - 1);
                break;
            case Regelart::KursGesperrt:
                if (r.schiene >= 1 && r.schiene <= S_) erlaubt[I(ks[0])] &= ~(Maske{1} << (r.schiene - 1));
                break;
            case Regelart::KurseZusammen:
            case Regelart::KurseGetrennt:
                if (ks.size() < 2) break;
                // Only the first two named courses form the pair, and further names are ignored.
                // Only a together-rule also merges its courses into one set that moves as a whole;
                // apart-rules are only counted in Verstoesse.
                paare_.push_back({ks[0], ks[1], r.art == Regelart::KurseZusammen});
                if (r.art == Regelart::KurseZusammen) {
                    const int a = finden(ks[0]), b = finden(ks[1]);
                    wurzel[I(std::max(a, b))] = std::min(a, b);
                }
                break;
            case Regelart::FachAllein:
                allein_.insert(r.fach);
                break;
            case Regelart::FachEinmalProSchiene:
                einmal_.insert(r.fach);
                break;
            case Regelart::SchuelerInKurs:
            case Regelart::SchuelerNichtInKurs:
            case Regelart::SchuelerZusammen:
            case Regelart::SchuelerGetrennt:
            case Regelart::SchuelerIgnorieren:
            case Regelart::KursgroesseIgnorieren:
                break;  // the placement's, not the layout's
        }
    }
    // A subject alone in its band gets bands of its own, so that no move of the
    // searches can break the rule: the bands its courses are pinned to, else as
    // many as it needs (one, or one per course when its courses must not share a
    // band) from the last band down, where nothing else is pinned.
    const Maske alle = S_ >= 64 ? ~Maske{0} : (Maske{1} << S_) - 1;
    Maske vergeben = 0;
    // Subjects are taken in the set's sorted order, so an earlier subject has first claim on free
    // bands through `vergeben`.
    for (const auto& f : allein_) {
        Maske eigen = 0, fremdFest = 0;
        int kurse = 0;
        for (int k = 0; k < K; ++k) {
            // A course counts as pinned when its mask has exactly one band, whether from a pin or
            // from a rule.
            const bool fest = __builtin_popcountll(erlaubt[I(k)]) == 1;
            // Only courses that take part in blocking count toward the subject's need and toward
            // the foreign pins.
            if (!p.kurse[I(k)].blocken) continue;
            if (p.kurse[I(k)].fach == f) {
                ++kurse;
                if (fest) eigen |= erlaubt[I(k)];
            } else if (fest) {
                fremdFest |= erlaubt[I(k)];
            }
        }
        // Example: a subject with three courses that must also appear once per band needs three
        // bands; otherwise it needs one.
        const int brauchen = einmal_.count(f) ? kurse : std::min(kurse, 1);
        // Adds free bands from the top down. Example: with 10 bands, no pins and a need of 2,
        // bands 9 and 8 are reserved. Bands pinned by other subjects or given to earlier subjects
        // are skipped, and when too few are free the subject gets fewer.
        for (int s = S_ - 1; s >= 0 && __builtin_popcountll(eigen) < brauchen; --s)
            if (!((vergeben | fremdFest | eigen) >> s & 1)) eigen |= Maske{1} << s;
        // Pinned bands that an earlier subject already claimed are taken back out; with nothing
        // left, the subject gets no reservation at all.
        eigen &= ~vergeben;
        if (!eigen) continue;
        vergeben |= eigen;
        for (int k = 0; k < K; ++k) {
            const bool eigenes = p.kurse[I(k)].fach == f;
            // Own courses are limited to the reserved bands and all others to the rest. A course
            // whose mask would become empty keeps its old one. Courses that do not take part in
            // blocking are restricted here too.
            const Maske m = erlaubt[I(k)] & (eigenes ? eigen : ~eigen & alle);
            if (m) erlaubt[I(k)] = m;
        }
    }
    // Built after all merges so that finden returns final roots. Each root collects its set, then
    // every other member gets a copy, so each course's list holds its whole set, itself included.
    gefolge.assign(I(K), {});
    for (int k = 0; k < K; ++k) gefolge[I(finden(k))].push_back(k);
    for (int k = 0; k < K; ++k)
        if (finden(k) != k) gefolge[I(k)] = gefolge[I(finden(k))];
}

// `band` is indexed by course. A band outside 0..S_-1, or a course that does not take part in
// blocking, is left out of the subject rules but not out of the pairs.
int Schienenregeln::Verstoesse(const std::vector<int>& band) const {
    int v = 0;
    // A pair breaks when sharing a band disagrees with `zusammen`.
    for (const Paar& q : paare_) v += (band[I(q.a)] == band[I(q.b)]) != q.zusammen ? 1 : 0;
    if (allein_.empty() && einmal_.empty()) return v;
    // Per band, the subjects present with their course counts, kept as a short list searched
    // linearly. The strings are pointed to, not copied, so they must stay alive as long as the
    // Problem does.
    std::vector<std::vector<std::pair<const std::string*, int>>> faecher(I(S_));
    for (std::size_t k = 0; k < p_.kurse.size() && k < band.size(); ++k) {
        const int s = band[k];
        if (s < 0 || s >= S_ || !p_.kurse[k].blocken) continue;
        auto& f = faecher[I(s)];
        auto it = std::find_if(f.begin(), f.end(), [&](const auto& e) { return *e.first == p_.kurse[k].fach; });
        if (it == f.end())
            f.push_back({&p_.kurse[k].fach, 1});
        else
            ++it->second;
    }
    for (const auto& f : faecher)
        for (const auto& [fach, n] : f) {
            // Example: a band with two courses of one subject and one of another adds 1 for each
            // alone-subject present there, and 1 more for the first subject if it may appear only
            // once per band.
            if (allein_.count(*fach) && f.size() > 1) ++v;
            if (einmal_.count(*fach)) v += n - 1;
        }
    return v;
}

// The best layout is tracked by its summed cost alone; the returned plan is rebuilt from that
// layout by planBauen.
Plan SchienenSuchen(const Problem& p, const Plan& start, const Suchsteuerung& st) {
    const auto& verbessert = st.verbessert;
    // Bands from 64 up are not searched, matching the Maske width.
    const int S = std::min(p.e.schienen, 64);
    const int K = static_cast<int>(p.kurse.size());
    const auto gruppen = GruppenBilden(p);
    const int G = static_cast<int>(gruppen.size());
    std::vector<int> gruppeVon(I(K), -1);
    for (int g = 0; g < G; ++g)
        for (int k : gruppen[I(g)].kurse) gruppeVon[I(k)] = g;

    const Schienenregeln regelwerk(p, S);
    const auto& erlaubt = regelwerk.erlaubt;

    // Ignored students get no groups, so they cost nothing and stay unplaced in every plan built.
    const auto ignoriert = Ignoriert(p);
    std::vector<std::vector<int>> gruppenDes(p.schueler.size());
    std::vector<std::vector<int>> schuelerDer(I(G));
    for (std::size_t i = 0; i < p.schueler.size(); ++i) {
        if (ignoriert[i]) continue;
        for (const Wahl& w : p.schueler[i].wahlen) {
            const int g = GruppeDerWahl(gruppen, w);
            // Each group counts once per student, even when several of his choices map to it.
            if (g < 0 || std::count(gruppenDes[i].begin(), gruppenDes[i].end(), g)) continue;
            gruppenDes[i].push_back(g);
            schuelerDer[I(g)].push_back(static_cast<int>(i));
        }
    }

    std::vector<int> band(I(K), 0);
    for (int k = 0; k < K; ++k) {
        int s = k < static_cast<int>(start.schiene.size()) ? start.schiene[I(k)] : 0;
        // A start band that is out of range or not allowed is replaced by the lowest allowed band,
        // or by 0 when none is allowed.
        if (s < 0 || s >= S || !(erlaubt[I(k)] >> s & 1)) s = erlaubt[I(k)] ? __builtin_ctzll(erlaubt[I(k)]) : 0;
        band[I(k)] = s;
    }
    // anzahl[g][s] counts the courses of group g in band s; baender is its bit summary and must be
    // refreshed with neuZaehlen after every change.
    std::vector<std::vector<int>> anzahl(I(G), std::vector<int>(I(S), 0));
    std::vector<Maske> baender(I(G), 0);
    auto neuZaehlen = [&](int g) {
        baender[I(g)] = 0;
        for (int s = 0; s < S; ++s)
            if (anzahl[I(g)][I(s)] > 0) baender[I(g)] |= Maske{1} << s;
    };
    for (int k = 0; k < K; ++k)
        if (gruppeVon[I(k)] >= 0) ++anzahl[I(gruppeVon[I(k)])][I(band[I(k)])];
    for (int g = 0; g < G; ++g) neuZaehlen(g);

    Zuordnung z;
    z.baender = &baender;
    auto schuelerKosten = [&](int i) {
        z.gruppen = gruppenDes[I(i)];
        // A student's cost is the number of his groups that no matching can put into distinct
        // bands.
        return static_cast<int>(z.gruppen.size()) - z.Groesse(S);
    };
    // One broken rule outweighs up to 999 unmatched groups or doubled courses together.
    constexpr int kRegelGewicht = 1000;
    auto regelKosten = [&] {
        int doppelt = 0;
        for (int g = 0; g < G; ++g)
            for (int s = 0; s < S; ++s) doppelt += std::max(0, anzahl[I(g)][I(s)] - 1);
        return regelwerk.Verstoesse(band) * kRegelGewicht + doppelt;
    };
    std::vector<int> kosten(p.schueler.size(), 0);
    int gesamt = 0;
    for (std::size_t i = 0; i < p.schueler.size(); ++i) gesamt += kosten[i] = schuelerKosten(static_cast<int>(i));
    int regeln = regelKosten();

    // Students in turn, each matched first to bands whose courses of the subject still
    // have room (full ones only when the student has no other way), then to the
    // emptiest course of the band.
    auto planBauen = [&] {
        Plan plan;
        plan.schiene.assign(I(K), -1);
        for (int k = 0; k < K; ++k)
            if (gruppeVon[I(k)] >= 0) plan.schiene[I(k)] = band[I(k)];
        std::vector<int> groesse(I(K), 0);
        std::vector<std::vector<int>> last(I(G), std::vector<int>(I(S), 0));
        std::vector<Maske> frei(I(G), 0);
        Zuordnung mitPlatz;
        mitPlatz.baender = &frei;
        plan.belegung.resize(p.schueler.size());
        for (std::size_t i = 0; i < p.schueler.size(); ++i) {
            plan.belegung[i].assign(p.schueler[i].wahlen.size(), -1);
            if (ignoriert[i]) continue;
            for (int g : gruppenDes[i]) {
                // frei holds bands where the group has courses whose students still number fewer
                // than count * maxKursgroesse; e.g. two courses in a band with a maximum of 30
                // stay free up to 59 students.
                frei[I(g)] = 0;
                for (int s = 0; s < S; ++s)
                    if (anzahl[I(g)][I(s)] > 0 && last[I(g)][I(s)] < anzahl[I(g)][I(s)] * p.e.maxKursgroesse)
                        frei[I(g)] |= Maske{1} << s;
            }
            // Example with 6 bands: student 3 starts at band 21 % 6 = 3.
            const int versatz = static_cast<int>(i * 7) % std::max(S, 1);
            z.gruppen = gruppenDes[i];
            z.versatz = versatz;
            // The unrestricted matching size is the bar: the room-limited matching is used only
            // when it places as many groups.
            const int ohneGrenze = z.Groesse(S);
            // Reset at once because schuelerKosten shares z; bandVon keeps this student's result.
            z.versatz = 0;
            mitPlatz.gruppen = gruppenDes[i];
            mitPlatz.versatz = versatz;
            const Zuordnung& gewaehlt = mitPlatz.Groesse(S) >= ohneGrenze ? mitPlatz : z;
            std::vector<int> bandDer(gruppenDes[i].size(), -1);
            for (int s = 0; s < S; ++s)
                if (gewaehlt.bandVon[I(s)] >= 0) bandDer[I(gewaehlt.bandVon[I(s)])] = s;
            for (std::size_t w = 0; w < p.schueler[i].wahlen.size(); ++w) {
                const int g = GruppeDerWahl(gruppen, p.schueler[i].wahlen[w]);
                if (g < 0) continue;
                const auto pos = std::find(gruppenDes[i].begin(), gruppenDes[i].end(), g) - gruppenDes[i].begin();
                // -1 when the group was left unmatched; then every course of the group qualifies.
                const int s = bandDer[static_cast<Index>(pos)];
                int beste = -1;
                for (int k : gruppen[I(g)].kurse) {
                    // Keeps the emptiest qualifying course; on a tie the first in the group's
                    // order stays.
                    const bool passt = s < 0 || band[I(k)] == s;
                    if (passt && (beste < 0 || groesse[I(k)] < groesse[I(beste)])) beste = k;
                }
                plan.belegung[i][w] = beste;
                if (beste >= 0) {
                    ++groesse[I(beste)];
                    // This load counts toward `frei` only for later students, since a student's
                    // masks are built before his own courses are placed.
                    ++last[I(g)][I(band[I(beste)])];
                }
            }
        }
        return plan;
    };

    // Best summed cost; the search stops as soon as it reaches 0.
    int bestWert = gesamt + regeln;
    std::vector<int> bestBand = band;
    if (verbessert) verbessert(planBauen());

    std::vector<int> beweglich;
    for (int k = 0; k < K; ++k)
        if (gruppeVon[I(k)] >= 0 && __builtin_popcountll(erlaubt[I(k)]) > 1) beweglich.push_back(k);
    // Fixed seed, so the draws repeat from run to run.
    Zufall r{0x5eed};
    double temperatur = 1.0;
    std::vector<char> markiert(p.schueler.size(), 0);
    std::vector<int> betroffen;
    // Without progress for this many steps the layout is as good as the search gets.
    const long geduld = std::max<long>(50000, 2000L * K);
    long zuletztBesser = 0;
    for (long schritt = 0; bestWert > 0 && !beweglich.empty() && schritt - zuletztBesser < geduld; ++schritt) {
        {
            const double anteil = st.anteil ? st.anteil() : 1;
            if (anteil >= 1 || (st.halt && st.halt())) break;
            // Falls from 0.6 at the start to 0.012 at the end. An extra cost of 1 is taken early
            // with chance exp(-1/0.6), about 0.19, but half way, at about 0.085, only with about
            // 8e-6.
            temperatur = 0.6 * std::pow(0.02, std::min(1.0, anteil));
        }
        const Bandzug zug = BandzugZiehen(r, beweglich, band, erlaubt, gruppeVon);
        // No move was drawn; the step still counts toward the patience.
        if (zug.kurs < 0) continue;
        const int k1 = zug.kurs, k2 = zug.tausch, alt1 = zug.von, neu = zug.nach;
        auto setzen = [&](int k, int s) {
            const int g = gruppeVon[I(k)];
            --anzahl[I(g)][I(band[I(k)])];
            ++anzahl[I(g)][I(s)];
            band[I(k)] = s;
            neuZaehlen(g);
        };
        setzen(k1, neu);
        // In a swap the partner takes the band k1 left; on rejection it is set back to `neu`.
        if (k2 >= 0) setzen(k2, alt1);
        betroffen.clear();
        // Only students of the changed groups can change cost, because a matching reads only its
        // own groups' masks. markiert keeps a student of both groups from being counted twice and
        // is cleared right after.
        for (int g : {gruppeVon[I(k1)], k2 >= 0 ? gruppeVon[I(k2)] : -1}) {
            if (g < 0) continue;
            for (int i : schuelerDer[I(g)])
                if (!markiert[I(i)]) markiert[I(i)] = 1, betroffen.push_back(i);
        }
        int delta = 0;
        std::vector<int> neueKosten(betroffen.size());
        for (std::size_t j = 0; j < betroffen.size(); ++j) {
            neueKosten[j] = schuelerKosten(betroffen[j]);
            delta += neueKosten[j] - kosten[I(betroffen[j])];
        }
        for (int i : betroffen) markiert[I(i)] = 0;
        const int neueRegeln = regelKosten();
        delta += neueRegeln - regeln;
        // Metropolis acceptance on the integer delta; at these temperatures the rule weight of
        // 1000 makes a newly broken rule practically never taken.
        if (delta <= 0 || r.Eins() < std::exp(-delta / temperatur)) {
            for (std::size_t j = 0; j < betroffen.size(); ++j) kosten[I(betroffen[j])] = neueKosten[j];
            // gesamt takes only the students' share of delta; the rule share goes to regeln.
            gesamt += delta - (neueRegeln - regeln);
            regeln = neueRegeln;
            if (gesamt + regeln < bestWert) {
                bestWert = gesamt + regeln;
                bestBand = band;
                zuletztBesser = schritt;
                // Reported only as often as the caller allows: building and checking a plan costs more than a step.
                if (verbessert && (!st.melden || st.melden())) verbessert(planBauen());
            }
        } else {
            // Undone in reverse order so that counts and masks return to their old values.
            if (k2 >= 0) setzen(k2, neu);
            setzen(k1, alt1);
        }
    }
    // Back to the best layout.
    for (int k = 0; k < K; ++k)
        if (gruppeVon[I(k)] >= 0 && band[I(k)] != bestBand[I(k)]) {
            // Moves the counts with each course that differs from the best layout; masks are
            // refreshed for all groups once afterwards.
            const int g = gruppeVon[I(k)];
            --anzahl[I(g)][I(band[I(k)])];
            ++anzahl[I(g)][I(bestBand[I(k)])];
            band[I(k)] = bestBand[I(k)];
        }
    for (int g = 0; g < G; ++g) neuZaehlen(g);
    return planBauen();
}

}  // namespace kl::blockung

namespace kl::blockung {

// Works on plan.schiene and plan.belegung alone, without the layout masks, and S is not capped at
// 64 here. `runden` bounds the balancing rounds.
void Ausgleichen(const Problem& p, Plan& plan, int runden) {
    const int S = p.e.schienen;
    const auto gruppen = GruppenBilden(p);
    const auto ohne = GroesseIgnoriert(p);
    // Students named by a student rule are never moved.
    std::vector<char> fest(p.schueler.size(), 0);
    for (const Regel& r : p.e.regeln)
        if (r.art == Regelart::SchuelerInKurs || r.art == Regelart::SchuelerNichtInKurs ||
            r.art == Regelart::SchuelerZusammen || r.art == Regelart::SchuelerGetrennt)
            for (const auto& n : r.schueler)
                if (const int s = SchuelerIndex(p, n); s >= 0) fest[I(s)] = 1;
    std::vector<int> gruppeVon(p.kurse.size(), -1);
    for (int g = 0; g < static_cast<int>(gruppen.size()); ++g)
        for (int k : gruppen[I(g)].kurse) gruppeVon[I(k)] = g;
    std::vector<int> groesse(p.kurse.size(), 0);
    // proSchiene[i][s] counts student i's courses in band s; two or more mean a collision there.
    std::vector<std::vector<int>> proSchiene(p.schueler.size(), std::vector<int>(I(S), 0));
    std::vector<std::vector<std::pair<int, int>>> inKurs(p.kurse.size());  // (student, choice)
    for (std::size_t i = 0; i < plan.belegung.size(); ++i)
        for (std::size_t w = 0; w < plan.belegung[i].size(); ++w) {
            const int k = plan.belegung[i][w];
            if (k < 0) continue;
            ++groesse[I(k)];
            const int s = plan.schiene[I(k)];
            if (s >= 0 && s < S) ++proSchiene[i][I(s)];
            inKurs[I(k)].push_back({static_cast<int>(i), static_cast<int>(w)});
        }
    auto verschieben = [&](int i, int w, int von, int nach) {
        plan.belegung[I(i)][I(w)] = nach;
        --groesse[I(von)];
        ++groesse[I(nach)];
        --proSchiene[I(i)][I(plan.schiene[I(von)])];
        ++proSchiene[I(i)][I(plan.schiene[I(nach)])];
        auto& alt = inKurs[I(von)];
        // The (student, choice) pair must be in the course's list; verschieben keeps sizes, band
        // counts and lists in step.
        alt.erase(std::find(alt.begin(), alt.end(), std::make_pair(i, w)));
        inKurs[I(nach)].push_back({i, w});
    };
    const int grenze = p.e.maxKursgroesse;
    // Out of collisions, into a free band with room.
    for (std::size_t i = 0; i < plan.belegung.size(); ++i) {
        if (fest[i]) continue;
        for (std::size_t w = 0; w < plan.belegung[i].size(); ++w) {
            const int k = plan.belegung[i][w];
            // Only choices in a band holding two or more of the student's courses are moved.
            if (k < 0 || proSchiene[i][I(plan.schiene[I(k)])] < 2) continue;
            for (int k2 : gruppen[I(gruppeVon[I(k)])].kurse) {
                const int s2 = plan.schiene[I(k2)];
                // The target must lie in a band the student has empty, so the move removes a
                // collision without making another; the first fitting course in the group's order
                // is taken.
                if (k2 == k || s2 < 0 || proSchiene[i][I(s2)] > 0) continue;
                if (!ohne[I(k2)] && groesse[I(k2)] >= grenze) continue;
                verschieben(static_cast<int>(i), static_cast<int>(w), k, k2);
                break;
            }
        }
    }
    // Sizes: from the largest course to a smaller one whose band the student has free.
    for (int runde = 0; runde < runden; ++runde) {
        bool bewegt = false;
        for (const Gruppe& g : gruppen) {
            if (g.kurse.size() < 2) continue;
            int gross = -1;
            for (int k : g.kurse)
                if (!ohne[I(k)] && (gross < 0 || groesse[I(k)] > groesse[I(gross)])) gross = k;
            if (gross < 0) continue;
            std::vector<int> kleiner;
            for (int k : g.kurse)
                if (!ohne[I(k)] && groesse[I(k)] + 1 < groesse[I(gross)]) kleiner.push_back(k);
            std::sort(kleiner.begin(), kleiner.end(), [&](int a, int b) { return groesse[I(a)] < groesse[I(b)]; });
            for (int ziel : kleiner) {
                const int s2 = plan.schiene[I(ziel)];
                // With the target in the largest course's band the student leaves and enters the
                // same band, so no free-band check is needed.
                const bool gleicheSchiene = s2 == plan.schiene[I(gross)];
                // Takes the first movable student in the list and breaks right after the move,
                // since verschieben changes this list.
                for (auto [i, w] : inKurs[I(gross)]) {
                    if (fest[I(i)] || (!gleicheSchiene && proSchiene[I(i)][I(s2)] > 0)) continue;
                    verschieben(i, w, gross, ziel);
                    bewegt = true;
                    break;
                }
                // bewegt is not reset per group, so after the first move of a round every later
                // group tries at most its smallest target.
                if (bewegt) break;
            }
        }
        // A round without any move ends the balancing early.
        if (!bewegt) break;
    }
}

}  // namespace kl::blockung
