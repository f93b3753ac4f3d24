// The student chooser window ("Schüler auswählen") as plain logic and view state:
// it lists the year group's student files, marks those the student list does not
// know, and each button sets the start mode and closes the window; the main
// window carries the action out on its next activation (stufe.h, OnActivate).
#pragma once

#include <string>

#include "core/planer.h"
#include "core/steuerelement.h"
#include "files/stufendaten.h"

namespace kl {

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
};

// Design texts of the window.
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
