// Every row of the rule tables, fired and just missed. Each case is a course
// path entered through the main window's event table; a rule's cases put one
// row, one option or one Abitur field on either side of its condition, so that
// a changed operator, row or bound in the predicate fails a case here
// (scripts/mutanten.py checks that it does). Cases that need a value no box
// offers (a project course only an older file holds, a row the focus hides)
// write that one field by hand on top of the entered path and say why.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "check/pruefung.h"
#include "gemeinsam/laufbahnen.h"

namespace kl {
namespace {

using enum FachTyp;
using R = RasterTyp;
using B = test::Laufbahnbau;

// One row of the parameterized table. The builder enters a path, the optional hand step overwrites
// fields on the resulting Planer, and the test then asks whether rule nr is among the violated
// rules; feuert is the expected answer. The fields after bauen have defaults, so most rows give
// only four values. A row that sets ableiten must also spell out heute, because aggregate
// initialization fills members strictly in declaration order.
struct Fall {
    // Compared as text with the numbers VerletzteRegeln returns and with PruefRegel::nr of both
    // stages, so it must be spelled exactly as there, letters included, e.g. "9a" or "52b".
    const char* nr;    // the rule row
    // Joined with nr into the gtest case name, so nr and name together must be unique across
    // kFaelle and may hold only letters, digits and underscores.
    const char* name;  // what the case varies
    // true: the rule must be among the violations; false: it must be absent, whatever else the
    // path breaks.
    bool feuert;
    // Runs on a fresh builder made from heute, before the conversion to Planer. Non-capturing
    // lambdas convert to this plain function pointer, which keeps kFaelle a const array of
    // aggregates.
    void (*bauen)(B&);
    // Runs after the conversion and writes p.z or p.d directly, so it can place values the
    // builder's boxes refuse.
    void (*vonHand)(Planer&) = nullptr;  // fields no box reaches
    // Handed to the builder's constructor. The phase-3 rows of rules 59 and 60 replace it with
    // kPhase3, because their outcome turns on the phase.
    Datum heute{15, 3, 2026};            // phase 1; November gives phase 3
    // Read only when vonHand is set. true re-derives through test::Ableiten after the hand edit;
    // false keeps hand-written derived values such as p.d.StdDiffQ, p.d.GKZahl or p.d.KurseQ,
    // which a recomputation would replace.
    bool ableiten = true;                // the derived values follow the hand-written fields
};
// gtest finds this overload by argument-dependent lookup and prints the parameter with it in
// failure output, e.g. "52a KunstNachQ12", instead of a raw byte dump of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.nr << ' ' << f.name; }

// November date for the phase-3 cases; the default March date in Fall gives phase 1, so the two
// dates put one case on either side of the phase change.
constexpr Datum kPhase3{15, 11, 2025};

// Starting point of most second-stage cases: the shared valid path, returned by reference so a
// case can chain the single change it makes on top of it.
B& V(B& b) { return test::GueltigeLaufbahnWaehlen(b); }
// Writes the subject into p.z directly, past the builder's box logic. It is called only inside
// vonHand, after bauen has run, so no later builder step can overwrite it.
void Hand(Planer& p, R r, FachTyp f) { p.z.Fach(r) = f; }

// The valid path with its first elective continued ("Wahlfach"), which drops
// the project course.
B& VWahlfach(B& b) { return V(b).Option(PKArtTyp::Wahlfach); }
// The valid path with project course and continued first elective: enough
// hours in Q for the deselection boxes, which open only with a surplus.
B& VBeides(B& b) { return V(b).Option(PKArtTyp::Beides); }
// The valid path under the language focus: French as second language, music as
// first elective so that French stands once.
B& VSprache(B& b) { return V(b).Fach(R::Wa1, Mu).Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS2, F7); }
// Language focus with computer science as the only science row.
B& Informatik(B& b) { return b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::NW1, Inf); }
// Reference subjects for the Israel and Asia projects: none (French, social sciences).
B& OhneReferenz(B& b) { return b.Fach(R::FS1, F7).Fach(R::GW, Sw); }

