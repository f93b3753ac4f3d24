#include <gtest/gtest.h>

#include "core/kontrast.h"
#include "gemeinsam/aufzeichnende_flaeche.h"
#include "grades/beispiele.h"
#include "grades/notenausgabe.h"
#include "grades/noteneingabe.h"

namespace kl {
namespace {

using test::Aufruf;
using test::AufzeichnendeFlaeche;
using test::Schueler;

constexpr Farbe kHellgruen{180, 250, 170};
constexpr Farbe kDunkelgruen = farben::GruenGrund;

AufzeichnendeFlaeche Zeichnen(const Schueler& s) {
    AufzeichnendeFlaeche f(849, 635);
    Bildschirmausgabe(f, s.z, s.nb, ',');
    return f;
}

// The filled rectangle whose top-left corner is (x, y), if any.
const Aufruf* RechteckBei(const AufzeichnendeFlaeche& f, double x, double y) {
    for (const auto& a : f.aufrufe) {
        if (a.art == Aufruf::Rechteck && a.x1 == x && a.y1 == y) return &a;
    }
    return nullptr;
}

const Aufruf* TextBei(const AufzeichnendeFlaeche& f, double x, double y) {
    for (const auto& a : f.aufrufe) {
        if (a.art == Aufruf::Text && a.x1 == x && a.y1 == y) return &a;
    }
    return nullptr;
}

TEST(NotenBildschirm, KopfUndGitter) {
    Schueler s = test::TypischerSchueler();
    StartzustandSetzen(s.z, s.nb);
    const auto f = Zeichnen(s);
    const Aufruf* kopf = TextBei(f, 20, 10);
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->text, "Insgesamt 11 Fächer in Q1 und Q2  -  Prüfungsordnung APO-GOSt(B)10/G8");
    EXPECT_EQ(kopf->schrift.punkt, 16);
    const std::array<const char*, 4> spalten{"Q1.1", "Q1.2", "Q2.1", "Q2.2"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextBei(f, 321 + 60 * i, 40)->text, spalten[i]);
    EXPECT_EQ(TextBei(f, 562, 54)->text, "prüfung");
    EXPECT_EQ(TextBei(f, 622, 54)->schrift.punkt, 10);
    int senkrecht = 0;
    for (const auto& a : f.aufrufe) {
        if (a.art == Aufruf::Linie && a.x1 == a.x2 && a.y1 == 40 && a.y2 == 30 * 11 + 69) ++senkrecht;
    }
    EXPECT_EQ(senkrecht, 9);
    // Name cells by group, kind cells of exam subjects aqua.
    EXPECT_EQ(RechteckBei(f, 22, 70)->farbe, farben::Rot);          // Englisch
    EXPECT_EQ(RechteckBei(f, 22, 190)->farbe, farben::GruenGrund);  // Mathematik
    EXPECT_EQ(RechteckBei(f, 22, 340)->farbe, farben::Fuchsia);     // project course
    EXPECT_EQ(RechteckBei(f, 262, 100)->farbe, farben::Aqua);       // LK Biologie
    EXPECT_EQ(RechteckBei(f, 262, 70), nullptr);                    // Englisch: no exam
    EXPECT_EQ(TextBei(f, 262, 100)->text, "LK");
    EXPECT_EQ(TextBei(f, 262, 340)->text, "PJK");
    EXPECT_EQ(TextBei(f, 23, 370)->text, "Geschichte");
}

TEST(NotenBildschirm, TextblockBeginntUnterDerTabelle) {
    for (int n : {9, 14}) {
        Schueler s = test::VierzehnFaecher();
        // The text block starts at 30 * n + 85. For n = 9 that is 270 + 85 = 355, and for n = 14
        // it is 420 + 85 = 505.
        s.z.NotenKursZahl = n;
        StartzustandSetzen(s.z, s.nb);
        EingabeStartButClick(s.z, s.nb);
        const auto f = Zeichnen(s);
        // A variable number of rows must move this line. A fixed y would pass for one of the two
        // counts and fail the other.
        const Aufruf* z1 = f.FindeText("Ändern Sie Ihre Noten und berechnen Sie anschließend Ihre Abiturnote!");
        ASSERT_NE(z1, nullptr);
        EXPECT_EQ(z1->y1, n == 9 ? 355 : 505);
        EXPECT_EQ(z1->schrift.punkt, 12);
        const Aufruf* z4 = f.FindeText("Noch " + std::to_string(s.nb.ansicht.FehlendeNoten) + " fehlende Noten");
        ASSERT_NE(z4, nullptr);
        // The fourth line stands 60 below the first, so the lines are 20 apart, as in the tests
        // that read y0 + 20 and y0 + 40.
        EXPECT_EQ(z4->y1, z1->y1 + 60);
    }
}

// The two dropped marks must be set before StartzustandSetzen and EingabeStartButClick. The marker
// is placed afterwards, directly on the view, so the entry state does not move it back to the
// first cell.
TEST(NotenBildschirm, EingabeZeigtMarkeRotUndFehlendeNotenLeer) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(10, 10, 10);
    s.z.Noten[1][0] = -1;  // Englisch Q1.2 missing
    s.z.Noten[2][0] = 3;   // a deficit
    StartzustandSetzen(s.z, s.nb);
    EingabeStartButClick(s.z, s.nb);
    s.nb.ansicht.MarkeKurs = 2;
    s.nb.ansicht.MarkeSlot = 5;
    const auto f = Zeichnen(s);
    // (382, 69) is row 1, slot 2: x = 320 + 60 + 2 and y = 30 + 39. The missing mark leaves the
    // cell light green, and no text is drawn at (383, 68).
    EXPECT_EQ(RechteckBei(f, 382, 69)->farbe, kHellgruen);
    EXPECT_EQ(TextBei(f, 383, 68), nullptr);
    // MarkeKurs 2 and MarkeSlot 5 give x = 320 + 240 + 2 = 562 and y = 60 + 39 = 99, so the marker
    // replaces the exam cell's colour with red.
    EXPECT_EQ(RechteckBei(f, 562, 99)->farbe, farben::Rot);  // marker: exam of entry 2
    EXPECT_EQ(RechteckBei(f, 562, 69), nullptr);             // Englisch has no exam cell
    // Slot 3 of row 1 is at x = 443. A deficit is drawn bold, and its record carries the
    // light-green cell background. An underline runs at y = 93 from x = 445.
    const Aufruf* defizit = TextBei(f, 443, 68);
    ASSERT_NE(defizit, nullptr);
    EXPECT_EQ(defizit->text, "3");
    EXPECT_TRUE(defizit->schrift.fett);
    EXPECT_EQ(defizit->farbe, kHellgruen);
    bool unterstrichen = false;
    for (const auto& a : f.aufrufe) {
        if (a.art == Aufruf::Linie && a.x1 == 445 && a.y1 == 93 && a.y2 == 93) unterstrichen = true;
    }
    EXPECT_TRUE(unterstrichen);
    EXPECT_EQ(TextBei(f, 443, 98)->schrift.fett, false);
}

