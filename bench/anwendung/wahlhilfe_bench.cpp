// Cost of the guidance while choosing after one change: the status, every item
// of every choice list tried through the event table, and the completion search;
// and the repair proposal on its own. States a student typically passes through:
// just started, rows chosen without Abitur fields, a valid path, a path with one
// conflict.
#include <benchmark/benchmark.h>

#include "anwendung/wahlhilfe.h"
#include "check/laufbahnen.h"

namespace {

using kl::FachTyp;
using R = kl::RasterTyp;

kl::Planer Gestartet() { return kl::test::Laufbahnbau(); }

kl::Planer ZeilenOhneAbitur() {
    return kl::test::Laufbahnbau()
        .Fach(R::FS1, FachTyp::E5)
        .Fach(R::NW1, FachTyp::Bi)
        .Fach(R::NW2, FachTyp::Ch)
        .Fach(R::GW, FachTyp::Ge)
        .Fach(R::Et, FachTyp::kR)
        .Fach(R::KM, FachTyp::Ku)
        .Fach(R::Wa1, FachTyp::F7)
        .Fach(R::Wa2, FachTyp::Ph);
}

kl::Planer Gueltig() { return kl::test::GueltigeLaufbahn(); }

kl::Planer ChemieZweimal() {
    kl::test::Laufbahnbau b;
    kl::test::GueltigeLaufbahnWaehlen(b).Fach(R::NW1, FachTyp::Ch).Fach(R::NW2, FachTyp::Ch);
    return b;
}

kl::Planer SportLKMitWahlfach() {
    kl::test::Laufbahnbau b;
    kl::test::GueltigeLaufbahnWaehlen(b).Abi(kl::AbiDe, 0).Abi(kl::AbiSp, 1).Option(kl::PKArtTyp::Beides);
    return b;
}

// One change (the first elective between two subjects), then the whole guidance.
void Wahlhilfe(benchmark::State& state, kl::Planer (*laufbahn)()) {
    kl::Planer p = laufbahn();
    const char* texte[] = {"Geschichte", "Französisch (ab 7)"};
    int i = 0;
    long versuche = 0;
    for (auto _ : state) {
        kl::TextAendern(p, "WahlWa1", texte[i]);
        i ^= 1;
        const kl::Wahlhilfe w = kl::WahlhilfeErmitteln(p);
        versuche = w.vollstaendig.versuche;
        benchmark::DoNotOptimize(w.listen.data());
    }
    state.counters["Suchversuche"] = static_cast<double>(versuche);
}
BENCHMARK_CAPTURE(Wahlhilfe, Gestartet, Gestartet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Wahlhilfe, ZeilenOhneAbitur, ZeilenOhneAbitur)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Wahlhilfe, Gueltig, Gueltig)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Wahlhilfe, EinKonflikt, ChemieZweimal)->Unit(benchmark::kMicrosecond);

void Reparatur(benchmark::State& state, kl::Planer (*laufbahn)()) {
    const kl::Planer p = laufbahn();
    long versuche = 0;
    for (auto _ : state) {
        const kl::Reparatur r = kl::ReparaturSuchen(p);
        versuche = r.versuche;
        benchmark::DoNotOptimize(r.vorschlag.has_value());
    }
    state.counters["Versuche"] = static_cast<double>(versuche);
}
BENCHMARK_CAPTURE(Reparatur, EineAenderung, ChemieZweimal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reparatur, ZweiAenderungen, SportLKMitWahlfach)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reparatur, KeineInnerhalbVonZwei, Gestartet)->Unit(benchmark::kMillisecond);

}  // namespace
