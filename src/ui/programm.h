// The program: one planner, the year-group data and the five windows, created
// in their fixed order (main window, check window, info centre, grade window,
// student chooser); the main window is shown maximised.
#pragma once

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anwendung/anwendung.h"
#include "core/planer.h"
#include "files/startargumente.h"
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
    // Shows the main window and carries out what the command line asked for:
    // a file is opened by the first activation, a refused argument is shown in
    // a message box once the window is up.
    void Starten(const Startwunsch& wunsch);

    Planer& planer() { return *planer_; }
    StufenDaten& stufe() { return *stufe_; }
    Fensterverbund& fenster() { return verbund_; }
    Anwendung& anwendung() { return *anwendung_; }

    // One line for every control of a view state or description without a
    // widget and every row of an event table without a fitting widget (empty:
    // the windows and the logic fit together).
    std::vector<std::string> Stimmigkeit() const;

private:
    std::unique_ptr<Planer> planer_;
    std::unique_ptr<StufenDaten> stufe_;
    Fensterverbund verbund_;
    std::unique_ptr<Fensterdienste> dienste_;
    std::unique_ptr<Anwendung> anwendung_;
};

// The decimal separator the planner shows for the desktop's regional setting:
// its own where it is one ASCII character, else (and under C/POSIX) the comma.
char DezimaltrennerAus(const QLocale& ort);

// Application-wide set-up shared by the program and its tests: Qt's own German
// texts, style, fonts, resources, the activation watcher.
void AnwendungEinrichten();

// The command line of the program, Qt's own options removed: what to start
// with. For the teacher-mode start the folder dialog asks for the year-group
// directory; none when it is cancelled (the program then ends). A directory
// to start in becomes the process's working directory.
std::optional<Startwunsch> StartwunschErmitteln(const QStringList& argumente);
// The same for the arguments as the system gave them (bytes, so that a path
// whose name is not UTF-8 reaches the file as it is named on disk).
std::optional<Startwunsch> StartwunschErmitteln(const std::vector<std::string>& argumente);

// Test hook: shows each of the five windows in turn, saves a PNG of each into
// `verzeichnis` and returns how many were written.
int BildschirmfotosSpeichern(Programm& programm, const QString& verzeichnis);

}  // namespace kl::ui
