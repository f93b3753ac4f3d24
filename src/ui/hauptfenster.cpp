#include "ui/hauptfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <cmath>

#include "files/stufe.h"
#include "ui/bausteine.h"
#include "ui/bilder.h"
#include "ui/infofenster.h"
#include "ui/logik.h"
#include "ui/programmteile.h"
#include "ui/pruefenster.h"
#include "ui/schrift.h"

namespace kl::ui {

namespace {

const QColor kRot(255, 0, 0), kLime(0, 255, 0), kOrange(250, 160, 0), kGruen(0, 128, 0), kGelb(255, 255, 0),
    kAqua(0, 255, 255), kFuchsia(255, 0, 255), kSilber(192, 192, 192), kInaktiv(191, 205, 219),
    kMenueText(0, 0, 0);

// One grid row: caption, choice control, written box, the three year cells
// (nullptr: none), the Abitur field and the design colour of the cells.
struct RasterZeile {
    const char* titelName;
    const char* titel;
    const char* wahl;
    const char* box;
    const char* zellen[3];
    const char* abi;
    int y;
    QColor farbe;
};

const RasterZeile kZeilen[] = {
    {"FS1Titel", "1. Fremdspr.", "WahlFS1", "FS1BoxSchriftl", {"FS11", "FS12", "FS13"}, "AbiFS1", 83, kRot},
    {"FS20", "2. Fremdspr.", "WahlFS2", "FS2BoxSchriftl", {"FS21", "FS22", "FS23"}, "AbiFS2", 121, kRot},
    {"NW1Titel", "1. Naturwiss.", "WahlNW1", "NW1BoxSchriftl", {"NW11", "NW12", "NW13"}, "AbiNW1", 159, kLime},
    {"NW20", "2. Naturwiss.", "WahlNW2", "NW2BoxSchriftl", {"NW21", "NW22", "NW23"}, "AbiNW2", 197, kLime},
    {"DeTitel", "Deutsch", nullptr, "DeuBoxSchriftl", {"Deu1", "Deu2", "Deu3"}, "AbiDeu", 235, kOrange},
    {"MaTitel", "Mathematik", nullptr, "MaBoxSchriftl", {"Edit15", "Edit16", "Edit17"}, "AbiMa", 273, kGruen},
    {"SpTitel", "Sport", nullptr, "SpBoxSchriftl", {"SP1", "Sp2", "Sp3"}, "AbiSp", 311, kInaktiv},
    {"GWTitel", "Gesell.wiss.", "WahlGW", "GWBoxSchriftl", {"GW1", "GW2", "GW3"}, "AbiGW", 349, kGelb},
    {"EtTitel", "Ethisches Fach", "WahlEt", "EtBoxSchriftl", {"Et1", "Et2", "Et3"}, "AbiEt", 387, kAqua},
    {"KMTitel", "Künstleri. Fach", "WahlKM", "KMBoxSchriftl", {"KM1", "KM2", "KM3"}, "AbiKM", 423, kFuchsia},
    {"Wa1Titel", "1. WahlFach", "WahlWa1", "Wa1BoxSchriftl", {"Wa11", "Wa12", "Wa13"}, "AbiWa1", 461, kSilber},
    {"Wa20", "2. WahlFach", "WahlWa2", "Wa2BoxSchriftl", {"Wa21", nullptr, nullptr}, nullptr, 500, kSilber},
    {"VK10", "Vertief.ku. Jg10", "WahlVK10", "Wa3BoxSchriftl", {"VK11", nullptr, nullptr}, nullptr, 539, kSilber},
    {"PK0", "Projektkurs", "WahlPK", nullptr, {nullptr, "PK1", nullptr}, nullptr, 577, kSilber},
};

// Info buttons from top to bottom with the topic index each one shows.
struct InfoKnopf {
    const char* name;
    const char* text;
    int thema;
};
const InfoKnopf kInfoKnoepfe[] = {
    {"LeistungsKurseBut", "Leistungskurse", 3},     {"VertiefungsKurseBut", "Vertiefungskurse", 0},
    {"ProjektkurseBut", "Projektkurse", 1},         {"VersetzungBut", "Versetzung ", 4},
    {"ErlaubteDefiziteBut", "erlaubte Defizite", 2}, {"ZentralePruefungBut", "Zentrale Prüfung", 5},
    {"AbiturfaecherBut", "Abiturfächer", 6},        {"SchwerpunktBut", "Schwerpunkt", 7},
    {"StundenzahlBut", "Stundenzahlen", 8},         {"ZusatzkurseBut", "Zusatzkurs u. Q2", 9},
    {"Button8", "Klausurwahl", 10},
};

constexpr int kCellX[3] = {466, 624, 780};

char Dezimaltrenner() {
    const QString punkt = QLocale::system().decimalPoint();
    if (punkt.size() == 1 && punkt.at(0).unicode() < 0x80) return static_cast<char>(punkt.at(0).unicode());
    return ',';
}

std::string S(const QString& q) { return q.toStdString(); }

}  // namespace

void EAFehlerZeigen(QWidget* eltern, const QString& meldung) {
    QMessageBox::warning(eltern, QStringLiteral("Fehler"), meldung);
}

Hauptfenster::Hauptfenster(Fensterverbund& verbund) : verbund_(verbund) {
    setObjectName(QStringLiteral("TForm1"));
    SchriftRegistrieren();
    Bauen();

    Planer& p = *verbund_.planer;
    const QDate heute = verbund_.heute.isValid() ? verbund_.heute : QDate::currentDate();
    logik::Erzeugen(p, Datum{heute.day(), heute.month(), heute.year()}, verbund_.bildschirmBreite,
                    verbund_.bildschirmHoehe, Dezimaltrenner());
    LehrerAnsichtStarten(p.v);

    // Other screens: everything is scaled by the smaller of the two ratios,
    // the factor the logic also applies to the widths it sets.
    const double f = static_cast<double>(p.a.Skalierung);
    SteuerelementeSkalieren(flaeche_, f);
    flaeche_->setFixedSize(static_cast<int>(std::lround(1276 * f)), static_cast<int>(std::lround(756 * f)));
    EntwuerfeMerken(flaeche_);
    spiegel_ = std::make_unique<Spiegel>(flaeche_);
    Verbinden();
    Spiegeln();
    aenderungen_.Merken(p);
    // A window that loses the focus to another one of ours was active: the
    // next activation is a real one again.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (w && w != windowHandle()) ersteAktivierungErledigt_ = false;
    });
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::Bauen() {
    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("Wegmarker2028G9"));
    flaeche_->setFixedSize(1276, 756);
    setCentralWidget(flaeche_);
    QWidget* f = flaeche_;
    f->setFont(Tahoma(21));

    // Above the grid
    auto* schwerpunkt = NeueAuswahl(f, "Schwerpunkt", 8, 8, 433, 33, 21);
    schwerpunkt->setEditable(true);
    NeuerKnopf(f, "Button2", 464, 8, 152, 33, QStringLiteral("Fächer löschen"), 21,
               QStringLiteral("Löscht alle bisher eingegebenen Fächer"));
    NeuerKnopf(f, "Button1", 624, 8, 176, 33, QStringLiteral("Abifächer löschen"), 21,
               QStringLiteral("Löscht alle bisher eingegebenen Abiturfächer"));
    NeuerKnopf(f, "AbiFaecherPruefen", 808, 8, 168, 33, QStringLiteral("Laufbahn Prüfen"), 21,
               QStringLiteral("Prüft die Laufbahn und ermöglicht den Ausdruck des Wahlzettels"));
    NeuerKnopf(f, "AufraeumenBut", 984, 8, 284, 33, QStringLiteral("leere Abiturfächer verbergen"), 21,
               QStringLiteral("Blendet nicht gewählte Abiturfächer aus"));
    NeuesLabel(f, "VersionsLab", 8, 47, QString(), 21);
    NeuerKnopf(f, "ScanBut", 1094, 47, 60, 33, QStringLiteral("Scan"), 21,
               QStringLiteral("Scannt den Barcode der Wahlzettel mit einem Barcodescanner"));
    NeuerKnopf(f, "Button3", 1160, 47, 108, 33, QStringLiteral("Öffnen"), 21,
               QStringLiteral("Öffnet eine abgespeicherte Fächerkombination"));
    NeuerKnopf(f, "Button5", 1160, 82, 108, 33, QStringLiteral("Speichern"), 21,
               QStringLiteral("Speichert die aktuelle Fächerkombination ab"));

    // Column headers and the bars between the columns
    NeuesLabel(f, "KlausurLab", 384, 49, QStringLiteral("Klausur"), 19);
    NeuesLabel(f, "JgStEFLab", 466, 44, QStringLiteral("JgSt EF (11)"), 25);
    NeuesLabel(f, "JgStQ1Lab", 621, 47, QStringLiteral("JgSt Q1 (12)"), 25);
    NeuesLabel(f, "JgStQ2Lab", 780, 47, QStringLiteral("JgSt Q2 (13)"), 25);
    NeuesLabel(f, "AbiturfaecherLab", 943, 47, QStringLiteral("Abiturfächer"), 27);
    const int balkenX[4] = {455, 612, 769, 927};
    for (int i = 0; i < 4; ++i) {
        auto* balken = new QFrame(f);
        balken->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        balken->setGeometry(balkenX[i], 47, 10, 606);
        HintergrundSetzen(balken, kMenueText);
    }

    // The grid rows
    for (const RasterZeile& z : kZeilen) {
        NeuesLabel(f, z.titelName, 24, z.y + 4, QString::fromUtf8(z.titel), 21);
        if (z.wahl) NeueAuswahl(f, z.wahl, 181, z.y, 197, 33, 21);
        if (z.box) {
            auto* box = NeuerKasten(f, z.box, 384, z.y + 8, 71, 17, QStringLiteral("schriftl."), 13);
            if (QLatin1String(z.box) == QLatin1String("NW1BoxSchriftl")) SchriftfarbeSetzen(box, kRot);
        }
        for (int j = 0; j < 3; ++j) {
            if (!z.zellen[j]) continue;
            NeuesFeld(f, z.zellen[j], kCellX[j], z.y, 145, 32, 20, true, z.farbe);
        }
        if (z.abi) {
            auto* abi = NeueAuswahl(f, z.abi, 940, z.y, 210, 32, 19);
            HintergrundSetzen(abi, z.farbe);
        }
    }
    // Sport: the substitute's halves and the button that opens its panel
    NeuesFeld(f, "Sp1a", 540, 311, 70, 32, 20, true, kInaktiv)->hide();
    NeuesFeld(f, "SP2a", 698, 311, 70, 32, 20, true, kInaktiv)->hide();
    NeuesFeld(f, "Sp3a", 854, 311, 70, 32, 20, true, kInaktiv)->hide();
    NeuerKnopf(f, "ErsatzfachBut", 96, 320, 75, 25, QStringLiteral("Ersatzfach"), 13);
    NeueListe(f, "ListBox1", 181, 239, 197, 97, 11);
    // Additional courses in Q2
    NeuesFeld(f, "ZK13", 780, 500, 145, 32, 20, true, kGelb);
    NeuesFeld(f, "ZK23", 780, 539, 145, 32, 20, true, kGelb);
    // Row VK3 (in-depth course in Q2.2), hidden until chosen
    NeuesLabel(f, "VK30", 25, 622, QStringLiteral("Vertief.ku. Jg12"), 21)->hide();
    NeueAuswahl(f, "WahlVK30", 181, 620, 197, 33, 21)->hide();
    NeuesFeld(f, "VK33", 844, 620, 81, 33, 20, true, kSilber)->hide();

    // Hours panel
    auto* panel1 = NeueTafel(f, "Panel1", 1152, 121, 120, 140);
    NeuesLabel(panel1, "StundenzahlLab", 8, 4, QStringLiteral("Stundenzahl"), 16, true);
    NeuesLabel(panel1, "Q1Q2Lab", 8, 24, QStringLiteral("Q1 und Q2:"), 16, true);
    NeuesFeld(panel1, "StuDiffQualiEdit", 8, 48, 33, 26, 16, true)->setFont(Tahoma(16, true));
    NeuesLabel(panel1, "StundenLabel", 46, 52, QString(), 16);
    NeuesLabel(panel1, "VielWenigLabel", 8, 78, QString(), 16);
    NeuesLabel(panel1, "KursAbwahlLabel", 8, 100, QString(), 12, true);
    NeuesLabel(panel1, "AbwaehlbarLab", 8, 118, QStringLiteral("abwählbar"), 12);

    // Info panel
    auto* info = NeueTafel(f, "InfoPanel", 1152, 267, 120, 355);
    NeuesLabel(info, "InfosLab", 5, 4, QStringLiteral("Infos:"), 16, true);
    int y = 28;
    for (const InfoKnopf& k : kInfoKnoepfe) {
        NeuerKnopf(info, k.name, 5, y, 110, 25, QString::fromUtf8(k.text), 13);
        y += 29;
    }
    auto* bild = new QLabel(f);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setGeometry(952, 501, 186, 121);
    bild->setScaledContents(true);
    bild->setPixmap(DekoBild(QSize(186, 121)));

    // Below the grid
    NeuesLabel(f, "Offenhaltung1", 624, 500, QString(), 15);
    NeuesLabel(f, "Offenhaltung2", 624, 525, QString(), 15);
    NeuesLabel(f, "Offenhaltung3", 624, 550, QString(), 15);
    NeuesLabel(f, "AbwEFLab", 466, 572, QStringLiteral("Abwahl 2. Wahlfa:"), 16, false, kGruen)->hide();
    NeueAuswahl(f, "AbwEFBox", 466, 592, 135, 27, 16)->hide();
    NeuesLabel(f, "KlausurwahlLab1", 384, 593, QStringLiteral("Klausur-"), 15, true);
    NeuesLabel(f, "KlausurwahlLab2", 384, 611, QStringLiteral("wahl für "), 15, true);
    NeuesLabel(f, "StufentextLabel", 384, 629, QString(), 15, true);
    NeuesLabel(f, "StundenzahlLabelEF", 466, 620, QString(), 13);
    NeuesLabel(f, "StundenzahlLabelQ1", 624, 620, QString(), 13);
    NeuesLabel(f, "StundenzahlLabelQ2", 780, 577, QString(), 13);
    NeuesLabel(f, "KurszahlEFLab", 466, 636, QString(), 13);
    NeuesLabel(f, "KurszahlQ1Lab", 624, 636, QString(), 13);
    NeuesLabel(f, "KurszahlQ2Lab", 780, 594, QString(), 13);
    NeuesLabel(f, "StufenLabel", 943, 628, QString(), 16);

    NeuesLabel(f, "VK10EntLab", 25, 660, QStringLiteral("Vertief.ku. in EF:"), 21);
    NeueAuswahl(f, "VK10EntBox", 195, 659, 401, 27, 19);
    NeuesLabel(f, "AbwKMLab", 602, 660, QStringLiteral("Abwahl Kun./Mus./Lit.:"), 21, false, kGruen);
    NeueAuswahl(f, "AbwKMBox", 820, 659, 150, 27, 19);
    NeuesLabel(f, "AbwEtLab", 980, 660, QStringLiteral("Abwahl Rel./Phil.:"), 21, false, kGruen);
    NeueAuswahl(f, "AbwEtBox", 1160, 659, 110, 27, 19);
    NeuesLabel(f, "PKEntLab", 25, 696, QStringLiteral("Projektk./ Wahlf. in Q1:"), 21);
    NeueAuswahl(f, "PKEntBox", 245, 696, 150, 27, 19);
    NeuesLabel(f, "LitJNLab", 404, 696, QStringLiteral("künstl. Fa. in Q2:"), 21);
    NeueAuswahl(f, "LitJNBox", 569, 696, 150, 27, 19);
    NeuesLabel(f, "VK12JNLab", 724, 696, QStringLiteral("Vertiefungsk. in Q2.2:"), 21);
    NeueAuswahl(f, "VK12JNBox", 928, 696, 57, 27, 19);
    NeuesLabel(f, "AbwWa1Lab", 992, 696, QStringLiteral("Abwahl 1. Wahlf.:"), 21, false, kGruen);
    NeueAuswahl(f, "AbwWa1Box", 1160, 696, 110, 27, 19);

    NeuesLabel(f, "KennungsLab", 28, 732, QString(), 12);
    NeuesLabel(f, "DatumLab", 466, 733, QString(), 16);
    NeuesLabel(f, "LehrerVersionsLab", 602, 733, QString(), 16);
    NeuerKnopf(f, "VorherigerSchuelerBut", 763, 727, 155, 25, QStringLiteral("vorheriger Schüler"), 16);
    NeuerKnopf(f, "NaechsterSchuelerBut", 926, 727, 145, 25, QStringLiteral("nächster Schüler"), 16);
    NeuerKnopf(f, "ImStufenVerzeichnisSuchenBut", 1078, 727, 190, 25, QStringLiteral("in Verzeichnis EF suchen"), 16)
        ->hide();

    // Substitute panel (overlays the grid)
    auto* ersatz = NeueTafel(f, "ErsatzfachPanel", 145, 234, 256, 270);
    NeuesLabel(ersatz, "ErsatzfachTitelLab", 10, 8, QStringLiteral("Ersatzfach für Sport:"), 16, true);
    NeueAuswahl(ersatz, "WahlErsatzfach", 10, 34, 236, 27, 16);
    NeuesLabel(ersatz, "VonJgStLab", 10, 79, QStringLiteral("von JgSt:"), 16);
    NeueAuswahl(ersatz, "ErsatzFachStartBox", 110, 75, 90, 27, 16);
    NeuesLabel(ersatz, "BisJgStLab", 10, 117, QStringLiteral("bis JgSt:"), 16);
    NeueAuswahl(ersatz, "ErsatzFachEndeBox", 110, 113, 90, 27, 16);
    NeuerKnopf(ersatz, "ErsatzfachWaehlen", 10, 170, 236, 30, QStringLiteral("Ersatzfach wählen"), 16);
    NeuerKnopf(ersatz, "ErsatzfachLoeschen", 10, 215, 236, 30, QStringLiteral("Ersatzfach löschen"), 16);
    ersatz->hide();

    // Scan panel (overlays the grid; teacher mode)
    auto* scan = NeueTafel(f, "ScanPanel", 554, 121, 518, 423);
    NeuesLabel(scan, "ScanTitelLab", 16, 12, QStringLiteral("Scannen mit dem Barcodescanner:"), 19, true);
    auto* speichern = NeuerKasten(scan, "SpeichernCheckBox", 16, 44, 486, 21,
                                  QStringLiteral("automatisch speichern unter dem Schülernamen"), 15);
    speichern->setChecked(true);
    NeuerKasten(scan, "NachScanZurueckCheckBox", 16, 68, 486, 21,
                QStringLiteral("nach einem Scan direkt zurück zur Hauptseite"), 15);
    NeuesLabel(scan, "ScanZahlLab", 16, 100, QString(), 15);
    NeuesLabel(scan, "ScanSchuelerLab", 16, 124, QString(), 15);
    NeuesLabel(scan, "ScanVerzeichnisLab", 16, 148, QString(), 15);
    NeuesFeld(scan, "ScanEdit", 16, 180, 330, 30, 16, false);
    NeuerKnopf(scan, "Button6", 356, 180, 146, 30, QStringLiteral("Scantext löschen"), 15);
    NeuerKnopf(scan, "Button7", 16, 224, 486, 30, QStringLiteral("Scanfenster schließen"), 15);
    NeuesLabel(scan, "SpeicherNameLab", 16, 276, QStringLiteral("letzter Speichername:"), 15);
    NeuesLabel(scan, "ScanLab", 16, 304, QStringLiteral("letzter Scan:"), 15);
    NeuesLabel(scan, "ScanTextIntLab", 16, 340, QStringLiteral("Codefolge"), 9);
    scan->hide();
}

