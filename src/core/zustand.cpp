/*
 * Derives the calendar-dependent working values from a date handed in, edits the grade table by
 * its 1-based entry numbers, and shortens UTF-8 text by characters. KalenderSetzen calls
 * WahlphaseAusMonat first, because the half-year, the current half-year and the deadline texts all
 * follow from the phase. The grade functions ignore entry numbers outside 1..15.
 */
#include "zustand.h"

#include <cstdio>

namespace kl {

// January, November and December give phase 3; August to October give 2; every other month,
// including values outside 1..12, gives 1.
int WahlphaseAusMonat(int monat) {
    if (monat == 1 || monat >= 11) return 3;
    if (monat >= 8) return 2;
    return 1;
}

void KalenderSetzen(Arbeitswerte& a, Datum heute) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d. %02d. %04d", heute.tag, heute.monat, heute.jahr);
    a.HeuteText = buf;
    a.HeuteTag = heute.tag;
    a.HeuteMonat = heute.monat;
    a.HeuteJahr = heute.jahr;
    a.Wahlphase = WahlphaseAusMonat(heute.monat);
    a.Schulhalbjahr = a.Wahlphase == 3 ? 2 : 1;
    // Example: Stufe 0 in phase 3 gives Schulhalbjahr 2, so AktHalbjahr = 2*0 + 1 + 1 = 2.
    a.AktHalbjahr = 2 * a.Stufe + 1 + (a.Schulhalbjahr == 2 ? 1 : 0);
    switch (a.Wahlphase) {
        case 1:
            a.AbgabeWochentag = "Freitag";
            a.AbgabeDatum = "9. Mai";
            break;
        case 2:
            a.AbgabeWochentag = "Dienstag";
            a.AbgabeDatum = "2. September";
            break;
        default:
            a.AbgabeWochentag = "Donnerstag";
            a.AbgabeDatum = "18. Dezember";
            break;
    }
}

std::string DatumAnzeige(const Arbeitswerte& a) {
    return std::to_string(a.HeuteTag) + ". " + std::to_string(a.HeuteMonat) + ". " + std::to_string(a.HeuteJahr);
}

void NotenVerwerfen(LaufbahnZustand& z, int eintrag) {
    if (eintrag > 0 && eintrag <= NotenEintraege) {
        for (auto& slot : z.Noten) slot[static_cast<std::size_t>(eintrag - 1)] = -1;
    }
    z.NotenBerechnet = 0;
}

void NotenUebertragen(LaufbahnZustand& z, int von, int nach) {
    if (von < 1 || von > NotenEintraege || nach < 1 || nach > NotenEintraege) return;
    for (auto& slot : z.Noten) slot[static_cast<std::size_t>(nach - 1)] = slot[static_cast<std::size_t>(von - 1)];
}

std::string AufZeichenKuerzen(const std::string& s, std::size_t n) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Only bytes that are not 10xxxxxx start a character, so the text is cut just before the
        // start of character n+1. Example: "äb" (C3 A4 62) with n = 1 counts the first character
        // at byte 0, skips A4, and at byte 2 returns the first two bytes, "ä".
        if ((c & 0xC0) != 0x80) {  // start of a character
            if (zeichen == n) return s.substr(0, i);
            ++zeichen;
        }
    }
    return s;
}

}  // namespace kl
