#include "ui/pruefenster.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

#include "check/pruefung.h"
#include "ui/bausteine.h"
#include "ui/druck.h"
#include "ui/notenfenster.h"
#include "ui/qtflaeche.h"
#include "ui/schrift.h"

#include "sheet/namenseingabe.h"

namespace kl::ui {

namespace {
std::string S(const QString& q) { return q.toStdString(); }

// What "Drucken" hands on: the grade table from the grade window's logic,
// then the printer dialog and the sheet.
class FensterDrucker : public WahlzettelDrucker {
public:
    FensterDrucker(Fensterverbund& verbund, Pruefenster* fenster) : verbund_(verbund), fenster_(fenster) {}
    void BerechnungVorbereiten(Planer&) override {
        if (verbund_.noten) verbund_.noten->Vorbereiten();
    }
    bool Drucken(Planer& p) override {
        // The name panel and the red notice are gone from the screen before the
        // printer dialog takes over.
        fenster_->Spiegeln();
        fenster_->repaint();
        return WahlzettelDrucken(p, fenster_) == DruckErgebnis::Gedruckt;
    }

private:
    Fensterverbund& verbund_;
    Pruefenster* fenster_;
};
}  // namespace

Pruefenster::Pruefenster(Fensterverbund& verbund) : verbund_(verbund), ansicht_(verbund.anwendung->pruef) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QString::fromUtf8(PruefFensterTitel.data(), static_cast<qsizetype>(PruefFensterTitel.size())));
    SchriftRegistrieren();
    setFont(Tahoma(21));
    resize(PruefEntwurfInnenBreite, PruefEntwurfInnenHoehe);
    Bauen();

    // Created once at program start: other screens scale by the width ratio alone.
    faktor_ = static_cast<double>(ansicht_.SkalierungZaehler) / ansicht_.SkalierungNenner;
    SteuerelementeSkalieren(this, faktor_);
    if (ansicht_.AussenBreite > 0 && ansicht_.AussenHoehe > 0) resize(ansicht_.AussenBreite, ansicht_.AussenHoehe);
    EntwuerfeMerken(this);
    spiegel_ = std::make_unique<Spiegel>(this);
    Verbinden();
    Spiegeln();
}

Pruefenster::~Pruefenster() = default;

void Pruefenster::Bauen() {
    auto* text = NeuesMemo(this, "Textfeld", 8, 8, 900, 531, 19);
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::NoFocus);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Not enabled (it can never take the focus), yet readable like a report.
    QPalette pal = text->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    text->setPalette(pal);
    // ...and every line of it can be scrolled into view.
    BildlaufleistenFreigeben(text);
    NeuerKnopf(this, "OKButton", 8, 545, 75, 32, QStringLiteral("OK"), 21);
    NeuerKnopf(this, "Wahlzetteldrucken", 97, 545, 304, 32, QStringLiteral("Wahlzettel ausdrucken"), 21);
    NeuerKnopf(this, "NotenBerechnungBut", 407, 545, 298, 32, QStringLiteral("Abiturnotenberechnung"), 21);
    auto* emblem = new QLabel(this);
    emblem->setObjectName(QStringLiteral("SpeedButton1"));
    emblem->setGeometry(666, 8, 346, 665);
    emblem->hide();

    auto* panel = NeueTafel(this, "NameneingabePanel", 208, 50, 649, 569);
    NeuesLabel(panel, "Label3", 32, 24, QStringLiteral("Name des Schülers oder der Schülerin:"), 16, true);
    NeuesLabel(panel, "Label1", 32, 56, QStringLiteral("Vorname:"), 16);
    NeuesFeld(panel, "VornameEdit", 32, 81, 241, 27, 16, false);
    NeuesLabel(panel, "Label2", 32, 120, QStringLiteral("Nachname:"), 16);
    NeuesFeld(panel, "NachnameEdit", 32, 145, 241, 27, 16, false);
    NeuesLabel(panel, "Label6", 32, 198, QStringLiteral("Fremdsprachen in der Sekundarstufe I:"), 16, true);
    NeuerKasten(panel, "ZweiteFSSek1Box", 32, 230, 529, 17,
                QStringLiteral("von Klasse 7 bis 10 wurde eine zweite Fremdsprache belegt"), 13);
    NeuerKasten(panel, "I9Sek1Box", 32, 253, 529, 17, QStringLiteral("Italienisch wurde ab Klasse 9 belegt"), 13);
    NeuesLabel(panel, "PKUebLab", 32, 286, QStringLiteral("Alternativwahl für den Projektkurs:"), 16, true);
    NeuesLabel(panel, "PKLab1", 32, 311,
               QStringLiteral("Alternativwahl für den Projektkurs, falls dieser nicht zu Stande kommt bzw. "), 16);
    NeuesLabel(panel, "PKLab2", 32, 336, QString(), 16);
    NeueAuswahl(panel, "AlternativPKCombo", 32, 361, 170, 27, 16);
    NeuesFeld(panel, "PKEdit", 224, 361, 145, 32, 20, true, QColor(192, 192, 192));
    NeuerKnopf(panel, "OKBut", 32, 403, 75, 25, QStringLiteral("Drucken"), 16);
    NeuerKnopf(panel, "ZurueckBut", 127, 403, 75, 25, QStringLiteral("Zurück"), 16);
    NeuesLabel(panel, "HilfeLab", 32, 459, QString(), 16, false, QColor(255, 0, 0))->hide();
    // The four notices share one place; at most one is visible.
    for (const char* name : {"keinezweiteFSMemo", "keinI9Memo", "I0falschgewähltMemo", "I9falschgewähltMemo"}) {
        auto* m = new QPlainTextEdit(panel);
        m->setObjectName(QString::fromUtf8(name));
        m->setFont(Tahoma(16));
        m->setGeometry(32, 434, 553, 119);
        m->setFrameShape(QFrame::NoFrame);
        m->setReadOnly(true);
        m->setFocusPolicy(Qt::NoFocus);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        HintergrundSetzen(m, QColor(240, 240, 240));
        SchriftfarbeSetzen(m, QColor(255, 0, 0));
        m->hide();
    }
    panel->hide();
}

