// The blocking on realistic year groups of valid generated course paths: 150
// students in EF.1 (about 12 courses each) in 12 bands of at most 28, and 137
// students in Q1.1 with their advanced courses in 14 bands. Reported as
// counters: time to the first collision-free plan, time to the final plan, its
// collisions and spread, and the bounds. One run each (the solver has a time
// limit of its own: KL_BLOCKUNG_ZEIT seconds, 10 by default).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "blockung/jahrgang.h"
#include "blockung/loeser.h"
#include "jahrgang_erzeugen.h"
#include "klein.h"

namespace kl::blockung {
namespace {

namespace fs = std::filesystem;

Problem Jahrgang(int schueler, int halbjahr, int schienen, std::uint64_t saat) {
    const fs::path dir = fs::temp_directory_path() / ("kl_blockung_bench_" + std::to_string(::getpid()) + "_" +
                                                      std::to_string(schueler) + "_" + std::to_string(halbjahr));
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (auto f = test::JahrgangErzeugen(dir, schueler, saat)) std::abort();
    auto j = JahrgangLesen(dir, halbjahr);
    fs::remove_all(dir);
    if (!std::holds_alternative<JahrgangsProblem>(j)) std::abort();
    Problem p = std::get<JahrgangsProblem>(j).problem;
    p.e.schienen = schienen;
    p.e.maxKursgroesse = 28;
    p.e.halbjahr = halbjahr == 1 ? "EF.1" : "Q1.1";
    KurseAnlegen(p);
    return p;
}

void Blocken(benchmark::State& state, int schueler, int halbjahr, int schienen) {
    const Problem p = Jahrgang(schueler, halbjahr, schienen, 7);
    Loeseroptionen o;
    const char* zeit = std::getenv("KL_BLOCKUNG_ZEIT");
    o.zeit = zeit != nullptr ? std::atof(zeit) : 10;
    o.uhr = test::Wanduhr;
    // KL_BLOCKUNG_CPU hands the solver the process's processor time instead: on a
    // shared machine the only way to compare two versions of the search.
    if (std::getenv("KL_BLOCKUNG_CPU") != nullptr)
        o.uhr = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
    // KL_BLOCKUNG_VERLAUF prints every progress report (time, collisions, spread, validity) to stderr.
    if (std::getenv("KL_BLOCKUNG_VERLAUF") != nullptr)
        o.meldung = [](const Fortschritt& f) {
            std::fprintf(stderr, "%7.2f s  Kollisionen %d  Streuung %d  Plan %s\n", f.sekunden, f.kollisionen,
                         f.streuung, f.plan != nullptr ? "ja" : "nein");
        };
    Ergebnis e;
    for (auto _ : state) {
        e = Blocken(p, o);
        benchmark::DoNotOptimize(e);
    }
    int wahlen = 0;
    for (const auto& s : p.schueler) wahlen += static_cast<int>(s.wahlen.size());
    state.counters["Wahlen"] = wahlen;
    state.counters["Kurse"] = static_cast<double>(p.kurse.size());
    state.counters["erster_kollisionsfrei_s"] = e.zeitErsterKollisionsfrei;
    state.counters["ende_s"] = e.zeitGesamt;
    state.counters["Kollisionen"] = e.plan ? e.bericht.kollisionszahl : -1;
    state.counters["Streuung"] = e.plan ? e.bericht.streuung : -1;
    state.counters["groesste_Streuung"] = e.plan ? e.bericht.groessteStreuung : -1;
    state.counters["Kollisionsschranke"] = e.kollisionsSchranke;
    state.counters["Streuungsschranke"] = e.streuungsSchranke;
    state.counters["optimal"] = e.optimal ? 1 : 0;
}

void BM_EF150(benchmark::State& s) { Blocken(s, 150, 1, 12); }
void BM_Q1_137(benchmark::State& s) { Blocken(s, 137, 3, 14); }
BENCHMARK(BM_EF150)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Q1_137)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace kl::blockung
