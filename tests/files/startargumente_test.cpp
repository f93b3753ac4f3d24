// What the planner makes of its command line, and the start with a file.
#include "files/startargumente.h"

#include <gtest/gtest.h>

#include "core/start.h"
#include "files/abidatei.h"
#include "files/stufe.h"
#include "hilfen.h"

namespace kl {
namespace {

namespace fs = std::filesystem;

// One table row: the arguments given, the start kind expected, and a fragment the error message
// must contain, or nullptr when no message may be set at all.
struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    StartArt art;
    const char* meldungTeil;  // nullptr: no message
};

// Found by gtest through argument-dependent lookup, so a failing case prints its name and its
// argument list.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name << ": " << testing::PrintToString(f.argumente); }

// All cases share one temporary directory, which is passed to StartargumenteLesen as the directory
// relative arguments are resolved against.
class Startargumente : public ::testing::TestWithParam<Fall> {
protected:
    // Runs once before the first case: a directory "Stufe", a file Anna.abi holding a default
    // AbiDateiSatz, and kurz.abi of 919 zero bytes, which "ZuKurz" expects to be refused;
    // Bernd.abi is never created, for "Fehlt".
    static void SetUpTestSuite() {
        t = new test::TempVerzeichnis;
        fs::create_directories(t->pfad / "Stufe");
        test::DateiSchreiben(t->pfad / "Anna.abi", AbiDateiSatz{});
        test::DateiSchreiben(t->pfad / "kurz.abi", std::string(919, '\0'));
    }
    static void TearDownTestSuite() { delete t; }
    // Static because SetUpTestSuite and TearDownTestSuite are static; it lives from the first case
    // to the last.
    static test::TempVerzeichnis* t;
};
test::TempVerzeichnis* Startargumente::t = nullptr;

// Every error row expects StartArt::Leer. "Zwei" fails even though both of its paths exist.
const Fall kFaelle[] = {
    {"Keine", {}, StartArt::Leer, nullptr},
    {"Datei", {"Anna.abi"}, StartArt::Datei, nullptr},
    {"Verzeichnis", {"Stufe"}, StartArt::Verzeichnis, nullptr},
    {"Lehrermodus", {"--lehrermodus"}, StartArt::Lehrermodus, nullptr},
    {"Hilfe", {"--help"}, StartArt::Hilfe, nullptr},
    {"Zwei", {"Anna.abi", "Stufe"}, StartArt::Leer, "nur eine Datei oder ein Verzeichnis"},
    {"Fehlt", {"Bernd.abi"}, StartArt::Leer, "gibt es nicht"},
    {"ZuKurz", {"kurz.abi"}, StartArt::Leer, "keine Kurslotse-Planung"},
    {"UnbekannteOption", {"--drucken"}, StartArt::Leer, "kennt Kurslotse nicht"},
};

TEST_P(Startargumente, Art) {
    const Fall& f = GetParam();
    // Relative arguments such as "Anna.abi" are looked up under t->pfad.
    const Startwunsch w = StartargumenteLesen(f.argumente, t->pfad);
    EXPECT_EQ(w.art, f.art);
    // With a fragment, both the specific reason and the common "startet ohne Datei" must be in the
    // message; without one, no error may be set.
    if (f.meldungTeil) {
        ASSERT_TRUE(w.fehler);
        EXPECT_NE(w.fehler->find(f.meldungTeil), std::string::npos) << *w.fehler;
        EXPECT_NE(w.fehler->find("startet ohne Datei"), std::string::npos) << *w.fehler;
    } else {
        EXPECT_FALSE(w.fehler) << *w.fehler;
    }
    // For file and directory starts the result must be absolute and exist, so "Anna.abi" has
    // become t->pfad / "Anna.abi".
    if (f.art == StartArt::Datei || f.art == StartArt::Verzeichnis) {
        EXPECT_TRUE(w.pfad.is_absolute());
        EXPECT_TRUE(fs::exists(w.pfad));
    }
}

// The name generator uses each row's name, so results read as Faelle/Startargumente.Art/ZuKurz.
INSTANTIATE_TEST_SUITE_P(Faelle, Startargumente, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A file named at start is loaded on the first activation without the open dialog, and in student
// mode even though the working directory holds a year group.
TEST(Startdatei, ErsteAktivierungOeffnetSieImSchuelermodus) {
    test::TempVerzeichnis t;
    // The directory the program runs in holds a year group: the file still opens in student mode.
    fs::create_directories(t.pfad / "EF");
    // A student list with only its header line; in the Stufe tests such a list alone turns teacher
    // mode on.
    test::DateiSchreiben(t.pfad / "EF" / Utf8Pfad("Schüler EF.txt"), std::string("Kopf\r\n"));
    LaufbahnZustand z;
    z.Nachname = "Muster";
    // One field set apart from its default, so the checks below can see that the file's content
    // was loaded.
    z.RasterFach[0] = FachTyp::E5;
    const fs::path datei = t.pfad / "Muster_Max.abi";
    test::DateiSchreiben(datei, SatzBilden(z));

    Planer p;
    StufenDaten s;
    s.Arbeitsverzeichnis = t.pfad;
    HauptfensterErzeugen(p, Datum{5, 3, 2026}, 1280, 800, ',');
    // Only registers the file; the loading happens in OnActivate.
    StartdateiVormerken(p, s, datei);
    test::SkriptFenster fenster;
    // OnActivate returns an optional message; an empty one means the activation succeeded.
    ASSERT_FALSE(OnActivate(p, s, fenster));
    EXPECT_EQ(p.z.Nachname, "Muster");
    EXPECT_EQ(p.z.RasterFach[0], FachTyp::E5);
    EXPECT_EQ(p.a.Lehrermodus, 0);
    EXPECT_FALSE(p.v.ScanBut.sichtbar);
    EXPECT_EQ(s.AktDateiName, "Muster_Max.abi");
    // The file did not come from the open dialog: it was never called.
    EXPECT_EQ(fenster.oeffnenAufrufe, 0);
    // Only once: the next activation leaves later edits alone.
    p.z.Nachname = "Neu";
    // The file is loaded only once, so this second activation must keep the edit made just before
    // it.
    ASSERT_FALSE(OnActivate(p, s, fenster));
    EXPECT_EQ(p.z.Nachname, "Neu");
}

// Without EF / "Schüler EF.txt" the check returns a hint that the program runs without teacher
// mode; once the list exists, there is no hint.
TEST(Lehrerverzeichnis, OhneSchuelerlisteEinHinweis) {
    test::TempVerzeichnis t;
    const auto hinweis = LehrerverzeichnisPruefen(t.pfad, 0);
    ASSERT_TRUE(hinweis);
    EXPECT_NE(hinweis->find("ohne Lehrermodus"), std::string::npos);
    fs::create_directories(t.pfad / "EF");
    test::DateiSchreiben(t.pfad / "EF" / Utf8Pfad("Schüler EF.txt"), std::string("Kopf\r\n"));
    EXPECT_FALSE(LehrerverzeichnisPruefen(t.pfad, 0));
}

// The tool and the page take the year level's folder itself; teacher mode does too.
TEST(Lehrerverzeichnis, DerOrdnerEFSelbst) {
    test::TempVerzeichnis t;
    fs::create_directories(t.pfad / "EF");
    test::DateiSchreiben(t.pfad / "EF" / Utf8Pfad("Schüler EF.txt"), std::string("Kopf\r\n"));
    // Three ways to name the same year group: its parent, the EF folder, and the EF folder with a
    // trailing separator. Each must be accepted and rewritten to the parent.
    for (const fs::path& gewaehlt : {t.pfad, t.pfad / "EF", t.pfad / "EF" / ""}) {
        // A copy, because LehrerverzeichnisPruefen takes the path by reference and may rewrite it.
        fs::path pfad = gewaehlt;
        EXPECT_FALSE(LehrerverzeichnisPruefen(pfad, 0)) << gewaehlt;
        EXPECT_EQ(pfad.lexically_normal(), t.pfad.lexically_normal()) << gewaehlt;
        // The argument is absolute, so the base "/" plays no part in the result.
        const Startwunsch w = StartargumenteLesen({PfadUtf8(gewaehlt)}, "/");
        EXPECT_EQ(w.art, StartArt::Verzeichnis);
        EXPECT_EQ(w.pfad.lexically_normal(), t.pfad.lexically_normal()) << gewaehlt;
    }
    // A folder named EF without the list is no year level's folder.
    fs::create_directories(t.pfad / "andere" / "EF");
    // A folder called EF without a list gets a hint, and the path is left as it was.
    fs::path ohne = t.pfad / "andere" / "EF";
    EXPECT_TRUE(LehrerverzeichnisPruefen(ohne, 0));
    EXPECT_EQ(ohne, t.pfad / "andere" / "EF");
}

}  // namespace
}  // namespace kl
