// The check window, the info centre, the grade window and the student chooser
// as data (the main window has its own file).
#include "anwendung/anwendung.h"
#include "anwendung/bauplan.h"
#include "core/kontrast.h"
#include "grades/notenansicht.h"

namespace kl {
namespace {

using namespace farben;

// A button's caption as a name: without the blanks some captions end with.
std::string Beschriftung(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return std::string(t);
}

FensterBeschreibung Pruefenster() {
    Bauplan b("TForm2", std::string(PruefFensterTitel), PruefEntwurfInnenBreite, PruefEntwurfInnenHoehe, 21);
    // Not enabled (it can never take the focus), yet readable like a report.
    auto& text = b.Memo("Textfeld", 8, 8, 900, 531, 19);
    text.nurLesen = true;
    // A rule's text is one long line: wrapped at the field's edge it can be read
    // without scrolling sideways (the lines of the report stay as they are).
    text.umbruch = true;
    text.fokus = Fokusart::Keiner;
    text.zugang.name = "Prüfbericht";
    text.zugang.meldet = true;
    b.Knopf("OKButton", 8, 545, 75, 32, "OK", 21);
    b.Knopf("Wahlzetteldrucken", 97, 545, 304, 32, "Wahlzettel ausdrucken", 21);
    b.Knopf("NotenBerechnungBut", 407, 545, 298, 32, "Abiturnotenberechnung", 21);
    b.Bild("SpeedButton1", 666, 8, 346, 665, "").sichtbar = false;

    auto& panel = b.Tafel("NameneingabePanel", 208, 50, 649, 569);
    panel.sichtbar = false;
    panel.zugang.beschriftung = {"Label3"};
    Bauplan::Auf auf(b, "NameneingabePanel");
    b.Label("Label3", 32, 24, "Name des Schülers oder der Schülerin:", 16, true);
    b.Label("Label1", 32, 56, "Vorname:", 16);
    b.Feld("VornameEdit", 32, 81, 241, 27, 16, false).zugang.beschriftung = {"Label1"};
    b.Label("Label2", 32, 120, "Nachname:", 16);
    b.Feld("NachnameEdit", 32, 145, 241, 27, 16, false).zugang.beschriftung = {"Label2"};
    b.Label("Label6", 32, 198, "Fremdsprachen in der Sekundarstufe I:", 16, true);
    b.Kasten("ZweiteFSSek1Box", 32, 230, 529, 17, "von Klasse 7 bis 10 wurde eine zweite Fremdsprache belegt", 13);
    b.Kasten("I9Sek1Box", 32, 253, 529, 17, "Italienisch wurde ab Klasse 9 belegt", 13);
    b.Label("PKUebLab", 32, 286, "Alternativwahl für den Projektkurs:", 16, true);
    b.Label("PKLab1", 32, 311, "Alternativwahl für den Projektkurs, falls dieser nicht zu Stande kommt bzw. ", 16);
    b.Label("PKLab2", 32, 336, "", 16);
    b.Auswahl("AlternativPKCombo", 32, 361, 170, 27, 16).zugang.beschriftung = {"PKUebLab"};
    b.Feld("PKEdit", 224, 361, 145, 32, 20, true, Silber).zugang.name = "Projektkurs";
    b.Knopf("OKBut", 32, 403, 75, 25, "Drucken", 16);
    b.Knopf("ZurueckBut", 127, 403, 75, 25, "Zurück", 16);
    auto& hilfe = b.Label("HilfeLab", 32, 459, "", 16, false, RotSchrift);
    hilfe.sichtbar = false;
    hilfe.zugang.meldet = true;
    // The four notices share one place; at most one is visible.
    for (const char* name : {"keinezweiteFSMemo", "keinI9Memo", "I0falschgewähltMemo", "I9falschgewähltMemo"}) {
        auto& m = b.Memo(name, 32, 434, 553, 119, 16);
        m.rahmen = false;
        m.nurLesen = true;
        m.fokus = Fokusart::Keiner;
        m.rollbalken = Rollbalken::Keine;
        m.farbe = Farbe{240, 240, 240};
        m.schriftfarbe = RotSchrift;
        m.sichtbar = false;
        m.zugang.name = "Hinweis";
        m.zugang.meldet = true;
    }
    return b.Fertig();
}

FensterBeschreibung Infofenster() {
    Bauplan b("TForm3", "Ihr Info-Center", 1068, 608, 21);
    constexpr Farbe himmelblau{166, 202, 240};
    for (int i = 0; i < InfoThemenAnzahl; ++i) {
        const std::string name(InfoSteuerName(i));
        const bool liste = name.starts_with("ListBox");
        // A list shows one line per item; a memo scrolls. Readers may type into
        // the memos; nothing is kept beyond the run.
        auto& s = liste ? b.Liste(name, 8, 8, 1070, 565, 21) : b.Memo(name, 8, 8, 1070, 565, 21);
        s.farbe = himmelblau;
        s.sichtbar = false;
        s.ressource = "infos/" + name + ".txt";
        if (!liste) s.rollbalken = Rollbalken::Immer;
        // Each text is named like the main window's button that shows it.
        for (const InfoKnopf& k : InfoKnoepfe())
            if (k.thema == i) s.zugang.name = Beschriftung(k.text);
    }
    b.Knopf("OKButton", 8, 579, 75, 25, "OK", 16);
    // The switch of the guidance while choosing; here, so that the planner
    // with the guidance off looks exactly as designed.
    b.Kasten("HinweiseKasten", 100, 581, 300, 21, "Hinweise beim Wählen", 16).markiert = true;
    return b.Fertig();
}

FensterBeschreibung Notenfenster() {
    Bauplan b("TForm4", std::string(NotenfensterTitel), 1110, 647, 11);
    b.Zeichenflaeche("Zeichenflaeche", 8, 8, 849, 635).zugang.name = "Notentabelle";
    b.Tafel("NotenPanel", 871, 8, 202, 201).zugang.name = "Punkte";
    {
        Bauplan::Auf auf(b, "NotenPanel");
        struct PunktKnopf {
            const char* name;
            const char* text;
            int x, y;
        };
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
    for (const Knopf& k : knoepfe) b.Knopf(k.name, k.x, k.y, k.b, 25, k.text, 11).aktiv = k.aktiv;
    b.Bild("FreudeImage", 871, 224, 99, 88, "Freude").sichtbar = false;
    b.Bild("TrauerImage", 871, 224, 90, 88, "Trauer").sichtbar = false;
    b.Bild("SpeedButton1", 871, 512, 233, 131, "Deko");
    auto& spur = b.Liste("ListBox1", 871, 512, 233, 131, 11);
    spur.sichtbar = false;
    spur.zugang.name = "Ablauf";
    auto& maus = b.Feld("Edit1", 871, 512, 233, 21, 11, true);
    maus.sichtbar = false;
    maus.zugang.name = "Mausposition";
    return b.Fertig();
}

FensterBeschreibung Auswahlfenster() {
    Bauplan b("TForm5", "Schüler auswählen", 920, 535, 19);
    b.Label("StufenverzeichnisLab", 128, 22, "Stufenverzeichnis", 19);
    b.Label("StufenLab", 128, 51, "Stufe", 19);
    b.Label("SchuelerzahlLab", 536, 51, "Schülerzahl der Stufe:", 19);
    auto& schueler = b.Auswahl("SchuelerCombo", 128, 88, 369, 31, 19);
    schueler.editierbar = false;
    schueler.zugang.name = "Schülerin oder Schüler";
    struct Knopf {
        const char* name;
        const char* text;
        int y, h;
    };
    const Knopf knoepfe[] = {
        {"OeffnenBut", "Öffnen", 86, 35},
        {"InAnderenverzeichnissenSuchenBut", "In anderen Verzeichnissen suchen", 127, 34},
        {"LehrerModusBut", "Lehrermodus ausschalten", 167, 34},
        {"SchliessenBut", "Schließen", 207, 34},
    };
    for (const Knopf& k : knoepfe) b.Knopf(k.name, 536, k.y, 313, k.h, k.text, 19);
    auto& nichtErkannt = b.Liste("NichtErkanntBox", 536, 296, 313, 193, 15);
    nichtErkannt.sichtbar = false;
    nichtErkannt.zugang.name = "Nicht erkannte Schüler/innen";
    auto& gewaehlt = b.Liste("ListBox1", 128, 432, 313, 57, 15);
    gewaehlt.sichtbar = false;
    gewaehlt.zugang.name = "Gewählte Datei";
    return b.Fertig();
}

}  // namespace

const FensterBeschreibung& PruefensterBeschreibung() {
    static const FensterBeschreibung b = Pruefenster();
    return b;
}
const FensterBeschreibung& InfofensterBeschreibung() {
    static const FensterBeschreibung b = Infofenster();
    return b;
}
const FensterBeschreibung& NotenfensterBeschreibung() {
    static const FensterBeschreibung b = Notenfenster();
    return b;
}
const FensterBeschreibung& AuswahlfensterBeschreibung() {
    static const FensterBeschreibung b = Auswahlfenster();
    return b;
}

}  // namespace kl
