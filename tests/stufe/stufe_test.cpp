// The year-group tool against a real year group on disk: a Windows-1252 student
// list, files written by the files library (valid, invalid, with marks), a short
// and a damaged file. The report's values are compared with what the planner's
// own loading, check, selection code and grade evaluation give for each file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "check/pruefung.h"
#include "core/start.h"
#include "core/stunden.h"
#include "files/abidatei.h"
#include "files/auswahlcode.h"
#include "files/zeichensatz.h"
#include "gemeinsam/kindprozess.h"
#include "grades/notenmodell.h"
#include "grades/notensatz.h"
#include "jahrgang.h"
#include "stufe/argumente.h"
#include "stufe/auswertung.h"
#include "stufe/bericht.h"
#include "stufe/programm.h"

namespace kl::stufe {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The fixed reference day passed to every run and to ReferenzLaden, so the report and the
// planner's own evaluation use the same cutoff date; the JSON test expects it back as the
// Stichtag.
const Datum kHeute{5, 3, 2026};

using test::GueltigeLaufbahn;

// Binary mode writes the bytes unchanged, with no newline translation, which the Windows-1252 and
// UTF-16 student lists need. A failed write only aborts this helper, not the calling test.
void Schreiben(const fs::path& p, const std::string& inhalt) {
    std::ofstream f(p, std::ios::binary);
    f << inhalt;
    ASSERT_TRUE(f.good()) << p;
}

// Returns the raw bytes of the file. A missing or unreadable file gives an empty string rather
// than an error, so sheet checks fail by comparison instead of by exception.
std::string Lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// What the planner itself makes of a file: loading, check, code.
struct Referenz {
    // The planner state after loading. The tests read its derived values d and its path z.
    Planer p;
    // Mirrors whether the planner enables its choice-sheet print control after showing its
    // messages.
    bool gueltig = false;
    // Filled only for an invalid path. A valid path leaves it empty, which the JSON test compares
    // against the report's message list.
    std::vector<std::string> meldungen;
    // Selection code built from the loaded path. Indexed from 1 by the tests.
    Auswahlcode code{};
};

// trenner is the decimal separator handed to the planner: ',' when compared with the text report,
// '.' when compared with JSON. The load must return no error. Validity and messages then come from
// the planner's check view, just as the planner shows them.
Referenz ReferenzLaden(const fs::path& datei, char trenner) {
    Referenz r;
    HauptfensterErzeugen(r.p, kHeute, 1280, 800, trenner);
    EXPECT_FALSE(SchuelerLaden(r.p, StufenDaten{}, datei).has_value()) << datei;
    PruefAnsicht v;
    MeldungAnzeigen(r.p, v);
    // For an invalid path, the first text-field entry is dropped and the rest become the expected
    // messages. This assumes the field then holds at least one entry.
    if (!v.Wahlzetteldrucken.aktiv) r.meldungen.assign(v.Textfeld.eintraege.begin() + 1, v.Textfeld.eintraege.end());
    r.gueltig = v.Wahlzetteldrucken.aktiv;
    // Built after the check so that it reflects the loaded path z, whatever the view showed.
    r.code = AuswahlcodeBilden(r.p.z);
    return r;
}

// Each test gets a fresh year group on disk under the temp directory: a stufe directory with an EF
// subdirectory holding the list and the student files.
class Jahrgang : public testing::Test {
protected:
    void SetUp() override {
        // The process id plus a per-process counter keeps parallel runs and successive tests
        // apart. For example, pid 4711 on its third test uses kl_stufe_test_4711_3.
        static int zaehler = 0;
        wurzel_ = fs::temp_directory_path() /
                  ("kl_stufe_test_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
        // Clears anything left under the same name by an earlier run before the tree is rebuilt.
        fs::remove_all(wurzel_);
        ef_ = wurzel_ / "stufe" / "EF";
        fs::create_directories(ef_);

        // JahrgangAnlegen reports success with a false value. The reports checked below expect it
        // to create a three-name list and five .abi files: three readable and two unreadable.
        ASSERT_FALSE(test::JahrgangAnlegen(ef_, kHeute));
    }
    void TearDown() override {
        // Setting KL_STUFE_BEHALTEN keeps the tree for inspection after a failing test.
        if (std::getenv("KL_STUFE_BEHALTEN") == nullptr) fs::remove_all(wurzel_);
    }

    struct Lauf {
        // Stays -1 only if StufeProgramm is never reached.
        int status = -1;
        std::string out, err;
    };
    // Runs the tool in-process with captured streams. Without mitPdf the writer stays
    // default-constructed, and the tests expect --wahlzettel to be refused as a call error in that
    // case.
    Lauf Starten(std::vector<std::string> args, bool mitPdf = false) {
        std::ostringstream out, err;
        ZettelSchreiber schreiber;
        if (mitPdf) {
            // A stub sheet writer that stores "PDF " plus the surname and reports success with
            // nullopt. The tests can then see which students got a sheet without producing real
            // PDFs.
            schreiber = [](const kl::Laufbahn& p, const fs::path& ziel) -> std::optional<std::string> {
                std::ofstream f(ziel, std::ios::binary);
                f << "PDF " << p.z.Nachname;
                return std::nullopt;
            };
        }
        Lauf l;
        l.status = StufeProgramm(args, kHeute, out, err, schreiber);
        l.out = out.str();
        l.err = err.str();
        return l;
    }

    // Every file below a directory with its content, to show that nothing changed.
    static std::map<std::string, std::string> Abbild(const fs::path& dir) {
        std::map<std::string, std::string> m;
        // Directories are recorded as "<dir>", so an added or removed empty directory also changes
        // the map, not just changed file contents.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            m[e.path().string()] = e.is_regular_file() ? Lesen(e.path()) : std::string("<dir>");
        return m;
    }

    // wurzel_ is the per-test root; ef_ is wurzel_/stufe/EF, where the list and the .abi files
    // live.
    fs::path wurzel_, ef_;
};

// Looks up a student entry by its Datei field. On a miss it records a failure and returns a static
// null value, so the caller still gets a valid reference.
const Json& SchuelerNach(const Json& j, const std::string& datei) {
    for (const auto& s : j.at("Schueler"))
        if (s.at("Datei") == datei) return s;
    static const Json leer;
    ADD_FAILURE() << "keine Zeile für " << datei;
    return leer;
}

TEST_F(Jahrgang, TextberichtNenntJedeDateiMitPrueferergebnisUndStatistik) {
    // The whole year-group directory is evaluated. The expected ExitUngueltig follows from the
    // invalid path and the unreadable files in it.
    const Lauf l = Starten({(wurzel_ / "stufe").string()});
    EXPECT_EQ(l.status, ExitUngueltig);
    const Referenz anna = ReferenzLaden(ef_ / "Mülle_Anna.abi", ',');
    const Referenz paul = ReferenzLaden(ef_ / "Fremd_Paul.abi", ',');
    ASSERT_TRUE(anna.gueltig);
    ASSERT_TRUE(paul.gueltig);
    // Paul's EF hours must be fractional so that the comma formatting of ZahlText is actually
    // exercised in the hours line.
    ASSERT_NE(paul.p.d.StdEF, std::floor(paul.p.d.StdEF)) << "Paul soll halbe Stunden haben";

    const auto d = paul.p.d;
    // The expected hours line is built from the planner's own values for Paul, formatted with ','
    // the same way the report is expected to format them.
    const std::string stunden = "  Stunden (45 Min.): EF " + ZahlText(d.StdEF, ',') + ", Q1 " + ZahlText(d.StdQ1, ',') +
                                ", Q2 " + ZahlText(d.StdQ2, ',') + ", insgesamt " +
                                ZahlText(d.StdEF + d.StdQ1 + d.StdQ2, ',') +
                                "; Bilanz Q1/Q2: " + ZahlText(d.StdDiffQ, ',') + "\n";
    // Each piece must occur somewhere in the report, but their order is not checked. Some pieces
    // end early, such as the kaputt line, because the rest of that message is not pinned here.
    for (const std::string& zeile : {
             std::string("Müller, Anna (Mülle_Anna.abi)\n  gültig\n"),
             "  Kennung: " + anna.p.d.KennungTyp + anna.p.d.KennungAbwahl + "\n",
             "  Auswahlcode: " + AuswahlcodeText(anna.code) + "\n",
             std::string(
                 "Schmidt, Jonas (Schmi_Jonas.abi)\n  ungültig:\n    Es wurde keine erste Fremdsprache gewählt.\n"),
             std::string("Fremd, Paul (Fremd_Paul.abi) - nicht in der Schülerliste\n  gültig\n"),
             stunden,
             std::string("  Abiturnote (Schätzung): 2,3 (Block I 400, Block II 200, gesamt 600 Punkte; Zulassung "
                         "erreicht, Prüfung bestanden)\n"),
             std::string("kaputt (kaputt.abi)\n  nicht lesbar: Die Datei ist zu kurz (100 Bytes"),
             std::string("(Defekt_X.abi)\n  nicht lesbar: Die Datei ist beschädigt: Das Feld RasterFach[Gesell.wiss.] "
                         "hat den unmöglichen Wert 200."),
             std::string("Schülerliste: 3 Namen\n"),
             std::string("Dateien: 5, nicht lesbar: 2, gültige Laufbahnen: 2, ungültige Laufbahnen: 1\n"),
             std::string("  Deutsch + Biologie: 2\n"),
         }) {
        EXPECT_NE(l.out.find(zeile), std::string::npos) << "fehlt: " << zeile << "\nin:\n" << l.out;
    }
    // Unreadable files are also expected on standard error, not only in the report.
    EXPECT_NE(l.err.find("kaputt.abi nicht lesbar"), std::string::npos);
}

TEST_F(Jahrgang, JsonEnthaeltDieWerteDesPlanersUndDieStatistik) {
    // This time the EF directory itself is given rather than the year-group directory.
    const Lauf l = Starten({"--json", ef_.string()});
    EXPECT_EQ(l.status, ExitUngueltig);
    const Json j = Json::parse(l.out);
    EXPECT_EQ(j.at("Stichtag"), "05.03.2026");
    // Five entries: one per .abi file, the unreadable ones included.
    EXPECT_EQ(j.at("Schueler").size(), 5u);

    for (const char* datei : {"Mülle_Anna.abi", "Schmi_Jonas.abi", "Fremd_Paul.abi"}) {
        SCOPED_TRACE(datei);
        // '.' as the separator, because the JSON numbers carry a decimal point.
        const Referenz r = ReferenzLaden(ef_ / datei, '.');
        const Json& s = SchuelerNach(j, datei);
        EXPECT_EQ(s.at("geladen"), true);
        EXPECT_EQ(s.at("gueltig"), r.gueltig);
        EXPECT_EQ(s.at("meldungen").get<std::vector<std::string>>(), r.meldungen);
        EXPECT_DOUBLE_EQ(s.at("StdEF").get<double>(), static_cast<double>(r.p.d.StdEF));
        EXPECT_DOUBLE_EQ(s.at("StdQ1").get<double>(), static_cast<double>(r.p.d.StdQ1));
        EXPECT_DOUBLE_EQ(s.at("StdQ2").get<double>(), static_cast<double>(r.p.d.StdQ2));
        EXPECT_DOUBLE_EQ(s.at("StdDiffQ").get<double>(), static_cast<double>(r.p.d.StdDiffQ));
        EXPECT_EQ(s.at("KurseQ"), r.p.d.KurseQ);
        EXPECT_EQ(s.at("ZKAnzahl"), r.p.d.ZKAnzahl);
        EXPECT_EQ(s.at("KennungTyp"), r.p.d.KennungTyp);
        EXPECT_EQ(s.at("KennungAbwahl"), r.p.d.KennungAbwahl);
        // The planner's arrays are read from index 1 to 6 and the JSON arrays from 0; for example,
        // h = 1 is compared with JSON element 0.
        for (int h = 1; h <= 6; ++h) {
            EXPECT_EQ(s.at("Std60").at(h - 1), r.p.d.Std60[h]);
            EXPECT_EQ(s.at("GKZahl").at(h - 1), r.p.d.GKZahl[h]);
        }
        // The selection code has 27 entries and is also indexed from 1 on the planner side.
        ASSERT_EQ(s.at("Auswahlcode").size(), 27u);
        for (int i = 1; i <= 27; ++i) EXPECT_EQ(s.at("Auswahlcode").at(i - 1), r.code[i]);
    }
    const Json& anna = SchuelerNach(j, "Mülle_Anna.abi");
    EXPECT_EQ(anna.at("Nachname"), "Müller");
    EXPECT_EQ(anna.at("ImListe"), true);
    // Anna's file carries no estimate: NotenGeschaetzt is false and the grade stays null.
    EXPECT_EQ(anna.at("NotenGeschaetzt"), false);
    EXPECT_TRUE(anna.at("AbiNote").is_null());

    const Json& paul = SchuelerNach(j, "Fremd_Paul.abi");
    EXPECT_EQ(paul.at("Nachname"), "Fremd");
    EXPECT_EQ(paul.at("ImListe"), false);
    EXPECT_EQ(paul.at("NotenGeschaetzt"), true);
    EXPECT_EQ(paul.at("PunkteBlock1"), 400);
    EXPECT_EQ(paul.at("PunkteBlock2"), 200);
    EXPECT_EQ(paul.at("PunkteGesamt"), 600);
    EXPECT_DOUBLE_EQ(paul.at("AbiNote").get<double>(), 2.3);
    EXPECT_EQ(paul.at("ZulassungErreicht"), true);
    EXPECT_EQ(paul.at("PruefungBestanden"), true);
    // Decimal point in JSON texts as well.
    EXPECT_EQ(paul.at("StdEF").dump().find(','), std::string::npos);

    const Json& kaputt = SchuelerNach(j, "kaputt.abi");
    EXPECT_EQ(kaputt.at("geladen"), false);
    // An unreadable file has geladen false and carries its reason in Fehler.
    EXPECT_NE(kaputt.at("Fehler").get<std::string>().find("zu kurz"), std::string::npos);

    const Json& st = j.at("Statistik");
    EXPECT_EQ(st.at("Dateien"), 5);
    EXPECT_EQ(st.at("NichtLesbar"), 2);
    EXPECT_EQ(st.at("Gueltig"), 2);
    EXPECT_EQ(st.at("Ungueltig"), 1);
    // The Belegung list is turned into a map keyed by subject, so the checks below do not depend
    // on list order.
    std::map<std::string, Json> belegung;
    for (const auto& b : st.at("Belegung")) belegung[b.at("Fach")] = b.at("Halbjahre");
    EXPECT_EQ(belegung.at("Englisch (ab 5)").at("EF.1"), 2);
    EXPECT_EQ(belegung.at("Sozialwissenschaften").at("EF.1"), 2);
    EXPECT_EQ(belegung.at("Sozialwissenschaften").at("EF.2"), 1);  // Paul dropped it after EF.1
    EXPECT_EQ(belegung.at("Schüler experimentieren").at("Q1.2"), 2);
    EXPECT_EQ(belegung.at("Schüler experimentieren").at("Q2.1"), 0);
    ASSERT_EQ(st.at("LKPaare").size(), 1u);
    EXPECT_EQ(st.at("LKPaare").at(0).at("Anzahl"), 2);
    // Only the Deutsch row is checked. If no such row exists, nothing fails here.
    for (const auto& a : st.at("Abiturfaecher"))
        if (a.at("Fach") == "Deutsch") {
            EXPECT_EQ(a.at("LKA"), 2);
        }
    ASSERT_EQ(st.at("Abwahlen").size(), 1u);
    // Exactly one drop-out is recorded, and its time is given as a text label, not a number.
    EXPECT_EQ(st.at("Abwahlen").at(0).at("Zeitpunkt"), "nach EF.1");
}

TEST_F(Jahrgang, JsonNenntJeSchuelerDieWahlhilfe) {
    const Lauf l = Starten({"--json", ef_.string()});
    const Json j = Json::parse(l.out);
    const Json& anna = SchuelerNach(j, "Mülle_Anna.abi").at("Wahlhilfe");
    // A complete, valid path: nothing open, no conflicts, no blocking rules and no suggestion.
    EXPECT_EQ(anna.at("offen"), 0);
    EXPECT_EQ(anna.at("Konflikte"), 0);
    EXPECT_EQ(anna.at("vervollstaendigbar"), true);
    EXPECT_TRUE(anna.at("blockierendeRegeln").empty());
    EXPECT_TRUE(anna.at("Vorschlag").is_null());
    // Without --wahlhinweise the per-entry hint lists are left out entirely, not sent as empty.
    EXPECT_FALSE(anna.contains("Wahlhinweise"));

    // Jonas left the first foreign language empty: one open choice, and filling it repairs the path.
    const Json& jonas = SchuelerNach(j, "Schmi_Jonas.abi").at("Wahlhilfe");
    EXPECT_EQ(jonas.at("offen"), 1);
    EXPECT_EQ(jonas.at("Konflikte"), 0);
    EXPECT_EQ(jonas.at("vervollstaendigbar"), true);
    EXPECT_EQ(jonas.at("Vorschlag"), "Mit Englisch (ab 5) als 1. Fremdsprache wäre die Laufbahn gültig.");

    // An unreadable file gets a null Wahlhilfe, since there is no path to advise on.
    EXPECT_TRUE(SchuelerNach(j, "kaputt.abi").at("Wahlhilfe").is_null());
}

TEST_F(Jahrgang, WahlhinweiseNennenJedenEintragMitDenRegelnDieErHinzufuegte) {
    // --wahlhinweise together with --json adds the hint lists to each student's Wahlhilfe.
    const Lauf l = Starten({"--json", "--wahlhinweise", ef_.string()});
    const Json j = Json::parse(l.out);
    const Json& listen = SchuelerNach(j, "Mülle_Anna.abi").at("Wahlhilfe").at("Wahlhinweise");
    // The same lists and marks as the planner computes for Anna's path.
    const Referenz r = ReferenzLaden(ef_ / "Mülle_Anna.abi", '.');
    // The same evaluation is run directly on the planner. Its lists are compared element by
    // element, so the report must keep their order.
    const WahlhilfeErgebnis w = WahlhilfeAuswerten(r.p, true);
    ASSERT_EQ(listen.size(), w.hinweise.size());
    bool nw2Biologie = false;
    for (std::size_t i = 0; i < listen.size(); ++i) {
        EXPECT_EQ(listen.at(i).at("Steuer"), w.hinweise[i].steuer);
        const Json& eintraege = listen.at(i).at("Eintraege");
        ASSERT_EQ(eintraege.size(), w.hinweise[i].eintraege.size());
        for (std::size_t k = 0; k < eintraege.size(); ++k) {
            EXPECT_EQ(eintraege.at(k).at("Text"), w.hinweise[i].eintraege[k]);
            EXPECT_EQ(eintraege.at(k).at("Regeln").get<std::vector<std::string>>(), w.hinweise[i].regeln[k]);
            // Anna's second-science list offers Biologie, her first science. That entry must name
            // rule 16 and the message the rule would raise.
            if (w.hinweise[i].steuer == "WahlNW2" && w.hinweise[i].eintraege[k] == "Biologie") {
                nw2Biologie = true;
                EXPECT_EQ(eintraege.at(k).at("Regeln"), Json::array({"16"}));
                EXPECT_EQ(eintraege.at(k).at("Meldungen"),
                          Json::array({"Die beiden Naturwissenschaften sind nicht verschieden."}));
            }
        }
    }
    EXPECT_TRUE(nw2Biologie) << "Anna's second science offers biology, her first";

    // The hint option without --json is refused as a call error, not silently ignored.
    const Lauf ohneJson = Starten({"--wahlhinweise", ef_.string()});
    EXPECT_EQ(ohneJson.status, ExitAufruf);
    EXPECT_NE(ohneJson.err.find("nur zusammen mit --json"), std::string::npos) << ohneJson.err;
}

TEST_F(Jahrgang, CsvHatJeDateiEineZeileMitGleichvielenSpalten) {
    // The CSV report of the EF directory, with one row per file expected below a header.
    const Lauf l = Starten({"--csv", ef_.string()});
    EXPECT_EQ(l.status, ExitUngueltig);
    std::istringstream in(l.out);
    std::string zeile;
    std::vector<std::size_t> spalten;
    // Counts fields per line as semicolons outside double quotes plus one. A quote toggles the
    // quoted state, so a doubled quote inside a field toggles twice and changes nothing. For
    // example, a;"x;y";b counts 3.
    while (std::getline(in, zeile)) {
        std::size_t n = 1;
        bool zitat = false;
        for (char c : zeile) {
            if (c == '"') zitat = !zitat;
            if (c == ';' && !zitat) ++n;
        }
        spalten.push_back(n);
    }
    // One header line plus five files gives 6 lines, and every line must have as many fields as
    // the header.
    ASSERT_EQ(spalten.size(), 6u);
    for (auto n : spalten) EXPECT_EQ(n, spalten[0]);
    EXPECT_NE(l.out.find("Mülle_Anna.abi;Müller;Anna;ja;ja;ja;"), std::string::npos);
    EXPECT_NE(l.out.find(";2,3;ja;ja;"), std::string::npos);
    // The header ends with the Fehler and Vorschlag columns. Jonas's row ends with his suggestion.
    EXPECT_NE(l.out.find(";Fehler;Vorschlag\n"), std::string::npos);
    EXPECT_NE(l.out.find(";Mit Englisch (ab 5) als 1. Fremdsprache wäre die Laufbahn gültig.\n"), std::string::npos);
}

TEST_F(Jahrgang, VerzeichnisformenUndRueckgabewerte) {
    // Only valid files: the year-group directory, the EF directory and one file.
    const fs::path gut = wurzel_ / "gut";
    fs::create_directories(gut / "EF");
    fs::copy_file(ef_ / "Mülle_Anna.abi", gut / "EF" / "Mülle_Anna.abi");
    fs::copy_file(ef_ / "Schüler EF.txt", gut / "EF" / "Schüler EF.txt");
    struct Fall {
        std::vector<std::string> args;
        int status;
        const char* erwartet;  // in stdout or stderr
    };
    // Cases: year-group directory, EF directory and a single file are accepted; then one
    // unreadable file, the full tree, a missing path, no argument, two exclusive formats, an
    // impossible date, and the help text.
    const Fall faelle[] = {
        {{gut.string()}, ExitOk, "Müller, Anna (Mülle_Anna.abi)"},
        {{(gut / "EF").string()}, ExitOk, "Müller, Anna (Mülle_Anna.abi)"},
        {{(gut / "EF" / "Mülle_Anna.abi").string()}, ExitOk, "Müller, Anna (Mülle_Anna.abi)"},
        {{(ef_ / "kaputt.abi").string()}, ExitUngueltig, "zu kurz"},
        {{(wurzel_ / "stufe").string()}, ExitUngueltig, "ungültig:"},
        {{(wurzel_ / "fehlt").string()}, ExitAufruf, "gibt es nicht"},
        {{}, ExitAufruf, "kein Verzeichnis"},
        {{"--json", "--csv", gut.string()}, ExitAufruf, "schließen einander aus"},
        {{"--datum", "31.02.2026", gut.string()}, ExitAufruf, "Ungültiges Datum"},
        {{"--hilfe"}, ExitOk, "Aufruf: kurslotse-stufe"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.args));
        const Lauf l = Starten(f.args);
        EXPECT_EQ(l.status, f.status);
        // The expected text may be on either stream, so both are searched together.
        EXPECT_NE((l.out + l.err).find(f.erwartet), std::string::npos) << l.out << l.err;
    }
}

TEST_F(Jahrgang, WahlzettelNurFuerGueltigeUndNieInsAusgewerteteVerzeichnis) {
    // A snapshot of the evaluated tree, to prove afterwards that writing sheets changed nothing in
    // it.
    const auto vorher = Abbild(wurzel_ / "stufe");
    // The target directory does not exist yet, not even its parent. The sheets read back below
    // show it is created.
    const fs::path ziel = wurzel_ / "zettel" / "neu";
    const Lauf l = Starten({"--wahlzettel", ziel.string(), (wurzel_ / "stufe").string()}, true);
    EXPECT_EQ(l.status, ExitUngueltig);
    // Sheets exist only for the valid paths of Anna and Paul. Jonas, who is invalid, and the
    // unreadable file get none.
    EXPECT_EQ(Lesen(ziel / "Mülle_Anna.pdf"), "PDF Müller");
    EXPECT_EQ(Lesen(ziel / "Fremd_Paul.pdf"), "PDF Fremd");
    EXPECT_FALSE(fs::exists(ziel / "Schmi_Jonas.pdf"));
    EXPECT_FALSE(fs::exists(ziel / "kaputt.pdf"));
    EXPECT_EQ(Abbild(wurzel_ / "stufe"), vorher);

    // Each target lies inside the evaluated tree: the tree itself, a not-yet-existing
    // subdirectory, and a path detouring through ".". All must be refused before anything is
    // written.
    for (const fs::path& innen : {wurzel_ / "stufe", ef_ / "pdf", wurzel_ / "stufe" / "." / "x"}) {
        SCOPED_TRACE(innen.string());
        const Lauf r = Starten({"--wahlzettel", innen.string(), (wurzel_ / "stufe").string()}, true);
        EXPECT_EQ(r.status, ExitAufruf);
        EXPECT_NE(r.err.find("nichts geschrieben"), std::string::npos);
        EXPECT_EQ(Abbild(wurzel_ / "stufe"), vorher);
    }
    // Without a sheet writer the option is refused rather than ignored.
    EXPECT_EQ(Starten({"--wahlzettel", ziel.string(), ef_.string()}).status, ExitAufruf);
}

TEST(SatzPruefen, JedesFeldAusserhalbSeinesBereichsIstBeschaedigt) {
    // SatzPruefen reports a problem with a true value; a record built from a valid path must give
    // none.
    const AbiDateiSatz gut = SatzBilden(GueltigeLaufbahn());
    EXPECT_FALSE(SatzPruefen(gut));
    struct Fall {
        std::size_t stelle;
        std::uint8_t wert;
    };
    const Fall faelle[] = {
        {abisatz::RasterFach + 14, 41}, {abisatz::AbiWahl, 5},        {abisatz::AbiWahl + 3, 0x80},
        {abisatz::SchwerpunktArt, 2},   {abisatz::AlternativPK, 99},  {abisatz::PKArt, 3},
        {abisatz::VK10Art, 4},          {abisatz::Noten, 16},         {abisatz::Noten + 4 * 74, 0xFE},
        {abisatz::NotenKursZahl, 16},   {abisatz::NotenFachArt, 6},   {abisatz::NotenZaehlArt + 74, 7},
        {abisatz::NotenKursName, 21},   {abisatz::NotenBerechnet, 2}, {abisatz::Schriftlich + 12, 2},
        {abisatz::Nachname, 51},        {abisatz::Vorname, 200},
    };
    for (const auto& f : faelle) {
        // Each case changes one byte of an otherwise good record to a value the test expects
        // SatzPruefen to reject.
        AbiDateiSatz s = gut;
        s[f.stelle] = f.wert;
        EXPECT_TRUE(SatzPruefen(s)) << "Stelle " << f.stelle << " Wert " << int(f.wert);
    }
    // A grade no estimate can give (64) or no number at all.
    for (long double note : {64.0L, static_cast<long double>(NAN)}) {
        AbiDateiSatz s = gut;
        // The grade is stored as an encoded extended value. Its bytes replace the record's grade
        // field at its offset.
        const auto b = ExtendedKodieren(note);
        std::copy(b.begin(), b.end(), s.begin() + abisatz::AbiNote);
        EXPECT_TRUE(SatzPruefen(s)) << static_cast<double>(note);
    }
    // Substitute half-years outside 1..6 are repaired on loading, not refused.
    AbiDateiSatz s = gut;
    // An out-of-range value in this field must still pass the check.
    s[abisatz::ErsatzfachVon] = 9;
    EXPECT_FALSE(SatzPruefen(s));
}

// What the evaluation runs into beside the student files: each case in a child
// process (a hang ends there by alarm), as an ordinary user where rights matter.
struct Nachbar {
    const char* name;
    // Builds the situation in the parent, which still has full rights, before the child drops
    // them.
    std::function<void(const fs::path& wurzel, const fs::path& ef)> anlegen;
    // Gives the tool's arguments for the built tree, so that cases can point at the year group,
    // the EF directory, or a planted path.
    std::function<std::vector<std::string>(const fs::path& wurzel, const fs::path& ef)> args;
    int status;
    // Searched in the child's standard error, which receives both the report and the error
    // messages.
    std::vector<std::string> erwartet;  // in the report or on standard error
    // Expected count on the report's "Dateien: N," line; -1 skips that check for runs that end
    // before any statistics.
    int dateien = 5;                    // student files still evaluated (-1: none)
};

// Lets gtest print a case by its name instead of dumping the std::function members.
void PrintTo(const Nachbar& f, std::ostream* os) { *os << f.name; }
class JahrgangNachbar : public Jahrgang, public testing::WithParamInterface<Nachbar> {};

TEST_P(JahrgangNachbar, WirdGenanntUndDieAuswertungGehtWeiter) {
    const Nachbar& f = GetParam();
    // Setup runs before the child starts, so removing rights from the list or a directory takes
    // effect only for the evaluating child.
    f.anlegen(wurzel_, ef_);
    const auto kind = kl::test::ImKind(kl::test::OhneRootrechte(), [&] {
        ::alarm(20);
        const Lauf l = Starten(f.args(wurzel_, ef_));
        // The report and the error text both go to the child's standard error, which is why every
        // expectation searches kind.err.
        std::fprintf(stderr, "%s\n----\n%s", l.out.c_str(), l.err.c_str());
        return l.status;
    });
    // Restores owner rights so that TearDown's remove_all can enter and delete the tree. Symlinks
    // are skipped because changing permissions would follow them to their target, such as
    // /dev/zero.
    for (const fs::path& p : {fs::path(wurzel_ / "stufe"), ef_, ef_ / "Schüler EF.txt"}) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) fs::permissions(p, fs::perms::owner_all, ec);
    }
    // KindOhneBedingungen means the child could not drop root's rights. The rights cases would
    // then prove nothing.
    ASSERT_NE(kind.status, kl::test::KindOhneBedingungen) << "cannot drop root's rights";
    EXPECT_EQ(kind.status, f.status) << kind.err << " signal " << kind.signal;
    for (const auto& e : f.erwartet)
        EXPECT_NE(kind.err.find(e), std::string::npos) << "fehlt: " << e << "\n" << kind.err;
    // The tool must never claim further .abi files beyond those it evaluated.
    EXPECT_EQ(kind.err.find("weitere .abi-Dateien"), std::string::npos) << kind.err;
    if (f.dateien >= 0) {
        // Checks the number of student files the statistics still counted, such as "Dateien: 5,".
        EXPECT_NE(kind.err.find("Dateien: " + std::to_string(f.dateien) + ","), std::string::npos) << kind.err;
    }
}

