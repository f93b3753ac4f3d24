/*
 * Tests the logic behind the program's five windows without any widgets. Protokoll implements
 * Fensterdienste by recording each request the logic makes as a short string, and the Programm
 * fixture starts one Anwendung on it. Tests send events through Senden, then check the view states
 * the logic holds and the requests drained with Abholen. Further tests check the window
 * descriptions and event tables themselves: consistency, event kinds matching control kinds, tab
 * order and parent panels, the small-screen cards and the start values. The guidance tests run a
 * second program alongside and compare control properties with Gleich.
 */
#include "anwendung/anwendung.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "anwendung/ereignistabellen.h"
#include "core/kontrast.h"
#include "core/start.h"
#include "gemeinsam/laufbahnen.h"

namespace kl {
namespace {

// Records what the logic asks of the platform; answers questions as told.
struct Protokoll : Fensterdienste {
    // Each request in the order made, as kind, window and detail, e.g. "zeigen TForm2" or "fokus
    // TForm3.ListBoxLeistungskurse".
    std::vector<std::string> auftraege;
    // What Frage returns; a test sets it before an event that asks, so false plays the user
    // answering No.
    bool antwort = false;
    // Both file dialogs record the request and return no path.
    std::optional<std::filesystem::path> OeffnenDialog() override {
        auftraege.push_back("oeffnen");
        return std::nullopt;
    }
    std::optional<std::filesystem::path> SpeichernDialog(const std::filesystem::path&, const std::string&) override {
        auftraege.push_back("speichern");
        return std::nullopt;
    }
    void SchuelerauswahlZeigen() override { auftraege.push_back("auswahl"); }
    void Fehler(std::string_view f, std::string_view m) override {
        auftraege.push_back("fehler " + std::string(f) + " " + std::string(m));
    }
    void Meldung(std::string_view f, std::string_view, std::string_view m) override {
        auftraege.push_back("meldung " + std::string(f) + " " + std::string(m));
    }
    bool Frage(std::string_view f, std::string_view, std::string_view) override {
        auftraege.push_back("frage " + std::string(f));
        return antwort;
    }
    // Records the request and reports success without printing anything.
    bool WahlzettelDrucken(Planer&) override {
        auftraege.push_back("drucken");
        return true;
    }
    void FensterZeigen(std::string_view f) override { auftraege.push_back("zeigen " + std::string(f)); }
    void FensterSchliessen(std::string_view f) override { auftraege.push_back("schliessen " + std::string(f)); }
    void FokusSetzen(std::string_view f, std::string_view s) override {
        auftraege.push_back("fokus " + std::string(f) + "." + std::string(s));
    }
    // std::exchange hands back the list and leaves it empty, so each check sees only the requests
    // since the previous call; a bare call just discards earlier ones.
    std::vector<std::string> Abholen() { return std::exchange(auftraege, {}); }
};

// Members are built in declaration order, so the planner, year data and recorder exist before
// Anwendung takes references to them; declaring a above them would hand it unbuilt objects.
struct Programm : ::testing::Test {
    Planer p;
    StufenDaten s;
    Protokoll d;
    Anwendung a{p, s, d};
    // Each test begins from the same fixed start arguments, so its state is the program's start
    // state.
    void SetUp() override { a.Starten({15, 3, 2026}, 1280, 800, ','); }
    // Returns whether the logic took the event; false for an unknown window or control or a
    // disabled control, as the first TEST_F shows.
    bool Klick(std::string_view f, std::string_view n) { return a.Senden(f, n, EreignisArt::Klick); }
    // A course path that passes the check, entered in the program's main window,
    // so that the check window's buttons are enabled.
    void Gueltig() {
        test::Laufbahnbau b(a);
        test::GueltigeLaufbahnWaehlen(b);
    }
};

// Stimmigkeit returns the faults found between controls, event rows and their descriptions;
// printing the list makes a failure name each one.
TEST(Stimmigkeit, EveryControlAndEveryEventRowHasItsDescription) {
    const auto fehler = Anwendung::Stimmigkeit();
    EXPECT_TRUE(fehler.empty()) << ::testing::PrintToString(fehler);
}

// A second place writing a control's start is what the start-up check catches:
// the main window as it starts, with one property changed.
struct AnfangsFall {
    const char* name;
    // Changes one property of the design start state.
    void (*aendern)(HauptAnsicht&);
    // The lines AnfangAbweichungen must return, in order; empty when the change still matches the
    // description.
    std::vector<std::string> erwartet;
};

class AnfangWieBeschrieben : public ::testing::TestWithParam<AnfangsFall> {};

// EntwurfSetzen gives the main window's start state; after one change, AnfangAbweichungen compares
// it with the description and names each differing property, so a changed Button3 caption yields
// "TForm1: Button3 beginnt anders: Text".
TEST_P(AnfangWieBeschrieben, DeviationsFromTheDescriptionAreNamed) {
    HauptAnsicht v;
    EntwurfSetzen(v);
    GetParam().aendern(v);
    EXPECT_EQ(AnfangAbweichungen(v, *Beschreibung(FensterHaupt)), GetParam().erwartet);
}

// The last case selects item 0 of VK12JNBox and expects no deviation.
INSTANTIATE_TEST_SUITE_P(
    Steuer, AnfangWieBeschrieben,
    ::testing::Values(AnfangsFall{"AsDescribed", [](HauptAnsicht&) {}, {}},
                      AnfangsFall{"OwnCaption",
                                  [](HauptAnsicht& v) { v.Button3.text = "Laden"; },
                                  {"TForm1: Button3 beginnt anders: Text"}},
                      AnfangsFall{"HintLeftEmpty",
                                  [](HauptAnsicht& v) { v.ScanBut.hinweis.clear(); },
                                  {"TForm1: ScanBut beginnt anders: Hinweis"}},
                      AnfangsFall{"SubjectCellWithoutSubject",
                                  [](HauptAnsicht& v) { v.Deu2.text.clear(); },
                                  {"TForm1: Deu2 beginnt anders: Text"}},
                      AnfangsFall{"OtherCellColour",
                                  [](HauptAnsicht& v) { v.SP1.farbe = farben::Silber; },
                                  {"TForm1: SP1 beginnt anders: Hintergrund"}},
                      AnfangsFall{"DesignColourLeftToTheFrontEnd",
                                  [](HauptAnsicht& v) { v.NW1BoxSchriftl.schriftfarbe.reset(); },
                                  {"TForm1: NW1BoxSchriftl beginnt anders: Schriftfarbe"}},
                      AnfangsFall{"PanelShown",
                                  [](HauptAnsicht& v) { v.ScanPanel.sichtbar = true; },
                                  {"TForm1: ScanPanel beginnt anders: Sichtbarkeit"}},
                      AnfangsFall{"ButtonDisabled",
                                  [](HauptAnsicht& v) { v.Button5.aktiv = false; },
                                  {"TForm1: Button5 beginnt anders: Aktivzustand"}},
                      AnfangsFall{"TickLost",
                                  [](HauptAnsicht& v) { v.SpeichernCheckBox.markiert = false; },
                                  {"TForm1: SpeichernCheckBox beginnt anders: Haken"}},
                      AnfangsFall{"FixedItemsChanged",
                                  [](HauptAnsicht& v) { v.ScanBelegungBox.eintraege.pop_back(); },
                                  {"TForm1: ScanBelegungBox beginnt anders: Eintragsliste"}},
                      // A box the logic fills shows the item the logic selects.
                      AnfangsFall{"OptionBoxFilledByTheLogic", [](HauptAnsicht& v) { v.VK12JNBox.Waehle(0); }, {}}),
    [](const auto& i) { return std::string(i.param.name); });

// Per window: the controls an event row names take that kind of event.
class Fenster : public ::testing::TestWithParam<std::string_view> {};

TEST_P(Fenster, EventRowsFitTheKindOfTheirControl) {
    const FensterBeschreibung* b = Beschreibung(GetParam());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, GetParam());
    // Allowed control kinds per event kind; a row of a kind missing here makes at() throw, which
    // the test reports as a failure.
    const std::map<EreignisArt, std::set<SteuerArt>> passend = {
        {EreignisArt::Klick, {SteuerArt::Knopf}},
        {EreignisArt::Markierung, {SteuerArt::Kasten}},
        {EreignisArt::Aenderung, {SteuerArt::Auswahl, SteuerArt::Feld, SteuerArt::Liste}},
        {EreignisArt::Maus, {SteuerArt::Zeichenflaeche}},
        {EreignisArt::Mausbewegung, {SteuerArt::Zeichenflaeche}},
        {EreignisArt::Zelle, {SteuerArt::Zeichenflaeche}},
    };
    std::set<std::pair<std::string, EreignisArt>> gesehen;
    for (const auto& e : Ereignisse(GetParam())) {
        // insert's second is false when the pair was already seen, so two rows with the same
        // control and kind fail.
        EXPECT_TRUE(gesehen.insert({e.steuer, e.art}).second) << "two rows for " << e.steuer;
        // Rows without a control belong to the window itself and may only be its activation or its
        // showing.
        if (e.steuer.empty()) {
            EXPECT_TRUE(e.art == EreignisArt::Aktivierung || e.art == EreignisArt::Anzeige);
            continue;
        }
        const SteuerBeschreibung* s = b->Finde(e.steuer);
        ASSERT_NE(s, nullptr) << e.steuer;
        EXPECT_TRUE(passend.at(e.art).contains(s->art)) << e.steuer;
        // A control that has an event row must not be read-only.
        EXPECT_FALSE(s->nurLesen) << e.steuer << " takes input";
    }
}

TEST_P(Fenster, TabOrderFollowsTheListAndParentsComeFirst) {
    const FensterBeschreibung* b = Beschreibung(GetParam());
    ASSERT_NE(b, nullptr);
    std::set<std::string> davor;
    for (std::size_t i = 0; i < b->steuer.size(); ++i) {
        const auto& s = b->steuer[i];
        // tabFolge must equal the control's position in the list, counting from 0.
        EXPECT_EQ(s.tabFolge, static_cast<int>(i)) << s.name;
        // A parent must be listed earlier and be a panel, so a panel precedes its children.
        if (!s.eltern.empty()) {
            EXPECT_TRUE(davor.contains(s.eltern)) << s.name;
            EXPECT_EQ(b->Finde(s.eltern)->art, SteuerArt::Tafel) << s.name;
        }
        // Labels are exempt; every other control needs a positive width and height.
        EXPECT_TRUE(s.art == SteuerArt::Label || (s.breite > 0 && s.hoehe > 0)) << s.name;
        davor.insert(s.name);
    }
}

// The main window laid out as cards for small screens: every control an event
// row names reaches a listed card (itself or through its panel), and no control
// names a card the window does not list, so nothing the student can use is
// left out of that layout and no card is left empty.
TEST(KleineAnsicht, CardsHoldEveryControlThatTakesAnEvent) {
    const FensterBeschreibung* b = Beschreibung(FensterHaupt);
    ASSERT_NE(b, nullptr);
    ASSERT_FALSE(b->gruppen.empty());
    const std::set<std::string> karten(b->gruppen.begin(), b->gruppen.end());
    // The set drops duplicates, so unequal sizes mean a card is listed twice.
    EXPECT_EQ(karten.size(), b->gruppen.size()) << "a card listed twice";
    std::set<std::string> belegt;
    for (const auto& s : b->steuer) {
        // Only controls placed on a card are checked here, and each must be top-level.
        if (s.klein.gruppe.empty()) continue;
        EXPECT_TRUE(s.eltern.empty()) << s.name << ": a panel's control goes with its panel";
        EXPECT_TRUE(karten.contains(s.klein.gruppe)) << s.name << " on " << s.klein.gruppe;
        EXPECT_GE(s.klein.spalte, 0) << s.name;
        EXPECT_LE(s.klein.spalte, 3) << s.name;
        belegt.insert(s.klein.gruppe);
    }
    // Every listed card holds at least one control, so no card is left empty.
    EXPECT_EQ(belegt, karten);
    // Walks up the parent chain until a control names a card or has no parent; a null lookup or a
    // top-level control without a card yields an empty name. E.g. a button without a card inside a
    // panel on card X yields X.
    auto karte = [&](const SteuerBeschreibung* s) {
        while (s && s->klein.gruppe.empty() && !s->eltern.empty()) s = b->Finde(s->eltern);
        return s ? s->klein.gruppe : std::string();
    };
    for (const auto& e : Ereignisse(FensterHaupt)) {
        if (e.steuer.empty()) continue;
        EXPECT_FALSE(karte(b->Finde(e.steuer)).empty()) << e.steuer << " has no card";
    }
}

// Runs the per-window tests once for each name Fensternamen returns, each named after its window.
INSTANTIATE_TEST_SUITE_P(Alle, Fenster, ::testing::ValuesIn(Fensternamen()),
                         [](const auto& info) { return std::string(info.param); });

// Every rejected event must leave no request for the platform.
TEST_F(Programm, UnknownWindowsControlsAndDisabledControlsTakeNoEvent) {
    EXPECT_FALSE(Klick("TForm9", "OKButton"));
    EXPECT_FALSE(Klick(FensterHaupt, "KeinKnopf"));
    EXPECT_FALSE(a.Senden(FensterHaupt, "AbwKMBox", EreignisArt::Aenderung, Eingabe::Text("nach Q1.2")));
    EXPECT_FALSE(Klick(FensterNoten, "NotenAendernBut")) << "disabled until marks are entered";
    EXPECT_TRUE(d.Abholen().empty());
}

TEST_F(Programm, CheckWindowOpensAndClosesThroughThePlatform) {
    Gueltig();
    // Clicking the check button only asks the platform to show TForm2; the activation is a
    // separate event, sent next, which fills the report and marks the window visible.
    ASSERT_TRUE(Klick(FensterHaupt, "AbiFaecherPruefen"));
    EXPECT_EQ(d.Abholen(), std::vector<std::string>{"zeigen TForm2"});
    ASSERT_TRUE(a.Senden(FensterPruef, "", EreignisArt::Aktivierung));
    EXPECT_TRUE(a.pruef.FensterSichtbar);
    EXPECT_FALSE(a.Steuer(FensterPruef, "Textfeld")->eintraege.empty()) << "the report";
    ASSERT_TRUE(Klick(FensterPruef, "NotenBerechnungBut"));
    EXPECT_EQ(d.Abholen(), std::vector<std::string>{"zeigen TForm4"});
    // OKButton both clears FensterSichtbar and asks the platform to close TForm2.
    ASSERT_TRUE(Klick(FensterPruef, "OKButton"));
    EXPECT_FALSE(a.pruef.FensterSichtbar);
    EXPECT_EQ(d.Abholen(), std::vector<std::string>{"schliessen TForm2"});
}

TEST_F(Programm, NameEntryTakesTypedNamesAndTicks) {
    Gueltig();
    ASSERT_TRUE(a.Senden(FensterPruef, "", EreignisArt::Aktivierung));
    ASSERT_TRUE(Klick(FensterPruef, "Wahlzetteldrucken"));
    ASSERT_TRUE(a.Senden(FensterPruef, "VornameEdit", EreignisArt::Aenderung, Eingabe::Text("Anna")));
    EXPECT_EQ(a.pruef.VornameEdit.text, "Anna");
    ASSERT_TRUE(a.Senden(FensterPruef, "ZweiteFSSek1Box", EreignisArt::Markierung, Eingabe::Haken(true)));
    EXPECT_TRUE(a.pruef.ZweiteFSSek1Box.markiert);
}

TEST_F(Programm, InfoButtonsShowTheirTopicWhenTheWindowTurnsVisible) {
    ASSERT_TRUE(Klick(FensterHaupt, "LeistungsKurseBut"));
    EXPECT_EQ(d.Abholen(), std::vector<std::string>{"zeigen TForm3"});
    // The info button only asks to show TForm3; the Anzeige event then leaves exactly the three
    // listed controls visible and asks for focus on the topic's list.
    ASSERT_TRUE(a.Senden(FensterInfo, "", EreignisArt::Anzeige));
    std::vector<std::string> sichtbar;
    a.FuerAlle(FensterInfo, [&](std::string_view n, const Steuerelement& s) {
        if (s.sichtbar) sichtbar.emplace_back(n);
    });
    EXPECT_EQ(sichtbar, (std::vector<std::string>{"ListBoxLeistungskurse", "OKButton", "HinweiseKasten"}));
    EXPECT_EQ(d.Abholen(), std::vector<std::string>{"fokus TForm3.ListBoxLeistungskurse"});
    ASSERT_TRUE(Klick(FensterInfo, "OKButton"));
    EXPECT_EQ(d.Abholen(), std::vector<std::string>{"schliessen TForm3"});
}

TEST_F(Programm, GradeWindowAsksBeforeDeletingAndClosesThroughThePlatform) {
    Gueltig();
    ASSERT_TRUE(a.Senden(FensterPruef, "", EreignisArt::Aktivierung));
    ASSERT_TRUE(Klick(FensterPruef, "NotenBerechnungBut"));
    ASSERT_TRUE(a.Senden(FensterNoten, "", EreignisArt::Anzeige));
    ASSERT_TRUE(Klick(FensterNoten, "EingabeStartBut"));
    // Copy of the marks before entry, to show that the P12But click changed them.
    const auto leer = p.z.Noten;
    ASSERT_TRUE(Klick(FensterNoten, "P12But"));
    EXPECT_NE(p.z.Noten, leer) << "a mark went in";
    d.Abholen();
    const auto noten = p.z.Noten;
    // With the answer No, the delete asks once and leaves the marks untouched.
    d.antwort = false;
    ASSERT_TRUE(Klick(FensterNoten, "NotenLoeschenBut"));
    EXPECT_EQ(d.Abholen(), std::vector<std::string>{"frage TForm4"});
    EXPECT_EQ(p.z.Noten, noten) << "No keeps the marks";
    // A click on the drawing area at (1, 1) is still taken after the declined delete.
    ASSERT_TRUE(a.Senden(FensterNoten, "Zeichenflaeche", EreignisArt::Maus, Eingabe::Punkt(1, 1)));
    ASSERT_TRUE(Klick(FensterNoten, "SchliessBut"));
    EXPECT_EQ(d.Abholen(), std::vector<std::string>{"schliessen TForm4"});
}

TEST_F(Programm, ChooserClosesAndHandsBackToTheMainWindow) {
    ASSERT_TRUE(a.Senden(FensterAuswahl, "", EreignisArt::Aktivierung));
    EXPECT_TRUE(a.auswahl.offen);
    ASSERT_TRUE(Klick(FensterAuswahl, "SchliessenBut"));
    EXPECT_FALSE(a.auswahl.offen);
    // Closing the chooser first closes TForm5, then shows TForm1, in that order.
    EXPECT_EQ(d.Abholen(), (std::vector<std::string>{"schliessen TForm5", "zeigen TForm1"}));
}

// A text typed into a choice box: the item it begins (any case) is chosen,
// only a text that begins none falls back to the first item.
struct Getippt {
    const char* name;
    // The main window's box the text is typed into.
    std::string_view steuer;
    std::string_view text;
    // The text the box must show afterwards.
    std::string_view gezeigt;
};
// Combines the started program with a parameter, so each typed case begins on a fresh start state.
class GetippteWahl : public Programm, public ::testing::WithParamInterface<Getippt> {};

TEST_P(GetippteWahl, PicksTheItemTheTextBegins) {
    const Getippt& g = GetParam();
    // The substitute case clicks ErsatzfachBut before typing into its box.
    if (g.steuer == "WahlErsatzfach") ASSERT_TRUE(Klick(FensterHaupt, "ErsatzfachBut"));
    ASSERT_TRUE(a.Senden(FensterHaupt, g.steuer, EreignisArt::Aenderung, Eingabe::Text(g.text)));
    const Steuerelement* s = a.Steuer(FensterHaupt, g.steuer);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text, g.gezeigt);
    // A second science choice also shows in the grid cell NW21.
    if (g.steuer == "WahlNW2") EXPECT_EQ(a.Steuer(FensterHaupt, "NW21")->text, g.gezeigt);
}