// Grouped by rule number under the block headings. Order does not affect results, since each row
// runs alone on a fresh builder. Each number needs at least one firing and one missing row, and
// each number must exist in ErsteStufe or ZweiteStufe; the last test checks both directions.
const Fall kFaelle[] = {
    // ---- first stage: rows filled -------------------------------------------------
    {"1", "Leer", true, [](B&) {}},
    {"1", "Englisch", false, [](B& b) { b.Fach(R::FS1, E5); }},
    {"2", "SprachSchwerpunktOhneFS2", true, [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache); }},
    {"2", "SprachSchwerpunktMitFS2", false,
     [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS2, F7); }},
    {"2", "NWSchwerpunktOhneFS2", false, [](B&) {}},
    {"3", "Leer", true, [](B&) {}},
    {"3", "Biologie", false, [](B& b) { b.Fach(R::NW1, Bi); }},
    {"4", "NWSchwerpunktOhneNW2", true, [](B&) {}},
    {"4", "NWSchwerpunktMitNW2", false, [](B& b) { b.Fach(R::NW2, Ch); }},
    {"4", "SprachSchwerpunktOhneNW2", false, [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache); }},
    {"5", "Leer", true, [](B&) {}},
    {"5", "Geschichte", false, [](B& b) { b.Fach(R::GW, Ge); }},
    {"6", "Leer", true, [](B&) {}},
    {"6", "Religion", false, [](B& b) { b.Fach(R::Et, kR); }},
    {"7", "Leer", true, [](B&) {}},
    {"7", "Kunst", false, [](B& b) { b.Fach(R::KM, Ku); }},
    {"8", "Leer", true, [](B&) {}},
    {"8", "Franzoesisch", false, [](B& b) { b.Fach(R::Wa1, F7); }},
    {"9a", "ZweiVKOhneWa2", true, [](B& b) { b.Option(VK10ArtTyp::ZweiVK); }},
    {"9a", "ZweiVKMitWa2", false, [](B& b) { b.Option(VK10ArtTyp::ZweiVK).Fach(R::Wa2, VKD); }},
    {"9a", "EinVKOhneWa2", false, [](B&) {}},
    {"9b", "EinVKOhneWa2", true, [](B&) {}},
    {"9b", "EinVKMitWa2", false, [](B& b) { b.Fach(R::Wa2, Ph); }},
    {"9b", "ZweiVKOhneWa2", false, [](B& b) { b.Option(VK10ArtTyp::ZweiVK); }},
    {"10a", "DreiWahlfaecherOhneVK1", true, [](B& b) { b.Option(VK10ArtTyp::KeinVK12); }},
    {"10a", "DreiWahlfaecherMitVK1", false, [](B& b) { b.Option(VK10ArtTyp::KeinVK12).Fach(R::VK1, Ge); }},
    {"10a", "EinVKOhneVK1", false, [](B&) {}},
    {"10b", "EinVKOhneVK1", true, [](B&) {}},
    {"10b", "EinVKMitVK1", false, [](B& b) { b.Fach(R::VK1, VKM); }},
    {"10b", "DreiWahlfaecherOhneVK1", false, [](B& b) { b.Option(VK10ArtTyp::KeinVK12); }},
    {"10c", "ZweiVKOhneVK1", true, [](B& b) { b.Option(VK10ArtTyp::ZweiVK); }},
    {"10c", "ZweiVKMitVK1", false, [](B& b) { b.Option(VK10ArtTyp::ZweiVK).Fach(R::VK1, VKE); }},
    {"10c", "EinVKOhneVK1", false, [](B&) {}},
    {"11", "ProjektkursOhneKurs", true, [](B&) {}},
    {"11", "ProjektkursMitKurs", false, [](B& b) { b.Fach(R::PK, PKSE); }},
    {"11", "WahlfachStattProjektkurs", false, [](B& b) { b.Option(PKArtTyp::Wahlfach); }},

    // ---- project-course references ---------------------------------------------------
    {"12", "GestaltenMitMusik", true, [](B& b) { b.Fach(R::KM, Mu).Fach(R::PK, PKKG); }},
    {"12", "GestaltenMitKunst", false, [](B& b) { b.Fach(R::KM, Ku).Fach(R::PK, PKKG); }},
    {"12", "AndererProjektkursMitMusik", false, [](B& b) { b.Fach(R::KM, Mu).Fach(R::PK, PKSE); }},
    // The Israel and Asia projects are no longer offered in the box; an older file
    // still brings them, so the course is written by hand.
    {"13", "OhneReferenz", true, [](B& b) { OhneReferenz(b); }, [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "GeschichteAlsGW", false, [](B& b) { OhneReferenz(b).Fach(R::GW, Ge); },
     [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "EnglischAlsFS1", false, [](B& b) { OhneReferenz(b).Fach(R::FS1, E5); },
     [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "EnglischAlsFS2ImSprachSchwerpunkt", false,
     [](B& b) { OhneReferenz(b).Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS2, E5); },
     [](Planer& p) { Hand(p, R::PK, PKIA); }},
    // FS2 hidden under the science focus: an English left there from a file is no reference.
    {"13", "EnglischAlsFS2ImNWSchwerpunkt", true, [](B& b) { OhneReferenz(b); },
     [](Planer& p) {
         // PKIA is no box choice any more, so it is written by hand here, as in every rule-13 row
         // that needs it.
         Hand(p, R::PK, PKIA);
         // Written after the builder, into the FS2 row the science focus hides. The rule must
         // still fire, because a hidden row is no reference even when it holds English.
         Hand(p, R::FS2, E5);
     }},
    {"13", "EnglischAlsWahlfachMitProjektkurs", false,
     [](B& b) { OhneReferenz(b).Fach(R::Wa1, E5).Option(PKArtTyp::Beides); }, [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "GeschichteAlsWahlfachMitProjektkurs", false,
     [](B& b) { OhneReferenz(b).Fach(R::Wa1, Ge).Option(PKArtTyp::Beides); }, [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "EnglischAlsWahlfachNachQ12Abgewaehlt", false,
     [](B& b) { OhneReferenz(b).Fach(R::Wa1, E5).Option(PKArtTyp::Beides).AbwahlWa1(AbwahlTyp::NachQ12); },
     [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "EnglischAlsWahlfachNachQ21Abgewaehlt", false,
     [](B& b) { OhneReferenz(b).Fach(R::Wa1, E5).Option(PKArtTyp::Beides).AbwahlWa1(AbwahlTyp::NachQ21); },
     [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "EnglischAlsWahlfachNachQ11Abgewaehlt", true,
     [](B& b) { OhneReferenz(b).Fach(R::Wa1, E5).Option(PKArtTyp::Beides).AbwahlWa1(AbwahlTyp::NachQ11); },
     [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "EnglischAlsWahlfachNurInEF", true, [](B& b) { OhneReferenz(b).Fach(R::Wa1, E5); },
     [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "FranzoesischAlsWahlfachMitProjektkurs", true,
     [](B& b) { OhneReferenz(b).Fach(R::Wa1, Mu).Option(PKArtTyp::Beides); }, [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "OhneProjektkurs", false, [](B& b) { OhneReferenz(b).Option(PKArtTyp::Wahlfach); },
     [](Planer& p) { Hand(p, R::PK, PKIA); }},
    {"13", "AndererProjektkurs", false, [](B& b) { OhneReferenz(b).Fach(R::PK, PKSE); }},
    {"14", "OhneReferenz", true, [](B& b) { OhneReferenz(b); }, [](Planer& p) { Hand(p, R::PK, PKAP); }},
    {"14", "GeschichteAlsGW", false, [](B& b) { OhneReferenz(b).Fach(R::GW, Ge); },
     [](Planer& p) { Hand(p, R::PK, PKAP); }},
    {"14", "OhneProjektkurs", false, [](B& b) { OhneReferenz(b).Option(PKArtTyp::Wahlfach); },
     [](Planer& p) { Hand(p, R::PK, PKAP); }},
    {"14", "AndererProjektkurs", false, [](B& b) { OhneReferenz(b).Fach(R::PK, PKSE); }},
    {"15", "VKInQ22OhneKurs", true, [](B& b) { b.Option(VK12Typ::Ja); }},
    {"15", "VKInQ22MitKurs", false, [](B& b) { b.Option(VK12Typ::Ja).Fach(R::VK3, VKD); }},
    {"15", "KeinVKInQ22", false, [](B&) {}},

    // ---- repeats -----------------------------------------------------------------------
    {"16", "BeideLeer", true, [](B&) {}},
    {"16", "BeideBiologie", true, [](B& b) { b.Fach(R::NW1, Bi).Fach(R::NW2, Bi); }},
    {"16", "Verschieden", false, [](B& b) { b.Fach(R::NW1, Bi).Fach(R::NW2, Ch); }},
    {"16", "SprachSchwerpunktBeideLeer", false, [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache); }},
    {"17", "BeideEnglisch", true,
     [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS1, E5).Fach(R::FS2, E5); }},
    {"17", "Verschieden", false,
     [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS1, E5).Fach(R::FS2, F7); }},
    {"17", "NWSchwerpunktBeideLeer", false, [](B&) {}},
    {"18", "ZweiVKBeideLeer", true, [](B& b) { b.Option(VK10ArtTyp::ZweiVK); }},
    {"18", "ZweiVKBeideDeutsch", true,
     [](B& b) { b.Option(VK10ArtTyp::ZweiVK).Fach(R::Wa2, VKD).Fach(R::VK1, VKD); }},
    {"18", "ZweiVKVerschieden", false,
     [](B& b) { b.Option(VK10ArtTyp::ZweiVK).Fach(R::Wa2, VKD).Fach(R::VK1, VKM); }},
    {"18", "EinVKBeideLeer", false, [](B&) {}},
    {"19", "WieNW1", true, [](B& b) { b.Fach(R::NW1, Bi).Fach(R::Wa1, Bi); }},
    {"19", "WieNW2", true, [](B& b) { b.Fach(R::NW2, Ch).Fach(R::Wa1, Ch); }},
    {"19", "WieFS1", true, [](B& b) { b.Fach(R::FS1, E5).Fach(R::Wa1, E5); }},
    {"19", "WieFS2", true,
     [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS2, F7).Fach(R::Wa1, F7); }},
    {"19", "WieGW", true, [](B& b) { b.Fach(R::GW, Ge).Fach(R::Wa1, Ge); }},
    {"19", "WieKM", true, [](B& b) { b.Fach(R::KM, Mu).Fach(R::Wa1, Mu); }},
    {"19", "Leer", false, [](B&) {}},
    {"19", "Verschieden", false, [](B& b) { V(b); }},
    // A row the focus hides keeps what a file put there; it is not compared.
    {"19", "WieVerborgeneNW2", false,
     [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS1, E5).Fach(R::FS2, F7).Fach(R::Wa1, Ch); },
     [](Planer& p) { Hand(p, R::NW2, Ch); }},
    {"19", "WieVerborgeneFS2", false, [](B& b) { b.Fach(R::FS1, E5).Fach(R::Wa1, F7); },
     [](Planer& p) { Hand(p, R::FS2, F7); }},
    {"20", "WieNW1", true, [](B& b) { b.Fach(R::NW1, Bi).Fach(R::Wa2, Bi); }},
    {"20", "WieNW2", true, [](B& b) { b.Fach(R::NW2, Ch).Fach(R::Wa2, Ch); }},
    {"20", "WieFS2", true,
     [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS2, F7).Fach(R::Wa2, F7); }},
    {"20", "WieWa1", true, [](B& b) { b.Fach(R::Wa1, Ge).Fach(R::Wa2, Ge); }},
    {"20", "Leer", false, [](B&) {}},
    {"20", "Verschieden", false, [](B& b) { V(b); }},
    {"20", "WieVerborgeneNW2", false, [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::Wa2, Ch); },
     [](Planer& p) { Hand(p, R::NW2, Ch); }},
    // Under two in-depth courses row Wa2 is one of them; a subject there (from a file) is not compared.
    {"20", "ZweiVK", false, [](B& b) { b.Option(VK10ArtTyp::ZweiVK).Fach(R::NW1, Bi); },
     [](Planer& p) { Hand(p, R::Wa2, Bi); }},
    {"21", "WieWa2", true,
     [](B& b) { b.Option(VK10ArtTyp::KeinVK12).Fach(R::Wa2, Ge).Fach(R::VK1, Ge); }},
    {"21", "WieWa1", true,
     [](B& b) { b.Option(VK10ArtTyp::KeinVK12).Fach(R::Wa1, Ge).Fach(R::VK1, Ge); }},
    {"21", "WieNW1", true,
     [](B& b) { b.Option(VK10ArtTyp::KeinVK12).Fach(R::NW1, Bi).Fach(R::VK1, Bi); }},
    {"21", "Leer", false, [](B& b) { b.Option(VK10ArtTyp::KeinVK12); }},
    {"21", "Verschieden", false,
     [](B& b) { b.Option(VK10ArtTyp::KeinVK12).Fach(R::Wa2, Ge).Fach(R::VK1, Sw); }},
    // Under one in-depth course row VK1 holds it; a subject there (from a file) is not compared.
    {"21", "EinVK", false, [](B& b) { b.Fach(R::GW, Ge); }, [](Planer& p) { Hand(p, R::VK1, Ge); }},

    // ---- languages ----------------------------------------------------------------------
    {"22", "FS1UndWa1", true, [](B& b) { b.Fach(R::FS1, I0).Fach(R::Wa1, I9); }},
    {"22", "FS1Allein", false, [](B& b) { b.Fach(R::FS1, I0).Fach(R::Wa1, F7); }},
    {"22", "Wa1UndWa2", true, [](B& b) { b.Fach(R::Wa1, I9).Fach(R::Wa2, I0); }},
    {"22", "Wa2Allein", false, [](B& b) { b.Fach(R::Wa2, I0); }},
    {"22", "FS2UndWa1", true,
     [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS2, I9).Fach(R::Wa1, I0); }},
    {"22", "DrittesWahlfachUndWa1", true,
     [](B& b) { b.Option(VK10ArtTyp::KeinVK12).Fach(R::Wa1, I9).Fach(R::VK1, I0); }},
    {"22", "DrittesWahlfachAllein", false, [](B& b) { b.Option(VK10ArtTyp::KeinVK12).Fach(R::VK1, I0); }},
    {"22", "VerborgeneFS2UndWa1", false, [](B& b) { b.Fach(R::Wa1, I0); }, [](Planer& p) { Hand(p, R::FS2, I9); }},
    {"22", "VK1AlsVertiefungUndWa1", false, [](B& b) { b.Fach(R::Wa1, I9); }, [](Planer& p) { Hand(p, R::VK1, I0); }},
    // I1 (Italian from 11 after Italian from 9 at the lower school) only comes from a file.
    {"22", "I1ZaehltNicht", false, [](B& b) { b.Fach(R::Wa1, I9); }, [](Planer& p) { Hand(p, R::FS1, I1); }},
    {"23", "FS1UndWa1", true, [](B& b) { b.Fach(R::FS1, I0).Fach(R::Wa1, I0); }},
    {"23", "Ab9UndAb11", false, [](B& b) { b.Fach(R::FS1, I0).Fach(R::Wa1, I9); }},
    {"24", "KeineFortgefuehrteSprache", true, [](B& b) { b.Fach(R::FS1, I0).Fach(R::Wa1, Mu).Fach(R::Wa2, Ge); }},
    {"24", "FranzoesischAlsWahlfach", false, [](B& b) { b.Fach(R::FS1, I0).Fach(R::Wa1, F7); }},
    {"24", "LateinAlsWahlfach", false, [](B& b) { b.Fach(R::FS1, I0).Fach(R::Wa1, L7); }},
    {"24", "EnglischAlsFS1", false, [](B& b) { b.Fach(R::FS1, E5).Fach(R::Wa1, Mu).Fach(R::Wa2, Ge); }},
    {"24", "SprachSchwerpunkt", false,
     [](B& b) {
         // Same course rows as the firing "KeineFortgefuehrteSprache" row, only under the language
         // focus; with that single option added, rule 24 must stay silent.
         b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::FS1, I0).Fach(R::Wa1, Mu).Fach(R::Wa2, Ge);
     }},
    // The new language drops the second elective after EF.1 unless the student keeps it.
    {"24", "EnglischAlsWa2NachEF1Abgewaehlt", true,
     [](B& b) { b.Fach(R::FS1, I0).Fach(R::Wa1, Mu).Fach(R::Wa2, E5); }},
    {"24", "EnglischAlsWa2BisEF2", false,
     [](B& b) { b.Fach(R::FS1, I0).Fach(R::Wa1, Mu).Fach(R::Wa2, E5).Option(AbwahlEFTyp::NachEF2); }},
    {"24", "EnglischAlsDrittesWahlfachNachEF1Abgewaehlt", true,
     [](B& b) { b.Option(VK10ArtTyp::KeinVK12).Fach(R::FS1, I0).Fach(R::Wa1, Mu).Fach(R::Wa2, Ge).Fach(R::VK1, E5); }},
    {"24", "EnglischAlsDrittesWahlfachBisEF2", false,
     [](B& b) {
         // The NachEF2 option comes last in the chain, after VK1 holds English, and keeps the
         // third elective past EF.1. Its firing twin above differs only by lacking this call.
         b.Option(VK10ArtTyp::KeinVK12)
             .Fach(R::FS1, I0)
             .Fach(R::Wa1, Mu)
             .Fach(R::Wa2, Ge)
             .Fach(R::VK1, E5)
             .Option(AbwahlEFTyp::NachEF2);
     }},

    // ---- computer science in place of the first science ------------------------------------
    {"25", "OhneNW", true, [](B& b) { Informatik(b); }},
    {"25", "PhysikAlsWahlfachBisQ2", false,
     [](B& b) { Informatik(b).Fach(R::Wa1, Ph).Option(PKArtTyp::Wahlfach); }},
    {"25", "PhysikAlsWahlfachNachQ21Abgewaehlt", true,
     [](B& b) { Informatik(b).Fach(R::Wa1, Ph).Option(PKArtTyp::Wahlfach).AbwahlWa1(AbwahlTyp::NachQ21); }},
    {"25", "PhysikAlsWahlfachNurInEF", true, [](B& b) { Informatik(b).Fach(R::Wa1, Ph); }},
    {"25", "MusikAlsWahlfachBisQ2", true, [](B& b) { Informatik(b).Fach(R::Wa1, Mu).Option(PKArtTyp::Wahlfach); }},
    {"25", "NWSchwerpunkt", false, [](B& b) { b.Fach(R::NW1, Inf); }},
    {"25", "BiologieStattInformatik", false,
     [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::NW1, Bi); }},
    {"26", "OhneNW", true, [](B& b) { Informatik(b); }},
    {"26", "PhysikAlsWa1", false, [](B& b) { Informatik(b).Fach(R::Wa1, Ph); }},
    {"26", "PhysikAlsWa2", false, [](B& b) { Informatik(b).Fach(R::Wa2, Ph); }},
    {"26", "PhysikAlsWa2NachEF1Abgewaehlt", true, [](B& b) { Informatik(b).Fach(R::FS1, I0).Fach(R::Wa2, Ph); }},
    {"26", "PhysikAlsWa2BisEF2", false,
     [](B& b) { Informatik(b).Fach(R::FS1, I0).Fach(R::Wa2, Ph).Option(AbwahlEFTyp::NachEF2); }},
    {"26", "PhysikAlsDrittesWahlfachNachEF1Abgewaehlt", true,
     [](B& b) { Informatik(b).Option(VK10ArtTyp::KeinVK12).Fach(R::VK1, Ph); }},
    {"26", "PhysikAlsDrittesWahlfachBisEF2", false,
     [](B& b) { Informatik(b).Option(VK10ArtTyp::KeinVK12).Fach(R::VK1, Ph).Option(AbwahlEFTyp::NachEF2); }},
    {"26", "NWSchwerpunkt", false, [](B& b) { b.Fach(R::NW1, Inf); }},
    {"26", "BiologieStattInformatik", false,
     [](B& b) { b.Option(SchwerpunktArtTyp::Fremdsprache).Fach(R::NW1, Bi); }},

    // ---- Abitur fields -----------------------------------------------------------------------
    {"27", "Leer", true, [](B&) {}},
    {"27", "Deutsch", false, [](B& b) { b.Abi(AbiDe, 1); }},
    {"28", "Leer", true, [](B&) {}},
    {"28", "Biologie", false, [](B& b) { b.Abi(AbiNW1, 2); }},
    {"29", "Leer", true, [](B&) {}},
    {"29", "Mathematik", false, [](B& b) { b.Abi(AbiMa, 3); }},
    {"30", "Leer", true, [](B&) {}},
    {"30", "Geschichte", false, [](B& b) { b.Abi(AbiGW, 4); }},
    {"31", "Zweimal", true, [](B& b) { b.Abi(AbiDe, 1).Abi(AbiMa, 1); }},
    {"31", "Einmal", false, [](B& b) { b.Abi(AbiDe, 1); }},
    {"32", "Zweimal", true, [](B& b) { b.Abi(AbiDe, 2).Abi(AbiMa, 2); }},
    {"32", "Einmal", false, [](B& b) { b.Abi(AbiDe, 2); }},
    {"33", "Zweimal", true, [](B& b) { b.Abi(AbiDe, 3).Abi(AbiMa, 3); }},
    {"33", "Einmal", false, [](B& b) { b.Abi(AbiDe, 3); }},
    {"34", "Zweimal", true, [](B& b) { b.Abi(AbiDe, 4).Abi(AbiMa, 4); }},
    {"34", "Einmal", false, [](B& b) { b.Abi(AbiDe, 4); }},
    {"35", "Drittes", true, [](B& b) { b.Abi(AbiSp, 3); }},
    {"35", "Viertes", true, [](B& b) { b.Abi(AbiSp, 4); }},
    {"35", "LKB", false, [](B& b) { b.Abi(AbiSp, 2); }},
    {"35", "Keins", false, [](B&) {}},
    {"36", "LKANachQ12", true, [](B& b) { VBeides(b).Abi(AbiKM, 1).AbwahlKM(AbwahlTyp::NachQ12); }},
    {"36", "ViertesNachQ21", true, [](B& b) { VBeides(b).Abi(AbiKM, 4).AbwahlKM(AbwahlTyp::NachQ21); }},
    {"36", "DrittesOhneAbwahl", false, [](B& b) { VBeides(b).Abi(AbiKM, 3); }},
    {"36", "OhneAbiNachQ12", false, [](B& b) { VBeides(b).AbwahlKM(AbwahlTyp::NachQ12); }},
    {"37", "LKANachQ12", true, [](B& b) { VBeides(b).Abi(AbiEt, 1).AbwahlEt(AbwahlTyp::NachQ12); }},
    {"37", "ViertesNachQ21", true, [](B& b) { VBeides(b).Abi(AbiEt, 4).AbwahlEt(AbwahlTyp::NachQ21); }},
    {"37", "DrittesOhneAbwahl", false, [](B& b) { VBeides(b).Abi(AbiEt, 3); }},
    {"37", "OhneAbiNachQ12", false, [](B& b) { VBeides(b).AbwahlEt(AbwahlTyp::NachQ12); }},
    {"38", "NachQ11", true, [](B& b) { b.Option(PKArtTyp::Wahlfach).Abi(AbiWa1, 2).AbwahlWa1(AbwahlTyp::NachQ11); }},
    {"38", "OhneAbwahl", false, [](B& b) { b.Option(PKArtTyp::Wahlfach).Abi(AbiWa1, 2); }},
    {"38", "OhneAbiNachQ11", false, [](B& b) { b.Option(PKArtTyp::Wahlfach).AbwahlWa1(AbwahlTyp::NachQ11); }},
    {"39", "NurInEF", true, [](B& b) { b.Abi(AbiWa1, 3); }},
    {"39", "Weitergefuehrt", false, [](B& b) { b.Option(PKArtTyp::Wahlfach).Abi(AbiWa1, 3); }},
    {"39", "OhneAbi", false, [](B&) {}},
    {"40", "Literatur", true, [](B& b) { b.Abi(AbiKM, 3).Option(KMErsatzTyp::Literatur); }},
    {"40", "KunstBleibt", false, [](B& b) { b.Abi(AbiKM, 3); }},
    {"40", "LiteraturOhneAbi", false, [](B& b) { b.Option(KMErsatzTyp::Literatur); }},
    {"41", "LateinWeiter", true, [](B& b) { b.Fach(R::Wa1, L7).Option(PKArtTyp::Wahlfach); }},
    {"41", "LateinNurInEF", false, [](B& b) { b.Fach(R::Wa1, L7); }},
    {"41", "FranzoesischWeiter", false, [](B& b) { b.Fach(R::Wa1, F7).Option(PKArtTyp::Wahlfach); }},
    {"42", "MusikWeiter", true, [](B& b) { b.Fach(R::Wa1, Mu).Option(PKArtTyp::Wahlfach); }},
    {"42", "KunstWeiter", true, [](B& b) { b.Fach(R::Wa1, Ku).Option(PKArtTyp::Wahlfach); }},
    {"42", "MusikNurInEF", false, [](B& b) { b.Fach(R::Wa1, Mu); }},
    {"42", "FranzoesischWeiter", false, [](B& b) { b.Fach(R::Wa1, F7).Option(PKArtTyp::Wahlfach); }},

    // ---- second stage (from the valid path: De 1, NW1 Bi 2, Ma 3, GW Ge 4) -------------------
    {"43", "Gueltig", false, [](B& b) { V(b); }},
    {"43", "GeschichteAlsLKA", true, [](B& b) { V(b).Abi(AbiDe, 4).Abi(AbiGW, 1); }},
    {"43", "SowiAlsLKA", false, [](B& b) { V(b).Fach(R::GW, Sw).Abi(AbiDe, 4).Abi(AbiGW, 1); }},
    {"43", "ErdkundeAlsLKA", false, [](B& b) { V(b).Fach(R::GW, Erd).Abi(AbiDe, 4).Abi(AbiGW, 1); }},
    {"43", "MatheAlsLKA", false, [](B& b) { V(b).Abi(AbiDe, 3).Abi(AbiMa, 1); }},
    {"43", "EnglischAlsLKA", false, [](B& b) { V(b).Abi(AbiDe, 0).Abi(AbiFS1, 1); }},
    {"43", "FranzoesischAlsLKA", true,
     [](B& b) { V(b).Fach(R::Wa1, Mu).Fach(R::FS1, F7).Abi(AbiDe, 0).Abi(AbiFS1, 1); }},
    {"43", "EnglischAlsFS2LKA", false,
     [](B& b) {
         // French as FS1 and music as Wa1 keep French from standing twice. Deutsch leaves its
         // Abitur field, so English in FS2 alone is the LK A, and rule 43 must not fire.
         V(b).Fach(R::Wa1, Mu)
             .Fach(R::FS1, F7)
             .Option(SchwerpunktArtTyp::Fremdsprache)
             .Fach(R::FS2, E5)
             .Abi(AbiDe, 0)
             .Abi(AbiFS2, 1);
     }},
    {"43", "ItalienischAlsFS2LKA", true,
     [](B& b) {
         // Identical to the row above except Italian from 9 in FS2; only the subject of the LK A
         // decides whether rule 43 fires.
         V(b).Fach(R::Wa1, Mu)
             .Fach(R::FS1, F7)
             .Option(SchwerpunktArtTyp::Fremdsprache)
             .Fach(R::FS2, I9)
             .Abi(AbiDe, 0)
             .Abi(AbiFS2, 1);
     }},
    {"43", "SowiAlsWahlfachLKA", false,
     [](B& b) { VWahlfach(b).Fach(R::Wa1, Sw).Abi(AbiDe, 4).Abi(AbiGW, 0).Abi(AbiWa1, 1); }},
    {"43", "InformatikAlsWahlfachLKA", true,
     [](B& b) { VWahlfach(b).Fach(R::Wa1, Inf).Abi(AbiDe, 4).Abi(AbiGW, 0).Abi(AbiWa1, 1); }},
    {"43", "SportAlsLKA", false, [](B& b) { V(b).Abi(AbiDe, 4).Abi(AbiGW, 0).Abi(AbiSp, 1); }},
    {"44", "Gueltig", false, [](B& b) { V(b); }},
    {"44", "ChemieAlsLKB", true, [](B& b) { V(b).Fach(R::NW1, Ch).Fach(R::NW2, Bi); }},
    {"44", "PhysikAlsLKB", false, [](B& b) { V(b).Fach(R::Wa2, Sw).Fach(R::NW1, Ph); }},
    {"44", "PhysikAlsNW2LKB", false,
     [](B& b) { V(b).Fach(R::Wa2, Sw).Fach(R::NW2, Ph).Abi(AbiNW1, 0).Abi(AbiNW2, 2); }},
    {"44", "ChemieAlsNW2LKB", true, [](B& b) { V(b).Abi(AbiNW1, 0).Abi(AbiNW2, 2); }},
    {"44", "GeschichteAlsLKB", false, [](B& b) { V(b).Abi(AbiNW1, 4).Abi(AbiGW, 2); }},
    {"44", "SowiAlsLKB", true, [](B& b) { V(b).Fach(R::GW, Sw).Abi(AbiNW1, 4).Abi(AbiGW, 2); }},
    {"44", "EnglischAlsLKB", false, [](B& b) { V(b).Abi(AbiNW1, 4).Abi(AbiGW, 0).Abi(AbiFS1, 2); }},
    {"44", "FranzoesischAlsLKB", true,
     [](B& b) { V(b).Fach(R::Wa1, Mu).Fach(R::FS1, F7).Abi(AbiNW1, 4).Abi(AbiGW, 0).Abi(AbiFS1, 2); }},
    {"44", "EnglischAlsFS2LKB", false,
     [](B& b) {
         // English as FS2 under the language focus takes the second Abitur field, with NW1 moved
         // to the fourth and GW freed. The rule misses here, while the hidden-row twin below
         // fires.
         V(b).Fach(R::Wa1, Mu)
             .Fach(R::FS1, F7)
             .Option(SchwerpunktArtTyp::Fremdsprache)
             .Fach(R::FS2, E5)
             .Abi(AbiNW1, 4)
             .Abi(AbiGW, 0)
             .Abi(AbiFS2, 2);
     }},
    // FS2 hidden under the science focus: an English LK B there (from a file) does not count.
    {"44", "EnglischAlsVerborgeneFS2LKB", true,
     [](B& b) { V(b).Fach(R::Wa1, Mu).Fach(R::FS1, F7).Abi(AbiNW1, 4).Abi(AbiGW, 0); },
     [](Planer& p) {
         // Fills the FS2 row that the science focus of V hides; only a hand write reaches it.
         Hand(p, R::FS2, E5);
         // Writes the Abitur field directly with the same value 2 as the visible twin; the builder
         // freed that place by moving NW1 to 4 and clearing GW.
         p.z.AbiWahl[AbiFS2] = 2;
     }},
    {"44", "DeutschAlsLKB", false, [](B& b) { V(b).Abi(AbiDe, 2).Abi(AbiNW1, 0).Abi(AbiMa, 1).Abi(AbiFS1, 3); }},
    {"44", "MatheAlsLKB", false, [](B& b) { V(b).Abi(AbiMa, 2).Abi(AbiNW1, 3); }},
    {"44", "KunstAlsLKB", false, [](B& b) { V(b).Abi(AbiNW1, 0).Abi(AbiKM, 2); }},
    {"44", "MusikAlsLKB", true, [](B& b) { V(b).Fach(R::KM, Mu).Abi(AbiNW1, 0).Abi(AbiKM, 2); }},
    {"44", "BiologieAlsWahlfachLKB", false,
     [](B& b) {
         // Biology leaves NW1 for the continued Wa1 and takes the second Abitur field there;
         // chemistry and physics fill the science rows. Wa2 turns to social sciences, as in the
         // other rows that move physics into a science row, and NW1 is ticked as written.
         VWahlfach(b)
             .Fach(R::Wa2, Sw)
             .Fach(R::NW1, Ch)
             .Fach(R::NW2, Ph)
             .Fach(R::Wa1, Bi)
             .Abi(AbiNW1, 0)
             .Abi(AbiWa1, 2)
             .Schriftlich(R::NW1);
     }},
    {"44", "InformatikAlsWahlfachLKB", true,
     [](B& b) { VWahlfach(b).Fach(R::Wa1, Inf).Abi(AbiNW1, 0).Abi(AbiWa1, 2); }},
    {"45", "Gueltig", false, [](B& b) { V(b); }},
    {"45", "OhneSpracheUndDeutsch", true, [](B& b) { V(b).Abi(AbiMa, 1).Abi(AbiDe, 0).Abi(AbiEt, 3); }},
    {"45", "EnglischAlsLKA", false, [](B& b) { V(b).Abi(AbiDe, 0).Abi(AbiFS1, 1); }},
    {"45", "FranzoesischAlsFS2LKA", false, [](B& b) { VSprache(b).Abi(AbiDe, 0).Abi(AbiFS2, 1); }},
    {"45", "EnglischAlsFS1", false, [](B& b) { V(b).Abi(AbiMa, 1).Abi(AbiDe, 0).Abi(AbiFS1, 3); }},
    {"45", "FranzoesischAlsFS2", false, [](B& b) { VSprache(b).Abi(AbiMa, 1).Abi(AbiDe, 0).Abi(AbiFS2, 3); }},
    {"45", "SprachSchwerpunktOhneSprache", true,
     [](B& b) { VSprache(b).Abi(AbiMa, 1).Abi(AbiDe, 0).Abi(AbiEt, 3); }},
    // FS2 hidden under the science focus: an Abitur field there (from a file) does not count.
    {"45", "VerborgeneFS2", true, [](B& b) { V(b).Abi(AbiMa, 1).Abi(AbiDe, 0).Abi(AbiEt, 3); },
     [](Planer& p) {
         // French goes into the FS2 row, which the science focus of V hides.
         Hand(p, R::FS2, F7);
         // The third Abitur field sits on that hidden row.
         p.z.AbiWahl[AbiFS2] = 3;
         // The religion field the builder set to 3 is cleared, so the only third field is on the
         // hidden row. The rule must then fire as in "OhneSpracheUndDeutsch", where no language
         // holds a field at all.
         p.z.AbiWahl[AbiEt] = 0;
     }},
    {"45", "FranzoesischAlsWahlfach", false, [](B& b) { VWahlfach(b).Abi(AbiMa, 1).Abi(AbiDe, 0).Abi(AbiWa1, 3); }},
    {"45", "FranzoesischAlsWahlfachOhneAbi", true,
     [](B& b) { VWahlfach(b).Abi(AbiMa, 1).Abi(AbiDe, 0).Abi(AbiEt, 3); }},
    {"45", "SowiAlsWahlfach", true,
     [](B& b) { VWahlfach(b).Fach(R::GW, Erd).Fach(R::Wa1, Sw).Abi(AbiMa, 1).Abi(AbiDe, 0).Abi(AbiWa1, 3); }},
    {"46", "Gueltig", false, [](B& b) { V(b); }},
    {"46", "OhneNWUndMathe", true,
     [](B& b) { V(b).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiGW, 2).Abi(AbiEt, 3).Abi(AbiKM, 4); }},
    {"46", "MatheAlsLKA", false,
     [](B& b) { V(b).Abi(AbiDe, 3).Abi(AbiMa, 1).Abi(AbiNW1, 0).Abi(AbiGW, 2).Abi(AbiKM, 4); }},
    {"46", "BiologieAlsLKA", false,
     [](B& b) { V(b).Abi(AbiDe, 3).Abi(AbiMa, 0).Abi(AbiNW1, 1).Abi(AbiGW, 2).Abi(AbiKM, 4); }},
    {"46", "ChemieAlsLKA", false,
     [](B& b) { V(b).Abi(AbiDe, 3).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiNW2, 1).Abi(AbiGW, 2).Abi(AbiKM, 4); }},
    {"46", "NW1", false, [](B& b) { V(b).Abi(AbiMa, 0).Abi(AbiNW1, 3).Abi(AbiGW, 2).Abi(AbiKM, 4); }},
    {"46", "NW2", false,
     [](B& b) { V(b).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiNW2, 3).Abi(AbiGW, 2).Abi(AbiKM, 4); }},
    {"46", "PhysikAlsWahlfach", false,
     [](B& b) {
         // Physics as continued Wa1 takes the third Abitur field, with Wa2 on social sciences.
         // Maths and NW1 both leave the Abitur, so the elective is the only science left, and rule
         // 46 must stay silent.
         VWahlfach(b).Fach(R::Wa2, Sw).Fach(R::Wa1, Ph).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiGW, 2).Abi(AbiWa1, 3).Abi(
             AbiKM, 4);
     }},
    {"46", "PhysikAlsWahlfachOhneAbi", true,
     [](B& b) {
         // The same path with religion on the third field instead of the elective: no science and
         // no maths in the Abitur, so rule 46 fires.
         VWahlfach(b).Fach(R::Wa2, Sw).Fach(R::Wa1, Ph).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiGW, 2).Abi(AbiEt, 3).Abi(
             AbiKM, 4);
     }},
    {"47", "Gueltig", false, [](B& b) { V(b); }},
    {"47", "OhneGWUndReligion", true, [](B& b) { V(b).Abi(AbiGW, 0).Abi(AbiFS1, 4); }},
    {"47", "Religion", false, [](B& b) { V(b).Abi(AbiGW, 0).Abi(AbiEt, 4); }},
    {"47", "Philosophie", false, [](B& b) { V(b).Fach(R::Et, Pl).Abi(AbiGW, 0).Abi(AbiEt, 4); }},
    {"47", "SowiAlsWahlfach", false, [](B& b) { VWahlfach(b).Fach(R::Wa1, Sw).Abi(AbiGW, 0).Abi(AbiWa1, 4); }},
    {"47", "SowiAlsWahlfachOhneAbi", true,
     [](B& b) { VWahlfach(b).Fach(R::Wa1, Sw).Abi(AbiGW, 0).Abi(AbiFS1, 4); }},
    {"48", "Gueltig", false, [](B& b) { V(b); }},
    {"48", "SportUndGeschichteAlsLK", true,
     [](B& b) { V(b).Abi(AbiSp, 1).Abi(AbiGW, 2).Abi(AbiDe, 3).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiEt, 4); }},
    {"48", "DeutschAlsLKB", false,
     [](B& b) { V(b).Abi(AbiSp, 1).Abi(AbiDe, 2).Abi(AbiGW, 3).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiEt, 4); }},
    {"48", "MatheAlsLKA", false,
     [](B& b) { V(b).Abi(AbiMa, 1).Abi(AbiGW, 2).Abi(AbiDe, 3).Abi(AbiNW1, 0).Abi(AbiEt, 4); }},
    {"48", "EnglischAlsLKA", false,
     [](B& b) { V(b).Abi(AbiFS1, 1).Abi(AbiGW, 2).Abi(AbiDe, 3).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiEt, 4); }},
    {"48", "FranzoesischAlsFS2LKA", false,
     [](B& b) {
         // French in FS2 under the language focus as LK A, with sport absent from the Abitur; rule
         // 48 must not fire.
         VSprache(b).Abi(AbiFS2, 1).Abi(AbiGW, 2).Abi(AbiDe, 3).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiEt, 4);
     }},
    {"48", "ChemieAlsNW2LKB", false,
     [](B& b) { V(b).Abi(AbiSp, 1).Abi(AbiNW2, 2).Abi(AbiDe, 3).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiGW, 4); }},
    {"48", "VerborgeneFS2AlsLKA", true,
     [](B& b) { V(b).Abi(AbiSp, 1).Abi(AbiGW, 2).Abi(AbiDe, 3).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiEt, 4); },
     [](Planer& p) {
         // Italian goes into the FS2 row that the science focus hides.
         Hand(p, R::FS2, I9);
         // LK A on the hidden row.
         p.z.AbiWahl[AbiFS2] = 1;
         // The sport field is cleared, so LK A is held only by the hidden row. The rule must fire
         // as in the first row of rule 48, because the hidden language may not count.
         p.z.AbiWahl[AbiSp] = 0;
     }},
    {"48", "FranzoesischAlsWahlfachLKB", false,
     [](B& b) { VWahlfach(b).Abi(AbiSp, 1).Abi(AbiWa1, 2).Abi(AbiDe, 3).Abi(AbiMa, 0).Abi(AbiNW1, 0).Abi(AbiGW, 4); }},
    {"48", "GeschichteAlsWahlfachLKB", true,
     [](B& b) {
         // History moves from GW into the continued Wa1 as LK B, and GW turns to social sciences
         // with the fourth field. This fires, while French in the same place
         // ("FranzoesischAlsWahlfachLKB") misses.
         VWahlfach(b).Fach(R::GW, Sw).Fach(R::Wa1, Ge).Abi(AbiSp, 1).Abi(AbiWa1, 2).Abi(AbiDe, 3).Abi(AbiMa, 0).Abi(
             AbiNW1, 0).Abi(AbiGW, 4);
     }},
    {"49", "Gueltig", false, [](B& b) { V(b); }},
    {"49", "NurDeutsch", true, [](B& b) { V(b).Abi(AbiMa, 0).Abi(AbiEt, 3); }},
    {"49", "DeutschUndEnglischViertes", false, [](B& b) { V(b).Abi(AbiMa, 0).Abi(AbiGW, 3).Abi(AbiFS1, 4); }},
    {"49", "SprachSchwerpunktNurDeutsch", true, [](B& b) { VSprache(b).Abi(AbiMa, 0).Abi(AbiEt, 3); }},
    {"49", "DeutschUndFS2", false, [](B& b) { VSprache(b).Abi(AbiMa, 0).Abi(AbiFS2, 3); }},
    {"49", "DeutschUndFranzoesischAlsWahlfach", false, [](B& b) { VWahlfach(b).Abi(AbiMa, 0).Abi(AbiWa1, 3); }},
    {"49", "DeutschUndSowiAlsWahlfach", true,
     [](B& b) { VWahlfach(b).Fach(R::GW, Erd).Fach(R::Wa1, Sw).Abi(AbiMa, 0).Abi(AbiWa1, 3); }},
    {"49", "MatheLKAUndEnglisch", false, [](B& b) { V(b).Abi(AbiDe, 0).Abi(AbiMa, 1).Abi(AbiFS1, 3); }},
    {"50", "SportUndReligion", true, [](B& b) { V(b).Abi(AbiDe, 0).Abi(AbiSp, 1).Abi(AbiGW, 0).Abi(AbiEt, 4); }},
    {"50", "SportUndEvReligion", true,
     [](B& b) { V(b).Fach(R::Et, eR).Abi(AbiDe, 0).Abi(AbiSp, 1).Abi(AbiGW, 0).Abi(AbiEt, 4); }},
    {"50", "SportUndPhilosophie", false,
     [](B& b) { V(b).Fach(R::Et, Pl).Abi(AbiDe, 0).Abi(AbiSp, 1).Abi(AbiGW, 0).Abi(AbiEt, 4); }},
    {"50", "SportOhneReligion", false, [](B& b) { V(b).Abi(AbiDe, 0).Abi(AbiSp, 1); }},
    {"50", "ReligionOhneSport", false, [](B& b) { V(b).Abi(AbiGW, 0).Abi(AbiEt, 4); }},

    // ---- second stage: hours and courses ----------------------------------------------------
    {"51", "ElfGKsOhneNeueFS", true, [](B& b) { V(b).Option(VK10ArtTyp::KeinVK11); }},
    {"51", "EinVK", false, [](B& b) { V(b); }},
    {"51", "ItalienischAlsFS1", false, [](B& b) { V(b).Option(VK10ArtTyp::KeinVK11).Fach(R::FS1, I0); }},
    {"51", "ItalienischAlsWa1", false, [](B& b) { V(b).Option(VK10ArtTyp::KeinVK11).Fach(R::Wa1, I0); }},
    {"51", "ItalienischAlsWa2", false, [](B& b) { V(b).Option(VK10ArtTyp::KeinVK11).Fach(R::Wa2, I0); }},
    {"51", "ItalienischAlsFS2", false,
     [](B& b) { VSprache(b).Option(VK10ArtTyp::KeinVK11).Fach(R::FS2, I0); }},
    {"51", "ItalienischAlsVerborgeneFS2", true, [](B& b) { V(b).Option(VK10ArtTyp::KeinVK11); },
     [](Planer& p) { Hand(p, R::FS2, I0); }},
    {"51", "ItalienischAb11AusDatei", false, [](B& b) { V(b).Option(VK10ArtTyp::KeinVK11); },
     [](Planer& p) { Hand(p, R::Wa2, I1); }},
    // The deselection boxes open only with a surplus of 1.5 hours and close
    // again below it, so a deficit beside a deselection comes from a file:
    // both are written by hand and the hours are not recomputed.
    {"52a", "Gueltig", false, [](B& b) { V(b); }},
    {"52a", "KunstNachQ12", true, [](B& b) { V(b); },
     [](Planer& p) {
         // Set after the builder, because the deselection box opens only with a surplus that this
         // deficit rules out.
         p.z.AbwahlKM = AbwahlTyp::NachQ12;
         // A deficit of one hour beside the drop; the trailing false below keeps test::Ableiten
         // from recomputing it.
         p.d.StdDiffQ = -1;
     },
     {}, false},
    {"52a", "ReligionNachQ21", true, [](B& b) { V(b); },
     [](Planer& p) {
         // Religion dropped after Q2.1, the other deselection time that fires beside a deficit.
         p.z.AbwahlEt = AbwahlTyp::NachQ21;
         // Same one-hour deficit as the art row, so only the dropped course differs.
         p.d.StdDiffQ = -1;
     },
     {}, false},
    {"52a", "KunstNachQ11", false, [](B& b) { V(b); },
     [](Planer& p) {
         // Art dropped after Q1.1 with the same deficit; this deselection time must not fire rule
         // 52a.
         p.z.AbwahlKM = AbwahlTyp::NachQ11;
         // Deficit kept equal to the firing rows, so only the drop time differs.
         p.d.StdDiffQ = -1;
     },
     {}, false},
    {"52a", "WahlfachNachQ12", true, [](B& b) { VWahlfach(b); },
     [](Planer& p) {
         // VWahlfach continues the elective into Q, so its drop after Q1.2 is a real deselection
         // and fires.
         p.z.AbwahlWa1 = AbwahlTyp::NachQ12;
         // Deficit equal to the other 52a rows.
         p.d.StdDiffQ = -1;
     },
     {}, false},
    {"52a", "WahlfachNurInEFNachQ12", false, [](B& b) { V(b); },
     [](Planer& p) {
         // V ends the elective after EF, so the same drop written on top of it counts for nothing,
         // and rule 52a misses.
         p.z.AbwahlWa1 = AbwahlTyp::NachQ12;
         // Deficit equal to the firing rows, so only the course path differs.
         p.d.StdDiffQ = -1;
     },
     {}, false},
    {"52a", "KunstNachQ12OhneDefizit", false, [](B& b) { V(b); },
     [](Planer& p) { p.z.AbwahlKM = AbwahlTyp::NachQ12; }, {}, false},
    {"52a", "OhneVKInQ22", false, [](B& b) { V(b).Option(VK12Typ::Nein); }},
    {"52b", "Gueltig", false, [](B& b) { V(b); }},
    {"52b", "OhneVKInQ22", true, [](B& b) { V(b).Option(VK12Typ::Nein); }},
    {"52b", "HalbeStundeDefizit", true, [](B& b) { V(b); }, [](Planer& p) { p.d.StdDiffQ = -0.5L; }, {}, false},
    {"52b", "KunstNachQ12", false, [](B& b) { V(b); },
     [](Planer& p) {
         // The same drop and deficit as the firing 52a row "KunstNachQ12"; here rule 52b must stay
         // silent.
         p.z.AbwahlKM = AbwahlTyp::NachQ12;
         // Deficit equal to the 52a row; this row pins that a deficit beside a deselection is left
         // to 52a.
         p.d.StdDiffQ = -1;
     },
     {}, false},
    // Counts at the border, written by hand: an entered path that keeps its
    // hours has more basic courses than these.
    {"53", "Gueltig", false, [](B& b) { V(b); }},
    {"53", "SechsInQ11", true, [](B& b) { V(b); }, [](Planer& p) { p.d.GKZahl[3] = 6; }, {}, false},
    {"53", "SechsInQ22", true, [](B& b) { V(b); }, [](Planer& p) { p.d.GKZahl[6] = 6; }, {}, false},
    {"53", "SiebenUeberall", false, [](B& b) { V(b); }, [](Planer& p) { p.d.GKZahl = {0, 8, 8, 7, 7, 7, 7}; }, {},
     false},
    {"53", "SechsInEF2", false, [](B& b) { V(b); }, [](Planer& p) { p.d.GKZahl[2] = 6; }, {}, false},
    {"54", "ErdkundeZweiZusatzkurse", true, [](B& b) { V(b).Fach(R::GW, Erd); }},
    {"54", "ErdkundeReligionNachQ21Abgewaehlt", true,
     [](B& b) { VBeides(b).Fach(R::GW, Erd).AbwahlEt(AbwahlTyp::NachQ21); }},
    {"54", "ErdkundeKunstNachQ21Abgewaehlt", true,
     [](B& b) { VBeides(b).Fach(R::GW, Erd).AbwahlKM(AbwahlTyp::NachQ21); }},
    {"54", "ErdkundeReligionNachQ12Abgewaehlt", false,
     [](B& b) { VBeides(b).Fach(R::GW, Erd).AbwahlEt(AbwahlTyp::NachQ12); }},
    {"54", "ErdkundeKunstNachQ12Abgewaehlt", false,
     [](B& b) { VBeides(b).Fach(R::GW, Erd).AbwahlKM(AbwahlTyp::NachQ12); }},
    {"54", "Geschichte", false, [](B& b) { V(b); }},
    {"55", "Gueltig", false, [](B& b) { V(b); }},
    {"55", "Siebenunddreissig", true, [](B& b) { V(b); }, [](Planer& p) { p.d.KurseQ = 37; }, {}, false},
    {"55", "Achtunddreissig", false, [](B& b) { V(b); }, [](Planer& p) { p.d.KurseQ = 38; }, {}, false},
    {"56", "SowiNachQ11", true, [](B& b) { VBeides(b).Fach(R::Wa1, Sw).AbwahlWa1(AbwahlTyp::NachQ11); }},
    {"56", "GeschichteNachQ11", true,
     [](B& b) { VBeides(b).Fach(R::GW, Sw).Fach(R::Wa1, Ge).AbwahlWa1(AbwahlTyp::NachQ11); }},
    {"56", "SowiNachQ12", false, [](B& b) { VBeides(b).Fach(R::Wa1, Sw).AbwahlWa1(AbwahlTyp::NachQ12); }},
    {"56", "ErdkundeNachQ11", false, [](B& b) { VBeides(b).Fach(R::Wa1, Erd).AbwahlWa1(AbwahlTyp::NachQ11); }},
    // The drop is only offered while the elective continues; a file can still hold it.
    {"56", "SowiNurInEF", false, [](B& b) { V(b).Fach(R::Wa1, Sw); },
     [](Planer& p) { p.z.AbwahlWa1 = AbwahlTyp::NachQ11; }},
    {"57", "KunstLKBMitWahlfach", true, [](B& b) { VWahlfach(b).Abi(AbiNW1, 0).Abi(AbiKM, 2); }},
    {"57", "KunstLKAMitWahlfach", true, [](B& b) { VWahlfach(b).Abi(AbiDe, 0).Abi(AbiKM, 1); }},
    {"57", "SportLKAMitWahlfach", true, [](B& b) { VWahlfach(b).Abi(AbiDe, 0).Abi(AbiSp, 1); }},
    {"57", "SportLKBMitWahlfach", true, [](B& b) { VWahlfach(b).Abi(AbiNW1, 0).Abi(AbiSp, 2); }},
    {"57", "KunstLKBMitProjektkurs", false, [](B& b) { V(b).Abi(AbiNW1, 0).Abi(AbiKM, 2); }},
    {"57", "KunstDrittesMitWahlfach", false, [](B& b) { VWahlfach(b).Abi(AbiMa, 0).Abi(AbiKM, 3); }},
    {"57", "Wahlfach", false, [](B& b) { VWahlfach(b); }},
    {"58", "ItalienischAlsFS1", true, [](B& b) { V(b).Fach(R::FS1, I0).Fach(R::GW, Erd); }},
    {"58", "ItalienischAlsFS1MitGeschichte", false, [](B& b) { V(b).Fach(R::FS1, I0); }},
    {"58", "OhneNeueFS", false, [](B& b) { V(b).Fach(R::GW, Erd); }},
    {"58", "ItalienischAlsFS2", true, [](B& b) { VSprache(b).Fach(R::FS2, I0).Fach(R::GW, Erd); }},
    {"58", "ItalienischAlsVerborgeneFS2", false, [](B& b) { V(b).Fach(R::GW, Erd); },
     [](Planer& p) { Hand(p, R::FS2, I0); }},
    {"58", "ItalienischAlsWahlfachBisQ2", true,
     [](B& b) { VWahlfach(b).Fach(R::Wa1, I0).Fach(R::GW, Erd); }},
    {"58", "ItalienischAlsWahlfachNachQ21Abgewaehlt", true,
     [](B& b) { VBeides(b).Fach(R::Wa1, I0).Fach(R::GW, Erd).AbwahlWa1(AbwahlTyp::NachQ21); }},
    {"58", "ItalienischAlsWahlfachNachQ12Abgewaehlt", false,
     [](B& b) { VBeides(b).Fach(R::Wa1, I0).Fach(R::GW, Erd).AbwahlWa1(AbwahlTyp::NachQ12); }},
    {"58", "ItalienischAlsWahlfachNurInEF", false, [](B& b) { V(b).Fach(R::Wa1, I0).Fach(R::GW, Erd); }},
    {"58", "ItalienischAlsFS1WahlfachNachQ12Abgewaehlt", false,
     [](B& b) { VBeides(b).Fach(R::FS1, I0).Fach(R::GW, Erd).AbwahlWa1(AbwahlTyp::NachQ12); }},

    // ---- second stage: written courses in EF --------------------------------------------------
    {"59", "Gueltig", false, [](B& b) { V(b); }},
    {"59", "KeineSchriftlicheNW", true, [](B& b) { V(b).Schriftlich(R::NW1, false); }},
    {"59", "NW2Schriftlich", false, [](B& b) { V(b).Schriftlich(R::NW1, false).Schriftlich(R::NW2); }},
    {"59", "Wa1Schriftlich", false,
     [](B& b) { V(b).Fach(R::Wa2, Sw).Fach(R::Wa1, Ph).Schriftlich(R::NW1, false).Schriftlich(R::Wa1); }},
    {"59", "Wa1MusikSchriftlich", true,
     [](B& b) { V(b).Fach(R::Wa1, Mu).Schriftlich(R::NW1, false).Schriftlich(R::Wa1); }},
    {"59", "Wa2Schriftlich", false, [](B& b) { V(b).Schriftlich(R::NW1, false).Schriftlich(R::Wa2); }},
    {"59", "Wa2SowiSchriftlich", true,
     [](B& b) { V(b).Fach(R::Wa2, Sw).Schriftlich(R::NW1, false).Schriftlich(R::Wa2); }},
    {"59", "Wa2SchriftlichOhneVK", false,
     [](B& b) { V(b).Option(VK10ArtTyp::KeinVK11).Schriftlich(R::NW1, false).Schriftlich(R::Wa2); }},
    {"59", "Wa2SchriftlichDreiWahlfaecher", false,
     [](B& b) {
         // Social sciences as third elective under KeinVK12. Wa2 is written while NW1 is unticked,
         // and rule 59 must not fire.
         V(b).Option(VK10ArtTyp::KeinVK12).Fach(R::VK1, Sw).Schriftlich(R::NW1, false).Schriftlich(R::Wa2);
     }},
    {"59", "DrittesWahlfachSchriftlich", false,
     [](B& b) {
         // Physics as third elective, kept to EF.2, takes the written tick through Schriftlich(12)
         // after NW1 was unticked; rule 59 misses.
         V(b).Option(VK10ArtTyp::KeinVK12).Fach(R::Wa2, Sw).Fach(R::VK1, Ph).Option(AbwahlEFTyp::NachEF2).Schriftlich(
             R::NW1, false).Schriftlich(12);
     }},
    // In phase 3 an elective dropped after EF.1 is no longer taken.
    {"59", "Wa2NachEF1AbgewaehltPhase1", false,
     [](B& b) { V(b).Fach(R::FS1, I0).Schriftlich(R::NW1, false).Schriftlich(R::Wa2); }},
    {"59", "Wa2NachEF1AbgewaehltPhase3", true,
     [](B& b) { V(b).Fach(R::FS1, I0).Schriftlich(R::NW1, false).Schriftlich(R::Wa2); }, nullptr, kPhase3},
    {"59", "Wa2BisEF2Phase3", false,
     [](B& b) {
         // Italian as new FS1 drops Wa2 after EF.1, but NachEF2 keeps it, so the written Wa2 still
         // counts in phase 3.
         V(b).Fach(R::FS1, I0).Option(AbwahlEFTyp::NachEF2).Schriftlich(R::NW1, false).Schriftlich(R::Wa2);
     },
     nullptr, kPhase3},
    // The box hides once the elective ends after EF.1; the tick stays.
    {"59", "DrittesWahlfachNachEF1AbgewaehltPhase3", true,
     [](B& b) {
         // The order matters. NachEF2 keeps the box visible, the tick is set through
         // Schriftlich(12), and only then NachEF1 ends the elective. The tick stays on a course no
         // longer taken in phase 3, so rule 59 fires.
         V(b).Option(VK10ArtTyp::KeinVK12)
             .Fach(R::Wa2, Sw)
             .Fach(R::VK1, Ph)
             .Option(AbwahlEFTyp::NachEF2)
             .Schriftlich(R::NW1, false)
             .Schriftlich(12)
             .Option(AbwahlEFTyp::NachEF1);
     },
     nullptr, kPhase3},
    {"59", "DrittesWahlfachNachEF1AbgewaehltPhase1", false,
     [](B& b) {
         // The same courses and tick under the default phase-1 date, without the EF options; rule
         // 59 must not fire here.
         V(b).Option(VK10ArtTyp::KeinVK12).Fach(R::Wa2, Sw).Fach(R::VK1, Ph).Schriftlich(R::NW1, false).Schriftlich(
             12);
     }},
    {"60", "Gueltig", false, [](B& b) { V(b); }},
    {"60", "KeineSchriftlicheGW", true, [](B& b) { V(b).Schriftlich(R::GW, false); }},
    {"60", "Wa1Schriftlich", false,
     [](B& b) { V(b).Fach(R::Wa1, Sw).Schriftlich(R::GW, false).Schriftlich(R::Wa1); }},
    {"60", "Wa1MusikSchriftlich", true,
     [](B& b) { V(b).Fach(R::Wa1, Mu).Schriftlich(R::GW, false).Schriftlich(R::Wa1); }},
    {"60", "Wa2Schriftlich", false,
     [](B& b) { V(b).Fach(R::Wa2, Sw).Schriftlich(R::GW, false).Schriftlich(R::Wa2); }},
    {"60", "Wa2NachEF1AbgewaehltPhase3", true,
     [](B& b) { V(b).Fach(R::Wa2, Sw).Fach(R::FS1, I0).Schriftlich(R::GW, false).Schriftlich(R::Wa2); }, nullptr,
     kPhase3},
    {"60", "DrittesWahlfachSchriftlich", false,
     [](B& b) {
         // Social sciences as third elective, kept to EF.2 and ticked as written, replace the
         // unticked GW, so rule 60 misses.
         V(b).Option(VK10ArtTyp::KeinVK12).Fach(R::VK1, Sw).Option(AbwahlEFTyp::NachEF2).Schriftlich(R::GW, false)
             .Schriftlich(12);
     }},
    {"60", "DrittesWahlfachNachEF1AbgewaehltPhase3", true,
     [](B& b) {
         // The same order as rule 59's phase-3 row: tick while NachEF2 holds, then switch to
         // NachEF1, leaving the tick on an elective that ended.
         V(b).Option(VK10ArtTyp::KeinVK12)
             .Fach(R::VK1, Sw)
             .Option(AbwahlEFTyp::NachEF2)
             .Schriftlich(R::GW, false)
             .Schriftlich(12)
             .Option(AbwahlEFTyp::NachEF1);
     },
     nullptr, kPhase3},
};

