#include "ui/hauptfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>

#include "anwendung/rahmen.h"
#include "core/fenstergroesse.h"
#include "ui/aufbau.h"
#include "ui/bausteine.h"
#include "ui/dienste.h"

namespace kl::ui {

Hauptfenster::Hauptfenster(Fensterverbund& verbund) : verbund_(verbund) {
    setObjectName(QString::fromUtf8(FensterHaupt.data(), static_cast<qsizetype>(FensterHaupt.size())));
    const FensterBeschreibung& b = *Beschreibung(FensterHaupt);
    // The controls sit on a surface of the design client size at the top left
    // of the client area, which may be larger (in the window's own colour).
    auto* innen = new QWidget(this);
    setCentralWidget(innen);
    flaeche_ = new QWidget(innen);
    flaeche_->setObjectName(QStringLiteral("Wegmarker2028G9"));
    flaeche_->setFixedSize(b.breite, b.hoehe);
    Planer& p = *verbund_.planer;
    Aufbauen(
        this, flaeche_, b,
        [&] {
            // Other screens: everything is scaled by the smaller of the two ratios,
            // the factor the logic also applies to the widths it sets.
            const double f = static_cast<double>(p.a.Skalierung);
            SteuerelementeSkalieren(flaeche_, f);
            flaeche_->setFixedSize(static_cast<int>(std::lround(b.breite * f)),
                                   static_cast<int>(std::lround(b.hoehe * f)));
            // The window itself follows each ratio on its own: where no window manager
            // maximises it, it still covers the screen rather than leaving a band.
            const Fenstergroesse g =
                HauptfensterInnengroesse(b.breite, b.hoehe, verbund_.bildschirmBreite, verbund_.bildschirmHoehe);
            resize(g.breite, g.hoehe);
        },
        [&p](std::string_view n) -> const Steuerelement* { return p.v.Finde(n); },
        [this](const std::string& n, EreignisArt art, const Eingabe& e) { Senden(n, art, e); });
    Spiegeln();
    aenderungen_.Merken(p);
    // A window that loses the focus to another one of ours was active: the
    // next activation is a real one again.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (w && w != windowHandle()) ersteAktivierungErledigt_ = false;
    });
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::Senden(const std::string& steuer, EreignisArt art, const Eingabe& e) {
    if (!Bestaetigt(steuer, art)) return;
    ui::Senden(verbund_, FensterHaupt, steuer, art, e);
    Spiegeln();
}

void Hauptfenster::Spiegeln() {
    // Every step ends here, so a file read or written in it becomes the reference.
    aenderungen_.Abgleichen(*verbund_.planer);
    WidgetsSpiegeln();
}

void Hauptfenster::WidgetsSpiegeln() {
    const Planer& p = *verbund_.planer;
    spiegel_->AlleSpiegeln(p.v);
    if (!p.v.Fenstertitel.empty()) setWindowTitle(QString::fromStdString(p.v.Fenstertitel));
}

bool Hauptfenster::event(QEvent* e) {
    const bool ergebnis = QMainWindow::event(e);
    if (e->type() == QEvent::Show && !gezeigt_) {
        // Without a window manager, or with one that withholds the focus from
        // new windows, no activation ever arrives; the start modes and the
        // caption must not depend on it. Queued, so that a dialog the start
        // opens does not run inside the show.
        gezeigt_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The window system was quicker: its activation has run the handler.
                if (aktiviertGelaufen_) return;
                Aktiviert();
                // The activation the window system may still send for this show
                // is the same one.
                ersteAktivierungErledigt_ = !isActiveWindow();
            },
            Qt::QueuedConnection);
    } else if (e->type() == QEvent::WindowActivate && AktivierungZaehlt(this)) {
        if (ersteAktivierungErledigt_) {
            ersteAktivierungErledigt_ = false;
        } else {
            Aktiviert();
        }
    }
    return ergebnis;
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    if (BeendenDarf()) {
        e->accept();
    } else {
        e->ignore();
    }
}

bool Hauptfenster::BeendenDarf() {
    if (!Geaendert()) return true;
    return Gefragt(Rueckfrage{"Kurslotse", "Ihre Planung wurde geändert. Vor dem Beenden speichern?", "Nicht speichern",
                              "Abbrechen", "Speichern", std::string(FensterHaupt), "Button5"});
}

bool Hauptfenster::Bestaetigt(const std::string& steuer, EreignisArt art) {
    // Whether the planning holds unsaved work is asked only where it matters.
    std::optional<Rueckfrage> r = RueckfrageVor(*verbund_.planer, FensterHaupt, steuer, art, true);
    if (r && !r->zuerst.empty() && !Geaendert()) r.reset();
    return !r || Gefragt(*r);
}

bool Hauptfenster::Gefragt(const Rueckfrage& r) {
    auto q = [](const std::string& t) { return QString::fromStdString(t); };
    const bool drei = !r.zuerst.empty();
    QMessageBox frage(
        QMessageBox::Question, q(r.titel), q(r.text),
        drei ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::Cancel,
        this);
    if (drei) {
        frage.setObjectName(QStringLiteral("AenderungenFrage"));
        frage.button(QMessageBox::Save)->setText(q(r.zuerst));
        frage.button(QMessageBox::Discard)->setText(q(r.ja));
        frage.button(QMessageBox::Cancel)->setText(q(r.nein));
        frage.setDefaultButton(QMessageBox::Save);
        frage.setEscapeButton(QMessageBox::Cancel);
    } else {
        frage.setObjectName(QStringLiteral("LoeschenFrage"));
        frage.button(QMessageBox::Yes)->setText(q(r.ja));
        frage.button(QMessageBox::Cancel)->setText(q(r.nein));
        frage.setDefaultButton(QMessageBox::Cancel);
    }
    switch (frage.exec()) {
        case QMessageBox::Yes:
        case QMessageBox::Discard:
            return true;
        case QMessageBox::Save:
            ui::Senden(verbund_, r.zuerstFenster, r.zuerstSteuer, EreignisArt::Klick);
            Spiegeln();
            // A cancelled save dialog or a failed write keeps the planning open.
            return !Geaendert();
        default:
            return false;
    }
}

void Hauptfenster::Aktiviert() {
    // A dialog opened by the start modes re-activates the window when it closes.
    if (inAktivierung_) return;
    inAktivierung_ = true;
    aktiviertGelaufen_ = true;
    ++aktivierungen_;
    Senden({}, EreignisArt::Aktivierung, {});
    inAktivierung_ = false;
}

}  // namespace kl::ui