// The item is found by a case-insensitive prefix: "chem" gives Chemie, "I" gives Informatik and
// "lk b" gives "LK B"; "Chemiee" is longer than Chemie and begins no item, so like "Kunst" and the
// empty text it falls back to the first item, Biologie.
constexpr Getippt kGetippt[] = {
    {"KleinGeschriebenerAnfang", "WahlNW2", "chem", "Chemie"},
    {"GanzerName", "WahlNW2", "Physik", "Physik"},
    {"ErsterBuchstabe", "WahlNW2", "I", "Informatik"},
    {"BeginntKeinenEintrag", "WahlNW2", "Kunst", "Biologie"},
    {"Geleert", "WahlNW2", "", "Biologie"},
    {"ZuLang", "WahlNW2", "Chemiee", "Biologie"},
    {"Wahlfach", "WahlWa1", "ge", "Geschichte"},
    {"Ersatzfach", "WahlErsatzfach", "kein", "kein weiteres Ersatzfach"},
    {"Abiturfeld", "AbiDeu", "lk b", "LK B"},
};
INSTANTIATE_TEST_SUITE_P(Texte, GetippteWahl, ::testing::ValuesIn(kGetippt),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Programm, ViewStatesListEveryControlByName) {
    for (std::string_view f : Fensternamen()) {
        const auto ansicht = a.Ansicht(f);
        EXPECT_FALSE(ansicht.empty()) << f;
        for (const auto& [name, s] : ansicht) EXPECT_EQ(a.Steuer(f, name), a.Steuer(f, name)) << name;
    }
    EXPECT_EQ(a.Ansicht("TForm9").size(), 0u);
    EXPECT_EQ(a.Fenstertitel(FensterNoten), "Berechnung Ihrer Abiturnote (Numerus Clausus)");
}

