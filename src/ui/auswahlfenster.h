// The student chooser (TForm5): lists the year group's students, marks the
// ones whose file matches no list entry and sets what the main window does
// when it becomes active again. Built from its description, wired from its
// event table; it keeps no data of its own.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ui/spiegel.h"
#include "ui/verbund.h"

namespace kl::ui {

class Auswahlfenster : public QWidget {
    Q_OBJECT
public:
    explicit Auswahlfenster(Fensterverbund& verbund);
    ~Auswahlfenster() override;

    void Zeigen();
    void Aktiviert();
    void Spiegeln();
    const Spiegel& spiegel() const { return *spiegel_; }
    const std::vector<std::string>& Verbindungsfehler() const { return verbindungsfehler_; }

protected:
    bool event(QEvent* e) override;

private:
    Fensterverbund& verbund_;
    std::unique_ptr<Spiegel> spiegel_;
    std::vector<std::string> verbindungsfehler_;
};

}  // namespace kl::ui
