// Whether the planning holds work that no file has: the record a save would
// write now against the one the planning had when it was started, opened or
// saved last. Windows that only look at the planning (the check, the grade
// table before a mark is typed) leave it unchanged by that measure; anything
// else that would end up in the file counts. The grade table's layout is left
// out: the grade window derives it from the course path whenever it opens.
#pragma once

#include <optional>
#include <string_view>

#include "core/planer.h"
#include "files/abidatei.h"

namespace kl {

class Aenderungsstand {
public:
    // The planning as it stands counts as kept (start of the program).
    void Merken(const Planer& p);
    // Takes a save or an open that happened since the last call as the new
    // reference. Call it after every step that may read or write a file,
    // before the planning is edited further.
    void Abgleichen(const Planer& p);
    // Whether closing now would lose work. Reconciles first.
    bool Geaendert(const Planer& p);
    // The save of the step just reconciled only handed its bytes on (the page
    // gives them to the browser, where the student may still cancel the save
    // dialog or the write may fail): the reference stays `vorher`, the one from
    // before that step, until Uebergeben(true) says the bytes arrived.
    void Vorbehalten(const Planer& p, const Aenderungsstand& vorher);
    // The outcome of the hand-over: true makes the withheld save the reference;
    // false drops it. Nothing happens when a file was read or written since.
    void Uebergeben(bool angekommen);

private:
    AbiDateiSatz stand_{};
    unsigned zugriffe_ = 0;
    std::optional<AbiDateiSatz> vorbehalten_;
};

// Whether "Fächer löschen" (Button2) or "Abifächer löschen" (Button1) would
// change anything the file keeps; the question before clearing is only worth
// asking then. Runs the clearing on a copy.
bool LoeschenAendertEtwas(const Planer& p, std::string_view knopf);

}  // namespace kl
