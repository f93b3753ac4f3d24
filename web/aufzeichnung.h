// The recording drawing surface of the web edition: every call of the sheet,
// the barcode or the grade table becomes a plain object for the page, which
// replays them onto a canvas or a PDF page. Text widths come from the page
// (the fonts live there); without a measuring function they count as 0.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <utility>

#include "core/zeichenflaeche.h"

namespace kl::web {

inline emscripten::val FarbeJs(const Farbe& f) {
    emscripten::val o = emscripten::val::object();
    o.set("r", f.r);
    o.set("g", f.g);
    o.set("b", f.b);
    o.set("system", static_cast<int>(f.system));
    return o;
}

// Records every drawing call as a plain object for the page (canvas, PDF).
class Aufzeichnung : public Zeichenflaeche {
public:
    Aufzeichnung(double breite, double hoehe, emscripten::val messen)
        : breite_(breite), hoehe_(hoehe), messen_(std::move(messen)) {}

    double Breite() const override { return breite_; }
    double Hoehe() const override { return hoehe_; }
    void SchriftSetzen(const SchriftArt& s) override {
        schrift_ = s;
        emscripten::val o = Aufruf("schrift");
        o.set("name", s.name);
        o.set("punkt", s.punkt);
        o.set("fett", s.fett);
        o.set("farbe", FarbeJs(s.farbe));
    }
    void Text(double x, double y, std::string_view utf8) override {
        emscripten::val o = Aufruf("text");
        o.set("x", x);
        o.set("y", y);
        o.set("text", std::string(utf8));
    }
    double TextBreite(std::string_view utf8) override {
        if (messen_.isUndefined() || messen_.isNull()) return 0;
        return messen_(schrift_.name, schrift_.punkt, schrift_.fett, std::string(utf8)).as<double>();
    }
    void HintergrundSetzen(const Farbe& f, bool deckend) override {
        emscripten::val o = Aufruf("hintergrund");
        o.set("farbe", FarbeJs(f));
        o.set("deckend", deckend);
    }
    void StiftSetzen(const Farbe& f, double breite) override {
        emscripten::val o = Aufruf("stift");
        o.set("farbe", FarbeJs(f));
        o.set("breite", breite);
    }
    void Linie(double x1, double y1, double x2, double y2) override {
        emscripten::val o = Aufruf("linie");
        o.set("x1", x1);
        o.set("y1", y1);
        o.set("x2", x2);
        o.set("y2", y2);
    }
    void Rechteck(double x1, double y1, double x2, double y2, const Farbe& f) override {
        emscripten::val o = Aufruf("rechteck");
        o.set("x1", x1);
        o.set("y1", y1);
        o.set("x2", x2);
        o.set("y2", y2);
        o.set("farbe", FarbeJs(f));
    }
    void Bild(std::string_view name, double x1, double y1, double x2, double y2) override {
        emscripten::val o = Aufruf("bild");
        o.set("name", std::string(name));
        o.set("x1", x1);
        o.set("y1", y1);
        o.set("x2", x2);
        o.set("y2", y2);
    }

    emscripten::val Ergebnis() {
        emscripten::val o = emscripten::val::object();
        o.set("breite", breite_);
        o.set("hoehe", hoehe_);
        o.set("aufrufe", aufrufe_);
        return o;
    }

private:
    emscripten::val Aufruf(const char* art) {
        emscripten::val o = emscripten::val::object();
        o.set("art", std::string(art));
        aufrufe_.call<void>("push", o);
        return o;
    }

    double breite_, hoehe_;
    emscripten::val messen_;
    SchriftArt schrift_;
    emscripten::val aufrufe_ = emscripten::val::array();
};

}  // namespace kl::web
