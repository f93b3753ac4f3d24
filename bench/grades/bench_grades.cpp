// Whole evaluation (classification, search over all variant combinations and counted
// GK numbers, pass rules) as the grade window runs it.
#include <benchmark/benchmark.h>

#include "grades/beispiele.h"
#include "grades/bestehen.h"

namespace {

void Auswerten(benchmark::State& state, kl::test::Schueler s) {
    // Mixed marks so that the cut, the deficits and the project-course pair all have work.
    s.AlleNoten(9, 11, 10);
    s.Noten(1, {7, 12, 4, 9, 10});
    s.Noten(3, {13, 5, 8, 8, -1});
    s.Noten(6, {3, 14, 6, 11, -1});
    for (auto _ : state) {
        kl::AbiturAuswerten(s.z, s.nb);
        benchmark::DoNotOptimize(s.z.AbiNote);
    }
    state.counters["Kombinationen"] = s.nb.suche.Kombinationen;
    state.counters["Versuche"] = s.nb.suche.BestStand.Anzahl;
    state.counters["Eintraege"] = s.z.NotenKursZahl;
}

void BM_AbiturAuswerten_Typisch(benchmark::State& state) { Auswerten(state, kl::test::TypischerSchueler()); }
void BM_AbiturAuswerten_VierzehnFaecher(benchmark::State& state) { Auswerten(state, kl::test::VierzehnFaecher()); }
void BM_AbiturAuswerten_MeisteVarianten(benchmark::State& state) { Auswerten(state, kl::test::VieleVarianten()); }

BENCHMARK(BM_AbiturAuswerten_Typisch)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AbiturAuswerten_VierzehnFaecher)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AbiturAuswerten_MeisteVarianten)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
