#include "ui/bausteine.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "ui/schrift.h"
#include "ui/spiegel.h"

namespace kl::ui {

namespace {
// Labels with this property true follow their text's size when scaled; wrapped labels set it
// false.
constexpr const char* kAutoGroesse = "kl_autogroesse";

// Keeps one stand-in bar on the place, range and value of the field's own bar.
class Leistenbruecke : public QObject {
public:
    Leistenbruecke(QAbstractScrollArea* feld, QScrollBar* innen)
        : QObject(feld),
          feld_(feld),
          innen_(innen),
          aussen_(new QScrollBar(innen->orientation(), feld->parentWidget())) {
        aussen_->setFocusPolicy(Qt::NoFocus);
        QObject::connect(innen_.data(), &QScrollBar::rangeChanged, this, [this] { Anpassen(); });
        // The value is synced both ways without looping, because setValue emits valueChanged only
        // when the value actually changes.
        QObject::connect(innen_.data(), &QScrollBar::valueChanged, aussen_.data(), &QScrollBar::setValue);
        QObject::connect(aussen_.data(), &QScrollBar::valueChanged, innen_.data(), &QScrollBar::setValue);
        feld_->installEventFilter(this);
        innen_->installEventFilter(this);
        // Qt shows and hides a bar through the container it sits in.
        if (innen_->parentWidget() && innen_->parentWidget() != feld_) innen_->parentWidget()->installEventFilter(this);
        Anpassen();
    }

    // Events are only watched, never consumed, so the field and its bars still handle them.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::EnabledChange:
            case QEvent::ZOrderChange:
                Anpassen();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Anpassen() {
        // While the window is torn down the three widgets go one by one.
        if (!feld_ || !innen_ || !aussen_) return;
        QWidget* eltern = feld_->parentWidget();
        if (!eltern) return;
        aussen_->setRange(innen_->minimum(), innen_->maximum());
        aussen_->setPageStep(innen_->pageStep());
        aussen_->setSingleStep(innen_->singleStep());
        aussen_->setValue(innen_->value());
        aussen_->setGeometry(QRect(innen_->mapTo(eltern, QPoint(0, 0)), innen_->size()));
        // While the field is enabled its own bars do the work.
        const bool noetig = !feld_->isHidden() && !feld_->isEnabled() && innen_->isVisibleTo(feld_);
        // Visibility is touched only when it differs, so an unchanged state causes no extra show
        // or hide events.
        if (aussen_->isHidden() == noetig) aussen_->setVisible(noetig);
    }

    QPointer<QAbstractScrollArea> feld_;
    QPointer<QScrollBar> innen_;
    QPointer<QScrollBar> aussen_;
};
}  // namespace

void BildlaufleistenFreigeben(QAbstractScrollArea* feld) {
    // Each bar gets its own bridge, so either orientation appears only while the field shows it.
    new Leistenbruecke(feld, feld->verticalScrollBar());
    new Leistenbruecke(feld, feld->horizontalScrollBar());
}

void HintergrundSetzen(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    // Line edits, combo boxes and buttons paint their own background from the palette. Other
    // widgets need autoFillBackground to paint the Window colour.
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QPushButton*>(w))
        w->setAutoFillBackground(true);
}

void SchriftfarbeSetzen(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

QLabel* NeuesLabel(QWidget* eltern, const char* name, int x, int y, const QString& text, int pixel, bool fett,
                   QColor farbe) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(Tahoma(pixel, fett));
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    // The size comes from the text alone; a label has no width or height in its arguments.
    l->adjustSize();
    l->setProperty(kAutoGroesse, true);
    if (farbe.isValid()) SchriftfarbeSetzen(l, farbe);
    return l;
}

QPushButton* NeuerKnopf(QWidget* eltern, const char* name, int x, int y, int b, int h, const QString& text, int pixel,
                        const QString& hinweis) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setFont(Tahoma(pixel));
    k->setGeometry(x, y, b, h);
    // With autoDefault off, pressing Return in a dialog does not click the button that has the
    // focus.
    k->setAutoDefault(false);
    if (!hinweis.isEmpty()) k->setToolTip(hinweis);
    return k;
}

QComboBox* NeueAuswahl(QWidget* eltern, const char* name, int x, int y, int b, int h, int pixel) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromUtf8(name));
    c->setEditable(true);
    // Typed texts are judged by the handlers; the box itself never adds them.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    // Qt's box picks the item matching its text by itself when the focus leaves
    // the text or Return is pressed, and announces that as the user's choice: a
    // row that shows its list's first subject without holding it (the empty
    // state) would have that subject placed by a mere Tab. Only a pick from the
    // list, the arrow keys or typing choose.
    QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::returnPressed, c, nullptr);
    // A picked entry longer than the box shows its beginning.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [c] { AnfangZeigen(c); });
    QObject::connect(c, &QComboBox::activated, c, [c] { AnfangZeigen(c); });
    c->setFont(Tahoma(pixel));
    c->setGeometry(x, y, b, h);
    c->setMaxVisibleItems(22);
    return c;
}

