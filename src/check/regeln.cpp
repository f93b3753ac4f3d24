/*
 * Holds the rule predicates and the two rule tables of the course-path check. A PruefLage is built
 * once per check from the state, the working values and the derived hours, and its constructor
 * tallies the Abitur roles so the counting rules read a prepared array. Each predicate takes only
 * a PruefLage and returns true when its rule is violated. The tables pair each predicate with a
 * number, a message, the liest bits of what it reads and its kind. ErsteStufe and ZweiteStufe
 * expose the tables as spans in report order.
 */
#include "check/regeln.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

#include "core/abirolle.h"
#include "core/stunden.h"

namespace kl {

// Each AbiWahl value whose role is not Keine is used directly as the index into k, so k[v] counts
// the entries holding value v. For example, two rows holding LKA's value give k[Wert(LKA)] == 2,
// which fires rule 31.
PruefLage::PruefLage(const LaufbahnZustand& zustand, const Arbeitswerte& arbeit, const Abgeleitet& abgeleitet)
    : z(zustand), a(arbeit), d(abgeleitet) {
    for (std::int32_t w : z.AbiWahl) {
        if (RolleAusWert(w) != AbiRolle::Keine) ++k[static_cast<std::size_t>(w)];
    }
}

// A row index past the end of Schriftlich reads as not written instead of going out of bounds, and
// only the value 1 counts as written.
bool PruefLage::S(RasterTyp r) const {
    const auto i = static_cast<std::size_t>(Nr(r));
    return i < z.Schriftlich.size() && z.Schriftlich[i] == 1;
}

namespace {

using enum FachTyp;
using enum AbiRolle;
using R = RasterTyp;
using L = PruefLage;

bool In(FachTyp f, std::initializer_list<FachTyp> menge) {
    for (FachTyp m : menge) {
        if (f == m) return true;
    }
    return false;
}
// This relies on the role values running from LKA to Viertes as one closed range; any value
// outside that range is not an Abitur subject here.
bool Abifach(std::int32_t a) { return a >= Wert(LKA) && a <= Wert(Viertes); }
// The row has the role (its stored value is the role's).
bool Ist(const L& l, AbiIndex i, AbiRolle r) { return l.A(i) == Wert(r); }
// How many rows have the role.
int Zahl(const L& l, AbiRolle r) { return l.k[static_cast<std::size_t>(Wert(r))]; }
bool Sozialwiss(FachTyp f) { return In(f, {Ge, Sw, Erd}); }  // social sciences

// ---- first stage: rows filled ----------------------------------------------

bool KeineErsteFS(const L& l) { return l.F(R::FS1) == leer; }
// The first-stage row checks fire on an empty row (leer). Rows that exist only under a focus or
// course structure also test that condition, so an empty FS2 counts only under the language focus.
bool KeineZweiteFS(const L& l) { return l.F(R::FS2) == leer && l.Sprachschwerpunkt(); }
bool KeineErsteNW(const L& l) { return l.F(R::NW1) == leer; }
bool KeineZweiteNW(const L& l) { return l.F(R::NW2) == leer && l.NWSchwerpunkt(); }
bool KeineGW(const L& l) { return l.F(R::GW) == leer; }
bool KeinEt(const L& l) { return l.F(R::Et) == leer; }
bool KeinKM(const L& l) { return l.F(R::KM) == leer; }
bool KeinErstesWahlfach(const L& l) { return l.F(R::Wa1) == leer; }
// 9a and 9b split one row by VK10Art. Under ZweiVK, Wa2 holds the first in-depth course; otherwise
// it holds the second elective. So at most one of the two fires for an empty Wa2.
bool Wa2LeerAlsVertiefung(const L& l) { return l.F(R::Wa2) == leer && l.z.VK10Art == VK10ArtTyp::ZweiVK; }
bool Wa2LeerAlsWahlfach(const L& l) { return l.F(R::Wa2) == leer && l.z.VK10Art != VK10ArtTyp::ZweiVK; }
// VK1 has three meanings by VK10Art: third elective, first in-depth course or second in-depth
// course. Each of 10a to 10c covers one meaning, so at most one of them fires.
bool VK1LeerAlsDrittesWahlfach(const L& l) { return l.F(R::VK1) == leer && l.z.VK10Art == VK10ArtTyp::KeinVK12; }
bool VK1LeerAlsErsterVK(const L& l) { return l.F(R::VK1) == leer && l.z.VK10Art == VK10ArtTyp::EinVK; }
bool VK1LeerAlsZweiterVK(const L& l) { return l.F(R::VK1) == leer && l.z.VK10Art == VK10ArtTyp::ZweiVK; }
// A missing project course is a fault only when PKBelegt says one belongs in Q1.
bool KeinProjektkurs(const L& l) { return l.F(R::PK) == leer && l.PKBelegt(); }

// ---- project-course references ---------------------------------------------

bool KuenstlGestaltenOhneKunst(const L& l) { return l.PKBelegt() && l.F(R::PK) == PKKG && l.F(R::KM) != Ku; }
bool IsraelprojektOhneReferenz(const L& l) {
    return l.PKBelegt() && l.F(R::PK) == PKIA && !EnglischOderGeschichteReferenz(l.z);
}
bool AsienprojektOhneReferenz(const L& l) {
    return l.PKBelegt() && l.F(R::PK) == PKAP && !EnglischOderGeschichteReferenz(l.z);
}
// An empty VK3 fires only when an in-depth course is planned for Q2.2 (VK12Ja).
bool KeinVKInQ22(const L& l) { return l.z.VK12Ja == VK12Typ::Ja && l.F(R::VK3) == leer; }

// ---- repeats (two empty rows count as equal in 16 to 18) --------------------

bool NWGleich(const L& l) { return l.NWSchwerpunkt() && l.F(R::NW1) == l.F(R::NW2); }
bool FSGleich(const L& l) { return l.Sprachschwerpunkt() && l.F(R::FS1) == l.F(R::FS2); }
bool VKEFGleich(const L& l) { return l.z.VK10Art == VK10ArtTyp::ZweiVK && l.F(R::Wa2) == l.F(R::VK1); }

// The rows above an elective that it must not repeat; FS2 and NW2 only under their focus.
bool ObenGewaehlt(const L& l, FachTyp f) {
    // An empty f equals any empty row above, so each caller checks f != leer first.
    return f == l.F(R::NW1) || (l.NWSchwerpunkt() && f == l.F(R::NW2)) || f == l.F(R::FS1) ||
           (l.Sprachschwerpunkt() && f == l.F(R::FS2)) || f == l.F(R::GW) || f == l.F(R::KM);
}
bool Wa1Doppelt(const L& l) { return l.F(R::Wa1) != leer && ObenGewaehlt(l, l.F(R::Wa1)); }
bool Wa2Doppelt(const L& l) {
    const FachTyp f = l.F(R::Wa2);
    // Under ZweiVK, Wa2 is an in-depth course rather than an elective and is exempt here; rule 18
    // compares it with VK1 instead.
    return l.z.VK10Art != VK10ArtTyp::ZweiVK && f != leer && (ObenGewaehlt(l, f) || f == l.F(R::Wa1));
}
bool DrittesWahlfachDoppelt(const L& l) {
    const FachTyp f = l.F(R::VK1);
    // VK1 counts as the third elective only under KeinVK12, and then it must also differ from both
    // earlier electives.
    return l.z.VK10Art == VK10ArtTyp::KeinVK12 && f != leer &&
           (ObenGewaehlt(l, f) || f == l.F(R::Wa1) || f == l.F(R::Wa2));
}

// ---- languages -------------------------------------------------------------

// Rows that can hold a language in EF, each counted when it matches.
int SprachZeilen(const L& l, std::initializer_list<FachTyp> menge) {
    // Each matching row adds one through bool-to-int conversion. For example, FS1 = I0 and Wa1 =
    // I9 give 2, so rule 22 fires, while rule 23 counts only I0 and stays at 1.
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
    // This fires when FS1 is a new language under the science focus and no row keeps one of E5, F7
    // or L7 through EF. The path passes if Wa1 holds one of them, or if Wa2 or VK1 holds one that
    // is not dropped after EF.1.
    return IstNeueFS(l.F(R::FS1)) && l.NWSchwerpunkt() && !fortgefuehrt(l.F(R::Wa1)) &&
           (!fortgefuehrt(l.F(R::Wa2)) || l.Wa2NachEF1Abgewaehlt()) &&
           (!fortgefuehrt(l.F(R::VK1)) || l.VK1NachEF1Abgewaehlt());
}

// ---- computer science in place of the first science -------------------------

bool InformatikOhneNWInQ(const L& l) {
    // With the language focus and Inf in NW1, the path passes only when Wa1 holds a science,
    // Wa1Weiter holds and AbwahlWa1 is AbwahlTyp::Keine.
    return l.Sprachschwerpunkt() && l.F(R::NW1) == Inf &&
           !(IstNW(l.F(R::Wa1)) && l.Wa1Weiter() && l.z.AbwahlWa1 == AbwahlTyp::Keine);
}
bool InformatikOhneNWInEF(const L& l) {
    // The EF counterpart of rule 25: a science in Wa1 always satisfies it, while a science in Wa2
    // or VK1 satisfies it only if that row is not dropped after EF.1.
    return l.Sprachschwerpunkt() && l.F(R::NW1) == Inf && !IstNW(l.F(R::Wa1)) &&
           (!IstNW(l.F(R::Wa2)) || l.Wa2NachEF1Abgewaehlt()) && (!IstNW(l.F(R::VK1)) || l.VK1NachEF1Abgewaehlt());
}

// ---- Abitur fields -----------------------------------------------------------

bool LK1Fehlt(const L& l) { return Zahl(l, LKA) == 0; }
bool LK2Fehlt(const L& l) { return Zahl(l, LKB) == 0; }
bool Abi3Fehlt(const L& l) { return Zahl(l, Drittes) == 0; }
bool Abi4Fehlt(const L& l) { return Zahl(l, Viertes) == 0; }
// Rules 27 to 34 read only the tally k. For example, k[LKA] = 0 fires rule 27 and k[LKA] = 2 fires
// rule 31; with one LKA row neither fires.
bool LK1Mehrfach(const L& l) { return Zahl(l, LKA) > 1; }
bool LK2Mehrfach(const L& l) { return Zahl(l, LKB) > 1; }
bool Abi3Mehrfach(const L& l) { return Zahl(l, Drittes) > 1; }
bool Abi4Mehrfach(const L& l) { return Zahl(l, Viertes) > 1; }
bool SportAls3Oder4(const L& l) { return Ist(l, AbiSp, Drittes) || Ist(l, AbiSp, Viertes); }
bool AbiKMAbgewaehlt(const L& l) { return Abifach(l.A(AbiKM)) && AbgewaehltNachQ1(l.z.AbwahlKM); }
bool AbiEtAbgewaehlt(const L& l) { return Abifach(l.A(AbiEt)) && AbgewaehltNachQ1(l.z.AbwahlEt); }
// Unlike rules 36 and 37, which test AbgewaehltNachQ1, this rule tests the first elective's
// deselection with Abgewaehlt.
bool AbiWa1Abgewaehlt(const L& l) { return Abifach(l.A(AbiWa1)) && Abgewaehlt(l.z.AbwahlWa1); }
bool AbiWa1NurInEF(const L& l) { return Abifach(l.A(AbiWa1)) && l.z.PKArt == PKArtTyp::Projektkurs; }
bool AbiKMErsatzQ2(const L& l) { return Abifach(l.A(AbiKM)) && KMErsetzt(l.z.KMErsatzQ2); }
bool LateinInQ1(const L& l) { return l.Wa1Weiter() && l.F(R::Wa1) == L7; }
bool KunstUndMusikInQ1(const L& l) { return l.Wa1Weiter() && In(l.F(R::Wa1), {Ku, Mu}); }

// ---- second stage: Abitur combinations ---------------------------------------

bool KeinPassenderLKA(const L& l) {
    // This passes when some row holds LKA with a fitting subject. AbiDe, AbiMa and AbiSp fit
    // regardless of subject; a language row fits only with E5, GW only with Sw or Erd, and Wa1
    // only with E5, Sw or Erd.
    return !(Ist(l, AbiDe, LKA) || Ist(l, AbiMa, LKA) || (Ist(l, AbiFS1, LKA) && l.F(R::FS1) == E5) ||
             (Ist(l, AbiFS2, LKA) && l.F(R::FS2) == E5) || (Ist(l, AbiGW, LKA) && In(l.F(R::GW), {Sw, Erd})) ||
             (Ist(l, AbiWa1, LKA) && In(l.F(R::Wa1), {E5, Sw, Erd})) || Ist(l, AbiSp, LKA));
}
bool KeinPassenderLKB(const L& l) {
    return !((Ist(l, AbiNW1, LKB) && In(l.F(R::NW1), {Bi, Ph})) ||
             (Ist(l, AbiNW2, LKB) && l.NWSchwerpunkt() && In(l.F(R::NW2), {Bi, Ph})) ||
             (Ist(l, AbiGW, LKB) && l.F(R::GW) == Ge) || (Ist(l, AbiFS1, LKB) && l.F(R::FS1) == E5) ||
             (Ist(l, AbiFS2, LKB) && l.Sprachschwerpunkt() && l.F(R::FS2) == E5) || Ist(l, AbiDe, LKB) ||
             Ist(l, AbiMa, LKB) || (Ist(l, AbiKM, LKB) && l.F(R::KM) == Ku) ||
             (Ist(l, AbiWa1, LKB) && In(l.F(R::Wa1), {E5, Bi, Ph, Ge})));
}
// The continued first elective as an Abitur subject of the given kind.
bool Wa1AbiMit(const L& l, bool (*art)(FachTyp)) {
    // Wa1 must be continued and hold a role above Keine before art is applied to its subject.
    // Rules 45 to 47 use this so that an Abitur first elective can satisfy a subject-area rule.
    return l.Wa1Weiter() && l.A(AbiWa1) > Wert(Keine) && art(l.F(R::Wa1));
}
bool Wa1SpracheAbiFaehig(FachTyp f) { return In(f, {E5, I0, F7, I9}); }

bool KeineFSOderDeutschImAbi(const L& l) {
    // A value of Wert(Keine) or below counts as no Abitur role. Under the science focus, AbiFS2 is
    // treated as having no role whatever it holds.
    return l.A(AbiDe) <= Wert(Keine) && l.A(AbiFS1) <= Wert(Keine) &&
           (l.A(AbiFS2) <= Wert(Keine) || l.NWSchwerpunkt()) && !Wa1AbiMit(l, Wa1SpracheAbiFaehig);
}
bool KeineNWOderMatheImAbi(const L& l) {
    return l.A(AbiMa) <= Wert(Keine) && l.A(AbiNW1) <= Wert(Keine) && l.A(AbiNW2) <= Wert(Keine) &&
           !Wa1AbiMit(l, IstNW);
}
bool KeineGWOderReligionImAbi(const L& l) {
    // Et satisfies the rule only as kR, eR or Pl and only with an Abitur role.
    return l.A(AbiGW) <= Wert(Keine) && !(l.A(AbiEt) > Wert(Keine) && In(l.F(R::Et), {kR, eR, Pl})) &&
           !Wa1AbiMit(l, Sozialwiss);
}
bool KeinKernfachAlsLK(const L& l) {
    // This passes if AbiDe, AbiMa, FS1 or NW1 holds LKA or LKB, or FS2 or NW2 does under its own
    // focus, or a continued Wa1 with E5, Bi, Ch, Ph, F7 or I9 is an LK.
    auto lk = [](std::int32_t a) { return a == Wert(LKA) || a == Wert(LKB); };
    return !(lk(l.A(AbiDe)) || lk(l.A(AbiMa)) || lk(l.A(AbiFS1)) || (l.Sprachschwerpunkt() && lk(l.A(AbiFS2))) ||
             lk(l.A(AbiNW1)) || (l.NWSchwerpunkt() && lk(l.A(AbiNW2)))) &&
           !(lk(l.A(AbiWa1)) && In(l.F(R::Wa1), {E5, Bi, Ch, Ph, F7, I9}) && l.Wa1Weiter());
}
bool WenigerAlsZweiVonDeMaFS(const L& l) {
    const bool sprache = Abifach(l.A(AbiFS1)) || (Abifach(l.A(AbiFS2)) && l.Sprachschwerpunkt()) ||
                         (l.Wa1Weiter() && Abifach(l.A(AbiWa1)) && Wa1SpracheAbiFaehig(l.F(R::Wa1)));
    // Languages add at most one, because sprache is a single bool. For example, FS1 and FS2 both
    // as Abitur subjects without AbiDe or AbiMa still give c = 1, and the rule fires.
    const int c = Abifach(l.A(AbiDe)) + Abifach(l.A(AbiMa)) + sprache;
    return c < 2;
}
bool SportUndReligionImAbi(const L& l) {
    return l.A(AbiSp) > Wert(Keine) && l.A(AbiEt) > Wert(Keine) && In(l.F(R::Et), {kR, eR});
}

// ---- second stage: hours and courses -----------------------------------------

bool ElfGKsOhneNeueFS(const L& l) { return l.z.VK10Art == VK10ArtTyp::KeinVK11 && !NeueFSInEF(l.z); }
bool InQ1NachAbgewaehlt(const L& l) {
    return AbgewaehltNachQ1(l.z.AbwahlKM) || AbgewaehltNachQ1(l.z.AbwahlEt) ||
           (l.Wa1Weiter() && AbgewaehltNachQ1(l.z.AbwahlWa1));
}
// 52a and 52b share the condition StdDiffQ < 0 and split on InQ1NachAbgewaehlt, so a deficit
// always reports exactly one of them.
bool ZuWenigStundenDurchAbwahl(const L& l) { return l.d.StdDiffQ < 0 && InQ1NachAbgewaehlt(l); }
bool ZuWenigStundenSonst(const L& l) { return l.d.StdDiffQ < 0 && !InQ1NachAbgewaehlt(l); }
bool ZuWenigGKsInQ(const L& l) {
    // Half-years 3 to 6 are the two of Q1 and the two of Q2, indexed as in the report's Paar. Any
    // one of them with fewer than 7 in GKZahl fires the rule.
    for (int h = 3; h <= 6; ++h) {
        if (l.d.GKZahl[static_cast<std::size_t>(h)] < 7) return true;
    }
    return false;
}
bool ZweiZKOhneAbwahlEtOderKM(const L& l) {
    // This fires when InQ2Belegt holds for both AbwahlEt and AbwahlKM while ZKAnzahl is 2.
    return InQ2Belegt(l.z.AbwahlEt) && InQ2Belegt(l.z.AbwahlKM) && l.d.ZKAnzahl == 2;
}
bool ZuWenigKurseInQ(const L& l) { return l.d.KurseQ < 38; }
bool GWWahlfachNachQ11Abgewaehlt(const L& l) {
    return l.Wa1Weiter() && l.z.AbwahlWa1 == AbwahlTyp::NachQ11 && In(l.F(R::Wa1), {Ge, Sw});
}
bool SportOderKunstLKMitWahlfachInQ1(const L& l) {
    return (Ist(l, AbiSp, LKA) || Ist(l, AbiSp, LKB) || Ist(l, AbiKM, LKA) || Ist(l, AbiKM, LKB)) && l.Wa1Weiter();
}
bool ErdkundeMitNeuerFSInQ(const L& l) {
    // All four conditions must hold together: a new language in Q2, Erd in GW, ZKAnzahl of 2, and
    // InQ2Belegt for AbwahlWa1.
    return NeueFSInQ2(l.z) && l.F(R::GW) == Erd && l.d.ZKAnzahl == 2 && InQ2Belegt(l.z.AbwahlWa1);
}

// ---- second stage: written courses in EF -------------------------------------

// While the exam choice for EF.2 is made, an elective dropped after EF.1 no longer counts.
bool EF2OhneAbgewaehltes(const L& l) { return !(l.a.Wahlphase == 3 && l.z.AbwahlEF == AbwahlEFTyp::NachEF1); }
// Wa1 always counts. Wa2 counts under KeinVK11 or KeinVK12, and under EinVK only when
// EF2OhneAbgewaehltes holds. VK1 counts only under KeinVK12 and with the same EF.2 exception.
bool SchriftlichInEF(const L& l, bool (*art)(FachTyp)) {
    auto zeile = [&](R r) { return l.S(r) && art(l.F(r)); };
    return zeile(R::Wa1) ||
           (zeile(R::Wa2) && (l.z.VK10Art == VK10ArtTyp::KeinVK11 || l.z.VK10Art == VK10ArtTyp::KeinVK12 ||
                              (l.z.VK10Art == VK10ArtTyp::EinVK && EF2OhneAbgewaehltes(l)))) ||
           (zeile(R::VK1) && l.z.VK10Art == VK10ArtTyp::KeinVK12 && EF2OhneAbgewaehltes(l));
}
bool KeineSchriftlicheNW(const L& l) {
    // The NW rows count when they are written and hold a science, NW2 only under its focus;
    // written EF electives are added through SchriftlichInEF.
    const bool nw = (l.S(R::NW1) && IstNW(l.F(R::NW1))) || (l.S(R::NW2) && IstNW(l.F(R::NW2)) && l.NWSchwerpunkt()) ||
                    SchriftlichInEF(l, IstNW);
    return !nw;
}
// A written GW row counts whatever its subject, whereas an elective must hold Ge, Sw or Erd.
bool KeineSchriftlicheGW(const L& l) { return !(l.S(R::GW) || SchriftlichInEF(l, Sozialwiss)); }

// ---- the tables ----------------------------------------------------------------

// What the rows read, for the bits of the tables (checked by a test per rule).
constexpr std::uint32_t Z(R r) { return liest::Zeile(r); }
constexpr std::uint32_t A(AbiIndex i) { return liest::Abi(i); }
constexpr std::uint32_t St = liest::Struktur;
constexpr std::uint32_t Ab = liest::Abwahl;
constexpr std::uint32_t Stu = liest::Stunden;
// The English-or-history reference of a project course.
constexpr std::uint32_t kReferenz = Z(R::GW) | Z(R::FS1) | Z(R::FS2) | Z(R::Wa1) | St | Ab;
// The rows above an elective (ObenGewaehlt).
constexpr std::uint32_t kOben = Z(R::NW1) | Z(R::NW2) | Z(R::FS1) | Z(R::FS2) | Z(R::GW) | Z(R::KM) | St;
// These bits cover what SprachZeilen reads: the five rows, plus St for the focus and VK10Art,
// which decide whether FS2 and VK1 count.
constexpr std::uint32_t kSprachZeilen = Z(R::FS1) | Z(R::FS2) | Z(R::Wa1) | Z(R::Wa2) | Z(R::VK1) | St;
// The continued first elective as an Abitur subject.
constexpr std::uint32_t kWa1Abi = A(AbiWa1) | Z(R::Wa1) | St;

// Rows run in report order. Entries without a fifth value default to RegelArt::Konflikt, so only
// the rows marked Offen are open choices. When a predicate starts reading another row or value,
// its bits must grow with it, since the per-rule test checks them.
constexpr PruefRegel ErsteStufeTabelle[] = {
    {"1", KeineErsteFS, "Es wurde keine erste Fremdsprache gewählt.", Z(R::FS1), RegelArt::Offen},
    {"2", KeineZweiteFS, "Es wurde keine zweite Fremdsprache gewählt.", Z(R::FS2) | St, RegelArt::Offen},
    {"3", KeineErsteNW, "Es wurde keine erste Naturwissenschaft gewählt.", Z(R::NW1), RegelArt::Offen},
    {"4", KeineZweiteNW, "Es wurde keine zweite Naturwisenschaft gewählt.", Z(R::NW2) | St, RegelArt::Offen},
    {"5", KeineGW, "Es wurde keine Gesellschaftswissenschaft gewählt.", Z(R::GW), RegelArt::Offen},
    {"6", KeinEt, "Es wurde kein ethisches Fach gewählt.", Z(R::Et), RegelArt::Offen},
    {"7", KeinKM, "Es wurde kein künstlerisches Fach gewählt.", Z(R::KM), RegelArt::Offen},
    {"8", KeinErstesWahlfach, "Es wurde kein erstes Wahlfach gewählt.", Z(R::Wa1), RegelArt::Offen},
    {"9a", Wa2LeerAlsVertiefung, "Es wurde kein erster Vertiefungskurs gewählt.", Z(R::Wa2) | St, RegelArt::Offen},
    {"9b", Wa2LeerAlsWahlfach, "Es wurde kein zweites Wahlfach gewählt.", Z(R::Wa2) | St, RegelArt::Offen},
    {"10a", VK1LeerAlsDrittesWahlfach, "Es wurde kein drittes Wahlfach gewählt.", Z(R::VK1) | St, RegelArt::Offen},
    {"10b", VK1LeerAlsErsterVK, "Es wurde kein erster  Vertiefungskurs gewählt.", Z(R::VK1) | St, RegelArt::Offen},
    {"10c", VK1LeerAlsZweiterVK, "Es wurde kein zweiter Vertiefungskurs gewählt.", Z(R::VK1) | St, RegelArt::Offen},
    {"11", KeinProjektkurs, "Es wurde kein Projektkurs gewählt.", Z(R::PK) | St, RegelArt::Offen},
    {"12", KuenstlGestaltenOhneKunst,
     "Zum Projektkurs Künstlerisches Gestalten fehlt das Referenzfach Kunst in JgSt Q1 (12) !",
     Z(R::PK) | Z(R::KM) | St},
    {"13", IsraelprojektOhneReferenz, "Zum Projektkurs Israelprojekt fehlt das Referenzfach in JgSt Q1 (12) !",
     Z(R::PK) | kReferenz},
    {"14", AsienprojektOhneReferenz, "Zum Projektkurs Asienprojekt fehlt das Referenzfach in JgSt Q1 (12) !",
     Z(R::PK) | kReferenz},
    {"15", KeinVKInQ22, "Es wurde kein Vertiefungskurs in JgSt Q2.2 (13.2) gewählt.", Z(R::VK3) | St, RegelArt::Offen},
    {"16", NWGleich, "Die beiden Naturwissenschaften sind nicht verschieden.", Z(R::NW1) | Z(R::NW2) | St},
    {"17", FSGleich, "Die beiden Fremdsprachen sind nicht verschieden.", Z(R::FS1) | Z(R::FS2) | St},
    {"18", VKEFGleich, "Die beiden Vertiefungskurse der JgSt EF (11) sind nicht verschieden.",
     Z(R::Wa2) | Z(R::VK1) | St},
    {"19", Wa1Doppelt, "Das Wahlfach wurde bereits weiter oben gewählt.", Z(R::Wa1) | kOben},
    {"20", Wa2Doppelt, "Das zweite Wahlfach wurde bereits weiter oben gewählt.", Z(R::Wa2) | Z(R::Wa1) | kOben},
    {"21", DrittesWahlfachDoppelt, "Das dritte Wahlfach wurde bereits weiter oben gewählt.",
     Z(R::VK1) | Z(R::Wa2) | Z(R::Wa1) | kOben},
    {"22", ItalienischZweimal, "Italienisch wurde in zwei verschiedenen Kursen gewählt.", kSprachZeilen},
    {"23", ZweiNeueFS, "Es kann nur eine neueinsetzende Fremdsprache in JgSt EF gewählt werden.", kSprachZeilen},
    {"24", KeineSek1FSInGanzerEF, "Es wurde keine Fremdsprache aus der Sekundarstufe I in der gesamten EF fortgeführt.",
     Z(R::FS1) | Z(R::Wa1) | Z(R::Wa2) | Z(R::VK1) | St | Ab},
    {"25", InformatikOhneNWInQ,
     "Informatik kann in Q1 und Q2 nur belegt werden, wenn darüberhinaus eine Naturwissenschaft (d. h.Biologie, "
     "Chemie oder Physik) in Q1 und Q2 durchgängig belegt ist.",
     Z(R::NW1) | Z(R::Wa1) | St | Ab},
    {"26", InformatikOhneNWInEF,
     "Informatik kann in der EF nur belegt werden, wenn darüberhinaus eine Naturwissenschaft (d. h.Biologie, "
     "Chemie oder Physik) in der EF durchgängig belegt ist.",
     Z(R::NW1) | Z(R::Wa1) | Z(R::Wa2) | Z(R::VK1) | St | Ab},
    {"27", LK1Fehlt, "Es fehlt der LK 1.", liest::AlleAbi},
    {"28", LK2Fehlt, "Es fehlt der LK 2.", liest::AlleAbi},
    {"29", Abi3Fehlt, "Es fehlt das 3. Abifach (schr.).", liest::AlleAbi},
    {"30", Abi4Fehlt, "Es fehlt das 4. Abifach (mündl.).", liest::AlleAbi},
    {"31", LK1Mehrfach, "Der LK 1 wurde mehrfach gewählt.", liest::AlleAbi},
    {"32", LK2Mehrfach, "Der LK 2 wurde mehrfach gewählt.", liest::AlleAbi},
    {"33", Abi3Mehrfach, "Das 3. Abifach (schr.) wurde mehrfach gewählt.", liest::AlleAbi},
    {"34", Abi4Mehrfach, "Das 4. Abifach (mündl.) wurde mehrfach gewählt.", liest::AlleAbi},
    {"35", SportAls3Oder4, "Sport kann nicht als 3. oder 4. Abiturfach gewählt werden.", A(AbiSp)},
    {"36", AbiKMAbgewaehlt, "Das künstlerische Fach als Abiturfach kann nicht nach JgSt Q1 (12) abgewählt werden.",
     A(AbiKM) | Ab},
    {"37", AbiEtAbgewaehlt,
     "Das ethische oder gesellschaftliche Fach als Abiturfach kann nicht nach JgSt Q1 (12) abgewählt werden.",
     A(AbiEt) | Ab},
    {"38", AbiWa1Abgewaehlt,
     "Das erste Wahlfach als Abiturfach kann nicht nach JgSt Q1 (12) oder Q2.1 (13.1) abgewählt werden.",
     A(AbiWa1) | Ab},
    {"39", AbiWa1NurInEF, "Das erste Wahlfach als Abiturfach kann nicht nach der JgSt EF abgewählt werden.",
     A(AbiWa1) | St},
    {"40", AbiKMErsatzQ2,
     "Literatur, vokalpraktischer und instrumentalpraktischr Kurs können nicht als Abiturfach gewählt werden.",
     A(AbiKM) | St},
    {"41", LateinInQ1, "Latein kann nicht in JgSt 12 (Q1) gewählt werden.", Z(R::Wa1) | St},
    {"42", KunstUndMusikInQ1,
     "In JgSt 12 (Q1) kann aus stundenplantechnischen Gründen nicht gleichzeitig Kunst und Musik gewählt werden.",
     Z(R::Wa1) | St},
};

// This table runs only when the first stage found nothing, so each predicate here sees a state
// that already passed rules 1 to 42.
constexpr PruefRegel ZweiteStufeTabelle[] = {
    {"43", KeinPassenderLKA,
     "Deutsch, Mathematik, Englisch, Sozialwissenschaften, Erdkunde oder Sport wurde nicht als LK A bewählt.",
     A(AbiDe) | A(AbiMa) | A(AbiFS1) | Z(R::FS1) | A(AbiFS2) | Z(R::FS2) | A(AbiGW) | Z(R::GW) | A(AbiWa1) | Z(R::Wa1) |
         A(AbiSp)},
    {"44", KeinPassenderLKB,
     "Biologie, Physik, Geschichte, Kunst, Deutsch, Englisch oder Mathematik wurde nicht als LK B gewählt.",
     A(AbiNW1) | Z(R::NW1) | A(AbiNW2) | Z(R::NW2) | A(AbiGW) | Z(R::GW) | A(AbiFS1) | Z(R::FS1) | A(AbiFS2) |
         Z(R::FS2) | A(AbiDe) | A(AbiMa) | A(AbiKM) | Z(R::KM) | A(AbiWa1) | Z(R::Wa1) | St},
    {"45", KeineFSOderDeutschImAbi, "Eine Fremdsprache oder Deutsch muss unter den Abiturfächern sein !",
     A(AbiDe) | A(AbiFS1) | A(AbiFS2) | kWa1Abi},
    {"46", KeineNWOderMatheImAbi, "Eine Naturwissenschaft oder Mathematik muss unter den Abiturfächern sein !",
     A(AbiMa) | A(AbiNW1) | A(AbiNW2) | kWa1Abi},
    {"47", KeineGWOderReligionImAbi, "Eine Gesellschaftswissenschaft oder Religion muss unter den Abiturfächern sein !",
     A(AbiGW) | A(AbiEt) | Z(R::Et) | kWa1Abi},
    {"48", KeinKernfachAlsLK,
     "Ein Leistungskurs muss eine fortgeführte Fremdsprache, Mathematik, Deutsch oder eine Naturwissenschaft sein !",
     A(AbiDe) | A(AbiMa) | A(AbiFS1) | A(AbiFS2) | A(AbiNW1) | A(AbiNW2) | kWa1Abi},
    {"49", WenigerAlsZweiVonDeMaFS,
     "Unter den vier Abiturfächern müssen zwei der Fächer Deutsch, Mathematik und Fremdsprache sein !",
     A(AbiDe) | A(AbiMa) | A(AbiFS1) | A(AbiFS2) | kWa1Abi},
    {"50", SportUndReligionImAbi, "Sport und Religion können nicht gleichzeitig als Abiturfächer gewählt werden.",
     A(AbiSp) | A(AbiEt) | Z(R::Et)},
    {"51", ElfGKsOhneNeueFS,
     "11 Grundkurse, d. h. 2 Wahlfächer, ohne Vertiefungskurs können nur gewählt werden, wenn Italienisch (ab 11) "
     "unter den Grundkursen der EF ist.",
     Z(R::FS1) | Z(R::FS2) | Z(R::Wa1) | Z(R::Wa2) | St},
    {"52a", ZuWenigStundenDurchAbwahl,
     "Da zu viele Fächer abgewählt wurden, wird die minimale Stundenzahl von 68 Stunden in der Qualifikationsphase "
     "unterschritten.",
     Stu | St | Ab},
    {"52b", ZuWenigStundenSonst,
     "Wird ein Projektkurs gewählt, muss in JgSt Q2.2 (13.2) ein Vertiefungskurs gewählt werden, es sei denn es wird "
     "Italienisch als neueinsetzende Fremdsparche ab JgSt EF durchgängig belegt oder es sind 2 Zusatzkurse "
     "eingeplant. Sehr gute Schüler/innen sollen in diesem Fall statt der Wahl eines Vertiefungskurses in der Q2.2 "
     "(13.1) in der Q1.1 (12.1) ein Wahlfach fortführen.",
     Stu | St | Ab},
    {"53", ZuWenigGKsInQ,
     "Da zu viele Fächer abgewählt wurden, wird die minimal notwendige Zahl von 8 belegten Grundkursen in jedem "
     "Halbjahr der Qualifikationsphase unterschritten. Sie müssen in mind. einem Halbjahr der Qualifikationsphase "
     "einen weiteren Kurs belegen.",
     Stu},
    {"54", ZweiZKOhneAbwahlEtOderKM,
     "Aus stundenplantechnischen Gründen  muss bei zwei notwendigen Zusatzkursen in der JgSt Q2 entweder das "
     "ethische Fach (Religion bzw. Philosophie) oder das künstlerische Fach (Ku bzw. Musik) abgewählt werden.",
     Stu | Ab},
    {"55", ZuWenigKurseInQ,
     "Sie haben ohne Zählung von Vertiefungskursen weniger als 38 Kurse in der Qualifikationsphase belegt.", Stu},
    {"56", GWWahlfachNachQ11Abgewaehlt,
     "Geschichte oder Sozialwissenschaften als Wahlfach darf nicht am Ende der JgSt Q1.1 abgewählt werden, da sonst "
     "in diesem Fach zusätzlich zur Belegung in der Q1 ein Zusatzkurs in der JgSt Q2 notwendig wäre.",
     Z(R::Wa1) | St | Ab},
    {"57", SportOderKunstLKMitWahlfachInQ1,
     "Aus stundenplantechnischen Gründen kann nicht gleichzeitig Sport- oder Kunst-LK und ein Wahlfach in der Q1 "
     "(11) gewählt werden.",
     A(AbiSp) | A(AbiKM) | St},
    {"58", ErdkundeMitNeuerFSInQ,
     "Aus stundenplantechnischen Gründen kann Erdkunde als einzige Gesellschaftswissenschaft in der Q1 nur gewählt "
     "werden, wenn keine neueinsetzende Fremdsprache in der JgST Q2 gewählt wird.",
     Z(R::FS1) | Z(R::FS2) | Z(R::Wa1) | Z(R::GW) | Stu | St | Ab},
    {"59", KeineSchriftlicheNW,
     "In der Stufe EF muss eine Naturwissenschaft (Biologie, Physik oder Chemie) schriftlich belegt sein.",
     liest::Schriftlich | Z(R::NW1) | Z(R::NW2) | Z(R::Wa1) | Z(R::Wa2) | Z(R::VK1) | St | Ab | liest::Wahlphase},
    {"60", KeineSchriftlicheGW,
     "In der Stufe EF muss eine Gesellschaftswissenschaft (Geschich., Sozialwiss. oder Erdkunde) schriftlich belegt "
     "sein.",
     liest::Schriftlich | Z(R::Wa1) | Z(R::Wa2) | Z(R::VK1) | St | Ab | liest::Wahlphase},
};

// The 45 entries are rules 1 to 42, plus one for 9 split into 9a and 9b, plus two for 10 split
// into 10a to 10c. Adding or splitting a rule means updating this count.
static_assert(std::size(ErsteStufeTabelle) == 42 + 1 + 2, "rules 1..42 with 9a/9b and 10a/10b/10c");
// The 19 entries are rules 43 to 60, plus one for 52 split into 52a and 52b.
static_assert(std::size(ZweiteStufeTabelle) == 18 + 1, "rules 43..60 with 52a/52b");

}  // namespace

std::span<const PruefRegel> ErsteStufe() { return ErsteStufeTabelle; }
std::span<const PruefRegel> ZweiteStufe() { return ZweiteStufeTabelle; }

// This takes the bare state rather than a PruefLage, so it needs no derived values. FS2 counts
// only under the language focus. Wa1 counts only with PKArt Beides and when DurchQ1Belegt holds
// for AbwahlWa1.
bool EnglischOderGeschichteReferenz(const LaufbahnZustand& z) {
    const FachTyp wa1 = z.Fach(RasterTyp::Wa1);
    return z.Fach(RasterTyp::GW) == Ge || z.Fach(RasterTyp::FS1) == E5 ||
           (z.Fach(RasterTyp::FS2) == E5 && z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache) ||
           (z.PKArt == PKArtTyp::Beides && DurchQ1Belegt(z.AbwahlWa1) && In(wa1, {E5, Ge}));
}

std::string FliessKomma(long double Zahl, char dezimaltrenner) {
    // The same rule as the hours on the main window: no decimals when whole, else one.
    return ZahlText(Zahl, dezimaltrenner);
}

}  // namespace kl
