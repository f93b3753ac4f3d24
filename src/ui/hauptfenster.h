// The planner window (TForm1): builds every control of the grid, the option
// boxes, the hours and info panels and the two overlay panels at their design
// places, passes each user event to the logic by control name and mirrors the
// logic's view state back after every event. No rule is decided here.
#pragma once

#include <QMainWindow>
#include <memory>

#include "files/aenderungen.h"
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
    // How often the handler ran (for the tests of the activation rules).
    int Aktivierungen() const { return aktivierungen_; }
    const Spiegel& spiegel() const { return *spiegel_; }
    QWidget* Flaeche() const { return flaeche_; }

    // The user actions that need the window side (dialogs, other windows).
    void LaufbahnPruefen();
    void DateiLaden();
    void DateiSpeichern();
    void InfoZeigen(int thema);
    void ScanOeffnen();
    void ScanFokus();

    // Whether the planning holds work that was not saved or opened as it is.
    bool Geaendert() { return aenderungen_.Geaendert(*verbund_.planer); }
    // Before the planning is left (closing, opening another file): with unsaved
    // work asks whether to save it; false when the user cancels or the save
    // did not happen.
    enum class Verlassen { Beenden, Oeffnen };
    bool PlanungVerlassenDarf(Verlassen wie);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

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
    // Asks before a clearing button wipes choices; false when cancelled.
    bool LoeschenBestaetigt(const QString& name);

    Fensterverbund& verbund_;
    QWidget* flaeche_ = nullptr;
    std::unique_ptr<Spiegel> spiegel_;
    bool inAktivierung_ = false;
    bool gezeigt_ = false;
    bool aktiviertGelaufen_ = false;
    int aktivierungen_ = 0;
    // The activation handler ran for the first show; the activation the window
    // system may still send for that show must not run it again.
    bool ersteAktivierungErledigt_ = false;
    Aenderungsstand aenderungen_;
};

// Shows a failed file operation to the user (German text from the logic, or
// the platform's message).
void EAFehlerZeigen(QWidget* eltern, const QString& meldung);

}  // namespace kl::ui