void Hauptfenster::Verbinden() {
    const auto kinder = flaeche_->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        const QString name = w->objectName();
        if (name.isEmpty()) continue;
        if (auto* k = qobject_cast<QPushButton*>(w)) {
            connect(k, &QPushButton::clicked, this, [this, name] { Klick(name); });
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            connect(c, &QCheckBox::clicked, this, [this, name](bool an) { Markiert(name, an); });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            connect(c, &QComboBox::activated, this, [this, name](int i) { IndexGewaehlt(name, i); });
            if (c->lineEdit())
                connect(c->lineEdit(), &QLineEdit::textEdited, this,
                        [this, name](const QString& t) { TextGeaendert(name, t); });
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly() &&
                                                          !qobject_cast<QComboBox*>(e->parentWidget())) {
            connect(e, &QLineEdit::textEdited, this, [this, name](const QString& t) { TextGeaendert(name, t); });
        }
    }
}

template <class F> void Hauptfenster::Schritt(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        EAFehlerZeigen(this, QString::fromUtf8(e.what()));
    }
    Spiegeln();
}

void Hauptfenster::Spiegeln() {
    const Planer& p = *verbund_.planer;
    // Every step ends here, so a file read or written in it becomes the reference.
    aenderungen_.Abgleichen(p);
    spiegel_->AlleSpiegeln(p.v);
    if (!p.v.Fenstertitel.empty()) setWindowTitle(QString::fromStdString(p.v.Fenstertitel));
}

