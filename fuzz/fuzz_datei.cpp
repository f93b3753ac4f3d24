// Any bytes as a course-path file: loading, the rebuild of the main view, the
// course-path check, the selection code and the barcode must never fail.
#include <cstddef>
#include <cstdint>
#include <span>

#include "check/pruefung.h"
#include "core/start.h"
#include "files/abidatei.h"
#include "files/auswahlcode.h"
#include "files/code128.h"

namespace {

// Draws into nothing; only the calls are made.
class LeereFlaeche : public kl::Zeichenflaeche {
public:
    double Breite() const override { return 4960; }
    double Hoehe() const override { return 7016; }
    void SchriftSetzen(const kl::SchriftArt&) override {}
    void Text(double, double, std::string_view) override {}
    double TextBreite(std::string_view t) override { return static_cast<double>(t.size()); }
    void HintergrundSetzen(const kl::Farbe&, bool) override {}
    void StiftSetzen(const kl::Farbe&, double) override {}
    void Linie(double, double, double, double) override {}
    void Rechteck(double x1, double, double x2, double, const kl::Farbe&) override {
        if (x2 < x1) __builtin_trap();
    }
    void Bild(std::string_view, double, double, double, double) override {}
};

const kl::Planer& Start() {
    static const kl::Planer p = [] {
        kl::Planer q;
        kl::HauptfensterErzeugen(q, kl::Datum{5, 3, 2026}, 1920, 1080, ',');
        return q;
    }();
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    kl::Planer p = Start();
    kl::StufenDaten s;
    // The file path without the disk: the same steps as SchuelerLaden.
    if (auto satz = kl::LetzterSatz(std::span<const std::uint8_t>(daten, groesse))) kl::SatzUebernehmen(*satz, p.z);
    kl::LadeKorrekturen(p.z);
    kl::DarstellenNachLaden(p, s);
    kl::PruefAnsicht v;
    kl::MeldungAnzeigen(p, v);
    const kl::Auswahlcode code = kl::AuswahlcodeBilden(p.z);
    for (int i = 1; i <= 27; ++i) {
        const int w = kl::TransportWert(i, code[static_cast<std::size_t>(i)]);
        if (w < 0 || w > 94) __builtin_trap();
    }
    LeereFlaeche f;
    kl::BarCodeDrucken(f, p.z);
    // Saving what was loaded gives a record that loads to the same record.
    const kl::AbiDateiSatz neu = kl::SatzBilden(p.z);
    kl::LaufbahnZustand z2;
    kl::SatzUebernehmen(neu, z2);
    if (kl::SatzBilden(z2) != neu) __builtin_trap();
    return 0;
}
