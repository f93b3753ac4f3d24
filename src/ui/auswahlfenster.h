// The student chooser (TForm5): lists the year group's students, marks the
// ones whose file matches no list entry and sets what the main window does
// when it becomes active again. It keeps no data of its own.
#pragma once

#include <QWidget>
#include <memory>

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

protected:
    bool event(QEvent* e) override;

private:
    void Bauen();
    void Klick(const QString& name);
    void Gewaehlt(int index);

    struct Logik;
    Fensterverbund& verbund_;
    std::unique_ptr<Logik> logik_;
    std::unique_ptr<Spiegel> spiegel_;
};

}  // namespace kl::ui
