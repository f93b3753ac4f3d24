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

// Written boxes: each reads p.v.<Box>.markiert and stores it in its Schriftlich entry.
void FS1BoxChange(Planer& p);
void FS2BoxChange(Planer& p);
void NW1BoxChange(Planer& p);
void NW2BoxChange(Planer& p);
void SpBoxChange(Planer& p);
void GWBoxChange(Planer& p);
void EtBoxChange(Planer& p);
void KMBoxChange(Planer& p);
void Wa1BoxChange(Planer& p);
void Wa2BoxChange(Planer& p);
void Wa3BoxChange(Planer& p);

// Abitur fields: each reads p.v.<Field>.index (-1: none selected) into AbiWahl.
void AbiDeuChange(Planer& p);
void AbiFS1Change(Planer& p);
void AbiFS2Change(Planer& p);
void AbiMaChange(Planer& p);
void AbiNW1Change(Planer& p);
void AbiNW2Change(Planer& p);
void AbiGWChange(Planer& p);
void AbiEtChange(Planer& p);
void AbiKMChange(Planer& p);
void AbiSpChange(Planer& p);
void AbiWa1Change(Planer& p);

}  // namespace kl
