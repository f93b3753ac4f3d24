#include "check/regeln.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

#include "core/stunden.h"

namespace kl {

PruefLage::PruefLage(const LaufbahnZustand& zustand, const Arbeitswerte& arbeit, const Abgeleitet& abgeleitet)
    : z(zustand), a(arbeit), d(abgeleitet) {
    for (std::int32_t w : z.AbiWahl) {
        if (w >= 1 && w <= 4) ++k[static_cast<std::size_t>(w)];
    }
}

bool PruefLage::S(RasterTyp r) const {
    const auto i = static_cast<std::size_t>(Nr(r));
    return i < z.Schriftlich.size() && z.Schriftlich[i] == 1;
}

namespace {

using enum FachTyp;
using R = RasterTyp;
using L = PruefLage;

bool In(FachTyp f, std::initializer_list<FachTyp> menge) {
    for (FachTyp m : menge) {
        if (f == m) return true;
    }
    return false;
}
bool Abifach(std::int32_t a) { return a >= 1 && a <= 4; }
bool Sozialwiss(FachTyp f) { return In(f, {Ge, Sw, Erd}); }  // social sciences
bool NeueFS(FachTyp f) { return In(f, {I0, I1}); }

// ---- first stage: rows filled ----------------------------------------------

bool KeineErsteFS(const L& l) { return l.F(R::FS1) == leer; }
bool KeineZweiteFS(const L& l) { return l.F(R::FS2) == leer && l.Sprachschwerpunkt(); }
bool KeineErsteNW(const L& l) { return l.F(R::NW1) == leer; }
bool KeineZweiteNW(const L& l) { return l.F(R::NW2) == leer && l.NWSchwerpunkt(); }
bool KeineGW(const L& l) { return l.F(R::GW) == leer; }
bool KeinEt(const L& l) { return l.F(R::Et) == leer; }
bool KeinKM(const L& l) { return l.F(R::KM) == leer; }
bool KeinErstesWahlfach(const L& l) { return l.F(R::Wa1) == leer; }
bool Wa2LeerAlsVertiefung(const L& l) { return l.F(R::Wa2) == leer && l.z.VK10Art == VK10ArtTyp::ZweiVK; }
bool Wa2LeerAlsWahlfach(const L& l) { return l.F(R::Wa2) == leer && l.z.VK10Art != VK10ArtTyp::ZweiVK; }
bool VK1LeerAlsDrittesWahlfach(const L& l) { return l.F(R::VK1) == leer && l.z.VK10Art == VK10ArtTyp::KeinVK12; }
bool VK1LeerAlsErsterVK(const L& l) { return l.F(R::VK1) == leer && l.z.VK10Art == VK10ArtTyp::EinVK; }
bool VK1LeerAlsZweiterVK(const L& l) { return l.F(R::VK1) == leer && l.z.VK10Art == VK10ArtTyp::ZweiVK; }
bool KeinProjektkurs(const L& l) { return l.F(R::PK) == leer && l.PKBelegt(); }

// ---- project-course references ---------------------------------------------

bool KuenstlGestaltenOhneKunst(const L& l) { return l.PKBelegt() && l.F(R::PK) == PKKG && l.F(R::KM) != Ku; }
bool IsraelprojektOhneReferenz(const L& l) {
    return l.PKBelegt() && l.F(R::PK) == PKIA && !EnglischOderGeschichteReferenz(l.z);
}
bool AsienprojektOhneReferenz(const L& l) {
    return l.PKBelegt() && l.F(R::PK) == PKAP && !EnglischOderGeschichteReferenz(l.z);
}
bool KeinVKInQ22(const L& l) { return l.z.VK12Ja == VK12Typ::Ja && l.F(R::VK3) == leer; }

// ---- repeats (two empty rows count as equal in 16 to 18) --------------------

bool NWGleich(const L& l) { return l.NWSchwerpunkt() && l.F(R::NW1) == l.F(R::NW2); }
bool FSGleich(const L& l) { return l.Sprachschwerpunkt() && l.F(R::FS1) == l.F(R::FS2); }
bool VKEFGleich(const L& l) { return l.z.VK10Art == VK10ArtTyp::ZweiVK && l.F(R::Wa2) == l.F(R::VK1); }

// The rows above an elective that it must not repeat; FS2 and NW2 only under their focus.
bool ObenGewaehlt(const L& l, FachTyp f) {
    return f == l.F(R::NW1) || (l.NWSchwerpunkt() && f == l.F(R::NW2)) || f == l.F(R::FS1) ||
           (l.Sprachschwerpunkt() && f == l.F(R::FS2)) || f == l.F(R::GW) || f == l.F(R::KM);
}
bool Wa1Doppelt(const L& l) { return l.F(R::Wa1) != leer && ObenGewaehlt(l, l.F(R::Wa1)); }
bool Wa2Doppelt(const L& l) {
    const FachTyp f = l.F(R::Wa2);
    return l.z.VK10Art != VK10ArtTyp::ZweiVK && f != leer && (ObenGewaehlt(l, f) || f == l.F(R::Wa1));
}
bool DrittesWahlfachDoppelt(const L& l) {
    const FachTyp f = l.F(R::VK1);
    return l.z.VK10Art == VK10ArtTyp::KeinVK12 && f != leer &&
           (ObenGewaehlt(l, f) || f == l.F(R::Wa1) || f == l.F(R::Wa2));
}

// ---- languages -------------------------------------------------------------

// Rows that can hold a language in EF, each counted when it matches.
int SprachZeilen(const L& l, std::initializer_list<FachTyp> menge) {
    int n = 0;
    n += In(l.F(R::FS1), menge);
    n += l.Sprachschwerpunkt() && In(l.F(R::FS2), menge);
    n += In(l.F(R::Wa1), menge);
    n += In(l.F(R::Wa2), menge);
    n += l.z.VK10Art == VK10ArtTyp::KeinVK12 && In(l.F(R::VK1), menge);
    return n;
}
bool ItalienischZweimal(const L& l) { return SprachZeilen(l, {I0, I9}) > 1; }
bool ZweiNeueFS(const L& l) { return SprachZeilen(l, {I0}) > 1; }

bool KeineSek1FSInGanzerEF(const L& l) {
    auto fortgefuehrt = [](FachTyp f) { return In(f, {E5, F7, L7}); };
    return NeueFS(l.F(R::FS1)) && l.NWSchwerpunkt() && !fortgefuehrt(l.F(R::Wa1)) &&
           (!fortgefuehrt(l.F(R::Wa2)) || l.Wa2NachEF1Abgewaehlt()) &&
           (!fortgefuehrt(l.F(R::VK1)) || l.VK1NachEF1Abgewaehlt());
}

// ---- computer science in place of the first science -------------------------

bool InformatikOhneNWInQ(const L& l) {
    return l.Sprachschwerpunkt() && l.F(R::NW1) == Inf &&
           !(IstNW(l.F(R::Wa1)) && l.Wa1Weiter() && l.z.AbwahlWa1 == AbwahlTyp::Keine);
}
bool InformatikOhneNWInEF(const L& l) {
    return l.Sprachschwerpunkt() && l.F(R::NW1) == Inf && !IstNW(l.F(R::Wa1)) &&
           (!IstNW(l.F(R::Wa2)) || l.Wa2NachEF1Abgewaehlt()) && (!IstNW(l.F(R::VK1)) || l.VK1NachEF1Abgewaehlt());
}

// ---- Abitur fields -----------------------------------------------------------

bool LK1Fehlt(const L& l) { return l.k[1] == 0; }
bool LK2Fehlt(const L& l) { return l.k[2] == 0; }
bool Abi3Fehlt(const L& l) { return l.k[3] == 0; }
bool Abi4Fehlt(const L& l) { return l.k[4] == 0; }
bool LK1Mehrfach(const L& l) { return l.k[1] > 1; }
bool LK2Mehrfach(const L& l) { return l.k[2] > 1; }
bool Abi3Mehrfach(const L& l) { return l.k[3] > 1; }
bool Abi4Mehrfach(const L& l) { return l.k[4] > 1; }
bool SportAls3Oder4(const L& l) { return l.A(AbiSp) == 3 || l.A(AbiSp) == 4; }
bool AbiKMAbgewaehlt(const L& l) {
    return Abifach(l.A(AbiKM)) && (l.z.AbwahlKM == AbwahlTyp::NachQ12 || l.z.AbwahlKM == AbwahlTyp::NachQ21);
}
bool AbiEtAbgewaehlt(const L& l) {
    return Abifach(l.A(AbiEt)) && (l.z.AbwahlEt == AbwahlTyp::NachQ12 || l.z.AbwahlEt == AbwahlTyp::NachQ21);
}
bool AbiWa1Abgewaehlt(const L& l) { return Abifach(l.A(AbiWa1)) && Abgewaehlt(l.z.AbwahlWa1); }
bool AbiWa1NurInEF(const L& l) { return Abifach(l.A(AbiWa1)) && l.z.PKArt == PKArtTyp::Projektkurs; }
bool AbiKMErsatzQ2(const L& l) { return Abifach(l.A(AbiKM)) && KMErsetzt(l.z.KMErsatzQ2); }
bool LateinInQ1(const L& l) { return l.Wa1Weiter() && l.F(R::Wa1) == L7; }
bool KunstUndMusikInQ1(const L& l) { return l.Wa1Weiter() && In(l.F(R::Wa1), {Ku, Mu}); }

// ---- second stage: Abitur combinations ---------------------------------------

bool KeinPassenderLKA(const L& l) {
    return !(l.A(AbiDe) == 1 || l.A(AbiMa) == 1 || (l.A(AbiFS1) == 1 && l.F(R::FS1) == E5) ||
             (l.A(AbiFS2) == 1 && l.F(R::FS2) == E5) || (l.A(AbiGW) == 1 && In(l.F(R::GW), {Sw, Erd})) ||
             (l.A(AbiWa1) == 1 && In(l.F(R::Wa1), {E5, Sw, Erd})) || l.A(AbiSp) == 1);
}
bool KeinPassenderLKB(const L& l) {
    return !((l.A(AbiNW1) == 2 && In(l.F(R::NW1), {Bi, Ph})) ||
             (l.A(AbiNW2) == 2 && l.NWSchwerpunkt() && In(l.F(R::NW2), {Bi, Ph})) ||
             (l.A(AbiGW) == 2 && l.F(R::GW) == Ge) || (l.A(AbiFS1) == 2 && l.F(R::FS1) == E5) ||
             (l.A(AbiFS2) == 2 && l.Sprachschwerpunkt() && l.F(R::FS2) == E5) || l.A(AbiDe) == 2 || l.A(AbiMa) == 2 ||
             (l.A(AbiKM) == 2 && l.F(R::KM) == Ku) || (l.A(AbiWa1) == 2 && In(l.F(R::Wa1), {E5, Bi, Ph, Ge})));
}
// The continued first elective as an Abitur subject of the given kind.
bool Wa1AbiMit(const L& l, bool (*art)(FachTyp)) { return l.Wa1Weiter() && l.A(AbiWa1) > 0 && art(l.F(R::Wa1)); }
bool Wa1SpracheAbiFaehig(FachTyp f) { return In(f, {E5, I0, F7, I9}); }

bool KeineFSOderDeutschImAbi(const L& l) {
    return l.A(AbiDe) < 1 && l.A(AbiFS1) < 1 && (l.A(AbiFS2) < 1 || l.NWSchwerpunkt()) &&
           !Wa1AbiMit(l, Wa1SpracheAbiFaehig);
}
bool KeineNWOderMatheImAbi(const L& l) {
    return l.A(AbiMa) < 1 && l.A(AbiNW1) < 1 && l.A(AbiNW2) < 1 && !Wa1AbiMit(l, IstNW);
}
bool KeineGWOderReligionImAbi(const L& l) {
    return l.A(AbiGW) < 1 && !(l.A(AbiEt) > 0 && In(l.F(R::Et), {kR, eR, Pl})) && !Wa1AbiMit(l, Sozialwiss);
}
bool KeinKernfachAlsLK(const L& l) {
    auto lk = [](std::int32_t a) { return a == 1 || a == 2; };
    return !(lk(l.A(AbiDe)) || lk(l.A(AbiMa)) || lk(l.A(AbiFS1)) || (l.Sprachschwerpunkt() && lk(l.A(AbiFS2))) ||
             lk(l.A(AbiNW1)) || (l.NWSchwerpunkt() && lk(l.A(AbiNW2)))) &&
           !(lk(l.A(AbiWa1)) && In(l.F(R::Wa1), {E5, Bi, Ch, Ph, F7, I9}) && l.Wa1Weiter());
}
bool WenigerAlsZweiVonDeMaFS(const L& l) {
    const bool sprache = Abifach(l.A(AbiFS1)) || (Abifach(l.A(AbiFS2)) && l.Sprachschwerpunkt()) ||
                         (l.Wa1Weiter() && Abifach(l.A(AbiWa1)) && Wa1SpracheAbiFaehig(l.F(R::Wa1)));
    const int c = Abifach(l.A(AbiDe)) + Abifach(l.A(AbiMa)) + sprache;
    return c < 2;
}
bool SportUndReligionImAbi(const L& l) { return l.A(AbiSp) > 0 && l.A(AbiEt) > 0 && In(l.F(R::Et), {kR, eR}); }

// ---- second stage: hours and courses -----------------------------------------

bool ElfGKsOhneNeueFS(const L& l) {
    return l.z.VK10Art == VK10ArtTyp::KeinVK11 &&
           !(NeueFS(l.F(R::FS1)) || (l.Sprachschwerpunkt() && NeueFS(l.F(R::FS2))) || NeueFS(l.F(R::Wa1)) ||
             NeueFS(l.F(R::Wa2)));
}
bool InQ1NachAbgewaehlt(const L& l) {
    auto q1 = [](AbwahlTyp w) { return w == AbwahlTyp::NachQ12 || w == AbwahlTyp::NachQ21; };
    return q1(l.z.AbwahlKM) || q1(l.z.AbwahlEt) || (l.Wa1Weiter() && q1(l.z.AbwahlWa1));
}
bool ZuWenigStundenDurchAbwahl(const L& l) { return l.d.StdDiffQ < 0 && InQ1NachAbgewaehlt(l); }
bool ZuWenigStundenSonst(const L& l) { return l.d.StdDiffQ < 0 && !InQ1NachAbgewaehlt(l); }
bool ZuWenigGKsInQ(const L& l) {
    for (int h = 3; h <= 6; ++h) {
        if (l.d.GKZahl[static_cast<std::size_t>(h)] < 7) return true;
    }
    return false;
}
bool ZweiZKOhneAbwahlEtOderKM(const L& l) {
    return (l.z.AbwahlEt == AbwahlTyp::Keine || l.z.AbwahlEt == AbwahlTyp::NachQ21) &&
           (l.z.AbwahlKM == AbwahlTyp::Keine || l.z.AbwahlKM == AbwahlTyp::NachQ21) && l.d.ZKAnzahl == 2;
}
bool ZuWenigKurseInQ(const L& l) { return l.d.KurseQ < 38; }
bool GWWahlfachNachQ11Abgewaehlt(const L& l) {
    return l.Wa1Weiter() && l.z.AbwahlWa1 == AbwahlTyp::NachQ11 && In(l.F(R::Wa1), {Ge, Sw});
}
bool SportOderKunstLKMitWahlfachInQ1(const L& l) {
    return (l.A(AbiSp) == 1 || l.A(AbiSp) == 2 || l.A(AbiKM) == 1 || l.A(AbiKM) == 2) && l.Wa1Weiter();
}
bool ErdkundeMitNeuerFSInQ(const L& l) {
    const bool wa1BisQ2 = l.z.AbwahlWa1 == AbwahlTyp::Keine || l.z.AbwahlWa1 == AbwahlTyp::NachQ21;
    const bool neueFSInQ = NeueFS(l.F(R::FS1)) || (NeueFS(l.F(R::FS2)) && l.Sprachschwerpunkt()) ||
                           (NeueFS(l.F(R::Wa1)) && l.Wa1Weiter() && wa1BisQ2);
    return neueFSInQ && l.F(R::GW) == Erd && l.d.ZKAnzahl == 2 && wa1BisQ2;
}

// ---- second stage: written courses in EF -------------------------------------

// While the exam choice for EF.2 is made, an elective dropped after EF.1 no longer counts.
bool EF2OhneAbgewaehltes(const L& l) { return !(l.a.Wahlphase == 3 && l.z.AbwahlEF == AbwahlEFTyp::NachEF1); }
bool SchriftlichInEF(const L& l, bool (*art)(FachTyp)) {
    auto zeile = [&](R r) { return l.S(r) && art(l.F(r)); };
    return zeile(R::Wa1) ||
           (zeile(R::Wa2) && (l.z.VK10Art == VK10ArtTyp::KeinVK11 || l.z.VK10Art == VK10ArtTyp::KeinVK12 ||
                              (l.z.VK10Art == VK10ArtTyp::EinVK && EF2OhneAbgewaehltes(l)))) ||
           (zeile(R::VK1) && l.z.VK10Art == VK10ArtTyp::KeinVK12 && EF2OhneAbgewaehltes(l));
}
bool KeineSchriftlicheNW(const L& l) {
    const bool nw = (l.S(R::NW1) && IstNW(l.F(R::NW1))) || (l.S(R::NW2) && IstNW(l.F(R::NW2)) && l.NWSchwerpunkt()) ||
                    SchriftlichInEF(l, IstNW);
    return !nw;
}
bool KeineSchriftlicheGW(const L& l) { return !(l.S(R::GW) || SchriftlichInEF(l, Sozialwiss)); }

// ---- the tables ----------------------------------------------------------------

constexpr PruefRegel ErsteStufeTabelle[] = {
    {"1", KeineErsteFS, "Es wurde keine erste Fremdsprache gewählt."},
    {"2", KeineZweiteFS, "Es wurde keine zweite Fremdsprache gewählt."},
    {"3", KeineErsteNW, "Es wurde keine erste Naturwissenschaft gewählt."},
    {"4", KeineZweiteNW, "Es wurde keine zweite Naturwisenschaft gewählt."},
    {"5", KeineGW, "Es wurde keine Gesellschaftswissenschaft gewählt."},
    {"6", KeinEt, "Es wurde kein ethisches Fach gewählt."},
    {"7", KeinKM, "Es wurde kein künstlerisches Fach gewählt."},
    {"8", KeinErstesWahlfach, "Es wurde kein erstes Wahlfach gewählt."},
    {"9a", Wa2LeerAlsVertiefung, "Es wurde kein erster Vertiefungskurs gewählt."},
    {"9b", Wa2LeerAlsWahlfach, "Es wurde kein zweites Wahlfach gewählt."},
    {"10a", VK1LeerAlsDrittesWahlfach, "Es wurde kein drittes Wahlfach gewählt."},
    {"10b", VK1LeerAlsErsterVK, "Es wurde kein erster  Vertiefungskurs gewählt."},
    {"10c", VK1LeerAlsZweiterVK, "Es wurde kein zweiter Vertiefungskurs gewählt."},
    {"11", KeinProjektkurs, "Es wurde kein Projektkurs gewählt."},
    {"12", KuenstlGestaltenOhneKunst,
     "Zum Projektkurs Künstlerisches Gestalten fehlt das Referenzfach Kunst in JgSt Q1 (12) !"},
    {"13", IsraelprojektOhneReferenz, "Zum Projektkurs Israelprojekt fehlt das Referenzfach in JgSt Q1 (12) !"},
    {"14", AsienprojektOhneReferenz, "Zum Projektkurs Asienprojekt fehlt das Referenzfach in JgSt Q1 (12) !"},
    {"15", KeinVKInQ22, "Es wurde kein Vertiefungskurs in JgSt Q2.2 (13.2) gewählt."},
    {"16", NWGleich, "Die beiden Naturwissenschaften sind nicht verschieden."},
    {"17", FSGleich, "Die beiden Fremdsprachen sind nicht verschieden."},
    {"18", VKEFGleich, "Die beiden Vertiefungskurse der JgSt EF (11) sind nicht verschieden."},
    {"19", Wa1Doppelt, "Das Wahlfach wurde bereits weiter oben gewählt."},
    {"20", Wa2Doppelt, "Das zweite Wahlfach wurde bereits weiter oben gewählt."},
    {"21", DrittesWahlfachDoppelt, "Das dritte Wahlfach wurde bereits weiter oben gewählt."},
    {"22", ItalienischZweimal, "Italienisch wurde in zwei verschiedenen Kursen gewählt."},
    {"23", ZweiNeueFS, "Es kann nur eine neueinsetzende Fremdsprache in JgSt EF gewählt werden."},
    {"24", KeineSek1FSInGanzerEF,
     "Es wurde keine Fremdsprache aus der Sekundarstufe I in der gesamten EF fortgeführt."},
    {"25", InformatikOhneNWInQ,
     "Informatik kann in Q1 und Q2 nur belegt werden, wenn darüberhinaus eine Naturwissenschaft (d. h.Biologie, "
     "Chemie oder Physik) in Q1 und Q2 durchgängig belegt ist."},
    {"26", InformatikOhneNWInEF,
     "Informatik kann in der EF nur belegt werden, wenn darüberhinaus eine Naturwissenschaft (d. h.Biologie, "
     "Chemie oder Physik) in der EF durchgängig belegt ist."},
    {"27", LK1Fehlt, "Es fehlt der LK 1."},
    {"28", LK2Fehlt, "Es fehlt der LK 2."},
    {"29", Abi3Fehlt, "Es fehlt das 3. Abifach (schr.)."},
    {"30", Abi4Fehlt, "Es fehlt das 4. Abifach (mündl.)."},
    {"31", LK1Mehrfach, "Der LK 1 wurde mehrfach gewählt."},
    {"32", LK2Mehrfach, "Der LK 2 wurde mehrfach gewählt."},
    {"33", Abi3Mehrfach, "Das 3. Abifach (schr.) wurde mehrfach gewählt."},
    {"34", Abi4Mehrfach, "Das 4. Abifach (mündl.) wurde mehrfach gewählt."},
    {"35", SportAls3Oder4, "Sport kann nicht als 3. oder 4. Abiturfach gewählt werden."},
    {"36", AbiKMAbgewaehlt, "Das künstlerische Fach als Abiturfach kann nicht nach JgSt Q1 (12) abgewählt werden."},
    {"37", AbiEtAbgewaehlt,
     "Das ethische oder gesellschaftliche Fach als Abiturfach kann nicht nach JgSt Q1 (12) abgewählt werden."},
    {"38", AbiWa1Abgewaehlt,
     "Das erste Wahlfach als Abiturfach kann nicht nach JgSt Q1 (12) oder Q2.1 (13.1) abgewählt werden."},
    {"39", AbiWa1NurInEF, "Das erste Wahlfach als Abiturfach kann nicht nach der JgSt EF abgewählt werden."},
    {"40", AbiKMErsatzQ2,
     "Literatur, vokalpraktischer und instrumentalpraktischr Kurs können nicht als Abiturfach gewählt werden."},
    {"41", LateinInQ1, "Latein kann nicht in JgSt 12 (Q1) gewählt werden."},
    {"42", KunstUndMusikInQ1,
     "In JgSt 12 (Q1) kann aus stundenplantechnischen Gründen nicht gleichzeitig Kunst und Musik gewählt werden."},
};

constexpr PruefRegel ZweiteStufeTabelle[] = {
    {"43", KeinPassenderLKA,
     "Deutsch, Mathematik, Englisch, Sozialwissenschaften, Erdkunde oder Sport wurde nicht als LK A bewählt."},
    {"44", KeinPassenderLKB,
     "Biologie, Physik, Geschichte, Kunst, Deutsch, Englisch oder Mathematik wurde nicht als LK B gewählt."},
    {"45", KeineFSOderDeutschImAbi, "Eine Fremdsprache oder Deutsch muss unter den Abiturfächern sein !"},
    {"46", KeineNWOderMatheImAbi, "Eine Naturwissenschaft oder Mathematik muss unter den Abiturfächern sein !"},
    {"47", KeineGWOderReligionImAbi,
     "Eine Gesellschaftswissenschaft oder Religion muss unter den Abiturfächern sein !"},
    {"48", KeinKernfachAlsLK,
     "Ein Leistungskurs muss eine fortgeführte Fremdsprache, Mathematik, Deutsch oder eine Naturwissenschaft sein !"},
    {"49", WenigerAlsZweiVonDeMaFS,
     "Unter den vier Abiturfächern müssen zwei der Fächer Deutsch, Mathematik und Fremdsprache sein !"},
    {"50", SportUndReligionImAbi, "Sport und Religion können nicht gleichzeitig als Abiturfächer gewählt werden."},
    {"51", ElfGKsOhneNeueFS,
     "11 Grundkurse, d. h. 2 Wahlfächer, ohne Vertiefungskurs können nur gewählt werden, wenn Italienisch (ab 11) "
     "unter den Grundkursen der EF ist."},
    {"52a", ZuWenigStundenDurchAbwahl,
     "Da zu viele Fächer abgewählt wurden, wird die minimale Stundenzahl von 68 Stunden in der Qualifikationsphase "
     "unterschritten."},
    {"52b", ZuWenigStundenSonst,
     "Wird ein Projektkurs gewählt, muss in JgSt Q2.2 (13.2) ein Vertiefungskurs gewählt werden, es sei denn es wird "
     "Italienisch als neueinsetzende Fremdsparche ab JgSt EF durchgängig belegt oder es sind 2 Zusatzkurse "
     "eingeplant. Sehr gute Schüler/innen sollen in diesem Fall statt der Wahl eines Vertiefungskurses in der Q2.2 "
     "(13.1) in der Q1.1 (12.1) ein Wahlfach fortführen."},
    {"53", ZuWenigGKsInQ,
     "Da zu viele Fächer abgewählt wurden, wird die minimal notwendige Zahl von 8 belegten Grundkursen in jedem "
     "Halbjahr der Qualifikationsphase unterschritten. Sie müssen in mind. einem Halbjahr der Qualifikationsphase "
     "einen weiteren Kurs belegen."},
    {"54", ZweiZKOhneAbwahlEtOderKM,
     "Aus stundenplantechnischen Gründen  muss bei zwei notwendigen Zusatzkursen in der JgSt Q2 entweder das "
     "ethische Fach (Religion bzw. Philosophie) oder das künstlerische Fach (Ku bzw. Musik) abgewählt werden."},
    {"55", ZuWenigKurseInQ,
     "Sie haben ohne Zählung von Vertiefungskursen weniger als 38 Kurse in der Qualifikationsphase belegt."},
    {"56", GWWahlfachNachQ11Abgewaehlt,
     "Geschichte oder Sozialwissenschaften als Wahlfach darf nicht am Ende der JgSt Q1.1 abgewählt werden, da sonst "
     "in diesem Fach zusätzlich zur Belegung in der Q1 ein Zusatzkurs in der JgSt Q2 notwendig wäre."},
    {"57", SportOderKunstLKMitWahlfachInQ1,
     "Aus stundenplantechnischen Gründen kann nicht gleichzeitig Sport- oder Kunst-LK und ein Wahlfach in der Q1 "
     "(11) gewählt werden."},
    {"58", ErdkundeMitNeuerFSInQ,
     "Aus stundenplantechnischen Gründen kann Erdkunde als einzige Gesellschaftswissenschaft in der Q1 nur gewählt "
     "werden, wenn keine neueinsetzende Fremdsprache in der JgST Q2 gewählt wird."},
    {"59", KeineSchriftlicheNW,
     "In der Stufe EF muss eine Naturwissenschaft (Biologie, Physik oder Chemie) schriftlich belegt sein."},
    {"60", KeineSchriftlicheGW,
     "In der Stufe EF muss eine Gesellschaftswissenschaft (Geschich., Sozialwiss. oder Erdkunde) schriftlich belegt "
     "sein."},
};

static_assert(std::size(ErsteStufeTabelle) == 42 + 1 + 2, "rules 1..42 with 9a/9b and 10a/10b/10c");
static_assert(std::size(ZweiteStufeTabelle) == 18 + 1, "rules 43..60 with 52a/52b");

}  // namespace

std::span<const PruefRegel> ErsteStufe() { return ErsteStufeTabelle; }
std::span<const PruefRegel> ZweiteStufe() { return ZweiteStufeTabelle; }

bool EnglischOderGeschichteReferenz(const LaufbahnZustand& z) {
    const FachTyp wa1 = z.Fach(RasterTyp::Wa1);
    return z.Fach(RasterTyp::GW) == Ge || z.Fach(RasterTyp::FS1) == E5 ||
           (z.Fach(RasterTyp::FS2) == E5 && z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache) ||
           (z.PKArt == PKArtTyp::Beides &&
            (z.AbwahlWa1 == AbwahlTyp::Keine || z.AbwahlWa1 == AbwahlTyp::NachQ12 ||
             z.AbwahlWa1 == AbwahlTyp::NachQ21) &&
            In(wa1, {E5, Ge}));
}

std::string FliessKomma(long double Zahl, char dezimaltrenner) {
    // The same rule as the hours on the main window: no decimals when whole, else one.
    return ZahlText(Zahl, dezimaltrenner);
}

}  // namespace kl
