// The exchange files: reading quoted and bare fields, "--", CR LF and LF, a
// byte-order mark and unknown columns; writing them back; a round trip through
// a solved plan.
#include "blockung/kurs42.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "blockung/loeser.h"
#include "blockung/pruefer.h"
#include "klein.h"

namespace kl::blockung {
namespace {

namespace fs = std::filesystem;

// The example of a school's files: LF endings and bare texts in Kurse.txt (as
// one exporting program writes them), CR LF and quotes elsewhere, an extra
// column "Bemerkung" the blocking does not know.
const std::string kKurse =
    "\xEF\xBB\xBF\"KursId\";\"Fach\";\"Name\";\"Lehrer\";\"Std\";\"Raum\";\"Kursart\";\"Schulnummer\";"
    "\"Schienenzahl\";\"Gesperrt\";\"Blocken\";\"Bemerkung\"\n"
    "1;D;D-GK1;--;3;--;GK;0;1;[];1;\"Raum; A\"\n"
    "2;BI;BI-GK1;\"Frau \"\"K\"\"\";3;--;GK;0;1;[];1;--\n"
    "3;BI;BI-GK2;--;3;--;GK;0;1;\"[]\";1;--\n";
// CR LF endings, texts quoted, numbers bare. Ben's second field "6" is what the first test reads
// back as schueler.zeilen[1][1].
const std::string kSchueler =
    "\xEF\xBB\xBF\"IdNr\";\"Status\";\"Geschlecht\";\"Jahrgang\";\"Klasse\";\"Name\";\"Vorname\";\"CollCount\";"
    "\"GebDat\";\"SchulNr\";\"DB_IdNr\";\"Tutor\";\"PruefOrd\";\"EMail\";\"KoopDBIdNr\";\"ExterneId\";"
    "\"SchulEmail\";\"Gruppe\"\r\n"
    "7;2;4;\"EF\";\"--\";\"Muster\";\"Anna\";-1;\"01.02.2010\";0;0;\"--\";\"--\";\"--\";0;\"--\";\"--\";\"--\"\r\n"
    "8;6;3;\"EF\";\"--\";\"Beispiel\";\"Ben\";-1;\"03.04.2010\";0;0;\"--\";\"--\";\"--\";0;\"--\";\"--\";\"--\"\r\n";
// The final column "Kurs" is "--" in every input row. After a plan is written it carries the
// course name, as the two-band test checks in Fachwahlen.txt.
const std::string kWahlKopf =
    "\xEF\xBB\xBF\"Name\";\"Vorname\";\"GebDat\";\"Geschlecht\";\"Fachkrz\";\"Kursart\";\"Note\";\"Kl1\";\"Kl2\";"
    "\"KLG\";\"SoMi1\";\"SoMi2\";\"SomiG\";\"Fehl1\";\"Fehl2\";\"uFehl1\";\"uFehl2\";\"FehlStd\";\"UFehlStd\";"
    "\"Facharbeit\";\"Facharbeitsthema\";\"Kurs\"\r\n";
// Only name, first name, birth date, subject and course type vary. "Geschlecht" is fixed at 4, and
// every other field is 0 or "--".
std::string Wahl(const char* name, const char* vorname, const char* geb, const char* fach, const char* art) {
    return std::string("\"") + name + "\";\"" + vorname + "\";\"" + geb + "\";4;\"" + fach + "\";\"" + art +
           "\";\"--\";0;0;0;0;0;0;0;0;0;0;0;0;0;\"--\";\"--\"\r\n";
}
// Anna chooses D as GKS and BI as GKM, Ben only BI as GKS. This gives two students, with Anna
// holding two choices.
const std::string kWahlen = kWahlKopf + Wahl("Muster", "Anna", "01.02.2010", "D", "GKS") +
                            Wahl("Muster", "Anna", "01.02.2010", "BI", "GKM") +
                            Wahl("Beispiel", "Ben", "03.04.2010", "BI", "GKS");
// One row pins D-GK1 to band 0 with Fixiert 1. The reader turns this into kurse[0].fest == {0}.
const std::string kBlockplan = "\xEF\xBB\xBF\"Schiene\";\"Kursbezeichnung\";\"Fixiert\"\r\n0;\"D-GK1\";1\r\n";

// Binary mode writes the bytes unchanged, so the CR LF and LF endings stay as given. An ASSERT
// inside a void helper returns only from the helper: a failed write is recorded, but the caller
// carries on.
void Schreiben(const fs::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary);
    f << s;
    ASSERT_TRUE(f.good());
}

// Reads the whole file byte for byte for exact comparisons. A file that cannot be opened yields an
// empty string.
std::string Lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Three bands are given to the tests that solve or compare plans; the tests that only read use
// default Einstellungen.
Einstellungen DreiSchienen() {
    Einstellungen e;
    e.schienen = 3;
    return e;
}

class Kurs42Test : public testing::Test {
protected:
    // Gtest's random seed and the test name make each test's directory distinct. remove_all first
    // clears anything a previous aborted run left there.
    void SetUp() override {
        dir =
            fs::temp_directory_path() / ("kurs42_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "ein");
        fs::create_directories(dir / "aus");
        Schreiben(dir / "ein" / "Kurse.txt", kKurse);
        Schreiben(dir / "ein" / "Schueler.txt", kSchueler);
        Schreiben(dir / "ein" / "Fachwahlen.txt", kWahlen);
        Schreiben(dir / "ein" / "Blockplan.txt", kBlockplan);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// zeilen excludes the header, so three courses give three rows. Column 11 shows a quoted semicolon
// staying inside its field, column 3 shows doubled quotes becoming one, and column 9 shows a
// quoted "[]" reading like a bare one.
TEST_F(Kurs42Test, FelderWerdenGelesenWieSieGemeintSind) {
    auto d = Kurs42Lesen(dir / "ein");
    ASSERT_TRUE(std::holds_alternative<Kurs42Daten>(d)) << std::get<std::string>(d);
    const Kurs42Daten& k = std::get<Kurs42Daten>(d);
    ASSERT_EQ(k.kurse.zeilen.size(), 3u);
    EXPECT_EQ(k.kurse.kopf.back(), "Bemerkung");
    EXPECT_EQ(k.kurse.zeilen[0][2], "D-GK1");
    EXPECT_EQ(k.kurse.zeilen[0][11], "Raum; A");
    EXPECT_EQ(k.kurse.zeilen[1][3], "Frau \"K\"");
    EXPECT_EQ(k.kurse.zeilen[2][9], "[]");
    EXPECT_EQ(k.schueler.zeilen[1][1], "6");

    // Two students and Anna's two choices come from Fachwahlen.txt. An empty hinweise means this
    // input raises no notes.
    auto pr = ProblemAusKurs42(k, Einstellungen{});
    ASSERT_TRUE(std::holds_alternative<Kurs42Problem>(pr)) << std::get<std::string>(pr);
    const Kurs42Problem& kp = std::get<Kurs42Problem>(pr);
    ASSERT_EQ(kp.problem.schueler.size(), 2u);
    EXPECT_EQ(kp.problem.schueler[0].wahlen.size(), 2u);
    EXPECT_EQ(kp.problem.kurse[0].fest, std::vector<int>{0});
    EXPECT_TRUE(kp.hinweise.empty());
}

// The solver gets five seconds and the wall clock from klein.h. The plan must have zero collisions
// before it is written.
TEST_F(Kurs42Test, RundreiseUeberEinenGeloestenPlan) {
    const auto d = std::get<Kurs42Daten>(Kurs42Lesen(dir / "ein"));
    auto kp = std::get<Kurs42Problem>(ProblemAusKurs42(d, DreiSchienen()));
    Loeseroptionen o;
    o.zeit = 5;
    o.uhr = test::Wanduhr;
    const Ergebnis e = Blocken(kp.problem, o);
    ASSERT_TRUE(e.plan);
    ASSERT_EQ(e.bericht.kollisionszahl, 0);

    // Passing &d as the template is what carries the unknown column and its values into the
    // output.
    const Kurs42Daten aus = Kurs42AusPlan(kp.problem, *e.plan, &d);
    ASSERT_FALSE(Kurs42Schreiben(aus, dir / "aus"));
    // Written quoted with CR LF and a mark; unknown columns and values kept.
    const std::string kurse = Lesen(dir / "aus" / "Kurse.txt");
    EXPECT_EQ(kurse.substr(0, 3), "\xEF\xBB\xBF");
    // Texts the input left bare (D, GK, []) come back quoted, while numbers stay bare. Bemerkung
    // keeps its "Raum; A".
    EXPECT_NE(kurse.find("1;\"D\";\"D-GK1\";\"--\";3;\"--\";\"GK\";0;1;\"[]\";1;\"Raum; A\"\r\n"), std::string::npos);
    EXPECT_NE(kurse.find("\"Frau \"\"K\"\"\""), std::string::npos);
    EXPECT_NE(Lesen(dir / "aus" / "Schueler.txt").find("8;6;3;\"EF\""), std::string::npos);

    // Read back: the same tables, and the same plan.
    const auto wieder = std::get<Kurs42Daten>(Kurs42Lesen(dir / "aus"));
    // The tables read back equal those written, so reading and writing are inverse for this data.
    EXPECT_EQ(wieder, aus);
    const auto kp2 = std::get<Kurs42Problem>(ProblemAusKurs42(wieder, DreiSchienen()));
    ASSERT_TRUE(kp2.plan);
    // The plan rebuilt from the written files matches the solver's band for every course and
    // course for every student.
    EXPECT_EQ(kp2.plan->belegung, e.plan->belegung);
    EXPECT_EQ(kp2.plan->schiene, e.plan->schiene);
    EXPECT_EQ(Pruefen(kp2.problem, *kp2.plan).kollisionszahl, 0);
    // A second write is byte for byte the first.
    ASSERT_FALSE(Kurs42Schreiben(Kurs42AusPlan(kp2.problem, *kp2.plan, &wieder), dir / "ein"));
    for (const auto name : Kurs42Dateien)
        EXPECT_EQ(Lesen(dir / "ein" / std::string(name)), Lesen(dir / "aus" / std::string(name))) << name;
}

// A hand-made plan: schiene {0, 1, 2} puts course i in band i, and belegung gives student 0
// courses 0 and 1 and student 1 course 2.
TEST_F(Kurs42Test, OhneVorlageEntstehenVollstaendigeDateien) {
    const auto d = std::get<Kurs42Daten>(Kurs42Lesen(dir / "ein"));
    auto kp = std::get<Kurs42Problem>(ProblemAusKurs42(d, DreiSchienen()));
    Plan plan;
    plan.schiene = {0, 1, 2};
    plan.belegung = {{0, 1}, {2}};
    // With nullptr as the template the files come from the problem alone, yet Ben's birth date and
    // the pin on course 0 survive the round trip.
    const Kurs42Daten neu = Kurs42AusPlan(kp.problem, plan, nullptr);
    ASSERT_FALSE(Kurs42Schreiben(neu, dir / "aus"));
    const auto wieder =
        std::get<Kurs42Problem>(ProblemAusKurs42(std::get<Kurs42Daten>(Kurs42Lesen(dir / "aus")), Einstellungen{}));
    ASSERT_TRUE(wieder.plan);
    EXPECT_EQ(wieder.plan->belegung, plan.belegung);
    EXPECT_EQ(wieder.problem.schueler[1].gebdat, "03.04.2010");
    EXPECT_EQ(wieder.problem.kurse[0].fest, std::vector<int>{0});
}

// datei names the input file to overwrite, inhalt is its new content, and meldung is the exact
// message expected.
struct KaputtFall {
    const char* name;
    std::string datei;
    std::string inhalt;
    std::string meldung;
};

const KaputtFall kKaputt[] = {
    {"OffenesAnfuehrungszeichen", "Kurse.txt", "\"KursId\";\"Name\"\r\n1;\"D-GK1\r\n",
     "Kurse.txt, Zeile 2: Anführungszeichen nicht geschlossen."},
    {"ZuWenigFelder", "Schueler.txt", "\"IdNr\";\"Name\";\"Vorname\"\r\n1;\"A\"\r\n",
     "Schueler.txt, Zeile 2: 2 Felder statt 3."},
    {"LeereDatei", "Fachwahlen.txt", "\xEF\xBB\xBF", "Fachwahlen.txt ist leer."},
};

// The fixture's SetUp first writes all four valid files, and the test then overwrites just one of
// them.
class Kaputt : public Kurs42Test, public testing::WithParamInterface<KaputtFall> {};

TEST_P(Kaputt, KlareMeldung) {
    Schreiben(dir / "ein" / GetParam().datei, GetParam().inhalt);
    const auto d = Kurs42Lesen(dir / "ein");
    ASSERT_TRUE(std::holds_alternative<std::string>(d));
    EXPECT_EQ(std::get<std::string>(d), GetParam().meldung);
}

INSTANTIATE_TEST_SUITE_P(Dateien, Kaputt, testing::ValuesIn(kKaputt),
                         [](const auto& info) { return std::string(info.param.name); });

// The message names the missing file rather than failing on the first read.
TEST_F(Kurs42Test, FehlendeDatei) {
    fs::remove(dir / "ein" / "Schueler.txt");
    EXPECT_EQ(std::get<std::string>(Kurs42Lesen(dir / "ein")), "Die Datei Schueler.txt fehlt.");
}

// Kurse.txt with one course's "Schienenzahl" changed.
std::string KurseMitSchienenzahl(const std::string& kurs, const std::string& zahl) {
    std::string kurse = kKurse;
    // The course name is bare in kKurse, so it sits between semicolons, and the search for
    // ";GK;0;1;" starts from that row. The 8 replaced characters are exactly ";GK;0;1;", so zahl
    // "2" yields ";GK;0;2;". If the course is absent, both finds give npos and replace throws
    // std::out_of_range.
    const auto zeile = kurse.find(";" + kurs + ";");
    const auto feld = kurse.find(";GK;0;1;", zeile);
    kurse.replace(feld, 8, ";GK;0;" + zahl + ";");
    return kurse;
}

struct MehrschienigFall {
    const char* name;
    const char* kurs;
    const char* zahl;
    const char* meldung;
};

// Three bands are refused outright. Two bands are refused only when a parallel course of the same
// subject exists, as with BI-GK1 and BI-GK2.
const MehrschienigFall kMehrschienig[] = {
    {"DreiSchienen", "D-GK1", "3",
     "Kurse.txt: Der Kurs D-GK1 belegt 3 Schienen; Kurse über mehr als zwei Schienen kann die Blockung nicht legen."},
    {"ZweiSchienenMitParallelkurs", "BI-GK1", "2",
     "Kurse.txt: Der Kurs BI-GK1 belegt zwei Schienen und hat den Parallelkurs BI-GK2; zweischienige Kurse legt die "
     "Blockung nur ohne Parallelkurs."},
};

class Mehrschienig : public Kurs42Test, public testing::WithParamInterface<MehrschienigFall> {};

// Reading still succeeds; the refusal comes from ProblemAusKurs42, which is why
// std::get<Kurs42Daten> is taken directly.
TEST_P(Mehrschienig, KlareMeldung) {
    Schreiben(dir / "ein" / "Kurse.txt", KurseMitSchienenzahl(GetParam().kurs, GetParam().zahl));
    const auto pr = ProblemAusKurs42(std::get<Kurs42Daten>(Kurs42Lesen(dir / "ein")), Einstellungen{});
    ASSERT_TRUE(std::holds_alternative<std::string>(pr));
    EXPECT_EQ(std::get<std::string>(pr), GetParam().meldung);
}

INSTANTIATE_TEST_SUITE_P(Kurse, Mehrschienig, testing::ValuesIn(kMehrschienig),
                         [](const auto& info) { return std::string(info.param.name); });

// D-GK1 over two bands, its first pinned to band 1: Anna (D and BI) fills all
// three bands, so BI-GK1 or BI-GK2 must take the one band D leaves her.
TEST_F(Kurs42Test, ZweischienigerKursBelegtBeideSchienenMitSeinenSchuelern) {
    Schreiben(dir / "ein" / "Kurse.txt", KurseMitSchienenzahl("D-GK1", "2"));
    const auto d = std::get<Kurs42Daten>(Kurs42Lesen(dir / "ein"));
    auto kp = std::get<Kurs42Problem>(ProblemAusKurs42(d, DreiSchienen()));
    const Problem& p = kp.problem;
    // The second band appears as a course of its own with the suffix "(2. Schiene)". It must be
    // found, with a non-negative index.
    const int dk = KursIndex(p, "D-GK1"), zweite = KursIndex(p, "D-GK1 (2. Schiene)");
    ASSERT_GE(zweite, 0);
    const auto I = [](int i) { return static_cast<std::size_t>(i); };
    Loeseroptionen o;
    o.zeit = 5;
    o.uhr = test::Wanduhr;
    const Ergebnis e = Blocken(p, o);
    ASSERT_TRUE(e.plan) << e.fehler;
    EXPECT_TRUE(e.bericht.Zulaessig()) << e.bericht.verstoesse[0];
    EXPECT_EQ(e.bericht.kollisionszahl, 0);
    const Plan& plan = *e.plan;
    // D-GK1 keeps band 0 from Blockplan.txt, and its second part must lie in another band.
    EXPECT_EQ(plan.schiene[I(dk)], 0);
    EXPECT_NE(plan.schiene[I(zweite)], 0);
    // Anna sits in both bands of D-GK1; her BI course lies in the third.
    const auto& anna = plan.belegung[0];
    EXPECT_NE(std::find(anna.begin(), anna.end(), dk), anna.end());
    EXPECT_NE(std::find(anna.begin(), anna.end(), zweite), anna.end());
    // The test takes Anna's entry at position 1 as her BI course and requires its band to differ
    // from both D bands.
    const int bi = anna[1];
    EXPECT_NE(plan.schiene[I(bi)], plan.schiene[I(dk)]);
    EXPECT_NE(plan.schiene[I(bi)], plan.schiene[I(zweite)]);

    // The checker sees the second band: BI moved into it collides.
    Plan kaputt = plan;
    // Moving BI into D's second band must count exactly one collision, so the checker treats that
    // part as occupying its band.
    kaputt.schiene[I(bi)] = plan.schiene[I(zweite)];
    EXPECT_EQ(Pruefen(p, kaputt).kollisionszahl, 1);

    // Written back: two lines in Blockplan.txt under the course's own name, the
    // choice's course is D-GK1; read again, the same plan.
    const Kurs42Daten aus = Kurs42AusPlan(p, plan, &d);
    ASSERT_FALSE(Kurs42Schreiben(aus, dir / "aus"));
    const std::string blockplan = Lesen(dir / "aus" / "Blockplan.txt");
    // Both bands are written under the plain name: band 0 with Fixiert 1, the second band with 0.
    // The suffixed name never reaches the file.
    EXPECT_NE(blockplan.find("0;\"D-GK1\";1\r\n"), std::string::npos);
    EXPECT_NE(blockplan.find(std::to_string(plan.schiene[I(zweite)]) + ";\"D-GK1\";0\r\n"), std::string::npos);
    EXPECT_EQ(blockplan.find("2. Schiene"), std::string::npos);
    // Anna's D choice row names D-GK1 in the final "Kurs" column.
    EXPECT_NE(
        Lesen(dir / "aus" / "Fachwahlen.txt").find("\"D\";\"GKS\";\"--\";0;0;0;0;0;0;0;0;0;0;0;0;0;\"--\";\"D-GK1\""),
        std::string::npos);
    const auto wieder =
        std::get<Kurs42Problem>(ProblemAusKurs42(std::get<Kurs42Daten>(Kurs42Lesen(dir / "aus")), DreiSchienen()));
    ASSERT_TRUE(wieder.plan);
    // Reading the suffix-free files rebuilds the same bands and assignments.
    EXPECT_EQ(wieder.plan->schiene, plan.schiene);
    EXPECT_EQ(wieder.plan->belegung, plan.belegung);

    // Without a template the course is one row with two bands, and its second band no choice.
    ASSERT_FALSE(Kurs42Schreiben(Kurs42AusPlan(p, plan, nullptr), dir / "aus"));
    const std::string kurse = Lesen(dir / "aus" / "Kurse.txt");
    EXPECT_NE(kurse.find("\"D\";\"D-GK1\";\"--\";3;\"--\";\"GK\";0;2;"), std::string::npos);
    EXPECT_EQ(kurse.find("2. Schiene"), std::string::npos);
    EXPECT_EQ(Lesen(dir / "aus" / "Fachwahlen.txt").find("2. Schiene"), std::string::npos);
    const auto ohneVorlage =
        std::get<Kurs42Problem>(ProblemAusKurs42(std::get<Kurs42Daten>(Kurs42Lesen(dir / "aus")), DreiSchienen()));
    ASSERT_TRUE(ohneVorlage.plan);
    EXPECT_EQ(ohneVorlage.plan->schiene, plan.schiene);
    EXPECT_EQ(ohneVorlage.plan->belegung, plan.belegung);
}

// The course lists of a course over two bands name both, in every output of
// the program: JSON, CSV, the PDF read back, and the band plan of the text.
TEST_F(Kurs42Test, ZweischienigerKursInDenAusgabenMitBeidenSchienen) {
#ifndef KL_STUFE_PROGRAMM
    // If KL_STUFE_PROGRAMM is not defined at build time, the test fails with this message instead
    // of being skipped.
    FAIL() << "Das Programm wird ohne Oberfläche nicht gebaut.";
#else
    Schreiben(dir / "ein" / "Kurse.txt", KurseMitSchienenzahl("D-GK1", "2"));
    const fs::path listen = dir / "listen";
    // One command line runs twice: once with --json into aus.json, once as text into aus.txt. Both
    // runs write course lists into listen.
    const std::string aufruf = std::string("'") + KL_STUFE_PROGRAMM + "' --blockung --schienen 3 --zeit 5 '" +
                               (dir / "ein").string() + "' --kurslisten '" + listen.string() + "'";
    ASSERT_EQ(std::system((aufruf + " --json > '" + (dir / "aus.json").string() + "'").c_str()), 0);
    ASSERT_EQ(std::system((aufruf + " > '" + (dir / "aus.txt").string() + "'").c_str()), 0);
    const auto j = nlohmann::json::parse(Lesen(dir / "aus.json"));
    std::vector<int> schienen;
    for (const auto& k : j.at("kurse"))
        if (k.at("name") == "D-GK1") schienen = k.at("schienen").get<std::vector<int> >();
    ASSERT_EQ(schienen.size(), 2u) << j.dump();
    // Pinned to the file's band 0; the second band is another.
    EXPECT_EQ(schienen[0], 1);
    EXPECT_NE(schienen[1], 1);
    // beide reads like "1 und 3" when the second band is 3, and the lists, the PDF and the text
    // must all show exactly this.
    const std::string beide = "1 und " + std::to_string(schienen[1]);

    // D-GK1's CSV starts with the mark and holds one row, Anna as GKS with both bands. The
    // suffixed part gets no file of its own.
    EXPECT_EQ(Lesen(listen / "D-GK1.csv"),
              "\xEF\xBB\xBFNr;Nachname;Vorname;Kursart;Schiene\r\n1;Muster;Anna;GKS;" + beide + "\r\n");
    EXPECT_FALSE(fs::exists(listen / "D-GK1 (2. Schiene).csv"));
    // BI-GK1 spans one band, so " und " must not appear in its list.
    EXPECT_EQ(Lesen(listen / "BI-GK1.csv").find(" und "), std::string::npos);
    // pdftotext must exit with 0; its text output is then searched for the list heading.
    ASSERT_EQ(
        std::system(("pdftotext '" + (listen / "Kurslisten.pdf").string() + "' '" + (dir / "listen.txt").string() + "'")
                        .c_str()),
        0);
    EXPECT_NE(Lesen(dir / "listen.txt").find("Kurslisten EF.1, Schienen " + beide + ", 1 Schüler"), std::string::npos)
        << Lesen(dir / "listen.txt");
    // In the band plan under its own name in both of its bands.
    const std::string text = Lesen(dir / "aus.txt");
    for (int s : schienen) {
        // Each band line starts with "Schiene", two spaces, the number and " [". The search runs
        // from there to that line's end, or to the text's end when no newline follows.
        const std::string zeile = "Schiene  " + std::to_string(s) + " [";
        const auto a = text.find(zeile);
        ASSERT_NE(a, std::string::npos) << text;
        EXPECT_NE(text.substr(a, text.find('\n', a) - a).find("D-GK1 (1, Schienen " + beide + ")"), std::string::npos)
            << text;
    }
    // The suffixed name is never printed with a count after it anywhere in the text output.
    EXPECT_EQ(text.find("2. Schiene) ("), std::string::npos) << text;
#endif
}

}  // namespace
}  // namespace kl::blockung
