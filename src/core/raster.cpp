#include "raster.h"

namespace kl {

void WahlSpalteSetzen(Planer&, RasterTyp, const TextfeldTyp&) {}
void FachSetzen(Planer& p, RasterTyp raster, FachTyp fach, std::string_view) {
    if (Gueltig(raster)) p.z.Fach(raster) = fach;
}
Steuerelement* WahlSteuer(HauptAnsicht&, RasterTyp) { return nullptr; }
Steuerelement* ZellenSteuer(HauptAnsicht&, RasterTyp, int) { return nullptr; }
Steuerelement& AbiSteuer(HauptAnsicht& v, int) { return v.AbiDeu; }
Steuerelement& SchriftlSteuer(HauptAnsicht& v, int) { return v.FS1BoxSchriftl; }
Steuerelement& TitelSteuer(HauptAnsicht& v, RasterTyp) { return v.FS1Titel; }

}  // namespace kl
