// View state of the grade window: the input marker, the shown text block and one
// Steuerelement per control. The Qt form copies these values into its widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/steuerelement.h"

namespace kl {

inline constexpr std::string_view NotenfensterTitel = "Berechnung Ihrer Abiturnote (Numerus Clausus)";

struct FensterBeschreibung;
// The grade window as data; its view state starts from it.
const FensterBeschreibung& NotenfensterBeschreibung();

struct NotenAnsicht {
    std::int32_t MarkeSlot = 1;  // 1..5 (Q1.1 .. Q2.2, exam)
    std::int32_t MarkeKurs = 1;  // 1..N
    std::uint8_t Ausgewertet = 0;
    std::uint8_t InfoSeite = 4;  // 0..5: which text block is drawn below the table
    std::int32_t FehlendeNoten = 0;

    // Captions, enabled and visible as the description shows them.
    NotenAnsicht();

    Steuerelement NotenPanel;
    Steuerelement EingabeStartBut;
    Steuerelement NotenAendernBut;
    Steuerelement AbiturNoteBerechnenBut;
    Steuerelement FreudeImage;
    Steuerelement TrauerImage;
    Steuerelement GewerteteKurseBut;
    Steuerelement NichtGewerteteKurseBut;
    Steuerelement DefiziteBut;
    Steuerelement AbiturPruefungenBut;
    Steuerelement NotenLoeschenBut;
    Steuerelement SchliessBut;
    Steuerelement SpeedButton1;
    Steuerelement ListBox1;
    Steuerelement Edit1;
    Steuerelement Zeichenflaeche;  // the grade table (drawn by the logic)

    Steuerelement P15But;
    Steuerelement P14But;
    Steuerelement P13But;
    Steuerelement P12But;
    Steuerelement P11But;
    Steuerelement P10But;
    Steuerelement P9But;
    Steuerelement P8But;
    Steuerelement P7But;
    Steuerelement P6But;
    Steuerelement P5But;
    Steuerelement P4But;
    Steuerelement P3But;
    Steuerelement P2But;
    Steuerelement P1But;
    Steuerelement P0But;

    // The point button that stores `punkte` points (0..15; other values give P0But).
    Steuerelement& PunkteBut(int punkte) {
        std::array<Steuerelement*, 16> b{&P0But, &P1But, &P2But,  &P3But,  &P4But,  &P5But,  &P6But,  &P7But,
                                         &P8But, &P9But, &P10But, &P11But, &P12But, &P13But, &P14But, &P15But};
        return *b[punkte >= 0 && punkte <= 15 ? punkte : 0];
    }
    const Steuerelement& PunkteBut(int punkte) const { return const_cast<NotenAnsicht*>(this)->PunkteBut(punkte); }
    // Calls f(name, control) for every control.
    template <class Selbst, class F>
    static void FuerAlleIn(Selbst& v, F&& f) {
        f(std::string_view("NotenPanel"), v.NotenPanel);
        f(std::string_view("EingabeStartBut"), v.EingabeStartBut);
        f(std::string_view("NotenAendernBut"), v.NotenAendernBut);
        f(std::string_view("AbiturNoteBerechnenBut"), v.AbiturNoteBerechnenBut);
        f(std::string_view("FreudeImage"), v.FreudeImage);
        f(std::string_view("TrauerImage"), v.TrauerImage);
        f(std::string_view("GewerteteKurseBut"), v.GewerteteKurseBut);
        f(std::string_view("NichtGewerteteKurseBut"), v.NichtGewerteteKurseBut);
        f(std::string_view("DefiziteBut"), v.DefiziteBut);
        f(std::string_view("AbiturPruefungenBut"), v.AbiturPruefungenBut);
        f(std::string_view("NotenLoeschenBut"), v.NotenLoeschenBut);
        f(std::string_view("SchliessBut"), v.SchliessBut);
        f(std::string_view("SpeedButton1"), v.SpeedButton1);
        f(std::string_view("ListBox1"), v.ListBox1);
        f(std::string_view("Edit1"), v.Edit1);
        f(std::string_view("Zeichenflaeche"), v.Zeichenflaeche);
        f(std::string_view("P15But"), v.P15But);
        f(std::string_view("P14But"), v.P14But);
        f(std::string_view("P13But"), v.P13But);
        f(std::string_view("P12But"), v.P12But);
        f(std::string_view("P11But"), v.P11But);
        f(std::string_view("P10But"), v.P10But);
        f(std::string_view("P9But"), v.P9But);
        f(std::string_view("P8But"), v.P8But);
        f(std::string_view("P7But"), v.P7But);
        f(std::string_view("P6But"), v.P6But);
        f(std::string_view("P5But"), v.P5But);
        f(std::string_view("P4But"), v.P4But);
        f(std::string_view("P3But"), v.P3But);
        f(std::string_view("P2But"), v.P2But);
        f(std::string_view("P1But"), v.P1But);
        f(std::string_view("P0But"), v.P0But);
    }
    template <class F>
    void FuerAlle(F&& f) {
        FuerAlleIn(*this, f);
    }
    template <class F>
    void FuerAlle(F&& f) const {
        FuerAlleIn(*this, f);
    }

    void PunkteButsAktiv(bool an) {
        for (int p = 0; p <= 15; ++p) PunkteBut(p).aktiv = an;
    }
    void InfoButsAktiv(bool an) {
        GewerteteKurseBut.aktiv = NichtGewerteteKurseBut.aktiv = DefiziteBut.aktiv = AbiturPruefungenBut.aktiv = an;
    }
};

}  // namespace kl