TEST(NotenBildschirm, NachAuswertungFarbenNachZaehlartUndKlammern) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(10, 12, 11);
    s.Noten(6, {3, 10, 10, 10, -1});  // Sport Q1.1 with 3 points is not counted
    AbiturNoteBerechnenButClick(s.z, s.nb);
    ASSERT_EQ(s.Art(6, 1), ZählartTyp::Belegt);
    AufzeichnendeFlaeche f(849, 635);
    f.mass = [](std::string_view t, const SchriftArt& s) { return 7.0 * static_cast<double>(t.size()) * s.punkt / 14; };
    Bildschirmausgabe(f, s.z, s.nb, ',');
    // The bracketed mark of row 6, slot 1 is drawn at y = 220, which is row y + 40. Marks without
    // brackets are drawn at y + 38.
    const Aufruf* klammer = TextBei(f, 323, 220);
    ASSERT_NE(klammer, nullptr);
    EXPECT_EQ(klammer->text, "(3) ");
    EXPECT_EQ(klammer->schrift.punkt, 14);
    EXPECT_TRUE(klammer->schrift.fett);
    EXPECT_EQ(klammer->farbe, kDunkelgruen);
    bool unterstrichen = false;
    for (const auto& a : f.aufrufe) {
        if (a.art == Aufruf::Linie && a.y1 == 30 * 6 + 65 && a.x1 == 325 + 7 && a.x2 == 325 + 7 + 7)
            unterstrichen = true;
    }
    EXPECT_TRUE(unterstrichen);
    // Once the evaluation has run, cell colours show how each course counts. Grey is a counted LK
    // mark, aqua its exam, and red the Mathematik row. Averages stand at x = 623 with ',' as
    // separator, and Sport has none.
    EXPECT_EQ(RechteckBei(f, 322, 99)->farbe, (Farbe{230, 230, 230}));  // LK Biologie
    EXPECT_EQ(RechteckBei(f, 562, 99)->farbe, farben::Aqua);            // its exam
    EXPECT_EQ(RechteckBei(f, 322, 189)->farbe, farben::Rot);            // Mathematik (Ab3)
    EXPECT_EQ(TextBei(f, 623, 98)->text, "12,00");                      // average of the LK
    EXPECT_EQ(TextBei(f, 623, 188)->text, "10,00");                     // Ab3
    EXPECT_EQ(TextBei(f, 623, 218), nullptr);                           // Sport: none
    const Aufruf* zeile1 = TextBei(f, 20, 30 * 11 + 85);
    ASSERT_NE(zeile1, nullptr);
    // rfind with start 0 returning 0 means that the line begins with this text.
    EXPECT_EQ(zeile1->text.rfind("Abitur bestanden mit der Abiturnote (Numerus Clausus) ", 0), 0u);
    EXPECT_TRUE(zeile1->schrift.fett);
}

