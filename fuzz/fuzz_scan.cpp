// Any 27-character scan text through the scan panel: decoding, name completion,
// the rebuild and the automatic save, which must stay inside the year-level
// directory and visible there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/start.h"
#include "files/scan.h"
#include "files/stufe.h"
#include "files/zeichensatz.h"

namespace fs = std::filesystem;

namespace {

struct Umgebung {
    fs::path wurzel;
    kl::Planer p;
    Umgebung() {
        wurzel = fs::temp_directory_path() / ("kl-fuzz-scan-" + std::to_string(::getpid()));
        fs::create_directories(wurzel / "EF");
        kl::HauptfensterErzeugen(p, kl::Datum{5, 3, 2026}, 1920, 1080, ',');
        p.a.Lehrermodus = 1;
    }
    ~Umgebung() {
        std::error_code ec;
        fs::remove_all(wurzel, ec);
    }
};

Umgebung& Welt() {
    static Umgebung u;
    return u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Umgebung& u = Welt();
    kl::Planer p = u.p;
    kl::StufenDaten s;
    s.Arbeitsverzeichnis = s.Stufenverzeichnis = u.wurzel;
    s.StufenverzeichnisAktiv = true;
    s.Namensliste = {{"Meier", "Anna"}, {"M", "A"}, {"", ""}};
    // 27 bytes taken as Windows-1252 characters, as the scanner's keyboard delivers them;
    // a 28th byte, when present, switches the automatic save off.
    if (groesse < 27) return 0;
    const std::string text(reinterpret_cast<const char*>(daten), 27);
    if (groesse > 27) p.v.SpeichernCheckBox.markiert = (daten[27] & 1) != 0;
    p.v.ScanEdit.text = kl::Cp1252NachUtf8(text);
    kl::ScanEditChange(p, s);
    // Nothing may be written anywhere but directly into <root>/EF.
    for (const auto& e : fs::recursive_directory_iterator(u.wurzel)) {
        if (e.path().parent_path() != u.wurzel / "EF" && e.path() != u.wurzel / "EF") __builtin_trap();
        // ... and never as a hidden file.
        if (e.path().filename().string().front() == '.') __builtin_trap();
        if (e.is_regular_file()) fs::remove(e.path());
    }
    if (s.AktSchueler < 0 || s.AktSchueler > s.StufenSchuelerZahl()) __builtin_trap();
    return 0;
}
