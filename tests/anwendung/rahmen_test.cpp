/*
 * Tests two helpers that the application frame uses. FensterplatzAuf gives some windows a fixed
 * place computed from the screen size and leaves others to place themselves. RueckfrageVor decides
 * whether a click in the main window first needs a yes/no question, based on the planner's state
 * and an unsaved-changes flag. The confirmation tests start a full Anwendung on window services
 * that open no dialogs, so events can be sent without any user interface.
 */
#include "anwendung/rahmen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "anwendung/anwendung.h"

namespace kl {
namespace {

// One placement case: the window name, the screen width and height, and the expected place, or
// nullopt when the window places itself.
struct Platzfall {
    std::string_view fenster;
    int w, h;
    std::optional<Fensterplatz> platz;
};

// Lets gtest print a case readably when an expectation fails, showing either the expected
// rectangle or that the window has no place of its own.
void PrintTo(const Platzfall& f, std::ostream* os) {
    *os << f.fenster << " auf " << f.w << "x" << f.h << ": ";
    if (f.platz) {
        *os << "Platz " << f.platz->links << "," << f.platz->oben << " " << f.platz->breite << "x" << f.platz->hoehe;
    } else {
        *os << "kein eigener Platz";
    }
}

class Platz : public ::testing::TestWithParam<Platzfall> {};

TEST_P(Platz, WindowsTheDesktopPlacesItselfGetTheirPlaceFromTheScreen) {
    const auto& f = GetParam();
    // The whole optional is compared, so a window that should place itself fails if it gets any
    // place at all.
    EXPECT_EQ(FensterplatzAuf(f.fenster, f.w, f.h), f.platz);
}

// On 1280x800 the check window is expected at 1024x720. On 1024x768 the same window is expected at
// 819x691, so each size follows the screen rather than being a constant.
INSTANTIATE_TEST_SUITE_P(Bildschirme, Platz,
                         ::testing::Values(Platzfall{FensterPruef, 1280, 800, Fensterplatz{40, 38, 1024, 720}},
                                           Platzfall{FensterInfo, 1280, 800, Fensterplatz{40, 64, 1152, 720}},
                                           Platzfall{FensterPruef, 1024, 768, Fensterplatz{38, 31, 819, 691}},
                                           Platzfall{FensterInfo, 1024, 768, Fensterplatz{38, 51, 922, 691}},
                                           Platzfall{FensterNoten, 1280, 800, std::nullopt},
                                           Platzfall{FensterAuswahl, 1280, 800, std::nullopt},
                                           Platzfall{FensterHaupt, 1280, 800, std::nullopt}),
                         [](const auto& info) {
                             // Each name joins the window name and the screen size, such as
                             // "<window>_1024x768", which keeps the four sized cases apart.
                             return std::string(info.param.fenster) + "_" + std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

// Window services that open no file dialogs and show no student choice, so Anwendung can start and
// take events in a test.
struct Stumm : Fensterdienste {
    std::optional<std::filesystem::path> OeffnenDialog() override { return std::nullopt; }
    std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path&, const std::string&) override {
        return std::nullopt;
    }
    void SchuelerauswahlZeigen() override {}
};

TEST(Rueckfrage, ClearingAsksOnlyWhenItWouldChangeTheFile) {
    Planer p;
    StufenDaten s;
    Stumm d;
    Anwendung a{p, s, d};
    // A fixed date and screen size make the start independent of the real clock and display.
    a.Starten({15, 3, 2026}, 1280, 800, ',');
    // A freshly started planner has nothing to clear, so neither clear button asks.
    EXPECT_FALSE(RueckfrageVor(p, FensterHaupt, "Button2", EreignisArt::Klick));
    EXPECT_FALSE(RueckfrageVor(p, FensterHaupt, "Button1", EreignisArt::Klick));

    ASSERT_TRUE(a.Senden(FensterHaupt, "WahlFS1", EreignisArt::Aenderung, Eingabe::Text("Englisch (ab 5)")));
    const auto faecher = RueckfrageVor(p, FensterHaupt, "Button2", EreignisArt::Klick);
    ASSERT_TRUE(faecher);
    EXPECT_EQ(faecher->text, "Alle gewählten Fächer löschen?");
    EXPECT_EQ(faecher->ja, "Löschen");
    EXPECT_EQ(faecher->nein, "Abbrechen");
    // Choosing a subject makes only the subject clear button ask. The Abitur clear button stays
    // silent until an Abitur field is set.
    EXPECT_FALSE(RueckfrageVor(p, FensterHaupt, "Button1", EreignisArt::Klick));

    ASSERT_TRUE(a.Senden(FensterHaupt, "AbiFS1", EreignisArt::Aenderung, Eingabe::Index(1)));
    const auto abi = RueckfrageVor(p, FensterHaupt, "Button1", EreignisArt::Klick);
    ASSERT_TRUE(abi);
    EXPECT_EQ(abi->text, "Alle Abiturfächer löschen?");
    // Other events and other windows go on without a question.
    EXPECT_FALSE(RueckfrageVor(p, FensterHaupt, "AbiFaecherPruefen", EreignisArt::Klick));
    EXPECT_FALSE(RueckfrageVor(p, FensterHaupt, "Button2", EreignisArt::Aktivierung));
    EXPECT_FALSE(RueckfrageVor(p, FensterNoten, "Button2", EreignisArt::Klick));
}

TEST(Rueckfrage, LoadingAnotherFileOverUnsavedWorkOffersToSaveFirst) {
    Planer p;
    for (const char* knopf : {"Button3", "NaechsterSchuelerBut", "VorherigerSchuelerBut"}) {
        // The last argument is the unsaved flag. With false, loading goes ahead without asking.
        EXPECT_FALSE(RueckfrageVor(p, FensterHaupt, knopf, EreignisArt::Klick, false)) << knopf;
        const auto f = RueckfrageVor(p, FensterHaupt, knopf, EreignisArt::Klick, true);
        ASSERT_TRUE(f) << knopf;
        EXPECT_EQ(f->text, "Ihre Planung wurde geändert. Vor dem Öffnen speichern?");
        EXPECT_EQ(f->zuerst, "Speichern");
        EXPECT_EQ(f->ja, "Nicht speichern");
        EXPECT_EQ(f->nein, "Abbrechen");
        // "Speichern" is the main window's save button, which goes through its event table.
        EXPECT_EQ(f->zuerstFenster, FensterHaupt);
        // The offered save control must be a real click row in the main window's event table, or
        // answering "Speichern" would trigger nothing.
        const auto zeilen = Ereignisse(FensterHaupt);
        EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [&](const Ereignisbeschreibung& e) {
            return e.steuer == f->zuerstSteuer && e.art == EreignisArt::Klick;
        }));
    }
    // Saving itself loads nothing.
    EXPECT_FALSE(RueckfrageVor(p, FensterHaupt, "Button5", EreignisArt::Klick, true));
}

}  // namespace
}  // namespace kl