// Text blocks from result values set directly.
Schueler Ausgewertet(int infoSeite) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(10, 10, 10);
    s.nb.ansicht.Ausgewertet = 1;
    s.nb.ansicht.InfoSeite = static_cast<std::uint8_t>(infoSeite);
    s.nb.ergebnis.Stand = Auswertungsstand::Berechnet;
    return s;
}

// Collects every text at or below the block start, in drawing order, one entry per run. Runs on
// the same line are not joined.
std::vector<std::string> Zeilen(const AufzeichnendeFlaeche& f, int n) {
    std::vector<std::string> r;
    for (const auto* a : f.Texte()) {
        if (a->y1 >= 30 * n + 85) r.push_back(a->text);
    }
    return r;
}

TEST(NotenTextblock, NichtGewerteteKurse) {
    Schueler s = Ausgewertet(1);
    // With 40 courses of which 38 must appear, 40 - 38 = 2 may be struck, and 3 - 2 = 1 voluntary
    // course must stay. With 38 courses, none may be struck and all 3 must stay.
    s.nb.satz.W.KurseGesamt = 40;
    s.nb.satz.W.NichtGewertet = 5;
    s.nb.satz.W.FreiwZahl = 3;
    EXPECT_EQ(
        Zeilen(Zeichnen(s), 11),
        (std::vector<std::string>{
            "Bei insgesamt 40 belegten Kursen müssen mind. 38 auf dem Abiturzeuignis erscheinen",
            "Hell- oder dunkelgrün dargestelte Grundkurse gehen nicht in Ihre Abiturwertung ein, sie erscheinen in "
            "Klammern.",
            "Die 2 dunkelgrün dargestellten Pflichtkurse müssen in jedem Fall auf dem Abiturzeugnis erscheinen.",
            "Von den 3 hellgrün dargestellten freiwilligen GKs muss mindestens 1 GK auf dem Abiturzeugnis erscheinen.",
            "Bis zu 2 der hellgrün markierten GKs können von Ihnen auf Wunsch auf dem Abiturzeugnis gestrichen werden.",
        }));
    s.nb.satz.W.KurseGesamt = 38;
    const auto z = Zeilen(Zeichnen(s), 11);
    EXPECT_EQ(
        z[3],
        "Von den 3 hellgrün dargestellten freiwilligen GKs müssen mindestens 3 GKs auf dem Abiturzeugnis erscheinen.");
    EXPECT_EQ(z[4], "Kein GK kann von Ihnen auf dem Abiturzeugnis gestrichen werden.");
}

