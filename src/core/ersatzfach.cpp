#include "ersatzfach.h"

#include <array>
#include <string_view>

#include "getippt.h"
#include "optionen.h"
#include "schriftlich.h"
#include "stunden.h"

namespace kl {
namespace {

constexpr int kZelleVoll = 145;    // design width of a sport year cell
constexpr int kZelleGeteilt = 70;  // design width of each half of a split year

// Half-year 1..6 shown in a range box; none when the text names no half-year.
int HalbjahrAusBox(const Steuerelement& box) {
    for (int h = 1; h <= 6; ++h) {
        if (box.text == HalbjahrName(h)) return h;
    }
    return 0;
}

int Begrenzt(int halbjahr) { return halbjahr < 1 ? 1 : halbjahr > 6 ? 6 : halbjahr; }

// The range boxes offer the six half-years; a view that was never set up gets them here.
void HalbjahreLaden(Steuerelement& box) {
    if (box.eintraege.size() == 6) return;
    box.eintraege.clear();
    for (int h = 1; h <= 6; ++h) box.eintraege.emplace_back(HalbjahrName(h));
}

ListenTreffer ErsatzfachAbbilden(std::string_view text) { return FachAusListe(ErsatzfachBekannt, text); }

}  // namespace

void ErsatzfachButClick(Planer& p) {
    HalbjahreLaden(p.v.ErsatzFachStartBox);
    HalbjahreLaden(p.v.ErsatzFachEndeBox);
    // A range read from a damaged file is shown as the nearest half-year.
    TextZeigen(p.v.ErsatzFachStartBox, HalbjahrName(Begrenzt(p.z.ErsatzfachVon)));
    TextZeigen(p.v.ErsatzFachEndeBox, HalbjahrName(Begrenzt(p.z.ErsatzfachBis)));
    p.v.ErsatzfachPanel.sichtbar = true;
}

void WahlErsatzfachChange(Planer& p) {
    NotenVerwerfen(p.z, EintragSp);
    Steuerelement& wahl = p.v.WahlErsatzfach;
    // A typed text picks the item it begins, any other falls back to the first item; the one text known beyond
    // the items (shown after loading an older plan) is kept like an item.
    ListenTreffer treffer = ErsatzfachAbbilden(wahl.text);
    if (wahl.index < 0 && !treffer.gefunden) {
        GetipptWaehlen(wahl);
        treffer = ErsatzfachAbbilden(wahl.text);
    }
    if (treffer.gefunden) p.z.Fach(RasterTyp::Sp) = treffer.fach;  // stored without touching the cells
    FS11TestfürAbEFEnt(p);
    StundenzahlBerechnen(p);
    KurszahlSetzen(p);
}

void ErstzfachSetzenClick(Planer& p) {
    LaufbahnZustand& z = p.z;
    z.ErsatzfachAktiv = ErsatzfachTyp::An;
    // A box showing no half-year keeps the stored end of the range.
    int von = HalbjahrAusBox(p.v.ErsatzFachStartBox);
    int bis = HalbjahrAusBox(p.v.ErsatzFachEndeBox);
    if (von == 0) von = Begrenzt(z.ErsatzfachVon);
    if (bis == 0) bis = Begrenzt(z.ErsatzfachBis);
    if (bis < von) {
        bis = von;
        TextZeigen(p.v.ErsatzFachEndeBox, HalbjahrName(bis));
    }
    z.ErsatzfachVon = von;
    z.ErsatzfachBis = bis;
    // The path's hours and counts change, so an estimate made before no longer belongs to it.
    NotenVerwerfen(z, EintragKeiner);
    ErsatzfachDarstellen(p);
    StundenzahlBerechnen(p);
    p.v.ErsatzfachPanel.sichtbar = false;
}

void ErsatzfachLoeschenClick(Planer& p) {
    p.z.ErsatzfachAktiv = ErsatzfachTyp::Aus;  // range and subject stay stored for the next opening
    NotenVerwerfen(p.z, EintragKeiner);
    ErsatzfachDarstellen(p);
    StundenzahlBerechnen(p);
    p.v.ErsatzfachPanel.sichtbar = false;
}

void ErsatzfachDarstellen(Planer& p) {
    const LaufbahnZustand& z = p.z;
    HauptAnsicht& v = p.v;
    const std::array<Steuerelement*, 3> voll{&v.SP1, &v.Sp2, &v.Sp3};
    const std::array<Steuerelement*, 3> halb{&v.Sp1a, &v.SP2a, &v.Sp3a};
    const int breiteVoll = Skaliert(p.a, kZelleVoll);
    const int breiteGeteilt = Skaliert(p.a, kZelleGeteilt);
    for (int j = 0; j < 3; ++j) {
        voll[j]->breite = breiteVoll;
        voll[j]->text = "Sport";
        halb[j]->sichtbar = false;
    }
    if (z.ErsatzfachAktiv == ErsatzfachTyp::An) {
        const int von = z.ErsatzfachVon;
        const int bis = z.ErsatzfachBis;
        const std::string_view ersatz = FachName(z.Fach(RasterTyp::Sp));
        for (int j = 0; j < 3; ++j) {
            const int erstes = 2 * j + 1;  // first half-year of the year
            Steuerelement& links = *voll[j];
            Steuerelement& rechts = *halb[j];
            if (bis == erstes) {  // the range ends in the first half: substitute, then sport
                links.breite = breiteGeteilt;
                links.text = ersatz;
                rechts.breite = breiteGeteilt;
                rechts.sichtbar = true;
                rechts.text = "Sport";
            }
            if (von == erstes + 1) {  // the range starts in the second half: sport, then substitute
                links.breite = breiteGeteilt;
                links.text = "Sport";
                rechts.breite = breiteGeteilt;
                rechts.sichtbar = true;
                rechts.text = ersatz;
            }
        }
        if (von == 1 && bis > 1) v.SP1.text = ersatz;
        if (von < 4 && bis > 3) v.Sp2.text = ersatz;
        if (von < 6 && bis == 6) v.Sp3.text = ersatz;
        for (int j = 0; j < 3; ++j) {
            for (Steuerelement* zelle : {voll[j], halb[j]}) {
                if (zelle->text.empty()) zelle->text = "fällt weg";
            }
        }
    }
    SchriftlichkeitSetzen(p);
}

}  // namespace kl
