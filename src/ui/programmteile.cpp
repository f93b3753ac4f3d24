/*
 * Routes the main window's file, year-group and scan controls by object name to the file and
 * teacher-mode logic. A changed text or check state is written into the planner's view state
 * before the matching handler runs. Handlers that can fail return an optional error text, and
 * Melden shows it in an error box over the given parent. Handlers that need dialogs get a
 * QtFensterdienste built on the stack for that one call, bound to the window set and the parent,
 * so the dialogs open over the calling window and the logic can bring up the student chooser.
 */
#include "ui/programmteile.h"

#include <QFileDialog>
#include <QMessageBox>

#include "files/abidatei.h"
#include "files/fenster.h"
#include "files/scan.h"
#include "files/stufe.h"
#include "ui/auswahlfenster.h"
#include "ui/hauptfenster.h"

namespace kl::ui {

namespace {

// The platform's standard file dialogs (no filter, no default extension) and
// the student chooser, for the file and teacher-mode logic.
class QtFensterdienste : public Fensterdienste {
public:
    // Holds the window set by reference, so it must not outlive it; every caller here keeps it
    // only for the length of one handler call.
    QtFensterdienste(Fensterverbund& v, QWidget* eltern) : v_(v), eltern_(eltern) {}

    std::optional<std::filesystem::path> OeffnenDialog() override {
        QFileDialog dialog(eltern_, QStringLiteral("Öffnen"));
        dialog.setObjectName(QStringLiteral("OpenDialog1"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Cancelling gives no path, and so does an accepted dialog without a selection;
        // ExistingFile lets the user pick only a file that exists.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        // Only the first selected file is taken, converted through UTF-8 into the path.
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    }

    std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path& start,
                                                         const std::string& vorschlag) override {
        QFileDialog dialog(eltern_, QStringLiteral("Speichern unter"));
        dialog.setObjectName(QStringLiteral("SaveDialog1"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // With this option the dialog accepts an existing file without asking whether to overwrite
        // it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        // An empty start directory or an empty suggestion leaves the dialog's own default in
        // place.
        if (!start.empty()) dialog.setDirectory(QString::fromStdString(start.string()));
        if (!vorschlag.empty()) dialog.selectFile(QString::fromStdString(vorschlag));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    }

    void SchuelerauswahlZeigen() override {
        // Without a student chooser in the window set, this does nothing.
        if (v_.auswahl) v_.auswahl->Zeigen();
    }

private:
    Fensterverbund& v_;
    QWidget* eltern_;
};

// An empty optional means success and shows nothing; only an error text opens the box.
void Melden(QWidget* eltern, const std::optional<std::string>& fehler) {
    if (fehler) EAFehlerZeigen(eltern, QString::fromStdString(*fehler));
}

}  // namespace

// Any name not listed below returns false, so the caller can offer it to its other handlers.
bool ProgrammteilKlick(Fensterverbund& v, QWidget* eltern, const QString& name) {
    Planer& p = *v.planer;
    StufenDaten& s = *v.stufe;
    if (name == QLatin1String("ScanBut")) {
        ScanButClick(p, s);
    } else if (name == QLatin1String("Button6")) {
        ScanTextLoeschenButClick(p);
    } else if (name == QLatin1String("Button7")) {
        ScanOKClick(p);
    } else if (name == QLatin1String("NaechsterSchuelerBut")) {
        // Moving to the next or previous student can fail, so its result goes through Melden; the
        // scan buttons report nothing.
        Melden(eltern, NaechsterSchuelerButClick(p, s));
    } else if (name == QLatin1String("VorherigerSchuelerBut")) {
        Melden(eltern, VorherigerSchuelerButClick(p, s));
    } else if (name == QLatin1String("ImStufenVerzeichnisSuchenBut")) {
        QtFensterdienste dienste(v, eltern);
        ImStufenVerzeichnisSuchenButClick(p, s, dienste);
    } else {
        return false;
    }
    return true;
}

// The new text goes into the planner's view state before ScanEditChange runs, and a failure of
// that handler is shown.
bool ProgrammteilText(Fensterverbund& v, QWidget* eltern, const QString& name, const QString& text) {
    if (name != QLatin1String("ScanEdit")) return false;
    Planer& p = *v.planer;
    p.v.ScanEdit.text = text.toStdString();
    Melden(eltern, ScanEditChange(p, *v.stufe));
    return true;
}

// The new state is written into the view state before the click handler runs; neither handler
// returns an error, so the parent goes unused.
bool ProgrammteilMarkiert(Fensterverbund& v, QWidget*, const QString& name, bool an) {
    Planer& p = *v.planer;
    if (name == QLatin1String("SpeichernCheckBox")) {
        p.v.SpeichernCheckBox.markiert = an;
        SpeichernCheckBoxClick(p);
    } else if (name == QLatin1String("NachScanZurueckCheckBox")) {
        p.v.NachScanZurueckCheckBox.markiert = an;
        NachScannZurueckChecked(p);
    } else {
        return false;
    }
    return true;
}

void ProgrammteilAktivierung(Fensterverbund& v, QWidget* eltern) {
    QtFensterdienste dienste(v, eltern);
    Melden(eltern, OnActivate(*v.planer, *v.stufe, dienste));
}

void ProgrammteilDateiLaden(Fensterverbund& v, QWidget* eltern) {
    QtFensterdienste dienste(v, eltern);
    Melden(eltern, DateiLadenClick(*v.planer, *v.stufe, dienste));
}

void ProgrammteilDateiSpeichern(Fensterverbund& v, QWidget* eltern) {
    QtFensterdienste dienste(v, eltern);
    Melden(eltern, DateiSpeichernClick(*v.planer, *v.stufe, dienste));
}

}  // namespace kl::ui
