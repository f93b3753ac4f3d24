// The student chooser as data.
#include "core/bauplan.h"
#include "files/auswahl.h"

namespace kl {

// The lambda builds the description once, on the first call, as a function-local static. Every
// call returns the same object by reference, and AuswahlAnsichtStarten starts the view from it.
const FensterBeschreibung& AuswahlfensterBeschreibung() {
    static const FensterBeschreibung beschreibung = [] {
        Bauplan b("TForm5", "Schüler auswählen", 920, 535, 19);
        b.Label("StufenverzeichnisLab", 128, 22, "Stufenverzeichnis", 19);
        b.Label("StufenLab", 128, 51, "Stufe", 19);
        b.Label("SchuelerzahlLab", 536, 51, "Schülerzahl der Stufe:", 19);
        auto& schueler = b.Auswahl("SchuelerCombo", 128, 88, 369, 31, 19);
        // The combo box accepts only picks from its list, not typed text. zugang.name gives it a
        // spoken name.
        schueler.editierbar = false;
        schueler.text = "Schüler";
        schueler.zugang.name = "Schülerin oder Schüler";
        struct Knopf {
            const char* name;
            const char* text;
            int y, h;
        };
        // All four buttons share x 536, width 313 and text size 19; only their y position and
        // height differ.
        const Knopf knoepfe[] = {
            {"OeffnenBut", "Öffnen", 86, 35},
            {"InAnderenverzeichnissenSuchenBut", "In anderen Verzeichnissen suchen", 127, 34},
            {"LehrerModusBut", "Lehrermodus ausschalten", 167, 34},
            {"SchliessenBut", "Schließen", 207, 34},
        };
        for (const Knopf& k : knoepfe) b.Knopf(k.name, 536, k.y, 313, k.h, k.text, 19);
        auto& nichtErkannt = b.Liste("NichtErkanntBox", 536, 296, 313, 193, 15);
        // Both lists start hidden. AuswahlOnActivate shows NichtErkanntBox once an unmatched
        // student is listed.
        nichtErkannt.sichtbar = false;
        nichtErkannt.zugang.name = "Nicht erkannte Schüler/innen";
        auto& gewaehlt = b.Liste("ListBox1", 128, 432, 313, 57, 15);
        gewaehlt.sichtbar = false;
        gewaehlt.zugang.name = "Gewählte Datei";
        return b.Fertig();
    }();
    return beschreibung;
}

}  // namespace kl
