/*
 * Builds the student chooser through Fensterteile::Aufbauen and keeps it a pure view of the
 * application's auswahl state. Every user event, and every activation that counts, goes to the
 * logic and is followed by Spiegeln, which copies the state back into the widgets and the title.
 */
#include "ui/auswahlfenster.h"

#include <QEvent>

#include "ui/aufbau.h"
#include "ui/bausteine.h"
#include "ui/dienste.h"

namespace kl::ui {

Auswahlfenster::Auswahlfenster(Fensterverbund& verbund) : verbund_(verbund) {
    const FensterBeschreibung& b = *Beschreibung(FensterAuswahl);
    setObjectName(QString::fromStdString(b.name));
    setWindowTitle(QString::fromStdString(b.titel));
    Aufbauen(
        this, this, b,
        [&] {
            AufKleinenBildschirmSkalieren(this, QSize(b.breite, b.hoehe), verbund_.bildschirmBreite,
                                          verbund_.bildschirmHoehe);
        },
        [this](std::string_view n) -> const Steuerelement* { return verbund_.anwendung->Steuer(FensterAuswahl, n); },
        [this](const std::string& n, EreignisArt art, const Eingabe& e) {
            Senden(verbund_, FensterAuswahl, n, art, e);
            Spiegeln();
        });
    Spiegeln();
}

Auswahlfenster::~Auswahlfenster() = default;

void Auswahlfenster::Zeigen() {
    show();
    raise();
    activateWindow();
}

bool Auswahlfenster::event(QEvent* e) {
    // The base handler runs first. An activation counts only when AktivierungZaehlt finds that the
    // focus did not come back from a dialog.
    const bool ergebnis = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && AktivierungZaehlt(this)) Aktiviert();
    return ergebnis;
}

void Auswahlfenster::Aktiviert() {
    Senden(verbund_, FensterAuswahl, {}, EreignisArt::Aktivierung);
    Spiegeln();
}

void Auswahlfenster::Spiegeln() {
    spiegel_->AlleSpiegeln(verbund_.anwendung->auswahl);
    const std::string titel = verbund_.anwendung->Fenstertitel(FensterAuswahl);
    // An empty title from the logic keeps the current one, which is at first the description's.
    if (!titel.empty()) setWindowTitle(QString::fromStdString(titel));
}

}  // namespace kl::ui
