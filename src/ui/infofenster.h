// The info centre (TForm3): eleven fixed German texts on the rules of the
// upper school, each in its own control, exactly one shown at a time. The
// texts live in resource files (infos/*.txt).
#pragma once

#include <QWidget>

#include "ui/verbund.h"

class QPushButton;

namespace kl::ui {

inline constexpr int InfoThemenAnzahl = 11;

// Object name of the control of topic 0..10 (nullptr outside).
const char* InfoSteuerName(int thema);

class Infofenster : public QWidget {
    Q_OBJECT
public:
    explicit Infofenster(Fensterverbund& verbund);

    // Set by the main window's buttons before showing; read when the window turns visible.
    void ThemaSetzen(int thema) { thema_ = thema; }
    int Thema() const { return thema_; }
    QWidget* Textsteuer(int thema) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void TextAnzeigen();

    int thema_ = 0;
    QWidget* texte_[InfoThemenAnzahl] = {};
};

}  // namespace kl::ui
