// Wires the main window's file, scan and year-group controls into the core's
// event dispatch (core/ereignisse.h), so that the window and the scenario tests
// reach these handlers by control name like every other main-window event.
#pragma once

#include <functional>
#include <string>

#include "core/planer.h"
#include "files/fenster.h"
#include "files/stufendaten.h"

namespace kl {

// s and fenster must outlive the registration (the windows own them for the whole
// run). An I/O error of a handler is handed to fehlerMelden (a German message).
void DateiEreignisseEintragen(StufenDaten& s, Fensterdienste& fenster,
                              std::function<void(const std::string&)> fehlerMelden);

}  // namespace kl
