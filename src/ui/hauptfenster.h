// The planner window (TForm1): builds every control of the grid, the option
// boxes, the hours and info panels and the two overlay panels at their design
// places, passes each user event to the logic by control name and mirrors the
// logic's view state back after every event. No rule is decided here.
#pragma once

#include <QMainWindow>
#include <memory>

#include "ui/spiegel.h"
#include "ui/verbund.h"

namespace kl::ui {

class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up sequence for today's date and the given screen size.
    explicit Hauptfenster(Fensterverbund& verbund);
    ~Hauptfenster() override;

    // Copies the whole view state into the widgets.
    void Spiegeln();
    // The window's activation handler (start modes, caption, teacher controls).
    void Aktiviert();
    const Spiegel& spiegel() const { return *spiegel_; }
    QWidget* Flaeche() const { return flaeche_; }

    // The user actions that need the window side (dialogs, other windows).
    void LaufbahnPruefen();
    void DateiLaden();
    void DateiSpeichern();
    void InfoZeigen(int thema);
    void ScanOeffnen();
    void ScanFokus();

protected:
    bool event(QEvent* e) override;

private:
    void Bauen();
    void Verbinden();
    void Klick(const QString& name);
    void TextGeaendert(const QString& name, const QString& text);
    void IndexGewaehlt(const QString& name, int index);
    void Markiert(const QString& name, bool an);
    // The value rule of the mirror: the widget's value differs from the view state's.
    bool Abweichend(const QString& name) const;
    // Runs one logic step, reports a failure of file input or output in a
    // message box, and mirrors the view state.
    template <class F> void Schritt(F&& f);

    Fensterverbund& verbund_;
    QWidget* flaeche_ = nullptr;
    std::unique_ptr<Spiegel> spiegel_;
    bool inAktivierung_ = false;
};

// Shows a failed file operation to the user (German text from the logic, or
// the platform's message).
void EAFehlerZeigen(QWidget* eltern, const QString& meldung);

}  // namespace kl::ui
