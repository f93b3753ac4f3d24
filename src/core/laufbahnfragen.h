// Questions on a course path that combine its options and subjects, asked by the
// editing rules, the check, the grade table, the sheet and the year-group tool.
// Each is defined here once; the single-option questions are in wahloptionen.h.
#pragma once

#include "core/zustand.h"

namespace kl {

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
