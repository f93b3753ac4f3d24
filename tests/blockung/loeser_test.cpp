// The solver against what enumeration of every plan says on tiny problems, its
// verdict where no collision-free plan exists, every rule kind, and the checker
// on a plan with a collision planted into it.
#include "blockung/loeser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "blockung/pruefer.h"
#include "blockung/zufall.h"
#include "klein.h"

namespace kl::blockung {
namespace {

using test::Klein;

// Solver options for these tests: a time limit in seconds, 5 unless given, and the test's wall
// clock, because Blocken refuses to run without a clock (see OhneUhrKeinPlan).
Loeseroptionen Kurz(double sekunden = 5) {
    Loeseroptionen o;
    o.zeit = sekunden;
    o.uhr = test::Wanduhr;
    return o;
}

// Best (collisions, spread) over every layout and every assignment.
std::pair<int, int> Aufzaehlen(const Problem& p) {
    // Groups link each choice to the courses that can serve it, and the enumeration below tries
    // every course of a choice's group.
    const auto gruppen = GruppenBilden(p);
    const int K = static_cast<int>(p.kurse.size());
    const int S = p.e.schienen;
    // Pairs compare collisions first and spread second, so std::min keeps the fewest collisions
    // and breaks ties by spread. The 1 << 20 start survives only if no enumerated plan is
    // permissible.
    std::pair<int, int> best{1 << 20, 1 << 20};
    Plan plan;
    plan.schiene.assign(p.kurse.size(), 0);
    plan.belegung.resize(p.schueler.size());
    // Every slot starts at -1 and is overwritten before Pruefen sees the plan, because belegen
    // fills each choice of each student before it checks.
    for (std::size_t i = 0; i < p.schueler.size(); ++i) plan.belegung[i].assign(p.schueler[i].wahlen.size(), -1);
    // Walks student i's choices from left to right. After the last choice it moves on to student i
    // + 1, and after the last student it scores the finished plan.
    std::function<void(int, int)> belegen = [&](int i, int w) {
        if (i == static_cast<int>(p.schueler.size())) {
            const auto b = Pruefen(p, plan);
            // Plans the checker rejects (wrong course, oversize course, broken rule) take no part
            // in the optimum.
            if (b.Zulaessig()) best = std::min(best, std::make_pair(b.kollisionszahl, b.streuung));
            return;
        }
        const auto& wahlen = p.schueler[static_cast<std::size_t>(i)].wahlen;
        if (w == static_cast<int>(wahlen.size())) return belegen(i + 1, 0);
        const int g = GruppeDerWahl(gruppen, wahlen[static_cast<std::size_t>(w)]);
        for (int k : gruppen[static_cast<std::size_t>(g)].kurse) {
            plan.belegung[static_cast<std::size_t>(i)][static_cast<std::size_t>(w)] = k;
            belegen(i, w + 1);
        }
    };
    // Gives each course every band in turn and runs all assignments for each full layout, so the
    // work is S^K times the product of the group sizes over all choices. For
    // DreiFaecherZweiSchienen that is 2^3 = 8 layouts with one course per choice, so 8 checks in
    // all.
    std::function<void(int)> legen = [&](int k) {
        if (k == K) return belegen(0, 0);
        for (int s = 0; s < S; ++s) {
            plan.schiene[static_cast<std::size_t>(k)] = s;
            legen(k + 1);
        }
    };
    legen(0);
    return best;
}

// One tiny problem: the choices per student, the band count, the parallel course counts per
// subject and the maximum course size, passed to Klein in that order.
struct KleinFall {
    const char* name;
    std::vector<std::vector<std::string>> wahlen;
    int schienen;
    std::vector<std::pair<std::string, int>> kurszahlen;
    int maxGroesse;
};

// Each case is small enough for Aufzaehlen. GroesseZwingtVerteilung caps courses at 3, so the five
// D students must be split between D's two courses.
const KleinFall kKleinFaelle[] = {
    {"DreiFaecherZweiSchienen", {{"D", "M"}, {"D", "E"}, {"M", "E"}}, 2, {}, 28},
    {"Kreis", {{"D", "M"}, {"M", "E"}, {"E", "BI"}, {"BI", "D"}}, 2, {}, 28},
    {"ParallelkurseGleichen", {{"D", "M"}, {"D", "M"}, {"D", "E"}, {"D", "E"}, {"D"}, {"M", "E"}}, 3, {{"D", 2}}, 28},
    {"GroesseZwingtVerteilung", {{"D", "E"}, {"D", "E"}, {"D", "M"}, {"D", "M"}, {"D"}}, 2, {{"D", 2}}, 3},
    {"DreiEckMitParallel", {{"D", "M", "E"}, {"D", "M"}, {"D", "E"}, {"M", "E"}, {"D"}}, 3, {{"D", 2}}, 28},
};

class Aufzaehlung : public testing::TestWithParam<KleinFall> {};

// The solver must match the enumeration's (collisions, spread) exactly and must also claim that
// its plan is optimal.
TEST_P(Aufzaehlung, LoeserFindetDasOptimum) {
    const KleinFall& f = GetParam();
    const Problem p = Klein(f.wahlen, f.schienen, f.kurszahlen, f.maxGroesse);
    const auto optimum = Aufzaehlen(p);
    const Ergebnis e = Blocken(p, Kurz());
    ASSERT_TRUE(e.plan) << e.fehler;
    EXPECT_TRUE(e.bericht.Zulaessig());
    EXPECT_EQ(std::make_pair(e.bericht.kollisionszahl, e.bericht.streuung), optimum);
    EXPECT_TRUE(e.optimal);
    // The report is the checker's own verdict on the plan.
    const auto b = Pruefen(p, *e.plan);
    EXPECT_EQ(b.kollisionszahl, e.bericht.kollisionszahl);
    EXPECT_EQ(b.streuung, e.bericht.streuung);
}

INSTANTIATE_TEST_SUITE_P(Klein, Aufzaehlung, testing::ValuesIn(kKleinFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// S1 chooses three subjects but there are only two bands, so one collision cannot be avoided. The
// reason is counted, the bound is 1, and the best plan still comes back, well inside 20 s for a 3
// s limit.
TEST(Verdikt, MehrKurseAlsSchienenWirdVorDerSucheBegruendet) {
    const Problem p = Klein({{"D", "M", "E"}, {"D", "M"}}, 2);
    const auto anfang = std::chrono::steady_clock::now();
    const Ergebnis e = Blocken(p, Kurz(3));
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(20));
    ASSERT_EQ(e.gruende.size(), 1u);
    EXPECT_EQ(e.gruende[0], "S1, Test hat 3 Kurse, aber es gibt nur 2 Schienen.");
    EXPECT_EQ(e.kollisionsSchranke, 1);
    ASSERT_TRUE(e.plan);
    EXPECT_EQ(e.bericht.kollisionszahl, 1);  // the best plan still comes back
}

TEST(Verdikt, ZuVieleAlleinstehendeFaecherGebenKeinenPlan) {
    Problem p = Klein({{"D", "M"}, {"E", "BI"}, {"SP"}}, 2);
    // Each FachAllein rule claims a whole band for its subject. Three such subjects need three
    // bands but only two exist, so Blocken returns no plan and its error names all three.
    for (const char* f : {"D", "E", "SP"}) p.e.regeln.push_back({Regelart::FachAllein, {}, f, {}, 0});
    const Ergebnis e = Blocken(p, Kurz(3));
    EXPECT_FALSE(e.plan);
    EXPECT_EQ(
        e.fehler,
        "Die Fächer D, E, SP sollen allein in einer Schiene stehen und brauchen dafür 3 Schienen; es gibt nur 2.");
}

TEST(Verdikt, BeweisOhneOffensichtlichenGrund) {
    // Every pair of D, M, E is chosen together: three courses need three bands.
    const Problem p = Klein({{"D", "M"}, {"D", "E"}, {"M", "E"}}, 2);
    // No single student has more courses than bands, so the bound of 1 can only come from the
    // search itself, which is reported as its own reason.
    const Ergebnis e = Blocken(p, Kurz(5));
    ASSERT_TRUE(e.plan);
    EXPECT_EQ(e.bericht.kollisionszahl, 1);
    EXPECT_EQ(e.kollisionsSchranke, 1);
    ASSERT_EQ(e.gruende.size(), 1u);
    EXPECT_EQ(e.gruende[0], "Der Löser hat bewiesen, dass jeder Plan mindestens 1 Kollision(en) hat.");
}

// Solves a problem without collisions, then moves M-GK1 into D-GK1's band. Only student 0 (S1)
// chose both, and E already sits in another band because the solved plan had no collisions, so
// exactly one collision appears, at D's band.
TEST(Pruefer, GepflanzteKollisionWirdGefunden) {
    const Problem p = Klein({{"D", "M"}, {"D", "E"}}, 2);
    const Ergebnis e = Blocken(p, Kurz());
    ASSERT_TRUE(e.plan);
    ASSERT_EQ(e.bericht.kollisionszahl, 0);
    Plan kaputt = *e.plan;
    const int d = KursIndex(p, "D-GK1"), m = KursIndex(p, "M-GK1");
    kaputt.schiene[static_cast<std::size_t>(m)] = kaputt.schiene[static_cast<std::size_t>(d)];
    const auto b = Pruefen(p, kaputt);
    ASSERT_EQ(b.kollisionszahl, 1);
    ASSERT_EQ(b.kollisionen.size(), 1u);
    EXPECT_EQ(b.kollisionen[0].schueler, 0);
    EXPECT_EQ(b.kollisionen[0].schiene, kaputt.schiene[static_cast<std::size_t>(d)]);
}

TEST(Pruefer, FalscherKursUndZuGrosserKursMachenDenPlanUnbrauchbar) {
    // Courses hold at most 1 student. The plan below seats the second student, who chose only D,
    // in M-GK1, so that course is both wrong for them and too big.
    const Problem p = Klein({{"D", "M"}, {"D"}}, 2, {}, 1);
    Plan plan;
    plan.schiene = {0, 1};
    const int d = KursIndex(p, "D-GK1"), m = KursIndex(p, "M-GK1");
    // Belegung lists, for each student, the course index of each choice in the order of their
    // choices.
    plan.belegung = {{d, m}, {m}};
    const auto b = Pruefen(p, plan);
    EXPECT_FALSE(b.Zulaessig());
    EXPECT_NE(std::find(b.verstoesse.begin(), b.verstoesse.end(), "S2, Test sitzt in M-GK1, hat aber D GKM gewählt."),
              b.verstoesse.end());
    EXPECT_NE(std::find(b.verstoesse.begin(), b.verstoesse.end(), "Der Kurs M-GK1 hat 2 Schüler, mehr als 1."),
              b.verstoesse.end());
}

// Each rule: the plan solved without it breaks it, the plan solved with it keeps it.
struct RegelFall {
    const char* name;
    // A factory rather than a value, so each run builds its own problem and the copy with the rule
    // added leaves it untouched.
    std::function<Problem()> problem;
    Regel regel;
};

// Two students taking A+B and A+C; two taking A+C and B+C; four taking A+B with two A courses; and
// one student with A, B, C plus one with only B, over three bands.
Problem DreiKurse() { return Klein({{"A", "B"}, {"A", "C"}}, 2); }
Problem DreiKurseKette() { return Klein({{"A", "C"}, {"B", "C"}}, 2); }
Problem ZweiParallele() { return Klein({{"A", "B"}, {"A", "B"}, {"A", "B"}, {"A", "B"}}, 2, {{"A", 2}}); }
Problem Einzeln() { return Klein({{"A", "B", "C"}, {"B"}}, 3); }
// A-GK1 in band 1, A-GK2 in band 2, B in band 1: S1 (A and B) belongs into A-GK2.
Problem Gepinnt(std::vector<std::vector<std::string>> wahlen) {
    Problem p = Klein(wahlen, 2, {{"A", 2}});
    // Each of the three courses is pinned to one band, so the layout is settled and only the
    // choice between the two A courses remains open to the rules.
    p.kurse[static_cast<std::size_t>(KursIndex(p, "A-GK1"))].fest = {0};
    p.kurse[static_cast<std::size_t>(KursIndex(p, "A-GK2"))].fest = {1};
    p.kurse[static_cast<std::size_t>(KursIndex(p, "B-GK1"))].fest = {0};
    return p;
}

const RegelFall kRegelFaelle[] = {
    {"KursFest",
     [] {
         return Klein({{"A", "B"}, {"A"}}, 2);
     },
     {Regelart::KursFest, {"A-GK1"}, "", {}, 2}},
    {"KursGesperrt",
     [] {
         return Klein({{"A", "B"}, {"A"}}, 2);
     },
     {Regelart::KursGesperrt, {"A-GK1"}, "", {}, 1}},
    {"FachAllein", DreiKurse, {Regelart::FachAllein, {}, "B", {}, 0}},
    {"FachEinmalProSchiene", ZweiParallele, {Regelart::FachEinmalProSchiene, {}, "A", {}, 0}},
    {"KurseZusammen", DreiKurse, {Regelart::KurseZusammen, {"A-GK1", "C-GK1"}, "", {}, 0}},
    {"KurseGetrennt", DreiKurseKette, {Regelart::KurseGetrennt, {"A-GK1", "B-GK1"}, "", {}, 0}},
    {"SchuelerInKurs",
     [] {
         return Gepinnt({{"A", "B"}});
     },
     {Regelart::SchuelerInKurs, {"A-GK1"}, "", {"S1"}, 0}},
    {"SchuelerNichtInKurs",
     [] {
         return Gepinnt({{"A"}, {"A", "B"}});
     },
     {Regelart::SchuelerNichtInKurs, {"A-GK1"}, "", {"S1"}, 0}},
    {"SchuelerZusammen",
     [] {
         return Gepinnt({{"A", "B"}, {"A"}});
     },
     {Regelart::SchuelerZusammen, {}, "", {"S1", "S2, Test"}, 0}},
    {"SchuelerGetrennt",
     [] {
         return Gepinnt({{"A", "B"}, {"A", "B"}});
     },
     {Regelart::SchuelerGetrennt, {}, "", {"S1", "S2"}, 0}},
    {"SchuelerIgnorieren", Einzeln, {Regelart::SchuelerIgnorieren, {}, "", {"S2"}, 0}},
    {"KursgroesseIgnorieren",
     [] {
         return Klein({{"A", "B"}, {"A"}}, 2, {}, 1);
     },
     {Regelart::KursgroesseIgnorieren, {"A-GK1"}, "", {}, 0}},
};

class RegelWirkung : public testing::TestWithParam<RegelFall> {};

// Shows that the rule matters both ways. Without it, the solver's plan must break it (or the
// solver must explain why there is no plan); with it, the plan must pass the checker.
TEST_P(RegelWirkung, OhneRegelVerletztMitRegelGehalten) {
    const RegelFall& f = GetParam();
    const Problem ohne = f.problem();
    Problem mit = ohne;
    mit.e.regeln.push_back(f.regel);
    // gtest evaluates the streamed message only on failure, and this assertion fails only when the
    // list is non-empty, so [0] exists.
    ASSERT_TRUE(RegelnPruefen(mit).empty()) << RegelnPruefen(mit)[0];

    const Ergebnis eOhne = Blocken(ohne, Kurz());
    // A problem that has no plan without the rule still counts, as long as the solver says why.
    if (eOhne.plan) {
        EXPECT_FALSE(Pruefen(mit, *eOhne.plan).Zulaessig()) << "die Regel hätte ohnehin gegolten";
    } else {
        EXPECT_FALSE(eOhne.fehler.empty());
    }
    const Ergebnis eMit = Blocken(mit, Kurz());
    ASSERT_TRUE(eMit.plan) << eMit.fehler;
    const auto b = Pruefen(mit, *eMit.plan);
    EXPECT_TRUE(b.Zulaessig()) << b.verstoesse[0];
}

INSTANTIATE_TEST_SUITE_P(Regeln, RegelWirkung, testing::ValuesIn(kRegelFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A year group too large for the whole model: the band searches alone keep
// the rules that tie courses, and with them still move courses, so each rule
// costs the plan at most a little against the same year group without rules.
std::vector<std::vector<std::string>> HundertEinunddreissigSchueler() {
    // Every student takes D, M and E plus three different subjects drawn with a fixed seed from
    // the other seven. Draws already in the list are skipped, so the loop ends once six distinct
    // subjects are held.
    const char* faecher[] = {"D", "M", "E", "BI", "CH", "GE", "SW", "KU", "MU", "SP"};
    Zufall r{42};
    std::vector<std::vector<std::string>> wahlen;
    for (int i = 0; i < 131; ++i) {
        std::vector<std::string> w{"D", "M", "E"};
        while (w.size() < 6) {
            const std::string f = faecher[3 + r.Bis(7)];
            if (std::find(w.begin(), w.end(), f) == w.end()) w.push_back(f);
        }
        wahlen.push_back(w);
    }
    return wahlen;
}

Problem Jahrgang() {
    // 131 students, 7 bands, five courses each for D, M and E, two for every other subject, and at
    // most 32 per course. The 131 D students fit into five courses of 32, which give 160 seats.
    return Klein(
        HundertEinunddreissigSchueler(), 7,
        {{"D", 5}, {"M", 5}, {"E", 5}, {"BI", 2}, {"CH", 2}, {"GE", 2}, {"SW", 2}, {"KU", 2}, {"MU", 2}, {"SP", 2}},
        32);
}

struct LayoutregelFall {
    const char* name;
    std::vector<Regel> regeln;
};

// KursGesperrt blocks two bands for the same course, and KursFest pins two courses of different
// subjects to the same band.
const LayoutregelFall kLayoutregelFaelle[] = {
    {"KursFest", {{Regelart::KursFest, {"D-GK1"}, "", {}, 3}, {Regelart::KursFest, {"M-GK2"}, "", {}, 3}}},
    {"KursGesperrt", {{Regelart::KursGesperrt, {"D-GK1"}, "", {}, 1}, {Regelart::KursGesperrt, {"D-GK1"}, "", {}, 2}}},
    {"FachAllein", {{Regelart::FachAllein, {}, "SP", {}, 0}}},
    {"FachEinmalProSchiene", {{Regelart::FachEinmalProSchiene, {}, "E", {}, 0}}},
    {"KurseZusammen", {{Regelart::KurseZusammen, {"D-GK1", "M-GK1"}, "", {}, 0}}},
    {"KurseGetrennt", {{Regelart::KurseGetrennt, {"D-GK1", "BI-GK1"}, "", {}, 0}}},
};

class Layoutregeln : public testing::TestWithParam<LayoutregelFall> {};

// Besides keeping the rule, the large run must stay free of collisions, and its spread may exceed
// the rule-free plan's by at most 2.
TEST_P(Layoutregeln, GrosseSucheHaeltDieRegelUndGleichtDieKurseAus) {
    const Problem ohne = Jahrgang();
    Problem mit = ohne;
    for (const Regel& r : GetParam().regeln) mit.e.regeln.push_back(r);
    ASSERT_TRUE(RegelnPruefen(mit).empty()) << RegelnPruefen(mit)[0];
    // Both end as soon as their sizes are even; the long limit is for slow (instrumented) builds.
    const Ergebnis eOhne = Blocken(ohne, Kurz(20));
    const Ergebnis eMit = Blocken(mit, Kurz(20));
    ASSERT_TRUE(eOhne.plan && eMit.plan) << eOhne.fehler << eMit.fehler;
    const auto b = Pruefen(mit, *eMit.plan);
    EXPECT_TRUE(b.Zulaessig()) << b.verstoesse[0];
    EXPECT_EQ(b.kollisionszahl, 0);
    EXPECT_LE(b.streuung, eOhne.bericht.streuung + 2);
}

INSTANTIATE_TEST_SUITE_P(Jahrgang, Layoutregeln, testing::ValuesIn(kLayoutregelFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Forty students with five of eight subjects each.
std::vector<std::vector<std::string>> VierzigSchueler() {
    std::vector<std::vector<std::string>> wahlen;
    const char* faecher[] = {"D", "M", "E", "BI", "CH", "GE", "SW", "KU"};
    for (int i = 0; i < 40; ++i) {
        std::vector<std::string> w;
        // The subject index (3i + j(1 + i mod 3)) mod 8 can repeat, and sort plus unique drop the
        // repeats, so some students get fewer than five. For i = 1 the indices 3, 5, 7, 1, 3 give
        // BI, GE, KU, M and BI again, which leaves four.
        for (int j = 0; j < 5; ++j) w.push_back(faecher[(i * 3 + j * (1 + i % 3)) % 8]);
        std::sort(w.begin(), w.end());
        w.erase(std::unique(w.begin(), w.end()), w.end());
        wahlen.push_back(w);
    }
    return wahlen;
}

// Collisions are forced, so no search ends early: only the caller's clock, here
// one that jumps a minute with every reading, ends the run.
TEST(Uhr, ZeitgrenzeFolgtDerUhrDesAufrufers) {
    const Problem p = Klein(VierzigSchueler(), 4, {{"D", 2}, {"M", 2}}, 28);
    double minuten = 0;
    Loeseroptionen o;
    o.zeit = 3600;
    // Each reading adds 60 s and counts one in minuten, so the 3600 s limit is passed after about
    // 60 readings. The test allows up to 200 readings and 20 s of real time.
    o.uhr = [&] { return 60 * ++minuten; };
    const auto anfang = std::chrono::steady_clock::now();
    const Ergebnis e = Blocken(p, o);
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(20));
    ASSERT_TRUE(e.plan);
    EXPECT_GT(e.bericht.kollisionszahl, 0);
    EXPECT_LE(minuten, 200);
}

TEST(Uhr, OhneUhrKeinPlan) {
    Loeseroptionen o;
    // A null clock is turned away with an error in fehler, and no plan comes back.
    o.uhr = nullptr;
    const Ergebnis e = Blocken(Klein({{"D"}}, 1), o);
    EXPECT_FALSE(e.plan);
    EXPECT_EQ(e.fehler, "Dem Löser fehlt eine Uhr für seine Zeitgrenze.");
}

TEST(Abbruch, GestoppterLoeserBehaeltDenBestenPlan) {
    const Problem p = Klein(VierzigSchueler(), 6, {{"D", 2}, {"M", 2}}, 28);
    // halt is handed to the solver as its stop flag. The progress callback sets it at the first
    // report that carries a plan, so the run must end well before its 30 s limit, marked as
    // stopped and still returning a plan.
    std::atomic<bool> halt{false};
    int meldungen = 0;
    Loeseroptionen o = Kurz(30);
    o.abbruch = &halt;
    o.meldung = [&](const Fortschritt& f) {
        ++meldungen;
        if (f.plan != nullptr) halt = true;
    };
    const auto anfang = std::chrono::steady_clock::now();
    const Ergebnis e = Blocken(p, o);
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(15));
    EXPECT_TRUE(e.abgebrochen);
    ASSERT_TRUE(e.plan);
    EXPECT_GT(meldungen, 0);
}

}  // namespace
}  // namespace kl::blockung
