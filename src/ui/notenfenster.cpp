/*
 * Connects the grade logic to Qt for the grade window. A painter surface passes its paint and
 * mouse events to the window, which converts pixels to the table's design coordinates and sends
 * them through the grade window's event table. After every event, Spiegeln copies the logic's view
 * into the widgets, repaints the surface and refills a hidden text table that shows the same cells
 * to screen readers. The showEvent, hideEvent and activation handlers share the gezeigt_ flag, so
 * the start state set by a show survives the activation that follows it.
 */
#include "ui/notenfenster.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cmath>

#include "grades/notenausgabe.h"
#include "grades/notenmodell.h"
#include "ui/aufbau.h"
#include "ui/bausteine.h"
#include "ui/dienste.h"
#include "ui/qtflaeche.h"

namespace kl::ui {

Notenflaeche::Notenflaeche(Notenfenster& fenster, QWidget* eltern) : QWidget(eltern), fenster_(fenster) {
    // Without tracking, mouseMoveEvent would only arrive while a button is held; the marker has to
    // follow the bare mouse.
    setMouseTracking(true);
    // Qt does not clear the background before paintEvent, so the grade logic's drawing must cover
    // the whole surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Notenflaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    fenster_.Zeichnen(maler, width(), height());
}

// The position is still in surface pixels here; Entwurfspunkt in the window turns it into design
// coordinates.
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
    Aufbauen(
        this, this, b,
        [&] {
            // The factor found here is used again by Zeichnen, Entwurfspunkt and
            // TextTabelleFuellen, so those three stay consistent with the scaled controls.
            faktor_ = AufKleinenBildschirmSkalieren(this, QSize(b.breite, b.hoehe), verbund_.bildschirmBreite,
                                                    verbund_.bildschirmHoehe);
            // The faces shrink with their places.
            if (faktor_ != 1.0) {
                // Only picture labels of the description get scaled contents, so their images
                // shrink with the label instead of being cropped.
                for (const SteuerBeschreibung& s : b.steuer)
                    if (auto* l = findChild<QLabel*>(QString::fromStdString(s.name)); l && s.art == SteuerArt::Bild)
                        l->setScaledContents(true);
            }
        },
        [this](std::string_view n) -> const Steuerelement* { return verbund_.anwendung->Steuer(FensterNoten, n); },
        [this](const std::string& n, EreignisArt art, const Eingabe& e) {
            Senden(verbund_, FensterNoten, n, art, e);
            Spiegeln();
        },
        [this](QWidget* eltern) {
            // The surface comes from this factory callback, so flaeche_ is set before
            // TextTabelleBauen reads its geometry and parent.
            flaeche_ = new Notenflaeche(*this, eltern);
            return flaeche_;
        });
    // The drawing's cells as text for a screen reader: no control of the
    // description, so built after the mirror.
    TextTabelleBauen();
}

Notenfenster::~Notenfenster() = default;

void Notenfenster::Vorbereiten() { BerechnungVorbereiten(*verbund_.planer, Berechnung()); }

// Prepares the table before showing, so the Anzeige event sent by showEvent works on the current
// course path.
void Notenfenster::Oeffnen() {
    Vorbereiten();
    show();
    raise();
    activateWindow();
}

void Notenfenster::Spiegeln() {
    spiegel_->AlleSpiegeln(Berechnung().ansicht);
    flaeche_->update();
    TextTabelleFuellen();
}

namespace {
// Shows the table in words over the drawing while it has the focus.
class Nachvorn : public QObject {
public:
    using QObject::QObject;
    // Returning false lets the table handle the focus events as well; the filter only changes the
    // stacking order.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::FocusIn) w->raise();
        if (e->type() == QEvent::FocusOut) w->lower();
        return false;
    }
};
}  // namespace

// The table is a sibling of the surface with the same geometry and starts lowered, so the drawing
// covers it; it can get the focus only by Tab.
void Notenfenster::TextTabelleBauen() {
    textTabelle_ = new QTableWidget(flaeche_->parentWidget());
    textTabelle_->setObjectName(QStringLiteral("NotentabelleText"));
    textTabelle_->setGeometry(flaeche_->geometry());
    textTabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    textTabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    textTabelle_->setFocusPolicy(Qt::TabFocus);
    textTabelle_->lower();
    // The filter is a child of the table and is deleted along with it.
    textTabelle_->installEventFilter(new Nachvorn(textTabelle_));
    // Moving to a cell puts the input marker there, as a click on the drawing does.
    connect(textTabelle_, &QTableWidget::currentCellChanged, this, [this](int zeile, int spalte) {
        const QTableWidgetItem* i = textTabelle_->item(zeile, spalte);
        // Only occupied cells carry a design point, so moving to an empty cell or a column without
        // a point sends nothing.
        if (!i || !i->data(Qt::UserRole).isValid()) return;
        const QPoint p = i->data(Qt::UserRole).toPoint();
        Senden(verbund_, FensterNoten, "Zeichenflaeche", EreignisArt::Maus, Eingabe::Punkt(p.x(), p.y()));
        Spiegeln();
    });
}

