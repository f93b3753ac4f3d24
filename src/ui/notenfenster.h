// The grade window (TForm4): the grade table that the grade logic draws onto
// our painter surface, the mouse marker, the sixteen point buttons, the state
// buttons and the two faces. The window mirrors the grade logic's view state
// and passes clicks and button presses in.
#pragma once

#include <QWidget>
#include <memory>

#include "grades/notenberechnung.h"
#include "ui/spiegel.h"
#include "ui/verbund.h"

namespace kl::ui {

class Notenfenster;

// The drawing surface: paints through the grade logic, reports mouse presses.
class Notenflaeche : public QWidget {
    Q_OBJECT
public:
    Notenflaeche(Notenfenster& fenster, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Notenfenster& fenster_;
};

class Notenfenster : public QWidget {
    Q_OBJECT
public:
    explicit Notenfenster(Fensterverbund& verbund);
    ~Notenfenster() override;

    // Prepares the grade table from the course path (before opening or printing).
    void Vorbereiten();
    // "Abiturnotenberechnung": prepares the table and shows the window (not modal).
    void Oeffnen();
    void Spiegeln();
    const Spiegel& spiegel() const { return *spiegel_; }

    // Called by the surface.
    void Zeichnen(QPainter& maler, int breite, int hoehe);
    void Mausklick(int x, int y);
    void Mausbewegung(int x, int y);

    // The grade logic's state for the student on screen (record, results, view).
    Notenberechnung& Berechnung();
    struct Logik;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Bauen();
    void Klick(const QString& name);
    // Surface pixels to the table's design coordinates.
    QPoint Entwurfspunkt(int x, int y) const;

    Fensterverbund& verbund_;
    std::unique_ptr<Logik> logik_;
    std::unique_ptr<Spiegel> spiegel_;
    Notenflaeche* flaeche_ = nullptr;
    // Controls and table on a small screen (1 on the reference screen).
    double faktor_ = 1.0;
    // Shown, and the activation that belongs to the showing has not come yet.
    bool gezeigt_ = false;
};

}  // namespace kl::ui