TEST(NotenTextblock, DefiziteOhneZaehlendes) {
    Schueler s = Ausgewertet(2);
    auto& w = s.nb.satz.W;
    w.PunkteBlock1 = 452;
    w.Block1Schnitt = 11.3L;
    w.GKGewertet = 28;
    w.PunkteGK = 300;
    w.PunkteLK = 176;
    w.DefiziteGK = 1;
    w.ZulassungErreicht = 1;
    const auto f = Zeichnen(s);
    // For 11 rows this is 330 + 85 = 415.
    const int y0 = 30 * 11 + 85;
    EXPECT_EQ(TextBei(f, 20, y0)->text,
              "Gesamtpunkte in Block 1: 452, Durchschnittspunktzahl in Block 1: 11,30 Punkte   Zugelassen");
    EXPECT_EQ(TextBei(f, 20, y0 + 20)->text,
              "Vornote: 1,9 bei 44 Wertungskursen (LKs werden auch hier doppelt gezählt)");
    const std::string gk = "GK-Bereich: 300 Punkte, ";
    EXPECT_EQ(TextBei(f, 20, y0 + 40)->text, gk);
    // The second run starts after the first at 6 per byte, that is 0.5 × 12 points. "GK-Bereich:
    // 300 Punkte, " is 24 bytes, so it starts at x = 20 + 144 = 164, in orange.
    const Aufruf* weiter = TextBei(f, 20 + 6.0 * static_cast<double>(gk.size()), y0 + 40);
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(weiter->text, " 1 GK-Defizit , davon kein zählendes GK-Defizit");
    EXPECT_EQ(weiter->schrift.farbe, farben::OrangeSchrift);
    EXPECT_EQ(TextBei(f, 20, y0 + 80), nullptr);  // no counted deficit: no line 5
}

TEST(NotenTextblock, PruefungenZuSchlecht) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(10, 10, 3);
    s.Noten(7, {10, 10, 10, 10, 4});
    AbiturNoteBerechnenButClick(s.z, s.nb);
    AbiturPruefungenButClick(s.nb);
    const auto f = Zeichnen(s);
    const int y0 = 30 * 11 + 85;
    EXPECT_EQ(TextBei(f, 20, y0)->text, "Abitur nicht bestanden! (Ergebnisse der Abiturprüfungen zu schlecht)");
    EXPECT_EQ(TextBei(f, 20, y0)->schrift.farbe, farben::RotSchrift);
    EXPECT_EQ(
        TextBei(f, 20, y0 + 40)->text,
        "0 Abiturfächer mit mind. ausreichender Note (5 Punkte) in der Abiturprüfung, (mind. 2 Fächer notwendig)");
    EXPECT_EQ(TextBei(f, 20, y0 + 40)->schrift.farbe, farben::RotSchrift);
    EXPECT_EQ(TextBei(f, 20, y0 + 60)->text, "65 Punkte im Abiturbereich (mind. 100 Punkte notwendig)");
    // In the counted-courses view the heading is drawn with a blank before "!", so that view is
    // checked with its own expected text.
    GewerteteKurseButClick(s.nb);
    EXPECT_EQ(TextBei(Zeichnen(s), 20, y0)->text,
              "Abitur nicht bestanden ! (Ergebnisse der Abiturprüfungen zu schlecht)");
}

TEST(NotenTextblock, HinweisImStartzustand) {
    Schueler s = test::TypischerSchueler();
    StartzustandSetzen(s.z, s.nb);
    const auto f = Zeichnen(s);
    const int y0 = 30 * 11 + 85;
    // In the start state a yellow box spans (20, 415) to (830, 515). Its fifth line is 10 points,
    // and the text record carries yellow as its opaque background.
    const Aufruf* feld = RechteckBei(f, 20, y0);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->x2, 830);
    EXPECT_EQ(feld->y2, y0 + 100);
    EXPECT_EQ(feld->farbe, farben::Gelb);
    const Aufruf* z5 = TextBei(f, 20, y0 + 80);
    ASSERT_NE(z5, nullptr);
    EXPECT_EQ(z5->schrift.punkt, 10);
    EXPECT_EQ(z5->farbe, farben::Gelb);
}

