// The five windows of the program, the one planner they share and the logic
// they send their events to; each window reaches the others through this
// record (the program creates and owns them).
#pragma once

#include <QPointer>
#include <QWindow>
#include <string>

#include "anwendung/anwendung.h"
#include "core/planer.h"
#include "files/stufendaten.h"

namespace kl::ui {

class Hauptfenster;
class Pruefenster;
class Infofenster;
class Notenfenster;
class Auswahlfenster;

struct Fensterverbund {
    Planer* planer = nullptr;
    StufenDaten* stufe = nullptr;
    int bildschirmBreite = 1280;
    int bildschirmHoehe = 800;
    Hauptfenster* haupt = nullptr;
    Pruefenster* pruef = nullptr;
    Infofenster* info = nullptr;
    Notenfenster* noten = nullptr;
    Auswahlfenster* auswahl = nullptr;
    // The logic of all five windows behind its one door.
    Anwendung* anwendung = nullptr;
    // The window whose event the logic is working on (its object name).
    std::string aktuell;
};

// Whether a window's activation counts as the user coming back to it. Coming
// back from one of our own message boxes or file and printer dialogs does not:
// those never were windows of the planner, so the window's activation handler
// must not run again (it would reopen the dialog or redo its start-up work).
bool AktivierungZaehlt(const QWidget* fenster);
// Installs the watcher behind AktivierungZaehlt (once per application).
void AktivierungBeobachten();
// Forgets the windows seen so far (a new set of windows is created).
void AktivierungZuruecksetzen();

}  // namespace kl::ui
