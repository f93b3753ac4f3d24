/*
 * Carries out the platform services the logic calls through Fensterdienste, and adds Senden, which
 * routes a window's user events into the logic. Everything works on one shared Fensterverbund: the
 * window pointers, the screen size and the name of the window whose event is being handled
 * (aktuell). Senden sets aktuell for the length of one event. Dialogs take their parent from it.
 * Before a message, the print dialog, a window change or a focus change, AktuellesSpiegeln lets
 * that window copy the logic's current state onto its controls. Settings are kept in QSettings
 * under organisation and application "Kurslotse".
 */
#include "ui/dienste.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

#include "anwendung/rahmen.h"
#include "files/dateiname.h"
#include "ui/auswahlfenster.h"
#include "ui/druck.h"
#include "ui/hauptfenster.h"
#include "ui/infofenster.h"
#include "ui/notenfenster.h"
#include "ui/pruefenster.h"

namespace kl::ui {

namespace {
// Built from the view's pointer and length, so the text needs no terminating zero.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Where a save starts when no file was opened: the user's documents.
QString StandardOrdner() {
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Home is used when Qt reports no documents location or that folder does not exist.
    return !dokumente.isEmpty() && QDir(dokumente).exists() ? dokumente : QDir::homePath();
}
}  // namespace

std::filesystem::path DialogPfad(const QString& gewaehlt) {
    // QFile::encodeName turns Qt's Unicode text back into the local file-system bytes, so a name
    // that is not valid UTF-8 still reaches the same file.
    return PfadAufDemDatentraeger(QFile::encodeName(gewaehlt).toStdString());
}

void EAFehlerZeigen(QWidget* eltern, const QString& meldung) {
    QMessageBox::warning(eltern, QStringLiteral("Fehler"), meldung);
}

bool Senden(Fensterverbund& v, std::string_view fenster, std::string_view steuer, EreignisArt art, const Eingabe& e) {
    // Without an application nothing is sent, and the event counts as not handled.
    if (!v.anwendung) return false;
    // std::exchange names the window at work and keeps the previous name. Restoring it afterwards
    // means a send made while another event is running leaves that outer window as the one at
    // work.
    std::string vorher = std::exchange(v.aktuell, std::string(fenster));
    const bool ok = v.anwendung->Senden(fenster, steuer, art, e);
    v.aktuell = std::move(vorher);
    return ok;
}

QWidget* QtDienste::Fenster(std::string_view name) const {
    // Any unknown or empty name falls through to the main window, so callers always get that
    // pointer as a fallback.
    if (name == FensterPruef) return v_.pruef;
    if (name == FensterInfo) return v_.info;
    if (name == FensterNoten) return v_.noten;
    if (name == FensterAuswahl) return v_.auswahl;
    return v_.haupt;
}

void QtDienste::AktuellesSpiegeln() {
    // Only the window at work is mirrored, and only if it exists. The main window uses
    // WidgetsSpiegeln, the others Spiegeln.
    const std::string_view a = v_.aktuell;
    if (a == FensterHaupt && v_.haupt) v_.haupt->WidgetsSpiegeln();
    if (a == FensterPruef && v_.pruef) v_.pruef->Spiegeln();
    if (a == FensterInfo && v_.info) v_.info->Spiegeln();
    if (a == FensterNoten && v_.noten) v_.noten->Spiegeln();
    if (a == FensterAuswahl && v_.auswahl) v_.auswahl->Spiegeln();
}

// The platform's standard file dialogs: no filter, no default extension.
std::optional<std::filesystem::path> QtDienste::OeffnenDialog() {
    // Parented to the window at work; exec runs the dialog modally and returns once the user
    // chooses or cancels.
    QFileDialog dialog(Fenster(v_.aktuell), QStringLiteral("Öffnen"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling, or accepting with no file, yields no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return DialogPfad(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> QtDienste::SpeichernDialog(const std::filesystem::path& start,
                                                                const std::string& vorschlag) {
    QFileDialog dialog(Fenster(v_.aktuell), QStringLiteral("Speichern unter"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Another student's file must not vanish under a slip of the mouse: the
    // dialog asks before it replaces one.
    dialog.setDirectory(start.empty() ? StandardOrdner()
                                      : QFile::decodeName(QByteArray::fromStdString(start.string())));
    // An empty start falls back to StandardOrdner; otherwise the path's file-system bytes are
    // decoded back to Qt text, the reverse of DialogPfad. A non-empty proposal is preselected as
    // the file name.
    if (!vorschlag.empty()) dialog.selectFile(Q(vorschlag));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return DialogPfad(dialog.selectedFiles().front());
}

void QtDienste::SchuelerauswahlZeigen() {
    if (v_.auswahl) v_.auswahl->Zeigen();
}

void QtDienste::Fehler(std::string_view fenster, std::string_view meldung) {
    // Errors go over the named window, without mirroring first.
    EAFehlerZeigen(Fenster(fenster), Q(meldung));
}

void QtDienste::Meldung(std::string_view fenster, std::string_view titel, std::string_view text) {
    // The student reads the notice over the window as it now stands.
    AktuellesSpiegeln();
    QWidget* f = Fenster(fenster);
    // repaint paints at once, unlike update, so the mirrored state is visible before the modal box
    // blocks the event loop.
    if (f) f->repaint();
    QMessageBox::information(f, Q(titel), Q(text));
}

bool QtDienste::Frage(std::string_view fenster, std::string_view titel, std::string_view text) {
    // No is the default button; only an answer of Yes returns true.
    return QMessageBox::information(Fenster(fenster), Q(titel), Q(text), QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
}

bool QtDienste::WahlzettelDrucken(Planer& p) {
    // The name panel and the red notice are gone from the screen before the
    // printer dialog takes over.
    AktuellesSpiegeln();
    // The printer dialog is parented to the window at work, not to a named window.
    QWidget* f = Fenster(v_.aktuell);
    if (f) f->repaint();
    // Cancelling and failing both give false; ui::WahlzettelDrucken has already shown any error
    // message.
    return ui::WahlzettelDrucken(p, f) == DruckErgebnis::Gedruckt;
}

void QtDienste::FensterZeigen(std::string_view fenster) {
    AktuellesSpiegeln();
    QWidget* f = Fenster(fenster);
    if (!f) return;
    // Where FensterplatzAuf gives no place for this screen size, the window keeps its current size
    // and position.
    if (const auto platz = FensterplatzAuf(fenster, v_.bildschirmBreite, v_.bildschirmHoehe)) {
        f->resize(platz->breite, platz->hoehe);
        f->move(platz->links, platz->oben);
    }
    // The main window is up the whole run; the others show, not modal.
    if (fenster != FensterHaupt) f->show();
    // raise and activateWindow also bring the main window to the front, which is never shown here.
    f->raise();
    f->activateWindow();
}

void QtDienste::FensterSchliessen(std::string_view fenster) {
    AktuellesSpiegeln();
    QWidget* f = Fenster(fenster);
    // The main window is never closed here, and a window that was not created is ignored.
    if (!f || fenster == FensterHaupt) return;
    // The info centre and the grade window close as their own close button
    // does; the check window and the chooser are only hidden.
    if (fenster == FensterInfo || fenster == FensterNoten) {
        // close sends a close event, so the window's own close handling runs as with its title-bar
        // button. hide skips that, and a window already hidden is left alone.
        f->close();
    } else if (f->isVisible()) {
        f->hide();
    }
}

void QtDienste::FokusSetzen(std::string_view fenster, std::string_view steuer) {
    AktuellesSpiegeln();
    QWidget* f = Fenster(fenster);
    if (!f) return;
    // The control is searched by object name among all descendants. A hidden control cannot take
    // the focus and is skipped, as is a name with no match.
    if (QWidget* w = f->findChild<QWidget*>(Q(steuer)); w && w->isVisible()) w->setFocus();
}

std::optional<std::string> QtDienste::EinstellungLesen(std::string_view schluessel) {
    const QSettings einstellungen(QStringLiteral("Kurslotse"), QStringLiteral("Kurslotse"));
    const QVariant wert =
        einstellungen.value(QString::fromUtf8(schluessel.data(), static_cast<qsizetype>(schluessel.size())));
    // A missing key gives nullopt, which differs from a stored empty string.
    if (!wert.isValid()) return std::nullopt;
    return wert.toString().toStdString();
}

void QtDienste::EinstellungSchreiben(std::string_view schluessel, std::string_view wert) {
    QSettings einstellungen(QStringLiteral("Kurslotse"), QStringLiteral("Kurslotse"));
    // The value is stored as text under the given key.
    einstellungen.setValue(QString::fromUtf8(schluessel.data(), static_cast<qsizetype>(schluessel.size())),
                           QString::fromUtf8(wert.data(), static_cast<qsizetype>(wert.size())));
}

}  // namespace kl::ui