void Hauptfenster::Klick(const QString& name) {
    for (const InfoKnopf& k : kInfoKnoepfe) {
        if (name == QLatin1String(k.name)) {
            InfoZeigen(k.thema);
            return;
        }
    }
    if (name == QLatin1String("AbiFaecherPruefen")) return LaufbahnPruefen();
    if (name == QLatin1String("Button3")) return DateiLaden();
    if (name == QLatin1String("Button5")) return DateiSpeichern();
    if ((name == QLatin1String("Button2") || name == QLatin1String("Button1")) && !LoeschenBestaetigt(name)) return;
    // Stepping through the year group loads the next student's file over this one.
    if ((name == QLatin1String("NaechsterSchuelerBut") || name == QLatin1String("VorherigerSchuelerBut")) &&
        !PlanungVerlassenDarf(Verlassen::Oeffnen))
        return;
    if (name == QLatin1String("ScanBut")) return ScanOeffnen();
    if (ProgrammteilKlick(verbund_, this, name)) {
        Spiegeln();
        if (name == QLatin1String("Button6")) ScanFokus();
        return;
    }
    Schritt([&] { logik::Klicken(*verbund_.planer, S(name)); });
}

bool Hauptfenster::Abweichend(const QString& name) const {
    const std::string n = S(name);
    const Steuerelement* s = verbund_.planer->v.Finde(n);
    const QWidget* w = spiegel_->Finde(n);
    return s == nullptr || w == nullptr || WertWeichtAb(w, *s);
}

