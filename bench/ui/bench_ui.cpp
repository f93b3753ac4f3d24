// Start of the planner up to the shown main window, and the peak memory (RSS)
// of the running program with all five windows used once. Offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

#include "core/darstellen.h"
#include "ui/auswahlfenster.h"
#include "ui/hauptfenster.h"
#include "ui/infofenster.h"
#include "ui/notenfenster.h"
#include "ui/programm.h"
#include "ui/pruefenster.h"

namespace {

// Peak resident set size of this process in MiB (VmHWM).
double SpitzenspeicherMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmHWM:")) return zeile.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return -1;
}

void StartBisHauptfenster(benchmark::State& state) {
    for (auto _ : state) {
        kl::ui::Programm programm(1280, 800);
        programm.Starten();
        QApplication::processEvents();
        benchmark::DoNotOptimize(programm.fenster().haupt->isVisible());
    }
}
BENCHMARK(StartBisHauptfenster)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One full run: start, check window, info centre, grade window, chooser; the
// counter is the process's peak RSS so far.
void LaufenderPlaner(benchmark::State& state) {
    for (auto _ : state) {
        kl::ui::Programm programm(1280, 800);
        programm.Starten();
        auto& v = programm.fenster();
        v.pruef->Zeigen();
        programm.anwendung().info.thema = 1;
        v.info->show();
        v.noten->Oeffnen();
        v.auswahl->show();
        QApplication::processEvents();
        for (QWidget* w : std::initializer_list<QWidget*>{v.haupt, v.pruef, v.info, v.noten, v.auswahl})
            benchmark::DoNotOptimize(w->grab());
    }
    state.counters["SpitzenRSS_MiB"] = SpitzenspeicherMiB();
}
BENCHMARK(LaufenderPlaner)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kl::ui::AnwendungEinrichten();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
