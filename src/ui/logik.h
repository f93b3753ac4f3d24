// The window side's single door into the logic: the generic dispatch by
// control name for the main window and the start-up sequence.
#pragma once

#include <string_view>

#include "core/planer.h"

namespace kl::ui::logik {

bool Klicken(Planer& p, std::string_view steuer);
bool TextAendern(Planer& p, std::string_view steuer, std::string_view text);
bool IndexWaehlen(Planer& p, std::string_view steuer, int index);
bool Markieren(Planer& p, std::string_view steuer, bool an);
void Erzeugen(Planer& p, Datum heute, int breite, int hoehe, char dezimaltrenner);
void AbiFaecherPruefen(Planer& p);

}  // namespace kl::ui::logik
