// Helpers of the file tests: a temporary directory that cleans up after itself,
// a scripted stand-in for the windows' dialogs, whole-file access, the barcode
// read back from rendered rectangles with zbar (the keyboard layouts are in
// gemeinsam/tastatur.h).
#pragma once

#include <zbar.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "files/fenster.h"
#include "gemeinsam/aufzeichnende_flaeche.h"
#include "gemeinsam/tastatur.h"

namespace kl::test {

// Owns a freshly created directory under the system temp path for one test and deletes it with all
// its contents when the object goes out of scope.
class TempVerzeichnis {
public:
    TempVerzeichnis() {
        std::random_device r;
        // The name joins two random_device draws, so parallel tests are unlikely to collide;
        // create_directories does not fail if the directory already exists.
        pfad = std::filesystem::temp_directory_path() / ("kl-files-" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(pfad);
    }
    ~TempVerzeichnis() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(pfad, ec);
    }
    std::filesystem::path pfad;
};

// Reads the whole file as raw bytes; a missing or unreadable file gives an empty vector.
inline std::vector<std::uint8_t> DateiInhalt(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
template <class C>
void DateiSchreiben(const std::filesystem::path& p, const C& inhalt) {
    std::ofstream f(p, std::ios::binary);
    // C needs contiguous data() and size(); the bytes are written unchanged in binary mode.
    f.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
}

// Dialog answers come from oeffnen and speichern (nullopt acts as a cancelled dialog); the
// counters and last arguments let tests check what the logic asked for.
struct SkriptFenster : Fensterdienste {
    std::optional<std::filesystem::path> oeffnen, speichern;
    std::filesystem::path letzterStart;
    std::string letzterVorschlag;
    int oeffnenAufrufe = 0, speichernAufrufe = 0, auswahlAufrufe = 0;
    std::optional<std::filesystem::path> OeffnenDialog() override {
        ++oeffnenAufrufe;
        return oeffnen;
    }
    std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path& start,
                                                         const std::string& vorschlag) override {
        ++speichernAufrufe;
        letzterStart = start;
        letzterVorschlag = vorschlag;
        return speichern;
    }
    void SchuelerauswahlZeigen() override { ++auswahlAufrufe; }
    // What the logic asked of the platform besides the dialogs.
    std::vector<std::string> fehler, fokus;
    void Fehler(std::string_view, std::string_view meldung) override { fehler.emplace_back(meldung); }
    void FokusSetzen(std::string_view fenster, std::string_view steuer) override {
        fokus.push_back(std::string(fenster) + "." + std::string(steuer));
    }
};

// Renders the recorded black rectangles into an 8-bit grey image (white paper)
// covering the bar band with a margin, and lets zbar read it. Returns every
// decoded Code 128 text.
inline std::vector<std::string> ZbarLesen(const AufzeichnendeFlaeche& f) {
    using namespace zbar;
    // The sentinels stay crossed when there is no rectangle, so the check below returns no texts.
    double oben = 1e18, unten = -1e18;
    for (const auto& a : f.aufrufe) {
        if (a.art != Aufruf::Rechteck) continue;
        oben = std::min(oben, a.y1);
        unten = std::max(unten, a.y2);
    }
    if (oben > unten) return {};
    const int breite = static_cast<int>(std::ceil(f.Breite()));
    const int rand = 40;
    // The band gets 40 white rows above and below as a quiet zone: a band from y 100 to 300 gives
    // 200 + 80 = 280 rows, and a bar starting at y 100 starts at row 40.
    const int hoehe = static_cast<int>(unten - oben) + 2 * rand;
    std::vector<std::uint8_t> bild(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), 255);
    for (const auto& a : f.aufrufe) {
        if (a.art != Aufruf::Rechteck) continue;
        for (int y = static_cast<int>(a.y1 - oben) + rand; y < static_cast<int>(a.y2 - oben) + rand; ++y)
            for (int x = static_cast<int>(a.x1); x < static_cast<int>(a.x2) && x < breite; ++x)
                bild[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)] = 0;
    }
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // Every symbology is switched off first and only Code 128 back on, so no other decoder can
    // report a match.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_CODE128, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* img = zbar_image_create();
    // Y800 is 8-bit grey with one byte per pixel, matching the row-major layout of bild.
    zbar_image_set_format(img, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(img, static_cast<unsigned>(breite), static_cast<unsigned>(hoehe));
    // No cleanup handler is given: bild keeps owning the pixels and outlives img.
    zbar_image_set_data(img, bild.data(), bild.size(), nullptr);
    std::vector<std::string> texte;
    // zbar_scan_image returns the number of symbols found and a negative value on error; only a
    // positive count is read.
    if (zbar_scan_image(scanner, img) > 0) {
        for (const zbar_symbol_t* s = zbar_image_first_symbol(img); s; s = zbar_symbol_next(s)) {
            if (zbar_symbol_get_type(s) == ZBAR_CODE128)
                texte.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
        }
    }
    zbar_image_destroy(img);
    zbar_image_scanner_destroy(scanner);
    return texte;
}

}  // namespace kl::test
