// The drawing surface of the sheet and the grade table on a QPainter (printer,
// PDF, screen). Maps the fonts the sheet names onto installed families and
// knows the pictures the sheet draws by name.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "core/zeichenflaeche.h"

namespace kl::ui {

// Registers the substitution of the sheet's "Times New Roman" by Liberation
// Serif (metric-compatible) when the family itself is not installed. Safe to
// call more than once; QtFlaeche calls it itself.
void DruckSchriftenEinrichten();
// The installed family that stands for a font name the drawing code uses.
QString SchriftFamilie(const QString& name);
// The named picture rendered at its design size (the emblem: 312 x 312, 24-bit colour).
QImage BildLaden(const QString& name);

QColor AlsQColor(const Farbe& f);

class QtFlaeche : public Zeichenflaeche {
public:
    // `breite` and `hoehe` are the drawing area in device pixels of the painter.
    QtFlaeche(QPainter& maler, double breite, double hoehe);

    double Breite() const override { return breite_; }
    double Hoehe() const override { return hoehe_; }
    void SchriftSetzen(const SchriftArt& s) override;
    void Text(double x, double y, std::string_view utf8) override;
    double TextBreite(std::string_view utf8) override;
    void HintergrundSetzen(const Farbe& f, bool deckend) override;
    void StiftSetzen(const Farbe& f, double breite) override;
    void Linie(double x1, double y1, double x2, double y2) override;
    void Rechteck(double x1, double y1, double x2, double y2, const Farbe& f) override;
    void Bild(std::string_view name, double x1, double y1, double x2, double y2) override;

    const QFont& AktuelleSchrift() const { return schrift_; }

private:
    QPainter& maler_;
    double breite_, hoehe_;
    QFont schrift_;
    QColor schriftFarbe_ = Qt::black;
    QColor hintergrund_ = Qt::white;
    bool deckend_ = false;
};

}  // namespace kl::ui
