// "kurslotse-stufe --blockung" as a teacher runs it, on a year group of valid
// generated course paths: the band plan as text and JSON, the course lists as
// CSV and as PDF (read back with pdftotext), the exchange files written and
// read again as input, a pinned course, the verdict without a collision-free
// plan, and the call errors.
#include "blockung/programm.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "blockung/kurs42.h"
#include "jahrgang_erzeugen.h"
#include "klein.h"

namespace kl::blockung {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Result of one program run: exit status, stdout and stderr. The status stays -1 when no status
// marker was found.
struct Ausgabe {
    int status = -1;
    std::string out, err;
};

// Reads a whole file as bytes; a file that cannot be opened yields an empty string.
std::string Lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Runs a shell command and returns its stdout, read in 4 KiB chunks until end of file. The exit
// status from pclose is dropped, and a failed popen gives an empty string.
std::string Befehl(const std::string& befehl) {
    std::string text;
    FILE* p = ::popen(befehl.c_str(), "r");
    std::array<char, 4096> puffer;
    std::size_t n;
    while (p != nullptr && (n = std::fread(puffer.data(), 1, puffer.size(), p)) > 0) text.append(puffer.data(), n);
    if (p != nullptr) ::pclose(p);
    return text;
}

class BlockungProgrammTest : public testing::Test {
protected:
    // Uses one directory per process id and clears it first. The 30-student year group is
    // generated once into EF and shared by every test of the suite.
    static void SetUpTestSuite() {
        wurzel = fs::temp_directory_path() / ("kl_blockung_programm_" + std::to_string(::getpid()));
        fs::remove_all(wurzel);
        fs::create_directories(wurzel / "EF");
        const auto f = test::JahrgangErzeugen(wurzel / "EF", 30);
        // JahrgangErzeugen's result is set only on failure, and then it holds the message.
        ASSERT_FALSE(f) << *f;
    }
    static void TearDownTestSuite() {
        // KL_BLOCKUNG_BEHALTEN keeps the generated year group for a look with the program.
        if (std::getenv("KL_BLOCKUNG_BEHALTEN") == nullptr) fs::remove_all(wurzel);
    }

