#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QWidget>

#include "ui/verbund.h"

namespace kl::ui {

namespace {
// The windows themselves may be gone when the focus returns (a message box is
// destroyed right after it closes), so what kind they were is noted at once.
QPointer<QWindow> gAktuell;
bool gAktuellDialog = false;
bool gVorherDialog = false;
bool gInstalliert = false;

bool IstDialog(QWindow* w) {
    if (!w) return false;
    const auto oben = QApplication::topLevelWidgets();
    for (QWidget* t : oben) {
        if (t->windowHandle() == w) return qobject_cast<QDialog*>(t) != nullptr;
    }
    return false;
}
}  // namespace

void AktivierungBeobachten() {
    if (gInstalliert || !qGuiApp) return;
    gInstalliert = true;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* neu) {
        if (!neu || neu == gAktuell) return;
        gVorherDialog = gAktuellDialog;
        gAktuellDialog = IstDialog(neu);
        gAktuell = neu;
    });
}

void AktivierungZuruecksetzen() {
    gAktuell = nullptr;
    gAktuellDialog = gVorherDialog = false;
}

bool AktivierungZaehlt(const QWidget* fenster) {
    QWindow* eigen = fenster ? fenster->windowHandle() : nullptr;
    // The focus signal may come before or after the activation event.
    const bool vorherDialog = (gAktuell && gAktuell == eigen) ? gVorherDialog : gAktuellDialog;
    return !vorherDialog;
}

}  // namespace kl::ui