// Arguments that give the whole year-group directory.
auto ArgsStufe = [](const fs::path& w, const fs::path&) { return std::vector<std::string>{(w / "stufe").string()}; };
// Arguments that give the EF directory itself.
auto ArgsEf = [](const fs::path&, const fs::path& ef) { return std::vector<std::string>{ef.string()}; };
// Deletes the student list and lets neu put something else under the same name.
void ListeErsetzen(const fs::path& ef, const std::function<void(const fs::path&)>& neu) {
    fs::remove(ef / "Schüler EF.txt");
    neu(ef / "Schüler EF.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, JahrgangNachbar,
    testing::Values(
        Nachbar{"ListeIstVerzeichnis",
                [](const fs::path&, const fs::path& ef) {
                    // A directory in the list's place: the list is reported as absent, and the
                    // students are still evaluated and named.
                    ListeErsetzen(ef, [](const fs::path& p) { fs::create_directory(p); });
                },
                ArgsStufe,
                ExitUngueltig,
                {"Fehler: Die Schülerliste", "Verzeichnis", "Schülerliste: nicht vorhanden", "Mülle, Anna"}},
        Nachbar{"ListeIstFifo",
                [](const fs::path&, const fs::path& ef) {
                    // A FIFO would block on opening. It must be refused as not a regular file,
                    // with the alarm as a backstop.
                    ListeErsetzen(ef, [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); });
                },
                ArgsStufe,
                ExitUngueltig,
                {"Fehler: Die Schülerliste", "keine gewöhnliche Datei"}},
        Nachbar{"ListeVerweistAufDevZero",
                [](const fs::path&, const fs::path& ef) {
                    // A link to /dev/zero would give endless input. It must be refused as not a
                    // regular file even when reached through the link.
                    ListeErsetzen(ef, [](const fs::path& p) { fs::create_symlink("/dev/zero", p); });
                },
                ArgsEf,
                ExitUngueltig,
                {"Fehler: Die Schülerliste", "keine gewöhnliche Datei"}},
        Nachbar{"ListeOhneLeserecht",
                [](const fs::path&, const fs::path& ef) { fs::permissions(ef / "Schüler EF.txt", fs::perms::none); },
                ArgsStufe,
                ExitUngueltig,
                {"Fehler: Die Schülerliste", "Keine Berechtigung", "Mülle_Anna.abi", "Fremd_Paul.abi"}},
        Nachbar{"EfOhneLeserecht",
                [](const fs::path&, const fs::path& ef) { fs::permissions(ef, fs::perms::none); },
                ArgsStufe,
                ExitUngueltig,
                {"Das Verzeichnis", "kann nicht gelesen werden", "Dateien: 0"},
                0},
        Nachbar{"VerzeichnisOhneLeserecht",
                [](const fs::path& w, const fs::path&) { fs::permissions(w / "stufe", fs::perms::none); },
                ArgsStufe,
                ExitAufruf,
                {"kann nicht gelesen werden", "Keine Berechtigung"},
                -1},
        Nachbar{"EfAlsArgumentOhneLeserecht",
                [](const fs::path&, const fs::path& ef) { fs::permissions(ef, fs::perms::none); },
                ArgsEf,
                ExitAufruf,
                {"kann nicht gelesen werden"},
                -1},
        Nachbar{"HaengenderUndKreisenderVerweis",
                [](const fs::path&, const fs::path& ef) {
                    // A dangling link with an .abi name must be reported and then skipped.
                    fs::create_symlink(ef / "weg.abi", ef / "Tot_Link.abi");
                    // A link pointing to itself must be named as a loop, not followed.
                    fs::create_symlink(ef / "Kreis_X.abi", ef / "Kreis_X.abi");
                },
                ArgsStufe,
                ExitUngueltig,
                {"Tot_Link.abi ist ein Verweis auf ein fehlendes Ziel.",
                 "Kreis_X.abi ist ein Verweis, der im Kreis führt."}},
        Nachbar{"KreisAlsArgument",
                [](const fs::path& w, const fs::path&) { fs::create_symlink(w / "kreis", w / "kreis"); },
                [](const fs::path& w, const fs::path&) { return std::vector<std::string>{(w / "kreis").string()}; },
                ExitAufruf,
                {"ist ein Verweis, der im Kreis führt"},
                -1},
        Nachbar{"VerweisAusDemVerzeichnisHinaus",
                [](const fs::path& w, const fs::path& ef) {
                    // A readable student file placed outside the evaluated tree.
                    fs::copy_file(ef / "Mülle_Anna.abi", w / "geheim.abi");
                    // Readable by its owner only, so the child sees it only if it follows the
                    // link.
                    fs::permissions(w / "geheim.abi", fs::perms::owner_read);
                    // An absolute link leading out of the directory, expected to be refused with
                    // its own message.
                    fs::create_symlink(w / "geheim.abi", ef / "Aussen_X.abi");
                    // A relative link that stays inside the tree. It is evaluated, which raises
                    // the file count to 6.
                    fs::create_symlink("../EF/Mülle_Anna.abi", ef / "Innen_Y.abi");
                },
                ArgsStufe,
                ExitUngueltig,
                {"Aussen_X.abi ist ein Verweis, der aus dem Verzeichnis hinausführt."},
                6},
        Nachbar{"RiesigeDatei",
                [](const fs::path&, const fs::path& ef) {
                    fs::copy_file(ef / "Mülle_Anna.abi", ef / "Riese_R.abi");
                    // Extends the copy sparsely to 3 << 30 bytes = 3221225472, the size the
                    // expected message quotes. It counts as the sixth file but is not read in
                    // full.
                    fs::resize_file(ef / "Riese_R.abi", 3ull << 30);
                },
                ArgsStufe,
                ExitUngueltig,
                {"Riese_R.abi nicht lesbar: Die Datei ist zu groß (3221225472 Bytes"},
                6},
        Nachbar{"ListeInUtf16",
                [](const fs::path&, const fs::path& ef) {
                    // Rebuilds the Windows-1252 list as UTF-16 little-endian: first converted to
                    // UTF-8, then decoded into code points.
                    std::ifstream alt(ef / "Schüler EF.txt", std::ios::binary);
                    const std::string text = Cp1252NachUtf8(std::string(std::istreambuf_iterator<char>(alt), {}));
                    // Starts with the byte-order mark FF FE, so the content can be recognised as
                    // little-endian UTF-16.
                    std::string utf16 = "\xFF\xFE";
                    for (std::size_t i = 0; i < text.size();) {
                        const auto b = static_cast<unsigned char>(text[i]);
                        char32_t c = b;
                        // The lead byte fixes the sequence length: 0xE0 and up means three bytes,
                        // 0xC0 and up two, otherwise one. Sequences longer than three bytes are
                        // not decoded.
                        std::size_t n = b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
                        if (n == 2) c = b & 0x1Fu;
                        if (n == 3) c = b & 0x0Fu;
                        // Each continuation byte adds 6 bits. For example, ü is C3 BC: (0x03 << 6)
                        // | 0x3C = 0xFC.
                        for (std::size_t k = 1; k < n; ++k)
                            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
                        i += n;
                        // Low byte first, then high byte, so 0xFC becomes FC 00.
                        utf16.push_back(static_cast<char>(c & 0xFF));
                        utf16.push_back(static_cast<char>(c >> 8));
                    }
                    // The re-encoded list replaces the original under the same name; the report
                    // must still find three names.
                    ListeErsetzen(ef, [&](const fs::path& p) { Schreiben(p, utf16); });
                },
                ArgsStufe,
                ExitUngueltig,
                {"Schülerliste: 3 Namen", "Müller, Anna (Mülle_Anna.abi)\n"}},
        Nachbar{"HaengenderVerweisAlsArgument",
                [](const fs::path& w, const fs::path&) { fs::create_symlink(w / "weg", w / "tot"); },
                [](const fs::path& w, const fs::path&) { return std::vector<std::string>{(w / "tot").string()}; },
                ExitAufruf,
                {"ist ein Verweis auf ein fehlendes Ziel"},
                -1}),
    [](const auto& i) { return std::string(i.param.name); });

