#include "anwendung/rahmen.h"

#include <cmath>

#include "anwendung/anwendung.h"
#include "files/aenderungen.h"

namespace kl {

namespace {

int Teil(int laenge, double anteil) { return static_cast<int>(std::lround(laenge * anteil)); }

}  // namespace

std::optional<Fensterplatz> FensterplatzAuf(std::string_view fenster, int w, int h) {
    // The left edge comes from the screen's height and the top edge from its width.
    if (fenster == FensterPruef) return Fensterplatz{Teil(h, 0.05), Teil(w, 0.03), Teil(w, 0.8), Teil(h, 0.9)};
    if (fenster == FensterInfo) return Fensterplatz{Teil(h, 0.05), Teil(w, 0.05), Teil(w, 0.9), Teil(h, 0.9)};
    return std::nullopt;
}

std::optional<Rueckfrage> RueckfrageVor(const Planer& p, std::string_view fenster, std::string_view steuer,
                                        EreignisArt art, bool ungespeichert) {
    if (fenster != FensterHaupt || art != EreignisArt::Klick) return std::nullopt;
    if (steuer == "Button2" || steuer == "Button1") {
        if (!LoeschenAendertEtwas(p, steuer)) return std::nullopt;
        return Rueckfrage{
            "Kurslotse", steuer == "Button2" ? "Alle gewählten Fächer löschen?" : "Alle Abiturfächer löschen?",
            "Löschen",   "Abbrechen",
            "",          "",
            ""};
    }
    // Opening a file and stepping through the year group load another
    // student's file over this one.
    if (steuer == SteuerOeffnen || steuer == "NaechsterSchuelerBut" || steuer == "VorherigerSchuelerBut") {
        if (!ungespeichert) return std::nullopt;
        return Rueckfrage{"Kurslotse",       "Ihre Planung wurde geändert. Vor dem Öffnen speichern?",
                          "Nicht speichern", "Abbrechen",
                          "Speichern",       std::string(FensterHaupt),
                          "Button5"};
    }
    return std::nullopt;
}

}  // namespace kl
