// Cost of the guidance while choosing after one change: the status, every item
// of every choice list tried through the event table, and the completion search;
// and the repair proposal on its own. States a student typically passes through:
// just started, rows chosen without Abitur fields, a valid path, a path with one
// conflict.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "anwendung/anwendung.h"
#include "anwendung/wahlhilfe.h"
#include "gemeinsam/laufbahnen.h"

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

// The whole event as a window sends it (the page's "auswahl"), in the states
// of the page's benchmark (bench/web/seite_bench.mjs, section 5), entered by
// item text as there: the guidance with everything the windows show of it,
// the repair proposal where it can be near included.
struct Schritt {
    const char* steuer;
    const char* text;  // nullptr: tick the box
};
constexpr Schritt kPlanung[] = {
    {"Schwerpunkt", "Fremdsprachlicher Schwerpunkt"},
    {"WahlFS1", "Englisch (ab 5)"},
    {"WahlFS2", "Französisch (ab 7)"},
    {"WahlNW1", "Biologie"},
    {"WahlGW", "Sozialwiss."},
    {"WahlEt", "Philosophie"},
    {"WahlKM", "Musik"},
    {"PKEntBox", "Pro.ku. + Wa.fa."},
    {"WahlPK", "Podcast"},
    {"WahlWa1", "Geschichte"},
    {"WahlWa2", "Physik"},
    {"WahlVK10", "VK Mathem."},
    {"VK12JNBox", "ja"},
    {"WahlVK30", "VK Deutsch"},
    {"AbiFS1", "LK A"},
    {"AbiDeu", "LK B"},
    {"AbiNW1", "3. Abifach, schriftlich"},
    {"AbiGW", "4. Abifach, mündlich"},
    {"NW1BoxSchriftl", nullptr},
    {"GWBoxSchriftl", nullptr},
    {"Wa2BoxSchriftl", nullptr},
    {"AbwEtBox", "nach Q2.1"},
    {"LitJNBox", "vok.prak. GK"},
    {"WahlWa2", "Biologie"},
};

struct StilleDienste : kl::Fensterdienste {
    std::optional<std::filesystem::path> OeffnenDialog() override { return std::nullopt; }
    std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path&, const std::string&) override {
        return std::nullopt;
    }
    void SchuelerauswahlZeigen() override {}
};

int Index(const kl::Steuerelement& s, std::string_view text) {
    for (std::size_t i = 0; i < s.eintraege.size(); ++i)
        if (s.eintraege[i] == text) return static_cast<int>(i);
    return -1;
}

void Seitenereignis(benchmark::State& state, int schritte) {
    kl::Planer p;
    kl::StufenDaten s;
    StilleDienste d;
    kl::Anwendung a(p, s, d);
    a.Starten(kl::Datum{13, 12, 2026}, 1280, 800, ',');
    for (int i = 0; i < schritte; ++i) {
        const Schritt& w = kPlanung[i];
        if (w.text == nullptr) {
            a.Senden(kl::FensterHaupt, w.steuer, kl::EreignisArt::Markierung, kl::Eingabe::Haken(true));
            continue;
        }
        const int index = Index(*p.v.Finde(w.steuer), w.text);
        if (index < 0) {
            state.SkipWithError((std::string(w.steuer) + ": " + w.text + " fehlt").c_str());
            return;
        }
        a.Senden(kl::FensterHaupt, w.steuer, kl::EreignisArt::Aenderung, kl::Eingabe::Index(index));
    }
    const int wahl[] = {Index(p.v.WahlWa1, "Geschichte"), Index(p.v.WahlWa1, "Französisch (ab 7)")};
    int i = 0;
    for (auto _ : state) {
        a.Senden(kl::FensterHaupt, "WahlWa1", kl::EreignisArt::Aenderung, kl::Eingabe::Index(wahl[i]));
        i ^= 1;
    }
    state.SetLabel(p.v.WahlhilfeBut.text);
}
BENCHMARK_CAPTURE(Seitenereignis, GeradeBegonnen, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Seitenereignis, ZeilenOhneAbitur, 14)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Seitenereignis, Gueltig, 23)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Seitenereignis, EinKonflikt, 24)->Unit(benchmark::kMicrosecond);

}  // namespace