void Hauptfenster::TextGeaendert(const QString& name, const QString& text) {
    if (!Abweichend(name)) return;
    if (ProgrammteilText(verbund_, this, name, text)) {
        Spiegeln();
        return;
    }
    Schritt([&] { logik::TextAendern(*verbund_.planer, S(name), S(text)); });
}

void Hauptfenster::IndexGewaehlt(const QString& name, int index) {
    if (!Abweichend(name)) return;
    Schritt([&] { logik::IndexWaehlen(*verbund_.planer, S(name), index); });
}

void Hauptfenster::Markiert(const QString& name, bool an) {
    if (!Abweichend(name)) return;
    if (ProgrammteilMarkiert(verbund_, this, name, an)) {
        Spiegeln();
        // So that the next scan lands in the scan field again.
        ScanFokus();
        return;
    }
    Schritt([&] { logik::Markieren(*verbund_.planer, S(name), an); });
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
    if (PlanungVerlassenDarf(Verlassen::Beenden)) {
        e->accept();
    } else {
        e->ignore();
    }
}

bool Hauptfenster::PlanungVerlassenDarf(Verlassen wie) {
    if (!Geaendert()) return true;
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Kurslotse"),
                      wie == Verlassen::Beenden ? QStringLiteral("Ihre Planung wurde geändert. Vor dem Beenden speichern?")
                                                : QStringLiteral("Ihre Planung wurde geändert. Vor dem Öffnen speichern?"),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    frage.setObjectName(QStringLiteral("AenderungenFrage"));
    frage.button(QMessageBox::Save)->setText(QStringLiteral("Speichern"));
    frage.button(QMessageBox::Discard)->setText(QStringLiteral("Nicht speichern"));
    frage.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    frage.setDefaultButton(QMessageBox::Save);
    frage.setEscapeButton(QMessageBox::Cancel);
    switch (frage.exec()) {
    case QMessageBox::Discard: return true;
    case QMessageBox::Save:
        DateiSpeichern();
        // A cancelled save dialog or a failed write keeps the planning open.
        return !Geaendert();
    default: return false;
    }
}

