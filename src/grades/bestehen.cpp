/*
 * Turns a searched course record into the exam result. AbiturAuswerten loads the career state,
 * resets every taken half-year to Belegt and runs the full search. It then scores the exam block
 * of the best trial, or marks that no trial took place, and writes the record and result fields
 * back. Bestehensberechnung locates the four exam subjects and derives total points, grade and
 * pass flag, and KeinErgebnisText phrases the two failure states.
 */
#include "grades/bestehen.h"

#include <cmath>

#include "core/zahlen.h"
#include "grades/auswertung.h"
#include "grades/notenberechnung.h"

namespace kl {

long double AbiNoteAusPunkten(std::int32_t punkteGesamt) {
    // Each 18 points below 1020 raise the grade by a tenth, with truncating division; e.g. 600
    // points gives 420/18 = 23, grade 2.3. The result never goes below 1.0.
    std::int32_t zehntel = (1020 - punkteGesamt) / 18;
    if (zehntel < 10) zehntel = 10;
    return ErweitertQuotient(zehntel, 10);
}

std::int32_t VornoteZehntel(std::int32_t punkteBlock1) {
    // Each 12 block-1 points below 680 add a tenth; e.g. 500 gives 180/12 = 15, so 1.5, with a
    // floor of 10.
    const std::int32_t zehntel = (680 - punkteBlock1) / 12;
    return zehntel < 10 ? 10 : zehntel;
}

void Bestehensberechnung(const NotenSatz& s, Pruefungsergebnis& r) {
    const int n = Kurszahl(s);
    int lk1 = 0, lk2 = 0, a3 = 0, a4 = 0;
    for (int e = 1; e <= n; ++e) {
        switch (s.NotenFachArt[e]) {
            case FachArtTyp::LKs:
                // The first LK entry fills lk1 and any later one overwrites lk2, so with more than
                // two the last one wins.
                if (lk1 == 0)
                    lk1 = e;
                else
                    lk2 = e;
                break;
            case FachArtTyp::Ab3:
                a3 = e;
                break;
            case FachArtTyp::Ab4:
                a4 = e;
                break;
            case FachArtTyp::Gk:
            case FachArtTyp::Zk:
            case FachArtTyp::Pjku:
                break;
        }
    }
    // Cleared first so that an early return leaves no values from an earlier call.
    r.PunkteBlock2 = r.PunkteGesamt = r.LKPruefungenAb5 = r.PruefungenAb5 = r.AbweichZahl = 0;
    r.AbweichFaecher.clear();
    r.AbiNote = 0;
    r.PruefungBestanden = 0;
    // Without all four exam subjects the exam block has no value; no grade is made up.
    if (lk1 == 0 || lk2 == 0 || a3 == 0 || a4 == 0) {
        r.Stand = Auswertungsstand::PruefungsfachFehlt;
        return;
    }
    const std::array<int, 4> faecher{lk1, lk2, a3, a4};
    std::int32_t summe = 0;
    for (int i = 0; i < 4; ++i) {
        // Slot 5 holds the exam mark of each entry.
        const std::int32_t note = s.Noten[5][faecher[i]];
        summe += note;
        if (note >= 5) {
            ++r.PruefungenAb5;
            if (i < 2) ++r.LKPruefungenAb5;
        }
    }
    // E.g. marks 10, 8, 6 and 4 sum to 28, giving a block of 140.
    r.PunkteBlock2 = 5 * summe;
    r.PunkteGesamt = s.W.PunkteBlock1 + r.PunkteBlock2;
    r.AbiNote = AbiNoteAusPunkten(r.PunkteGesamt);
    // Needs 100 block points, one LK exam at 5 or more, and two exams at 5 or more in all.
    r.PruefungBestanden = r.PunkteBlock2 >= 100 && r.LKPruefungenAb5 >= 1 && r.PruefungenAb5 >= 2 ? 1 : 0;
    // Only the two LKs and the third subject are checked; a gap above 3.8 between average and exam
    // mark counts as a deviation.
    for (int i = 0; i < 3; ++i) {
        const int e = faecher[i];
        if (std::fabs(s.Schnitt[e] - static_cast<double>(s.Noten[5][e])) > 3.8) {
            if (r.AbweichZahl > 0) r.AbweichFaecher += ", ";
            r.AbweichFaecher += s.NotenFachName[e];
            ++r.AbweichZahl;
        }
    }
    r.Stand = Auswertungsstand::Berechnet;
}

void AbiturAuswerten(LaufbahnZustand& z, Notenberechnung& nb) {
    NotenSatz& s = nb.satz;
    SatzLaden(z, s);
    nb.suche.StudentenZahl = 1;
    s.PruefungsOrdnung = 0;
    const int n = Kurszahl(s);
    for (int e = 1; e <= n; ++e) {
        // Taken slots go back to Belegt so the search classifies them from scratch.
        for (int slot = 1; slot <= 4; ++slot) {
            if (Genommen(s.NotenZaehlArt[slot][e])) s.NotenZaehlArt[slot][e] = ZählartTyp::Belegt;
        }
    }
    AuswertungEinlesen(s, nb.suche, 0);

    Pruefungsergebnis& r = nb.ergebnis;
    if (nb.suche.BestStand.Anzahl > 0) {
        Bestehensberechnung(s, r);
    } else {
        r = {};
        r.Stand = Auswertungsstand::KeineWertung;
    }
    // Kept in both branches so KeinErgebnisText can tell too few GK half-years from no valid
    // combination.
    r.GKGesamt = nb.suche.GKGesamt;

    SatzSpeichern(s, z);
    z.ZulassungErreicht = s.W.ZulassungErreicht;
    z.PruefungBestanden = r.PruefungBestanden;
    z.AbiNote = r.AbiNote;
}

std::string KeinErgebnisText(const Pruefungsergebnis& r) {
    switch (r.Stand) {
        case Auswertungsstand::KeineWertung:
            if (r.GKGesamt < 27) {
                return "Keine Abiturnote berechenbar: Ihre Laufbahn hat nur " + std::to_string(r.GKGesamt) +
                       " Grundkurse in Q1 und Q2, für die Wertung sind mindestens 27 nötig.";
            }
            return "Keine Abiturnote berechenbar: Aus Ihren Kursen lässt sich keine zulässige Wertung mit 27 bis 32 "
                   "Grundkursen bilden.";
        case Auswertungsstand::PruefungsfachFehlt:
            return "Keine Abiturnote berechenbar: Es fehlt ein Abiturfach (nötig sind zwei Leistungskurse, ein drittes "
                   "und ein viertes Abiturfach).";
        case Auswertungsstand::Offen:
        case Auswertungsstand::Berechnet:
            break;
    }
    return {};
}

}  // namespace kl
