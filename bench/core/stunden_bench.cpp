// Cost of the recomputation that follows every edit: additional courses, hours,
// course counts and all their view texts, on a few differently shaped paths.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/stunden.h"

namespace {

using kl::AbwahlEFTyp;
using kl::AbwahlTyp;
using kl::ErsatzfachTyp;
using kl::FachTyp;
using kl::PKArtTyp;
using kl::RasterTyp;
using kl::VK10ArtTyp;
using kl::VK12Typ;

std::vector<kl::Planer> Zustaende() {
    std::vector<kl::Planer> v(4);
    // Start-up defaults.
    // Continued elective, new language, deselections, in-depth course in Q2.2.
    v[1].z.PKArt = PKArtTyp::Beides;
    v[1].z.Fach(RasterTyp::FS1) = FachTyp::I0;
    v[1].z.Fach(RasterTyp::GW) = FachTyp::Erd;
    v[1].z.Fach(RasterTyp::Wa1) = FachTyp::I0;
    v[1].z.VK12Ja = VK12Typ::Ja;
    v[1].z.AbwahlWa1 = AbwahlTyp::NachQ21;
    v[1].z.AbwahlEt = AbwahlTyp::NachQ21;
    v[1].z.AbwahlKM = AbwahlTyp::NachQ12;
    // Sport dropped without substitute for part of the path.
    v[2].z.PKArt = PKArtTyp::Wahlfach;
    v[2].z.Fach(RasterTyp::GW) = FachTyp::Ge;
    v[2].z.Fach(RasterTyp::Wa1) = FachTyp::Bi;
    v[2].z.ErsatzfachAktiv = ErsatzfachTyp::An;
    v[2].z.Fach(RasterTyp::Sp) = FachTyp::leer;
    v[2].z.ErsatzfachVon = 2;
    v[2].z.ErsatzfachBis = 5;
    v[2].a.Skalierung = 1.35L;
    // Three electives in EF with a drop after EF.1.
    v[3].z.VK10Art = VK10ArtTyp::KeinVK12;
    v[3].z.AbwahlEF = AbwahlEFTyp::NachEF1;
    v[3].z.Fach(RasterTyp::GW) = FachTyp::Sw;
    v[3].z.Fach(RasterTyp::VK1) = FachTyp::I0;
    for (auto& p : v) {
        for (auto* box : {&p.v.AbwEtBox, &p.v.AbwKMBox}) box->eintraege = {"keine Abw.", "nach Q1.2", "nach Q2.1"};
        p.v.AbwWa1Box.eintraege = {"keine Abw.", "nach Q1.1", "nach Q1.2", "nach Q2.1"};
    }
    return v;
}

void BM_Neuberechnung(benchmark::State& state) {
    std::vector<kl::Planer> planer = Zustaende();
    const std::vector<kl::Planer> vorlage = planer;
    std::size_t i = 0;
    for (auto _ : state) {
        kl::Planer& p = planer[i % planer.size()];
        // The deselections of state 1 survive; restoring keeps every pass the same work.
        p.z = vorlage[i % planer.size()].z;
        kl::ZusatzkurseSetzen(p);
        kl::StundenzahlBerechnen(p);
        benchmark::DoNotOptimize(p.d.StdDiffQ);
        benchmark::DoNotOptimize(p.v.KennungsLab.text.data());
        ++i;
    }
}
BENCHMARK(BM_Neuberechnung)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
