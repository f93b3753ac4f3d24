// The generic mirror: copies what the logic says a control shows (a
// Steuerelement) into the widget of the same object name, without running any
// handler. Works for every window and every view-state struct.
#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string_view>

#include "core/steuerelement.h"

namespace kl::ui {

QColor QtFarbe(const Farbe& f);

// Property of a widget whose new text is announced to assistive technology.
inline constexpr const char* kMeldet = "kl_meldet";

// Marks a widget's design state once it is built (and scaled): its width and
// palette are what the mirror restores when the logic asks for no width or
// colour of its own; a design caption is kept while the logic's text is empty.
void EntwurfMerken(QWidget* w);

// Applies one control's state to its widget (signals blocked).
void SteuerelementSpiegeln(QWidget* w, const Steuerelement& s);

// Whether the widget's value (a box's text and chosen item, a field's text, a
// tick) differs from the value the view state holds for it. Only then has the
// user changed something, and only then may the event reach the logic: moving
// the focus through a box, opening and closing its list or a box announcing
// the entry it already shows must never choose for the student.
bool WertWeichtAb(const QWidget* w, const Steuerelement& s);

// Text fields show the beginning of a text longer than the field, as the
// classic desktop controls do (a line edit scrolls to its cursor, which
// setText leaves at the end).
void AnfangZeigen(QWidget* w);

// Finds the widgets of one window by object name (the logic's name of the
// control) and mirrors whole view states.
class Spiegel {
public:
    explicit Spiegel(QWidget* wurzel);
    // Rebuilds the name table (after adding widgets).
    void Erfassen();
    QWidget* Finde(std::string_view name) const;
    // Mirrors one control; false if the window has no widget of that name.
    bool Spiegeln(std::string_view name, const Steuerelement& s) const;
    // Mirrors every (name, control) of a view state that offers FuerAlle.
    template <class Ansicht>
    int AlleSpiegeln(const Ansicht& v) const {
        int fehlend = 0;
        v.FuerAlle([&](std::string_view n, const Steuerelement& s) {
            if (!Spiegeln(n, s)) ++fehlend;
        });
        return fehlend;
    }

private:
    QPointer<QWidget> wurzel_;
    QHash<QString, QPointer<QWidget>> namen_;
};

}  // namespace kl::ui
