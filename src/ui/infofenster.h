// The info centre (TForm3): eleven fixed German texts on the rules of the
// upper school, each in its own control, exactly one shown at a time. The
// texts live in resource files (infos/*.txt); which one shows is the logic's
// choice (the main window's info buttons set it).
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ui/aufbau.h"
#include "ui/verbund.h"

namespace kl::ui {

class Infofenster : public QWidget, public Fensterteile {
    Q_OBJECT
public:
    explicit Infofenster(Fensterverbund& verbund);
    ~Infofenster() override;

    // The topic the window shows when it turns visible.
    int Thema() const { return verbund_.anwendung->info.thema; }
    void Spiegeln();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Fensterverbund& verbund_;
};

}  // namespace kl::ui
