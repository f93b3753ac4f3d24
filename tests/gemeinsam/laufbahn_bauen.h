// Course paths built the way a student enters them: every choice is an event
// on a control of the started main window, delivered through the main
// window's event table, so the subjects, options and every derived value
// (additional courses, hours, counts, identifier) are what the editing rules
// make of those choices. A choice the rules do not take (a hidden control, an
// event that is not delivered, or a state that differs from the choice afterwards) throws
// Abgelehnt: the test that builds the path fails with the reason, and so does a
// benchmark or a helper program that builds one. A path only counts if a
// student could enter it.
//
// Tests that need a state no student can enter (a byte from a damaged file,
// derived values at a rule's border) write those fields by hand on top of a
// built path and say so where they do it.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "anwendung/anwendung.h"
#include "anwendung/ereignistabellen.h"
#include "core/katalog.h"
#include "core/planer.h"
#include "core/raster.h"
#include "core/start.h"
#include "core/wahloptionen.h"

namespace kl::test {

// A choice the rules did not take.
struct Abgelehnt : std::logic_error {
    using std::logic_error::logic_error;
};

// The name of a main-window control, as the event table knows it (empty for none).
inline std::string SteuerName(const HauptAnsicht& v, const Steuerelement* s) {
    std::string name;
    v.FuerAlle([&](std::string_view n, const Steuerelement& e) {
        if (&e == s) name = n;
    });
    return name;
}

class Laufbahnbau {
public:
    // A planner started on that day on the reference screen; the events go
    // through the main window's table on the bare planner.
    explicit Laufbahnbau(Datum heute = {15, 3, 2026}) { HauptfensterErzeugen(p_, heute, 1280, 800, ','); }
    // The main window of a started program; the events go through Anwendung::Senden.
    explicit Laufbahnbau(Anwendung& a) : a_(&a) {}

    // The subject of a row, chosen by its text in the row's choice box.
    Laufbahnbau& Fach(RasterTyp r, FachTyp f) {
        const std::string box = SteuerName(P().v, WahlSteuer(P().v, r));
        const std::string_view text = FachWahlName(f);
        Zugestellt(Text(box, text), box, text);
        if (P().z.Fach(r) != f)
            Ablehnen(box + " \"" + std::string(text) + "\" places subject " + std::to_string(Nr(P().z.Fach(r))) +
                     " instead of " + std::to_string(Nr(f)));
        return *this;
    }
    // Abitur field 1..4 (LK A, LK B, 3rd written, 4th oral) or 0 (none) of an Abitur row.
    Laufbahnbau& Abi(AbiIndex i, int feld) {
        const std::string box = SteuerName(P().v, &AbiSteuer(P().v, i));
        Zugestellt(Index(box, feld), box, std::to_string(feld));
        const int ist = P().z.AbiWahl[static_cast<std::size_t>(i)];
        if (ist != feld)
            Ablehnen(box + " item " + std::to_string(feld) + " leaves the Abitur field at " + std::to_string(ist));
        return *this;
    }
    // The written tick of a row (index as LaufbahnZustand::Schriftlich; 12 is row VK1 as third elective).
    Laufbahnbau& Schriftlich(int index, bool an = true) {
        const std::string box = SteuerName(P().v, &SchriftlSteuer(P().v, index));
        Zugestellt(Haken(box, an), box, an ? "an" : "aus");
        if ((P().z.Schriftlich[static_cast<std::size_t>(index)] != 0) != an)
            Ablehnen(box + (an ? " ticked" : " cleared") + " but the written flag did not follow");
        return *this;
    }
    Laufbahnbau& Schriftlich(RasterTyp r, bool an = true) { return Schriftlich(Nr(r), an); }

    // Sport replaced from half-year von to bis (1..6, EF.1 .. Q2.2) by a subject of
    // the substitute box, or by none (FachTyp::leer: "kein weiteres Ersatzfach").
    Laufbahnbau& Ersatzfach(FachTyp f, int von, int bis) {
        Zugestellt(Klick("ErsatzfachBut"), "ErsatzfachBut", "");
        const std::string_view text = f == FachTyp::leer ? "kein weiteres Ersatzfach" : FachWahlName(f);
        Zugestellt(Text("WahlErsatzfach", text), "WahlErsatzfach", text);
        Zugestellt(Text("ErsatzFachStartBox", HalbjahrName(von)), "ErsatzFachStartBox", HalbjahrName(von));
        Zugestellt(Text("ErsatzFachEndeBox", HalbjahrName(bis)), "ErsatzFachEndeBox", HalbjahrName(bis));
        Zugestellt(Klick("ErsatzfachWaehlen"), "ErsatzfachWaehlen", "");
        if (P().z.ErsatzfachAktiv != ErsatzfachTyp::An || P().z.Fach(RasterTyp::Sp) != f ||
            P().z.ErsatzfachVon != von || P().z.ErsatzfachBis != bis)
            Ablehnen("substitute \"" + std::string(text) + "\" " + std::to_string(von) + ".." + std::to_string(bis) +
                     " not taken");
        return *this;
    }