// Sport is replaced by no subject and religion is dropped after Q1.2, so no grade can be computed.
// Each of the info pages 0 to 3 must then show exactly one line, and that line gives the reason.
TEST(NotenTextblock, OhneWertungKlareZeileStattNote) {
    Schueler s = test::TypischerSchueler();
    s.z.ErsatzfachAktiv = ErsatzfachTyp::An;
    s.z.Fach(RasterTyp::Sp) = FachTyp::leer;
    s.z.AbwahlEt = AbwahlTyp::NachQ12;
    s.Aufbauen();
    s.AlleNoten(10, 10, 10);
    AbiturNoteBerechnenButClick(s.z, s.nb);
    for (int seite = 0; seite <= 3; ++seite) {
        s.nb.ansicht.InfoSeite = static_cast<std::uint8_t>(seite);
        const auto z = Zeilen(Zeichnen(s), 11);
        ASSERT_EQ(z.size(), 1u) << seite;
        EXPECT_EQ(z[0].rfind("Keine Abiturnote berechenbar: ", 0), 0u);
    }
    // No classification to show: the marks stand in the plain taken colour, without brackets.
    const auto f = Zeichnen(s);
    // Without a classification there are no brackets, so the mark stays at y + 38 (68 for row 1)
    // on light green.
    EXPECT_EQ(RechteckBei(f, 322, 69)->farbe, kHellgruen);
    EXPECT_EQ(TextBei(f, 323, 68)->text, "10");
}

// The form for small screens shows what the drawn table shows: in each state
// the same taken cells with their colours and marks, the same averages and the
// same text block, line by line.
struct FormularFall {
    // name becomes the test name. vorbereiten brings the student into the state under test before
    // anything is drawn.
    const char* name;
    void (*vorbereiten)(Schueler&);
};

class Notenformular : public ::testing::TestWithParam<FormularFall> {};

TEST_P(Notenformular, ZeigtWasDieTabelleZeigt) {
    Schueler s = test::TypischerSchueler();
    GetParam().vorbereiten(s);
    const auto f = Zeichnen(s);
    // Drawing, form and words are built from the same s. Each comparison below therefore checks
    // the three renderings of one state against each other.
    const kl::Notenformular fo = NotenformularBilden(s.z, s.nb, ',');
    // A screen reader hears a choice named as the table in words names its cell.
    const NotenInWorten w = NotenTabelleInWorten(s.z, s.nb, ',', 849, 635);
    // The row checks below assume the drawing's grid of 30 per row, with row k at y = 30k + 40.
    const int n = static_cast<int>(fo.zeilen.size());
    ASSERT_EQ(n, 11);
    ASSERT_EQ(w.zeilen.size(), fo.zeilen.size());
    EXPECT_EQ(TextBei(f, 20, 10)->text, fo.kopf);
    EXPECT_EQ(fo.spalten[0], "Q1.1");
    EXPECT_EQ(fo.spalten[4], "Abiturprüfung");
    for (int k = 1; k <= n; ++k) {
        const FormularZeile& z = fo.zeilen[static_cast<std::size_t>(k - 1)];
        const int y = 30 * k;
        EXPECT_EQ(TextBei(f, 23, y + 40)->text, z.fach);
        EXPECT_EQ(TextBei(f, 262, y + 40)->text, z.art);
        EXPECT_EQ(RechteckBei(f, 22, y + 40)->farbe, z.gruppe);
        const Aufruf* schnitt = TextBei(f, 623, y + 38);
        // An empty string stands for a row with no average drawn. The form must then also have an
        // empty schnitt.
        EXPECT_EQ(schnitt ? schnitt->text : "", z.schnitt) << k;
        for (int j = 1; j <= 5; ++j) {
            const FormularZelle& c = z.zellen[static_cast<std::size_t>(j - 1)];
            // Cell j of row k is drawn at x = 320 + 60(j - 1) + 2. A rectangle must exist exactly
            // when the form marks the cell as taken.
            const Aufruf* r = RechteckBei(f, 320 + 60 * (j - 1) + 2, y + 39);
            ASSERT_EQ(r != nullptr, c.genommen) << k << "/" << j;
            if (!r) continue;
            EXPECT_EQ(r->farbe, c.farbe) << k << "/" << j;
            const NotenZelleInWorten& wc =
                w.zeilen[static_cast<std::size_t>(k - 1)].zellen[static_cast<std::size_t>(j - 1)];
            EXPECT_EQ(c.name, wc.name);
            EXPECT_EQ(c.wertung, wc.wertung) << c.name;
            // Red also appears after an evaluation, as in the Mathematik row above. So the form's
            // marker is compared only with red cells of a view that has not been evaluated.
            EXPECT_EQ(c.marke, c.farbe == farben::Rot && s.nb.ansicht.Ausgewertet == 0) << k << "/" << j;
            const Aufruf* t = TextBei(f, 320 + 60 * (j - 1) + 3, y + 38);
            if (!t) t = TextBei(f, 320 + 60 * (j - 1) + 3, y + 40);  // a mark in brackets
            // A mark is drawn exactly when the form's note is 0 or more, with -1 meaning missing.
            // The substring check accepts the bracketed "(3) " for note 3.
            EXPECT_EQ(t == nullptr, c.note < 0) << k << "/" << j;
            if (t) EXPECT_NE(t->text.find(std::to_string(c.note)), std::string::npos) << k << "/" << j;
        }
    }
    // Runs are joined into one line while their y stays the same, and a change of y starts a new
    // line. This relies on each line's runs being drawn one after another. Empty runs are skipped,
    // as the form's lines do not contain them.
    std::vector<std::string> gezeichnet;
    double y = -1;
    for (const auto* a : f.Texte()) {
        if (a->y1 < 30 * n + 85 || a->text.empty()) continue;
        if (a->y1 != y) gezeichnet.emplace_back();
        y = a->y1;
        gezeichnet.back() += a->text;
    }
    std::vector<std::string> formular;
    for (const auto& zeile : fo.text) {
        formular.emplace_back();
        for (const Textlauf& l : zeile) formular.back() += l.text;
    }
    EXPECT_EQ(formular, gezeichnet);
    // The form offers 16 point buttons, from 15 down to 0. Its input flag follows whether P0But is
    // active in the view.
    ASSERT_EQ(fo.punkte.size(), 16u);
    EXPECT_EQ(fo.punkte.front().steuer, "P15But");
    EXPECT_EQ(fo.punkte.front().text, "15 P. (1+)");
    EXPECT_EQ(fo.punkte.back().text, "0 P. (6)");
    EXPECT_EQ(fo.eingabe, s.nb.ansicht.P0But.aktiv);
}