bool Hauptfenster::LoeschenBestaetigt(const QString& name) {
    if (!LoeschenAendertEtwas(*verbund_.planer, S(name))) return true;
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Kurslotse"),
                      name == QLatin1String("Button2") ? QStringLiteral("Alle gewählten Fächer löschen?")
                                                       : QStringLiteral("Alle Abiturfächer löschen?"),
                      QMessageBox::Yes | QMessageBox::Cancel, this);
    frage.setObjectName(QStringLiteral("LoeschenFrage"));
    frage.button(QMessageBox::Yes)->setText(QStringLiteral("Löschen"));
    frage.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    frage.setDefaultButton(QMessageBox::Cancel);
    return frage.exec() == QMessageBox::Yes;
}

void Hauptfenster::Aktiviert() {
    // A dialog opened by the start modes re-activates the window when it closes.
    if (inAktivierung_) return;
    inAktivierung_ = true;
    aktiviertGelaufen_ = true;
    ++aktivierungen_;
    Schritt([&] { ProgrammteilAktivierung(verbund_, this); });
    inAktivierung_ = false;
}

void Hauptfenster::LaufbahnPruefen() {
    Planer& p = *verbund_.planer;
    const int w = verbund_.bildschirmBreite, h = verbund_.bildschirmHoehe;
    Schritt([&] { logik::AbiFaecherPruefen(p); });
    if (!verbund_.pruef) return;
    // The check window's place comes from the screen: its left edge from the
    // height and its top edge from the width.
    verbund_.pruef->resize(static_cast<int>(std::lround(w * 0.8)), static_cast<int>(std::lround(h * 0.9)));
    verbund_.pruef->move(static_cast<int>(std::lround(h * 0.05)), static_cast<int>(std::lround(w * 0.03)));
    verbund_.pruef->Zeigen();
}