    // The option boxes, each by the text of the value in its box.
    Laufbahnbau& Option(SchwerpunktArtTyp w) {
        return Option("Schwerpunkt", kSchwerpunktTexte, w, P().z.SchwerpunktArt);
    }
    Laufbahnbau& Option(PKArtTyp w) { return Option("PKEntBox", kPKArtTexte, w, P().z.PKArt); }
    Laufbahnbau& Option(VK10ArtTyp w) { return Option("VK10EntBox", kVK10ArtTexte, w, P().z.VK10Art); }
    Laufbahnbau& Option(VK12Typ w) { return Option("VK12JNBox", kVK12Texte, w, P().z.VK12Ja); }
    Laufbahnbau& Option(KMErsatzTyp w) { return Option("LitJNBox", kKMErsatzTexte, w, P().z.KMErsatzQ2); }
    Laufbahnbau& Option(AbwahlEFTyp w) { return Option("AbwEFBox", kAbwahlEFTexte, w, P().z.AbwahlEF); }
    Laufbahnbau& AbwahlWa1(AbwahlTyp w) { return Option("AbwWa1Box", kAbwahlTexte, w, P().z.AbwahlWa1); }
    Laufbahnbau& AbwahlEt(AbwahlTyp w) { return Option("AbwEtBox", kAbwahlTexte, w, P().z.AbwahlEt); }
    Laufbahnbau& AbwahlKM(AbwahlTyp w) { return Option("AbwKMBox", kAbwahlTexte, w, P().z.AbwahlKM); }

    const Planer& planer() const { return a_ != nullptr ? a_->planer : p_; }
    operator Planer() const { return planer(); }

private:
    Planer& P() { return a_ != nullptr ? a_->planer : p_; }
    // A student sees only visible controls.
    void Sichtbar(std::string_view box) {
        const Steuerelement* s = P().v.Finde(box);
        if (s == nullptr || !s->sichtbar) Ablehnen(std::string(box) + " is not shown");
    }
    bool Text(std::string_view box, std::string_view text) {
        Sichtbar(box);
        return a_ != nullptr ? a_->Senden(FensterHaupt, box, EreignisArt::Aenderung, Eingabe::Text(text))
                             : TextAendern(p_, box, text);
    }
    bool Index(std::string_view box, int index) {
        Sichtbar(box);
        return a_ != nullptr ? a_->Senden(FensterHaupt, box, EreignisArt::Aenderung, Eingabe::Index(index))
                             : IndexWaehlen(p_, box, index);
    }
    bool Haken(std::string_view box, bool an) {
        Sichtbar(box);
        return a_ != nullptr ? a_->Senden(FensterHaupt, box, EreignisArt::Markierung, Eingabe::Haken(an))
                             : Markieren(p_, box, an);
    }
    bool Klick(std::string_view box) {
        Sichtbar(box);
        return a_ != nullptr ? a_->Senden(FensterHaupt, box, EreignisArt::Klick) : Klicken(p_, box);
    }

    [[noreturn]] static void Ablehnen(const std::string& grund) { throw Abgelehnt("choice not taken: " + grund); }
    static void Zugestellt(bool zugestellt, std::string_view box, std::string_view was) {
        if (!zugestellt) Ablehnen("event not delivered to " + std::string(box) + " (" + std::string(was) + ")");
    }
    template <class E, std::size_t N>
    Laufbahnbau& Option(const char* box, const std::array<OptionsText<E>, N>& texte, E wert, const E& feld) {
        const std::string_view text = OptionText(texte, wert);
        Zugestellt(Text(box, text), box, text);
        if (feld != wert)
            Ablehnen(std::string(box) + " \"" + std::string(text) + "\" leaves the option at " +
                     std::to_string(Byte(feld)) + " instead of " + std::to_string(Byte(wert)));
        return *this;
    }

    Planer p_;
    Anwendung* a_ = nullptr;
};

}  // namespace kl::test
