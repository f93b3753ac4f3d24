// Grid rows: loading a row's choice control and placing a subject in its cells
// (texts and colours), plus the accessors that map a row to its controls.
// The row handlers that decide what to place live elsewhere in the core.
#pragma once

#include <array>
#include <string_view>

#include "katalog.h"
#include "planer.h"

namespace kl {

// One grid row: its caption, its choice control and its cells in the main window
// (nullptr where the row has none). The file module, the check and the window
// reach a row's controls through this table only.
struct RasterZeile {
    RasterTyp raster;
    std::string_view titel;                               // caption in the grid (RasterTitel)
    Steuerelement HauptAnsicht::*wahl;                    // choice control
    std::array<Steuerelement HauptAnsicht::*, 3> zellen;  // EF, Q1, Q2
    Steuerelement HauptAnsicht::*titelSteuer;             // control showing the caption
    Steuerelement HauptAnsicht::*schriftl;                // written/oral box; nullptr: none
    Steuerelement HauptAnsicht::*abi;                     // Abitur field; nullptr: none
};
// Row of a grid row type (out of range: FS1).
const RasterZeile& RasterZeileVon(RasterTyp raster);

// Loads the choice control of a row with the non-empty texts of text1.
void WahlSpalteSetzen(Planer& p, RasterTyp raster, const TextfeldTyp& text1);
// Stores fach in the row and shows it (text = the choice text) in the row's cells.
void FachSetzen(Planer& p, RasterTyp raster, FachTyp fach, std::string_view text);

// The choice control of a row; nullptr for Deutsch and Mathematik (no choice).
Steuerelement* WahlSteuer(HauptAnsicht& v, RasterTyp raster);
// Cell of a row in year 0 (EF), 1 (Q1) or 2 (Q2); nullptr where the row has none.
Steuerelement* ZellenSteuer(HauptAnsicht& v, RasterTyp raster, int jahr);
// Abitur field by AbiIndex 0..10 (out of range: AbiDeu).
Steuerelement& AbiSteuer(HauptAnsicht& v, int abiIndex);
const Steuerelement& AbiSteuer(const HauptAnsicht& v, int abiIndex);
// Written box by Schriftlich index 0..12 (out of range: FS1BoxSchriftl).
Steuerelement& SchriftlSteuer(HauptAnsicht& v, int index);
// Caption of a row (out of range: FS1Titel).
Steuerelement& TitelSteuer(HauptAnsicht& v, RasterTyp raster);

}  // namespace kl
