// The planner window (TForm1): its widgets are built from the main window's
// description, every user event goes through the main window's event table,
// and the logic's view state is mirrored back after every event. What stays
// here is the platform's part: the message boxes for the questions before work
// is lost, the activation rules of the window system and the scaling to the
// screen.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "anwendung/rahmen.h"
#include "files/aenderungen.h"
#include "ui/aufbau.h"
#include "ui/verbund.h"

namespace kl::ui {

class Hauptfenster : public QMainWindow, public Fensterteile {
    Q_OBJECT
public:
    // Builds the window for the planner the program has started.
    explicit Hauptfenster(Fensterverbund& verbund);
    ~Hauptfenster() override;

    // Copies the whole view state into the widgets; a file read or written
    // since the last step becomes the reference of unsaved work.
    void Spiegeln();
    // Copies the view state only (in the middle of a step).
    void WidgetsSpiegeln();
    // The window's activation handler (start modes, caption, teacher controls).
    void Aktiviert();
    // How often the handler ran (for the tests of the activation rules).
    int Aktivierungen() const { return aktivierungen_; }
    QWidget* Flaeche() const { return flaeche_; }

    // Whether the planning holds work that was not saved or opened as it is.
    bool Geaendert() { return aenderungen_.Geaendert(*verbund_.planer); }
    // Before the program ends: with unsaved work asks whether to save it;
    // false when the user cancels or the save did not happen.
    bool BeendenDarf();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // One user event: the questions a step may need first, then the event
    // table, then the mirror.
    void Senden(const std::string& steuer, EreignisArt art, const Eingabe& e);
    // Asks the question the event needs first (clearing choices, loading a
    // file over unsaved work); false when the event must not go on.
    bool Bestaetigt(const std::string& steuer, EreignisArt art);
    // Shows a question; true when the event may go on.
    bool Gefragt(const Rueckfrage& r);

    Fensterverbund& verbund_;
    QWidget* flaeche_ = nullptr;
    bool inAktivierung_ = false;
    bool gezeigt_ = false;
    bool aktiviertGelaufen_ = false;
    int aktivierungen_ = 0;
    // The activation handler ran for the first show; the activation the window
    // system may still send for that show must not run it again.
    bool ersteAktivierungErledigt_ = false;
    Aenderungsstand aenderungen_;
};

}  // namespace kl::ui
