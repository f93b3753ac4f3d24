#include "ui/infofenster.h"

#include <QShowEvent>

#include "ui/aufbau.h"
#include "ui/bausteine.h"
#include "ui/dienste.h"
#include "ui/hauptfenster.h"
#include "ui/ressourcen.h"

namespace kl::ui {

Infofenster::Infofenster(Fensterverbund& verbund) : verbund_(verbund) {
    RessourcenLaden();
    const FensterBeschreibung& b = *Beschreibung(FensterInfo);
    setObjectName(QString::fromStdString(b.name));
    setWindowTitle(QString::fromStdString(b.titel));
    resize(b.breite, b.hoehe);
    Aufbauen(
        this, this, b,
        [&] {
            // Other screens: positions, sizes and fonts follow the width ratio alone.
            if (verbund.bildschirmBreite != 1280 || verbund.bildschirmHoehe != 800)
                SteuerelementeSkalieren(this, verbund.bildschirmBreite / 1280.0);
        },
        [this](std::string_view n) -> const Steuerelement* { return verbund_.anwendung->Steuer(FensterInfo, n); },
        [this](const std::string& n, EreignisArt art, const Eingabe& e) {
            Senden(verbund_, FensterInfo, n, art, e);
            Spiegeln();
            // The guidance's switch shows or clears the status and marks on the main window.
            if (n == "HinweiseKasten" && verbund_.haupt) verbund_.haupt->Spiegeln();
        });
}

Infofenster::~Infofenster() = default;

void Infofenster::Spiegeln() {
    const InfoAnsicht& v = verbund_.anwendung->info;
    // The texts are the window's own (they come with the program, and what a
    // reader types into them stays for the run): the logic only says which
    // one shows. A text shown anew starts at the top edge.
    for (int i = 0; i < InfoThemenAnzahl; ++i) {
        QWidget* w = spiegel_->Finde(InfoSteuerName(i));
        if (w && !v.texte[static_cast<std::size_t>(i)].sichtbar && !w->isHidden()) w->hide();
    }
    for (int i = 0; i < InfoThemenAnzahl; ++i) {
        QWidget* w = spiegel_->Finde(InfoSteuerName(i));
        if (w && v.texte[static_cast<std::size_t>(i)].sichtbar && w->isHidden()) {
            w->move(w->x(), 8);
            w->show();
        }
    }
    spiegel_->Spiegeln("OKButton", v.OKButton);
    spiegel_->Spiegeln("HinweiseKasten", v.HinweiseKasten);
}

void Infofenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the change from hidden to visible shows a new topic; a second
    // button pressed while the window is open keeps the text on screen.
    if (!e->spontaneous()) {
        Senden(verbund_, FensterInfo, {}, EreignisArt::Anzeige);
        Spiegeln();
    }
}

}  // namespace kl::ui