void Pruefenster::Verbinden() {
    const auto kinder = findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        const QString name = w->objectName();
        if (name.isEmpty()) continue;
        if (auto* k = qobject_cast<QPushButton*>(w)) {
            connect(k, &QPushButton::clicked, this, [this, name] { Klick(name); });
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            connect(c, &QCheckBox::clicked, this, [this, name, c](bool an) {
                Steuerelement* s = ansicht_.Finde(S(name));
                if (s && !WertWeichtAb(c, *s)) return;
                if (s) s->markiert = an;
                Klick(name);
            });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            connect(c, &QComboBox::activated, this, [this, name, c](int i) {
                Steuerelement* s = ansicht_.Finde(S(name));
                if (s && !WertWeichtAb(c, *s)) return;
                if (s) {
                    s->index = i;
                    s->text = S(c->itemText(i));
                }
                Klick(name);
            });
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, name, c](const QString& t) {
                Steuerelement* s = ansicht_.Finde(S(name));
                if (s && !WertWeichtAb(c, *s)) return;
                if (s) {
                    s->text = S(t);
                    s->index = c->findText(t);
                }
                Klick(name);
            });
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly() &&
                                                          !qobject_cast<QComboBox*>(e->parentWidget())) {
            // The names are taken from the fields only by "Drucken" and "Zurück".
            connect(e, &QLineEdit::textEdited, this, [this, name](const QString& t) {
                if (Steuerelement* s = ansicht_.Finde(S(name))) s->text = S(t);
            });
        }
    }
}

void Pruefenster::Spiegeln() {
    spiegel_->AlleSpiegeln(ansicht_);
    // The notices sit where the activation stacked them.
    const char* namen[HinweisAnzahl] = {"keinezweiteFSMemo", "keinI9Memo", "I0falschgewähltMemo",
                                        "I9falschgewähltMemo"};
    for (int i = 0; i < HinweisAnzahl; ++i) {
        if (QWidget* m = spiegel_->Finde(namen[i])) {
            const Platz& platz = ansicht_.HinweisPlatz[static_cast<std::size_t>(i)];
            m->move(static_cast<int>(std::lround(platz.links * faktor_)),
                    static_cast<int>(std::lround(platz.oben * faktor_)));
        }
    }
    if (!ansicht_.FensterSichtbar && isVisible()) hide();
}

void Pruefenster::Zeigen() {
    show();
    raise();
    activateWindow();
}

bool Pruefenster::event(QEvent* e) {
    const bool ergebnis = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && AktivierungZaehlt(this)) Aktiviert();
    return ergebnis;
}

void Pruefenster::Aktiviert() {
    Planer& p = *verbund_.planer;
    PruefFensterAktivieren(p, ansicht_);
    Spiegeln();
}

void Pruefenster::Klick(const QString& name) {
    Planer& p = *verbund_.planer;
    if (name == QLatin1String("OKButton")) {
        OKButClick(ansicht_);
    } else if (name == QLatin1String("Wahlzetteldrucken")) {
        WahlZettelDruckenClick(ansicht_);
    } else if (name == QLatin1String("NotenBerechnungBut")) {
        NotenBerechnungOeffnen();
    } else if (name == QLatin1String("ZweiteFSSek1Box")) {
        ZweiteFSSek1BoxClick(p, ansicht_);
    } else if (name == QLatin1String("I9Sek1Box")) {
        I9Sek1BoxClick(p, ansicht_);
    } else if (name == QLatin1String("AlternativPKCombo")) {
        AlternativPKComboChange(p, ansicht_);
    } else if (name == QLatin1String("OKBut")) {
        FensterDrucker drucker(verbund_, this);
        DruckenButClick(p, ansicht_, drucker);
    } else if (name == QLatin1String("ZurueckBut")) {
        ZurueckButClick(p, ansicht_);
    }
    Spiegeln();
}

void Pruefenster::NotenBerechnungOeffnen() {
    if (verbund_.noten) verbund_.noten->Oeffnen();
}

}  // namespace kl::ui
