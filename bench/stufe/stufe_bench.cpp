// A year group of 1000 student files: load, check, code and estimate each as the
// tool does, then the statistics. Target: under 0.5 s for the whole run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/abidatei.h"
#include "stufe/auswertung.h"
#include "stufe/statistik.h"

namespace {

namespace fs = std::filesystem;
using namespace kl;

// Varies the path by remainders of i, so 1000 students spread over every combination. For example,
// i = 9 gives NW2 Ch, Et kR, KM Mu, PK PKSF, GW Ge with Wa2 Sw, and a drop after EF.2.
LaufbahnZustand Laufbahn(int i) {
    static constexpr FachTyp kNW2[] = {FachTyp::Ph, FachTyp::Ch};
    static constexpr FachTyp kEt[] = {FachTyp::kR, FachTyp::eR, FachTyp::Pl};
    static constexpr FachTyp kKM[] = {FachTyp::Ku, FachTyp::Mu};
    static constexpr FachTyp kPK[] = {FachTyp::PKSE, FachTyp::PKSF, FachTyp::PKLT, FachTyp::PKTL};
    LaufbahnZustand z;
    z.Fach(RasterTyp::FS1) = FachTyp::E5;
    z.Fach(RasterTyp::NW1) = FachTyp::Bi;
    z.Fach(RasterTyp::NW2) = kNW2[i % 2];
    z.Fach(RasterTyp::GW) = i % 5 == 0 ? FachTyp::Sw : FachTyp::Ge;
    z.Fach(RasterTyp::Et) = kEt[i % 3];
    z.Fach(RasterTyp::KM) = kKM[i % 2];
    z.Fach(RasterTyp::Wa1) = FachTyp::F7;
    z.Fach(RasterTyp::Wa2) = i % 5 == 0 ? FachTyp::Ge : FachTyp::Sw;
    z.Fach(RasterTyp::VK1) = FachTyp::VKD;
    z.Fach(RasterTyp::PK) = kPK[i % 4];
    z.Fach(RasterTyp::VK3) = FachTyp::VKM;
    z.VK12Ja = VK12Typ::Ja;
    z.AbwahlEF = i % 7 == 0 ? AbwahlEFTyp::NachEF1 : AbwahlEFTyp::NachEF2;
    z.AbiWahl[AbiDe] = 1;
    z.AbiWahl[AbiNW1] = 2;
    z.AbiWahl[AbiFS1] = 3;
    z.AbiWahl[AbiGW] = 4;
    z.Schriftlich[Nr(RasterTyp::NW1)] = 1;
    z.Schriftlich[Nr(RasterTyp::GW)] = 1;
    // Every tenth path (i = 9, 19, …) loses its first foreign language, which gives 100 of the
    // 1000.
    if (i % 10 == 9) z.Fach(RasterTyp::FS1) = FachTyp::leer;  // some invalid paths
    return z;
}

// Writes 1000 record files into a temporary directory named after the process id. It aborts if any
// write reports failure, and removes the directory in the destructor.
struct Stufe {
    fs::path dir;
    std::vector<StufenSchuelerEintrag> eintraege;
    Stufe() {
        dir = fs::temp_directory_path() / ("kl_stufe_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir / "EF");
        for (int i = 0; i < 1000; ++i) {
            StufenSchuelerEintrag e;
            e.Dateiname = "Name" + std::to_string(1000 + i) + "_Vorname.abi";
            e.Nachname = "Name" + std::to_string(1000 + i);
            e.Vorname = "Vorname";
            if (SatzSchreiben(SatzBilden(Laufbahn(i)), dir / "EF" / e.Dateiname)) std::abort();
            eintraege.push_back(e);
        }
    }
    ~Stufe() { fs::remove_all(dir); }
};

void BM_TausendDateienMitStatistik(benchmark::State& state) {
    // Static, so the 1000 files are written only on the first call and are not part of the timed
    // work.
    static Stufe stufe;
    // The base path for the reference date is built once, outside the timed loop.
    const kl::Laufbahn basis = stufe::LaufbahnFuerStichtag(Datum{5, 3, 2026}, ',');
    for (auto _ : state) {
        std::vector<stufe::SchuelerErgebnis> v;
        v.reserve(stufe.eintraege.size());
        for (const auto& e : stufe.eintraege)
            v.push_back(stufe::SchuelerAuswerten(basis, e, stufe.dir / "EF" / e.Dateiname));
        const stufe::Statistik st = stufe::StatistikBilden(v);
        // Fails the run unless all 1000 files were counted and at least one was valid.
        if (st.Dateien != 1000 || st.Gueltig == 0) state.SkipWithError("Auswertung unvollständig");
        benchmark::DoNotOptimize(st);
    }
}
BENCHMARK(BM_TausendDateienMitStatistik)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
