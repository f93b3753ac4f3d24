// Program entry: the application, the five windows and the event loop, which
// runs until the main window is closed.
#include <QApplication>
#include <QDate>
#include <QTimer>

#include "ui/programm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Test hook for the screenshot test: show and photograph each window, then
    // end; the pictures are compared with stored ones, so the day is fixed too.
    const QByteArray fotos = qgetenv("KURSLOTSE_BILDSCHIRMFOTOS");
    const QDate fotoTag = fotos.isEmpty() ? QDate()
                                          : QDate::fromString(QString::fromLatin1(qgetenv("KURSLOTSE_FOTOTAG")),
                                                              Qt::ISODate);
    kl::ui::Programm programm(0, 0, fotoTag);
    programm.Starten();

    if (!fotos.isEmpty()) {
        QTimer::singleShot(300, &app, [&] {
            const int n = kl::ui::BildschirmfotosSpeichern(programm, QString::fromLocal8Bit(fotos));
            app.exit(n == 5 ? 0 : 1);
        });
    }
    return app.exec();
}
