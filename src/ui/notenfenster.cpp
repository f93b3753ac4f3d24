#include "ui/notenfenster.h"

#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <cmath>

#include "grades/notenausgabe.h"
#include "grades/notenmodell.h"
#include "ui/aufbau.h"
#include "ui/bausteine.h"
#include "ui/dienste.h"
#include "ui/qtflaeche.h"

namespace kl::ui {

Notenflaeche::Notenflaeche(Notenfenster& fenster, QWidget* eltern) : QWidget(eltern), fenster_(fenster) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Notenflaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    fenster_.Zeichnen(maler, width(), height());
}

void Notenflaeche::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    fenster_.Mausklick(p.x(), p.y());
}

void Notenflaeche::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    fenster_.Mausbewegung(p.x(), p.y());
}

Notenfenster::Notenfenster(Fensterverbund& verbund) : verbund_(verbund) {
    const FensterBeschreibung& b = *Beschreibung(FensterNoten);
    setObjectName(QString::fromStdString(b.name));
    setWindowTitle(QString::fromStdString(b.titel));
    SteuerelementeBauen(this, b, [this](QWidget* eltern) {
        flaeche_ = new Notenflaeche(*this, eltern);
        return flaeche_;
    });
    faktor_ = AufKleinenBildschirmSkalieren(this, QSize(b.breite, b.hoehe), verbund_.bildschirmBreite,
                                            verbund_.bildschirmHoehe);
    // The faces shrink with their places.
    if (faktor_ != 1.0) {
        for (const SteuerBeschreibung& s : b.steuer)
            if (auto* l = findChild<QLabel*>(QString::fromStdString(s.name)); l && s.art == SteuerArt::Bild)
                l->setScaledContents(true);
    }
    EntwuerfeMerken(this);
    spiegel_ = std::make_unique<Spiegel>(this);
    verbindungsfehler_ = EreignisseVerbinden(
        this, *spiegel_, FensterNoten,
        [this](std::string_view n) -> const Steuerelement* { return verbund_.anwendung->Steuer(FensterNoten, n); },
        [this](const std::string& n, EreignisArt art, const Eingabe& e) {
            Senden(verbund_, FensterNoten, n, art, e);
            Spiegeln();
        });
}

Notenfenster::~Notenfenster() = default;

void Notenfenster::Vorbereiten() { BerechnungVorbereiten(*verbund_.planer, Berechnung()); }

void Notenfenster::Oeffnen() {
    Vorbereiten();
    show();
    raise();
    activateWindow();
}

void Notenfenster::Spiegeln() {
    spiegel_->AlleSpiegeln(Berechnung().ansicht);
    flaeche_->update();
}

void Notenfenster::Zeichnen(QPainter& maler, int breite, int hoehe) {
    // The table keeps its design coordinates; a smaller window draws it smaller.
    maler.scale(faktor_, faktor_);
    QtFlaeche flaeche(maler, breite / faktor_, hoehe / faktor_);
    Bildschirmausgabe(flaeche, verbund_.planer->z, Berechnung(), verbund_.planer->a.Dezimaltrenner);
}

QPoint Notenfenster::Entwurfspunkt(int x, int y) const {
    return {static_cast<int>(std::floor(x / faktor_)), static_cast<int>(std::floor(y / faktor_))};
}

void Notenfenster::Mausklick(int x, int y) {
    const QPoint p = Entwurfspunkt(x, y);
    Senden(verbund_, FensterNoten, "Zeichenflaeche", EreignisArt::Maus, Eingabe::Punkt(p.x(), p.y()));
    Spiegeln();
}

void Notenfenster::Mausbewegung(int x, int y) {
    const QPoint p = Entwurfspunkt(x, y);
    Senden(verbund_, FensterNoten, "Zeichenflaeche", EreignisArt::Mausbewegung, Eingabe::Punkt(p.x(), p.y()));
    // Only the marker's text follows the mouse; the table stays as it is.
    spiegel_->Spiegeln("Edit1", Berechnung().ansicht.Edit1);
}

bool Notenfenster::event(QEvent* e) {
    const bool ergebnis = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && AktivierungZaehlt(this)) {
        Senden(verbund_, FensterNoten, {}, EreignisArt::Aktivierung);
        // Opening the window activates it before its table is first painted,
        // and the painted start state has the last word: with no mark missing
        // "Noteneingabe starten" stays hidden.
        if (gezeigt_) Senden(verbund_, FensterNoten, {}, EreignisArt::Anzeige);
        gezeigt_ = false;
        Spiegeln();
    }
    return ergebnis;
}

void Notenfenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The start state belongs to the window turning visible; later repaints
    // (another window moved over the table) must not undo the marks' display,
    // the marker or an evaluation.
    if (!e->spontaneous()) {
        Senden(verbund_, FensterNoten, {}, EreignisArt::Anzeige);
        gezeigt_ = true;
        Spiegeln();
    }
}

void Notenfenster::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) gezeigt_ = false;
}

}  // namespace kl::ui