    // Without KL_STUFE_PROGRAMM, every test that runs the program fails with this message instead
    // of being skipped.
    static Ausgabe Programm(const std::string& args) {
#ifndef KL_STUFE_PROGRAMM
        (void)args;
        ADD_FAILURE() << "Das Programm wird ohne Oberfläche nicht gebaut.";
        return {};
#else
        Ausgabe a;
        const fs::path fehler = wurzel / "stderr.txt";
        // The program path is single-quoted for the shell, stderr goes to a file, and echo appends
        // "#" plus the exit status after all of stdout.
        a.out = Befehl(std::string("'") + KL_STUFE_PROGRAMM + "' --blockung " + args + " 2>'" + fehler.string() +
                       "'; echo \"#$?\"");
        // The marker is the last '#' because echo writes it last, so a '#' in the program's own
        // output cannot be mistaken for it. Erasing from there leaves stdout as printed.
        const auto raute = a.out.rfind('#');
        if (raute != std::string::npos) {
            a.status = std::stoi(a.out.substr(raute + 1));
            a.out.erase(raute);
        }
        a.err = Lesen(fehler);
        return a;
#endif
    }
    // Set once in SetUpTestSuite and shared by every fixture derived from this class, including
    // the parameterised ones.
    static fs::path wurzel;
};
fs::path BlockungProgrammTest::wurzel;

TEST_F(BlockungProgrammTest, AusgabenStimmenUntereinanderUeberein) {
    const fs::path listen = wurzel / "listen", k42 = wurzel / "k42";
    // One run with 14 bands writes the JSON, the course lists and the exchange folder. The checks
    // below compare these outputs with each other.
    const Ausgabe j = Programm("--zeit 3 --schienen 14 --json --kurslisten '" + listen.string() + "' --kurs42 '" +
                               k42.string() + "' '" + (wurzel / "EF").string() + "'");
    ASSERT_TRUE(j.status == 0 || j.status == 1) << j.err;
    const Json e = Json::parse(j.out);
    ASSERT_TRUE(e.at("planGefunden").get<bool>());
    EXPECT_EQ(e.at("schueler"), 30);
    EXPECT_EQ(e.at("halbjahr"), "EF.1");
    // The status is 0 exactly when the plan has no collisions and no rule violations, and 1
    // otherwise.
    EXPECT_EQ(e.at("kollisionen").get<int>() == 0 && e.at("verstoesse").empty() ? 0 : 1, j.status);
    EXPECT_EQ(e.at("kollisionen").get<int>() > 0, !e.at("kollisionsliste").empty());

    // -layout keeps each PDF line together so whole phrases can be searched; "-" sends the text to
    // stdout, and 2>&1 folds errors into it.
    const std::string pdf = Befehl("pdftotext -layout '" + (listen / "Kurslisten.pdf").string() + "' - 2>&1");
    int wahlen = 0;
    for (const Json& k : e.at("kurse")) {
        const std::string name = k.at("name");
        // The CSV list of the course: header and one line per student, in the JSON's order.
        const std::string csv = Lesen(listen / (name + ".csv"));
        ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF") << name;
        // Expected file: a UTF-8 byte order mark, a semicolon-separated header and CRLF line ends.
        // Students are numbered from 1 in the JSON's order, with the course's band repeated on
        // every line.
        std::string erwartet = "\xEF\xBB\xBFNr;Nachname;Vorname;Kursart;Schiene\r\n";
        int nr = 0;
        for (const Json& s : k.at("schueler"))
            erwartet += std::to_string(++nr) + ";" + s.at("nachname").get<std::string>() + ";" +
                        s.at("vorname").get<std::string>() + ";" + s.at("art").get<std::string>() + ";" +
                        std::to_string(k.at("schiene").get<int>()) + "\r\n";
        EXPECT_EQ(csv, erwartet);
        EXPECT_EQ(k.at("groesse").get<int>(), nr);
        wahlen += nr;
        // The PDF page of the course names it, its band and its students.
        EXPECT_NE(pdf.find("Kursliste " + name), std::string::npos) << name;
        EXPECT_NE(
            pdf.find("Schiene " + std::to_string(k.at("schiene").get<int>()) + ", " + std::to_string(nr) + " Schüler"),
            std::string::npos)
            << name;
        // The generated students are expected to appear in the PDF as their surname followed by ",
        // Vorname".
        for (const Json& s : k.at("schueler"))
            EXPECT_NE(pdf.find(s.at("nachname").get<std::string>() + ", Vorname"), std::string::npos);
    }
    // More than 300 seats across 30 students means more than ten courses each on average.
    EXPECT_GT(wahlen, 30 * 10);

    // The exchange files hold the same plan.
    const auto d = Kurs42Lesen(k42);
    ASSERT_TRUE(std::holds_alternative<Kurs42Daten>(d)) << std::get<std::string>(d);
    // Reading the written folder back as input must give a problem with a plan attached.
    const auto kp = ProblemAusKurs42(std::get<Kurs42Daten>(d), Einstellungen{});
    ASSERT_TRUE(std::holds_alternative<Kurs42Problem>(kp));
    const Kurs42Problem& p = std::get<Kurs42Problem>(kp);
    ASSERT_TRUE(p.plan);
    for (const Json& k : e.at("kurse")) {
        const int i = KursIndex(p.problem, k.at("name").get<std::string>());
        ASSERT_GE(i, 0);
        // Bands count from 0 in the exchange plan and from 1 in the JSON, hence the + 1.
        EXPECT_EQ(p.plan->schiene[static_cast<std::size_t>(i)] + 1, k.at("schiene").get<int>());
    }

    // The text names the same numbers.
    const Ausgabe t = Programm("--zeit 3 --schienen 14 '" + (wurzel / "EF").string() + "'");
    EXPECT_NE(t.out.find("Blockung EF.1: 30 Schüler, "), std::string::npos) << t.out;
    EXPECT_NE(t.out.find("Schienenplan:\n  Schiene  1 ["), std::string::npos) << t.out;
    EXPECT_NE(t.out.find("Schiene 14 ["), std::string::npos) << t.out;
    EXPECT_NE(t.out.find("\nKollisionen:\n"), std::string::npos) << t.out;
}

TEST_F(BlockungProgrammTest, Kurs42OrdnerAlsEingabeMitFixiertemKurs) {
    const fs::path k42 = wurzel / "k42fix";
    // This first run only supplies an exchange folder to edit.
    const Ausgabe erst = Programm("--zeit 2 --json --kurs42 '" + k42.string() + "' '" + (wurzel / "EF").string() + "'");
    ASSERT_TRUE(erst.status == 0 || erst.status == 1) << erst.err;
    // D-GK1 pinned to band 5 (counted from 0 in the file): it stays there.
    std::ofstream(k42 / "Blockplan.txt", std::ios::binary)
        << "\xEF\xBB\xBF\"Schiene\";\"Kursbezeichnung\";\"Fixiert\"\r\n"
           "4;\"D-GK1\";1\r\n";
    // Now the folder itself is the input. The fixed flag must keep D-GK1 in file band 4, which the
    // JSON shows as 5.
    const Ausgabe j = Programm("--zeit 2 --json '" + k42.string() + "'");
    ASSERT_TRUE(j.status == 0 || j.status == 1) << j.err;
    const Json e = Json::parse(j.out);
    bool gefunden = false;
    for (const Json& k : e.at("kurse"))
        if (k.at("name") == "D-GK1") {
            gefunden = true;
            EXPECT_EQ(k.at("schiene"), 5);
        }
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(e.at("schueler"), 30);
}

TEST_F(BlockungProgrammTest, ZuWenigeSchienenWerdenBegruendet) {
    // With only 5 bands, students have more courses than bands. The result is status 1 and a
    // reason per student, starting with the first generated student.
    const Ausgabe t = Programm("--zeit 2 --schienen 5 '" + (wurzel / "EF").string() + "'");
    EXPECT_EQ(t.status, 1);
    EXPECT_NE(t.out.find("Ein Plan ohne Kollisionen ist nicht möglich:\n  - Schueler001, Vorname hat "),
              std::string::npos)
        << t.out;
    EXPECT_NE(t.out.find(" Kurse, aber es gibt nur 5 Schienen.\n"), std::string::npos) << t.out;
}

// One call error: its arguments and the expected message, where DIR stands for the year group's
// directory in both.
struct AufrufFall {
    const char* name;
    std::string args;
    std::string meldung;
};

const AufrufFall kAufrufe[] = {
    {"Halbjahr", "--halbjahr Q3.1 DIR", "--halbjahr: \"Q3.1\" ist kein Halbjahr (EF.1, EF.2, Q1.1, Q1.2, Q2.1, Q2.2)."},
    {"Schienen", "--schienen null DIR", "--schienen: \"null\" ist keine zulässige Zahl."},
    {"Unbekannt", "--schnell DIR", "Unbekannte Option --schnell."},
    {"OhneVerzeichnis", "--json", "Es fehlt das Verzeichnis des Jahrgangs."},
    {"Einstellungen", "--einstellungen DIR/fehlt.json DIR", "Die Einstellungsdatei \"DIR/fehlt.json\" gibt es nicht."},
};

class Aufruf : public BlockungProgrammTest, public testing::WithParamInterface<AufrufFall> {};

TEST_P(Aufruf, FehlerMitMeldungUndStatus2) {
    std::string args = GetParam().args, meldung = GetParam().meldung;
    // Every DIR in both strings becomes the generated EF path, so messages that quote the path
    // still match.
    for (std::string* s : {&args, &meldung})
        for (auto i = s->find("DIR"); i != std::string::npos; i = s->find("DIR"))
            s->replace(i, 3, (wurzel / "EF").string());
    const Ausgabe a = Programm(args);
    EXPECT_EQ(a.status, 2);
    // Call errors go to stderr with the program name in front and a pointer to the help, and end
    // with status 2.
    EXPECT_EQ(a.err, "kurslotse-stufe: " + meldung + "\nHilfe: kurslotse-stufe --blockung --hilfe\n");
}

INSTANTIATE_TEST_SUITE_P(Blockung, Aufruf, testing::ValuesIn(kAufrufe),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockungProgrammTest, FalscheEinstellungenWerdenBenannt) {
    // The file itself parses, so the error must come from its unknown rule kind, which the message
    // names.
    std::ofstream(wurzel / "kaputt.json") << R"({"schienen": 12, "regeln": [{"art": "KursVerbot"}]})";
    const Ausgabe a =
        Programm("--einstellungen '" + (wurzel / "kaputt.json").string() + "' '" + (wurzel / "EF").string() + "'");
    EXPECT_EQ(a.status, 2);
    EXPECT_NE(a.err.find("Einstellungen: Unbekannte Regelart \"KursVerbot\"."), std::string::npos) << a.err;
}

// The settings file found without --einstellungen: in the directory named, or
// beside the student files when that directory holds the year-level folder.
struct BeiliegendFall {
    const char* name;
    const char* ort;     // where Blockung.json lies, below the year group's directory
    const char* aufruf;  // the directory named on the command line
    const char* inhalt;
    int schienen;         // as the result says; 0: refused
    const char* meldung;  // on refusal
};

// An empty ort or aufruf means the suite's root directory, which holds EF. The cases cover a file
// in the named directory, a file beside the student files when the root is named, a file in EF
// when EF is named, and a truncated file that must be refused.
const BeiliegendFall kBeiliegend[] = {
    {"ImVerzeichnis", "", "", "{\"schienen\": 13}", 13, ""},
    {"BeiDenSchuelerdateien", "EF", "", "{\"schienen\": 15}", 15, ""},
    {"InDerStufeSelbst", "EF", "EF", "{\"schienen\": 16}", 16, ""},
    {"KaputtesJson", "EF", "", "{\"schienen\": ", 0, "Die Einstellungen sind kein gültiges JSON."},
};

class Beiliegend : public BlockungProgrammTest, public testing::WithParamInterface<BeiliegendFall> {};

TEST_P(Beiliegend, EinstellungenNebenDemJahrgang) {
    const fs::path datei = wurzel / GetParam().ort / "Blockung.json";
    std::ofstream(datei) << GetParam().inhalt;
    const Ausgabe a = Programm("--json --zeit 1 '" + (wurzel / GetParam().aufruf).string() + "'");
    // Removed right after the run so that no later run in the shared directory picks it up.
    fs::remove(datei);
    if (GetParam().schienen == 0) {
        EXPECT_EQ(a.status, 2);
        EXPECT_NE(a.err.find(GetParam().meldung), std::string::npos) << a.err;
        return;
    }
    ASSERT_TRUE(a.status == 0 || a.status == 1) << a.err;
    EXPECT_EQ(Json::parse(a.out).at("schienen"), GetParam().schienen);
}

INSTANTIATE_TEST_SUITE_P(Blockung, Beiliegend, testing::ValuesIn(kBeiliegend),
                         [](const auto& info) { return std::string(info.param.name); });

// A run's result handed in again (the page's stopped run): written out as it
// is, without another search; a plan that does not fit the year group is refused.
struct GegebenFall {
    const char* name;
    // Changes the handed-in plan; passt says whether the changed plan should still be accepted.
    std::function<void(Plan&)> aendern;
    bool passt;
};

// Each broken case makes the plan disagree with the year group: a course without a band, band
// index 14 with only 14 bands, a course index one past the last course, or a student without
// seats.
const GegebenFall kGegeben[] = {
    {"Unveraendert", [](Plan&) {}, true},
    {"KursOhneSchiene", [](Plan& p) { p.schiene.pop_back(); }, false},
    {"SchieneUeberDerZahl", [](Plan& p) { p.schiene[0] = 14; }, false},
    {"KursindexZuGross", [](Plan& p) { p.belegung[0][0] = static_cast<int>(p.schiene.size()); }, false},
    {"SchuelerFehlt", [](Plan& p) { p.belegung.pop_back(); }, false},
};

class Gegeben : public BlockungProgrammTest, public testing::WithParamInterface<GegebenFall> {};

TEST_P(Gegeben, PlanWirdGeschriebenOhneZuLoesen) {
    const std::string dir = (wurzel / "EF").string();
    std::optional<Ergebnis> erstes;
    BlockungsBeobachter b;
    // The observer's ergebnis callback captures the first run's full result, plan included, which
    // stdout alone would not give.
    b.ergebnis = [&](const Problem&, const Ergebnis& e, const std::vector<std::string>&) { erstes = e; };
    std::ostringstream out1, err1;
    BlockungProgramm({"--blockung", "--json", "--zeit", "2", "--schienen", "14", dir}, out1, err1, test::Wanduhr, {},
                     b);
    ASSERT_TRUE(erstes && erstes->plan) << err1.str();

    Ergebnis gegeben = *erstes;
    GetParam().aendern(*gegeben.plan);
    bool geloest = false;
    BlockungsBeobachter zweiter;
    // Any progress report would mean the solver ran again, whereas a handed-in plan must be
    // written out as it is.
    zweiter.fortschritt = [&](const Problem&, const Fortschritt&) { geloest = true; };
    const fs::path listen = wurzel / (std::string("gegeben_") + GetParam().name);
    std::ostringstream out2, err2;
    // The last argument hands in the earlier result, and the fifth is a callable that returns
    // nullopt whatever it is given.
    const int status = BlockungProgramm(
        {"--blockung", "--json", "--zeit", "2", "--schienen", "14", "--kurslisten", listen.string(), dir}, out2, err2,
        test::Wanduhr, [](auto&&...) { return std::nullopt; }, zweiter, &gegeben);
    EXPECT_FALSE(geloest) << "kein neuer Lauf des Lösers";
    // A refused plan gives status 1, one stderr line, nothing on stdout and no list directory.
    if (!GetParam().passt) {
        EXPECT_EQ(status, 1);
        EXPECT_EQ(err2.str(), "kurslotse-stufe: Der Plan passt nicht zu den Kursen und Schülern dieses Jahrgangs.\n");
        EXPECT_EQ(out2.str(), "");
        EXPECT_FALSE(fs::exists(listen));
        return;
    }
    EXPECT_EQ(err2.str(), "");
    const Json vorher = Json::parse(out1.str()), nachher = Json::parse(out2.str());
    // An accepted plan keeps the first run's courses and collisions but is flagged as stopped and
    // not optimal, and each course gets its CSV list.
    EXPECT_EQ(nachher.at("kurse"), vorher.at("kurse"));
    EXPECT_EQ(nachher.at("kollisionen"), vorher.at("kollisionen"));
    EXPECT_TRUE(nachher.at("abgebrochen").get<bool>());
    EXPECT_FALSE(nachher.at("optimal").get<bool>());
    for (const Json& k : nachher.at("kurse"))
        EXPECT_TRUE(fs::exists(listen / (k.at("name").get<std::string>() + ".csv"))) << k.at("name");
}

INSTANTIATE_TEST_SUITE_P(Blockung, Gegeben, testing::ValuesIn(kGegeben),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kl::blockung
