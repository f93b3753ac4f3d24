#include "ui/auswahlfenster.h"

#include <QEvent>

#include "ui/bausteine.h"
#include "ui/schrift.h"

namespace kl::ui {

Auswahlfenster::Auswahlfenster(Fensterverbund& verbund) : verbund_(verbund) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Schüler auswählen"));
    SchriftRegistrieren();
    setFont(Tahoma(19));
    resize(920, 535);
    Bauen();
    EntwuerfeMerken(this);
    spiegel_ = std::make_unique<Spiegel>(this);
}

Auswahlfenster::~Auswahlfenster() = default;

void Auswahlfenster::Bauen() {
    NeuesLabel(this, "StufenverzeichnisLab", 128, 22, QStringLiteral("Stufenverzeichnis"), 19);
    NeuesLabel(this, "StufenLab", 128, 51, QStringLiteral("Stufe"), 19);
    NeuesLabel(this, "SchuelerzahlLab", 536, 51, QStringLiteral("Schülerzahl der Stufe:"), 19);
    auto* combo = NeueAuswahl(this, "SchuelerCombo", 128, 88, 369, 31, 19);
    combo->setEditable(false);
    connect(combo, &QComboBox::activated, this, &Auswahlfenster::Gewaehlt);
    struct Knopf {
        const char* name;
        const char* text;
        int y, h;
    };
    const Knopf knoepfe[] = {
        {"OeffnenBut", "Öffnen", 86, 35},
        {"InAnderenverzeichnissenSuchenBut", "In anderen Verzeichnissen suchen", 127, 34},
        {"LehrerModusBut", "Lehrermodus ausschalten", 167, 34},
        {"SchliessenBut", "Schließen", 207, 34},
    };
    for (const Knopf& k : knoepfe) {
        auto* knopf = NeuerKnopf(this, k.name, 536, k.y, 313, k.h, QString::fromUtf8(k.text), 19);
        connect(knopf, &QPushButton::clicked, this, [this, n = QString::fromLatin1(k.name)] { Klick(n); });
    }
    NeueListe(this, "NichtErkanntBox", 536, 296, 313, 193, 15)->hide();
    NeueListe(this, "ListBox1", 128, 432, 313, 57, 15)->hide();
}

void Auswahlfenster::Zeigen() {
    show();
    raise();
    activateWindow();
}

bool Auswahlfenster::event(QEvent* e) {
    const bool ergebnis = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && AktivierungZaehlt(this)) Aktiviert();
    return ergebnis;
}

void Auswahlfenster::Aktiviert() { Spiegeln(); }
void Auswahlfenster::Spiegeln() {}
void Auswahlfenster::Klick(const QString&) { Spiegeln(); }
void Auswahlfenster::Gewaehlt(int) { Spiegeln(); }

}  // namespace kl::ui
