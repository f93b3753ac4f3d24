// The student chooser window ("Schüler auswählen") as plain logic and view state:
// it lists the year group's student files, marks those the student list does not
// know, and each button sets the start mode and closes the window; the main
// window carries the action out on its next activation (stufe.h, OnActivate).
#pragma once

#include <string>
#include <string_view>

#include "core/planer.h"
#include "core/steuerelement.h"
#include "files/stufendaten.h"

namespace kl {

struct FensterBeschreibung;
// The chooser as data; its view state starts from it.
const FensterBeschreibung& AuswahlfensterBeschreibung();

struct AuswahlAnsicht {
    Steuerelement StufenverzeichnisLab;
    Steuerelement StufenLab;
    Steuerelement SchuelerzahlLab;
    Steuerelement SchuelerCombo;
    Steuerelement OeffnenBut;
    Steuerelement InAnderenverzeichnissenSuchenBut;
    Steuerelement LehrerModusBut;
    Steuerelement SchliessenBut;
    Steuerelement NichtErkanntBox;
    Steuerelement ListBox1;
    std::string Fenstertitel = "Schüler auswählen";
    bool offen = false;  // false after a button closed the window

    // Calls f(name, control) for every control.
    template <class Selbst, class F>
    static void FuerAlleIn(Selbst& v, F&& f) {
        f(std::string_view("StufenverzeichnisLab"), v.StufenverzeichnisLab);
        f(std::string_view("StufenLab"), v.StufenLab);
        f(std::string_view("SchuelerzahlLab"), v.SchuelerzahlLab);
        f(std::string_view("SchuelerCombo"), v.SchuelerCombo);
        f(std::string_view("OeffnenBut"), v.OeffnenBut);
        f(std::string_view("InAnderenverzeichnissenSuchenBut"), v.InAnderenverzeichnissenSuchenBut);
        f(std::string_view("LehrerModusBut"), v.LehrerModusBut);
        f(std::string_view("SchliessenBut"), v.SchliessenBut);
        f(std::string_view("NichtErkanntBox"), v.NichtErkanntBox);
        f(std::string_view("ListBox1"), v.ListBox1);
    }
    template <class F>
    void FuerAlle(F&& f) {
        FuerAlleIn(*this, f);
    }
    template <class F>
    void FuerAlle(F&& f) const {
        FuerAlleIn(*this, f);
    }
};

// The window as its description shows it.
void AuswahlAnsichtStarten(AuswahlAnsicht& v);
// The chooser's activation: fills the labels, the combo box and the list of
// unmatched students; sets AktSchueler to the first student (0 without any).
void AuswahlOnActivate(AuswahlAnsicht& v, const Planer& p, StufenDaten& s);
// An item of SchuelerCombo was picked (v.SchuelerCombo.index, 0-based, set by the window).
void SchuelerComboClick(AuswahlAnsicht& v, const Planer& p, StufenDaten& s);
void OeffnenButClick(AuswahlAnsicht& v, Planer& p, StufenDaten& s);
void InAnderenverzeichnissenSuchenButClick(AuswahlAnsicht& v, Planer& p, StufenDaten& s);
void SchliessenButClick(AuswahlAnsicht& v, Planer& p);
void LehrerModusButClick(AuswahlAnsicht& v, Planer& p);

}  // namespace kl
