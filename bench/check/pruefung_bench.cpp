// The check runs on every activation of the check window; it must stay far
// below anything a student could notice, also for a path with many faults.
#include <benchmark/benchmark.h>

#include "check/pruefung.h"
#include "gemeinsam/laufbahnen.h"

namespace kl {
namespace {

void Pruefen(benchmark::State& state, Planer p) {
    PruefAnsicht v;  // one window, reused across activations as in the program
    for (auto _ : state) {
        MeldungAnzeigen(p, v);
        benchmark::DoNotOptimize(v.Textfeld.eintraege.data());
        benchmark::ClobberMemory();
    }
    state.counters["zeilen"] = static_cast<double>(v.FehlerZahl);
}

void BM_MeldungAnzeigen_Gueltig(benchmark::State& state) { Pruefen(state, test::GueltigeLaufbahn()); }

void BM_MeldungAnzeigen_Ungueltig(benchmark::State& state) {
    Planer p;  // the empty path: fifteen messages
    test::Ableiten(p);
    Pruefen(state, p);
}

void BM_MeldungAnzeigen_ZweiteStufe(benchmark::State& state) {
    Planer p = test::GueltigeLaufbahn();  // passes the first stage, fails several second-stage rules
    p.z.AbiWahl[AbiDe] = 4;
    p.z.AbiWahl[AbiGW] = 1;
    p.z.Schriftlich[Nr(RasterTyp::GW)] = 0;
    p.z.VK12Ja = VK12Typ::Nein;
    test::Ableiten(p);
    Pruefen(state, p);
}

BENCHMARK(BM_MeldungAnzeigen_Gueltig)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_MeldungAnzeigen_Ungueltig)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_MeldungAnzeigen_ZweiteStufe)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kl
