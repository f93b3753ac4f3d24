// The program: one planner, the year-group data and the five windows, created
// in their fixed order (main window, check window, info centre, grade window,
// student chooser); the main window is shown maximised.
#pragma once

#include <QApplication>
#include <QDate>
#include <QString>
#include <memory>

#include "core/planer.h"
#include "files/stufendaten.h"
#include "ui/verbund.h"

namespace kl::ui {

class Programm {
public:
    // Screen size in pixels; 0 x 0 takes the primary screen's. The working
    // directory is where the year group is looked for. `heute`: the date the
    // planner starts with (invalid: the system's date).
    explicit Programm(int bildschirmBreite = 0, int bildschirmHoehe = 0, QDate heute = QDate());
    ~Programm();

    // Shows the main window maximised.
    void Starten();

    Planer& planer() { return *planer_; }
    StufenDaten& stufe() { return *stufe_; }
    Fensterverbund& fenster() { return verbund_; }

private:
    std::unique_ptr<Planer> planer_;
    std::unique_ptr<StufenDaten> stufe_;
    Fensterverbund verbund_;
};

// Application-wide set-up shared by the program and its tests: style, fonts,
// resources, the activation watcher.
void AnwendungEinrichten();

// Test hook: shows each of the five windows in turn, saves a PNG of each into
// `verzeichnis` and returns how many were written.
int BildschirmfotosSpeichern(Programm& programm, const QString& verzeichnis);

}  // namespace kl::ui