// The five states cover the start, entry with a marker, the evaluated view and the deficit and
// exam pages. Each name contains only letters, which GoogleTest accepts as a test name.
INSTANTIATE_TEST_SUITE_P(Zustaende, Notenformular,
                         ::testing::Values(FormularFall{"Start", [](Schueler& s) { StartzustandSetzen(s.z, s.nb); }},
                                           FormularFall{"Eingabe",
                                                        [](Schueler& s) {
                                                            s.AlleNoten(10, 10, 10);
                                                            s.z.Noten[1][0] = -1;
                                                            s.z.Noten[2][0] = 3;
                                                            StartzustandSetzen(s.z, s.nb);
                                                            EingabeStartButClick(s.z, s.nb);
                                                            // ZelleWaehlen must return true here, so that the
                                                            // marker really stands on row 2, slot 5, the exam
                                                            // cell.
                                                            ASSERT_TRUE(ZelleWaehlen(s.z, s.nb, 2, 5));
                                                        }},
                                           FormularFall{"Gewertet",
                                                        [](Schueler& s) {
                                                            s.AlleNoten(10, 12, 11);
                                                            s.Noten(6, {3, 10, 10, 10, -1});
                                                            AbiturNoteBerechnenButClick(s.z, s.nb);
                                                        }},
                                           FormularFall{"Defizite",
                                                        [](Schueler& s) {
                                                            s.AlleNoten(4, 12, 3);
                                                            AbiturNoteBerechnenButClick(s.z, s.nb);
                                                            DefiziteButClick(s.nb);
                                                        }},
                                           FormularFall{"Pruefungen",
                                                        [](Schueler& s) {
                                                            s.AlleNoten(10, 12, 3);
                                                            AbiturNoteBerechnenButClick(s.z, s.nb);
                                                            AbiturPruefungenButClick(s.nb);
                                                        }}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(NotenZahlen, FestKommaMitTrenner) {
    // The separator is the third argument. For example, 12.5625 to two places gives "12.56", and
    // zero still gets both decimal places.
    EXPECT_EQ(FestKomma(8.75L, 2, ','), "8,75");
    EXPECT_EQ(FestKomma(12.5625L, 2, '.'), "12.56");
    EXPECT_EQ(FestKomma(0, 2, ','), "0,00");
}

}  // namespace
}  // namespace kl

