#include "files/aenderungen.h"

#include "core/ereignisse.h"

namespace kl {

void Aenderungsstand::Merken(const Planer& p) {
    stand_ = SpeicherSatz(p);
    zugriffe_ = p.a.Dateizugriffe;
}

void Aenderungsstand::Abgleichen(const Planer& p) {
    if (p.a.Dateizugriffe != zugriffe_) Merken(p);
}

bool Aenderungsstand::Geaendert(const Planer& p) {
    Abgleichen(p);
    return SpeicherSatz(p) != stand_;
}

bool LoeschenAendertEtwas(const Planer& p, std::string_view knopf) {
    Planer probe = p;
    Klicken(probe, knopf);
    return SpeicherSatz(probe) != SpeicherSatz(p);
}

}  // namespace kl
