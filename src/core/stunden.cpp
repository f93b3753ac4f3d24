#include "stunden.h"

namespace kl {

void ZusatzkurseSetzen(Planer&) {}
void KurszahlSetzen(Planer&) {}
void StundenzahlBerechnen(Planer&) {}
std::string ZahlText(long double, char) { return {}; }
long double SkalierungBerechnen(int, int) { return 1; }
int Skaliert(const Arbeitswerte&, int designBreite) { return designBreite; }

}  // namespace kl