namespace kl {
namespace {

// The table in words says what the drawing shows, and a cell's point lies in
// the cell the hit test finds there (the page and the desktop select a cell by it).
TEST(NotenInWortenTest, SaysWhatTheDrawingShowsAndPointsHitTheirCells) {
    Schueler s = test::TypischerSchueler();
    StartzustandSetzen(s.z, s.nb);
    // Row 1 receives five marks, for Q1.1 to Q2.2 and the exam. The -1 is missing, so its cell
    // note is the empty string.
    s.Noten(1, {12, 3, -1, 9, 11});
    const NotenInWorten w = NotenTabelleInWorten(s.z, s.nb, ',', 849, 635);
    EXPECT_EQ(w.ueberschrift, "Insgesamt 11 Fächer in Q1 und Q2  -  Prüfungsordnung APO-GOSt(B)10/G8");
    EXPECT_EQ(w.spalten, (std::vector<std::string>{"Fach", "Art", "Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abiturprüfung",
                                                   "Durchschnitt"}));
    ASSERT_EQ(w.zeilen.size(), 11u);
    const NotenZeileInWorten& erste = w.zeilen[0];
    EXPECT_EQ(erste.zellen[0].name, erste.fach + ", Q1.1");
    EXPECT_EQ(erste.zellen[0].note, "12");
    EXPECT_EQ(erste.zellen[1].note, "3");  // a deficit, drawn underlined
    EXPECT_EQ(erste.zellen[2].note, "");
    EXPECT_TRUE(erste.zellen[0].marke);      // the marker starts on the first cell
    EXPECT_EQ(erste.zellen[0].wertung, "");  // nothing is counted before an evaluation
    for (std::size_t k = 0; k < w.zeilen.size(); ++k) {
        for (std::size_t j = 0; j < 5; ++j) {
            const NotenZelleInWorten& c = w.zeilen[k].zellen[j];
            // A cell counts as taken exactly when ZelleGenommen says so for its 1-based row and
            // slot. Only taken cells have a point to hit-test.
            EXPECT_EQ(c.belegt, ZelleGenommen(s.z, static_cast<int>(k) + 1, static_cast<int>(j) + 1)) << c.name;
            if (!c.belegt) continue;
            // Trefferpruefung must find, at the cell's own point, the same 1-based row and slot
            // that the cell describes.
            const Treffer t = Trefferpruefung(s.z, c.x, c.y);
            EXPECT_EQ(t.kurs, static_cast<int>(k) + 1) << c.name;
            EXPECT_EQ(t.slot, static_cast<int>(j) + 1) << c.name;
        }
    }
}

TEST(NotenInWortenTest, AfterTheEvaluationCellsSayWhetherTheyCountAndTheResultIsText) {
    Schueler s = test::TypischerSchueler();
    s.AlleNoten(10, 10, 10);
    AbiturNoteBerechnenButClick(s.z, s.nb);
    GewerteteKurseButClick(s.nb);
    const NotenInWorten w = NotenTabelleInWorten(s.z, s.nb, ',', 849, 635);
    // After evaluation, the text block's first line carries the result. In the counted-courses
    // view, every taken cell is labelled, and the table must contain both labels.
    ASSERT_FALSE(w.text.empty());
    EXPECT_TRUE(w.text[0].starts_with("Abitur bestanden mit der Abiturnote (Numerus Clausus) ")) << w.text[0];
    int gewertet = 0, nicht = 0;
    for (const auto& z : w.zeilen)
        for (const auto& c : z.zellen) {
            gewertet += c.wertung == "gewertet";
            nicht += c.wertung == "nicht gewertet";
            if (c.belegt) EXPECT_FALSE(c.wertung.empty()) << c.name;
        }
    EXPECT_GT(gewertet, 0);
    EXPECT_GT(nicht, 0);
}

}  // namespace
}  // namespace kl