// Runs one case end to end: the builder starts at the case date, bauen enters the courses, the
// assignment converts the builder to a Planer, and hand edits apply to that Planer. It returns the
// numbers of every violated rule, not only f.nr.
std::vector<std::string_view> Verletzt(const Fall& f) {
    // The date must reach the constructor, since phase-dependent state is set up from it before
    // any box is filled.
    B b(f.heute);
    f.bauen(b);
    // The builder is finished here; every later change touches only p.
    Planer p = b;
    if (f.vonHand != nullptr) {
        f.vonHand(p);
        // Cases without vonHand skip this call. After a hand edit, derivation lets the derived
        // part follow the written field, unless the case set ableiten to false to keep its own
        // derived numbers.
        if (f.ableiten) test::Ableiten(p);
    }
    // All three parts of the Planer go in together; rules may read both the entered fields and the
    // derived numbers.
    return VerletzteRegeln(p.z, p.a, p.d);
}

// Joins the numbers with a space after each, e.g. {"1", "9b"} gives "1 9b "; an empty list gives
// an empty string.
std::string Liste(const std::vector<std::string_view>& nummern) {
    std::string s;
    for (auto n : nummern) s += std::string(n) + ' ';
    return s;
}

// Empty fixture; TEST_P needs a class derived from TestWithParam to carry the Fall.
class Regelpaar : public testing::TestWithParam<Fall> {};

