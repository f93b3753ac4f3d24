#include "files/aenderungen.h"

#include <algorithm>
#include <cstddef>

#include "core/loeschen.h"

namespace kl {

namespace {

// The record without the grade table's layout (which course sits in which
// entry, its kind, counting and name). Opening the grade window lays the table
// out afresh from the course path, so that part is derived: a planning whose
// layout alone differs has lost nothing. Marks and results still count.
AbiDateiSatz Vergleichssatz(const Planer& p) {
    AbiDateiSatz satz = SpeicherSatz(p);
    const auto leeren = [&satz](std::size_t von, std::size_t bis) {
        std::fill(satz.begin() + static_cast<std::ptrdiff_t>(von), satz.begin() + static_cast<std::ptrdiff_t>(bis), 0);
    };
    leeren(abisatz::NotenKursZahl, abisatz::NotenKursZahl + 4);
    leeren(abisatz::NotenFachArt, abisatz::NotenBerechnet);
    return satz;
}

}  // namespace

void Aenderungsstand::Merken(const Planer& p) {
    stand_ = Vergleichssatz(p);
    zugriffe_ = p.a.Dateizugriffe;
    vorbehalten_.reset();
}

void Aenderungsstand::Vorbehalten(const Planer& p, const Aenderungsstand& vorher) {
    Abgleichen(p);
    vorbehalten_ = stand_;
    stand_ = vorher.stand_;
}

void Aenderungsstand::Uebergeben(bool angekommen) {
    if (angekommen && vorbehalten_) stand_ = *vorbehalten_;
    vorbehalten_.reset();
}

void Aenderungsstand::Abgleichen(const Planer& p) {
    if (p.a.Dateizugriffe != zugriffe_) Merken(p);
}

bool Aenderungsstand::Geaendert(const Planer& p) {
    Abgleichen(p);
    return Vergleichssatz(p) != stand_;
}

bool LoeschenAendertEtwas(const Planer& p, std::string_view knopf) {
    Planer probe = p;
    if (knopf == "Button2") {
        FaecherLoeschenClick(probe);
    } else if (knopf == "Button1") {
        AbiFaecherLoeschenClick(probe);
    } else {
        return false;
    }
    return SpeicherSatz(probe) != SpeicherSatz(p);
}

}  // namespace kl
