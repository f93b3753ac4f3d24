/*
 * Checks a finished plan against the problem, whatever produced it, and gathers the findings in a
 * Pruefbericht. The steps run in order: the plan's shape, each course's band with its fixed and
 * blocked bands, each student's courses, their sizes and same-band collisions, the size limit, the
 * spread per group, and then every rule. Violations are German messages appended to verstoesse,
 * while the collisions and spreads are also summed as numbers. Only a plan whose shape does not
 * fit the problem ends the check early.
 */
#include "blockung/pruefer.h"

#include <algorithm>
#include <map>

namespace kl::blockung {
namespace {

// Bands are shown counted from 1: Schiene(0) gives "Schiene 1".
std::string Schiene(int s) { return "Schiene " + std::to_string(s + 1); }

const std::string& KName(const Problem& p, int k) { return p.kurse[static_cast<std::size_t>(k)].name; }

std::string SName(const Problem& p, int s) {
    const Schueler& x = p.schueler[static_cast<std::size_t>(s)];
    return x.nachname + ", " + x.vorname;
}

// The course a student sits in for a group, -1 when none.
int KursInGruppe(const Problem& p, const Plan& plan, int s, const std::string& fach, Kursart art) {
    // Returns the first entry of the student's assignment whose course has this subject and kind;
    // entries of -1 are skipped.
    for (int k : plan.belegung[static_cast<std::size_t>(s)]) {
        if (k < 0) continue;
        const Kurs& kurs = p.kurse[static_cast<std::size_t>(k)];
        if (kurs.fach == fach && kurs.art == art) return k;
    }
    return -1;
}

}  // namespace

// Names that match no course are skipped.
std::vector<bool> GroesseIgnoriert(const Problem& p) {
    std::vector<bool> v(p.kurse.size(), false);
    for (const Regel& r : p.e.regeln) {
        if (r.art != Regelart::KursgroesseIgnorieren) continue;
        for (const auto& n : r.kurse)
            if (const int k = KursIndex(p, n); k >= 0) v[static_cast<std::size_t>(k)] = true;
    }
    return v;
}

Pruefbericht Pruefen(const Problem& p, const Plan& plan) {
    Pruefbericht b;
    const int K = static_cast<int>(p.kurse.size());
    const int S = p.e.schienen;
    // Sized before the early return, so the report always holds one size per course.
    b.groesse.assign(p.kurse.size(), 0);
    if (plan.schiene.size() != p.kurse.size() || plan.belegung.size() != p.schueler.size()) {
        b.verstoesse.push_back("Der Plan passt nicht zu den Kursen und Schülern.");
        return b;
    }
    for (int k = 0; k < K; ++k) {
        const int s = plan.schiene[static_cast<std::size_t>(k)];
        const Kurs& kurs = p.kurse[static_cast<std::size_t>(k)];
        if (!kurs.blocken) continue;
        if (s < 0 || s >= S) {
            b.verstoesse.push_back("Der Kurs " + kurs.name + " liegt in keiner Schiene.");
            continue;
        }
        // Every listed fixed band other than the actual one is reported, so a course fixed to two
        // different bands always gives at least one message.
        for (int f : kurs.fest)
            if (f != s) b.verstoesse.push_back("Der Kurs " + kurs.name + " ist in " + Schiene(f) + " fixiert.");
        for (int g : kurs.gesperrt)
            if (g == s) b.verstoesse.push_back("Der Kurs " + kurs.name + " ist für " + Schiene(g) + " gesperrt.");
    }
    const auto ignoriert = Ignoriert(p);
    const auto gruppen = GruppenBilden(p);
    for (int s = 0; s < static_cast<int>(p.schueler.size()); ++s) {
        const Schueler& x = p.schueler[static_cast<std::size_t>(s)];
        const auto& bel = plan.belegung[static_cast<std::size_t>(s)];
        // A student whose assignment length does not match their choices is skipped entirely and
        // adds nothing to the course sizes.
        if (bel.size() != x.wahlen.size()) {
            b.verstoesse.push_back("Der Plan passt nicht zu den Wahlen von " + SName(p, s) + ".");
            continue;
        }
        std::map<int, std::vector<int>> proSchiene;
        for (std::size_t w = 0; w < bel.size(); ++w) {
            const int k = bel[w];
            const bool hatKurs = GruppeDerWahl(gruppen, x.wahlen[w]) >= 0;
            if (k < 0) {
                // A missing course is only a violation when a blocked course exists for the choice
                // and the student is not ignored.
                if (hatKurs && !ignoriert[static_cast<std::size_t>(s)])
                    b.verstoesse.push_back(SName(p, s) + " hat keinen Kurs in " + x.wahlen[w].fach + ".");
                continue;
            }
            if (k >= K) {
                b.verstoesse.push_back("Der Plan nennt einen unbekannten Kurs.");
                continue;
            }
            const Kurs& kurs = p.kurse[static_cast<std::size_t>(k)];
            // Counted before the subject check, so a student placed in the wrong course still adds
            // to that course's size.
            ++b.groesse[static_cast<std::size_t>(k)];
            if (kurs.fach != x.wahlen[w].fach || kurs.art != KursartDerWahl(x.wahlen[w].art)) {
                b.verstoesse.push_back(SName(p, s) + " sitzt in " + kurs.name + ", hat aber " + x.wahlen[w].fach + " " +
                                       std::string(WahlartText(x.wahlen[w].art)) + " gewählt.");
                continue;
            }
            const int sch = plan.schiene[static_cast<std::size_t>(k)];
            // Courses without a band are left out of the collision count.
            if (sch >= 0) proSchiene[sch].push_back(k);
        }
        for (auto& [sch, kurse] : proSchiene) {
            if (kurse.size() < 2) continue;
            // n courses in one band count as n-1 collisions: three courses in band 2 add 2 to the
            // count and one entry to the list.
            b.kollisionszahl += static_cast<int>(kurse.size()) - 1;
            b.kollisionen.push_back({s, sch, kurse});
        }
    }

    const auto ohneGroesse = GroesseIgnoriert(p);
    for (int k = 0; k < K; ++k) {
        // Courses that are not blocked, or whose size rule is ignored, have no upper limit.
        if (ohneGroesse[static_cast<std::size_t>(k)] || !p.kurse[static_cast<std::size_t>(k)].blocken) continue;
        if (b.groesse[static_cast<std::size_t>(k)] > p.e.maxKursgroesse)
            b.verstoesse.push_back("Der Kurs " + KName(p, k) + " hat " +
                                   std::to_string(b.groesse[static_cast<std::size_t>(k)]) + " Schüler, mehr als " +
                                   std::to_string(p.e.maxKursgroesse) + ".");
    }
    // The spread is the largest size minus the smallest over the group's courses that keep their
    // size rule: sizes 18, 22 and 20 give 4. A group whose every course ignores size leaves hi at
    // -1 and is skipped.
    for (const Gruppe& g : gruppen) {
        int lo = 1 << 30, hi = -1;
        for (int k : g.kurse) {
            if (ohneGroesse[static_cast<std::size_t>(k)]) continue;
            lo = std::min(lo, b.groesse[static_cast<std::size_t>(k)]);
            hi = std::max(hi, b.groesse[static_cast<std::size_t>(k)]);
        }
        if (hi < 0) continue;
        b.streuung += hi - lo;
        b.groessteStreuung = std::max(b.groessteStreuung, hi - lo);
    }

    auto schiene = [&](int k) { return plan.schiene[static_cast<std::size_t>(k)]; };
    for (const Regel& r : p.e.regeln) {
        std::vector<int> kurse;
        for (const auto& n : r.kurse) kurse.push_back(KursIndex(p, n));
        std::vector<int> schueler;
        for (const auto& n : r.schueler) schueler.push_back(SchuelerIndex(p, n));
        // A rule with any name that does not resolve is skipped as a whole.
        if (std::count(kurse.begin(), kurse.end(), -1) > 0 || std::count(schueler.begin(), schueler.end(), -1) > 0)
            continue;  // RegelnPruefen names these
        switch (r.art) {
            case Regelart::KursFest:
                // Rules count bands from 1 and the plan from 0, hence the -1.
                if (schiene(kurse[0]) != r.schiene - 1)
                    b.verstoesse.push_back("Regel verletzt: " + KName(p, kurse[0]) + " gehört in " +
                                           Schiene(r.schiene - 1) + ".");
                break;
            case Regelart::KursGesperrt:
                if (schiene(kurse[0]) == r.schiene - 1)
                    b.verstoesse.push_back("Regel verletzt: " + KName(p, kurse[0]) + " darf nicht in " +
                                           Schiene(r.schiene - 1) + " liegen.");
                break;
            case Regelart::FachAllein:
            case Regelart::FachEinmalProSchiene:
                // For each band this counts the blocked courses of the subject and those of other
                // subjects, then applies one of the two conditions.
                for (int sch = 0; sch < S; ++sch) {
                    int eigen = 0, fremd = 0;
                    for (int k = 0; k < K; ++k) {
                        if (schiene(k) != sch || !p.kurse[static_cast<std::size_t>(k)].blocken) continue;
                        (p.kurse[static_cast<std::size_t>(k)].fach == r.fach ? eigen : fremd) += 1;
                    }
                    if (r.art == Regelart::FachAllein && eigen > 0 && fremd > 0)
                        b.verstoesse.push_back("Regel verletzt: " + r.fach + " steht in " + Schiene(sch) +
                                               " nicht allein.");
                    if (r.art == Regelart::FachEinmalProSchiene && eigen > 1)
                        b.verstoesse.push_back("Regel verletzt: " + Schiene(sch) + " hat mehrere Kurse in " + r.fach +
                                               ".");
                }
                break;
            case Regelart::KurseZusammen:
                if (schiene(kurse[0]) != schiene(kurse[1]))
                    b.verstoesse.push_back("Regel verletzt: " + KName(p, kurse[0]) + " und " + KName(p, kurse[1]) +
                                           " liegen nicht in einer Schiene.");
                break;
            case Regelart::KurseGetrennt:
                if (schiene(kurse[0]) == schiene(kurse[1]))
                    b.verstoesse.push_back("Regel verletzt: " + KName(p, kurse[0]) + " und " + KName(p, kurse[1]) +
                                           " liegen in derselben Schiene.");
                break;
            case Regelart::SchuelerInKurs:
            case Regelart::SchuelerNichtInKurs: {
                const Kurs& kurs = p.kurse[static_cast<std::size_t>(kurse[0])];
                // The student is "in" only when their course for that subject and kind is exactly
                // the rule's course.
                const bool drin = KursInGruppe(p, plan, schueler[0], kurs.fach, kurs.art) == kurse[0];
                if (r.art == Regelart::SchuelerInKurs && !drin)
                    b.verstoesse.push_back("Regel verletzt: " + SName(p, schueler[0]) + " gehört in " + kurs.name +
                                           ".");
                if (r.art == Regelart::SchuelerNichtInKurs && drin)
                    b.verstoesse.push_back("Regel verletzt: " + SName(p, schueler[0]) + " darf nicht in " + kurs.name +
                                           " sitzen.");
                break;
            }
            case Regelart::SchuelerZusammen:
            case Regelart::SchuelerGetrennt:
                // Apart means another course of the same subject: only where there are parallel courses.
                for (const Gruppe& g : gruppen) {
                    // Together is checked in every group where both students have a course; apart
                    // is checked only in groups with two or more courses.
                    if (r.art == Regelart::SchuelerGetrennt && g.kurse.size() < 2) continue;
                    const int a = KursInGruppe(p, plan, schueler[0], g.fach, g.art);
                    const int c = KursInGruppe(p, plan, schueler[1], g.fach, g.art);
                    if (a < 0 || c < 0) continue;
                    if (r.art == Regelart::SchuelerZusammen && a != c)
                        b.verstoesse.push_back("Regel verletzt: " + SName(p, schueler[0]) + " und " +
                                               SName(p, schueler[1]) + " sitzen nicht beide in " + KName(p, a) + ".");
                    if (r.art == Regelart::SchuelerGetrennt && a == c)
                        b.verstoesse.push_back("Regel verletzt: " + SName(p, schueler[0]) + " und " +
                                               SName(p, schueler[1]) + " sitzen beide in " + KName(p, a) + ".");
                }
                break;
            case Regelart::SchuelerIgnorieren:
                // An ignored student who still has any course produces one message, naming the
                // first such course.
                for (int k : plan.belegung[static_cast<std::size_t>(schueler[0])])
                    if (k >= 0) {
                        b.verstoesse.push_back("Regel verletzt: " + SName(p, schueler[0]) +
                                               " wird ignoriert, sitzt aber in " + KName(p, k) + ".");
                        break;
                    }
                break;
            case Regelart::KursgroesseIgnorieren:
                // This rule has no condition of its own; it only takes courses out of the size
                // checks above.
                break;
        }
    }
    return b;
}

}  // namespace kl::blockung
