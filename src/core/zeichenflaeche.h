// The small drawing surface that the sheet, the barcode and the grade table
// draw on. The windows adapt it to a painter (screen, printer, PDF); tests
// record the calls. Coordinates are device pixels of the surface.
#pragma once

#include <string>
#include <string_view>

#include "katalog.h"

namespace kl {

struct SchriftArt {
    std::string name = "Tahoma";
    double punkt = 8;  // size in points
    bool fett = false;
    Farbe farbe = farben::Schwarz;
    friend bool operator==(const SchriftArt&, const SchriftArt&) = default;
};

class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    // Size of the page or drawing area in device pixels.
    virtual double Breite() const = 0;
    virtual double Hoehe() const = 0;

    virtual void SchriftSetzen(const SchriftArt& s) = 0;
    // Text with its top-left corner at (x, y). With a fill colour set by
    // HintergrundSetzen, the text's cell is filled first (opaque text).
    virtual void Text(double x, double y, std::string_view utf8) = 0;
    virtual double TextBreite(std::string_view utf8) = 0;
    // Opaque text background; Keine = transparent.
    virtual void HintergrundSetzen(const Farbe& f, bool deckend) = 0;

    virtual void StiftSetzen(const Farbe& f, double breite) = 0;
    virtual void Linie(double x1, double y1, double x2, double y2) = 0;
    // Fills the rectangle from (x1, y1) to (x2, y2) (right and bottom edges excluded).
    virtual void Rechteck(double x1, double y1, double x2, double y2, const Farbe& f) = 0;
    // Draws a named picture resource stretched into the rectangle.
    virtual void Bild(std::string_view name, double x1, double y1, double x2, double y2) = 0;
};

}  // namespace kl
