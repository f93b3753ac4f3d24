// Questions on a course path, asked by the editing rules, the check, the grade
// table, the sheet and the year-group tool: first those on one option, then
// those that combine options and subjects. Each is defined here once; where two
// places ask nearly the same, both questions stand here side by side with the
// reason they differ. Each answers "no" for a byte beyond the names.
#pragma once

#include "core/zustand.h"

namespace kl {

// The first elective goes on into Q1 and Q2 ("Wahlfach", "Pro.ku. + Wa.fa.").
constexpr bool Wa1Weiter(PKArtTyp a) { return a == PKArtTyp::Wahlfach || a == PKArtTyp::Beides; }
// A project course is taken in Q1 ("Projektkurs", "Pro.ku. + Wa.fa.").
constexpr bool PKInQ1(PKArtTyp a) { return a == PKArtTyp::Projektkurs || a == PKArtTyp::Beides; }
// Art or music is replaced in Q2 (literature, vocal or instrumental course).
constexpr bool KMErsetzt(KMErsatzTyp a) {
    return a == KMErsatzTyp::Literatur || a == KMErsatzTyp::Vokalpraxis || a == KMErsatzTyp::Instrumental;
}
// Row Wa2 holds an elective: every option but two in-depth courses.
constexpr bool Wa2IstWahlfach(VK10ArtTyp a) {
    return a == VK10ArtTyp::KeinVK11 || a == VK10ArtTyp::KeinVK12 || a == VK10ArtTyp::EinVK;
}
// Row VK1 holds an in-depth course (one or two in-depth courses).
constexpr bool VK1IstVertiefung(VK10ArtTyp a) { return a == VK10ArtTyp::EinVK || a == VK10ArtTyp::ZweiVK; }

// The first elective continues into Q1 and Q2.
inline bool Wa1Weiter(const LaufbahnZustand& z) { return Wa1Weiter(z.PKArt); }
// A project course is taken in Q1.
inline bool PKInQ1(const LaufbahnZustand& z) { return PKInQ1(z.PKArt); }
inline bool Sprachschwerpunkt(const LaufbahnZustand& z) { return z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache; }
inline bool NWSchwerpunkt(const LaufbahnZustand& z) { return z.SchwerpunktArt == SchwerpunktArtTyp::Naturwissenschaft; }
// A new language (started in EF) is a foreign language row of the focus: FS1, or FS2
// under the language focus.
inline bool NeuFS(const LaufbahnZustand& z) {
    return IstNeueFS(z.Fach(RasterTyp::FS1)) || (Sprachschwerpunkt(z) && IstNeueFS(z.Fach(RasterTyp::FS2)));
}
// The first elective is a new language and continues into the qualification phase.
inline bool Wa1NeueFSWeiter(const LaufbahnZustand& z) { return Wa1Weiter(z) && IstNeueFS(z.Fach(RasterTyp::Wa1)); }
// Dropping a course in the qualification phase. Religion/philosophy and
// art/music can only be dropped once Q1 is complete; the first elective also
// after Q1.1. A byte beyond the names answers "no" to each.
// A course dropped at all, and dropped before Q2 (after Q1.1 or Q1.2).
constexpr bool Abgewaehlt(AbwahlTyp a) {
    return a == AbwahlTyp::NachQ11 || a == AbwahlTyp::NachQ12 || a == AbwahlTyp::NachQ21;
}
constexpr bool VorQ2Abgewaehlt(AbwahlTyp a) { return a == AbwahlTyp::NachQ11 || a == AbwahlTyp::NachQ12; }
// The last Q half-year a dropped course is taken in, 1 = Q1.1 .. 3 = Q2.1 (ask Abgewaehlt first).
constexpr int LetztesQHalbjahr(AbwahlTyp a) { return Byte(a); }
// Dropped once Q1 is complete: after Q1.2 or after Q2.1.
constexpr bool AbgewaehltNachQ1(AbwahlTyp a) { return a == AbwahlTyp::NachQ12 || a == AbwahlTyp::NachQ21; }
// Still taken in Q2: never dropped, or dropped only after Q2.1.
constexpr bool InQ2Belegt(AbwahlTyp a) { return a == AbwahlTyp::Keine || a == AbwahlTyp::NachQ21; }
// Taken through the whole of Q1: never dropped, or dropped after Q1.2 or Q2.1.
constexpr bool DurchQ1Belegt(AbwahlTyp a) { return a == AbwahlTyp::Keine || AbgewaehltNachQ1(a); }
// The last half-year (1 = EF.1 .. 6 = Q2.2) a course of the qualification
// phase is taken in, by its drop: the grade table and the year-group counts
// mark the half-years after it as not taken, the identifier counts them. Religion/philosophy and art/music
// ask the second: their boxes offer no drop after Q1.1, so a stored "nach
// Q1.1" there drops nothing.
constexpr int LetztesHalbjahr(AbwahlTyp a) { return Abgewaehlt(a) ? 2 + LetztesQHalbjahr(a) : 6; }
constexpr int LetztesHalbjahrOhneQ11(AbwahlTyp a) { return AbgewaehltNachQ1(a) ? 2 + LetztesQHalbjahr(a) : 6; }

// A new foreign language (started in EF) asked for four reaches on purpose: the
// rules on electives in EF count one that ends with EF, the hours and the
// code count it into Q1, the geography rule into Q2, the lower-secondary
// language rule to the very end (Q2.2). Only the first elective can stop early;
// a new language in a row of the focus runs to the end.
// Chosen in EF at all: a row of the focus, or the first or second elective.
inline bool NeueFSInEF(const LaufbahnZustand& z) {
    return NeuFS(z) || IstNeueFS(z.Fach(RasterTyp::Wa1)) || IstNeueFS(z.Fach(RasterTyp::Wa2));
}
// Any EF row holds one, the third elective in row VK1 included: the hours add
// the new language's extra lesson for it. The editing rules and the check ask
// NeueFSInEF, which leaves row VK1 out; the two answers differ only for a new
// language in row VK1 alone, and each place keeps the answer it always gave.
inline bool NeueFSInEinerEFZeile(const LaufbahnZustand& z) {
    return NeueFSInEF(z) || IstNeueFS(z.Fach(RasterTyp::VK1));
}
// Continued into Q1: a row of the focus, or the first elective continued (whenever it is dropped).
inline bool NeueFSInQ1(const LaufbahnZustand& z) { return NeuFS(z) || Wa1NeueFSWeiter(z); }
// Continued into Q2: as into Q1, the first elective not dropped before Q2.
inline bool NeueFSInQ2(const LaufbahnZustand& z) { return NeuFS(z) || (Wa1NeueFSWeiter(z) && InQ2Belegt(z.AbwahlWa1)); }
// Continued to the end of Q2.2: as into Q1, the first elective never dropped.
inline bool NeueFSBisQ22(const LaufbahnZustand& z) {
    return NeuFS(z) || (Wa1NeueFSWeiter(z) && z.AbwahlWa1 == AbwahlTyp::Keine);
}
// The EF elective that ends after EF.1: row Wa2 under option EinVK, row VK1 under KeinVK12.
inline bool Wa2NachEF1Abgewaehlt(const LaufbahnZustand& z) {
    return z.AbwahlEF == AbwahlEFTyp::NachEF1 && z.VK10Art == VK10ArtTyp::EinVK;
}
inline bool VK1NachEF1Abgewaehlt(const LaufbahnZustand& z) {
    return z.AbwahlEF == AbwahlEFTyp::NachEF1 && z.VK10Art == VK10ArtTyp::KeinVK12;
}
// The elective of row Wa2, and the third elective in row VK1, run to the end of EF.
inline bool Wa2BisEF2(const LaufbahnZustand& z) {
    return z.VK10Art == VK10ArtTyp::KeinVK11 || z.VK10Art == VK10ArtTyp::KeinVK12 ||
           (z.VK10Art == VK10ArtTyp::EinVK && z.AbwahlEF == AbwahlEFTyp::NachEF2);
}
inline bool VK1BisEF2(const LaufbahnZustand& z) {
    return z.VK10Art == VK10ArtTyp::KeinVK12 && z.AbwahlEF == AbwahlEFTyp::NachEF2;
}
// Sport is replaced by another subject for some half-years.
inline bool ErsatzfachAn(const LaufbahnZustand& z) { return z.ErsatzfachAktiv == ErsatzfachTyp::An; }

}  // namespace kl
