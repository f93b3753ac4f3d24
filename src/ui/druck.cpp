#include "ui/druck.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/qtflaeche.h"

namespace kl::ui {

namespace {

// Draws on an open painter; the surface is the page as the device reports it.
void SeiteZeichnen(QPainter& maler, int breite, int hoehe, const Planer& p, const DruckZeitpunkt& jetzt) {
    QtFlaeche flaeche(maler, breite, hoehe);
    WahlZettelDruck(flaeche, p, jetzt);
}

QString OeffnenFehler(const QString& ziel) {
    if (ziel.isEmpty()) return QStringLiteral("Der Drucker konnte nicht geöffnet werden.");
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(ziel);
}

}  // namespace

DruckZeitpunkt JetztZeitpunkt() {
    const QDateTime jetzt = QDateTime::currentDateTime();
    DruckZeitpunkt z;
    z.datum = Datum{jetzt.date().day(), jetzt.date().month(), jetzt.date().year()};
    z.stunde = jetzt.time().hour();
    z.minute = jetzt.time().minute();
    return z;
}

DruckErgebnis WahlzettelAufDrucker(QPrinter& drucker, const Planer& p, const DruckZeitpunkt& jetzt, QString* fehler) {
    QPainter maler;
    if (!maler.begin(&drucker)) {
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

DruckErgebnis WahlzettelMitDialog(QPrinter& drucker, const Planer& p, const DruckZeitpunkt& jetzt, QWidget* eltern,
                                  QString* fehler) {
    // The sheet is designed for one A4 portrait page; the dialog may change it.
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setCopyCount(1);
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Wahlzettel drucken"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return DruckErgebnis::Abgebrochen;
    return WahlzettelAufDrucker(drucker, p, jetzt, fehler);
}

DruckErgebnis WahlzettelDrucken(const Planer& p, QWidget* eltern) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Wahlzettel"));
    drucker.setCreator(QStringLiteral("Kurslotse"));
    QString fehler;
    const DruckErgebnis e = WahlzettelMitDialog(drucker, p, JetztZeitpunkt(), eltern, &fehler);
    if (e == DruckErgebnis::Fehler) QMessageBox::information(eltern, QStringLiteral("Wahlzettel"), fehler);
    return e;
}

bool DialogWahlzettelDrucker::Drucken(Planer& p) {
    if (drucker_ == nullptr) return WahlzettelDrucken(p, eltern_) == DruckErgebnis::Gedruckt;
    QString fehler;
    const DruckErgebnis e = WahlzettelMitDialog(*drucker_, p, JetztZeitpunkt(), eltern_, &fehler);
    if (e == DruckErgebnis::Fehler) QMessageBox::information(eltern_, QStringLiteral("Wahlzettel"), fehler);
    return e == DruckErgebnis::Gedruckt;
}

DruckErgebnis WahlzettelAlsPdf(const Planer& p, const QString& pfad, const DruckZeitpunkt& jetzt, QString* fehler,
                               int dpi) {
    QPdfWriter pdf(pfad);
    pdf.setCreator(QStringLiteral("Kurslotse"));
    pdf.setTitle(QStringLiteral("Wahlzettel"));
    pdf.setResolution(dpi > 0 ? dpi : 600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter maler;
    if (!maler.begin(&pdf)) {
        if (fehler) *fehler = OeffnenFehler(pfad);
        return DruckErgebnis::Fehler;
    }
    SeiteZeichnen(maler, pdf.width(), pdf.height(), p, jetzt);
    if (!maler.end()) {
        if (fehler) *fehler = OeffnenFehler(pfad);
        return DruckErgebnis::Fehler;
    }
    return DruckErgebnis::Gedruckt;
}

}  // namespace kl::ui
