/*
 * Prints a Laufbahn's Wahlzettel on a printer chosen in Qt's print dialog, or writes it as a PDF
 * file. Every route ends in SeiteZeichnen, which wraps the painter in a QtFlaeche and lets
 * WahlZettelDruck draw one page in device units. Whenever the target is a file, the PDF is built
 * in memory and written with DateiErsetzen, so a failed write is reported; printer output goes
 * straight through the painter. Results come back as DruckErgebnis, with a German message in the
 * optional fehler string on failure. WahlzettelDrucken and DialogWahlzettelDrucker also show that
 * message to the user.
 */
#include "ui/druck.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "files/ersetzen.h"
#include "ui/qtflaeche.h"

namespace kl::ui {

namespace {

// Draws on an open painter; the surface is the page as the device reports it.
void SeiteZeichnen(QPainter& maler, int breite, int hoehe, const Laufbahn& p, const DruckZeitpunkt& jetzt) {
    QtFlaeche flaeche(maler, breite, hoehe);
    WahlZettelDruck(flaeche, p, jetzt);
}

QString OeffnenFehler(const QString& ziel) {
    // An empty target means a real printer, so the message names the printer rather than a file.
    if (ziel.isEmpty()) return QStringLiteral("Der Drucker konnte nicht geöffnet werden.");
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(ziel);
}

// The PDF is drawn into memory and then written through the checked writer:
// the painter does not report write errors, so a file it wrote itself could
// be cut short by a full disk without a word.
DruckErgebnis PdfSchreiben(const Laufbahn& p, const std::filesystem::path& pfad, const DruckZeitpunkt& jetzt,
                           const QPageLayout& seite, int dpi, QString* fehler) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // The decoded name is used only in messages; the bytes in pfad name the file that is written.
    const QString name = QFile::decodeName(QByteArray::fromStdString(pfad.string()));
    {
        // Scoped so that the painter and writer are finished, and the whole PDF is in daten,
        // before the file is written.
        QPdfWriter pdf(&puffer);
        pdf.setCreator(QStringLiteral("Kurslotse"));
        pdf.setTitle(QStringLiteral("Wahlzettel"));
        // A zero or negative resolution falls back to 600 dpi.
        pdf.setResolution(dpi > 0 ? dpi : 600);
        pdf.setPageLayout(seite);
        QPainter maler;
        if (!maler.begin(&pdf)) {
            if (fehler) *fehler = OeffnenFehler(name);
            return DruckErgebnis::Fehler;
        }
        // The page size is in device pixels. Example: A4 with zero margins at 600 dpi is about
        // 4961 x 7016 (8.27 in x 11.69 in times 600).
        SeiteZeichnen(maler, pdf.width(), pdf.height(), p, jetzt);
        if (!maler.end()) {
            if (fehler) *fehler = OeffnenFehler(name);
            return DruckErgebnis::Fehler;
        }
    }
    // DateiErsetzen yields a reason when writing fails and nothing on success. Its reason is
    // appended to the file message.
    if (const auto grund =
            DateiErsetzen(pfad, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())))) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2")
                          .arg(name, QString::fromStdString(*grund));
        return DruckErgebnis::Fehler;
    }
    return DruckErgebnis::Gedruckt;
}

}  // namespace

DruckZeitpunkt JetztZeitpunkt() {
    // Local time of this computer, taken once so that date and time on the sheet belong together.
    const QDateTime jetzt = QDateTime::currentDateTime();
    DruckZeitpunkt z;
    z.datum = Datum{jetzt.date().day(), jetzt.date().month(), jetzt.date().year()};
    z.stunde = jetzt.time().hour();
    z.minute = jetzt.time().minute();
    return z;
}

DruckErgebnis WahlzettelAufDrucker(QPrinter& drucker, const Laufbahn& p, const DruckZeitpunkt& jetzt, QString* fehler) {
    // "Print to file" gets the same complete-write check as every other file.
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty()) {
        // encodeName gives the file-system bytes of the chosen name.
        const std::string bytes = QFile::encodeName(drucker.outputFileName()).toStdString();
        return PdfSchreiben(p, std::filesystem::path(bytes), jetzt, drucker.pageLayout(), drucker.resolution(), fehler);
    }
    QPainter maler;
    if (!maler.begin(&drucker)) {
        // For a real printer outputFileName is empty, so OeffnenFehler reports that the printer
        // could not be opened.
        if (fehler) *fehler = OeffnenFehler(drucker.outputFileName());
        return DruckErgebnis::Fehler;
    }
    // Sheet units follow the width of the printable area in device pixels.
    SeiteZeichnen(maler, drucker.width(), drucker.height(), p, jetzt);
    if (!maler.end()) {
        if (fehler) *fehler = OeffnenFehler(drucker.outputFileName());
        return DruckErgebnis::Fehler;
    }
    return DruckErgebnis::Gedruckt;
}

