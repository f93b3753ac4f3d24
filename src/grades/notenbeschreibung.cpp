// The grade window as data: the drawn table, the point buttons, the commands
// and the pictures that show the verdict.
#include "core/bauplan.h"
#include "grades/notenansicht.h"

namespace kl {

// The description is built once, by the lambda that initialises the function-local static on the
// first call; every later call returns that same object.
const FensterBeschreibung& NotenfensterBeschreibung() {
    static const FensterBeschreibung beschreibung = [] {
        Bauplan b("TForm4", std::string(NotenfensterTitel), 1110, 647, 11);
        // The surface holds the table whose cell geometry Trefferpruefung assumes: cells from x
        // 320 and rows from y 70.
        b.Zeichenflaeche("Zeichenflaeche", 8, 8, 849, 635).zugang.name = "Notentabelle";
        b.Tafel("NotenPanel", 871, 8, 202, 201).zugang.name = "Punkte";
        {
            // The braces limit this Auf object's lifetime to the sixteen point buttons below.
            Bauplan::Auf auf(b, "NotenPanel");
            struct PunktKnopf {
                const char* name;
                const char* text;
                int x, y;
            };
            // The buttons form three columns 63 pixels apart (57 wide plus a 6-pixel gap) and rows
            // 31 apart (25 high plus 6); 0 P. sits alone in the middle column of a sixth row, at y
            // 163.
            const PunktKnopf punkte[16] = {
                {"P15But", "15 P. (1+)", 8, 8},  {"P14But", "14 P. (1)", 71, 8},  {"P13But", "13 P. (1-)", 134, 8},
                {"P12But", "12 P. (2+)", 8, 39}, {"P11But", "11 P. (2)", 71, 39}, {"P10But", "10 P. (2-)", 134, 39},
                {"P9But", "9 P. (3+)", 8, 70},   {"P8But", "8 P. (3)", 71, 70},   {"P7But", "7 P. (3-)", 134, 70},
                {"P6But", "6 P. (4+)", 8, 101},  {"P5But", "5 P. (4)", 71, 101},  {"P4But", "4 P. (4-)", 134, 101},
                {"P3But", "3 P. (5+)", 8, 132},  {"P2But", "2 P. (5)", 71, 132},  {"P1But", "1 P. (5-)", 134, 132},
                {"P0But", "0 P. (6)", 71, 163},
            };
            for (const PunktKnopf& k : punkte) b.Knopf(k.name, k.x, k.y, 57, 25, k.text, 11);
        }
        struct Knopf {
            const char* name;
            const char* text;
            int x, y, b;
            bool aktiv;
        };
        const Knopf knoepfe[] = {
            {"EingabeStartBut", "Noteneingabe starten", 976, 224, 128, true},
            {"NotenAendernBut", "Noten verändern", 976, 255, 128, false},
            {"AbiturNoteBerechnenBut", "Abiturnote berechnen", 976, 287, 128, false},
            {"GewerteteKurseBut", "Infos zu den gewerteten Kursen", 871, 318, 233, true},
            {"NichtGewerteteKurseBut", "Infos zu den nicht gewerteten Kursen", 871, 349, 233, true},
            {"DefiziteBut", "Infos zu den Defiziten und Zulassungspunkten", 871, 380, 233, true},
            {"AbiturPruefungenBut", "Infos zu Abitur- und Abweichungsprüfungen", 871, 411, 233, true},
            {"NotenLoeschenBut", "Alle Noten löschen", 871, 443, 233, true},
            {"SchliessBut", "Notenberechnung schließen", 871, 474, 233, true},
        };
        // Only Noten verändern and Abiturnote berechnen start disabled; StartzustandSetzen sets
        // both again whenever the window is shown.
        for (const Knopf& k : knoepfe) b.Knopf(k.name, k.x, k.y, k.b, 25, k.text, 11).aktiv = k.aktiv;
        // Both faces share one place left of the three upper buttons and start hidden; Anzeigen
        // shows at most one of them, and only after an evaluation.
        b.Bild("FreudeImage", 871, 224, 99, 88, "Freude").sichtbar = false;
        b.Bild("TrauerImage", 871, 224, 90, 88, "Trauer").sichtbar = false;
        b.Bild("SpeedButton1", 871, 512, 233, 131, "Deko");
        // The picture, the list and the field all occupy the place at 871, 512; the list and the
        // field stay hidden, and ZeichenflaecheMouseMove writes the pointer position into the
        // field.
        auto& spur = b.Liste("ListBox1", 871, 512, 233, 131, 11);
        spur.sichtbar = false;
        spur.zugang.name = "Ablauf";
        auto& maus = b.Feld("Edit1", 871, 512, 233, 21, 11, true);
        maus.sichtbar = false;
        maus.zugang.name = "Mausposition";
        return b.Fertig();
    }();
    return beschreibung;
}

// Every view starts from the initial widget states of the shared description.
NotenAnsicht::NotenAnsicht() { AnfangAusBeschreibung(*this, NotenfensterBeschreibung()); }

}  // namespace kl
