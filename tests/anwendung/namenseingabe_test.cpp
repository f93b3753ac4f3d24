/*
 * Tests the name-entry step of the check window. It covers DruckFehler's checks of the names and
 * the alternative project course, the two lower-secondary language boxes with the notices and
 * print button they control, the activation that fills the panel, and the print and back buttons.
 * Each test builds a valid path with test::GueltigeLaufbahn, changes fields, runs
 * PruefFensterAktivieren on a fresh PruefAnsicht and then drives the click handlers in the order a
 * user would. The Drucker stub records which calls DruckenButClick makes and which names are
 * already stored in the planner at each call. No planner or view is shared between cases.
 */
#include "sheet/namenseingabe.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "check/pruefung.h"
#include "gemeinsam/laufbahnen.h"

namespace kl {
namespace {

using enum FachTyp;
using R = RasterTyp;

// Expected texts are compared byte for byte with what DruckFehler returns and what HilfeLab shows,
// so any change to a message's wording has to be repeated here.
constexpr std::string_view kKeinVorname = "Es wurde kein Vorname eingegeben.";
constexpr std::string_view kKeinNachname = "Es wurde kein Nachname eingegeben.";
constexpr std::string_view kKeineAlternative = "Es wurde kein alternativer Projektkurs gewählt.";
constexpr std::string_view kIdentisch = "Erstwahl nund Alternativwahl für den Projektkurs sind identisch.";
constexpr std::string_view kReferenz = "Es fehlt ein Referenzfach zum alternativen Projektkurs.";
constexpr std::string_view kAlphabet = "Vor- und Nachnamen dürfen nur Buchstaben, Leerzeichen oder - enthalten !";
constexpr std::string_view kGross = "Vor- und Nachnamen müssen mit Großbuchstaben beginnen !";
constexpr std::string_view kLeerzeichen = "Vor- und Nachnamen dürfen nicht mit Leerzeichen enden !";

// Records what "Drucken" handed on, and the names stored at that moment.
struct Drucker : WahlzettelDrucker {
    // One entry per call, in call order. Each entry carries the names read from the planner at
    // that moment, so the log also shows whether the names were stored before the hand-over.
    std::vector<std::string> aufrufe;
    // Returned by Drucken. Setting it to false acts out a cancelled print dialog and lets a test
    // check that DruckenButClick passes the result on.
    bool ergebnis = true;
    // Logs only the first name, which is enough to prove it was stored before the preparation
    // step.
    void BerechnungVorbereiten(Planer& p) override { aufrufe.push_back("Vorbereiten " + p.z.Vorname); }
    bool Drucken(Planer& p) override {
        aufrufe.push_back("Drucken " + p.z.Vorname + " " + p.z.Nachname);
        return ergebnis;
    }
};

// A valid path whose check window is open with the panel shown and a usable alternative.
struct Fenster {
    Planer p = test::GueltigeLaufbahn();
    PruefAnsicht v;
    Fenster() {
        // The valid path leaves ZweiteFSSek1 at Keine, which would show the missing-language
        // notice and disable OKBut. It also has no alternative, which DruckFehler would reject.
        // Both are set before activation.
        p.z.ZweiteFSSek1 = ZweiteFSTyp::ZweiteFS;
        p.z.AlternativPK = PKPC;
        PruefFensterAktivieren(p, v);
        // This click opens NameneingabePanel only while Wahlzetteldrucken is enabled, which the
        // activation's check of the valid path has just done.
        WahlZettelDruckenClick(v);
    }
};

// ---- names -----------------------------------------------------------------------

struct NamenFall {
    const char* name;
    std::string vorname, nachname;
    std::string_view meldung;  // empty: passes
};

// The case by its name in failure messages instead of a byte dump.
void PrintTo(const NamenFall& f, std::ostream* os) { *os << f.name; }
class Namen : public testing::TestWithParam<NamenFall> {};

// Each case starts from a default state, so any message comes from the two names. The cases fix
// the order of the checks: an empty first name is reported before an empty last name, and the
// alphabet check runs before the capital check ("anna2" gives kAlphabet). A leading space fails as
// a missing capital, not as a foreign character.
TEST_P(Namen, TestsInOrder) {
    LaufbahnZustand z;
    z.PKArt = PKArtTyp::Wahlfach;  // no project course: only the name tests apply
    // DruckFehler yields the first failing message or an empty one, so comparing with "" is how a
    // passing case is expressed.
    EXPECT_EQ(DruckFehler(z, GetParam().vorname, GetParam().nachname), GetParam().meldung);
}

// The accepted characters are fixed by these cases alone. Capitals with umlauts, lower-case é and
// ò, spaces, hyphens and the star pass. ë, É, the apostrophe, digits and the two odd byte
// sequences fail the alphabet check.
const NamenFall kNamen[] = {
    {"Bindestrich", "Anne-Marie", "Müller", ""},
    {"ZweiWorte", "Jean Luc", "Schmitz", ""},
    {"UmlautAmAnfang", "Ännchen", "Öztürk", ""},
    {"AkzenteKlein", "Zoé", "Lòpez", ""},
    {"SternIstErlaubt", "A*", "B", ""},
    {"LeererVorname", "", "", kKeinVorname},
    {"LeererNachname", "Anna", "", kKeinNachname},
    {"KleinerVorname", "anna", "Schmitz", kGross},
    {"KleinerNachname", "Anna", "schmitz", kGross},
    {"FuehrendesLeerzeichen", " Anna", "Schmitz", kGross},
    {"LeerzeichenAmEndeVorname", "Anna ", "Schmitz", kLeerzeichen},
    {"LeerzeichenAmEndeNachname", "Anna", "Schmitz ", kLeerzeichen},
    {"Trema", "Zoë", "Schmitz", kAlphabet},
    {"Ziffer", "Anna2", "Schmitz", kAlphabet},
    {"ZifferVorKleinschreibung", "anna2", "Schmitz", kAlphabet},
    {"Apostroph", "Anna", "O'Neil", kAlphabet},
    {"AkzentGross", "Élodie", "Martin", kAlphabet},
    {"Latin1Byte", "Ann\xE4", "Schmitz", kAlphabet},
    {"AbgeschnittenesUtf8", "Ann\xC3", "Schmitz", kAlphabet},
};
// The generator turns each case's name into the test name, so names in the table must stay unique
// and use only letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Namenseingabe, Namen, testing::ValuesIn(kNamen),
                         [](const testing::TestParamInfo<NamenFall>& i) { return std::string(i.param.name); });

// ---- alternative project course (steps 3 to 5) -------------------------------------------

TEST(Namenseingabe, AlternativeProjectCourseTests) {
    // aendern edits a copy of the valid path's state; meldung is the single message expected back,
    // empty for none.
    struct F {
        const char* name;
        std::function<void(LaufbahnZustand&)> aendern;
        std::string_view meldung;
    };
    // The unchanged valid path has PKSE as first choice and no alternative. So the first case gets
    // kKeineAlternative, and choosing PKSE as the alternative counts as identical to the first
    // choice.
    const F faelle[] = {
        {"keine Alternative", [](LaufbahnZustand&) {}, kKeineAlternative},
        {"gleich der Erstwahl", [](LaufbahnZustand& z) { z.AlternativPK = PKSE; }, kIdentisch},
        {"Kuenstl. Gestalten ohne Kunst",
         [](LaufbahnZustand& z) {
             z.AlternativPK = PKKG;
             // Mu in place of art in KM leaves Künstl. Gestalten without its reference subject.
             z.Fach(R::KM) = Mu;
         },
         kReferenz},
        {"Kuenstl. Gestalten mit Kunst", [](LaufbahnZustand& z) { z.AlternativPK = PKKG; }, ""},
        {"Israelprojekt mit Geschichte", [](LaufbahnZustand& z) { z.AlternativPK = PKIA; }, ""},
        {"Israelprojekt ohne Englisch und Geschichte",
         [](LaufbahnZustand& z) {
             z.AlternativPK = PKIA;
             // GW and FS1 are both overwritten, so the path keeps neither history nor English.
             z.Fach(R::GW) = Sw;
             z.Fach(R::FS1) = F7;
         },
         kReferenz},
        {"Asienprojekt mit Englisch als Wahlfach in Q",
         [](LaufbahnZustand& z) {
             z.AlternativPK = PKAP;
             z.Fach(R::GW) = Sw;
             z.Fach(R::FS1) = F7;
             z.Fach(R::Wa1) = E5;
             // With PKArt Beides, the Wa1 elective holding E5 is accepted as the reference, so no
             // message is expected.
             z.PKArt = PKArtTyp::Beides;
         },
         ""},
        {"Wahlfach statt Projektkurs", [](LaufbahnZustand& z) { z.PKArt = PKArtTyp::Wahlfach; }, ""},
        {"Namen erst nach dem Projektkurs", [](LaufbahnZustand&) {}, kKeineAlternative},
    };
    for (const F& f : faelle) {
        LaufbahnZustand z = test::GueltigeLaufbahn().z;
        f.aendern(z);
        // Only the last case gets a lower-case first name. Because it still expects
        // kKeineAlternative, the alternative checks must run before the name checks.
        const bool nameFalsch = std::string_view(f.name) == "Namen erst nach dem Projektkurs";
        EXPECT_EQ(DruckFehler(z, nameFalsch ? "anna" : "Anna", "Schmitz"), f.meldung) << f.name;
    }
}

// ---- lower-secondary languages ------------------------------------------------------------

struct SprachFall {
    const char* name;
    std::function<void(LaufbahnZustand&)> aendern;
    std::uint8_t wert;  // ZweiteFSSek1 before activation
    // Byte expected in ZweiteFSSek1 after activation. As the last case shows, activation replaces
    // a byte outside the known options with 0.
    std::uint8_t gespeichert;
    // The one notice expected to be visible, or none. Every other notice must stay hidden.
    std::optional<Hinweis> hinweis;
    bool drucken;
};

// The case by its name in failure messages instead of a byte dump.
void PrintTo(const SprachFall& f, std::ostream* os) { *os << f.name; }
class Sprachen : public testing::TestWithParam<SprachFall> {};

TEST_P(Sprachen, NoticeAndPrintButton) {
    Planer p = test::GueltigeLaufbahn();  // E5, F7 as first elective, no Italian
    GetParam().aendern(p.z);
    PruefAnsicht v;
    // OKBut starts in the opposite of the expected state, so the check at the end proves that
    // activation set it.
    v.OKBut.aktiv = !GetParam().drucken;
    p.z.ZweiteFSSek1 = AusByte<ZweiteFSTyp>(GetParam().wert);
    PruefFensterAktivieren(p, v);
    EXPECT_EQ(Byte(p.z.ZweiteFSSek1), GetParam().gespeichert);
    // Looping over all HinweisAnzahl notices also catches an extra notice that is shown.
    for (int h = 0; h < HinweisAnzahl; ++h) {
        const auto hw = static_cast<Hinweis>(h);
        EXPECT_EQ(HinweisMemo(v, hw).sichtbar, GetParam().hinweis == hw) << "notice " << h;
    }
    EXPECT_EQ(v.OKBut.aktiv, GetParam().drucken);
}

void FS1I0(LaufbahnZustand& z) { z.Fach(R::FS1) = I0; }
void Wa1I9(LaufbahnZustand& z) { z.Fach(R::Wa1) = I9; }
void Wa2I9NachEF1Ab(LaufbahnZustand& z) {
    z.Fach(R::Wa2) = I9;
    z.AbwahlEF = AbwahlEFTyp::NachEF1;  // VK10Art 2: the second elective ends after EF.1
}
void Wa1I0OhneQ(LaufbahnZustand& z) { z.Fach(R::Wa1) = I0; }  // PKArt 0: ends after EF
// Unlike Wa1I0OhneQ, PKArt Wahlfach carries Wa1 into Q, so I0 there counts as a new second
// language.
void Wa1I0InQ(LaufbahnZustand& z) {
    z.Fach(R::Wa1) = I0;
    z.PKArt = PKArtTyp::Wahlfach;
}
void Nichts(LaufbahnZustand&) {}

// Wert 0 passes with I0 in FS1, but fails when the same language sits in a Wa1 that ends after EF.
// A byte of 7, as from a damaged file, is stored as 0 and treated like 0.
const SprachFall kSprachen[] = {
    {"BeideMitI0", FS1I0, 3, 3, Hinweis::I0falschgewaehlt, false},
    {"BeideOhneI0", Nichts, 3, 3, std::nullopt, true},
    {"ZweiteFSMitI9", Wa1I9, 1, 1, Hinweis::I9falschgewaehlt, false},
    {"ZweiteFSOhneI9", Nichts, 1, 1, std::nullopt, true},
    // T ignores the drop after EF.1, I9Gewaehlt does not.
    {"ZweiteFSMitI9NurInEF1", Wa2I9NachEF1Ab, 1, 1, Hinweis::I9falschgewaehlt, false},
    {"I9MitI9", Wa1I9, 2, 2, std::nullopt, true},
    {"I9OhneI9", Nichts, 2, 2, Hinweis::keinI9, false},
    {"I9MitI9NurInEF1", Wa2I9NachEF1Ab, 2, 2, Hinweis::keinI9, false},
    {"KeineMitI9", Wa1I9, 0, 0, Hinweis::I9falschgewaehlt, false},
    {"KeineMitNeuerFS", FS1I0, 0, 0, std::nullopt, true},
    {"KeineMitNeuerFSAlsWahlfachInQ", Wa1I0InQ, 0, 0, std::nullopt, true},
    {"KeineMitNeuerFSNurInEF", Wa1I0OhneQ, 0, 0, Hinweis::keinezweiteFS, false},
    {"KeineOhneAlles", Nichts, 0, 0, Hinweis::keinezweiteFS, false},
    {"UnbekannterWertAusDatei", Nichts, 7, 0, Hinweis::keinezweiteFS, false},
};
INSTANTIATE_TEST_SUITE_P(Namenseingabe, Sprachen, testing::ValuesIn(kSprachen),
                         [](const testing::TestParamInfo<SprachFall>& i) { return std::string(i.param.name); });

TEST(Namenseingabe, TickingTheFirstBoxLiftsTheNotice) {
    Planer p = test::GueltigeLaufbahn();
    PruefAnsicht v;
    // Before the panel is prepared a click does nothing.
    v.ZweiteFSSek1Box.markiert = true;
    ZweiteFSSek1BoxClick(p, v);
    EXPECT_EQ(p.z.ZweiteFSSek1, ZweiteFSTyp::Keine);

    v.ZweiteFSSek1Box.markiert = false;
    // The box follows ZweiteFSSek1, which is still Keine, so the missing-language notice shows and
    // OKBut is disabled.
    PruefFensterAktivieren(p, v);
    EXPECT_TRUE(v.keinezweiteFSMemo.sichtbar);
    EXPECT_FALSE(v.OKBut.aktiv);

    v.ZweiteFSSek1Box.markiert = true;
    // Each click writes the state and re-evaluates the notices and OKBut at once, without another
    // activation.
    ZweiteFSSek1BoxClick(p, v);
    EXPECT_EQ(p.z.ZweiteFSSek1, ZweiteFSTyp::ZweiteFS);
    EXPECT_FALSE(v.keinezweiteFSMemo.sichtbar);
    EXPECT_TRUE(v.OKBut.aktiv);

    v.I9Sek1Box.markiert = true;
    // Ticking both boxes gives Beide. With no I0 in the valid path this raises no notice and OKBut
    // stays enabled.
    I9Sek1BoxClick(p, v);
    EXPECT_EQ(p.z.ZweiteFSSek1, ZweiteFSTyp::Beide);
    EXPECT_TRUE(v.OKBut.aktiv);
}

// ---- activation ---------------------------------------------------------------------------

TEST(Namenseingabe, ActivationPreparesPanelAndRunsTheCheck) {
    Planer p = test::GueltigeLaufbahn();
    p.z.Vorname = "Anna";
    p.z.Nachname = "Schmitz";
    p.z.ZweiteFSSek1 = ZweiteFSTyp::ZweiteFS;
    p.z.AlternativPK = PKPC;
    PruefAnsicht v;
    v.NameneingabePanel.sichtbar = true;  // left open before switching to the grade window
    // Slot 2 is moved away and slot 0 is set, to show that activation gives every notice slot the
    // position of slot 0.
    v.HinweisPlatz[2] = Platz{0, 0};
    v.HinweisPlatz[0] = Platz{40, 440};
    PruefFensterAktivieren(p, v);

    EXPECT_FALSE(v.NameneingabePanel.sichtbar);
    EXPECT_TRUE(v.FensterSichtbar);
    EXPECT_EQ(p.a.StartModus, StartModusTyp::NachPruefung);
    EXPECT_EQ(v.VornameEdit.text, "Anna");
    EXPECT_EQ(v.NachnameEdit.text, "Schmitz");
    for (const Platz& platz : v.HinweisPlatz) EXPECT_EQ(platz, (Platz{40, 440}));
    EXPECT_TRUE(v.ZweiteFSSek1Box.markiert);
    EXPECT_FALSE(v.I9Sek1Box.markiert);
    EXPECT_TRUE(v.PanelBereit);

    EXPECT_TRUE(v.AlternativPKCombo.sichtbar);
    // Six project courses in this order; index 4 is Podcast, which the next test picks.
    EXPECT_EQ(v.AlternativPKCombo.eintraege,
              (std::vector<std::string>{"Schüler experi.", "Schülerfirma", "Künstl. Gestalten", "Lerntraining",
                                        "Podcast", "Theater und Lit."}));
    EXPECT_EQ(v.AlternativPKCombo.text, "Podcast");
    EXPECT_EQ(v.PKEdit.text, "Podcast");
    // Once an alternative exists, the second label names the first choice; compare the text shown
    // without one.
    EXPECT_EQ(v.PKLab2.text, "überbelegt ist (Erstwahl für den Projektkurs ist Schüler experi.):");

    // 16 lines are the heading plus 15 summary lines, the count a passing check leaves.
    EXPECT_EQ(v.FehlerZahl, 16);
    EXPECT_TRUE(v.Wahlzetteldrucken.aktiv);
}

TEST(Namenseingabe, WithoutAlternativeTheComboOnlySuggestsTheFirstEntry) {
    Planer p = test::GueltigeLaufbahn();
    p.z.ZweiteFSSek1 = ZweiteFSTyp::ZweiteFS;
    PruefAnsicht v;
    // A leftover PKEdit text is cleared when no alternative is stored.
    v.PKEdit.text = "alt";
    PruefFensterAktivieren(p, v);
    EXPECT_EQ(v.AlternativPKCombo.text, "Schüler experi.");
    // Index -1 with the first entry's text means the combo only suggests. AlternativPK stays leer
    // until an entry is picked.
    EXPECT_EQ(v.AlternativPKCombo.index, -1);
    EXPECT_EQ(v.PKEdit.text, "");
    EXPECT_EQ(v.PKLab2.text, "überbelegt ist: bisher keine Alternativwahl getroffen");
    EXPECT_EQ(p.z.AlternativPK, leer);

    v.VornameEdit.text = "Anna";
    v.NachnameEdit.text = "Schmitz";
    Drucker d;
    // The suggestion is not taken over, so printing is refused and the missing-alternative message
    // appears in HilfeLab.
    EXPECT_FALSE(DruckenButClick(p, v, d));
    EXPECT_EQ(v.HilfeLab.text, kKeineAlternative);

    // Picking "Podcast" takes it over.
    v.AlternativPKCombo.Waehle(4);
    // The change handler copies the picked entry into AlternativPK, PKEdit and the second label.
    AlternativPKComboChange(p, v);
    EXPECT_EQ(p.z.AlternativPK, PKPC);
    EXPECT_EQ(v.PKEdit.text, "Podcast");
    EXPECT_EQ(v.PKLab2.text, "überbelegt ist (Erstwahl für den Projektkurs ist Schüler experi.):");

    // A typed text that is no item selects the first item.
    v.AlternativPKCombo.text = "Theater";
    // Text that matches no entry, with index -1, falls back to entry 0, which the handler stores
    // as PKSE.
    v.AlternativPKCombo.index = -1;
    AlternativPKComboChange(p, v);
    EXPECT_EQ(v.AlternativPKCombo.text, "Schüler experi.");
    EXPECT_EQ(p.z.AlternativPK, PKSE);
}

TEST(Namenseingabe, ElectiveInsteadOfProjectCourseHidesTheAlternative) {
    Planer p = test::GueltigeLaufbahn();
    p.z.PKArt = PKArtTyp::Wahlfach;
    PruefAnsicht v;
    PruefFensterAktivieren(p, v);
    // When PKArt is Wahlfach, all five controls of the alternative are hidden together.
    for (const Steuerelement* s : {&v.AlternativPKCombo, &v.PKUebLab, &v.PKLab1, &v.PKLab2, &v.PKEdit}) {
        EXPECT_FALSE(s->sichtbar);
    }
}

// ---- printing and going back ------------------------------------------------------------------

TEST(Namenseingabe, PrintStoresNamesPreparesGradesAndPrints) {
    Fenster f;
    f.v.VornameEdit.text = "Anne-Marie";
    f.v.NachnameEdit.text = "Müller";
    // The help line is shown beforehand, so its hidden state afterwards proves that a passing
    // check clears it.
    f.v.HilfeLab.sichtbar = true;
    Drucker d;
    EXPECT_TRUE(DruckenButClick(f.p, f.v, d));
    // The names are stored before BerechnungVorbereiten runs, and preparation comes before
    // printing.
    EXPECT_EQ(d.aufrufe, (std::vector<std::string>{"Vorbereiten Anne-Marie", "Drucken Anne-Marie Müller"}));
    EXPECT_FALSE(f.v.HilfeLab.sichtbar);
    EXPECT_FALSE(f.v.NameneingabePanel.sichtbar);

    // With a current grade estimate the table is printed as it stands.
    f.p.z.NotenBerechnet = 1;
    d.aufrufe.clear();
    d.ergebnis = false;  // dialog cancelled
    // DruckenButClick returns what Drucken returned.
    EXPECT_FALSE(DruckenButClick(f.p, f.v, d));
    EXPECT_EQ(d.aufrufe, (std::vector<std::string>{"Drucken Anne-Marie Müller"}));
}

TEST(Namenseingabe, FaultShowsHelpLineAndStoresNothing) {
    Fenster f;
    // A stored first name that must survive the failed check.
    f.p.z.Vorname = "Alt";
    f.v.VornameEdit.text = "Zoë";
    f.v.NachnameEdit.text = "Schmitz";
    Drucker d;
    EXPECT_FALSE(DruckenButClick(f.p, f.v, d));
    EXPECT_TRUE(f.v.HilfeLab.sichtbar);
    EXPECT_EQ(f.v.HilfeLab.text, kAlphabet);
    EXPECT_EQ(f.p.z.Vorname, "Alt");
    EXPECT_EQ(f.p.z.Nachname, "");
    // The panel stays open so the entry can be corrected.
    EXPECT_TRUE(f.v.NameneingabePanel.sichtbar);
    EXPECT_TRUE(d.aufrufe.empty());
}

TEST(Namenseingabe, DisabledPrintButtonDoesNothing) {
    Fenster f;
    f.v.VornameEdit.text = "Anna";
    f.v.NachnameEdit.text = "Schmitz";
    f.v.ZweiteFSSek1Box.markiert = false;  // contradicts the path: no second language, no Italian
    ZweiteFSSek1BoxClick(f.p, f.v);
    // ASSERT stops the test here if the button is still enabled, because the rest would then test
    // nothing.
    ASSERT_FALSE(f.v.OKBut.aktiv);
    Drucker d;
    EXPECT_FALSE(DruckenButClick(f.p, f.v, d));
    EXPECT_TRUE(d.aufrufe.empty());
    // Nothing is stored either, not only nothing printed.
    EXPECT_EQ(f.p.z.Vorname, "");
}

TEST(Namenseingabe, BackStoresNamesUntestedAndCutTo50Characters) {
    struct F {
        std::string eingabe, gespeichert;
    };
    // 60 single-byte x are cut to 50 bytes. Each ü takes two bytes in UTF-8, so ue50 is 100 bytes:
    // the cut counts characters, not bytes.
    const std::string sechzig(60, 'x');
    std::string ue60, ue50;
    for (int i = 0; i < 60; ++i) ue60 += "ü";
    for (int i = 0; i < 50; ++i) ue50 += "ü";
    const F faelle[] = {
        {sechzig, std::string(50, 'x')},
        {ue60, ue50},
        {"zoë 2 ", "zoë 2 "},               // no tests on the way back
        {"Anna\xF0\x9F\x98\x80", "Anna?"},  // no single-byte character for it
        {"Ann\xE4", "Ann?"},                // no valid UTF-8
        {"Ž€‰", "Ž€‰"},                     // Windows-1252 beyond Latin-1
    };
    for (const F& fall : faelle) {
        Fenster f;
        f.v.NachnameEdit.text = fall.eingabe;
        f.v.VornameEdit.text = "Anna";
        // Going back takes the names as typed, with no DruckFehler tests. It only limits them to
        // 50 characters, stores characters it cannot hold as '?', and closes the window.
        ZurueckButClick(f.p, f.v);
        EXPECT_EQ(f.p.z.Nachname, fall.gespeichert);
        EXPECT_EQ(f.p.z.Vorname, "Anna");
        EXPECT_FALSE(f.v.FensterSichtbar);
    }
}

}  // namespace
}  // namespace kl
