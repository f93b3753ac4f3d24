// The check window (TForm2): the report of the course-path check, the buttons
// that lead to the selection sheet and the grade estimation, and the
// name-entry panel with its four notices. It mirrors the check's view state
// (PruefAnsicht) and runs the check on every activation.
#pragma once

#include <QWidget>
#include <memory>

#include "check/pruefansicht.h"
#include "ui/spiegel.h"
#include "ui/verbund.h"

namespace kl::ui {

class Pruefenster : public QWidget {
    Q_OBJECT
public:
    explicit Pruefenster(Fensterverbund& verbund);
    ~Pruefenster() override;

    // Shows the window (not modal) and brings it to the front.
    void Zeigen();
    // The activation sequence: name panel prepared, check run, report shown.
    void Aktiviert();
    void Spiegeln();
    PruefAnsicht& Ansicht() { return ansicht_; }
    const Spiegel& spiegel() const { return *spiegel_; }

protected:
    bool event(QEvent* e) override;

private:
    void Bauen();
    void Verbinden();
    void Klick(const QString& name);
    void NotenBerechnungOeffnen();

    Fensterverbund& verbund_;
    PruefAnsicht& ansicht_;
    double faktor_ = 1.0;
    std::unique_ptr<Spiegel> spiegel_;
};

}  // namespace kl::ui