DruckErgebnis WahlzettelMitDialog(QPrinter& drucker, const Laufbahn& p, const DruckZeitpunkt& jetzt, QWidget* eltern,
                                  QString* fehler, const QString& dateivorschlag) {
    // The sheet is designed for one A4 portrait page; the dialog may change it.
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setCopyCount(1);
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Wahlzettel drucken"));
    // Page range, selection and current page are switched off; the sheet is a single page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Qt's dialog proposes a file in the working directory; its file-name box is
    // the only way to offer another one without choosing the file printer.
    if (!dateivorschlag.isEmpty() && drucker.outputFileName().isEmpty()) {
        // The proposal is used only when the printer has no file name yet. If Qt's dialog has no
        // child named "filename", nothing is proposed.
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(dateivorschlag);
    }
    // On cancel nothing is drawn and no message follows.
    if (dialog.exec() != QDialog::Accepted) return DruckErgebnis::Abgebrochen;
    return WahlzettelAufDrucker(drucker, p, jetzt, fehler);
}

DruckErgebnis WahlzettelDrucken(const Laufbahn& p, QWidget* eltern) {
    // HighResolution draws at the printer's own resolution instead of the screen's.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Wahlzettel"));
    drucker.setCreator(QStringLiteral("Kurslotse"));
    QString fehler;
    const DruckErgebnis e =
        WahlzettelMitDialog(drucker, p, JetztZeitpunkt(), eltern, &fehler, WahlzettelDateivorschlag(p));
    if (e == DruckErgebnis::Fehler) QMessageBox::information(eltern, QStringLiteral("Wahlzettel"), fehler);
    // After a print to file the user is told where it went, shown with the platform's path
    // separators.
    if (e == DruckErgebnis::Gedruckt && !drucker.outputFileName().isEmpty()) {
        QMessageBox hinweis(QMessageBox::Information, QStringLiteral("Wahlzettel"),
                            QStringLiteral("Der Wahlzettel wurde in die Datei \"%1\" geschrieben.")
                                .arg(QDir::toNativeSeparators(drucker.outputFileName())),
                            QMessageBox::Ok, eltern);
        hinweis.setObjectName(QStringLiteral("DateiHinweis"));
        hinweis.exec();
    }
    return e;
}

QString WahlzettelDateivorschlag(const Laufbahn& p) {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The same fallback as in the save dialog: the home folder when the documents folder is
    // unknown or is not a folder.
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) ordner = QDir::homePath();
    return QDir(ordner).filePath(QString::fromStdString(WahlzettelDateiname(p.z)));
}

bool DialogWahlzettelDrucker::Drucken(Planer& p) {
    // Without a printer of its own this behaves as WahlzettelDrucken. With a given printer, no
    // file name is proposed and no notice follows a file write; errors are still shown.
    if (drucker_ == nullptr) return WahlzettelDrucken(p, eltern_) == DruckErgebnis::Gedruckt;
    QString fehler;
    const DruckErgebnis e = WahlzettelMitDialog(*drucker_, p, JetztZeitpunkt(), eltern_, &fehler);
    if (e == DruckErgebnis::Fehler) QMessageBox::information(eltern_, QStringLiteral("Wahlzettel"), fehler);
    return e == DruckErgebnis::Gedruckt;
}

DruckErgebnis WahlzettelAlsPdf(const Laufbahn& p, const std::filesystem::path& pfad, const DruckZeitpunkt& jetzt,
                               QString* fehler, int dpi) {
    // A4 portrait with zero margins, so the drawing covers the whole sheet.
    return PdfSchreiben(p, pfad, jetzt,
                        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)), dpi,
                        fehler);
}

DruckErgebnis WahlzettelAlsPdf(const Laufbahn& p, const QString& pfad, const DruckZeitpunkt& jetzt, QString* fehler,
                               int dpi) {
    // The Qt text is turned into file-system bytes and written as above.
    return WahlzettelAlsPdf(p, std::filesystem::path(QFile::encodeName(pfad).toStdString()), jetzt, fehler, dpi);
}

}  // namespace kl::ui
