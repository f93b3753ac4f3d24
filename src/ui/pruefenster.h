// The check window (TForm2): the report of the course-path check, the buttons
// that lead to the selection sheet and the grade estimation, and the
// name-entry panel with its four notices. Built from its description, wired
// from its event table; it mirrors the check's view state (PruefAnsicht) and
// runs the check on every activation.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "check/pruefansicht.h"
#include "ui/aufbau.h"
#include "ui/verbund.h"

namespace kl::ui {

class Pruefenster : public QWidget, public Fensterteile {
    Q_OBJECT
public:
    explicit Pruefenster(Fensterverbund& verbund);
    ~Pruefenster() override;

    // Shows the window (not modal) and brings it to the front.
    void Zeigen();
    // The activation sequence: name panel prepared, check run, report shown.
    void Aktiviert();
    void Spiegeln();
    PruefAnsicht& Ansicht() { return verbund_.anwendung->pruef; }

protected:
    bool event(QEvent* e) override;

private:
    Fensterverbund& verbund_;
    double faktor_ = 1.0;
};

}  // namespace kl::ui
