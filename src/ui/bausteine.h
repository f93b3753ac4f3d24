// Small factories for the windows' controls: each control is placed at its
// design position and size, with its object name, font, caption and hint.
#pragma once

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QString>

namespace kl::ui {

// A label that grows with its text (design position only).
QLabel* NeuesLabel(QWidget* eltern, const char* name, int x, int y, const QString& text, int pixel, bool fett = false,
                   QColor farbe = QColor());
QPushButton* NeuerKnopf(QWidget* eltern, const char* name, int x, int y, int b, int h, const QString& text, int pixel,
                        const QString& hinweis = QString());
// Choice box with editable text, as the planner's boxes are.
QComboBox* NeueAuswahl(QWidget* eltern, const char* name, int x, int y, int b, int h, int pixel);
QLineEdit* NeuesFeld(QWidget* eltern, const char* name, int x, int y, int b, int h, int pixel, bool nurLesen,
                     QColor hintergrund = QColor());
QCheckBox* NeuerKasten(QWidget* eltern, const char* name, int x, int y, int b, int h, const QString& text, int pixel);
QFrame* NeueTafel(QWidget* eltern, const char* name, int x, int y, int b, int h, QColor hintergrund = QColor());
QListWidget* NeueListe(QWidget* eltern, const char* name, int x, int y, int b, int h, int pixel);
QPlainTextEdit* NeuesMemo(QWidget* eltern, const char* name, int x, int y, int b, int h, int pixel);

// A multi-line field that is not enabled cannot take the focus or input, and
// Qt disables its scroll bars with it. Enabled bars beside it, laid exactly
// over its own, scroll its text while it stays disabled. Call right after
// creating the field, so that controls created later still cover the bars.
void BildlaufleistenFreigeben(QAbstractScrollArea* feld);

void HintergrundSetzen(QWidget* w, const QColor& c);
void SchriftfarbeSetzen(QWidget* w, const QColor& c);

// Scales positions, sizes and fonts of every child control by f (f = 1: nothing).
void SteuerelementeSkalieren(QWidget* wurzel, double f);
// A window designed for the 1280 x 800 reference screen keeps its design
// client size `entwurf` there and on larger screens. On a screen narrower or
// lower than the reference it shrinks as the check window does: the client
// area by the screen's width and height ratios, the controls and their fonts
// by the width ratio (the height ratio where that is smaller, so that every
// control stays on screen). Returns the factor applied to the controls.
double AufKleinenBildschirmSkalieren(QWidget* fenster, QSize entwurf, int bildschirmBreite, int bildschirmHoehe);
// Records the design state of every named control for the mirror.
void EntwuerfeMerken(QWidget* wurzel);

}  // namespace kl::ui
