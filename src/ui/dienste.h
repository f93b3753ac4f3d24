// What the logic asks of the platform, done with Qt: the standard file
// dialogs, message boxes, the printer dialog, showing and closing the
// program's windows and the keyboard focus. Before a dialog or another window
// takes over, the window whose event is at work shows what the logic has
// reached so far.
#pragma once

#include <QString>
#include <QWidget>

#include "files/fenster.h"
#include "ui/verbund.h"

namespace kl::ui {

class QtDienste : public Fensterdienste {
public:
    explicit QtDienste(Fensterverbund& v) : v_(v) {}

    std::optional<std::filesystem::path> OeffnenDialog() override;
    std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path& start,
                                                         const std::string& vorschlag) override;
    void SchuelerauswahlZeigen() override;
    void Fehler(std::string_view fenster, std::string_view meldung) override;
    void Meldung(std::string_view fenster, std::string_view titel, std::string_view text) override;
    bool Frage(std::string_view fenster, std::string_view titel, std::string_view text) override;
    bool WahlzettelDrucken(Planer& p) override;
    void FensterZeigen(std::string_view fenster) override;
    void FensterSchliessen(std::string_view fenster) override;
    void FokusSetzen(std::string_view fenster, std::string_view steuer) override;
    // QSettings of the user ("Kurslotse"): kept between runs on this computer.
    std::optional<std::string> EinstellungLesen(std::string_view schluessel) override;
    void EinstellungSchreiben(std::string_view schluessel, std::string_view wert) override;

private:
    QWidget* Fenster(std::string_view name) const;
    // Shows what the logic has reached so far in the window at work.
    void AktuellesSpiegeln();

    Fensterverbund& v_;
};

// Sends one user event of a window through its event table (the window at
// work is known to the platform services meanwhile). False as Anwendung::Senden.
bool Senden(Fensterverbund& v, std::string_view fenster, std::string_view steuer, EreignisArt art,
            const Eingabe& e = {});

// Shows a failed file operation to the user (German text from the logic, or
// the platform's message).
void EAFehlerZeigen(QWidget* eltern, const QString& meldung);

// The file on disk a dialog's choice names, also where its name is not UTF-8
// (Qt holds names as Unicode text).
std::filesystem::path DialogPfad(const QString& gewaehlt);

}  // namespace kl::ui
