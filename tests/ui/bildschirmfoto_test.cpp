// The program in a real X server: Xvfb at 1280 x 800 started by the test, the
// planner run with its screenshot hook, and the five PNG files checked for
// content. The pictures stay in the build directory for a look by eye.
#include <QImage>
#include <QProcess>
#include <QSet>

#include "ui_umgebung.h"

namespace kl::test {
namespace {

// A display number that no X server uses yet.
int FreieAnzeige() {
    for (int n = 71; n < 120; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return n;
    }
    return -1;
}

TEST(Bildschirmfoto, FuenfFensterImEchtenXServer) {
    const int anzeige = FreieAnzeige();
    ASSERT_GT(anzeige, 0);
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(anzeige), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")});
    ASSERT_TRUE(xvfb.waitForStarted(10000)) << "Xvfb fehlt";
    // Wait until the server accepts connections.
    const QString sockel = QStringLiteral("/tmp/.X11-unix/X%1").arg(anzeige);
    for (int i = 0; i < 100 && !QFile::exists(sockel); ++i) QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(sockel));

    const QString verzeichnis = QStringLiteral(KL_FOTOS);
    QDir(verzeichnis).removeRecursively();
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(anzeige));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("KURSLOTSE_BILDSCHIRMFOTOS"), verzeichnis);
    programm.setProcessEnvironment(umgebung);
    programm.setWorkingDirectory(QDir::tempPath());
    programm.start(QStringLiteral(KL_PROGRAMM), {});
    const bool fertig = programm.waitForFinished(120000);
    if (!fertig) programm.kill();
    xvfb.terminate();
    if (!xvfb.waitForFinished(5000)) xvfb.kill();
    ASSERT_TRUE(fertig) << programm.readAllStandardError().toStdString();
    EXPECT_EQ(programm.exitCode(), 0) << programm.readAllStandardError().toStdString();

    struct Foto {
        const char* datei;
        QSize mindestens;
    };
    const Foto fotos[] = {
        {"TForm1_Hauptfenster.png", {1270, 750}}, {"TForm2_Pruefung.png", {900, 600}},
        {"TForm3_Infos.png", {1000, 600}},        {"TForm4_Noten.png", {1100, 640}},
        {"TForm5_Auswahl.png", {900, 530}},
    };
    for (const Foto& f : fotos) {
        const QImage bild(QDir(verzeichnis).filePath(QString::fromLatin1(f.datei)));
        ASSERT_FALSE(bild.isNull()) << f.datei;
        EXPECT_GE(bild.width(), f.mindestens.width()) << f.datei;
        EXPECT_GE(bild.height(), f.mindestens.height()) << f.datei;
        // Not blank: many colours, and text (dark pixels) on the window.
        QSet<QRgb> farben;
        int dunkel = 0;
        for (int y = 0; y < bild.height(); y += 3)
            for (int x = 0; x < bild.width(); x += 3) {
                const QRgb c = bild.pixel(x, y);
                farben.insert(c);
                if (qGray(c) < 80) ++dunkel;
            }
        EXPECT_GT(farben.size(), 20) << f.datei;
        EXPECT_GT(dunkel, 200) << f.datei;
    }
}

}  // namespace
}  // namespace kl::test
