/*
 * Runs the whole grade path on 400 random states whose fields lie anywhere in their byte or
 * integer ranges. The path covers rebuild, start, input, a click, the computation and screen
 * output for every info page. The fixed seed gives every run the same states. Only two properties
 * are checked explicitly; otherwise the test passes as long as nothing crashes.
 */
#include <gtest/gtest.h>

#include <random>

#include "gemeinsam/aufzeichnende_flaeche.h"
#include "grades/beispiele.h"
#include "grades/notenausgabe.h"
#include "grades/noteneingabe.h"

namespace kl {
namespace {

// States as a damaged or foreign file could deliver them: every field anywhere in its
// byte or integer range. The whole grade path must stay inside its tables.
TEST(NotenRobustheit, BeliebigeZustaendeLaufenDurch) {
    std::mt19937 zufall(2028);
    auto wert = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(zufall); };
    for (int runde = 0; runde < 400; ++runde) {
        test::Schueler s;
        for (auto& f : s.z.RasterFach) f = static_cast<FachTyp>(wert(0, 255));
        // Seven in ten exam choices stay in 0..4; the rest reach far outside that range.
        for (auto& a : s.z.AbiWahl) a = wert(0, 9) < 7 ? wert(0, 4) : wert(-5, 300);
        s.z.SchwerpunktArt = AusByte<SchwerpunktArtTyp>(wert(0, 3));
        s.z.KMErsatzQ2 = AusByte<KMErsatzTyp>(wert(0, 5));
        s.z.PKArt = AusByte<PKArtTyp>(wert(0, 4));
        s.z.AbwahlEt = AusByte<AbwahlTyp>(wert(0, 4));
        s.z.AbwahlKM = AusByte<AbwahlTyp>(wert(0, 4));
        s.z.AbwahlWa1 = AusByte<AbwahlTyp>(wert(0, 5));
        s.z.ErsatzfachAktiv = AusByte<ErsatzfachTyp>(wert(0, 1));
        s.z.ErsatzfachVon = wert(-3, 9);
        s.z.ErsatzfachBis = wert(-3, 9);
        s.z.NotenKursZahl = wert(-10, 300);
        for (auto& slot : s.z.Noten) {
            // Eight in ten marks lie in -1..15; the rest reach far outside that range.
            for (auto& n : slot) n = wert(0, 9) < 8 ? wert(-1, 15) : wert(-100000, 100000);
        }
        for (auto& slot : s.z.NotenZaehlArt) {
            for (auto& a : slot) a = static_cast<ZählartTyp>(wert(0, 255));
        }
        for (auto& a : s.z.NotenFachArt) a = static_cast<FachArtTyp>(wert(0, 255));
        s.d.ZKAnzahl = wert(-1, 3);
        s.d.ZK1 = static_cast<FachTyp>(wert(0, 255));
        s.d.ZK2 = static_cast<FachTyp>(wert(0, 255));
        s.a.AktHalbjahr = wert(1, 6);

        // Three rounds in four rebuild first; the others feed the raw state straight to the view.
        const bool aufbauen = wert(0, 3) > 0;
        if (aufbauen) s.Aufbauen();
        StartzustandSetzen(s.z, s.nb);
        EingabeStartButClick(s.z, s.nb);
        for (int i = 0; i < 20; ++i) NoteSetzen(s.z, s.nb, wert(0, 15));
        ZeichenflaecheMouseDown(s.z, s.nb, wert(0, 900), wert(0, 700));
        s.AlleNoten(wert(0, 15), wert(0, 15), wert(0, 15));
        AbiturNoteBerechnenButClick(s.z, s.nb);
        // Draws every info page, 0 to 5, onto a recording surface.
        for (int seite = 0; seite <= 5; ++seite) {
            s.nb.ansicht.InfoSeite = static_cast<std::uint8_t>(seite);
            test::AufzeichnendeFlaeche f(849, 635);
            Bildschirmausgabe(f, s.z, s.nb, ',');
        }
        if (aufbauen) {
            // Only a rebuilt table must have between 9 and 14 entries.
            EXPECT_GE(s.z.NotenKursZahl, 9);
            EXPECT_LE(s.z.NotenKursZahl, 14);
        }
        // The computed flag may be set only together with a result in state Berechnet.
        EXPECT_TRUE(s.z.NotenBerechnet == 0 || s.nb.ergebnis.Stand == Auswertungsstand::Berechnet);
    }
}

}  // namespace
}  // namespace kl