// "--csv-bom": the same table behind a byte-order mark, so that a spreadsheet
// opened by double-click reads it as UTF-8; the page downloads exactly these bytes.
TEST_F(Jahrgang, CsvMitByteOrderMark) {
    // The same run in CSV with and without the mark, to compare their bytes.
    const Lauf csv = Starten({"--csv", ef_.string()});
    const Lauf bom = Starten({"--csv-bom", ef_.string()});
    EXPECT_EQ(bom.status, csv.status);
    // The only difference allowed is the three-byte UTF-8 byte-order mark in front.
    EXPECT_EQ(bom.out, "\xEF\xBB\xBF" + csv.out);
    // The text entry point must produce these same bytes.
    EXPECT_EQ(StufeProgrammText({"--csv-bom", ef_.string()}, kHeute).aus, bom.out);
    // The mark variant is also exclusive with JSON.
    EXPECT_EQ(Starten({"--json", "--csv-bom", ef_.string()}).status, ExitAufruf);
    EXPECT_NE(Hilfetext().find("--csv-bom"), std::string::npos);
}

TEST_F(Jahrgang, ZettelzielIstEinHaengenderVerweis) {
    // The target is a dangling link; a plain file is the second case.
    fs::create_symlink(wurzel_ / "weg", wurzel_ / "ziel");
    Schreiben(wurzel_ / "datei", "x");
    for (const auto& [ziel, grund] : {std::pair{wurzel_ / "ziel", "Dort steht ein Verweis auf ein fehlendes Ziel."},
                                      std::pair{wurzel_ / "datei", "Dort steht eine Datei, kein Verzeichnis."}}) {
        const Lauf l = Starten({"--wahlzettel", ziel.string(), ef_.string()}, true);
        EXPECT_EQ(l.status, ExitAufruf) << l.err;
        EXPECT_NE(l.err.find(grund), std::string::npos) << l.err;
        // Neither target may be misreported as a non-empty directory.
        EXPECT_EQ(l.err.find("nicht leer"), std::string::npos) << l.err;
    }
}

