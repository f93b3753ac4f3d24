// Any content as the year group's student list "Schüler EF.txt", and as a
// name cleaned for saving.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/scan.h"
#include "files/stufe.h"
#include "files/zeichensatz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
    const auto liste = kl::NamenslisteLesen(inhalt);
    if (liste.size() > static_cast<std::size_t>(kl::NamenslisteMax)) __builtin_trap();
    for (const auto& e : liste) {
        if (kl::Utf8Laenge(e.Nachname) > 50 || kl::Utf8Laenge(e.Vorname) > 50) __builtin_trap();
        // Matching a file name against the list, as at start-up.
        const auto teile = kl::DateinameZerlegen(e.Nachname + "_" + e.Vorname + ".abi");
        const int nr = kl::NamenslisteSuchen(liste, teile.Nachname, teile.Vorname);
        if (nr < 0 || nr > static_cast<int>(liste.size())) __builtin_trap();
    }
    // The same bytes as a name for a saved file: never leaving the directory, never hidden.
    if (const auto name = kl::DateinameBereinigen(kl::Cp1252NachUtf8(inhalt.substr(0, 64)))) {
        if (name->empty() || name->front() == '.' || name->find('/') != std::string::npos) __builtin_trap();
    }
    return 0;
}