void Hauptfenster::InfoZeigen(int thema) {
    if (!verbund_.info) return;
    const int w = verbund_.bildschirmBreite, h = verbund_.bildschirmHoehe;
    verbund_.info->ThemaSetzen(thema);
    verbund_.info->resize(static_cast<int>(std::lround(w * 0.9)), static_cast<int>(std::lround(h * 0.9)));
    verbund_.info->move(static_cast<int>(std::lround(h * 0.05)), static_cast<int>(std::lround(w * 0.05)));
    verbund_.info->show();
    verbund_.info->raise();
    verbund_.info->activateWindow();
}

void Hauptfenster::DateiLaden() {
    if (!PlanungVerlassenDarf(Verlassen::Oeffnen)) return;
    Schritt([&] { ProgrammteilDateiLaden(verbund_, this); });
}
void Hauptfenster::DateiSpeichern() { Schritt([&] { ProgrammteilDateiSpeichern(verbund_, this); }); }

void Hauptfenster::ScanOeffnen() {
    Schritt([&] { ProgrammteilKlick(verbund_, this, QStringLiteral("ScanBut")); });
    ScanFokus();
}

void Hauptfenster::ScanFokus() {
    if (QWidget* e = spiegel_->Finde("ScanEdit"); e && e->isVisible()) e->setFocus();
}

}  // namespace kl::ui