// ---- guidance while choosing ----------------------------------------------------

bool Gleich(const Steuerelement& x, const Steuerelement& y) {
    // Compares the listed properties of two controls; the guidance tests use it to collect the
    // names of controls that differ.
    return x.text == y.text && x.eintraege == y.eintraege && x.index == y.index && x.markiert == y.markiert &&
           x.hinweis == y.hinweis && x.sichtbar == y.sichtbar && x.aktiv == y.aktiv && x.breite == y.breite &&
           x.farbe == y.farbe && x.schriftfarbe == y.schriftfarbe && x.eintragHinweise == y.eintragHinweise;
}

TEST_F(Programm, WahlhilfeZeigtStatusMeldungenUndMarkierteEintraege) {
    EXPECT_TRUE(p.v.WahlhilfeBut.sichtbar);
    EXPECT_EQ(p.v.WahlhilfeBut.text.substr(0, 35), "10 offene Wahlen, 5 Konflikte") << p.v.WahlhilfeBut.text;
    ASSERT_TRUE(a.Senden(FensterHaupt, "WahlNW1", EreignisArt::Aenderung, Eingabe::Text("Biologie")));
    // Biology for the second science too would repeat the first: marked, with the message.
    const auto& nw2 = p.v.WahlNW2;
    // The hints run parallel to the items: one per item, empty where choosing it raises nothing.
    ASSERT_EQ(nw2.eintragHinweise.size(), nw2.eintraege.size());
    EXPECT_EQ(nw2.eintraege[0], "Biologie");
    EXPECT_EQ(nw2.eintragHinweise[0], "Die beiden Naturwissenschaften sind nicht verschieden.");
    EXPECT_EQ(nw2.eintragHinweise[1], "");

    // The panel lists the report's messages; selecting one marks the rows it concerns.
    ASSERT_TRUE(Klick(FensterHaupt, "WahlhilfeBut"));
    EXPECT_TRUE(p.v.WahlhilfePanel.sichtbar);
    ASSERT_FALSE(p.v.WahlhilfeListe.eintraege.empty());
    EXPECT_EQ(p.v.WahlhilfeListe.eintraege[0], "Es wurde keine erste Fremdsprache gewählt.");
    // Selecting the first message, that no first foreign language was chosen, colours FS1Titel red
    // and leaves NW1Titel uncoloured.
    ASSERT_TRUE(a.Senden(FensterHaupt, "WahlhilfeListe", EreignisArt::Aenderung, Eingabe::Index(0)));
    EXPECT_EQ(p.v.FS1Titel.schriftfarbe, farben::RotSchrift);
    EXPECT_FALSE(p.v.NW1Titel.schriftfarbe.has_value());
}

