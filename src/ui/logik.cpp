/*
 * Forwards each call unchanged to the matching function in kl and hands back its bool result, so
 * the window side reaches the logic only through these names and no state is kept here.
 */
#include "ui/logik.h"

#include "anwendung/ereignistabellen.h"
#include "core/start.h"

namespace kl::ui::logik {

bool Klicken(Planer& p, std::string_view steuer) { return kl::Klicken(p, steuer); }
bool TextAendern(Planer& p, std::string_view steuer, std::string_view text) {
    return kl::TextAendern(p, steuer, text);
}
bool IndexWaehlen(Planer& p, std::string_view steuer, int index) { return kl::IndexWaehlen(p, steuer, index); }
bool Markieren(Planer& p, std::string_view steuer, bool an) { return kl::Markieren(p, steuer, an); }
// Start-up is the main window's creation step, given the date, screen size and decimal separator.
void Erzeugen(Planer& p, Datum heute, int breite, int hoehe, char dezimaltrenner) {
    kl::HauptfensterErzeugen(p, heute, breite, hoehe, dezimaltrenner);
}
void AbiFaecherPruefen(Planer& p) { kl::AbiFaecherPruefenClick(p); }

}  // namespace kl::ui::logik
