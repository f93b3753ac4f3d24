// Printing the selection sheet with Qt: the printer dialog (preset to one
// copy), the page set-up, and a PDF file written without any dialog for the
// tests and the command line. What the sheet shows is drawn by sheet/wahlzettel.h.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <utility>

#include "core/planer.h"
#include "sheet/namenseingabe.h"
#include "sheet/wahlzettel.h"

class QPrinter;
class QWidget;

namespace kl::ui {

// The local clock for the date line of the sheet.
DruckZeitpunkt JetztZeitpunkt();

// Result of one printing attempt.
enum class DruckErgebnis : int {
    Gedruckt,     // the page went to the printer or the file
    Abgebrochen,  // the dialog was cancelled: nothing printed
    Fehler,       // the printer or file could not be opened
};

// Draws the one page onto a printer whose settings are final (A4 portrait
// expected). On failure `fehler` (if given) receives a German message.
DruckErgebnis WahlzettelAufDrucker(QPrinter& drucker, const Laufbahn& p, const DruckZeitpunkt& jetzt,
                                   QString* fehler = nullptr);

// Shows the printer dialog preset to one copy (A4 portrait); if it is
// confirmed, prints the sheet with the printer, copies or file chosen there.
// `dateivorschlag`: the file the dialog offers when the user prints to a file
// (empty: Qt's own choice).
DruckErgebnis WahlzettelMitDialog(QPrinter& drucker, const Laufbahn& p, const DruckZeitpunkt& jetzt,
                                  QWidget* eltern = nullptr, QString* fehler = nullptr,
                                  const QString& dateivorschlag = QString());

// Where a sheet printed to a file goes unless the user says otherwise:
// Wahlzettel_<Nachname>_<Vorname>.pdf in the user's documents folder (the home
// folder when there is none), never the directory the program runs in.
QString WahlzettelDateivorschlag(const Laufbahn& p);

// What the check window calls: a high-resolution printer, the dialog, the
// current time; shows a German message box when the printer fails, and a short
// notice naming the file when the sheet went to a file.
DruckErgebnis WahlzettelDrucken(const Laufbahn& p, QWidget* eltern = nullptr);

// Writes the sheet as a one-page A4 portrait PDF (fonts embedded) at the given
// resolution; at 600 dpi the page is 4960 device pixels wide. The file is only
// replaced when the new one is on disk completely (see files/ersetzen.h).
DruckErgebnis WahlzettelAlsPdf(const Laufbahn& p, const QString& pfad, const DruckZeitpunkt& jetzt,
                               QString* fehler = nullptr, int dpi = 600);
// The same PDF written to the file given by its own bytes (names that are no
// UTF-8 stay as they are).
DruckErgebnis WahlzettelAlsPdf(const Laufbahn& p, const std::filesystem::path& pfad, const DruckZeitpunkt& jetzt,
                               QString* fehler = nullptr, int dpi = 600);

// The printing seam of the name entry ("Drucken" on the check window): the grade
// table is prepared by the function handed in (the grade module's
// BerechnungVorbereiten with the grade window's record), the sheet goes through
// the printer dialog.
class DialogWahlzettelDrucker : public WahlzettelDrucker {
public:
    using Vorbereitung = std::function<void(Planer&)>;
    // `drucker`: a printer to offer in the dialog instead of a fresh high-resolution one.
    DialogWahlzettelDrucker(QWidget* eltern, Vorbereitung vorbereiten, QPrinter* drucker = nullptr)
        : eltern_(eltern), vorbereiten_(std::move(vorbereiten)), drucker_(drucker) {}

    void BerechnungVorbereiten(Planer& p) override {
        if (vorbereiten_) vorbereiten_(p);
    }
    bool Drucken(Planer& p) override;

private:
    QWidget* eltern_;
    Vorbereitung vorbereiten_;
    QPrinter* drucker_;
};

}  // namespace kl::ui
