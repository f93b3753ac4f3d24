/*
 * Drives mark entry in the grade window by changing the view state in Notenberechnung and the
 * marks in LaufbahnZustand. The marker is MarkeKurs (entry 1..N) with MarkeSlot (1..4 for
 * Q1.1..Q2.2, 5 for the exam), while the state arrays start at 0, so each access subtracts one.
 * Marks are 0..15, and -1 means missing. The click handlers move the window between its start,
 * entering and evaluated states by setting InfoSeite, Ausgewertet, FehlendeNoten and the active
 * buttons.
 */
#include "grades/noteneingabe.h"

#include "grades/bestehen.h"

namespace kl {

// Any entry or slot outside the table counts as not taken, so callers may pass a marker that has
// run off the table.
bool ZelleGenommen(const LaufbahnZustand& z, int kurs, int slot) {
    if (kurs < 1 || kurs > Kurszahl(z) || slot < 1 || slot > NotenSlots) return false;
    return Genommen(z.NotenZaehlArt[slot - 1][kurs - 1]);
}

// A mark stored in a cell that is not taken is never counted as missing.
void FehlendeNotenZaehlen(const LaufbahnZustand& z, NotenAnsicht& v) {
    int fehlend = 0;
    const int n = Kurszahl(z);
    for (int k = 1; k <= n; ++k) {
        for (int slot = 1; slot <= NotenSlots; ++slot) {
            if (ZelleGenommen(z, k, slot) && z.Noten[slot - 1][k - 1] == -1) ++fehlend;
        }
    }
    v.FehlendeNoten = fehlend;
}

namespace {

bool IstPruefungsEintrag(const LaufbahnZustand& z, int kurs) {
    return kurs >= 1 && kurs <= Kurszahl(z) && IstPruefungsfach(z.NotenFachArt[kurs - 1]);
}

void Anzeigen(NotenAnsicht& v, bool bestanden, bool ergebnis) {
    v.FreudeImage.sichtbar = ergebnis && bestanden;
    v.TrauerImage.sichtbar = ergebnis && !bestanden;
}

}  // namespace

// After slot 4 of an entry without an exam, or after slot 5, the marker goes to slot 1 of the next
// entry, and past the last entry back to entry 1; e.g. entry 3 without an exam at slot 4 moves to
// entry 4, slot 1.
void MarkeWeiter(const LaufbahnZustand& z, NotenAnsicht& v) {
    ++v.MarkeSlot;
    if (v.MarkeSlot >= 6 || (v.MarkeSlot == 5 && !IstPruefungsEintrag(z, v.MarkeKurs))) {
        v.MarkeSlot = 1;
        ++v.MarkeKurs;
    }
    if (v.MarkeKurs > Kurszahl(z) || v.MarkeKurs < 1) v.MarkeKurs = 1;
}

void MarkeUeberspringen(const LaufbahnZustand& z, NotenAnsicht& v) {
    // A table without any taken cell would otherwise keep the marker running for ever.
    const int schritte = 5 * Kurszahl(z) + 5;
    // When no cell is taken, the marker stops on an untaken cell wherever the loop ends.
    for (int i = 0; i < schritte && !ZelleGenommen(z, v.MarkeKurs, v.MarkeSlot); ++i) MarkeWeiter(z, v);
}

void NotenfensterAktivieren(Notenberechnung& nb) { nb.ansicht.EingabeStartBut.sichtbar = true; }

void StartzustandSetzen(const LaufbahnZustand& z, Notenberechnung& nb) {
    NotenAnsicht& v = nb.ansicht;
    v.MarkeKurs = 1;
    v.MarkeSlot = 1;
    // InfoSeite 0..3 are the four info pages set by the info buttons, and 5 is the entering page.
    v.InfoSeite = 4;
    v.Ausgewertet = 0;
    FehlendeNotenZaehlen(z, v);
    const bool vollstaendig = v.FehlendeNoten == 0;
    v.EingabeStartBut.sichtbar = !vollstaendig;
    // With every mark present, the start button is hidden and changing, deleting and computing are
    // offered at once; otherwise only the start button is offered.
    v.NotenLoeschenBut.aktiv = v.AbiturNoteBerechnenBut.aktiv = v.NotenAendernBut.aktiv = vollstaendig;
    v.InfoButsAktiv(false);
    v.PunkteButsAktiv(false);
    Anzeigen(v, false, false);
}

void EingabeStartButClick(const LaufbahnZustand& z, Notenberechnung& nb) {
    NotenAnsicht& v = nb.ansicht;
    v.InfoSeite = 5;
    v.MarkeKurs = 1;
    v.MarkeSlot = 1;
    v.Ausgewertet = 0;
    FehlendeNotenZaehlen(z, v);
    v.EingabeStartBut.sichtbar = false;
    v.NotenLoeschenBut.aktiv = true;
    v.AbiturNoteBerechnenBut.aktiv = v.FehlendeNoten == 0;
    v.NotenAendernBut.aktiv = false;
    v.PunkteButsAktiv(true);
}

void NotenAendernButClick(Notenberechnung& nb) {
    NotenAnsicht& v = nb.ansicht;
    v.AbiturNoteBerechnenBut.aktiv = true;
    v.NotenAendernBut.aktiv = false;
    v.Ausgewertet = 0;
    v.InfoSeite = 5;
    v.InfoButsAktiv(false);
    v.PunkteButsAktiv(true);
    Anzeigen(v, false, false);
}

// Every slot of entries 1..N is cleared, taken or not; the marker and the point buttons keep their
// state.
void NotenLoeschenClick(LaufbahnZustand& z, Notenberechnung& nb, bool ja) {
    if (!ja) return;
    const int n = Kurszahl(z);
    for (int k = 1; k <= n; ++k) {
        for (int slot = 1; slot <= NotenSlots; ++slot) z.Noten[slot - 1][k - 1] = -1;
    }
    NotenAnsicht& v = nb.ansicht;
    v.InfoButsAktiv(false);
    v.AbiturNoteBerechnenBut.aktiv = false;
    z.NotenBerechnet = 0;
    v.InfoSeite = 5;
    v.Ausgewertet = 0;
    // The faces belong to an evaluation of marks that no longer exist.
    Anzeigen(v, false, false);
    FehlendeNotenZaehlen(z, v);
}

void GewerteteKurseButClick(Notenberechnung& nb) { nb.ansicht.InfoSeite = 0; }
void NichtGewerteteKurseButClick(Notenberechnung& nb) { nb.ansicht.InfoSeite = 1; }
void DefiziteButClick(Notenberechnung& nb) { nb.ansicht.InfoSeite = 2; }
void AbiturPruefungenButClick(Notenberechnung& nb) { nb.ansicht.InfoSeite = 3; }

// Marks outside 0..15 are ignored, and nothing is stored when no taken cell exists. Storing clears
// NotenBerechnet; the compute button is enabled once nothing is missing but never disabled here.
void NoteSetzen(LaufbahnZustand& z, Notenberechnung& nb, int note) {
    NotenAnsicht& v = nb.ansicht;
    if (note < 0 || note > 15) return;
    if (!ZelleGenommen(z, v.MarkeKurs, v.MarkeSlot)) {
        MarkeUeberspringen(z, v);
        if (!ZelleGenommen(z, v.MarkeKurs, v.MarkeSlot)) return;
    }
    z.Noten[v.MarkeSlot - 1][v.MarkeKurs - 1] = note;
    MarkeWeiter(z, v);
    MarkeUeberspringen(z, v);
    FehlendeNotenZaehlen(z, v);
    z.NotenBerechnet = 0;
    if (v.FehlendeNoten == 0) v.AbiturNoteBerechnenBut.aktiv = true;
}

Treffer Trefferpruefung(const LaufbahnZustand& z, int x, int y) {
    Treffer t;
    // Cells are 60 pixels wide from x 320 and rows 30 high from y 70, with both bounds exclusive:
    // x 385, y 135 gives slot 65/60+1 = 2 and entry 65/30+1 = 3. Only 13 rows fit above y 460, and
    // the exam column hits only exam entries.
    if (x > 320 && x < 620) t.slot = (x - 320) / 60 + 1;
    if (y > 70 && y < 460) t.kurs = (y - 70) / 30 + 1;
    if (t.kurs > Kurszahl(z)) t.kurs = 0;
    if (t.slot == 5 && !IstPruefungsEintrag(z, t.kurs)) t.kurs = 0;
    return t;
}

bool ZeichenflaecheMouseDown(const LaufbahnZustand& z, Notenberechnung& nb, int x, int y) {
    const Treffer t = Trefferpruefung(z, x, y);
    if (t.slot <= 0 || t.kurs <= 0) return false;
    nb.ansicht.MarkeKurs = t.kurs;
    nb.ansicht.MarkeSlot = t.slot;
    // A click on a cell that is not taken moves the marker on to the next taken one.
    MarkeUeberspringen(z, nb.ansicht);
    return true;
}

// Unlike a click, this reaches every entry, also beyond the 13 rows the hit test covers, and it
// never skips to another cell.
bool ZelleWaehlen(const LaufbahnZustand& z, Notenberechnung& nb, int kurs, int slot) {
    if (kurs < 1 || kurs > Kurszahl(z) || slot < 1 || slot > 5 || !ZelleGenommen(z, kurs, slot)) return false;
    nb.ansicht.MarkeKurs = kurs;
    nb.ansicht.MarkeSlot = slot;
    return true;
}

void ZeichenflaecheMouseMove(const LaufbahnZustand& z, Notenberechnung& nb, int x, int y) {
    const Treffer t = Trefferpruefung(z, x, y);
    nb.ansicht.Edit1.text = "x: " + std::to_string(x) + " y: " + std::to_string(y) + " x1: " + std::to_string(t.slot) +
                            " y1: " + std::to_string(t.kurs);
}

std::string ProjektkursNoteAngleichen(LaufbahnZustand& z) {
    int e = 0;
    // The project course is entry 10, or 11 when PKArt is Beides; e.g. Q1.1 = 8 and Q1.2 = 11 on
    // entry 11 become 11 in both.
    if (z.PKArt == PKArtTyp::Projektkurs) e = 10;
    if (z.PKArt == PKArtTyp::Beides) e = 11;
    if (e == 0 || e > Kurszahl(z)) return {};
    auto& q11 = z.Noten[0][e - 1];
    const auto q12 = z.Noten[1][e - 1];
    if (q11 == q12) return {};
    q11 = q12;
    return std::string(ProjektkursMeldung);
}

std::string AbiturNoteBerechnenButClick(LaufbahnZustand& z, Notenberechnung& nb) {
    NotenAnsicht& v = nb.ansicht;
    // The button is only offered with every mark entered; a missing mark would count as -1.
    FehlendeNotenZaehlen(z, v);
    if (v.FehlendeNoten > 0) return {};
    // The project-course mark is aligned before the evaluation, so AbiturAuswerten sees the
    // aligned value.
    std::string meldung = ProjektkursNoteAngleichen(z);
    v.Ausgewertet = 1;
    AbiturAuswerten(z, nb);
    v.InfoSeite = 0;
    v.NotenAendernBut.aktiv = true;
    v.AbiturNoteBerechnenBut.aktiv = false;
    v.InfoButsAktiv(true);
    v.PunkteButsAktiv(false);
    const bool ergebnis = nb.ergebnis.Stand == Auswertungsstand::Berechnet;
    // The happy face needs both the exam passed and admission reached; without a computed result
    // no face shows and NotenBerechnet stays 0.
    Anzeigen(v, z.PruefungBestanden == 1 && z.ZulassungErreicht == 1, ergebnis);
    z.NotenBerechnet = ergebnis ? 1 : 0;
    return meldung;
}

}  // namespace kl
