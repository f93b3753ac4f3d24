// The desktop's results for files the web page wrote, so the browser test can
// compare bit for bit: for each file it loads it as the planner does, draws the
// grade table and the sheet onto a recording surface (fixed text widths, fixed
// time), evaluates the marks as "Abiturnote berechnen" does and writes the
// record that saving would then write. Output: one JSON document on stdout.
// Usage: kurslotse-referenz TT.MM.JJJJ DATEI...  (the day the page ran; the sheet is printed at 9.30)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/start.h"
#include "core/zeichenflaeche.h"
#include "files/abidatei.h"
#include "files/stufendaten.h"
#include "grades/notenausgabe.h"
#include "grades/noteneingabe.h"
#include "grades/notenmodell.h"
#include "sheet/wahlzettel.h"

using nlohmann::json;

namespace {

json FarbeJson(const kl::Farbe& f) {
    return {{"r", f.r}, {"g", f.g}, {"b", f.b}, {"system", static_cast<int>(f.system)}};
}

// Records the calls in the form the web bridge hands them to the page.
class Aufzeichnung : public kl::Zeichenflaeche {
public:
    Aufzeichnung(double b, double h) : b_(b), h_(h) {}
    double Breite() const override { return b_; }
    double Hoehe() const override { return h_; }
    void SchriftSetzen(const kl::SchriftArt& s) override {
        a_.push_back({{"art", "schrift"},
                      {"name", s.name},
                      {"punkt", s.punkt},
                      {"fett", s.fett},
                      {"farbe", FarbeJson(s.farbe)}});
    }
    void Text(double x, double y, std::string_view t) override {
        a_.push_back({{"art", "text"}, {"x", x}, {"y", y}, {"text", std::string(t)}});
    }
    double TextBreite(std::string_view) override { return 0; }
    void HintergrundSetzen(const kl::Farbe& f, bool d) override {
        a_.push_back({{"art", "hintergrund"}, {"farbe", FarbeJson(f)}, {"deckend", d}});
    }
    void StiftSetzen(const kl::Farbe& f, double b) override {
        a_.push_back({{"art", "stift"}, {"farbe", FarbeJson(f)}, {"breite", b}});
    }
    void Linie(double x1, double y1, double x2, double y2) override {
        a_.push_back({{"art", "linie"}, {"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}});
    }
    void Rechteck(double x1, double y1, double x2, double y2, const kl::Farbe& f) override {
        a_.push_back({{"art", "rechteck"}, {"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}, {"farbe", FarbeJson(f)}});
    }
    void Bild(std::string_view n, double x1, double y1, double x2, double y2) override {
        a_.push_back({{"art", "bild"}, {"name", std::string(n)}, {"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}});
    }
    json Ergebnis() const { return {{"breite", b_}, {"hoehe", h_}, {"aufrufe", a_}}; }

private:
    double b_, h_;
    json a_ = json::array();
};

std::string Hex(const kl::AbiDateiSatz& s) {
    static const char* z = "0123456789abcdef";
    std::string h;
    for (auto b : s) {
        h += z[b >> 4];
        h += z[b & 15];
    }
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    kl::Datum heute;
    if (argc < 2 || std::sscanf(argv[1], "%d.%d.%d", &heute.tag, &heute.monat, &heute.jahr) != 3) {
        std::cerr << "Aufruf: kurslotse-referenz TT.MM.JJJJ DATEI...\n";
        return 2;
    }
    json aus = json::array();
    for (int i = 2; i < argc; ++i) {
        std::ifstream ein(argv[i], std::ios::binary);
        const std::vector<std::uint8_t> inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        const auto satz = kl::LetzterSatz(inhalt);
        if (!ein.good() && !ein.eof()) {
            std::cerr << argv[i] << ": nicht lesbar\n";
            return 1;
        }
        kl::Planer p;
        kl::HauptfensterErzeugen(p, heute, 1280, 800, ',');
        kl::StufenDaten s;
        kl::SatzLaden(p, s, satz ? &*satz : nullptr);

        json e;
        e["datei"] = argv[i];
        e["geladen"] = Hex(kl::SatzBilden(p.z));
        // What opening it says besides loading it (the damage warning), without the path.
        e["schaden"] = satz ? kl::SatzPruefen(*satz).value_or("") : "";
        {
            Aufzeichnung z(4960, 7016);
            kl::WahlZettelDruck(z, p, kl::DruckZeitpunkt{heute, 9, 30});
            e["zettel"] = z.Ergebnis();
        }
        kl::Notenberechnung nb;
        kl::BerechnungVorbereiten(p, nb);
        kl::StartzustandSetzen(p.z, nb);
        const std::string meldung = kl::AbiturNoteBerechnenButClick(p.z, nb);
        {
            Aufzeichnung t(849, 635);
            kl::Bildschirmausgabe(t, p.z, nb, ',');
            e["notentabelle"] = t.Ergebnis();
        }
        e["meldung"] = meldung;
        e["berechnet"] = Hex(kl::SatzBilden(p.z));
        e["punkteBlock1"] = nb.satz.W.PunkteBlock1;
        aus.push_back(e);
    }
    std::cout << aus.dump() << '\n';
    return 0;
}
