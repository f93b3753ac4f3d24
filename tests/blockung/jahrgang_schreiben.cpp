// Writes a generated year group (valid paths only) for the page's browser test
// and benchmark: jahrgang_schreiben DIR ANZAHL [SAAT] puts the student files
// into DIR/EF.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "jahrgang_erzeugen.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("Aufruf: jahrgang_schreiben VERZEICHNIS ANZAHL [SAAT]\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "EF";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const int anzahl = std::atoi(argv[2]);
    const std::uint64_t saat = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    if (const auto f = kl::blockung::test::JahrgangErzeugen(dir, anzahl, saat)) {
        std::fprintf(stderr, "%s\n", f->c_str());
        return 1;
    }
    return 0;
}
