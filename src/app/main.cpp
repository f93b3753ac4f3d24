// Program entry: the application, the five windows and the event loop, which
// runs until the main window is closed.
#include <QApplication>
#include <QDate>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/programm.h"

int main(int argc, char** argv) {
    // The usage needs no display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kl::StartHilfe().c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kurslotse.Kurslotse"));
    kl::ui::AnwendungEinrichten();

    // The arguments as bytes (QApplication has taken its own options out of
    // argv): Qt's Unicode copies lose a file name that is not UTF-8.
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const std::optional<kl::Startwunsch> wunsch = kl::ui::StartwunschErmitteln(argumente);
    if (!wunsch) return 0;                     // the teacher-mode start was cancelled in the folder dialog
    if (wunsch->art == kl::StartArt::Hilfe) {  // among Qt's own options
        std::fputs(kl::StartHilfe().c_str(), stdout);
        return 0;
    }
    // Test hook for the screenshot test: show and photograph each window, then
    // end; the pictures are compared with stored ones, so the day is fixed too.
    const QByteArray fotos = qgetenv("KURSLOTSE_BILDSCHIRMFOTOS");
    const QDate fotoTag =
        fotos.isEmpty() ? QDate() : QDate::fromString(QString::fromLatin1(qgetenv("KURSLOTSE_FOTOTAG")), Qt::ISODate);
    kl::ui::Programm programm(0, 0, fotoTag);
    // The switch of the guidance while choosing is remembered between runs; the
    // pictures of the screenshot test show the windows as designed, without it.
    QSettings einstellungen(QStringLiteral("Kurslotse"), QStringLiteral("Kurslotse"));
    const QString hinweiseSchluessel =
        QString::fromUtf8(kl::HinweiseEinstellung.data(), static_cast<qsizetype>(kl::HinweiseEinstellung.size()));
    const bool hinweise = fotos.isEmpty() && einstellungen.value(hinweiseSchluessel, true).toBool();
    programm.anwendung().Senden(kl::FensterInfo, "HinweiseKasten", kl::EreignisArt::Markierung,
                                kl::Eingabe::Haken(hinweise));
    programm.Starten(*wunsch);

    if (!fotos.isEmpty()) {
        QTimer::singleShot(300, &app, [&] {
            const int n = kl::ui::BildschirmfotosSpeichern(programm, QString::fromLocal8Bit(fotos));
            app.exit(n == 5 ? 0 : 1);
        });
    }
    const int ende = app.exec();
    if (fotos.isEmpty()) einstellungen.setValue(hinweiseSchluessel, programm.anwendung().info.HinweiseKasten.markiert);
    return ende;
}
