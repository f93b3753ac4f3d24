#include "ui/schrift.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

namespace kl::ui {

namespace {

QString& Familie() {
    static QString familie;
    return familie;
}

// fonts-wine installs its Tahoma under /usr/share/wine/fonts; other
// distributions put it below /usr/share/fonts.
QStringList TahomaDateien() {
    QStringList gefunden;
    for (const QString& datei : {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                 QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")}) {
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
    return familie;
}

QFont Tahoma(int pixel, bool fett) {
    QFont f(SchriftRegistrieren());
    f.setPixelSize(pixel > 0 ? pixel : 1);
    f.setBold(fett);
    return f;
}

}  // namespace kl::ui
