/*
 * Describes the main window as data. A Bauplan is filled control by control with name, place,
 * size, caption, font size and, for some buttons, a hint, and Fertig turns it into the
 * FensterBeschreibung. The grid rows are placed from kZeilen, while what each row holds and its
 * control names come from RasterZeileVon through HauptAnsicht::Name, so the description and the
 * view use the same names. Controls added while a Bauplan::Auf for a panel is alive go into that
 * panel. The description and the info-button list are each built once, on first use, in
 * function-local statics.
 */
#include "anwendung/anwendung.h"
#include "anwendung/bauplan.h"
#include "core/raster.h"

namespace kl {
namespace {

using namespace farben;
// The cell colour of the Sport row, also given to the substitute's halves that sit in its cells.
constexpr Farbe kInaktiv{191, 205, 219};

// Where each grid row sits and the design colour of its cells. What a row
// holds (caption, choice, written box, cells, Abitur field) comes from the
// grid-row table the rules use, so a row is named in one place only.
struct ZeilenLage {
    // Which entry of the grid-row table this row places.
    RasterTyp raster;
    // Top edge of the row in pixels; the caption goes 4 lower and the written box 8 lower, against
    // boxes about 33 high.
    int y;
    // Background of the row's cells and of its Abitur field.
    Farbe farbe;
};

// The rows are built in this order, about 38 pixels apart (83, 121, 159, …). VK3 is not here: it
// is placed on its own below the grid and starts hidden.
constexpr ZeilenLage kZeilen[] = {
    {RasterTyp::FS1, 83, Rot},      {RasterTyp::FS2, 121, Rot},    {RasterTyp::NW1, 159, Lime},
    {RasterTyp::NW2, 197, Lime},    {RasterTyp::De, 235, Orange},  {RasterTyp::Ma, 273, Gruen},
    {RasterTyp::Sp, 311, kInaktiv}, {RasterTyp::GW, 349, Gelb},    {RasterTyp::Et, 387, Aqua},
    {RasterTyp::KM, 423, Fuchsia},  {RasterTyp::Wa1, 461, Silber}, {RasterTyp::Wa2, 500, Silber},
    {RasterTyp::VK1, 539, Silber},  {RasterTyp::PK, 577, Silber},
};

// Gives the name the view knows a member control by, so a row's controls are named where the view
// defines them.
std::string NameVon(Steuerelement HauptAnsicht::*steuer) { return std::string(HauptAnsicht::Name(steuer)); }

// Left edges of the EF, Q1 and Q2 cells. With cells 145 wide, EF spans 466 to 611, just left of
// the bar at 612.
constexpr int kZellenX[3] = {466, 624, 780};

FensterBeschreibung Bauen() {
    Bauplan b("TForm1", "", 1276, 756, 21);

    // Above the grid
    b.Auswahl("Schwerpunkt", 8, 8, 433, 33, 21);
    // Button2, Button1 and Button5 are also named in RueckfrageVor (the question before clearing,
    // and the save offered before opening). Renaming one here means renaming it there too.
    b.Knopf("Button2", 464, 8, 152, 33, "Fächer löschen", 21, "Löscht alle bisher eingegebenen Fächer");
    b.Knopf("Button1", 624, 8, 176, 33, "Abifächer löschen", 21, "Löscht alle bisher eingegebenen Abiturfächer");
    b.Knopf("AbiFaecherPruefen", 808, 8, 168, 33, "Laufbahn Prüfen", 21,
            "Prüft die Laufbahn und ermöglicht den Ausdruck des Wahlzettels");
    b.Knopf("AufraeumenBut", 984, 8, 284, 33, "leere Abiturfächer verbergen", 21,
            "Blendet nicht gewählte Abiturfächer aus");
    b.Label("VersionsLab", 8, 47, "", 21);
    b.Knopf("ScanBut", 1094, 47, 60, 33, "Scan", 21, "Scannt den Barcode der Wahlzettel mit einem Barcodescanner");
    b.Knopf("Button3", 1160, 47, 108, 33, "Öffnen", 21, "Öffnet eine abgespeicherte Fächerkombination");
    b.Knopf("Button5", 1160, 82, 108, 33, "Speichern", 21, "Speichert die aktuelle Fächerkombination ab");

    // Column headers and the bars between the columns
    b.Label("KlausurLab", 384, 49, "Klausur", 19);
    b.Label("JgStEFLab", 466, 44, "JgSt EF (11)", 25);
    b.Label("JgStQ1Lab", 621, 47, "JgSt Q1 (12)", 25);
    b.Label("JgStQ2Lab", 780, 47, "JgSt Q2 (13)", 25);
    b.Label("AbiturfaecherLab", 943, 47, "Abiturfächer", 27);
    // Left edges of the four black bars, named Shape1 to Shape4 by i + 1. Each is 10 wide and 606
    // tall, starting at y 47.
    const int balkenX[4] = {455, 612, 769, 927};
    for (int i = 0; i < 4; ++i) {
        b.Tafel("Shape" + std::to_string(i + 1), balkenX[i], 47, 10, 606, Schwarz).rahmen = false;
    }

    // The grid rows
    for (const ZeilenLage& l : kZeilen) {
        const RasterZeile& z = RasterZeileVon(l.raster);
        // The caption sits 4 pixels below the row top.
        b.Label(NameVon(z.titelSteuer), 24, l.y + 4, std::string(z.titel), 21);
        // Sport's choice is the substitute subject, chosen in its own panel.
        if (z.wahl && l.raster != RasterTyp::Sp) b.Auswahl(NameVon(z.wahl), 181, l.y, 197, 33, 21);
        if (z.schriftl) {
            // The written box sits at x 384, under the "Klausur" header that starts at the same x.
            auto& box = b.Kasten(NameVon(z.schriftl), 384, l.y + 8, 71, 17, "schriftl.", 13);
            if (l.raster == RasterTyp::NW1) box.schriftfarbe = Rot;
        }
        for (std::size_t j = 0; j < 3; ++j)
            if (z.zellen[j]) b.Feld(NameVon(z.zellen[j]), kZellenX[j], l.y, 145, 32, 20, true, l.farbe);
        // The Abitur field takes the row's colour, so it matches that row's cells.
        if (z.abi) b.Auswahl(NameVon(z.abi), 940, l.y, 210, 32, 19).farbe = l.farbe;
    }
    // Sport: the substitute's halves and the button that opens its panel
    b.Feld("Sp1a", 540, 311, 70, 32, 20, true, kInaktiv).sichtbar = false;
    // Each half starts 74 pixels into its column's cell (466 + 74 = 540, 624 + 74 = 698, 780 + 74
    // = 854) and is 70 wide, so it covers the right part of the Sport cell at y 311.
    b.Feld("SP2a", 698, 311, 70, 32, 20, true, kInaktiv).sichtbar = false;
    b.Feld("Sp3a", 854, 311, 70, 32, 20, true, kInaktiv).sichtbar = false;
    b.Knopf("ErsatzfachBut", 96, 320, 75, 25, "Ersatzfach", 13);
    b.Liste("ListBox1", 181, 239, 197, 97, 11);
    // Additional courses in Q2
    b.Feld("ZK13", 780, 500, 145, 32, 20, true, Gelb);
    // ZK13 and ZK23 sit in the Q2 column at the y of rows Wa2 (500) and VK1 (539).
    b.Feld("ZK23", 780, 539, 145, 32, 20, true, Gelb);
    // Row VK3 (in-depth course in Q2.2), hidden until chosen
    b.Label("VK3Titel", 25, 622, std::string(RasterZeileVon(RasterTyp::VK3).titel), 21).sichtbar = false;
    // Row VK3 sits at y 620, below PK at 577. Its cell VK33 starts at 844 and is 81 wide, so it
    // ends at 925, where the other Q2 cells end.
    b.Auswahl("WahlVK30", 181, 620, 197, 33, 21).sichtbar = false;
    b.Feld("VK33", 844, 620, 81, 33, 20, true, Silber).sichtbar = false;

    // Hours panel
    b.Tafel("Panel1", 1152, 121, 120, 140);
    {
        // While auf lives, controls go into Panel1, which is why the coordinates below are small.
        Bauplan::Auf auf(b, "Panel1");
        b.Label("StundenzahlLab", 8, 4, "Stundenzahl", 16, true);
        b.Label("Q1Q2Lab", 8, 24, "Q1 und Q2:", 16, true);
        b.Feld("StuDiffQualiEdit", 8, 48, 33, 26, 16, true).schrift.fett = true;
        b.Label("StundenLabel", 46, 52, "", 16);
        b.Label("VielWenigLabel", 8, 78, "", 16);
        b.Label("KursAbwahlLabel", 8, 100, "", 12, true);
        b.Label("AbwaehlbarLab", 8, 118, "abwählbar", 12);
    }

    // Info panel
    b.Tafel("InfoPanel", 1152, 267, 120, 355);
    {
        Bauplan::Auf auf(b, "InfoPanel");
        b.Label("InfosLab", 5, 4, "Infos:", 16, true);
        // The buttons stack 29 pixels apart from y 28 in the order of InfoKnoepfe. With eleven
        // buttons the last starts at 28 + 10 × 29 = 318 and ends at 343, inside the panel's 355.
        int y = 28;
        for (const InfoKnopf& k : InfoKnoepfe()) {
            b.Knopf(k.name, 5, y, 110, 25, k.text, 13);
            y += 29;
        }
    }
    b.Bild("Image1", 952, 501, 186, 121, "Deko");

    // Below the grid
    b.Label("Offenhaltung1", 624, 500, "", 15);
    b.Label("Offenhaltung2", 624, 525, "", 15);
    b.Label("Offenhaltung3", 624, 550, "", 15);
    b.Label("AbwEFLab", 466, 572, "Abwahl 2. Wahlfa:", 16, false, Gruen).sichtbar = false;
    b.Auswahl("AbwEFBox", 466, 592, 135, 27, 16).sichtbar = false;
    b.Label("KlausurwahlLab1", 384, 593, "Klausur-", 15, true);
    b.Label("KlausurwahlLab2", 384, 611, "wahl für ", 15, true);
    b.Label("StufentextLabel", 384, 629, "", 15, true);
    b.Label("StundenzahlLabelEF", 466, 620, "", 13);
    b.Label("StundenzahlLabelQ1", 624, 620, "", 13);
    b.Label("StundenzahlLabelQ2", 780, 577, "", 13);
    b.Label("KurszahlEFLab", 466, 636, "", 13);
    b.Label("KurszahlQ1Lab", 624, 636, "", 13);
    b.Label("KurszahlQ2Lab", 780, 594, "", 13);
    b.Label("StufenLabel", 943, 628, "", 16);

    b.Label("VK10EntLab", 25, 660, "Vertief.ku. in EF:", 21);
    b.Auswahl("VK10EntBox", 195, 659, 401, 27, 19);
    b.Label("AbwKMLab", 602, 660, "Abwahl Kun./Mus./Lit.:", 21, false, Gruen);
    b.Auswahl("AbwKMBox", 820, 659, 150, 27, 19);
    b.Label("AbwEtLab", 980, 660, "Abwahl Rel./Phil.:", 21, false, Gruen);
    b.Auswahl("AbwEtBox", 1160, 659, 110, 27, 19);
    b.Label("PKEntLab", 25, 696, "Projektk./ Wahlf. in Q1:", 21);
    b.Auswahl("PKEntBox", 245, 696, 150, 27, 19);
    b.Label("LitJNLab", 404, 696, "künstl. Fa. in Q2:", 21);
    b.Auswahl("LitJNBox", 569, 696, 150, 27, 19);
    b.Label("VK12JNLab", 724, 696, "Vertiefungsk. in Q2.2:", 21);
    b.Auswahl("VK12JNBox", 928, 696, 57, 27, 19);
    b.Label("AbwWa1Lab", 992, 696, "Abwahl 1. Wahlf.:", 21, false, Gruen);
    b.Auswahl("AbwWa1Box", 1160, 696, 110, 27, 19);

    b.Label("KennungsLab", 28, 732, "", 12);
    b.Label("DatumLab", 466, 733, "", 16);
    b.Label("LehrerVersionsLab", 602, 733, "", 16);
    b.Knopf("VorherigerSchuelerBut", 763, 727, 155, 25, "vorheriger Schüler", 16);
    b.Knopf("NaechsterSchuelerBut", 926, 727, 145, 25, "nächster Schüler", 16);
    b.Knopf("ImStufenVerzeichnisSuchenBut", 1078, 727, 190, 25, "in Verzeichnis EF suchen", 16).sichtbar = false;

    // Substitute panel (overlays the grid)
    b.Tafel("ErsatzfachPanel", 145, 234, 256, 270).sichtbar = false;
    {
        Bauplan::Auf auf(b, "ErsatzfachPanel");
        b.Label("ErsatzfachTitelLab", 10, 8, "Ersatzfach für Sport:", 16, true);
        b.Auswahl("WahlErsatzfach", 10, 34, 236, 27, 16);
        b.Label("VonJgStLab", 10, 79, "von JgSt:", 16);
        b.Auswahl("ErsatzFachStartBox", 110, 75, 90, 27, 16);
        b.Label("BisJgStLab", 10, 117, "bis JgSt:", 16);
        b.Auswahl("ErsatzFachEndeBox", 110, 113, 90, 27, 16);
        b.Knopf("ErsatzfachWaehlen", 10, 170, 236, 30, "Ersatzfach wählen", 16);
        b.Knopf("ErsatzfachLoeschen", 10, 215, 236, 30, "Ersatzfach löschen", 16);
    }

    // Scan panel (overlays the grid; teacher mode)
    b.Tafel("ScanPanel", 554, 121, 518, 423).sichtbar = false;
    {
        Bauplan::Auf auf(b, "ScanPanel");
        b.Label("ScanTitelLab", 16, 12, "Scannen mit dem Barcodescanner:", 19, true);
        // Automatic saving under the student's name starts ticked; going back after a scan does
        // not.
        b.Kasten("SpeichernCheckBox", 16, 44, 486, 21, "automatisch speichern unter dem Schülernamen", 15).markiert =
            true;
        b.Kasten("NachScanZurueckCheckBox", 16, 68, 486, 21, "nach einem Scan direkt zurück zur Hauptseite", 15);
        b.Label("ScanZahlLab", 16, 100, "", 15);
        b.Label("ScanSchuelerLab", 16, 124, "", 15);
        b.Label("ScanVerzeichnisLab", 16, 148, "", 15);
        b.Feld("ScanEdit", 16, 180, 330, 30, 16, false);
        b.Knopf("Button6", 356, 180, 146, 30, "Scantext löschen", 15);
        b.Knopf("Button7", 16, 224, 486, 30, "Scanfenster schließen", 15);
        b.Label("SpeicherNameLab", 16, 276, "letzter Speichername:", 15);
        b.Label("ScanLab", 16, 304, "letzter Scan:", 15);
        b.Label("ScanTextIntLab", 16, 340, "Codefolge", 9);
    }
    return b.Fertig();
}

}  // namespace

// Each entry holds a control name, a caption and the index of the info topic it shows. The topic
// numbers do not follow list order, but the list order is the order the buttons stack in the info
// panel. The info centre names each text after the caption with trailing blanks removed, so
// "Versetzung " becomes "Versetzung".
const std::vector<InfoKnopf>& InfoKnoepfe() {
    static const std::vector<InfoKnopf> knoepfe = {
        {"LeistungsKurseBut", "Leistungskurse", 3},
        {"VertiefungsKurseBut", "Vertiefungskurse", 0},
        {"ProjektkurseBut", "Projektkurse", 1},
        {"VersetzungBut", "Versetzung ", 4},
        {"ErlaubteDefiziteBut", "erlaubte Defizite", 2},
        {"ZentralePruefungBut", "Zentrale Prüfung", 5},
        {"AbiturfaecherBut", "Abiturfächer", 6},
        {"SchwerpunktBut", "Schwerpunkt", 7},
        {"StundenzahlBut", "Stundenzahlen", 8},
        {"ZusatzkurseBut", "Zusatzkurs u. Q2", 9},
        {"Button8", "Klausurwahl", 10},
    };
    return knoepfe;
}

const FensterBeschreibung& HauptfensterBeschreibung() {
    // Built on the first call; each later call returns the same object.
    static const FensterBeschreibung b = Bauen();
    return b;
}

}  // namespace kl
