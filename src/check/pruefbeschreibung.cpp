// The check window as data: the report, the buttons below it and the
// name-entry panel with its four notices.
#include "check/pruefansicht.h"
#include "core/bauplan.h"
#include "core/kontrast.h"

namespace kl {

const FensterBeschreibung& PruefensterBeschreibung() {
    // Built once, by the lambda that initialises the function-local static on the first call;
    // every later call returns that same object.
    static const FensterBeschreibung beschreibung = [] {
        using namespace farben;
        // The client size is the design inner size that PruefFensterSkalieren scales from, so the
        // description and the scaling agree on 980 x 731.
        Bauplan b("TForm2", std::string(PruefFensterTitel), PruefEntwurfInnenBreite, PruefEntwurfInnenHoehe, 21);
        // Not enabled (it can never take the focus), yet readable like a report.
        auto& text = b.Memo("Textfeld", 8, 8, 900, 531, 19);
        text.nurLesen = true;
        // A rule's text is one long line: wrapped at the field's edge it can be read
        // without scrolling sideways (the lines of the report stay as they are).
        text.umbruch = true;
        text.fokus = Fokusart::Keiner;
        text.zugang.name = "Prüfbericht";
        text.aktiv = false;
        text.zugang.meldet = true;
        // The three buttons sit at 545, just under the report, whose bottom edge is 8 + 531 = 539.
        b.Knopf("OKButton", 8, 545, 75, 32, "OK", 21);
        b.Knopf("Wahlzetteldrucken", 97, 545, 304, 32, "Wahlzettel ausdrucken", 21);
        b.Knopf("NotenBerechnungBut", 407, 545, 298, 32, "Abiturnotenberechnung", 21);
        b.Bild("SpeedButton1", 666, 8, 346, 665, "").sichtbar = false;

        auto& panel = b.Tafel("NameneingabePanel", 208, 50, 649, 569);
        panel.sichtbar = false;
        panel.zugang.beschriftung = {"Label3"};
        // While auf lives, the controls below go into the panel, so their coordinates are the
        // panel's, as Platz in the view state assumes.
        Bauplan::Auf auf(b, "NameneingabePanel");
        b.Label("Label3", 32, 24, "Name des Schülers oder der Schülerin:", 16, true);
        b.Label("Label1", 32, 56, "Vorname:", 16);
        // Each entry field takes the label above it as its accessible caption.
        b.Feld("VornameEdit", 32, 81, 241, 27, 16, false).zugang.beschriftung = {"Label1"};
        b.Label("Label2", 32, 120, "Nachname:", 16);
        b.Feld("NachnameEdit", 32, 145, 241, 27, 16, false).zugang.beschriftung = {"Label2"};
        b.Label("Label6", 32, 198, "Fremdsprachen in der Sekundarstufe I:", 16, true);
        b.Kasten("ZweiteFSSek1Box", 32, 230, 529, 17, "von Klasse 7 bis 10 wurde eine zweite Fremdsprache belegt", 13);
        b.Kasten("I9Sek1Box", 32, 253, 529, 17, "Italienisch wurde ab Klasse 9 belegt", 13);
        b.Label("PKUebLab", 32, 286, "Alternativwahl für den Projektkurs:", 16, true);
        b.Label("PKLab1", 32, 311, "Alternativwahl für den Projektkurs, falls dieser nicht zu Stande kommt bzw. ", 16);
        b.Label("PKLab2", 32, 336, "", 16);
        // The combo box takes the section heading as its caption; PKEdit has no label and is named
        // directly.
        b.Auswahl("AlternativPKCombo", 32, 361, 170, 27, 16).zugang.beschriftung = {"PKUebLab"};
        b.Feld("PKEdit", 224, 361, 145, 32, 20, true, Silber).zugang.name = "Projektkurs";
        b.Knopf("OKBut", 32, 403, 75, 25, "Drucken", 16);
        b.Knopf("ZurueckBut", 127, 403, 75, 25, "Zurück", 16);
        // The help line starts hidden, in red, and carries the same meldet flag as the report
        // field.
        auto& hilfe = b.Label("HilfeLab", 32, 459, "", 16, false, RotSchrift);
        hilfe.sichtbar = false;
        hilfe.zugang.meldet = true;
        // The four notices share one place; at most one is visible.
        struct Notiz {
            const char* name;
            std::vector<std::string> zeilen;
        };
        // The names are those of the view's memo members that HinweisMemo returns, spelled with ä
        // as those members are.
        const Notiz notizen[] = {
            {"keinezweiteFSMemo",
             {
                 "Wenn Sie in Klasse 7 bis 10 keine zweite Fremdsprache belegt haben, ",
                 "und Italienisch nicht ab Klasse 9 gelernt haben,",
                 "müssen Sie bis zur Jahrgangstufe Q2 die neueinsetzende ",
                 "Fremsprache Italinisch (ab 11)  lernen. ",
                 "Wählen Sie Italienisch (ab 11) oder setzen Sie oben das Häkchen ",
                 "für eine weitere belegte Fremdsprache in der Sekundarstufe 1.",
             }},
            {"keinI9Memo",
             {
                 "Wenn Sie in Klasse 7 bis 10 keine zweite Fremdsprache belegt haben, ",
                 "jedoch Italienisch ab Klasse 9 gelernt haben,",
                 "müssen Sie bis zum Ende der Einführungsphase (EF)  ",
                 "die Fremsprache Italinisch (ab 9) fortsetzen.",
                 "Wählen Sie Italienisch (ab 9) oder setzen Sie oben das Häkchen ",
                 "für die zweite belegte Fremdsprache in der Sekundarstufe 1.",
             }},
            {"I0falschgewähltMemo",
             {
                 "Sie hasben Italienisch ab Klasse 11 gewählt, obwohl Sie laut ",
                 "obigen Angaben seit Klasse 9 Italiensch belegt haben.",
                 "Wählen Sie Italienisch (ab 9) oder nehmen Sie oben das Häkchen ",
                 "für die Belegung von Italienisch (ab 9) weg.",
             }},
            {"I9falschgewähltMemo",
             {
                 "Sie haben die Fortsetzung von Italienisch ab Klasse 9 gewählt, ",
                 "obwohl Sie laut obigen Angaben Italiensch nicht ab Klasse 9 ",
                 "belegt haben.",
                 "Wählen Sie Italienisch (ab 11) oder setzen Sie oben das Häkchen ",
                 "für die Belegung von Italienisch (ab 9).",
             }},
        };
        for (const Notiz& n : notizen) {
            // Every notice gets the rectangle at 32, 434, the same place the view's constructor
            // fills HinweisPlatz with.
            auto& m = b.Memo(n.name, 32, 434, 553, 119, 16);
            m.eintraege = n.zeilen;
            // Borderless, read-only, never focused and without scroll bars, on the menu colour
            // with red text, the memo reads as a fixed notice rather than an input.
            m.rahmen = false;
            m.nurLesen = true;
            m.fokus = Fokusart::Keiner;
            m.rollbalken = Rollbalken::Keine;
            m.farbe = Menue;
            m.schriftfarbe = RotSchrift;
            // Hidden at start; the name-entry rules decide which one, if any, is shown.
            m.sichtbar = false;
            // All four carry one accessible name and the meldet flag, so the visible notice is
            // presented alike whichever it is.
            m.zugang.name = "Hinweis";
            m.zugang.meldet = true;
        }
        // Fertig turns the collected controls into the description the static keeps.
        return b.Fertig();
    }();
    return beschreibung;
}

}  // namespace kl
