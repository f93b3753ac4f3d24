// Drawing the selection sheet into a PDF file at 600 dpi, as the tests and the
// command line do; the planner expects it well under 150 ms.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "sheet/wahlzettel.h"
#include "ui/druck.h"
#include "ui/qtflaeche.h"

namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench_wahlzettel_pdf";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}

kl::Planer Beispiel() {
    kl::Planer p;
    auto& z = p.z;
    z.Vorname = "Anne-Marie";
    z.Nachname = "Müller";
    z.Fach(kl::RasterTyp::FS1) = kl::FachTyp::E5;
    z.Fach(kl::RasterTyp::NW1) = kl::FachTyp::Bi;
    z.Fach(kl::RasterTyp::NW2) = kl::FachTyp::Ch;
    z.Fach(kl::RasterTyp::GW) = kl::FachTyp::Ge;
    z.Fach(kl::RasterTyp::Et) = kl::FachTyp::kR;
    z.Fach(kl::RasterTyp::KM) = kl::FachTyp::Ku;
    z.Fach(kl::RasterTyp::Wa1) = kl::FachTyp::F7;
    z.Fach(kl::RasterTyp::Wa2) = kl::FachTyp::Inf;
    z.Fach(kl::RasterTyp::VK1) = kl::FachTyp::VKD;
    z.Fach(kl::RasterTyp::PK) = kl::FachTyp::PKSE;
    z.AlternativPK = kl::FachTyp::PKSF;
    z.AbiWahl[kl::AbiDe] = 1;
    z.AbiWahl[kl::AbiNW1] = 2;
    z.AbiWahl[kl::AbiGW] = 3;
    z.AbiWahl[kl::AbiMa] = 4;
    // A full grade box: the largest page the sheet draws.
    z.NotenBerechnet = 1;
    z.ZulassungErreicht = 1;
    z.PruefungBestanden = 1;
    z.AbiNote = 2.1L;
    z.NotenKursZahl = 14;
    for (int e = 0; e < 14; ++e) {
        z.NotenKursName[e] = "Kurs " + std::to_string(e + 1);
        for (int s = 0; s < kl::NotenSlots; ++s) {
            z.Noten[s][e] = 9 + s;
            z.NotenZaehlArt[s][e] = kl::ZählartTyp::Pflicht;
        }
    }
    p.a.AbgabeWochentag = "Freitag";
    p.a.AbgabeDatum = "9. Mai";
    p.d.ZKAnzahl = 1;
    p.d.ZK1 = kl::FachTyp::Sw;
    p.d.StdEF = 35;
    p.d.StdQ1 = 33;
    p.d.StdQ2 = 34;
    p.d.Std60 = {0, 27, 26, 26, 25, 26, 24};
    p.d.KurseQ = 40;
    p.d.KennungTyp = "P6(PK,1 ZK, ";
    p.d.KennungAbwahl = "keine Abwahlkurse) -1-0 = -1 St.";
    return p;
}

// The first sheet of a run also loads the fonts and renders the emblem.
void BM_WahlzettelErstesMal(benchmark::State& state) {
    App();
    QTemporaryDir dir;
    const kl::Planer p = Beispiel();
    const kl::DruckZeitpunkt jetzt{kl::Datum{9, 5, 2025}, 14, 30};
    int i = 0;
    for (auto _ : state) {
        kl::ui::WahlzettelAlsPdf(p, dir.filePath(QStringLiteral("w%1.pdf").arg(i++)), jetzt);
    }
}
BENCHMARK(BM_WahlzettelErstesMal)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WahlzettelAlsPdf(benchmark::State& state) {
    App();
    QTemporaryDir dir;
    const kl::Planer p = Beispiel();
    const kl::DruckZeitpunkt jetzt{kl::Datum{9, 5, 2025}, 14, 30};
    const QString pfad = dir.filePath(QStringLiteral("wahlzettel.pdf"));
    // The fonts and the emblem are loaded once per program run, not per sheet.
    kl::ui::WahlzettelAlsPdf(p, pfad, jetzt);
    for (auto _ : state) {
        if (kl::ui::WahlzettelAlsPdf(p, pfad, jetzt) != kl::ui::DruckErgebnis::Gedruckt)
            state.SkipWithError("PDF nicht geschrieben");
    }
}
BENCHMARK(BM_WahlzettelAlsPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
