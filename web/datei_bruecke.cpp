// The size check before the page reads a chosen file into memory: the
// student's own "Öffnen" needs it as much as the teacher's folder, so it lives
// in both modules and not in the teachers' part alone.
#include <emscripten/bind.h>

#include <cstdint>
#include <string>

#include "files/abidatei.h"
#include "files/stufe.h"

namespace kl::web {
namespace {

// Before the page reads a file of the teacher's folder or the student's
// choice into memory: "" when its size may be read, else the German refusal
// naming it (the student list has its own, smaller limit).
std::string DateiPruefen(const std::string& name, double groesse) {
    const auto bytes = groesse < 0 ? 0 : static_cast<std::uintmax_t>(groesse);
    if (PfadUtf8(NamenslistenPfad({}, 0).filename()) == name) {
        if (bytes <= NamenslisteBytesMax) return {};
        return "Die Schülerliste \"" + name + "\" wird nicht gelesen: Sie ist mit " + std::to_string(bytes) +
               " Bytes zu groß (höchstens " + std::to_string(NamenslisteBytesMax) + " Bytes).";
    }
    return AbiDateiZuGross(name, bytes).value_or("");
}

}  // namespace
}  // namespace kl::web

EMSCRIPTEN_BINDINGS(kurslotse_datei) { emscripten::function("dateiPruefen", &kl::web::DateiPruefen); }
