#include "files/dateiname.h"

#include <system_error>

#include "files/scan.h"
#include "files/zeichensatz.h"

namespace kl {

namespace fs = std::filesystem;

std::optional<std::string> SchuelerDateiname(const LaufbahnZustand& z) {
    if (z.Nachname.empty() && z.Vorname.empty()) return std::nullopt;
    return DateinameBereinigen(z.Nachname + "_" + z.Vorname + ".abi");
}

namespace {

bool DaOderLink(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The one entry of `ordner` whose Windows-1252 reading is `name` (UTF-8).
std::optional<fs::path> AlsCp1252(const fs::path& ordner, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(ordner.empty() ? fs::path(".") : ordner, ec);
    if (ec) return std::nullopt;
    std::optional<fs::path> treffer;
    // A folder with thousands of entries is no student's folder: it is not searched through.
    int gesehen = 0;
    for (; it != fs::directory_iterator() && gesehen < 100'000; it.increment(ec), ++gesehen) {
        if (ec) return std::nullopt;
        const std::string roh = it->path().filename().string();
        if (Cp1252NachUtf8(roh) != name) continue;
        if (treffer) return std::nullopt;
        treffer = ordner / it->path().filename();
    }
    return treffer;
}

}  // namespace

fs::path PfadAufDemDatentraeger(std::string_view utf8) {
    const fs::path gegeben{std::string(utf8)};
    if (DaOderLink(gegeben)) return gegeben;
    fs::path ergebnis;
    bool gefunden = true;
    for (const fs::path& teil : gegeben) {
        fs::path weiter = ergebnis / teil;
        const std::string name = teil.string();
        if (gefunden && !DaOderLink(weiter) && name != "/" && name != "." && name != "..") {
            if (const auto roh = AlsCp1252(ergebnis, name)) {
                weiter = *roh;
            } else {
                // Below a part that is not there nothing can be found either.
                gefunden = false;
            }
        }
        ergebnis = std::move(weiter);
    }
    return ergebnis;
}

}  // namespace kl
