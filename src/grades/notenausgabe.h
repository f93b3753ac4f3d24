// Draws the grade window's surface: heading, grade table coloured by the marker or
// by the counting kinds of the evaluation, and the text block chosen by InfoSeite.
// Draws onto the abstract surface; the window adapts it to its painter.
#pragma once

#include <string>

#include "core/zeichenflaeche.h"
#include "core/zustand.h"
#include "grades/notenberechnung.h"

namespace kl {

// Redraws everything for the grade table of `z` with the record and view state of `nb`.
void Bildschirmausgabe(Zeichenflaeche& f, const LaufbahnZustand& z, const Notenberechnung& nb, char dezimaltrenner);

// A value with fixed decimals and the given separator ("9,25").
std::string FestKomma(long double wert, int stellen, char dezimaltrenner);

// Colour of a name cell by group code; the window colour for an unknown code.
Farbe GruppenFarbe(std::int32_t code);

}  // namespace kl
