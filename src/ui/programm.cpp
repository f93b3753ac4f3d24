/*
 * Sets up the Qt application once and builds the program: the planner data, the services, the
 * application logic and the five windows, all linked through one Fensterverbund. The logic starts
 * before the windows are created, and a consistency check over all windows runs last. Start
 * arguments become a start wish, and in teacher mode a directory dialog fills it in; the working
 * directory is changed before any window exists. Screenshots of all five windows can be written to
 * a folder.
 */
#include "ui/programm.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <filesystem>

#include "ui/aufbau.h"
#include "ui/auswahlfenster.h"
#include "ui/dienste.h"
#include "ui/hauptfenster.h"
#include "ui/infofenster.h"
#include "ui/notenfenster.h"
#include "ui/pruefenster.h"
#include "ui/ressourcen.h"
#include "ui/schrift.h"

namespace kl::ui {

char DezimaltrennerAus(const QLocale& ort) {
    // Without a regional setting (C/POSIX) there is no separator of the user's
    // to follow: the comma that every fixed text of the planner assumes.
    if (ort.language() == QLocale::C) return ',';
    const QString punkt = ort.decimalPoint();
    // A single ASCII character is taken as it is, for example '.' for an English locale; a
    // separator that is longer or not ASCII falls back to the comma.
    if (punkt.size() == 1 && punkt.at(0).unicode() < 0x80) return static_cast<char>(punkt.at(0).unicode());
    return ',';
}

void AnwendungEinrichten() {
    // A second Programm in the same process skips the application-wide set-up.
    static bool eingerichtet = false;
    if (eingerichtet) return;
    eingerichtet = true;
    // The program speaks German whatever the desktop's language, so Qt's own
    // dialogs and buttons do too. Without the translation they stay English.
    auto* qt = new QTranslator(qApp);
    // The translator is a child of qApp when it loads; if loading fails it is deleted at once and
    // Qt's texts stay English.
    if (qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // One style everywhere, so that the colours the logic gives the controls show.
    if (QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(stil);
    RessourcenLaden();
    SchriftRegistrieren();
    QApplication::setFont(Tahoma(11));
    AktivierungBeobachten();
}

Programm::Programm(int bildschirmBreite, int bildschirmHoehe, QDate heute)
    : planer_(std::make_unique<Planer>()), stufe_(std::make_unique<StufenDaten>()) {
    AnwendungEinrichten();
    AktivierungZuruecksetzen();
    // A width or height of zero or less means the sizes come from the primary screen, or 1280 ×
    // 800 when there is no screen.
    if (bildschirmBreite <= 0 || bildschirmHoehe <= 0) {
        const QSize g = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1280, 800);
        bildschirmBreite = g.width();
        bildschirmHoehe = g.height();
    }
    // The link is filled before QtDienste and Anwendung are built, because the services take the
    // link itself.
    verbund_.planer = planer_.get();
    verbund_.stufe = stufe_.get();
    verbund_.bildschirmBreite = bildschirmBreite;
    verbund_.bildschirmHoehe = bildschirmHoehe;
    stufe_->Arbeitsverzeichnis = std::filesystem::current_path();
    dienste_ = std::make_unique<QtDienste>(verbund_);
    anwendung_ = std::make_unique<Anwendung>(*planer_, *stufe_, *dienste_);
    verbund_.anwendung = anwendung_.get();
    // An invalid date stands for today.
    const QDate tag = heute.isValid() ? heute : QDate::currentDate();
    anwendung_->Starten(Datum{tag.day(), tag.month(), tag.year()}, bildschirmBreite, bildschirmHoehe,
                        DezimaltrennerAus(QLocale::system()));

    // The windows are built only after Starten, so the constructors mirror a logic that has
    // already been started.
    verbund_.haupt = new Hauptfenster(verbund_);
    verbund_.pruef = new Pruefenster(verbund_);
    verbund_.info = new Infofenster(verbund_);
    verbund_.noten = new Notenfenster(verbund_);
    verbund_.auswahl = new Auswahlfenster(verbund_);
    // The program ends when the main window closes, whatever else is open.
    for (QWidget* w : std::initializer_list<QWidget*>{verbund_.pruef, verbund_.info, verbund_.noten, verbund_.auswahl})
        w->setAttribute(Qt::WA_QuitOnClose, false);
    // The check needs all five windows, so it runs once they all exist.
    StimmigkeitVerlangen(Stimmigkeit());
}

// Joins the logic's own findings, then each window's connection errors and widget check, in window
// order.
std::vector<std::string> Programm::Stimmigkeit() const {
    std::vector<std::string> fehler = Anwendung::Stimmigkeit();
    auto dazu = [&fehler](const std::vector<std::string>& f) { fehler.insert(fehler.end(), f.begin(), f.end()); };
    const Fensterverbund& v = verbund_;
    dazu(v.haupt->Verbindungsfehler());
    dazu(WidgetsPruefen(v.haupt->spiegel(), *anwendung_, FensterHaupt));
    dazu(v.pruef->Verbindungsfehler());
    dazu(WidgetsPruefen(v.pruef->spiegel(), *anwendung_, FensterPruef));
    dazu(v.info->Verbindungsfehler());
    dazu(WidgetsPruefen(v.info->spiegel(), *anwendung_, FensterInfo));
    dazu(v.noten->Verbindungsfehler());
    dazu(WidgetsPruefen(v.noten->spiegel(), *anwendung_, FensterNoten));
    dazu(v.auswahl->Verbindungsfehler());
    dazu(WidgetsPruefen(v.auswahl->spiegel(), *anwendung_, FensterAuswahl));
    return fehler;
}

// The body runs before the unique_ptr members are destroyed, so the windows, which use the planner
// and the logic through the link, go first and in reverse order of creation.
Programm::~Programm() {
    delete verbund_.auswahl;
    delete verbund_.noten;
    delete verbund_.info;
    delete verbund_.pruef;
    delete verbund_.haupt;
}

void Programm::Starten() { verbund_.haupt->showMaximized(); }

void Programm::Starten(const Startwunsch& wunsch) {
    // The file is recorded before the window is shown, so the activation handling that the show
    // starts can find it.
    if (wunsch.art == StartArt::Datei) StartdateiVormerken(*planer_, *stufe_, wunsch.pfad);
    Starten();
    if (wunsch.fehler) {
        const QString text = QString::fromStdString(*wunsch.fehler);
        // A zero timer puts the warning after the event loop has started, over the shown main
        // window instead of before it.
        QTimer::singleShot(0, verbund_.haupt,
                           [this, text] { QMessageBox::warning(verbund_.haupt, QStringLiteral("Kurslotse"), text); });
    }
}

std::optional<Startwunsch> StartwunschErmitteln(const QStringList& argumente) {
    std::vector<std::string> a;
    // encodeName gives the bytes of the file system's local encoding, so paths that are not valid
    // UTF-8 reach the path parser unchanged.
    for (const QString& s : argumente) a.push_back(QFile::encodeName(s).toStdString());
    return StartwunschErmitteln(a);
}

std::optional<Startwunsch> StartwunschErmitteln(const std::vector<std::string>& argumente) {
    Startwunsch w = StartargumenteLesen(argumente, std::filesystem::current_path());
    if (w.art == StartArt::Lehrermodus) {
        const QString gewaehlt =
            QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Stufenverzeichnis wählen"), QDir::homePath());
        // A cancelled directory dialog yields no start wish at all.
        if (gewaehlt.isEmpty()) return std::nullopt;
        w.art = StartArt::Verzeichnis;
        w.pfad = DialogPfad(gewaehlt);
        // The edition plans the coming EF, so the list is looked for there.
        w.fehler = LehrerverzeichnisPruefen(w.pfad, 0);
    }
    std::error_code wechsel;
    if (w.art == StartArt::Verzeichnis) std::filesystem::current_path(w.pfad, wechsel);
    // If the change of directory fails, the program still starts, empty, with a message instead of
    // ending.
    if (w.art == StartArt::Verzeichnis && wechsel) {
        w.fehler = "In das Verzeichnis \"" + w.pfad.string() +
                   "\" kann Kurslotse nicht wechseln. "
                   "Der Planer startet ohne Datei.";
        w.art = StartArt::Leer;
    }
    return w;
}

int BildschirmfotosSpeichern(Programm& programm, const QString& verzeichnis) {
    QDir().mkpath(verzeichnis);
    Fensterverbund& v = programm.fenster();
    struct Foto {
        QWidget* fenster;
        const char* datei;
    };
    const Foto fotos[] = {
        {v.haupt, "TForm1_Hauptfenster.png"}, {v.pruef, "TForm2_Pruefung.png"},  {v.info, "TForm3_Infos.png"},
        {v.noten, "TForm4_Noten.png"},        {v.auswahl, "TForm5_Auswahl.png"},
    };
    int geschrieben = 0;
    for (const Foto& f : fotos) {
        // The grade window is prepared first so that its picture shows a table for the current
        // course path.
        if (f.fenster == v.noten) v.noten->Vorbereiten();
        // The main window is not shown by this loop; only the other four are.
        if (f.fenster != v.haupt) f.fenster->show();
        f.fenster->raise();
        f.fenster->activateWindow();
        // Let the window system map and paint the window.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(25);
        }
        const QPixmap bild = f.fenster->grab();
        // Returns how many of the five pictures were saved; a failed save is only left out of the
        // count.
        if (bild.save(QDir(verzeichnis).filePath(QString::fromLatin1(f.datei)))) ++geschrieben;
    }
    return geschrieben;
}

}  // namespace kl::ui