// Names from files reach programs reading the JSON report, but never a control
// that turns the text around them.
TEST(JsonBericht, RichtungssteuerzeichenSichtbar) {
    StufenErgebnis e;
    SchuelerErgebnis x;
    // A file name and a surname each carry a direction control character, and a problem text
    // carries another.
    x.Datei = "Anna\xe2\x80\xae_lpd.abi";
    x.Nachname = "\xe2\x80\xaeMüller";
    e.Schueler.push_back(x);
    e.Probleme.push_back("\xe2\x81\xa7x");
    // The doubled backslash in the expected literals means the parsed JSON string holds a visible
    // backslash-u escape, not the control itself.
    const Json j = Json::parse(JsonBericht(e, StatistikBilden(e.Schueler), kHeute));
    EXPECT_EQ(j["Schueler"][0]["Datei"], "Anna\\u202E_lpd.abi");
    EXPECT_EQ(j["Schueler"][0]["Nachname"], "\\u202EMüller");
    EXPECT_EQ(j["Probleme"][0], "\\u2067x");
}

// The page's ZIP of sheets is unpacked on Windows.
TEST(WindowsDateiname, JederNameIstUnterWindowsGueltig) {
    // Cases: forbidden characters become '_'; every byte of a multi-byte control counts
    // separately, so \xe2\x80\xae plus the existing '_' gives four; reserved device names are
    // prefixed in any case; Console is not reserved; a trailing space is replaced; an empty name
    // becomes "_".
    const std::pair<std::string, std::string> faelle[] = {
        {"Mülle_Anna.pdf", "Mülle_Anna.pdf"},
        {"a<b>c:d\"e|f?g*h\\i/j.pdf", "a_b_c_d_e_f_g_h_i_j.pdf"},
        {"Anna\xe2\x80\xae_fdp.pdf", "Anna____fdp.pdf"},
        {std::string("Esc\x1b\0.pdf", 9), "Esc__.pdf"},
        {"M\xfcller.pdf", "M_ller.pdf"},
        {"CON.pdf", "_CON.pdf"},
        {"com1.pdf", "_com1.pdf"},
        {"Lpt9 .pdf", "_Lpt9 .pdf"},
        {"Console.pdf", "Console.pdf"},
        {"ende. ", "ende._"},
        {"", "_"},
    };
    // The length-9 string keeps the embedded NUL, which a plain literal would cut off.
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(WindowsDateiname(ein), aus) << testing::PrintToString(ein);
}

