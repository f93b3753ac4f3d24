/*
 * Writes an event's carried value into a control's view state, refusing any control that is
 * disabled.
 */
#include "core/ereignisse.h"

#include "core/optionen.h"

namespace kl {

bool EingabeUebernehmen(Steuerelement& s, const Eingabe& e) {
    if (!s.aktiv) return false;
    switch (e.wert) {
        case Wertart::Text:
            TextZeigen(s, e.text);
            break;
        case Wertart::Index:
            s.Waehle(e.index);
            break;
        case Wertart::Haken:
            s.markiert = e.an;
            break;
        // These kinds carry nothing to store, yet still report true.
        case Wertart::Keiner:
        case Wertart::Punkt:
            break;
    }
    return true;
}

}  // namespace kl
