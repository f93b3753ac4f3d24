// Program entry: the application, the five windows and the event loop, which
// runs until the main window is closed.
#include <QApplication>
#include <QTimer>

#include "ui/programm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kl::ui::Programm programm;
    programm.Starten();

    // Test hook for the screenshot test: show and photograph each window, then end.
    const QByteArray fotos = qgetenv("KURSLOTSE_BILDSCHIRMFOTOS");
    if (!fotos.isEmpty()) {
        QTimer::singleShot(300, &app, [&] {
            const int n = kl::ui::BildschirmfotosSpeichern(programm, QString::fromLocal8Bit(fotos));
            app.exit(n == 5 ? 0 : 1);
        });
    }
    return app.exec();
}
