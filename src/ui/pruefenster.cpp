/*
 * Builds the check window from its description and keeps it in step with the check's view state.
 * Every event from its controls goes through Senden and is followed by Spiegeln, which copies the
 * view state onto the widgets and places the notices. The constructor scales the controls once by
 * the view state's ratio. An activation that counts sends an activation event and then mirrors
 * again.
 */
#include "ui/pruefenster.h"

#include <QEvent>
#include <cmath>

#include "ui/aufbau.h"
#include "ui/bausteine.h"
#include "ui/dienste.h"

namespace kl::ui {

namespace {
// The notices' controls in the order of Hinweis.
constexpr const char* kHinweise[HinweisAnzahl] = {"keinezweiteFSMemo", "keinI9Memo", "I0falschgewähltMemo",
                                                  "I9falschgewähltMemo"};
}  // namespace

Pruefenster::Pruefenster(Fensterverbund& verbund) : verbund_(verbund) {
    const FensterBeschreibung& b = *Beschreibung(FensterPruef);
    setObjectName(QString::fromStdString(b.name));
    setWindowTitle(QString::fromStdString(b.titel));
    resize(b.breite, b.hoehe);
    Aufbauen(
        this, this, b,
        [&] {
            // Created once at program start: other screens scale by the width ratio alone.
            const PruefAnsicht& v = Ansicht();
            // Example: a ratio of 5/4 gives a factor of 1.25, so a notice stored at left 40 is
            // moved to 50 in Spiegeln.
            faktor_ = static_cast<double>(v.SkalierungZaehler) / v.SkalierungNenner;
            SteuerelementeSkalieren(this, faktor_);
            // With a zero or negative outer size, the window keeps the description's size from the
            // resize above.
            if (v.AussenBreite > 0 && v.AussenHoehe > 0) resize(v.AussenBreite, v.AussenHoehe);
        },
        [this](std::string_view n) -> const Steuerelement* { return verbund_.anwendung->Steuer(FensterPruef, n); },
        [this](const std::string& n, EreignisArt art, const Eingabe& e) {
            Senden(verbund_, FensterPruef, n, art, e);
            Spiegeln();
        });
    Spiegeln();
}

Pruefenster::~Pruefenster() = default;

void Pruefenster::Spiegeln() {
    const PruefAnsicht& v = Ansicht();
    spiegel_->AlleSpiegeln(v);
    // The notices sit where the activation stacked them.
    for (int i = 0; i < HinweisAnzahl; ++i) {
        // A notice without a widget is skipped; the stored places are in design units, so they are
        // multiplied by the factor.
        if (QWidget* m = spiegel_->Finde(kHinweise[i])) {
            const Platz& platz = v.HinweisPlatz[static_cast<std::size_t>(i)];
            m->move(static_cast<int>(std::lround(platz.links * faktor_)),
                    static_cast<int>(std::lround(platz.oben * faktor_)));
        }
    }
}

void Pruefenster::Zeigen() {
    show();
    raise();
    activateWindow();
}

bool Pruefenster::event(QEvent* e) {
    const bool ergebnis = QWidget::event(e);
    // The base class handles the event first; only a window activation that AktivierungZaehlt
    // accepts starts the sequence.
    if (e->type() == QEvent::WindowActivate && AktivierungZaehlt(this)) Aktiviert();
    return ergebnis;
}

void Pruefenster::Aktiviert() {
    Senden(verbund_, FensterPruef, {}, EreignisArt::Aktivierung);
    Spiegeln();
}

}  // namespace kl::ui
