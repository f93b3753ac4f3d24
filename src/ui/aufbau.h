// The Qt side of the window descriptions and event tables: builds a window's
// widgets from its description by one loop, connects the widgets' signals to
// the rows of the window's event table, and checks that view state,
// description, event table and widgets name the same controls. How a control
// looks and where it sits is left to the description; what happens on an event
// is left to the table.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anwendung/anwendung.h"
#include "ui/spiegel.h"

namespace kl::ui {

// Makes the widget of a drawing area (the window that paints it knows how).
using Zeichenflaechenbau = std::function<QWidget*(QWidget* eltern)>;

// Creates every control of `b` on `wurzel` at its design place, panels before
// the controls on them, in tab order, and gives `wurzel` the window's font.
void SteuerelementeBauen(QWidget* wurzel, const FensterBeschreibung& b, const Zeichenflaechenbau& zeichenflaeche = {});

// Passes one user event to the window's logic.
using Ereignissender = std::function<void(const std::string& steuer, EreignisArt art, const Eingabe& e)>;
// The view state's control of that name, to compare the widget with.
using Ansichtsquelle = std::function<const Steuerelement*(std::string_view steuer)>;

// Connects the widget of every row of the window's event table (the rows of
// the window itself and of drawing areas are the window's own business). A
// typed text, an edited box or a tick reaches the logic only when the widget's
// value differs from the view state's: moving the focus, or a box announcing
// the entry it already shows, chooses nothing. Returns one line per row whose
// control has no fitting widget.
std::vector<std::string> EreignisseVerbinden(QObject* kontext, const Spiegel& spiegel, std::string_view fenster,
                                             const Ansichtsquelle& ansicht, const Ereignissender& senden);

// One line per control of the window's view state or description without a
// widget (empty: all there).
std::vector<std::string> WidgetsPruefen(const Spiegel& spiegel, const Anwendung& a, std::string_view fenster);

// What every window keeps of its construction, and the one sequence that makes
// it: the controls built from the description on their surface, fitted to the
// screen by the window's own rule, their design state recorded for the mirror,
// the event table's rows connected. Name, title and the first mirroring stay
// with each window, since they differ (the main window's title comes from the
// view state; the info and grade windows are mirrored only when shown).
class Fensterteile {
public:
    const Spiegel& spiegel() const { return *spiegel_; }
    // Rows of the event table whose control has no fitting widget.
    const std::vector<std::string>& Verbindungsfehler() const { return verbindungsfehler_; }

protected:
    // `kontext` owns the connections (the window); `flaeche` carries the controls.
    void Aufbauen(QObject* kontext, QWidget* flaeche, const FensterBeschreibung& b,
                  const std::function<void()>& skalieren, const Ansichtsquelle& ansicht, const Ereignissender& senden,
                  const Zeichenflaechenbau& zeichenflaeche = {});

    std::unique_ptr<Spiegel> spiegel_;
    std::vector<std::string> verbindungsfehler_;
};

// Ends the program when a window's parts do not fit together: such a window
// would silently drop controls or events.
void StimmigkeitVerlangen(const std::vector<std::string>& fehler);

}  // namespace kl::ui
