// Helpers for the scenario tests of the editing rules: a started planner with an
// injected date, events played by control name, and comparisons of whole views.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anwendung/ereignistabellen.h"
#include "core/planer.h"
#include "core/start.h"

namespace kl::test {

// One recorded UI event: `art` decides which of `text`, `index` or `an` `Spielen` passes on, and
// `steuer` is the control's name as `Finde` knows it.
struct Schritt {
    enum Art { Text, Index, Haken, Klick } art;
    std::string steuer;
    std::string text;
    int index = 0;
    bool an = false;
};
// Each builder fills only the field its kind reads and leaves the rest at their defaults, so
// `K("X")` carries an empty text, index 0 and `an` false.
inline Schritt T(std::string steuer, std::string text) { return {Schritt::Text, std::move(steuer), std::move(text)}; }
inline Schritt I(std::string steuer, int index) { return {Schritt::Index, std::move(steuer), {}, index}; }
inline Schritt H(std::string steuer, bool an) { return {Schritt::Haken, std::move(steuer), {}, 0, an}; }
inline Schritt K(std::string steuer) { return {Schritt::Klick, std::move(steuer), {}}; }

// Every call builds the window with the same size and separator, and by default the same date, so
// two planners started this way can have their views compared control by control.
inline Planer Gestartet(Datum heute = {15, 3, 2026}) {
    Planer p;
    HauptfensterErzeugen(p, heute, 1280, 800, ',');
    return p;
}

// Plays the steps; every one must reach an enabled, known control.
inline void Spielen(Planer& p, const std::vector<Schritt>& schritte) {
    for (const auto& s : schritte) {
        bool ok = false;
        switch (s.art) {
            case Schritt::Text:
                ok = TextAendern(p, s.steuer, s.text);
                break;
            case Schritt::Index:
                ok = IndexWaehlen(p, s.steuer, s.index);
                break;
            case Schritt::Haken:
                ok = Markieren(p, s.steuer, s.an);
                break;
            case Schritt::Klick:
                ok = Klicken(p, s.steuer);
                break;
        }
        // An `ASSERT` in this helper returns from `Spielen` only: the remaining steps are not
        // played, but the calling test goes on with its own checks.
        ASSERT_TRUE(ok) << "event not delivered: " << s.steuer << " " << s.text;
    }
}

inline const Steuerelement& S(const Planer& p, std::string_view name) {
    // `Finde` is reached through a non-const view here; the control it returns is only read.
    const Steuerelement* s = const_cast<HauptAnsicht&>(p.v).Finde(name);
    if (s == nullptr) ADD_FAILURE() << "unknown control " << name;
    // For an unknown name, a single shared empty control is returned after the failure is
    // recorded, so the caller can still read its fields without a null check.
    static const Steuerelement leer;
    return s ? *s : leer;
}

inline std::string Beschreiben(const Steuerelement& s) {
    // The summary counts the items but does not list them, so `Unterschiede` compares the item
    // lists, font colour and hint separately.
    std::string t = "text='" + s.text + "' index=" + std::to_string(s.index) + (s.markiert ? " an" : " aus") +
                    (s.sichtbar ? " sichtbar" : " verborgen") + (s.aktiv ? " aktiv" : " gesperrt") +
                    " breite=" + std::to_string(s.breite);
    // The colour appears only when one is set, so a set colour and an unset one give different
    // summaries.
    if (s.farbe)
        t += " farbe=" + std::to_string(s.farbe->r) + "/" + std::to_string(s.farbe->g) + "/" +
             std::to_string(s.farbe->b);
    t += " eintraege=" + std::to_string(s.eintraege.size());
    return t;
}

// Names of the controls whose shown state differs between two views. With
// nurSichtbares, a control hidden in both views is compared by its visibility only.
inline std::vector<std::string> Unterschiede(const HauptAnsicht& a, const HauptAnsicht& b, bool nurSichtbares = false) {
    std::vector<std::string> namen;
    std::vector<const Steuerelement*> rechts;
    // The right view's controls are collected in `FuerAlle` order and paired with the left ones by
    // position, which relies on both views listing the same controls in the same order.
    b.FuerAlle([&](std::string_view, const Steuerelement& s) { rechts.push_back(&s); });
    std::size_t i = 0;
    a.FuerAlle([&](std::string_view n, const Steuerelement& l) {
        const Steuerelement& r = *rechts[i++];
        if (nurSichtbares && !l.sichtbar && !r.sichtbar) return;
        // Each entry starts with the control's name and ": ", the prefix the rebuild test cuts off
        // to compare names.
        if (Beschreiben(l) != Beschreiben(r) || l.eintraege != r.eintraege || l.schriftfarbe != r.schriftfarbe ||
            l.hinweis != r.hinweis)
            namen.push_back(std::string(n) + ": " + Beschreiben(l) + " | " + Beschreiben(r));
    });
    return namen;
}

// The saved part of the state, compared field by field.
inline void ZustandGleich(const LaufbahnZustand& a, const LaufbahnZustand& b) {
    // `EXPECT` rather than `ASSERT`, so every differing field is reported in one run.
    EXPECT_EQ(a.RasterFach, b.RasterFach);
    EXPECT_EQ(a.AbiWahl, b.AbiWahl);
    EXPECT_EQ(a.SchwerpunktArt, b.SchwerpunktArt);
    EXPECT_EQ(a.AlternativPK, b.AlternativPK);
    EXPECT_EQ(a.KMErsatzQ2, b.KMErsatzQ2);
    EXPECT_EQ(a.VK12Ja, b.VK12Ja);
    EXPECT_EQ(a.AbwahlEF, b.AbwahlEF);
    EXPECT_EQ(a.ErsatzfachAktiv, b.ErsatzfachAktiv);
    EXPECT_EQ(a.ZweiteFSSek1, b.ZweiteFSSek1);
    EXPECT_EQ(a.AbwahlWa1, b.AbwahlWa1);
    EXPECT_EQ(a.AbwahlEt, b.AbwahlEt);
    EXPECT_EQ(a.AbwahlKM, b.AbwahlKM);
    EXPECT_EQ(a.PKArt, b.PKArt);
    EXPECT_EQ(a.VK10Art, b.VK10Art);
    EXPECT_EQ(a.Noten, b.Noten);
    EXPECT_EQ(a.ErsatzfachVon, b.ErsatzfachVon);
    EXPECT_EQ(a.ErsatzfachBis, b.ErsatzfachBis);
    EXPECT_EQ(a.NotenBerechnet, b.NotenBerechnet);
    EXPECT_EQ(a.Schriftlich, b.Schriftlich);
    EXPECT_EQ(a.Nachname, b.Nachname);
    EXPECT_EQ(a.Vorname, b.Vorname);
}

}  // namespace kl::test