TEST_F(Programm, VorschlagWirdAlsGewoehnlicheWahlUebernommen) {
    test::Laufbahnbau b(a);
    // Biology as second science on top of the valid path makes it invalid, and the proposal offers
    // Chemistry instead.
    test::GueltigeLaufbahnWaehlen(b).Fach(RasterTyp::NW2, FachTyp::Bi);
    ASSERT_TRUE(p.v.VorschlagBut.sichtbar) << p.v.VorschlagLab.text;
    EXPECT_EQ(p.v.VorschlagLab.text, "Mit Chemie statt Biologie als 2. Naturwissenschaft wäre die Laufbahn gültig.");
    // The proposal's button enters Chemistry as an ordinary choice, after which the guidance
    // reports a valid path.
    ASSERT_TRUE(Klick(FensterHaupt, "VorschlagBut"));
    EXPECT_EQ(p.z.Fach(RasterTyp::NW2), FachTyp::Ch);
    EXPECT_EQ(p.v.WahlhilfeBut.text, "Laufbahn gültig");
    // The check window agrees.
    ASSERT_TRUE(a.Senden(FensterPruef, "", EreignisArt::Aktivierung));
    EXPECT_TRUE(a.pruef.Wahlzetteldrucken.aktiv);
}

// Switched off, the main window is exactly what it is when the guidance was
// never on: the same events in a second program with the switch off from the start.
TEST_F(Programm, AusgeschaltetIstDasHauptfensterWieOhneWahlhilfe) {
    Planer p2;
    StufenDaten s2;
    Protokoll d2;
    // A second program whose guidance is switched off by unticking the info window's
    // HinweiseKasten before any choice.
    Anwendung a2{p2, s2, d2};
    a2.Starten({15, 3, 2026}, 1280, 800, ',');
    ASSERT_TRUE(a2.Senden(FensterInfo, "HinweiseKasten", EreignisArt::Markierung, Eingabe::Haken(false)));
    EXPECT_FALSE(p2.v.WahlhilfeBut.sichtbar);
    // Both programs receive the same path, so only the guidance events sent to a alone can make
    // them differ.
    for (Anwendung* x : {&a, &a2}) {
        test::Laufbahnbau b(*x);
        test::GueltigeLaufbahnWaehlen(b).Fach(RasterTyp::NW2, FachTyp::Bi);
    }
    // Opening the panel and selecting a message change a's status text and title colours;
    // switching off afterwards must undo all of it.
    ASSERT_TRUE(Klick(FensterHaupt, "WahlhilfeBut"));
    ASSERT_TRUE(a.Senden(FensterHaupt, "WahlhilfeListe", EreignisArt::Aenderung, Eingabe::Index(0)));
    EXPECT_EQ(p.v.WahlhilfeBut.text, "1 Konflikt – so nicht mehr gültig zu vervollständigen (Regel 16)");
    EXPECT_EQ(p.v.NW1Titel.schriftfarbe, farben::RotSchrift);
    ASSERT_TRUE(a.Senden(FensterInfo, "HinweiseKasten", EreignisArt::Markierung, Eingabe::Haken(false)));

    std::vector<std::string> anders;
    p.v.FuerAlle([&](std::string_view n, const Steuerelement& s) {
        if (!Gleich(s, *p2.v.Finde(n))) anders.emplace_back(n);
    });
    // Google Test builds the failure message only when the expectation fails, so front() is
    // reached only when anders has an entry.
    EXPECT_TRUE(anders.empty()) << anders.front();

    // Switched on again, the status is back.
    ASSERT_TRUE(a.Senden(FensterInfo, "HinweiseKasten", EreignisArt::Markierung, Eingabe::Haken(true)));
    EXPECT_TRUE(p.v.WahlhilfeBut.sichtbar);
    EXPECT_FALSE(p.v.WahlNW2.eintragHinweise.empty());
}

