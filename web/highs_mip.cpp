// The mixed-integer parts of the blocking in the page's worker: the model goes
// to HiGHS (its own WebAssembly module, loaded by the worker and offered as
// globalThis.klMip), which runs synchronously and reports each better solution
// and its bound back here while it searches. Without HiGHS the search around
// it carries on alone.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <limits>

#include "blockung/mip.h"

using emscripten::val;

namespace kl::blockung {
namespace {

// The run under way: HiGHS calls back into this module while MipLoesen waits for it.
const Meldung* gMeldung = nullptr;
int gSpalten = 0;

double Grenze(double w) {
    if (w >= Unendlich) return std::numeric_limits<double>::infinity();
    if (w <= -Unendlich) return -std::numeric_limits<double>::infinity();
    return w;
}

template <typename T>
val Feld(const char* art, const std::vector<T>& v) {
    // A copy: the view into this module's memory goes stale once it grows.
    return val::global(art).new_(emscripten::typed_memory_view(v.size(), v.data()));
}

std::vector<double> Zahlen(const val& feld) {
    if (feld.isNull() || feld.isUndefined()) return {};
    return emscripten::convertJSArrayToNumberVector<double>(feld);
}

void Zwischenstand(val loesung, double schranke) {
    if (gMeldung == nullptr || !*gMeldung) return;
    const std::vector<double> v = Zahlen(loesung);
    (*gMeldung)(static_cast<int>(v.size()) == gSpalten ? &v : nullptr, schranke);
}

}  // namespace

MipLauf MipLoesen(const MipModell& mip, double sekunden, const std::vector<double>* start, const Meldung& meldung,
                  const std::atomic<bool>*, const std::function<double()>&) {
    MipLauf lauf;
    const val loeser = val::global("klMip");
    if (loeser.isUndefined() || loeser.isNull()) return lauf;
    const int n = mip.Spaltenzahl();
    std::vector<double> unten(mip.unten.size()), oben(mip.oben.size());
    for (std::size_t j = 0; j < unten.size(); ++j) unten[j] = Grenze(mip.unten[j]);
    for (std::size_t j = 0; j < oben.size(); ++j) oben[j] = Grenze(mip.oben[j]);
    std::vector<int> anfang{0}, spalten, ganz;
    std::vector<double> werte, zu, zo;
    for (const auto& z : mip.zeilen) {
        spalten.insert(spalten.end(), z.spalten.begin(), z.spalten.end());
        werte.insert(werte.end(), z.werte.begin(), z.werte.end());
        anfang.push_back(static_cast<int>(spalten.size()));
        zu.push_back(Grenze(z.unten));
        zo.push_back(Grenze(z.oben));
    }
    for (char g : mip.ganz) ganz.push_back(g != 0 ? 1 : 0);

    val m = val::object();
    m.set("spalten", n);
    m.set("zeilen", static_cast<int>(mip.zeilen.size()));
    m.set("kosten", Feld("Float64Array", mip.kosten));
    m.set("unten", Feld("Float64Array", unten));
    m.set("oben", Feld("Float64Array", oben));
    m.set("zeilenUnten", Feld("Float64Array", zu));
    m.set("zeilenOben", Feld("Float64Array", zo));
    m.set("anfang", Feld("Int32Array", anfang));
    m.set("index", Feld("Int32Array", spalten));
    m.set("werte", Feld("Float64Array", werte));
    m.set("ganz", Feld("Int32Array", ganz));
    m.set("sekunden", std::max(0.1, sekunden));
    m.set("start",
          start != nullptr && static_cast<int>(start->size()) == n ? Feld("Float64Array", *start) : val::null());

    const Meldung* vorher = gMeldung;
    const int vorherSpalten = gSpalten;
    gMeldung = &meldung;
    gSpalten = n;
    const val r = loeser(m);
    gMeldung = vorher;
    gSpalten = vorherSpalten;

    lauf.loesung = Zahlen(r["loesung"]);
    if (static_cast<int>(lauf.loesung.size()) != n) lauf.loesung.clear();
    lauf.schranke = r["schranke"].as<double>();
    lauf.optimal = r["optimal"].as<bool>() && !lauf.loesung.empty();
    return lauf;
}

}  // namespace kl::blockung

EMSCRIPTEN_BINDINGS(kl_mip) { emscripten::function("mipZwischenstand", &kl::blockung::Zwischenstand); }
