// Course counts, weekly hours and additional courses derived from the course
// path, and the texts of the hours panel and the count labels that show them.
// The computing half serves every caller that needs the figures without a
// window (the year-group evaluation); the showing half only the windows.
#pragma once

#include <string>

#include "planer.h"

namespace kl {

// Computing: from the state alone (and the decimal separator of the texts),
// into the derived values. Nothing here touches a window.

// Which additional courses (history, social sciences) Q2 must add.
void ZusatzkurseBerechnen(const LaufbahnZustand& z, Abgeleitet& d);
// Basic-course counts per half year (d.GKZahl); needs the additional courses.
void KurszahlBerechnen(const LaufbahnZustand& z, Abgeleitet& d);
// Hours per year and half-year, the balance, the deselection allowance, the
// course counts and the identifier; needs the additional courses. Takes back
// deselections that leave too few hours and then computes everything that
// depends on them once more; returns true when it did.
bool StundenBerechnen(LaufbahnZustand& z, char dezimaltrenner, Abgeleitet& d);
// Additional courses, then hours: all a course path's derived values.
void LaufbahnWerteBerechnen(LaufbahnZustand& z, char dezimaltrenner, Abgeleitet& d);

// Showing: writes the derived values into the main window's view state.
void ZusatzkurseZeigen(const LaufbahnZustand& z, const Abgeleitet& d, HauptAnsicht& v);
void KurszahlZeigen(const LaufbahnZustand& z, const Abgeleitet& d, HauptAnsicht& v);
// The deselection boxes, the cell widths of dropped half-years (scaled by
// a.Skalierung), the balance panel, the hours lines and labels, the count and
// identifier labels.
void StundenZeigen(const LaufbahnZustand& z, const Abgeleitet& d, const Arbeitswerte& a, HauptAnsicht& v);

// The editing rules' forms: compute, then show.
void ZusatzkurseSetzen(Planer& p);
void KurszahlSetzen(Planer& p);
// May reset the first elective's deselection when it leaves too few hours.
void StundenzahlBerechnen(Planer& p);

// A number as the window shows it: integral values without decimals,
// otherwise one decimal with the given separator.
std::string ZahlText(long double wert, char dezimaltrenner);
// Scaling factor of the main window for a screen of the given size.
long double SkalierungBerechnen(int bildschirmBreite, int bildschirmHoehe);
// A design width scaled by p.a.Skalierung, rounded half to even.
int Skaliert(const Arbeitswerte& a, int designBreite);

}  // namespace kl
