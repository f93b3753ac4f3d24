// View state of the grade window: the input marker, the shown text block and one
// Steuerelement per control. The Qt form copies these values into its widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/steuerelement.h"

namespace kl {

inline constexpr std::string_view NotenfensterTitel = "Berechnung Ihrer Abiturnote (Numerus Clausus)";

// A control with its caption and initial state.
inline Steuerelement NotenSteuer(std::string text, bool aktiv = true, bool sichtbar = true) {
    Steuerelement s;
    s.text = std::move(text);
    s.aktiv = aktiv;
    s.sichtbar = sichtbar;
    return s;
}

struct NotenAnsicht {
    std::int32_t MarkeSlot = 1;  // 1..5 (Q1.1 .. Q2.2, exam)
    std::int32_t MarkeKurs = 1;  // 1..N
    std::uint8_t Ausgewertet = 0;
    std::uint8_t InfoSeite = 4;  // 0..5: which text block is drawn below the table
    std::int32_t FehlendeNoten = 0;

    Steuerelement NotenPanel;
    Steuerelement EingabeStartBut = NotenSteuer("Noteneingabe starten");
    Steuerelement NotenAendernBut = NotenSteuer("Noten verändern", false);
    Steuerelement AbiturNoteBerechnenBut = NotenSteuer("Abiturnote berechnen", false);
    Steuerelement FreudeImage = NotenSteuer("", true, false);
    Steuerelement TrauerImage = NotenSteuer("", true, false);
    Steuerelement GewerteteKurseBut = NotenSteuer("Infos zu den gewerteten Kursen");
    Steuerelement NichtGewerteteKurseBut = NotenSteuer("Infos zu den nicht gewerteten Kursen");
    Steuerelement DefiziteBut = NotenSteuer("Infos zu den Defiziten und Zulassungspunkten");
    Steuerelement AbiturPruefungenBut = NotenSteuer("Infos zu Abitur- und Abweichungsprüfungen");
    Steuerelement NotenLoeschenBut = NotenSteuer("Alle Noten löschen");
    Steuerelement SchliessBut = NotenSteuer("Notenberechnung schließen");
    Steuerelement SpeedButton1;
    Steuerelement ListBox1 = NotenSteuer("", true, false);
    Steuerelement Edit1 = NotenSteuer("", true, false);
    Steuerelement Zeichenflaeche;  // the grade table (drawn by the logic)

    Steuerelement P15But = NotenSteuer("15 P. (1+)");
    Steuerelement P14But = NotenSteuer("14 P. (1)");
    Steuerelement P13But = NotenSteuer("13 P. (1-)");
    Steuerelement P12But = NotenSteuer("12 P. (2+)");
    Steuerelement P11But = NotenSteuer("11 P. (2)");
    Steuerelement P10But = NotenSteuer("10 P. (2-)");
    Steuerelement P9But = NotenSteuer("9 P. (3+)");
    Steuerelement P8But = NotenSteuer("8 P. (3)");
    Steuerelement P7But = NotenSteuer("7 P. (3-)");
    Steuerelement P6But = NotenSteuer("6 P. (4+)");
    Steuerelement P5But = NotenSteuer("5 P. (4)");
    Steuerelement P4But = NotenSteuer("4 P. (4-)");
    Steuerelement P3But = NotenSteuer("3 P. (5+)");
    Steuerelement P2But = NotenSteuer("2 P. (5)");
    Steuerelement P1But = NotenSteuer("1 P. (5-)");
    Steuerelement P0But = NotenSteuer("0 P. (6)");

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
