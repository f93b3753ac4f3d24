// The info centre (TForm3): eleven fixed German texts on the rules of the
// upper school, each in its own control, exactly one shown at a time. The
// texts live in resource files (infos/*.txt); which one shows is the logic's
// choice (the main window's info buttons set it).
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ui/spiegel.h"
#include "ui/verbund.h"

namespace kl::ui {

class Infofenster : public QWidget {
    Q_OBJECT
public:
    explicit Infofenster(Fensterverbund& verbund);
    ~Infofenster() override;

    // The topic the window shows when it turns visible.
    int Thema() const { return verbund_.anwendung->info.thema; }
    void Spiegeln();
    const Spiegel& spiegel() const { return *spiegel_; }
    const std::vector<std::string>& Verbindungsfehler() const { return verbindungsfehler_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    Fensterverbund& verbund_;
    std::unique_ptr<Spiegel> spiegel_;
    std::vector<std::string> verbindungsfehler_;
};

}  // namespace kl::ui
