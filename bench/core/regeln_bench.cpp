// Cost of one typical user event on the main window: a row choice with its whole
// chain of recomputations (placement, drop test, keep-open hint, additional
// courses, hours, counts, written courses), directly and through the dispatcher.
#include <benchmark/benchmark.h>

#include "anwendung/ereignistabellen.h"
#include "core/darstellen.h"
#include "core/start.h"
#include "core/zeilen.h"

namespace {

kl::Planer Gestartet() {
    kl::Planer p;
    kl::HauptfensterErzeugen(p, {15, 3, 2026}, 1280, 800, ',');
    kl::TextAendern(p, "PKEntBox", "Pro.ku. + Wa.fa.");
    kl::TextAendern(p, "WahlGW", "Sozialwiss.");
    return p;
}

void BM_WahlWa1Change(benchmark::State& state) {
    kl::Planer p = Gestartet();
    int i = 0;
    for (auto _ : state) {
        // Items 8 and 9 of the first-elective list: "Italienisch (ab 11)", "Geschichte".
        p.v.WahlWa1.Waehle(i == 0 ? 8 : 9);
        kl::WahlWa1Change(p);
        i ^= 1;
        benchmark::DoNotOptimize(p.d.StdDiffQ);
    }
}
BENCHMARK(BM_WahlWa1Change);

void BM_TextAendernWahlWa1(benchmark::State& state) {
    kl::Planer p = Gestartet();
    const char* texte[] = {"Italienisch (ab 11)", "Geschichte"};
    int i = 0;
    for (auto _ : state) {
        kl::TextAendern(p, "WahlWa1", texte[i]);
        i ^= 1;
        benchmark::DoNotOptimize(p.d.StdDiffQ);
    }
}
BENCHMARK(BM_TextAendernWahlWa1);

void BM_LaufbahnDarstellen(benchmark::State& state) {
    kl::Planer p = Gestartet();
    kl::TextAendern(p, "WahlWa1", "Italienisch (ab 11)");
    for (auto _ : state) {
        kl::LaufbahnDarstellen(p);
        benchmark::DoNotOptimize(p.d.StdDiffQ);
    }
}
BENCHMARK(BM_LaufbahnDarstellen);

}  // namespace