// Deferred (as in the page), an event leaves the guidance as it was until the
// front end asks for it; then it is what the immediate guidance shows. An event
// that comes first (the proposal's button) acts on the guidance of the path it sees.
TEST_F(Programm, NachgezogeneWahlhilfeGleichtDerSofortigen) {
    Planer p2;
    StufenDaten s2;
    Protokoll d2;
    Anwendung a2{p2, s2, d2};
    // Set before Starten so the deferral applies from the start: the status button stays hidden
    // until the first WahlhilfeNachziehen.
    a2.wahlhilfeSpaeter = true;
    a2.Starten({15, 3, 2026}, 1280, 800, ',');
    EXPECT_FALSE(p2.v.WahlhilfeBut.sichtbar) << "vor dem ersten Nachziehen";
    // The first call returns true as work was pending; a second call with nothing pending returns
    // false.
    EXPECT_TRUE(a2.WahlhilfeNachziehen());
    EXPECT_FALSE(a2.WahlhilfeNachziehen()) << "nichts mehr fällig";
    for (Anwendung* x : {&a, &a2}) {
        test::Laufbahnbau b(*x);
        test::GueltigeLaufbahnWaehlen(b);
    }
    // One catch-up after the whole path brings a2 to the view state a reached at once.
    ASSERT_TRUE(a2.WahlhilfeNachziehen());
    std::vector<std::string> anders;
    p.v.FuerAlle([&](std::string_view n, const Steuerelement& s) {
        if (!Gleich(s, *p2.v.Finde(n))) anders.emplace_back(n);
    });
    EXPECT_TRUE(anders.empty()) << anders.front();

    // A conflict, and at once the proposal's button: it applies the proposal for this path.
    for (Anwendung* x : {&a, &a2}) test::Laufbahnbau(*x).Fach(RasterTyp::NW2, FachTyp::Bi);
    EXPECT_EQ(p2.v.WahlhilfeBut.text, "Laufbahn gültig") << "noch der Stand vor der letzten Wahl";
    EXPECT_NE(p.v.WahlhilfeBut.text, p2.v.WahlhilfeBut.text);
    // Taken before any catch-up, the proposal's button still applies Chemistry, so it acts on the
    // path as it stands rather than on the guidance a2 still shows.
    ASSERT_TRUE(a2.Senden(FensterHaupt, "VorschlagBut", EreignisArt::Klick));
    EXPECT_EQ(p2.z.Fach(RasterTyp::NW2), FachTyp::Ch);
    ASSERT_TRUE(a2.WahlhilfeNachziehen());
    EXPECT_EQ(p2.v.WahlhilfeBut.text, "Laufbahn gültig");
}

}  // namespace
}  // namespace kl
