// A drawing surface that records every call, for tests that check positions
// and texts rather than pixels. Text width is 0.5 x point size per byte unless
// a measure is given.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/zeichenflaeche.h"

namespace kl::test {

struct Aufruf {
    enum Art { Schrift, Text, Linie, Rechteck, Bild, Stift, Hintergrund } art;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;    // Text: the text; Bild: the picture's name
    SchriftArt schrift;  // font in force at the call
    Farbe farbe;         // Rechteck, Stift, Hintergrund
    double breite = 0;   // Stift
};

class AufzeichnendeFlaeche : public Zeichenflaeche {
public:
    AufzeichnendeFlaeche(double breite = 4960, double hoehe = 7016) : breite_(breite), hoehe_(hoehe) {}

    double Breite() const override { return breite_; }
    double Hoehe() const override { return hoehe_; }
    void SchriftSetzen(const SchriftArt& s) override {
        schrift_ = s;
        aufrufe.push_back({Aufruf::Schrift, 0, 0, 0, 0, {}, s, {}, 0});
    }
    void Text(double x, double y, std::string_view t) override {
        aufrufe.push_back({Aufruf::Text, x, y, 0, 0, std::string(t), schrift_, hintergrund_, 0});
    }
    double TextBreite(std::string_view t) override {
        if (mass) return mass(t, schrift_);
        return 0.5 * schrift_.punkt * static_cast<double>(t.size());
    }
    void HintergrundSetzen(const Farbe& f, bool deckend) override {
        hintergrund_ = deckend ? f : Farbe{};
        aufrufe.push_back({Aufruf::Hintergrund, 0, 0, 0, 0, {}, schrift_, f, deckend ? 1.0 : 0.0});
    }
    void StiftSetzen(const Farbe& f, double b) override {
        aufrufe.push_back({Aufruf::Stift, 0, 0, 0, 0, {}, schrift_, f, b});
    }
    void Linie(double x1, double y1, double x2, double y2) override {
        aufrufe.push_back({Aufruf::Linie, x1, y1, x2, y2, {}, schrift_, {}, 0});
    }
    void Rechteck(double x1, double y1, double x2, double y2, const Farbe& f) override {
        aufrufe.push_back({Aufruf::Rechteck, x1, y1, x2, y2, {}, schrift_, f, 0});
    }
    void Bild(std::string_view name, double x1, double y1, double x2, double y2) override {
        aufrufe.push_back({Aufruf::Bild, x1, y1, x2, y2, std::string(name), schrift_, {}, 0});
    }

    std::vector<const Aufruf*> Texte() const {
        std::vector<const Aufruf*> r;
        for (const auto& a : aufrufe)
            if (a.art == Aufruf::Text) r.push_back(&a);
        return r;
    }
    const Aufruf* FindeText(std::string_view t) const {
        for (const auto& a : aufrufe)
            if (a.art == Aufruf::Text && a.text == t) return &a;
        return nullptr;
    }

    std::vector<Aufruf> aufrufe;
    std::function<double(std::string_view, const SchriftArt&)> mass;

private:
    double breite_, hoehe_;
    SchriftArt schrift_;
    Farbe hintergrund_;
};

}  // namespace kl::test
