// Course counts, weekly hours and additional courses derived from the course
// path, and the texts of the hours panel and the count labels that show them.
#pragma once

#include <string>

#include "planer.h"

namespace kl {

// Which additional courses (history, social sciences) Q2 must add.
void ZusatzkurseSetzen(Planer& p);
// Basic-course counts per half year (p.d.GKZahl).
void KurszahlSetzen(Planer& p);
// Hours per year, the balance panel, the 60-minute lines, the count and
// identifier labels; may reset the Wa1 deselection when it leaves too few hours.
void StundenzahlBerechnen(Planer& p);

// A number as the window shows it: integral values without decimals,
// otherwise one decimal with the given separator.
std::string ZahlText(long double wert, char dezimaltrenner);
// Scaling factor of the main window for a screen of the given size.
long double SkalierungBerechnen(int bildschirmBreite, int bildschirmHoehe);
// A design width scaled by p.a.Skalierung, rounded half to even.
int Skaliert(const Arbeitswerte& a, int designBreite);

}  // namespace kl