void Notenfenster::TextTabelleFuellen() {
    // Spiegeln can run during construction, before the table exists; until then there is nothing
    // to fill.
    if (!textTabelle_) return;
    // The surface size is divided by the factor so that cell positions match the design
    // coordinates the drawing and the mouse use.
    const NotenInWorten w = NotenTabelleInWorten(verbund_.planer->z, Berechnung(), verbund_.planer->a.Dezimaltrenner,
                                                 flaeche_->width() / faktor_, flaeche_->height() / faktor_);
    // Without the blocker, clearing the items and calling setCurrentCell would fire
    // currentCellChanged and send a mouse event to the logic while it is being mirrored.
    const QSignalBlocker sperre(textTabelle_);
    const auto q = [](const std::string& t) { return QString::fromStdString(t); };
    textTabelle_->setRowCount(static_cast<int>(w.zeilen.size()));
    // Column 0 holds the kind, columns 1 to 5 the five cells and column 6 the average, so seven
    // columns; the first heading is left out because the subjects become the row headers. With
    // eight headings: 8 − 1 = 7 columns.
    textTabelle_->setColumnCount(static_cast<int>(w.spalten.size()) - 1);
    QStringList kopf;
    for (std::size_t i = 1; i < w.spalten.size(); ++i) kopf << q(w.spalten[i]);
    textTabelle_->setHorizontalHeaderLabels(kopf);
    QStringList faecher;
    int markeZeile = -1, markeSpalte = -1;
    for (int k = 0; k < static_cast<int>(w.zeilen.size()); ++k) {
        const NotenZeileInWorten& z = w.zeilen[static_cast<std::size_t>(k)];
        faecher << q(z.fach);
        const auto setzen = [&](int spalte, const QString& text, const QString& name) {
            auto* i = new QTableWidgetItem(text);
            i->setData(Qt::AccessibleTextRole, name);
            textTabelle_->setItem(k, spalte, i);
            return i;
        };
        setzen(0, q(z.art), q(z.fach) + QStringLiteral(", ") + q(z.art));
        for (int j = 0; j < 5; ++j) {
            const NotenZelleInWorten& c = z.zellen[static_cast<std::size_t>(j)];
            QString name = q(c.name);
            // An occupied cell without a mark is announced as "keine Note" rather than as an empty
            // cell.
            if (c.belegt) name += QStringLiteral(", ") + (c.note.empty() ? QStringLiteral("keine Note") : q(c.note));
            if (!c.wertung.empty()) name += QStringLiteral(", ") + q(c.wertung);
            QTableWidgetItem* i = setzen(1 + j, q(c.note), name);
            if (c.belegt) i->setData(Qt::UserRole, QPoint(c.x, c.y));
            // When several cells carry the marker, the last one in row order becomes the current
            // cell.
            if (c.marke) {
                markeZeile = k;
                markeSpalte = 1 + j;
            }
        }
        setzen(6, q(z.schnitt),
               q(z.fach) + QStringLiteral(", ") + q(w.spalten.back()) + QStringLiteral(", ") + q(z.schnitt));
    }
    textTabelle_->setVerticalHeaderLabels(faecher);
    if (markeZeile >= 0) textTabelle_->setCurrentCell(markeZeile, markeSpalte);
    // The text below the drawn table (instructions, the result) is announced when it changes.
    QStringList zeilen;
    for (const auto& t : w.text) zeilen << q(t);
    const QString ergebnis = zeilen.join(u'\n');
    textTabelle_->setAccessibleName(q(w.ueberschrift));
    // The description is set and announced only when the text has changed, so a screen reader does
    // not repeat it on every mirror.
    if (ergebnis != ergebnis_) {
        ergebnis_ = ergebnis;
        textTabelle_->setAccessibleDescription(ergebnis);
        QAccessibleEvent e(textTabelle_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void Notenfenster::Zeichnen(QPainter& maler, int breite, int hoehe) {
    // The table keeps its design coordinates; a smaller window draws it smaller.
    maler.scale(faktor_, faktor_);
    QtFlaeche flaeche(maler, breite / faktor_, hoehe / faktor_);
    Bildschirmausgabe(flaeche, verbund_.planer->z, Berechnung(), verbund_.planer->a.Dezimaltrenner);
}

QPoint Notenfenster::Entwurfspunkt(int x, int y) const {
    // Flooring maps surface pixels to design units: with factor 0.8, x = 99 gives 123.75, so 123,
    // and x = 100 gives 125.
    return {static_cast<int>(std::floor(x / faktor_)), static_cast<int>(std::floor(y / faktor_))};
}

void Notenfenster::Mausklick(int x, int y) {
    const QPoint p = Entwurfspunkt(x, y);
    Senden(verbund_, FensterNoten, "Zeichenflaeche", EreignisArt::Maus, Eingabe::Punkt(p.x(), p.y()));
    Spiegeln();
}

// Runs on every mouse move, so it mirrors only the marker's text field instead of the whole view
// and the text table.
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
    // A hidden window has no pending activation from a show, so the next activation is handled as
    // a plain one.
    if (!e->spontaneous()) gezeigt_ = false;
}

}  // namespace kl::ui
