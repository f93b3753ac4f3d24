// How a choice box takes a text typed into it that is none of its items.
#pragma once

#include "core/steuerelement.h"

namespace kl {

// The first item the typed text begins (ignoring the case of ASCII letters,
// so "chem" finds "Chemie") is what the student meant and is selected; a text
// that begins none, or no text, falls back to the first item.
void GetipptWaehlen(Steuerelement& wahl);

}  // namespace kl