QLineEdit* NeuesFeld(QWidget* eltern, const char* name, int x, int y, int b, int h, int pixel, bool nurLesen,
                     QColor hintergrund) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QString::fromUtf8(name));
    e->setFont(Tahoma(pixel));
    e->setGeometry(x, y, b, h);
    e->setReadOnly(nurLesen);
    if (nurLesen) {
        // A read-only field takes the focus by click only, so Tab passes over it.
        e->setFocusPolicy(Qt::ClickFocus);
        // Whoever writes the cell, it shows the beginning of its text.
        QObject::connect(e, &QLineEdit::textChanged, e, [e] { AnfangZeigen(e); });
    }
    if (hintergrund.isValid()) HintergrundSetzen(e, hintergrund);
    return e;
}

QCheckBox* NeuerKasten(QWidget* eltern, const char* name, int x, int y, int b, int h, const QString& text, int pixel) {
    auto* k = new QCheckBox(text, eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setFont(Tahoma(pixel));
    k->setGeometry(x, y, b, h);
    return k;
}

QFrame* NeueTafel(QWidget* eltern, const char* name, int x, int y, int b, int h, QColor hintergrund) {
    auto* t = new QFrame(eltern);
    t->setObjectName(QString::fromUtf8(name));
    t->setFrameShape(QFrame::Panel);
    t->setFrameShadow(QFrame::Raised);
    t->setLineWidth(1);
    t->setGeometry(x, y, b, h);
    t->setAutoFillBackground(true);
    if (hintergrund.isValid()) HintergrundSetzen(t, hintergrund);
    return t;
}

QListWidget* NeueListe(QWidget* eltern, const char* name, int x, int y, int b, int h, int pixel) {
    auto* l = new QListWidget(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(Tahoma(pixel));
    l->setGeometry(x, y, b, h);
    l->setUniformItemSizes(true);
    return l;
}

QPlainTextEdit* NeuesMemo(QWidget* eltern, const char* name, int x, int y, int b, int h, int pixel) {
    auto* m = new QPlainTextEdit(eltern);
    m->setObjectName(QString::fromUtf8(name));
    m->setFont(Tahoma(pixel));
    m->setGeometry(x, y, b, h);
    return m;
}

void SteuerelementeSkalieren(QWidget* wurzel, double f) {
    // A factor within 1e-9 of 1 changes nothing and returns at once.
    if (std::abs(f - 1.0) < 1e-9) return;
    const auto kinder = wurzel->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        // Parts of composite controls (a combo box's line edit, scroll bars)
        // follow their owner.
        if (!w->parentWidget() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
        const QRect r = w->geometry();
        // Each coordinate is rounded on its own: with f = 0.8, a control at x = 103 and 50 wide
        // moves to 82 and becomes 40 wide.
        w->setGeometry(static_cast<int>(std::lround(r.x() * f)), static_cast<int>(std::lround(r.y() * f)),
                       static_cast<int>(std::lround(r.width() * f)), static_cast<int>(std::lround(r.height() * f)));
        QFont schrift = w->font();
        // Fonts given in points report pixelSize -1 and stay as they are; pixel fonts never shrink
        // below 1.
        if (schrift.pixelSize() > 0) {
            schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(schrift.pixelSize() * f))));
            w->setFont(schrift);
        }
        if (auto* l = qobject_cast<QLabel*>(w); l && l->property(kAutoGroesse).toBool()) l->adjustSize();
    }
}

double AufKleinenBildschirmSkalieren(QWidget* fenster, QSize entwurf, int W, int H) {
    constexpr int kBreite = 1280, kHoehe = 800;
    fenster->resize(entwurf);
    // An unknown screen size, or a screen of at least 1280×800, keeps the design size and factor
    // 1.
    if (W <= 0 || H <= 0 || (W >= kBreite && H >= kHoehe)) return 1.0;
    // On a 1024×768 screen, 1024/1280 = 0.8 and 768/800 = 0.96, so f = 0.8. The window itself
    // scales each axis by its own ratio with integer division, capped at the design size.
    const double f = std::min(static_cast<double>(W) / kBreite, static_cast<double>(H) / kHoehe);
    fenster->resize(std::min(entwurf.width(), W * entwurf.width() / kBreite),
                    std::min(entwurf.height(), H * entwurf.height() / kHoehe));
    SteuerelementeSkalieren(fenster, f);
    return f;
}

void EntwuerfeMerken(QWidget* wurzel) {
    const auto kinder = wurzel->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        // Only named widgets are recorded; unnamed parts of composite controls are skipped.
        if (!w->objectName().isEmpty()) EntwurfMerken(w);
    }
}

}  // namespace kl::ui
