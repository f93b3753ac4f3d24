#include "ui/notenfenster.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QHideEvent>
#include <QShowEvent>
#include <cmath>

#include "grades/notenausgabe.h"
#include "grades/notenberechnung.h"
#include "grades/noteneingabe.h"
#include "grades/notenmodell.h"
#include "ui/bausteine.h"
#include "ui/bilder.h"
#include "ui/qtflaeche.h"
#include "ui/schrift.h"

namespace kl::ui {

namespace {

struct PunktKnopf {
    const char* name;
    const char* text;
    int x, y;
};
const PunktKnopf kPunkte[16] = {
    {"P15But", "15 P. (1+)", 8, 8},  {"P14But", "14 P. (1)", 71, 8},   {"P13But", "13 P. (1-)", 134, 8},
    {"P12But", "12 P. (2+)", 8, 39}, {"P11But", "11 P. (2)", 71, 39},  {"P10But", "10 P. (2-)", 134, 39},
    {"P9But", "9 P. (3+)", 8, 70},   {"P8But", "8 P. (3)", 71, 70},    {"P7But", "7 P. (3-)", 134, 70},
    {"P6But", "6 P. (4+)", 8, 101},  {"P5But", "5 P. (4)", 71, 101},   {"P4But", "4 P. (4-)", 134, 101},
    {"P3But", "3 P. (5+)", 8, 132},  {"P2But", "2 P. (5)", 71, 132},   {"P1But", "1 P. (5-)", 134, 132},
    {"P0But", "0 P. (6)", 71, 163},
};

}  // namespace

struct Notenfenster::Logik {
    Notenberechnung nb;
};

namespace {
// Every control of the grade window's view state by its object name.
template <class F> void NotenSteuerelemente(const NotenAnsicht& v, F&& f) {
    f("NotenPanel", v.NotenPanel);
    f("EingabeStartBut", v.EingabeStartBut);
    f("NotenAendernBut", v.NotenAendernBut);
    f("AbiturNoteBerechnenBut", v.AbiturNoteBerechnenBut);
    f("FreudeImage", v.FreudeImage);
    f("TrauerImage", v.TrauerImage);
    f("GewerteteKurseBut", v.GewerteteKurseBut);
    f("NichtGewerteteKurseBut", v.NichtGewerteteKurseBut);
    f("DefiziteBut", v.DefiziteBut);
    f("AbiturPruefungenBut", v.AbiturPruefungenBut);
    f("NotenLoeschenBut", v.NotenLoeschenBut);
    f("SchliessBut", v.SchliessBut);
    f("SpeedButton1", v.SpeedButton1);
    f("ListBox1", v.ListBox1);
    f("Edit1", v.Edit1);
    NotenAnsicht& w = const_cast<NotenAnsicht&>(v);
    for (int punkte = 0; punkte <= 15; ++punkte)
        f(QStringLiteral("P%1But").arg(punkte).toStdString(), w.PunkteBut(punkte));
}
}  // namespace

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

Notenfenster::Notenfenster(Fensterverbund& verbund) : verbund_(verbund), logik_(std::make_unique<Logik>()) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Berechnung Ihrer Abiturnote (Numerus Clausus)"));
    SchriftRegistrieren();
    setFont(Tahoma(11));
    Bauen();
    faktor_ = AufKleinenBildschirmSkalieren(this, QSize(1110, 647), verbund_.bildschirmBreite,
                                            verbund_.bildschirmHoehe);
    if (faktor_ != 1.0) {
        for (const char* bild : {"FreudeImage", "TrauerImage"})
            if (auto* l = findChild<QLabel*>(QString::fromLatin1(bild))) l->setScaledContents(true);
    }
    EntwuerfeMerken(this);
    spiegel_ = std::make_unique<Spiegel>(this);
}

Notenfenster::~Notenfenster() = default;

void Notenfenster::Bauen() {
    flaeche_ = new Notenflaeche(*this, this);
    flaeche_->setObjectName(QStringLiteral("Zeichenflaeche"));
    flaeche_->setGeometry(8, 8, 849, 635);

    auto* panel = NeueTafel(this, "NotenPanel", 871, 8, 202, 201);
    for (const PunktKnopf& k : kPunkte) {
        auto* knopf = NeuerKnopf(panel, k.name, k.x, k.y, 57, 25, QString::fromUtf8(k.text), 11);
        connect(knopf, &QPushButton::clicked, this, [this, n = QString::fromLatin1(k.name)] { Klick(n); });
    }
    struct Knopf {
        const char* name;
        const char* text;
        int x, y, b;
    };
    const Knopf knoepfe[] = {
        {"EingabeStartBut", "Noteneingabe starten", 976, 224, 128},
        {"NotenAendernBut", "Noten verändern", 976, 255, 128},
        {"AbiturNoteBerechnenBut", "Abiturnote berechnen", 976, 287, 128},
        {"GewerteteKurseBut", "Infos zu den gewerteten Kursen", 871, 318, 233},
        {"NichtGewerteteKurseBut", "Infos zu den nicht gewerteten Kursen", 871, 349, 233},
        {"DefiziteBut", "Infos zu den Defiziten und Zulassungspunkten", 871, 380, 233},
        {"AbiturPruefungenBut", "Infos zu Abitur- und Abweichungsprüfungen", 871, 411, 233},
        {"NotenLoeschenBut", "Alle Noten löschen", 871, 443, 233},
        {"SchliessBut", "Notenberechnung schließen", 871, 474, 233},
    };
    for (const Knopf& k : knoepfe) {
        auto* knopf = NeuerKnopf(this, k.name, k.x, k.y, k.b, 25, QString::fromUtf8(k.text), 11);
        connect(knopf, &QPushButton::clicked, this, [this, n = QString::fromLatin1(k.name)] { Klick(n); });
    }
    auto* freude = new QLabel(this);
    freude->setObjectName(QStringLiteral("FreudeImage"));
    freude->setGeometry(871, 224, 99, 88);
    freude->setPixmap(FreudeBild(QSize(88, 88)));
    freude->hide();
    auto* trauer = new QLabel(this);
    trauer->setObjectName(QStringLiteral("TrauerImage"));
    trauer->setGeometry(871, 224, 90, 88);
    trauer->setPixmap(TrauerBild(QSize(88, 88)));
    trauer->hide();
    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("SpeedButton1"));
    bild->setGeometry(871, 512, 233, 131);
    bild->setScaledContents(true);
    bild->setPixmap(DekoBild(QSize(233, 131)));
    auto* liste = NeueListe(this, "ListBox1", 871, 512, 233, 131, 11);
    liste->hide();
    NeuesFeld(this, "Edit1", 871, 512, 233, 21, 11, true)->hide();
}

