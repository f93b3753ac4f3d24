// The grade window (TForm4): the grade table that the grade logic draws onto
// our painter surface, the mouse marker, the sixteen point buttons, the state
// buttons and the two faces. Built from its description, wired from its event
// table; it mirrors the grade logic's view state.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "grades/notenberechnung.h"
#include "ui/aufbau.h"
#include "ui/verbund.h"

class QTableWidget;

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

class Notenfenster : public QWidget, public Fensterteile {
    Q_OBJECT
public:
    explicit Notenfenster(Fensterverbund& verbund);
    ~Notenfenster() override;

    // Prepares the grade table from the course path (before printing).
    void Vorbereiten();
    // What "Abiturnotenberechnung" does: prepares the table and shows the window (not modal).
    void Oeffnen();
    void Spiegeln();

    // Called by the surface.
    void Zeichnen(QPainter& maler, int breite, int hoehe);
    void Mausklick(int x, int y);
    void Mausbewegung(int x, int y);

    // The grade logic's state for the student on screen (record, results, view).
    Notenberechnung& Berechnung() { return verbund_.anwendung->noten; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Surface pixels to the table's design coordinates.
    QPoint Entwurfspunkt(int x, int y) const;

    Fensterverbund& verbund_;
    Notenflaeche* flaeche_ = nullptr;
    // The grade table in words for screen readers: under the drawing, over it
    // while it has the keyboard focus.
    void TextTabelleBauen();
    void TextTabelleFuellen();
    QTableWidget* textTabelle_ = nullptr;
    QString ergebnis_;
    // Controls and table on a small screen (1 on the reference screen).
    double faktor_ = 1.0;
    // Shown, and the activation that belongs to the showing has not come yet.
    bool gezeigt_ = false;
};

}  // namespace kl::ui
