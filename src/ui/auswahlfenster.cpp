#include "ui/auswahlfenster.h"

#include <QEvent>

#include "files/auswahl.h"
#include "ui/bausteine.h"
#include "ui/hauptfenster.h"
#include "ui/schrift.h"

namespace kl::ui {

struct Auswahlfenster::Logik {
    AuswahlAnsicht ansicht;
};

namespace {
template <class F> void AuswahlSteuerelemente(const AuswahlAnsicht& v, F&& f) {
    f("StufenverzeichnisLab", v.StufenverzeichnisLab);
    f("StufenLab", v.StufenLab);
    f("SchuelerzahlLab", v.SchuelerzahlLab);
    f("SchuelerCombo", v.SchuelerCombo);
    f("OeffnenBut", v.OeffnenBut);
    f("InAnderenverzeichnissenSuchenBut", v.InAnderenverzeichnissenSuchenBut);
    f("LehrerModusBut", v.LehrerModusBut);
    f("SchliessenBut", v.SchliessenBut);
    f("NichtErkanntBox", v.NichtErkanntBox);
    f("ListBox1", v.ListBox1);
}
}  // namespace

Auswahlfenster::Auswahlfenster(Fensterverbund& verbund) : verbund_(verbund), logik_(std::make_unique<Logik>()) {
    AuswahlAnsichtStarten(logik_->ansicht);
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Schüler auswählen"));
    SchriftRegistrieren();
    setFont(Tahoma(19));
    Bauen();
    AufKleinenBildschirmSkalieren(this, QSize(920, 535), verbund_.bildschirmBreite, verbund_.bildschirmHoehe);
    EntwuerfeMerken(this);
    spiegel_ = std::make_unique<Spiegel>(this);
    Spiegeln();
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

void Auswahlfenster::Aktiviert() {
    logik_->ansicht.offen = true;
    AuswahlOnActivate(logik_->ansicht, *verbund_.planer, *verbund_.stufe);
    Spiegeln();
}

void Auswahlfenster::Spiegeln() {
    AuswahlSteuerelemente(logik_->ansicht,
                          [this](const char* name, const Steuerelement& s) { spiegel_->Spiegeln(name, s); });
    if (!logik_->ansicht.Fenstertitel.empty()) setWindowTitle(QString::fromStdString(logik_->ansicht.Fenstertitel));
}

void Auswahlfenster::Klick(const QString& name) {
    AuswahlAnsicht& v = logik_->ansicht;
    Planer& p = *verbund_.planer;
    StufenDaten& s = *verbund_.stufe;
    if (name == QLatin1String("OeffnenBut")) {
        OeffnenButClick(v, p, s);
    } else if (name == QLatin1String("InAnderenverzeichnissenSuchenBut")) {
        InAnderenverzeichnissenSuchenButClick(v, p, s);
    } else if (name == QLatin1String("SchliessenBut")) {
        SchliessenButClick(v, p);
    } else if (name == QLatin1String("LehrerModusBut")) {
        LehrerModusButClick(v, p);
    }
    Spiegeln();
    // Each button closes the chooser; the main window carries the action out
    // when it becomes active again.
    if (!v.offen) {
        hide();
        if (verbund_.haupt) {
            verbund_.haupt->raise();
            verbund_.haupt->activateWindow();
        }
    }
}

void Auswahlfenster::Gewaehlt(int index) {
    logik_->ansicht.SchuelerCombo.index = index;
    SchuelerComboClick(logik_->ansicht, *verbund_.planer, *verbund_.stufe);
    Spiegeln();
}

}  // namespace kl::ui
