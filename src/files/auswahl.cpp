/*
 * The student chooser's logic. AuswahlOnActivate fills the view from the year group's student
 * files in StufenDaten and points AktSchueler at the first one; AktSchueler is 1-based, with 0 for
 * none. SchuelerComboClick moves AktSchueler to the picked entry. Each button handler clears
 * `offen` and sets p.a.StartModus. OeffnenButClick also stores the chosen file's name and path in
 * StufenDaten. Student names pass through RichtungSichtbar before they are shown.
 */
#include "auswahl.h"

#include "core/beschreibung.h"
#include "files/zeichensatz.h"

namespace kl {
namespace fs = std::filesystem;

namespace {
// Labels show paths as UTF-8 text.
std::string Text(const fs::path& p) { return PfadUtf8(p); }
// The platform's preferred separator as a one-character C string, used to join the year group's
// short name and a file name in ListBox1.
const char kTrenner[] = {static_cast<char>(fs::path::preferred_separator), '\0'};
}  // namespace

void AuswahlAnsichtStarten(AuswahlAnsicht& v) { AnfangAusBeschreibung(v, AuswahlfensterBeschreibung()); }

void AuswahlOnActivate(AuswahlAnsicht& v, const Planer& p, StufenDaten& s) {
    v.offen = true;
    // Two different counts: the student list's size here, and the files actually found in the
    // StufenLab line below.
    v.SchuelerzahlLab.text = "Schülerzahl der Stufe: " + std::to_string(s.NamenslisteZahl());
    v.SchuelerCombo.eintraege.clear();
    v.SchuelerCombo.index = -1;
    // Three heading lines come before the unmatched names; the box stays hidden until at least one
    // unmatched student is added.
    v.NichtErkanntBox.eintraege = {"Nicht erkannte Schüler/innen", "mit vermutlich falsch geschriebenem Namen:",
                                   "(in der Namensliste mit * gekennzeichnet)"};
    v.NichtErkanntBox.sichtbar = false;
    const std::string kurz = StufenKurzname(p.a.Stufe);
    v.StufenLab.text = "Stufe " + kurz + ", " + std::to_string(s.StufenSchuelerZahl()) + " Schüler/innen gefunden";
    v.StufenverzeichnisLab.text = "Stufenverzeichnis: " + Text(s.Stufenverzeichnis / kurz);
    for (const auto& e : s.StufenSchueler) {
        const std::string name = RichtungSichtbar(e.Vorname + " " + e.Nachname);
        // ListenNr below 1 marks a file whose student was not matched in the list. It goes into
        // NichtErkanntBox and gets the "* " prefix in the combo box, as the third heading line
        // says.
        if (e.ListenNr < 1) {
            v.NichtErkanntBox.eintraege.push_back(name);
            v.NichtErkanntBox.sichtbar = true;
            v.SchuelerCombo.eintraege.push_back("* " + name);
        } else {
            v.SchuelerCombo.eintraege.push_back(name);
        }
    }
    // With no files, AktSchueler is 0, which OeffnenButClick treats as nothing to open.
    if (s.StufenSchueler.empty()) {
        v.SchuelerCombo.text = "keine Schülerdatei vorhanden";
        s.AktSchueler = 0;
    } else {
        v.SchuelerCombo.index = 0;
        v.SchuelerCombo.text = RichtungSichtbar(s.StufenSchueler[0].Vorname + " " + s.StufenSchueler[0].Nachname);
        s.AktSchueler = 1;
    }
}

void SchuelerComboClick(AuswahlAnsicht& v, const Planer& p, StufenDaten& s) {
    const int i = v.SchuelerCombo.index;
    // An index of -1 (no selection) or one past the list is ignored. Otherwise index 0 becomes
    // student 1, and so on.
    if (i < 0 || i >= s.StufenSchuelerZahl()) return;
    s.AktSchueler = i + 1;
    const auto& e = s.StufenSchueler[static_cast<std::size_t>(i)];
    // Each pick appends two lines to ListBox1: number, name and file name, then short name,
    // separator and file name. Earlier picks stay in the list.
    v.ListBox1.eintraege.push_back(
        RichtungSichtbar(std::to_string(s.AktSchueler) + " " + e.Vorname + " " + e.Nachname + " als " + e.Dateiname));
    v.ListBox1.eintraege.push_back(RichtungSichtbar(StufenKurzname(p.a.Stufe) + kTrenner + e.Dateiname));
}

void OeffnenButClick(AuswahlAnsicht& v, Planer& p, StufenDaten& s) {
    v.offen = false;
    // Without a student file there is nothing to open: the chooser just closes.
    if (s.AktSchueler < 1 || s.AktSchueler > s.StufenSchuelerZahl()) {
        p.a.StartModus = StartModusTyp::Fertig;
        return;
    }
    p.a.StartModus = StartModusTyp::DateiLaden;
    // AktSchueler - 1 is the 0-based index. The path is Stufenverzeichnis / year-group short name
    // / file name, with the UTF-8 file name converted to a path.
    const auto& e = s.StufenSchueler[static_cast<std::size_t>(s.AktSchueler - 1)];
    s.AktDateiName = e.Dateiname;
    s.AktDateiPfad = s.Stufenverzeichnis / StufenKurzname(p.a.Stufe) / Utf8Pfad(e.Dateiname);
}

void InAnderenverzeichnissenSuchenButClick(AuswahlAnsicht& v, Planer& p, StufenDaten& s) {
    p.a.StartModus = StartModusTyp::DateiWaehlen;
    // Clearing StufenverzeichnisAktiv keeps the main window's file choice from being tied to the
    // year-group directory.
    s.StufenverzeichnisAktiv = false;
    v.offen = false;
}

void SchliessenButClick(AuswahlAnsicht& v, Planer& p) {
    p.a.StartModus = StartModusTyp::Fertig;
    v.offen = false;
}

void LehrerModusButClick(AuswahlAnsicht& v, Planer& p) {
    // Setting Lehrermodus to 0 is the "Lehrermodus ausschalten" button's effect.
    p.a.Lehrermodus = 0;
    p.a.StartModus = StartModusTyp::Fertig;
    v.offen = false;
}

}  // namespace kl