void Notenfenster::Vorbereiten() { BerechnungVorbereiten(*verbund_.planer, logik_->nb); }

Notenberechnung& Notenfenster::Berechnung() { return logik_->nb; }

void Notenfenster::Oeffnen() {
    Vorbereiten();
    show();
    raise();
    activateWindow();
}

void Notenfenster::Spiegeln() {
    NotenSteuerelemente(logik_->nb.ansicht, [this](const std::string& name, const Steuerelement& s) {
        spiegel_->Spiegeln(name, s);
    });
    flaeche_->update();
}

void Notenfenster::Zeichnen(QPainter& maler, int breite, int hoehe) {
    // The table keeps its design coordinates; a smaller window draws it smaller.
    maler.scale(faktor_, faktor_);
    QtFlaeche flaeche(maler, breite / faktor_, hoehe / faktor_);
    Bildschirmausgabe(flaeche, verbund_.planer->z, logik_->nb, verbund_.planer->a.Dezimaltrenner);
}

QPoint Notenfenster::Entwurfspunkt(int x, int y) const {
    return {static_cast<int>(std::floor(x / faktor_)), static_cast<int>(std::floor(y / faktor_))};
}

void Notenfenster::Mausklick(int x, int y) {
    const QPoint p = Entwurfspunkt(x, y);
    if (ZeichenflaecheMouseDown(verbund_.planer->z, logik_->nb, p.x(), p.y())) Spiegeln();
}

void Notenfenster::Mausbewegung(int x, int y) {
    const QPoint p = Entwurfspunkt(x, y);
    ZeichenflaecheMouseMove(verbund_.planer->z, logik_->nb, p.x(), p.y());
    spiegel_->Spiegeln("Edit1", logik_->nb.ansicht.Edit1);
}

bool Notenfenster::event(QEvent* e) {
    const bool ergebnis = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && AktivierungZaehlt(this)) {
        NotenfensterAktivieren(logik_->nb);
        // Opening the window activates it before its table is first painted,
        // and the painted start state has the last word: with no mark missing
        // "Noteneingabe starten" stays hidden.
        if (gezeigt_) StartzustandSetzen(verbund_.planer->z, logik_->nb);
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
        StartzustandSetzen(verbund_.planer->z, logik_->nb);
        gezeigt_ = true;
        Spiegeln();
    }
}

void Notenfenster::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) gezeigt_ = false;
}

void Notenfenster::Klick(const QString& name) {
    LaufbahnZustand& z = verbund_.planer->z;
    Notenberechnung& nb = logik_->nb;
    if (name.startsWith(u'P') && name.endsWith(QLatin1String("But"))) {
        bool ok = false;
        const int punkte = name.mid(1, name.size() - 4).toInt(&ok);
        if (ok) NoteSetzen(z, nb, punkte);
    } else if (name == QLatin1String("EingabeStartBut")) {
        EingabeStartButClick(z, nb);
    } else if (name == QLatin1String("NotenAendernBut")) {
        NotenAendernButClick(nb);
    } else if (name == QLatin1String("AbiturNoteBerechnenBut")) {
        // The project course's marks are made equal first, and the student reads
        // why on the redrawn table before the evaluation and its picture appear.
        FehlendeNotenZaehlen(z, nb.ansicht);
        if (nb.ansicht.FehlendeNoten == 0) {
            const std::string meldung = ProjektkursNoteAngleichen(z);
            if (!meldung.empty()) {
                Spiegeln();
                flaeche_->repaint();
                QMessageBox::information(this, windowTitle(), QString::fromStdString(meldung));
            }
        }
        const std::string spaet = AbiturNoteBerechnenButClick(z, nb);
        Spiegeln();
        if (!spaet.empty()) QMessageBox::information(this, windowTitle(), QString::fromStdString(spaet));
    } else if (name == QLatin1String("GewerteteKurseBut")) {
        GewerteteKurseButClick(nb);
    } else if (name == QLatin1String("NichtGewerteteKurseBut")) {
        NichtGewerteteKurseButClick(nb);
    } else if (name == QLatin1String("DefiziteBut")) {
        DefiziteButClick(nb);
    } else if (name == QLatin1String("AbiturPruefungenBut")) {
        AbiturPruefungenButClick(nb);
    } else if (name == QLatin1String("NotenLoeschenBut")) {
        const auto antwort = QMessageBox::information(
            this, windowTitle(), QString::fromUtf8(NotenLoeschenFrage.data(), NotenLoeschenFrage.size()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        NotenLoeschenClick(z, nb, antwort == QMessageBox::Yes);
    } else if (name == QLatin1String("SchliessBut")) {
        close();
    }
    Spiegeln();
}

}  // namespace kl::ui
