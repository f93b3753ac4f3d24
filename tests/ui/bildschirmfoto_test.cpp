// The program in a real X server: Xvfb started by the test, the planner run
// with its screenshot hook, and the five PNG files checked for content. The
// main, check and grade windows at 1280 x 800 and 1024 x 768 are compared with
// the stored pictures in tests/ui/referenzen (fixed fonts, a fixed day); a
// change that shifts, clips or re-weights controls shows as a difference. The
// pictures stay in the build directory for a look by eye, with a difference
// picture beside each one that failed.
//
// After an intended change of the windows, renew the stored pictures with
//   sh scripts/referenzbilder.sh [build directory]
// (runs this test with KURSLOTSE_REFERENZEN_ERNEUERN=1) and look at them.
#include <QImage>
#include <QProcess>
#include <QSet>

#include "ui_umgebung.h"

namespace kl::test {
namespace {

// The day the pictures are taken on (the year level label depends on it).
constexpr const char* kFototag = "2026-01-15";

// Runs Xvfb with a screen of `bildschirm` and the program's screenshot hook
// writing into `verzeichnis`.
void FotosMachen(QSize bildschirm, const QString& verzeichnis) {
    // Xvfb picks a free display itself and names it once it accepts connections:
    // the tests of this file run at the same time, and two of them choosing a
    // number by looking for lock files could both take the same one.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(bildschirm.width()).arg(bildschirm.height()),
                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(xvfb.waitForStarted(10000)) << "Xvfb fehlt";
    QByteArray ausgabe;
    for (int i = 0; i < 300 && !ausgabe.contains('\n') && xvfb.state() == QProcess::Running; ++i) {
        xvfb.waitForReadyRead(100);
        ausgabe += xvfb.readAllStandardOutput();
    }
    bool zahl = false;
    const int anzeige = ausgabe.trimmed().toInt(&zahl);
    if (!zahl) {
        xvfb.kill();
        xvfb.waitForFinished(5000);
    }
    ASSERT_TRUE(zahl) << "Xvfb nannte keine Anzeige: " << xvfb.readAllStandardError().toStdString();

    QDir(verzeichnis).removeRecursively();
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(anzeige));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("KURSLOTSE_BILDSCHIRMFOTOS"), verzeichnis);
    umgebung.insert(QStringLiteral("KURSLOTSE_FOTOTAG"), QString::fromLatin1(kFototag));
    // The same rendering whatever the desktop around the test says.
    umgebung.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    umgebung.remove(QStringLiteral("QT_FONT_DPI"));
    programm.setProcessEnvironment(umgebung);
    programm.setWorkingDirectory(QDir::tempPath());
    programm.start(QStringLiteral(KL_PROGRAMM), {});
    const bool fertig = programm.waitForFinished(120000);
    if (!fertig) programm.kill();
    xvfb.terminate();
    if (!xvfb.waitForFinished(5000)) xvfb.kill();
    ASSERT_TRUE(fertig) << programm.readAllStandardError().toStdString();
    EXPECT_EQ(programm.exitCode(), 0) << programm.readAllStandardError().toStdString();
}

TEST(Bildschirmfoto, FuenfFensterImEchtenXServer) {
    const QString verzeichnis = QStringLiteral(KL_FOTOS);
    FotosMachen(QSize(1280, 800), verzeichnis);
    if (::testing::Test::HasFatalFailure()) return;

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

// --- Comparison with the stored pictures ----------------------------------------------

// A pixel differs when one colour channel differs by more than this.
constexpr int kKanalToleranz = 40;
// Anti-aliasing may differ on a few edge pixels, and the box holding the
// keyboard focus is drawn with or without its focus frame depending on whether
// the X server (no window manager) has made the window active when the picture
// is taken (about 1,000 pixels); a shifted, clipped or re-weighted control
// changes far more than this share of the picture (lost bold: 3,500 pixels).
constexpr double kAnteilToleranz = 0.0015;

struct Abweichung {
    qint64 pixel = 0;
    QImage bild;  // differing pixels in red on a pale copy
};

Abweichung Vergleichen(const QImage& ist, const QImage& soll) {
    Abweichung a;
    a.bild = ist.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x) {
            const QRgb i = ist.pixel(x, y), s = soll.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(i) - qRed(s)), std::abs(qGreen(i) - qGreen(s)), std::abs(qBlue(i) - qBlue(s))});
            if (d > kKanalToleranz) {
                ++a.pixel;
                a.bild.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                const int g = 192 + qGray(i) / 4;
                a.bild.setPixel(x, y, qRgb(g, g, g));
            }
        }
    return a;
}

class Bildvergleich : public ::testing::TestWithParam<QSize> {};

TEST_P(Bildvergleich, HauptPruefUndNotenfensterWieGespeichert) {
    const QSize bildschirm = GetParam();
    const QString groesse = QStringLiteral("%1x%2").arg(bildschirm.width()).arg(bildschirm.height());
    const QString verzeichnis = QStringLiteral(KL_FOTOS) + QStringLiteral("_") + groesse;
    FotosMachen(bildschirm, verzeichnis);
    if (::testing::Test::HasFatalFailure()) return;

    const QDir referenzen(QStringLiteral(KL_REFERENZEN) + QStringLiteral("/") + groesse);
    const bool erneuern = qEnvironmentVariable("KURSLOTSE_REFERENZEN_ERNEUERN") == QLatin1String("1");
    if (erneuern) QDir().mkpath(referenzen.path());
    for (const char* name : {"TForm1_Hauptfenster.png", "TForm2_Pruefung.png", "TForm4_Noten.png"}) {
        const QString datei = QString::fromLatin1(name);
        const QImage ist(QDir(verzeichnis).filePath(datei));
        ASSERT_FALSE(ist.isNull()) << name;
        if (erneuern) {
            ASSERT_TRUE(ist.save(referenzen.filePath(datei))) << referenzen.filePath(datei).toStdString();
            continue;
        }
        const QImage soll(referenzen.filePath(datei));
        ASSERT_FALSE(soll.isNull()) << "kein gespeichertes Bild " << referenzen.filePath(datei).toStdString()
                                    << " (erzeugen mit scripts/referenzbilder.sh)";
        ASSERT_EQ(ist.size(), soll.size()) << groesse.toStdString() << " " << name;
        const Abweichung a = Vergleichen(ist, soll);
        const qint64 erlaubt = static_cast<qint64>(kAnteilToleranz * ist.width() * ist.height());
        if (a.pixel > erlaubt) a.bild.save(QDir(verzeichnis).filePath(QStringLiteral("diff_") + datei));
        EXPECT_LE(a.pixel, erlaubt) << groesse.toStdString() << " " << name << ": " << a.pixel
                                    << " Pixel weichen ab, Differenzbild in " << verzeichnis.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, Bildvergleich, ::testing::Values(QSize(1280, 800), QSize(1024, 768)),
                         [](const auto& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace kl::test
