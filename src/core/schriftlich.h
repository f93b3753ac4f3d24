// Written/oral courses and Abitur fields of the main window: brings the written
// boxes in line with the state and the fixed rules of EF, and runs the click
// handlers of the boxes and the change handlers of the Abitur fields.
#pragma once

#include "core/planer.h"

namespace kl {

// Updates every written box and StufentextLabel; may force some Schriftlich flags.
void SchriftlichkeitSetzen(Planer& p);
// The flags SchriftlichkeitSetzen fixes without asking: a language elective is
// written, a row the EF option removes is not.
void SchriftlichFlagsSetzen(LaufbahnZustand& z);

// A written box, by its Schriftlich entry (the grid rows' order, 12 is VK1 as
// third elective): stores p.v's box's tick in that entry.
void SchriftlBoxChange(Planer& p, int index);

// An Abitur field, by AbiIndex: reads its index (-1: none selected) into AbiWahl.
void AbiFeldChange(Planer& p, AbiIndex feld);

}  // namespace kl
