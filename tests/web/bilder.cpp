// Writes the windows' drawn pictures as PNG files for the web page, which shows
// them as images: kurslotse-bilder ZIELORDNER. The committed copies in web/bilder
// are checked against a fresh run (ctest), so the page never shows stale ones.
#include "ui/bilder.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: kurslotse-bilder ZIELORDNER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    // The sizes the grade window and the main window show them at.
    const bool ok = kl::ui::FreudeBild(QSize(88, 88)).save(ziel.filePath(QStringLiteral("Freude.png"))) &&
                    kl::ui::TrauerBild(QSize(88, 88)).save(ziel.filePath(QStringLiteral("Trauer.png"))) &&
                    kl::ui::DekoBild(QSize(233, 131)).save(ziel.filePath(QStringLiteral("Deko.png")));
    if (!ok) std::fprintf(stderr, "Bilder konnten nicht geschrieben werden\n");
    return ok ? 0 : 1;
}