TEST_F(Jahrgang, BerichtDerNichtGeschriebenWerdenKannIstEinFehler) {
    // A stream with no buffer sets badbit on every write, imitating an output that takes nothing.
    std::ostream kaputt(nullptr);  // every write fails
    std::ostringstream err;
    // The sheet-writer argument is left to its default. A failed report write must still end with
    // ExitUngueltig.
    EXPECT_EQ(StufeProgramm({"--csv", ef_.string()}, kHeute, kaputt, err), ExitUngueltig);
    EXPECT_NE(err.str().find("Der Bericht konnte nicht vollständig geschrieben werden"), std::string::npos)
        << err.str();
}

TEST_F(Jahrgang, ZweiDateienGebenNieEinenZettel) {
    // Names that differ only in case or in the case of an umlaut. A case-insensitive file system,
    // such as the one the ZIP is unpacked on, would treat each pair as one name.
    const fs::path gut = wurzel_ / "gut";
    fs::create_directories(gut);
    for (const char* n : {"Gross_X.abi", "Gross_X.ABI", "Ärger_Y.abi", "ärger_Y.abi"})
        fs::copy_file(ef_ / "Mülle_Anna.abi", gut / n);
    const fs::path ziel = wurzel_ / "zettel";
    const Lauf l = Starten({"--wahlzettel", ziel.string(), gut.string()}, true);
    // Four identical valid paths, so the run succeeds even though two sheets are renamed.
    EXPECT_EQ(l.status, ExitOk) << l.err;
    std::vector<std::string> pdfs;
    for (const auto& e : fs::directory_iterator(ziel)) pdfs.push_back(e.path().filename().string());
    std::sort(pdfs.begin(), pdfs.end());
    // The pairs share a sheet name, so one of each gets " (2)". The sort is by byte order.
    EXPECT_EQ(pdfs, (std::vector<std::string>{"Gross_X (2).pdf", "Gross_X.pdf", "Ärger_Y.pdf", "ärger_Y (2).pdf"}));
    // The renaming is announced as a hint on standard output, naming both the file and the sheet
    // name.
    EXPECT_NE(l.out.find("Hinweis: Der Wahlzettel für Gross_X.abi heißt Gross_X (2).pdf, weil Gross_X.pdf schon für "
                         "eine andere Datei vergeben ist."),
              std::string::npos)
        << l.out;
    // The umlaut pair's rename is also expected on standard error.
    EXPECT_NE(l.err.find("ärger_Y (2).pdf"), std::string::npos) << l.err;
}

