// Speed of the file paths: one student file loaded and shown, a whole year group
// read at start-up, one scan decoded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/start.h"
#include "files/abidatei.h"
#include "files/auswahlcode.h"
#include "files/stufe.h"

namespace {

namespace fs = std::filesystem;

// Gives each benchmark its own directory under the system temporary directory, named with a random
// number, with an EF subdirectory ready for files. The directory and everything written into it
// are removed when the object goes out of scope.
struct Verzeichnis {
    fs::path pfad;
    Verzeichnis() {
        std::random_device r;
        pfad = fs::temp_directory_path() / ("kl-bench-" + std::to_string(r()));
        fs::create_directories(pfad / "EF");
    }
    ~Verzeichnis() {
        std::error_code ec;
        // The error_code overload reports failure instead of throwing, so a directory that cannot
        // be removed does not throw out of the destructor.
        fs::remove_all(pfad, ec);
    }
};

// The one course path that every file benchmark here writes, loads or encodes, so their timings
// all work on the same record.
kl::LaufbahnZustand Beispiel() {
    kl::LaufbahnZustand z;
    z.SchwerpunktArt = kl::SchwerpunktArtTyp::Fremdsprache;
    z.Fach(kl::RasterTyp::FS1) = kl::FachTyp::E5;
    z.Fach(kl::RasterTyp::FS2) = kl::FachTyp::F7;
    z.Fach(kl::RasterTyp::NW1) = kl::FachTyp::Bi;
    z.Fach(kl::RasterTyp::GW) = kl::FachTyp::Ge;
    z.Fach(kl::RasterTyp::Et) = kl::FachTyp::kR;
    z.Fach(kl::RasterTyp::KM) = kl::FachTyp::Ku;
    z.Fach(kl::RasterTyp::Wa1) = kl::FachTyp::Inf;
    z.AbiWahl[kl::AbiFS1] = 1;
    z.AbiWahl[kl::AbiDe] = 2;
    z.Nachname = "Müller";
    z.Vorname = "Anna";
    return z;
}

void SchuelerdateiLadenUndDarstellen(benchmark::State& st) {
    Verzeichnis v;
    const auto datei = v.pfad / "Mülle_Anna.abi";
    const auto satz = kl::SatzBilden(Beispiel());
    // Writes the record's raw bytes. The temporary stream is flushed and closed at the end of this
    // statement, so the file is complete before the first load.
    std::ofstream(datei, std::ios::binary).write(reinterpret_cast<const char*>(satz.data()), satz.size());
    kl::Planer p;
    // The main window is built once outside the loop, so each pass measures only loading into it
    // and showing the result.
    kl::HauptfensterErzeugen(p, kl::Datum{5, 3, 2026}, 1920, 1080, ',');
    kl::StufenDaten s;
    for (auto _ : st) {
        auto fehler = kl::SchuelerLaden(p, s, datei);
        benchmark::DoNotOptimize(fehler);
    }
}
BENCHMARK(SchuelerdateiLadenUndDarstellen);

// The same without the disk: record into state, repairs, rebuild.
void SatzUebernehmenUndDarstellen(benchmark::State& st) {
    const auto satz = kl::SatzBilden(Beispiel());
    kl::Planer p;
    kl::HauptfensterErzeugen(p, kl::Datum{5, 3, 2026}, 1920, 1080, ',');
    kl::StufenDaten s;
    for (auto _ : st) {
        // Each pass overwrites p.z with the same record, so no pass starts from a state left by
        // the one before.
        kl::SatzUebernehmen(satz, p.z);
        kl::LadeKorrekturen(p.z);
        kl::DarstellenNachLaden(p, s);
        benchmark::DoNotOptimize(p.v.VersionsLab.text.data());
    }
}
BENCHMARK(SatzUebernehmenUndDarstellen);

void StufeMit250DateienUnd200Namen(benchmark::State& st) {
    Verzeichnis v;
    {
        // The inner block closes the name list before the record files are written and the year
        // group is read: a header row plus 200 rows, each ending in CRLF.
        std::ofstream liste(v.pfad / "EF" / fs::path(u8"Schüler EF.txt"), std::ios::binary);
        liste << "Nr;Klasse;Kurs;Stufe;x;Name;Vorname;Geburt\r\n";
        for (int i = 0; i < 200; ++i)
            liste << i << ";EF;x;\"EF\";y;\"Nachname" << i << "\";\"Vorname" << i << "\";2009\r\n";
    }
    const auto satz = kl::SatzBilden(Beispiel());
    // Writes 250 copies of the same record under different file names.
    for (int i = 0; i < 250; ++i) {
        std::ofstream(v.pfad / "EF" / ("Nachn" + std::to_string(i) + "_Vorna.abi"), std::ios::binary)
            .write(reinterpret_cast<const char*>(satz.data()), satz.size());
    }
    kl::Planer p;
    kl::StufenDaten s;
    s.Stufenverzeichnis = v.pfad;
    for (auto _ : st) {
        kl::GanzeStufeLaden(p, s);
        benchmark::DoNotOptimize(s.StufenSchueler.data());
    }
    // Checked after timing: if fewer than 250 students or 200 names were read, the run is marked
    // as failed instead of reporting a misleading time.
    if (s.StufenSchuelerZahl() != 250 || s.NamenslisteZahl() != 200) st.SkipWithError("year group incomplete");
}
BENCHMARK(StufeMit250DateienUnd200Namen)->Unit(benchmark::kMillisecond);

void ScanDekodieren(benchmark::State& st) {
    const kl::Auswahlcode code = kl::AuswahlcodeBilden(Beispiel());
    std::string getippt;
    // Builds the typed text for positions 1 to 27: each transport value plus 32 becomes one
    // character. The loop below undoes this by subtracting 32 and applying LayoutKorrektur. From
    // position 17 on it also applies NamenZeichen.
    for (int i = 1; i <= 27; ++i)
        getippt.push_back(static_cast<char>(kl::TransportWert(i, code[static_cast<std::size_t>(i)]) + 32));
    kl::LaufbahnZustand z;
    for (auto _ : st) {
        // A fresh zeroed code on each pass; element 0 is never filled and stays 0.
        kl::Auswahlcode c{};
        for (int i = 1; i <= 27; ++i) {
            int w = kl::LayoutKorrektur(static_cast<unsigned char>(getippt[static_cast<std::size_t>(i - 1)]) - 32);
            if (i >= 17) w = kl::NamenZeichen(w);
            c[static_cast<std::size_t>(i)] = w;
        }
        auto name = kl::DecodiereScan(z, c);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(ScanDekodieren);

}  // namespace
