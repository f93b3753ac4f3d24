#include "ui/schrift.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStringList>

namespace kl::ui {

namespace {

QString& Familie() {
    static QString familie;
    return familie;
}

QString& Fett() {
    static QString fett;
    return fett;
}

const QString kErsatzFett = QStringLiteral("Liberation Sans");

// How much ink a face puts on the paper per pixel of text width.
double Schwaerze(const QFont& schrift) {
    const QString probe = QStringLiteral("Hlmnoe Stundenzahl");
    QImage bild(600, 80, QImage::Format_Grayscale8);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(4, 56, probe);
    const double breite = maler.fontMetrics().horizontalAdvance(probe);
    maler.end();
    double tinte = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        for (int x = 0; x < bild.width(); ++x) tinte += 255 - zeile[x];
    }
    return breite > 0 ? tinte / breite : 0;
}

// The bold face of the wine package's Tahoma has bold widths but the strokes
// of the regular face: bold text set in it looks regular, only wider. A bold
// face counts only when it draws clearly heavier than the regular one.
bool FettZeichnetFett(const QString& familie) {
    QFont normal(familie);
    normal.setPixelSize(40);
    QFont fett = normal;
    fett.setBold(true);
    const double n = Schwaerze(normal);
    return n > 0 && Schwaerze(fett) > 1.2 * n;
}

// fonts-wine installs its Tahoma under /usr/share/wine/fonts; other
// distributions put it below /usr/share/fonts.
QStringList TahomaDateien() {
    QStringList gefunden;
    for (const QString& datei :
         {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"), QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")}) {
        if (QFileInfo::exists(datei)) gefunden << datei;
    }
    if (!gefunden.isEmpty()) return gefunden;
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {QStringLiteral("tahoma*.ttf"), QStringLiteral("Tahoma*.ttf")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) gefunden << it.next();
    return gefunden;
}

}  // namespace

QString SchriftRegistrieren() {
    if (!Familie().isEmpty()) return Familie();
    QString familie;
    for (const QString& datei : TahomaDateien()) {
        const int id = QFontDatabase::addApplicationFont(datei);
        if (id < 0) continue;
        const QStringList familien = QFontDatabase::applicationFontFamilies(id);
        if (familie.isEmpty() && !familien.isEmpty()) familie = familien.front();
    }
    if (familie.isEmpty()) familie = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    Familie() = familie;
    Fett() = familie;
    if (!FettZeichnetFett(familie) && QFontDatabase::families().contains(kErsatzFett, Qt::CaseInsensitive))
        Fett() = kErsatzFett;
    return familie;
}

QString FetteFamilie(const QString& familie) {
    const QString tahoma = SchriftRegistrieren();
    if (familie.compare(tahoma, Qt::CaseInsensitive) == 0 ||
        familie.compare(QStringLiteral("Tahoma"), Qt::CaseInsensitive) == 0)
        return Fett();
    return familie;
}

QFont Tahoma(int pixel, bool fett) {
    QFont f(fett ? FetteFamilie(SchriftRegistrieren()) : SchriftRegistrieren());
    f.setPixelSize(pixel > 0 ? pixel : 1);
    f.setBold(fett);
    return f;
}

}  // namespace kl::ui
