// Everything the grade estimation keeps between events: the evaluation record of
// the student on screen, the search copies, the exam results and the grade window's
// view state. The program owns one next to its Planer.
#pragma once

#include "grades/auswertung.h"
#include "grades/bestehen.h"
#include "grades/notenansicht.h"
#include "grades/notensatz.h"

namespace kl {

struct Notenberechnung {
    NotenSatz satz;
    Suchspeicher suche;
    Pruefungsergebnis ergebnis;
    NotenAnsicht ansicht;
};

}  // namespace kl
