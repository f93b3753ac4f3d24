// The main window's commands that reach beyond the grid: course-path files,
// the year group and the scan panel. They call the file and teacher-mode
// logic and give it the platform's dialogs and the student chooser.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/verbund.h"

namespace kl::ui {

// Each returns false when the control is not one of theirs.
bool ProgrammteilKlick(Fensterverbund& v, QWidget* eltern, const QString& name);
bool ProgrammteilText(Fensterverbund& v, QWidget* eltern, const QString& name, const QString& text);
bool ProgrammteilMarkiert(Fensterverbund& v, QWidget* eltern, const QString& name, bool an);
// The main window's activation: start modes, caption, teacher controls.
void ProgrammteilAktivierung(Fensterverbund& v, QWidget* eltern);
void ProgrammteilDateiLaden(Fensterverbund& v, QWidget* eltern);
void ProgrammteilDateiSpeichern(Fensterverbund& v, QWidget* eltern);

}  // namespace kl::ui