TEST(Sichtbar, SteuerzeichenUndFremdeBytes) {
    const std::pair<std::string, std::string> faelle[] = {
        {"Müller", "Müller"},
        {"\x1b[31mrot\x1b[0m", "\\x1B[31mrot\\x1B[0m"},
        {"a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
        {"M\xfcller", "M\xEF\xBF\xBDller"},
        {"\xc2\x85\xc2\x9b", "\\u0085\\u009B"},
        {"\xc0\xaf", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xf0\x9f\x98\x80 \x7f", "\xf0\x9f\x98\x80 \\x7F"},
        {"kurz\xe2\x82", "kurz\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"Anna \xe2\x80\xae"
         "abi.exe",
         "Anna \\u202Eabi.exe"},
        {"\xe2\x81\xa6x\xe2\x81\xa9\xd8\x9c", "\\u2066x\\u2069\\u061C"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(Sichtbar(ein), aus) << testing::PrintToString(ein);
    // With the second argument true, a newline is kept rather than escaped.
    EXPECT_EQ(Sichtbar("a\nb", true), "a\nb");
}

TEST(CsvText, FormelnWerdenEntschaerftZahlenNicht) {
    // A leading =, +, -, @, tab or CR gets an apostrophe in front. The same characters inside a
    // cell are left alone, and so are CR, LF and tab there. NUL, ESC and BEL are escaped anywhere.
    const std::pair<std::string, std::string> faelle[] = {
        {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
        {"+1", "'+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"\rCR", "'\rCR"},
        {"Müller", "Müller"},
        {"a=b", "a=b"},
        {"", ""},
        {"M\xfcller", "M\xEF\xBF\xBDller"},
        {std::string("a\0b\x1b[2J\x07", 8), "a\\x00b\\x1B[2J\\x07"},
        {"Zeile\r\nzwei\tTab", "Zeile\r\nzwei\tTab"},
        {"\xc2\x85 \xe2\x80\xae", "\\u0085 \\u202E"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(CsvText(ein), aus) << testing::PrintToString(ein);

    // A whole report row whose text cells start with formula characters, next to a negative
    // number.
    StufenErgebnis e;
    SchuelerErgebnis x;
    x.Datei = "=1+1.abi";
    x.Nachname = "+Plus";
    x.Vorname = "@At";
    x.Meldungen = {"-Minus"};
    x.Geladen = true;
    x.d.StdEF = 34;
    x.d.StdDiffQ = -2.5L;
    e.Schueler.push_back(x);
    const std::string csv = CsvBericht(e);
    // The text cells get an apostrophe, while the number -2.5 is written as -2,5 with no prefix
    // despite its leading minus.
    EXPECT_NE(csv.find("\n'=1+1.abi;'+Plus;'@At;nein;ja;nein;'-Minus;34;0;0;-2,5;"), std::string::npos) << csv;
}

// The page's student table takes its cells from the CSV report: each column
// it shows is one of the report's, and a file that could not be read keeps
// its reason in the right column.
TEST(Schuelertabelle, ZellenDesCsvBerichtsUnterIhrenUeberschriften) {
    // One readable entry with two messages and a split identifier, and one unreadable entry with
    // only a reason.
    StufenErgebnis e;
    SchuelerErgebnis gelesen;
    gelesen.Datei = "=1+1.abi";
    gelesen.Meldungen = {"eins", "zwei"};
    gelesen.Geladen = true;
    gelesen.d.StdDiffQ = -2.5L;
    gelesen.d.KennungTyp = "P7(PK, ";
    gelesen.d.KennungAbwahl = "keine Abwahlkurse)";
    e.Schueler.push_back(gelesen);
    SchuelerErgebnis kaputt;
    kaputt.Datei = "Kaputt_Karl.abi";
    kaputt.Fehler = "Die Datei ist zu kurz.";
    e.Schueler.push_back(kaputt);

    // Every column the table shows, and its second field if it has one, must be a CSV header name.
    const auto kopf = CsvZellen(e).front();
    for (const Schuelerspalte& s : SchuelerSpalten) {
        EXPECT_NE(std::find(kopf.begin(), kopf.end(), s.feld), kopf.end()) << s.feld;
        if (!s.zweitesFeld.empty())
            EXPECT_NE(std::find(kopf.begin(), kopf.end(), s.zweitesFeld), kopf.end()) << s.zweitesFeld;
    }
    const auto tabelle = SchuelerTabelle(e);
    ASSERT_EQ(tabelle.size(), 2u);
    // Looks up a cell by its column title; an unknown title fails the test and gives an empty
    // cell.
    const auto zelle = [&](std::size_t zeile, std::string_view titel) {
        for (std::size_t i = 0; i < std::size(SchuelerSpalten); ++i)
            if (SchuelerSpalten[i].titel == titel) return tabelle[zeile].at(i);
        ADD_FAILURE() << titel;
        return std::string();
    };
    EXPECT_EQ(zelle(0, "Datei"), "'=1+1.abi");
    // Several messages are joined with MeldungenTrenner into one cell.
    EXPECT_EQ(zelle(0, "Meldungen"), "eins" + std::string(MeldungenTrenner) + "zwei");
    EXPECT_EQ(zelle(0, "Bilanz Q1/Q2"), "-2,5");
    // The identifier column joins its two fields with nothing between them.
    EXPECT_EQ(zelle(0, "Kennung"), "P7(PK, keine Abwahlkurse)");
    EXPECT_EQ(zelle(0, "nicht lesbar, weil"), "");
    // The unreadable row keeps its reason in its own column, and its number and suggestion cells
    // stay empty.
    EXPECT_EQ(zelle(1, "nicht lesbar, weil"), "Die Datei ist zu kurz.");
    EXPECT_EQ(zelle(1, "Std. EF"), "");
    EXPECT_EQ(zelle(1, "Vorschlag"), "");
}

TEST_F(Jahrgang, TextberichtZeigtSteuerzeichenMaskiert) {
    const fs::path gut = wurzel_ / "gut";
    fs::create_directories(gut);
    // File names carrying a terminal escape sequence and BEL, and one with a byte that is not
    // valid UTF-8.
    fs::copy_file(ef_ / "Mülle_Anna.abi", gut / "Esc\x1b]0;Titel\x07_X.abi");
    fs::copy_file(ef_ / "Mülle_Anna.abi", gut / "M\xfcller_Y.abi");
    fs::copy_file(ef_ / "Mülle_Anna.abi", gut / "Kurz_Z.abi");
    Schreiben(gut / "Schüler EF.txt", "Kopf\r\n1;a;b;\"EF\";c;\"Kurz\x1b[2J\";\"Z\x81\x1b[0m\";\r\n");
    const Lauf l = Starten({gut.string()});
    EXPECT_EQ(l.status, ExitOk) << l.err;
    // Every byte of the report is printable (0x20 and up) or a newline, so nothing can act on the
    // terminal.
    for (unsigned char c : l.out) EXPECT_TRUE(c >= 0x20 || c == '\n') << int(c);
    EXPECT_NE(l.out.find("(Esc\\x1B]0;Titel\\x07_X.abi)"), std::string::npos) << l.out;
    EXPECT_NE(l.out.find("Kurz\\x1B[2J, Z\\u0081\\x1B[0m (Kurz_Z.abi)"), std::string::npos) << l.out;
    EXPECT_NE(l.out.find("(M\xEF\xBF\xBDller_Y.abi)"), std::string::npos) << l.out;
}

#ifdef KL_STUFE_PROGRAMM
// Exit status and captured standard output of the real program.
struct Ausgabe {
    int status = -1;
    std::string out;
};

// Runs the real binary through the shell. The caller quotes its own arguments, and standard error
// is discarded.
Ausgabe Programm(const std::string& args) {
    Ausgabe a;
    // The program path is quoted so that a path with spaces stays one word.
    const std::string befehl = std::string("'") + KL_STUFE_PROGRAMM + "' " + args + " 2>/dev/null";
    FILE* p = ::popen(befehl.c_str(), "r");
    if (p == nullptr) return a;
    std::array<char, 4096> puffer;
    std::size_t n;
    while ((n = std::fread(puffer.data(), 1, puffer.size(), p)) > 0) a.out.append(puffer.data(), n);
    const int st = ::pclose(p);
    // -1 when popen failed or the program did not exit normally, for example when it was ended by
    // a signal.
    a.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return a;
}

// Extracts a PDF's text in layout mode. Errors are merged into the result, and a failed popen
// gives an empty string.
std::string PdfText(const fs::path& pdf) {
    const std::string befehl = "pdftotext -layout '" + pdf.string() + "' - 2>&1";
    FILE* p = ::popen(befehl.c_str(), "r");
    std::string text;
    std::array<char, 4096> puffer;
    std::size_t n;
    while (p != nullptr && (n = std::fread(puffer.data(), 1, puffer.size(), p)) > 0) text.append(puffer.data(), n);
    if (p != nullptr) ::pclose(p);
    return text;
}

// The real program's exit codes for a valid tree, the EF tree with problems, a missing path, and
// exclusive options.
TEST_F(Jahrgang, ProgrammRueckgabewerteWieBeschrieben) {
    const fs::path gut = wurzel_ / "gut";
    fs::create_directories(gut);
    fs::copy_file(ef_ / "Mülle_Anna.abi", gut / "Mülle_Anna.abi");
    EXPECT_EQ(Programm("'" + gut.string() + "'").status, 0);
    EXPECT_EQ(Programm("'" + ef_.string() + "'").status, 1);
    EXPECT_EQ(Programm("'" + (wurzel_ / "fehlt").string() + "'").status, 2);
    EXPECT_EQ(Programm("--json --csv '" + gut.string() + "'").status, 2);
    const Ausgabe j = Programm("--json --datum 18.12.2025 '" + ef_.string() + "'");
    EXPECT_EQ(j.status, 1);
    // --datum sets the date printed as Stichtag.
    EXPECT_EQ(Json::parse(j.out).at("Stichtag"), "18.12.2025");
}

// The web page runs the evaluation through StufeProgrammText: what it shows and
// offers for download must be byte for byte what the program prints.
TEST_F(Jahrgang, TextlaufGleichDerProgrammausgabe) {
    // Every format over the year group, EF and a single unreadable file, compared with the real
    // program's output.
    for (const char* form : {"--json", "--csv", ""}) {
        for (const fs::path& dir : {wurzel_ / "stufe", ef_, ef_ / "kaputt.abi"}) {
            std::vector<std::string> args{"--datum", "18.12.2025", dir.string()};
            if (*form) args.insert(args.begin(), form);
            SCOPED_TRACE(testing::PrintToString(args));
            const Ausgabe programm = Programm(std::string(form) + " --datum 18.12.2025 '" + dir.string() + "'");
            // A deliberately different default date. Equal output then shows that --datum
            // overrides the date passed in.
            const Programmausgabe text = StufeProgrammText(args, Datum{1, 1, 2000});
            EXPECT_EQ(text.status, programm.status);
            EXPECT_EQ(text.aus, programm.out);
        }
    }
    // On a call error nothing goes to the report and the reason goes to fehler.
    const Programmausgabe falsch = StufeProgrammText({"--json", "--csv", ef_.string()}, kHeute);
    EXPECT_EQ(falsch.status, ExitAufruf);
    EXPECT_TRUE(falsch.aus.empty());
    EXPECT_NE(falsch.fehler.find("schließen einander aus"), std::string::npos);
    // Unreadable files are reported in fehler as well.
    const Programmausgabe kaputt = StufeProgrammText({ef_.string()}, kHeute);
    EXPECT_NE(kaputt.fehler.find("kaputt.abi nicht lesbar: Die Datei ist zu kurz"), std::string::npos) << kaputt.fehler;
}

TEST_F(Jahrgang, ProgrammSchreibtWahlzettelAlsPdfMitDemStichtag) {
    // The test needs the PDF text extractor and fails outright if it is missing.
    ASSERT_EQ(std::system("command -v pdftotext > /dev/null"), 0) << "pdftotext (poppler-utils) fehlt";
    const auto vorher = Abbild(wurzel_ / "stufe");
    const fs::path ziel = wurzel_ / "pdf";
    fs::create_directories(ziel);
    // An old sheet that must be replaced by a real PDF.
    Schreiben(ziel / "Mülle_Anna.pdf", "alter Zettel");
    const Ausgabe a =
        Programm("--datum 18.12.2025 --wahlzettel '" + ziel.string() + "' '" + (wurzel_ / "stufe").string() + "'");
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(Abbild(wurzel_ / "stufe"), vorher);
    // %PDF- at the start shows the old text was replaced.
    EXPECT_EQ(Lesen(ziel / "Mülle_Anna.pdf").substr(0, 5), "%PDF-");
    EXPECT_FALSE(fs::exists(ziel / "Schmi_Jonas.pdf"));
    const std::string anna = PdfText(ziel / "Mülle_Anna.pdf");
    EXPECT_NE(anna.find("18. 12. 2025"), std::string::npos) << anna;
    EXPECT_NE(anna.find("Müller"), std::string::npos) << anna;
    // Anna has no estimated grade, so her sheet must not show the grade line.
    EXPECT_EQ(anna.find("Abiturnotenschnitt"), std::string::npos);
    const std::string paul = PdfText(ziel / "Fremd_Paul.pdf");
    // Paul's sheet shows his estimated grade with a comma.
    EXPECT_NE(paul.find("Abiturnotenschnitt (NC): 2,3"), std::string::npos) << paul;
    std::vector<std::string> rest;
    for (const auto& e : fs::directory_iterator(ziel)) rest.push_back(e.path().filename().string());
    std::sort(rest.begin(), rest.end());
    // Only the two sheets remain; no temporary file is left behind.
    EXPECT_EQ(rest, (std::vector<std::string>{"Fremd_Paul.pdf", "Mülle_Anna.pdf"}));
}

// The writers on a full disk (a file-size limit) and on an output that takes
// nothing: never a success, never a cut or empty sheet in place of an old one.
struct VollesZiel {
    const char* name;
    // Options placed before the directory argument.
    std::vector<std::string> vorne;  // options before the directory
    std::string stdoutPfad;          // "-": closed; "@": a file in the test directory
    // File-size limit for the child in bytes; nullopt leaves it unset.
    std::optional<rlim_t> grenze;
    // Text expected on standard error.
    std::string meldung;
    bool zettel = false;  // --wahlzettel into <wurzel>/pdf
};
// Names a case by its output path and expected message, so a failure shows which case it was.
void PrintTo(const VollesZiel& f, std::ostream* os) {
    *os << f.name << " (Ausgabe " << f.stdoutPfad << ", erwartet \"" << f.meldung << "\")";
}
class ProgrammVoll : public Jahrgang, public testing::WithParamInterface<VollesZiel> {};

TEST_P(ProgrammVoll, MeldetUndEndetMitFehler) {
    const VollesZiel& f = GetParam();
    const fs::path gut = wurzel_ / "gut";
    fs::create_directories(gut);
    fs::copy_file(ef_ / "Mülle_Anna.abi", gut / "Mülle_Anna.abi");
    const fs::path pdf = wurzel_ / "pdf";
    fs::create_directories(pdf);
    // The old complete sheet must survive every failed write unchanged.
    Schreiben(pdf / "Mülle_Anna.pdf", "alter vollständiger Zettel");
    std::vector<std::string> befehl{KL_STUFE_PROGRAMM};
    befehl.insert(befehl.end(), f.vorne.begin(), f.vorne.end());
    if (f.zettel) befehl.insert(befehl.end(), {"--wahlzettel", pdf.string()});
    befehl.push_back(gut.string());
    kl::test::Kindbedingungen b;
    b.dateigroesse = f.grenze;
    // "@" becomes a report file in the test directory, so the file-size limit bites on the report
    // itself.
    b.stdoutPfad = f.stdoutPfad == "@" ? (wurzel_ / "bericht.txt").string() : f.stdoutPfad;
    // ProgrammImKind runs the binary under these conditions and returns status, signal and error
    // text.
    const auto kind = kl::test::ProgrammImKind(b, befehl);
    ASSERT_NE(kind.status, kl::test::KindOhneBedingungen);
    EXPECT_EQ(kind.status, ExitUngueltig) << kind.err << " signal " << kind.signal;
    EXPECT_NE(kind.err.find(f.meldung), std::string::npos) << kind.err;
    // "Success" would mean an error message was built from an unset error code.
    EXPECT_EQ(kind.err.find("Success"), std::string::npos) << kind.err;
    EXPECT_EQ(Lesen(pdf / "Mülle_Anna.pdf"), "alter vollständiger Zettel");
    std::vector<std::string> rest;
    for (const auto& e : fs::directory_iterator(pdf)) rest.push_back(e.path().filename().string());
    // Only the old sheet remains, with no partial or temporary file beside it.
    EXPECT_EQ(rest, std::vector<std::string>{"Mülle_Anna.pdf"});
}

// Cases: sheets under a 20000-byte and a 0-byte limit; help, CSV and text written to /dev/full;
// JSON into a 1024-byte-limited file; and a closed standard output.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ProgrammVoll,
    testing::Values(
        VollesZiel{"ZettelAufVollerPlatte", {}, "/dev/null", 20000, "Mülle_Anna.pdf", true},
        VollesZiel{"HilfeNachDevFull",
                   {"--hilfe"},
                   "/dev/full",
                   std::nullopt,
                   "Die Hilfe konnte nicht vollständig geschrieben werden"},
        VollesZiel{"ZettelOhneJedenPlatz", {}, "/dev/null", 0, "Mülle_Anna.pdf", true},
        VollesZiel{"CsvNachDevFull",
                   {"--csv"},
                   "/dev/full",
                   std::nullopt,
                   "Der Bericht konnte nicht vollständig geschrieben werden"},
        VollesZiel{"TextNachDevFull",
                   {},
                   "/dev/full",
                   std::nullopt,
                   "Der Bericht konnte nicht vollständig geschrieben werden"},
        VollesZiel{
            "JsonAufVollerPlatte", {"--json"}, "@", 1024, "Der Bericht konnte nicht vollständig geschrieben werden"},
        VollesZiel{"AusgabeGeschlossen", {"--csv"}, "-", std::nullopt, "Die Standardausgabe ist geschlossen"}),
    [](const auto& i) { return std::string(i.param.name); });

// Names as they come from old shares and hostile users: Latin-1 bytes, a
// length at the limit, a link planted where the sheet is being written, a
// directory in the sheet's place.
TEST_F(Jahrgang, ProgrammSchreibtZettelFuerJedenNamen) {
    const fs::path gut = wurzel_ / "gut";
    fs::create_directories(gut);
    // The file-name length limit of the target file system, used to build a name exactly at it.
    const long grenze = ::pathconf(gut.c_str(), _PC_NAME_MAX);
    ASSERT_GT(grenze, 20);
    // For example, a limit of 255 gives 249 Ls plus "_X.abi" = 255 bytes. Its sheet swaps ".abi"
    // for ".pdf" and so keeps the same length.
    const std::string lang = std::string(static_cast<std::size_t>(grenze) - 6, 'L') + "_X.abi";
    // A name with a single byte that is not valid UTF-8.
    const std::string lateinisch = "M\xfcller_Y.abi";
    for (const std::string& n : {std::string("Mülle_Anna.abi"), lang, lateinisch, std::string("Zett_Z.abi")})
        fs::copy_file(ef_ / "Mülle_Anna.abi", gut / n);
    const fs::path pdf = wurzel_ / "pdf";
    // A non-empty directory occupies Zett_Z's sheet name, so that sheet cannot be written.
    fs::create_directories(pdf / "Zett_Z.pdf" / "belegt");
    const fs::path opfer = wurzel_ / "opfer.txt";
    Schreiben(opfer, "unberührt");
    // Links under Anna's sheet name with .entsteht and .tmp appended point to a file outside the
    // tree. That file must stay unchanged, and the links stay where they are.
    for (const char* n : {"Mülle_Anna.pdf.entsteht", "Mülle_Anna.pdf.tmp"}) fs::create_symlink(opfer, pdf / n);

    // The report goes to a file, so it can be checked for the replaced byte below.
    const auto kind = kl::test::ProgrammImKind(kl::test::MitStdout((wurzel_ / "bericht.txt").string()),
                                               {KL_STUFE_PROGRAMM, "--wahlzettel", pdf.string(), gut.string()});
    // The sheet blocked by the directory makes the run end with ExitUngueltig, while the other
    // sheets are still written.
    EXPECT_EQ(kind.status, ExitUngueltig) << kind.err;
    EXPECT_EQ(Lesen(opfer), "unberührt");
    EXPECT_EQ(Lesen(pdf / "Mülle_Anna.pdf").substr(0, 5), "%PDF-");
    // The long name's sheet exists under the full-length name.
    EXPECT_EQ(Lesen(pdf / (lang.substr(0, lang.size() - 4) + ".pdf")).substr(0, 5), "%PDF-");
    EXPECT_EQ(Lesen(pdf / "M\xfcller_Y.pdf").substr(0, 5), "%PDF-");
    // The directory in the way is named with its reason, the first error kept.
    EXPECT_NE(kind.err.find("Zett_Z.pdf"), std::string::npos) << kind.err;
    EXPECT_NE(kind.err.find("Dort steht ein Verzeichnis"), std::string::npos) << kind.err;
    EXPECT_EQ(kind.err.find("Success"), std::string::npos) << kind.err;
    std::vector<std::string> rest;
    for (const auto& e : fs::directory_iterator(pdf)) rest.push_back(e.path().filename().string());
    std::sort(rest.begin(), rest.end());
    std::vector<std::string> erwartet{lang.substr(0, lang.size() - 4) + ".pdf",
                                      "M\xfcller_Y.pdf",
                                      "Mülle_Anna.pdf",
                                      "Mülle_Anna.pdf.entsteht",
                                      "Mülle_Anna.pdf.tmp",
                                      "Zett_Z.pdf"};
    std::sort(erwartet.begin(), erwartet.end());
    // The expected listing holds the three new sheets, the two planted links and the blocking
    // directory.
    EXPECT_EQ(rest, erwartet) << "no temporary file is left behind";
    // In the report, the file name's invalid byte appears as the replacement character.
    EXPECT_NE(Lesen(wurzel_ / "bericht.txt").find("(M\xEF\xBF\xBDller_Y.abi)"), std::string::npos);
}
#endif

}  // namespace
}  // namespace kl::stufe
