#include "core/hauptbeschreibung.h"

#include "core/bauplan.h"
#include "core/kontrast.h"
#include "core/raster.h"
#include "core/scanbelegung.h"

namespace kl {
namespace {

using namespace farben;
// The greyed rows in the shade of the system colour they follow.
constexpr Farbe kInaktiv = InaktiverTitel;

// Where each grid row sits and the design colour of its cells. What a row
// holds (caption, choice, written box, cells, Abitur field) comes from the
// grid-row table the rules use, so a row is named in one place only.
struct ZeilenLage {
    RasterTyp raster;
    int y;
    Farbe farbe;
    const char* gesprochen;  // the caption in full words, as a screen reader says it
    const char* fest = "";   // the subject a fixed row's cells show from the start
};

constexpr ZeilenLage kZeilen[] = {
    {RasterTyp::FS1, 83, Rot, "1. Fremdsprache"},          {RasterTyp::FS2, 121, Rot, "2. Fremdsprache"},
    {RasterTyp::NW1, 159, Lime, "1. Naturwissenschaft"},   {RasterTyp::NW2, 197, Lime, "2. Naturwissenschaft"},
    {RasterTyp::De, 235, Orange, "Deutsch", "Deutsch"},    {RasterTyp::Ma, 273, GruenGrund, "Mathematik", "Mathematik"},
    {RasterTyp::Sp, 311, kInaktiv, "Sport", "Sport"},      {RasterTyp::GW, 349, Gelb, "Gesellschaftswissenschaft"},
    {RasterTyp::Et, 387, Aqua, "Ethisches Fach"},          {RasterTyp::KM, 423, Fuchsia, "Künstlerisches Fach"},
    {RasterTyp::Wa1, 461, Silber, "1. Wahlfach"},          {RasterTyp::Wa2, 500, Silber, "2. Wahlfach"},
    {RasterTyp::VK1, 539, Silber, "Vertiefungskurs Jg10"}, {RasterTyp::PK, 577, Silber, "Projektkurs"},
};
constexpr const char* kVK3Gesprochen = "Vertiefungskurs Jg12";

// The grid's columns as a screen reader names them: the row caption, the
// choice, the written box, the three years, the Abitur field.
enum Spalte : int { SpZeile, SpFach, SpSchriftl, SpEF, SpQ1, SpQ2, SpAbi };

std::string NameVon(Steuerelement HauptAnsicht::*steuer) { return std::string(HauptAnsicht::Name(steuer)); }

constexpr int kZellenX[3] = {466, 624, 780};

// Places a control in the window's table for screen readers (see Zugang).
SteuerBeschreibung& Zelle(SteuerBeschreibung& s, int zeile, int spalte, std::string zusatz = {}) {
    s.zugang.zeile = zeile;
    s.zugang.spalte = spalte;
    s.zugang.zusatz = std::move(zusatz);
    return s;
}

// Places a control in the small-screen layout (see KleinPlatz).
SteuerBeschreibung& Klein(SteuerBeschreibung& s, std::string gruppe, int zeile, int spalte = 0) {
    s.klein = {std::move(gruppe), zeile, spalte};
    return s;
}

// A grid row's card in the small-screen layout is named after its caption control.
std::string Karte(const RasterZeile& z) {
    std::string n = NameVon(z.titelSteuer);
    return n.substr(0, n.size() - std::string_view("Titel").size());
}

FensterBeschreibung Bauen() {
    Bauplan b("TForm1", "", 1276, 756, 21);

    // Above the grid
    Klein(b.Auswahl("Schwerpunkt", 8, 8, 433, 33, 21), "Kopf", 0).zugang.name = "Schwerpunkt";
    Klein(b.Knopf("Button2", 464, 8, 152, 33, "Fächer löschen", 21, "Löscht alle bisher eingegebenen Fächer"), "Kopf",
          1, 1);
    Klein(b.Knopf("Button1", 624, 8, 176, 33, "Abifächer löschen", 21, "Löscht alle bisher eingegebenen Abiturfächer"),
          "Kopf", 1, 2);
    Klein(b.Knopf("AbiFaecherPruefen", 808, 8, 168, 33, "Laufbahn Prüfen", 21,
                  "Prüft die Laufbahn und ermöglicht den Ausdruck des Wahlzettels"),
          "Kopf", 2);
    Klein(b.Knopf("AufraeumenBut", 984, 8, 284, 33, "leere Abiturfächer verbergen", 21,
                  "Blendet nicht gewählte Abiturfächer aus"),
          "Kopf", 1, 3);
    Klein(b.Label("VersionsLab", 8, 47, "", 21), "Fuss", 1);
    Klein(
        b.Knopf("ScanBut", 1094, 47, 60, 33, "Scan", 21, "Scannt den Barcode der Wahlzettel mit einem Barcodescanner"),
        "Kopf", 3, 1);
    Klein(b.Knopf(std::string(SteuerOeffnen), 1160, 47, 108, 33, "Öffnen", 21,
                  "Öffnet eine abgespeicherte Fächerkombination"),
          "Kopf", 3, 2);
    Klein(b.Knopf("Button5", 1160, 82, 108, 33, "Speichern", 21, "Speichert die aktuelle Fächerkombination ab"), "Kopf",
          3, 3);

    // Column headers and the bars between the columns
    Zelle(b.Label("KlausurLab", 384, 49, "Klausur", 19), 0, SpSchriftl);
    const std::string ef =
        Klein(Zelle(b.Label("JgStEFLab", 466, 44, "JgSt EF (11)", 25), 0, SpEF), "Spalten", 0, 1).text;
    const std::string q1 =
        Klein(Zelle(b.Label("JgStQ1Lab", 621, 47, "JgSt Q1 (12)", 25), 0, SpQ1), "Spalten", 0, 2).text;
    const std::string q2 =
        Klein(Zelle(b.Label("JgStQ2Lab", 780, 47, "JgSt Q2 (13)", 25), 0, SpQ2), "Spalten", 0, 3).text;
    Zelle(b.Label("AbiturfaecherLab", 943, 47, "Abiturfächer", 27), 0, SpAbi);
    b.Fenster().tabelle = {"Fächerwahl", {"Bereich", "Fach", "schriftlich", ef, q1, q2, "Abiturfach"}, {""}};
    const int balkenX[4] = {455, 612, 769, 927};
    for (int i = 0; i < 4; ++i) {
        b.Tafel("Shape" + std::to_string(i + 1), balkenX[i], 47, 10, 606, Schwarz).rahmen = false;
    }

    // The grid rows
    auto& zeilen = b.Fenster().tabelle.zeilen;
    int zeileSp = 0, zeileWa2 = 0, zeileVK1 = 0;
    for (const ZeilenLage& l : kZeilen) {
        // A row's card: caption and written box, choice, the cells EF to Q2, Abitur field.
        const RasterZeile& z = RasterZeileVon(l.raster);
        const std::string karte = Karte(z);
        const int zeile = static_cast<int>(zeilen.size());
        zeilen.emplace_back(l.gesprochen);
        if (l.raster == RasterTyp::Sp) zeileSp = zeile;
        if (l.raster == RasterTyp::Wa2) zeileWa2 = zeile;
        if (l.raster == RasterTyp::VK1) zeileVK1 = zeile;
        Klein(Zelle(b.Label(NameVon(z.titelSteuer), 24, l.y + 4, std::string(z.titel), 21), zeile, SpZeile), karte, 0);
        // Sport's choice is the substitute subject, chosen in its own panel.
        if (z.wahl && l.raster != RasterTyp::Sp)
            Klein(Zelle(b.Auswahl(NameVon(z.wahl), 181, l.y, 197, 33, 21), zeile, SpFach), karte, 1);
        if (z.schriftl) {
            auto& box =
                Klein(Zelle(b.Kasten(NameVon(z.schriftl), 384, l.y + 8, 71, 17, "schriftl.", 13), zeile, SpSchriftl),
                      karte, 0);
            if (l.raster == RasterTyp::NW1) box.schriftfarbe = RotSchrift;
        }
        for (std::size_t j = 0; j < 3; ++j)
            if (z.zellen[j])
                Klein(Zelle(b.Feld(NameVon(z.zellen[j]), kZellenX[j], l.y, 145, 32, 20, true, l.farbe), zeile,
                            SpEF + static_cast<int>(j)),
                      karte, 2, static_cast<int>(j) + 1)
                    .text = l.fest;
        if (z.abi)
            Klein(Zelle(b.Auswahl(NameVon(z.abi), 940, l.y, 210, 32, 19), zeile, SpAbi), karte, 3).farbe = l.farbe;
    }
    // Sport: the substitute's halves and the button that opens its panel
    struct Haelfte {
        const char* name;
        int x;
    };
    constexpr Haelfte haelften[3] = {{"Sp1a", 540}, {"SP2a", 698}, {"Sp3a", 854}};
    for (int j = 0; j < 3; ++j) {
        auto& h = Klein(Zelle(b.Feld(haelften[j].name, haelften[j].x, 311, 70, 32, 20, true, kInaktiv), zeileSp,
                              SpEF + j, "Ersatzfach"),
                        "Sp", 2, j + 1);
        h.text = "Sport";
        h.sichtbar = false;
    }
    Klein(Zelle(b.Knopf("ErsatzfachBut", 96, 320, 75, 25, "Ersatzfach", 13), zeileSp, SpFach), "Sp", 1);
    Klein(b.Liste("ListBox1", 181, 239, 197, 97, 11), "De", 1).zugang.name = "Stundenzahlen";
    // Additional courses in Q2
    Klein(Zelle(b.Feld("ZK13", 780, 500, 145, 32, 20, true, Gelb), zeileWa2, SpQ2, "Zusatzkurs"), "Wa2", 2, 3);
    Klein(Zelle(b.Feld("ZK23", 780, 539, 145, 32, 20, true, Gelb), zeileVK1, SpQ2, "Zusatzkurs"), "VK1", 2, 3);
    // Row VK3 (in-depth course in Q2.2), hidden until chosen
    const int zeileVK3 = static_cast<int>(zeilen.size());
    zeilen.emplace_back(kVK3Gesprochen);
    Klein(Zelle(b.Label("VK3Titel", 25, 622, std::string(RasterZeileVon(RasterTyp::VK3).titel), 21), zeileVK3, SpZeile),
          "VK3", 0)
        .sichtbar = false;
    Klein(Zelle(b.Auswahl("WahlVK30", 181, 620, 197, 33, 21), zeileVK3, SpFach), "VK3", 1).sichtbar = false;
    Klein(Zelle(b.Feld("VK33", 844, 620, 81, 33, 20, true, Silber), zeileVK3, SpQ2), "VK3", 2, 3).sichtbar = false;

    // Hours panel
    Klein(b.Tafel("Panel1", 1152, 121, 120, 140), "Stunden", 2).zugang.beschriftung = {"StundenzahlLab"};
    {
        Bauplan::Auf auf(b, "Panel1");
        b.Label("StundenzahlLab", 8, 4, "Stundenzahl", 16, true);
        b.Label("Q1Q2Lab", 8, 24, "Q1 und Q2:", 16, true);
        auto& differenz = b.Feld("StuDiffQualiEdit", 8, 48, 33, 26, 16, true);
        differenz.schrift.fett = true;
        differenz.zugang.beschriftung = {"StundenzahlLab", "Q1Q2Lab"};
        b.Label("StundenLabel", 46, 52, "", 16);
        // The verdict on the hours is read out whenever it changes.
        b.Label("VielWenigLabel", 8, 78, "", 16).zugang.meldet = true;
        b.Label("KursAbwahlLabel", 8, 100, "", 12, true).zugang.meldet = true;
        b.Label("AbwaehlbarLab", 8, 118, "abwählbar", 12);
    }

    // Info panel
    Klein(b.Tafel("InfoPanel", 1152, 267, 120, 355), "Infos", 0).zugang.beschriftung = {"InfosLab"};
    {
        Bauplan::Auf auf(b, "InfoPanel");
        b.Label("InfosLab", 5, 4, "Infos:", 16, true);
        int y = 28;
        for (const InfoKnopf& k : InfoKnoepfe()) {
            b.Knopf(k.name, 5, y, 110, 25, k.text, 13);
            y += 29;
        }
    }
    Klein(b.Bild("Image1", 952, 501, 186, 121, "Deko"), "Fuss", 4);

    // Below the grid
    Klein(b.Label("Offenhaltung1", 624, 500, "", 15), "Optionen", 7);
    Klein(b.Label("Offenhaltung2", 624, 525, "", 15), "Optionen", 8);
    Klein(b.Label("Offenhaltung3", 624, 550, "", 15), "Optionen", 9);
    Klein(b.Label("AbwEFLab", 466, 572, "Abwahl 2. Wahlfa:", 16, false, Gruen), "Wa2", 4).sichtbar = false;
    auto& abwEF = Klein(b.Auswahl("AbwEFBox", 466, 592, 135, 27, 16), "Wa2", 4);
    abwEF.sichtbar = false;
    abwEF.zugang.beschriftung = {"AbwEFLab"};
    Klein(b.Label("KlausurwahlLab1", 384, 593, "Klausur-", 15, true), "Optionen", 10);
    Klein(b.Label("KlausurwahlLab2", 384, 611, "wahl für ", 15, true), "Optionen", 10);
    Klein(b.Label("StufentextLabel", 384, 629, "", 15, true), "Optionen", 10);
    Klein(b.Label("StundenzahlLabelEF", 466, 620, "", 13), "Stunden", 0, 1);
    Klein(b.Label("StundenzahlLabelQ1", 624, 620, "", 13), "Stunden", 0, 2);
    Klein(b.Label("StundenzahlLabelQ2", 780, 577, "", 13), "Stunden", 0, 3);
    Klein(b.Label("KurszahlEFLab", 466, 636, "", 13), "Stunden", 1, 1);
    Klein(b.Label("KurszahlQ1Lab", 624, 636, "", 13), "Stunden", 1, 2);
    Klein(b.Label("KurszahlQ2Lab", 780, 594, "", 13), "Stunden", 1, 3);
    Klein(b.Label("StufenLabel", 943, 628, "", 16), "Optionen", 11);

    Klein(b.Label("VK10EntLab", 25, 660, "Vertief.ku. in EF:", 21), "Optionen", 0);
    Klein(b.Auswahl("VK10EntBox", 195, 659, 401, 27, 19), "Optionen", 0).zugang.beschriftung = {"VK10EntLab"};
    Klein(b.Label("AbwKMLab", 602, 660, "Abwahl Kun./Mus./Lit.:", 21, false, Gruen), "Optionen", 4);
    Klein(b.Auswahl("AbwKMBox", 820, 659, 150, 27, 19), "Optionen", 4).zugang.beschriftung = {"AbwKMLab"};
    Klein(b.Label("AbwEtLab", 980, 660, "Abwahl Rel./Phil.:", 21, false, Gruen), "Optionen", 5);
    Klein(b.Auswahl("AbwEtBox", 1160, 659, 110, 27, 19), "Optionen", 5).zugang.beschriftung = {"AbwEtLab"};
    Klein(b.Label("PKEntLab", 25, 696, "Projektk./ Wahlf. in Q1:", 21), "Optionen", 1);
    Klein(b.Auswahl("PKEntBox", 245, 696, 150, 27, 19), "Optionen", 1).zugang.beschriftung = {"PKEntLab"};
    Klein(b.Label("LitJNLab", 404, 696, "künstl. Fa. in Q2:", 21), "Optionen", 2);
    Klein(b.Auswahl("LitJNBox", 569, 696, 150, 27, 19), "Optionen", 2).zugang.beschriftung = {"LitJNLab"};
    Klein(b.Label("VK12JNLab", 724, 696, "Vertiefungsk. in Q2.2:", 21), "Optionen", 3);
    Klein(b.Auswahl("VK12JNBox", 928, 696, 57, 27, 19), "Optionen", 3).zugang.beschriftung = {"VK12JNLab"};
    Klein(b.Label("AbwWa1Lab", 992, 696, "Abwahl 1. Wahlf.:", 21, false, Gruen), "Optionen", 6);
    Klein(b.Auswahl("AbwWa1Box", 1160, 696, 110, 27, 19), "Optionen", 6).zugang.beschriftung = {"AbwWa1Lab"};

    Klein(b.Label("KennungsLab", 28, 732, "", 12), "Fuss", 0);
    Klein(b.Label("DatumLab", 466, 733, "", 16), "Fuss", 2);
    Klein(b.Label("LehrerVersionsLab", 602, 733, "", 16), "Fuss", 2);
    Klein(b.Knopf("VorherigerSchuelerBut", 763, 727, 155, 25, "vorheriger Schüler", 16), "Fuss", 3);
    Klein(b.Knopf("NaechsterSchuelerBut", 926, 727, 145, 25, "nächster Schüler", 16), "Fuss", 3);
    Klein(b.Knopf("ImStufenVerzeichnisSuchenBut", 1078, 727, 190, 25, "in Verzeichnis EF suchen", 16), "Fuss", 3)
        .sichtbar = false;

    // Substitute panel (overlays the grid; on small screens it opens in sport's card)
    auto& ersatz = Klein(b.Tafel("ErsatzfachPanel", 145, 234, 256, 270), "Sp", 4);
    ersatz.sichtbar = false;
    ersatz.zugang.beschriftung = {"ErsatzfachTitelLab"};
    {
        Bauplan::Auf auf(b, "ErsatzfachPanel");
        b.Label("ErsatzfachTitelLab", 10, 8, "Ersatzfach für Sport:", 16, true);
        b.Auswahl("WahlErsatzfach", 10, 34, 236, 27, 16).zugang.beschriftung = {"ErsatzfachTitelLab"};
        b.Label("VonJgStLab", 10, 79, "von JgSt:", 16);
        b.Auswahl("ErsatzFachStartBox", 110, 75, 90, 27, 16).zugang.beschriftung = {"VonJgStLab"};
        b.Label("BisJgStLab", 10, 117, "bis JgSt:", 16);
        b.Auswahl("ErsatzFachEndeBox", 110, 113, 90, 27, 16).zugang.beschriftung = {"BisJgStLab"};
        b.Knopf("ErsatzfachWaehlen", 10, 170, 236, 30, "Ersatzfach wählen", 16);
        b.Knopf("ErsatzfachLoeschen", 10, 215, 236, 30, "Ersatzfach löschen", 16);
    }

    // Scan panel (overlays the grid; teacher mode)
    auto& scan = Klein(b.Tafel("ScanPanel", 554, 121, 518, 423), "Kopf", 4);
    scan.sichtbar = false;
    scan.zugang.beschriftung = {"ScanTitelLab"};
    {
        Bauplan::Auf auf(b, "ScanPanel");
        b.Label("ScanTitelLab", 16, 12, "Scannen mit dem Barcodescanner:", 19, true);
        b.Kasten("SpeichernCheckBox", 16, 44, 486, 21, "automatisch speichern unter dem Schülernamen", 15).markiert =
            true;
        b.Kasten("NachScanZurueckCheckBox", 16, 68, 486, 21, "nach einem Scan direkt zurück zur Hauptseite", 15);
        b.Label("ScanZahlLab", 16, 100, "", 15);
        b.Label("ScanSchuelerLab", 16, 124, "", 15);
        b.Label("ScanVerzeichnisLab", 16, 148, "", 15);
        b.Feld("ScanEdit", 16, 180, 330, 30, 16, false).zugang.name = "Scantext";
        b.Knopf("Button6", 356, 180, 146, 30, "Scantext löschen", 15);
        b.Knopf("Button7", 16, 224, 486, 30, "Scanfenster schließen", 15);
        b.Label("SpeicherNameLab", 16, 276, "letzter Speichername:", 15);
        b.Label("ScanLab", 16, 304, "letzter Scan:", 15);
        b.Label("ScanTextIntLab", 16, 340, "Codefolge", 9);
        // Settles which keyboard layout the scanner types with when a scan fits several.
        b.Label("ScanBelegungLab", 16, 388, "Tastaturbelegung des Scanners:", 15);
        auto& belegung = b.Auswahl("ScanBelegungBox", 230, 384, 272, 27, 15);
        belegung.zugang.beschriftung = {"ScanBelegungLab"};
        belegung.editierbar = false;
        belegung.eintraege = ScanBelegungEintraege();
        belegung.text = belegung.eintraege.front();
    }

    // Guidance while choosing: the status over the decorative picture, the
    // messages on a panel over the grid (as the scan panel). Hidden while the
    // guidance is switched off, so the window is then as designed.
    // On small screens both stand in the commands' card, under the scan panel.
    // The status is a status message: its changing caption names the button
    // and is read out after each choice.
    auto& status = Klein(b.Knopf("WahlhilfeBut", 952, 501, 186, 40, "", 13,
                                 "Zeigt, was an der Laufbahn noch offen ist oder nicht zusammenpasst"),
                         "Kopf", 5);
    status.sichtbar = false;
    status.zugang.textNennt = true;
    status.zugang.meldet = true;
    auto& wahlhilfe = Klein(b.Tafel("WahlhilfePanel", 554, 121, 518, 423), "Kopf", 6);
    wahlhilfe.sichtbar = false;
    wahlhilfe.zugang.name = "Hinweise beim Wählen";
    {
        Bauplan::Auf auf(b, "WahlhilfePanel");
        auto& meldungen = b.Liste("WahlhilfeListe", 8, 8, 502, 300, 15);
        meldungen.umbruch = true;
        meldungen.zugang.name = "Hinweise";
        auto& vorschlag = b.Label("VorschlagLab", 8, 316, "", 15);
        vorschlag.breite = 502;
        vorschlag.hoehe = 58;
        vorschlag.umbruch = true;
        // Appears when a message is selected, away from the list the student is in.
        vorschlag.zugang.meldet = true;
        b.Knopf("VorschlagBut", 8, 380, 250, 32, "Vorschlag übernehmen", 15).sichtbar = false;
        b.Knopf("WahlhilfeSchliessenBut", 400, 380, 110, 32, "Schließen", 15);
    }

    // The small-screen layout: commands, the grid row by row under its column
    // names, the options, the hours and counts (kept in view), infos, the rest.
    auto& gruppen = b.Fenster().gruppen;
    gruppen = {"Kopf", "Spalten"};
    for (const ZeilenLage& l : kZeilen) gruppen.push_back(Karte(RasterZeileVon(l.raster)));
    gruppen.push_back(Karte(RasterZeileVon(RasterTyp::VK3)));
    for (const char* g : {"Optionen", "Stunden", "Infos", "Fuss"}) gruppen.emplace_back(g);
    return b.Fertig();
}

}  // namespace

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
    static const FensterBeschreibung b = Bauen();
    return b;
}

}  // namespace kl