// Only the presence or absence of the case's own number is checked; the other rules a path breaks
// are listed in the message but never judged.
TEST_P(Regelpaar, FiresOrJustMisses) {
    const Fall& f = GetParam();
    const auto nummern = Verletzt(f);
    // Comparing string_view with const char* compares text, not pointers, so equal numbers from
    // different storage match.
    const bool gefeuert = std::find(nummern.begin(), nummern.end(), f.nr) != nummern.end();
    // On failure the message names the rule and all rules that did fire, which shows whether a
    // neighbouring rule took over the case.
    EXPECT_EQ(gefeuert, f.feuert) << "rule " << f.nr << "; fired: " << Liste(nummern);
}

// Each row of kFaelle becomes one test case of the suite Regeltabelle.
INSTANTIATE_TEST_SUITE_P(Regeltabelle, Regelpaar, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) {
                             // E.g. nr "9a" and name "ZweiVKOhneWa2" give "R9a_ZweiVKOhneWa2".
                             // gtest rejects duplicate names and names with other than letters,
                             // digits or underscores, so rows must differ in nr or name.
                             std::string name = std::string("R") + i.param.nr + "_" + i.param.name;
                             return name;
                         });

// A rule row added to the tables without a case here fails, and so does a case
// for a number the tables no longer have.
TEST(Regeltabelle, EveryRuleFiresAndJustMissesSomewhere) {
    // Sets of string_view compare by content, so the literals in kFaelle meet the numbers taken
    // from the tables.
    std::set<std::string_view> feuert, verfehlt, tabelle;
    // Each case lands in one set by its expected result; repeated numbers collapse, so any count
    // of rows per side is fine.
    for (const Fall& f : kFaelle) (f.feuert ? feuert : verfehlt).insert(f.nr);
    // Both stages form one pool; a number present in either stage counts as in the tables.
    for (auto stufe : {ErsteStufe(), ZweiteStufe()}) {
        for (const PruefRegel& r : stufe) {
            // Collected for the reverse check below.
            tabelle.insert(r.nr);
            // One expectation per side, so a new table row with no case fails twice and names both
            // gaps.
            EXPECT_TRUE(feuert.contains(r.nr)) << "no case fires rule " << r.nr;
            // A rule that only fires in this table would pass every case even if its condition
            // were always true, so a missing case is required too.
            EXPECT_TRUE(verfehlt.contains(r.nr)) << "no case just misses rule " << r.nr;
        }
    }
    // Reverse check: a case whose number has left the tables would pass silently whenever it
    // expects a miss, since an absent rule never fires.
    for (const Fall& f : kFaelle) EXPECT_TRUE(tabelle.contains(f.nr)) << "rule " << f.nr << " is not in the tables";
}

}  // namespace
}  // namespace kl
