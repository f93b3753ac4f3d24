// The student chooser (TForm5): lists the year group's students, marks the
// ones whose file matches no list entry and sets what the main window does
// when it becomes active again. Built from its description, wired from its
// event table; it keeps no data of its own.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ui/aufbau.h"
#include "ui/verbund.h"

namespace kl::ui {

class Auswahlfenster : public QWidget, public Fensterteile {
    Q_OBJECT
public:
    explicit Auswahlfenster(Fensterverbund& verbund);
    ~Auswahlfenster() override;

    void Zeigen();
    void Aktiviert();
    void Spiegeln();

protected:
    bool event(QEvent* e) override;

private:
    Fensterverbund& verbund_;
};

}  // namespace kl::ui
