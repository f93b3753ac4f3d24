// The year group: student list, student files, start modes, stepping and the chooser.
#include "files/stufe.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <tuple>

#include "core/start.h"
#include "files/abidatei.h"
#include "files/auswahl.h"
#include "files/zeichensatz.h"
#include "gemeinsam/kindprozess.h"
#include "hilfen.h"

namespace kl {
namespace {

namespace fs = std::filesystem;

// Builds one CRLF-ended list line with the year level in field 4, the last name in field 6 and the
// first name in field 7, each quoted. Zeile("EF", "A", "B") gives 1;x;y;"EF";z;"A";"B";rest\r\n.
std::string Zeile(const std::string& stufe, const std::string& nach, const std::string& vor) {
    return "1;x;y;\"" + stufe + "\";z;\"" + nach + "\";\"" + vor + "\";rest\r\n";
}

// Of the nine lines, "10" and "Kurz" are refused and the other five kept in file order. "EF", "09"
// and "Q2" are all accepted. The Windows-1252 bytes come back as UTF-8, and each field loses its
// first and last character, whatever they are.
TEST(Namensliste, FelderVierSechsSieben) {
    const std::string inhalt = "Kopf;egal\r\n" + Zeile("EF", "M\xFCller", "J\xF6rg") + Zeile("10", "Zehn", "X") +
                               Zeile("09", "Neun", "Y") + Zeile("Q2", "Q", "Z") +
                               "1;2;3;'EF';5;'Ohne';'Anf\xFChrung';\n" +  // any enclosing marks
                               "1;2;3;\"EF\";5;\"Kurz\";\"ZuWenig\"\n" +  // field 7 without ";"
                               "1;2;3;\"EF\";5;\"a;b\";\"c\";\n";         // a ";" inside splits the field
    const auto liste = NamenslisteLesen(inhalt);
    ASSERT_EQ(liste.size(), 5u);
    EXPECT_EQ(liste[0].Nachname, "Müller");
    EXPECT_EQ(liste[0].Vorname, "Jörg");
    EXPECT_EQ(liste[1].Nachname, "Neun");
    EXPECT_EQ(liste[2].Nachname, "Q");
    EXPECT_EQ(liste[3].Nachname, "Ohne");
    EXPECT_EQ(liste[3].Vorname, "Anführung");
    // Field 7 of that line is b", which stripping likewise leaves empty.
    EXPECT_EQ(liste[4].Nachname, "") << "field 6 is '\"a', without its first and last character";
    EXPECT_EQ(liste[4].Vorname, "");
}

TEST(Namensliste, NurKopfzeileUndGrenzen) {
    // A header-only or empty input gives no entries. Of 300 accepted lines, only 200 are kept.
    EXPECT_TRUE(NamenslisteLesen("Kopf\r\n").empty());
    EXPECT_TRUE(NamenslisteLesen("").empty());
    std::string viele = "Kopf\n";
    for (int i = 0; i < 300; ++i) viele += Zeile("EF", "N" + std::to_string(i), "V");
    EXPECT_EQ(NamenslisteLesen(viele).size(), 200u);
    // Of 250 lines read, only the accepted ones count; line 251 is not read.
    std::string gemischt = "Kopf\n";
    for (int i = 0; i < 249; ++i) gemischt += Zeile("10", "Zehn", "V");
    gemischt += Zeile("EF", "Zeile250", "V") + Zeile("EF", "Zeile251", "V");
    const auto liste = NamenslisteLesen(gemischt);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Nachname, "Zeile250");
    // Names are cut to 50 characters.
    const auto lang = NamenslisteLesen("K\n" + Zeile("EF", std::string(80, 'L'), "V"));
    EXPECT_EQ(lang[0].Nachname, std::string(50, 'L'));
}

// Lists as schools export them: the same two students in every encoding and
// with every kind of line end.
struct Listenform {
    const char* name;
    // Turns the UTF-8 reference list into the bytes of one file form.
    std::string (*kodieren)(const std::string& utf8);
};
// Decodes UTF-8 by hand into code points and writes each as UTF-16: big-endian when gross, with
// the matching byte order mark first when marke. For example, "ü" = C3 BC: C3 ≥ C0 gives c = 0x03
// and n = 2, then c = 0x03 << 6 | 0x3C = 0xFC, which little-endian is written as FC 00.
std::string Utf16(const std::string& utf8, bool gross, bool marke) {
    std::string aus = marke ? (gross ? std::string("\xFE\xFF") : std::string("\xFF\xFE")) : std::string();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c = b;
        std::size_t n = 1;
        // The lead byte sets the sequence length and its payload bits (3, 4 or 5). Bytes below C0
        // are taken as single code points.
        if (b >= 0xF0)
            c = b & 0x07u, n = 4;
        else if (b >= 0xE0)
            c = b & 0x0Fu, n = 3;
        else if (b >= 0xC0)
            c = b & 0x1Fu, n = 2;
        // Each continuation byte adds its low 6 bits.
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        i += n;
        // Writes one 16-bit unit in the chosen byte order.
        const auto einheit = [&](char32_t e) {
            aus.push_back(static_cast<char>(gross ? e >> 8 : e & 0xFF));
            aus.push_back(static_cast<char>(gross ? e & 0xFF : e >> 8));
        };
        // Code points above the BMP become a surrogate pair. For 0x1F600: minus 0x10000 gives
        // 0xF600, so the high unit is 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 + 0x200 =
        // 0xDE00.
        if (c >= 0x10000) {
            einheit(0xD800 + ((c - 0x10000) >> 10));
            einheit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            einheit(c);
        }
    }
    return aus;
}
// A header and two EF students with non-ASCII letters, so a wrong decoding changes the names.
const std::string kListe =
    "Nr;Klasse;Kurs;Stufe;Art;Nachname;Vorname\r\n" + Zeile("EF", "Müller", "Jörg") + Zeile("EF", "Özdemir", "Elif");
// Replaces each CRLF pair with ende, skipping the LF through ++i; a lone CR or LF is copied.
// "a\r\nb" with "\n" gives "a\nb".
std::string Zeilenende(const std::string& t, const char* ende) {
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t.compare(i, 2, "\r\n") == 0) {
            r += ende;
            ++i;
        } else {
            r += t[i];
        }
    }
    return r;
}
// Each form encodes the same list: Windows-1252, UTF-8 with and without BOM, UTF-16 in both byte
// orders and without BOM, combined with CR-only or LF-only line ends.
const Listenform kListenformen[] = {
    {"Windows1252", [](const std::string& t) { return Utf8NachCp1252(t); }},
    {"Windows1252NurCR", [](const std::string& t) { return Utf8NachCp1252(Zeilenende(t, "\r")); }},
    {"Utf8", [](const std::string& t) { return Zeilenende(t, "\n"); }},
    {"Utf8MitBOM", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
    {"Utf16LEMitBOM", [](const std::string& t) { return Utf16(t, false, true); }},
    {"Utf16BEMitBOM", [](const std::string& t) { return Utf16(t, true, true); }},
    {"Utf16LEOhneBOM", [](const std::string& t) { return Utf16(t, false, false); }},
    {"Utf16LENurCR", [](const std::string& t) { return Utf16(Zeilenende(t, "\r"), false, true); }},
};
// Lets a failing case print its form's name instead of raw bytes.
void PrintTo(const Listenform& f, std::ostream* os) { *os << f.name; }
class Listenkodierung : public testing::TestWithParam<Listenform> {};

// Every form must yield the same two entries, in file order.
TEST_P(Listenkodierung, ErgibtDieselbenNamen) {
    const auto liste = NamenslisteLesen(GetParam().kodieren(kListe));
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].Nachname, "Müller");
    EXPECT_EQ(liste[0].Vorname, "Jörg");
    EXPECT_EQ(liste[1].Nachname, "Özdemir");
    EXPECT_EQ(liste[1].Vorname, "Elif");
}
INSTANTIATE_TEST_SUITE_P(Formen, Listenkodierung, testing::ValuesIn(kListenformen),
                         [](const auto& i) { return std::string(i.param.name); });

// Beyond 200 names the list is still read as the design says, but every name
// left out is named: its student's file is not "unknown" without a word.
TEST(Namensliste, NamenUeberDerGrenzeWerdenGenannt) {
    // 230 accepted lines: NamenslisteAuswerten keeps the first 200 in liste and puts the other 30,
    // from N201 on, into ueberzaehlig.
    test::TempVerzeichnis t;
    fs::create_directories(t.pfad / "EF");
    std::string viele = "Kopf\r\n";
    for (int i = 1; i <= 230; ++i) viele += Zeile("EF", "N" + std::to_string(i), "V");
    // Written at the path NamenslistenPfad gives, so GanzeStufeLaden finds it from
    // s.Stufenverzeichnis.
    test::DateiSchreiben(NamenslistenPfad(t.pfad, 0), viele);
    const auto e = NamenslisteAuswerten(viele);
    EXPECT_EQ(e.liste.size(), 200u);
    ASSERT_EQ(e.ueberzaehlig.size(), 30u);
    EXPECT_EQ(e.ueberzaehlig.front().Nachname, "N201");
    Planer p;
    StufenDaten s;
    s.Stufenverzeichnis = t.pfad;
    // The message names each left-out student as first name and last name, separated by commas and
    // ending in a period. Teacher mode is still on, with 200 names.
    const auto meldung = GanzeStufeLaden(p, s);
    ASSERT_TRUE(meldung);
    EXPECT_NE(meldung->find("nicht übernommen: V N201, "), std::string::npos) << *meldung;
    EXPECT_NE(meldung->find("V N230."), std::string::npos) << *meldung;
    EXPECT_EQ(p.a.Lehrermodus, 1);
    EXPECT_EQ(s.NamenslisteZahl(), 200);
}

// DateinameZerlegen splits at "_" into last name and first name without extension; with no "_",
// the whole stem is the first name. NamenslisteSuchen returns the 1-based index of the last entry
// whose names begin with both given parts, or 0. With "Schmi"/"Anna", entries 2 and 3 match, so
// the result is 3.
TEST(Namensliste, DateinameZerlegenUndSuchen) {
    EXPECT_EQ(DateinameZerlegen("M\xC3\xBCller_Anna.abi").Nachname, "Müller");
    EXPECT_EQ(DateinameZerlegen("Mülle_Anna.abi").Vorname, "Anna");
    EXPECT_EQ(DateinameZerlegen("OhneStrich.abi").Nachname, "");
    EXPECT_EQ(DateinameZerlegen("OhneStrich.abi").Vorname, "OhneStrich");
    const std::vector<NamenslistenEintrag> liste{
        {"Schmidtke", "Annabell"}, {"Schmitz", "Anna"}, {"Schmidt", "Anna-Lena"}};
    EXPECT_EQ(NamenslisteSuchen(liste, "Schmi", "Anna"), 3) << "the last matching entry wins";
    EXPECT_EQ(NamenslisteSuchen(liste, "Schmidtk", "Anna"), 1);
    EXPECT_EQ(NamenslisteSuchen(liste, "schmi", "Anna"), 0) << "case-sensitive";
    EXPECT_EQ(NamenslisteSuchen(liste, "", "Anna"), 0);
    EXPECT_EQ(NamenslisteSuchen(liste, "Schmi", ""), 0);
}

// Each test gets a new temporary directory with an EF subfolder, a built main window and t.pfad as
// the working directory. The year group is found from there on the first OnActivate.
struct Stufe : ::testing::Test {
    test::TempVerzeichnis t;
    Planer p;
    StufenDaten s;
    test::SkriptFenster fenster;
    fs::path ef;

    void SetUp() override {
        ef = t.pfad / "EF";
        fs::create_directories(ef);
        HauptfensterErzeugen(p, Datum{5, 3, 2026}, 1920, 1080, ',');
        s.Arbeitsverzeichnis = t.pfad;
    }
    // Writes the EF student list. The header line is always added, so Liste("") means a
    // header-only list.
    void Liste(const std::string& zeilen) {
        test::DateiSchreiben(ef / Utf8Pfad("Schüler EF.txt"), "Kopf\r\n" + zeilen);
    }
    // Writes a student file in EF whose only set field is the last name, so the checks can tell
    // which file was loaded.
    void Schueler(const std::string& dateiname, const std::string& nachname) {
        LaufbahnZustand z;
        z.Nachname = nachname;
        test::DateiSchreiben(ef / Utf8Pfad(dateiname), SatzBilden(z));
    }
};

// With no list, the year-group directory is still recorded, but teacher mode stays off and every
// teacher control is hidden. The title reads "kommende JgSt" until Wahlphase is 2.
TEST_F(Stufe, OhneListeSchuelermodus) {
    Schueler("Meier_Anna.abi", "Meier");
    ASSERT_FALSE(OnActivate(p, s, fenster));
    EXPECT_EQ(s.Stufenverzeichnis, t.pfad);
    EXPECT_EQ(p.a.Lehrermodus, 0);
    EXPECT_FALSE(s.StufenverzeichnisAktiv);
    EXPECT_EQ(p.a.StartModus, StartModusTyp::Fertig);
    for (const Steuerelement* st :
         {&p.v.ScanBut, &p.v.VorherigerSchuelerBut, &p.v.NaechsterSchuelerBut, &p.v.ImStufenVerzeichnisSuchenBut,
          &p.v.DatumLab, &p.v.LehrerVersionsLab, &p.v.KennungsLab})
        EXPECT_FALSE(st->sichtbar);
    EXPECT_EQ(p.v.Fenstertitel,
              "Stufenlotse Wendrakisches Gymnasium Torvenau - Immer gut beraten für die kommende JgSt EF (11)");
    p.a.Wahlphase = 2;
    EXPECT_EQ(Fenstertitel(p.a),
              "Stufenlotse Wendrakisches Gymnasium Torvenau - Immer gut beraten für die JgSt EF (11)");
}

// A header-only list switches teacher mode on. The file is listed with ListenNr 0, meaning it is
// not in the list, and its names are taken from the file name.
TEST_F(Stufe, NurKopfzeileSchaltetLehrermodusEin) {
    Liste("");
    Schueler("Meier_Anna.abi", "Meier");
    ASSERT_FALSE(OnActivate(p, s, fenster));
    EXPECT_EQ(p.a.Lehrermodus, 1);
    EXPECT_TRUE(s.StufenverzeichnisAktiv);
    EXPECT_EQ(s.NamenslisteZahl(), 0);
    ASSERT_EQ(s.StufenSchuelerZahl(), 1);
    EXPECT_EQ(s.StufenSchueler[0].ListenNr, 0);
    EXPECT_EQ(s.StufenSchueler[0].Nachname, "Meier");
    EXPECT_EQ(s.StufenSchueler[0].Vorname, "Anna");
    EXPECT_TRUE(p.v.ScanBut.sichtbar);
    EXPECT_EQ(p.v.LehrerVersionsLab.text, " G9 - Version 25.2");
}

// A list that is there but cannot be read still means teacher mode: the files
// are listed with names from their file names, and the teacher is told why.
struct KaputteListe {
    // Each case gives a label for its name, a function that builds the broken list at the given
    // path, and a fragment the message must contain.
    const char* name;
    std::function<void(const fs::path&)> anlegen;
    const char* grund;
};
void PrintTo(const KaputteListe& f, std::ostream* os) { *os << f.name << " (Grund: \"" << f.grund << "\")"; }
// Adds the broken-list parameter to the Stufe fixture.
class StufeMitKaputterListe : public Stufe, public testing::WithParamInterface<KaputteListe> {};

TEST_P(StufeMitKaputterListe, LehrermodusMitMeldungUndAllenDateien) {
    Schueler("Meier_Anna.abi", "Meier");
    Schueler("Otto_Ben.abi", "Otto");
    GetParam().anlegen(ef / Utf8Pfad("Schüler EF.txt"));
    std::optional<std::string> meldung;
    // Runs in a child process without root rights, since root could read a file without read
    // permission. alarm(10) ends the child if opening the FIFO or reading /dev/zero blocks. The
    // child writes its message to stderr and exits 0 on success, 1 without a message, and 2 on a
    // wrong state.
    const auto kind = test::ImKind(test::OhneRootrechte(), [&] {
        ::alarm(10);
        meldung = OnActivate(p, s, fenster);
        if (!meldung) return 1;
        std::fprintf(stderr, "%s", meldung->c_str());
        return p.a.Lehrermodus == 1 && s.StufenSchuelerZahl() == 2 && s.StufenSchueler[1].Vorname == "Ben" ? 0 : 2;
    });
    // This status means the child could not give up root's rights, so the result would tell
    // nothing.
    ASSERT_NE(kind.status, test::KindOhneBedingungen) << "cannot drop root's rights";
    EXPECT_EQ(kind.status, 0) << kind.err << " signal " << kind.signal;
    EXPECT_NE(kind.err.find("Die Schülerliste"), std::string::npos) << kind.err;
    EXPECT_NE(kind.err.find(GetParam().grund), std::string::npos) << kind.err;
    EXPECT_NE(kind.err.find("Die Namen werden aus den Dateinamen genommen."), std::string::npos) << kind.err;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StufeMitKaputterListe,
    testing::Values(KaputteListe{"OhneLeserecht",
                                 [](const fs::path& p) {
                                     test::DateiSchreiben(p, std::string("Kopf\r\n"));
                                     // perms::none takes read access from the owner too.
                                     fs::permissions(p, fs::perms::none);
                                 },
                                 "Keine Berechtigung"},
                    KaputteListe{"Verzeichnis", [](const fs::path& p) { fs::create_directory(p); }, "Verzeichnis"},
                    KaputteListe{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                                 "keine gewöhnliche Datei"},
                    KaputteListe{"VerweisAufDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
                                 "keine gewöhnliche Datei"}),
    [](const auto& i) { return std::string(i.param.name); });

// EF keeps only its execute bits: it can be entered but not listed, so teacher mode comes with no
// students and a message. Owner rights are given back in the parent after the child ends.
TEST_F(Stufe, UnlesbaresStufenverzeichnisWirdGemeldet) {
    Liste("");
    Schueler("Meier_Anna.abi", "Meier");
    fs::permissions(ef, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    const auto kind = test::ImKind(test::OhneRootrechte(), [&] {
        const auto meldung = OnActivate(p, s, fenster);
        if (!meldung) return 1;
        std::fprintf(stderr, "%s", meldung->c_str());
        return p.a.Lehrermodus == 1 && s.StufenSchuelerZahl() == 0 ? 0 : 2;
    });
    fs::permissions(ef, fs::perms::owner_all);
    ASSERT_NE(kind.status, test::KindOhneBedingungen) << "cannot drop root's rights";
    EXPECT_EQ(kind.status, 0) << kind.err;
    EXPECT_NE(kind.err.find("Das Verzeichnis"), std::string::npos) << kind.err;
    EXPECT_NE(kind.err.find("kann nicht gelesen werden"), std::string::npos) << kind.err;
}

// A dangling link, a link to itself and a FIFO, all ending in .abi, are left out and each named
// with its reason; this is not counted as an error.
TEST_F(Stufe, HaengendeUndKreisendeVerweiseWerdenGenannt) {
    Schueler("Meier_Anna.abi", "Meier");
    fs::create_symlink(ef / "weg.abi", ef / "Tot_Link.abi");
    fs::create_symlink(ef / "Kreis_X.abi", ef / "Kreis_X.abi");
    ASSERT_EQ(::mkfifo((ef / "Rohr_Y.abi").c_str(), 0644), 0);
    const Schuelerdateien d = SchuelerdateienSuchen(ef);
    EXPECT_FALSE(d.Fehler);
    EXPECT_EQ(d.Namen, std::vector<std::string>{"Meier_Anna.abi"});
    std::vector<std::string> ueber = d.Uebersprungen;
    // Sorted because directory iteration order is unspecified.
    std::sort(ueber.begin(), ueber.end());
    EXPECT_EQ(ueber, (std::vector<std::string>{"Kreis_X.abi ist ein Verweis, der im Kreis führt.",
                                               "Rohr_Y.abi ist keine gewöhnliche Datei.",
                                               "Tot_Link.abi ist ein Verweis auf ein fehlendes Ziel."}));
}

// Files are sorted by byte value, so upper case comes before lower case, and each is matched to
// the list. "Schmi"/"Anna" matches Schmidtke Annabell, giving ListenNr 1. "Zande"/"Tom" matches
// entries 2 and 3, and 3 (Tomke) wins. notiz.txt and the folder ordner.abi are not counted.
TEST_F(Stufe, DateienSortiertUndMitDerListeVerbunden) {
    Liste(Zeile("EF", "Schmidtke", "Annabell") + Zeile("EF", "Zander", "Tom") + Zeile("EF", "Zander", "Tomke"));
    Schueler("zander_Tom.abi", "z");  // lower case: matches nothing (case-sensitive)
    Schueler("Schmi_Anna.abi", "S");  // five letters of the last name
    Schueler("Zande_Tom.ABI", "Z");   // upper-case extension counts; the later entry wins
    Schueler("Beta.abi", "B");        // no "_": empty last name
    test::DateiSchreiben(ef / "notiz.txt", std::string("x"));
    fs::create_directories(ef / "ordner.abi");
    ASSERT_FALSE(OnActivate(p, s, fenster));
    ASSERT_EQ(s.StufenSchuelerZahl(), 4);
    EXPECT_EQ(s.StufenSchueler[0].Dateiname, "Beta.abi");
    EXPECT_EQ(s.StufenSchueler[1].Dateiname, "Schmi_Anna.abi");
    EXPECT_EQ(s.StufenSchueler[2].Dateiname, "Zande_Tom.ABI");
    EXPECT_EQ(s.StufenSchueler[3].Dateiname, "zander_Tom.abi");
    EXPECT_EQ(s.StufenSchueler[0].ListenNr, 0);
    EXPECT_EQ(s.StufenSchueler[0].Nachname, "");
    EXPECT_EQ(s.StufenSchueler[1].Nachname, "Schmidtke");
    EXPECT_EQ(s.StufenSchueler[1].Vorname, "Annabell");
    EXPECT_EQ(s.StufenSchueler[1].InListe, 1);
    EXPECT_EQ(s.StufenSchueler[2].ListenNr, 3);
    EXPECT_EQ(s.StufenSchueler[2].Vorname, "Tomke");
    EXPECT_EQ(s.StufenSchueler[3].ListenNr, 0);
    EXPECT_EQ(s.StufenSchueler[3].Nachname, "zander");
}

TEST_F(Stufe, HoechstensZweihundertfuenfzigDateien) {
    Liste("");
    // Of 260 files, 250 are kept. Since they are sorted and the last is S1249, they are S1000 to
    // S1249.
    for (int i = 0; i < 260; ++i) test::DateiSchreiben(ef / ("S" + std::to_string(1000 + i) + "_x.abi"), std::string());
    ASSERT_FALSE(OnActivate(p, s, fenster));
    EXPECT_EQ(s.StufenSchuelerZahl(), 250);
    EXPECT_EQ(s.StufenSchueler.back().Dateiname, "S1249_x.abi");
}

// A right-to-left override in a file name would turn the chooser's entry
// around ("Anna <RLO>lpd.abi" shown as "Anna iba.dpl"): it is shown as text.
TEST_F(Stufe, AuswahlZeigtRichtungssteuerzeichen) {
    Liste(Zeile("EF", "Alpha", "Anna"));
    Schueler("Beta_Bob\xe2\x80\xaelpd.abi", "Beta");
    ASSERT_FALSE(OnActivate(p, s, fenster));
    AuswahlAnsicht a;
    AuswahlOnActivate(a, p, s);
    ASSERT_EQ(a.SchuelerCombo.eintraege.size(), 1u);
    EXPECT_EQ(a.SchuelerCombo.eintraege[0], "* Bob\\u202Elpd Beta");
    EXPECT_EQ(a.SchuelerCombo.text, "Bob\\u202Elpd Beta");
}

// AktSchueler is 1-based, with 0 meaning no student yet. Each step loads the file at the new
// position. At either end the click does nothing and returns no message. A student in the list is
// shown with name and year; one not in it is shown by file name.
TEST_F(Stufe, NaechsterUndVorherigerSchueler) {
    Liste(Zeile("EF", "Alpha", "Anna"));
    Schueler("Alpha_Anna.abi", "Alpha");
    Schueler("Beta_Bob.abi", "Beta");
    ASSERT_FALSE(OnActivate(p, s, fenster));
    ASSERT_EQ(s.AktSchueler, 0);
    EXPECT_FALSE(VorherigerSchuelerButClick(p, s));
    EXPECT_EQ(s.AktSchueler, 0);
    ASSERT_FALSE(NaechsterSchuelerButClick(p, s));
    EXPECT_EQ(s.AktSchueler, 1);
    EXPECT_EQ(p.z.Nachname, "Alpha");
    EXPECT_EQ(s.AktDateiName, "Alpha_Anna.abi");
    EXPECT_EQ(s.AktDateiPfad, ef / "Alpha_Anna.abi");
    EXPECT_EQ(p.v.VersionsLab.text, "Anna Alpha, Abi 2028");
    ASSERT_FALSE(NaechsterSchuelerButClick(p, s));
    EXPECT_EQ(p.z.Nachname, "Beta");
    EXPECT_EQ(p.v.VersionsLab.text, "Beta_Bob.abi") << "not in the list: the file name";
    EXPECT_FALSE(NaechsterSchuelerButClick(p, s));
    EXPECT_EQ(s.AktSchueler, 2);
    ASSERT_FALSE(VorherigerSchuelerButClick(p, s));
    EXPECT_EQ(p.z.Nachname, "Alpha");
    EXPECT_FALSE(VorherigerSchuelerButClick(p, s));
    EXPECT_EQ(s.AktSchueler, 1);
    // A vanished file: the message, and AktSchueler has moved on.
    fs::remove(ef / "Beta_Bob.abi");
    // The step still advances to 2, but the data loaded before (Alpha) stays on screen.
    const auto fehler = NaechsterSchuelerButClick(p, s);
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->find("konnte nicht geöffnet werden"), std::string::npos);
    EXPECT_EQ(s.AktSchueler, 2);
    EXPECT_EQ(p.z.Nachname, "Alpha");
}

// The list has 2 names and the directory 3 files. The combo shows the files in order, marks Bob
// with "*" and repeats him in NichtErkanntBox, and activation selects the first, setting
// AktSchueler to 1.
TEST_F(Stufe, AuswahlfensterUndStartmodi) {
    Liste(Zeile("EF", "Alpha", "Anna") + Zeile("EF", "Gamma", "Gina"));
    Schueler("Alpha_Anna.abi", "Alpha");
    Schueler("Beta_Bob.abi", "Beta");
    Schueler("Gamma_Gina.abi", "Gamma");
    ASSERT_FALSE(OnActivate(p, s, fenster));

    // "Öffnen" in the main window opens the chooser.
    ASSERT_FALSE(DateiLadenClick(p, s, fenster));
    EXPECT_EQ(fenster.auswahlAufrufe, 1);
    AuswahlAnsicht a;
    AuswahlAnsichtStarten(a);
    AuswahlOnActivate(a, p, s);
    EXPECT_EQ(a.SchuelerzahlLab.text, "Schülerzahl der Stufe: 2");
    EXPECT_EQ(a.StufenLab.text, "Stufe EF, 3 Schüler/innen gefunden");
    EXPECT_EQ(a.StufenverzeichnisLab.text, "Stufenverzeichnis: " + PfadUtf8(t.pfad / "EF"));
    EXPECT_EQ(a.SchuelerCombo.eintraege, (std::vector<std::string>{"Anna Alpha", "* Bob Beta", "Gina Gamma"}));
    EXPECT_EQ(a.SchuelerCombo.text, "Anna Alpha");
    EXPECT_TRUE(a.NichtErkanntBox.sichtbar);
    EXPECT_EQ(a.NichtErkanntBox.eintraege,
              (std::vector<std::string>{"Nicht erkannte Schüler/innen", "mit vermutlich falsch geschriebenem Namen:",
                                        "(in der Namensliste mit * gekennzeichnet)", "Bob Beta"}));
    EXPECT_EQ(s.AktSchueler, 1);

    // The third student, "Öffnen": the main window loads it on its next activation, once.
    a.SchuelerCombo.index = 2;
    // AktSchueler is the combo index plus one.
    SchuelerComboClick(a, p, s);
    EXPECT_EQ(s.AktSchueler, 3);
    EXPECT_EQ(a.ListBox1.eintraege.at(0), "3 Gina Gamma als Gamma_Gina.abi");
    EXPECT_EQ(a.ListBox1.eintraege.at(1), PfadUtf8(fs::path("EF") / "Gamma_Gina.abi"));
    // Closes the chooser and sets StartModus to DateiLaden. The next activation loads the file and
    // then stops loading, as the following edit shows.
    OeffnenButClick(a, p, s);
    EXPECT_FALSE(a.offen);
    EXPECT_EQ(p.a.StartModus, StartModusTyp::DateiLaden);
    ASSERT_FALSE(OnActivate(p, s, fenster));
    EXPECT_EQ(p.z.Nachname, "Gamma");
    EXPECT_EQ(p.v.VersionsLab.text, "Gina Gamma, Abi 2028");
    p.z.Nachname = "ungespeichert";
    ASSERT_FALSE(OnActivate(p, s, fenster));
    EXPECT_EQ(p.z.Nachname, "ungespeichert") << "a later activation does not reload over changes";

    // "In anderen Verzeichnissen suchen": the return button and the open dialog.
    AuswahlOnActivate(a, p, s);
    // Sets StartModus to DateiWaehlen and leaves the directory, so the next activation calls the
    // window's open dialog, which here returns fenster.oeffnen.
    InAnderenverzeichnissenSuchenButClick(a, p, s);
    EXPECT_EQ(p.a.StartModus, StartModusTyp::DateiWaehlen);
    EXPECT_FALSE(s.StufenverzeichnisAktiv);
    fenster.oeffnen = ef / "Beta_Bob.abi";
    ASSERT_FALSE(OnActivate(p, s, fenster));
    EXPECT_EQ(fenster.oeffnenAufrufe, 1);
    EXPECT_EQ(p.z.Nachname, "Beta");
    EXPECT_TRUE(p.v.ImStufenVerzeichnisSuchenBut.sichtbar);
    EXPECT_EQ(p.v.ImStufenVerzeichnisSuchenBut.text, "im Verzeichnis EF suchen");
    EXPECT_EQ(p.v.VersionsLab.text, "Beta_Bob.abi");
    // Reactivates the directory, hides the button and opens the chooser again.
    ImStufenVerzeichnisSuchenButClick(p, s, fenster);
    EXPECT_TRUE(s.StufenverzeichnisAktiv);
    EXPECT_FALSE(p.v.ImStufenVerzeichnisSuchenBut.sichtbar);
    EXPECT_EQ(fenster.auswahlAufrufe, 2);

    // "Lehrermodus ausschalten": the data stays, the teacher controls go.
    AuswahlOnActivate(a, p, s);
    // Only sets StartModus to Fertig; the next activation hides the teacher controls and keeps the
    // loaded data.
    LehrerModusButClick(a, p);
    EXPECT_EQ(p.a.StartModus, StartModusTyp::Fertig);
    ASSERT_FALSE(OnActivate(p, s, fenster));
    EXPECT_EQ(p.z.Nachname, "Beta");
    EXPECT_FALSE(p.v.ScanBut.sichtbar);
    EXPECT_FALSE(p.v.NaechsterSchuelerBut.sichtbar);
    EXPECT_FALSE(p.v.VorherigerSchuelerBut.sichtbar);
}

// The web page starts without a directory (student mode) and lets the teacher
// choose the year group later: from then on everything must be as on a desktop
// started in that directory, the view included, and a second choice replaces
// the first year group.
TEST_F(Stufe, SpaeterGewaehltesVerzeichnisWieBeimStartDarin) {
    // p stands for the desktop, started inside the directory; w/ws stand for the page, started in
    // an empty directory with the same year group chosen later.
    Liste(Zeile("EF", "Alpha", "Anna"));
    Schueler("Alpha_Anna.abi", "Alpha");
    Schueler("Beta_Bob.abi", "Beta");

    // The desktop, started in the directory.
    ASSERT_FALSE(OnActivate(p, s, fenster));
    ASSERT_EQ(p.a.Lehrermodus, 1);

    // The page: started in an empty directory, the year group chosen afterwards.
    test::TempVerzeichnis leer;
    Planer w;
    StufenDaten ws;
    HauptfensterErzeugen(w, Datum{5, 3, 2026}, 1920, 1080, ',');
    ws.Arbeitsverzeichnis = leer.pfad;
    ASSERT_FALSE(OnActivate(w, ws, fenster));
    ASSERT_EQ(w.a.Lehrermodus, 0);
    ASSERT_FALSE(w.v.ScanBut.sichtbar);
    // The choice takes effect on the next OnActivate.
    StufenverzeichnisWaehlen(w, ws, t.pfad);
    ASSERT_FALSE(OnActivate(w, ws, fenster));

    EXPECT_EQ(w.a.Lehrermodus, 1);
    EXPECT_EQ(w.a.StartModus, StartModusTyp::Fertig);
    EXPECT_EQ(ws.Stufenverzeichnis, s.Stufenverzeichnis);
    EXPECT_TRUE(ws.StufenverzeichnisAktiv);
    EXPECT_EQ(ws.NamenslisteZahl(), 1);
    ASSERT_EQ(ws.StufenSchuelerZahl(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto& a = s.StufenSchueler[static_cast<std::size_t>(i)];
        const auto& b = ws.StufenSchueler[static_cast<std::size_t>(i)];
        EXPECT_EQ(std::tie(a.Nachname, a.Vorname, a.Dateiname, a.ListenNr, a.InListe),
                  std::tie(b.Nachname, b.Vorname, b.Dateiname, b.ListenNr, b.InListe));
    }
    EXPECT_EQ(w.v.Fenstertitel, p.v.Fenstertitel);
    // Records the visibility and text of each desktop control by name, then checks the page's
    // controls against them. A control the desktop lacks is looked up as a default entry and so
    // shows up as a mismatch.
    HauptAnsicht desktop = p.v;
    std::map<std::string, std::pair<bool, std::string>> erwartet;
    desktop.FuerAlle([&](std::string_view n, const Steuerelement& st) {
        erwartet[std::string(n)] = {st.sichtbar, st.text};
    });
    w.v.FuerAlle([&](std::string_view n, const Steuerelement& st) {
        EXPECT_EQ(std::make_pair(st.sichtbar, st.text), erwartet[std::string(n)]) << n;
    });

    // Stepping and the chooser work on the chosen directory.
    ASSERT_FALSE(NaechsterSchuelerButClick(w, ws));
    EXPECT_EQ(w.z.Nachname, "Alpha");
    EXPECT_EQ(ws.AktDateiPfad, ef / "Alpha_Anna.abi");
    AuswahlAnsicht a;
    AuswahlAnsichtStarten(a);
    AuswahlOnActivate(a, w, ws);
    EXPECT_EQ(a.SchuelerCombo.eintraege, (std::vector<std::string>{"Anna Alpha", "* Bob Beta"}));

    // A directory without a list: student mode again, nothing of the first year group left.
    StufenverzeichnisWaehlen(w, ws, leer.pfad);
    ASSERT_FALSE(OnActivate(w, ws, fenster));
    EXPECT_EQ(w.a.Lehrermodus, 0);
    EXPECT_FALSE(ws.StufenverzeichnisAktiv);
    EXPECT_EQ(ws.StufenSchuelerZahl(), 0);
    EXPECT_EQ(ws.AktSchueler, 0);
    EXPECT_FALSE(w.v.ScanBut.sichtbar);
    EXPECT_FALSE(w.v.NaechsterSchuelerBut.sichtbar);
    EXPECT_FALSE(NaechsterSchuelerButClick(w, ws));
    EXPECT_EQ(w.z.Nachname, "Alpha") << "the course path on screen stays";
}

// With no student file, the combo shows a notice, AktSchueler stays 0, "Öffnen" leaves StartModus
// at Fertig, and closing works.
TEST_F(Stufe, AuswahlOhneSchuelerdatei) {
    Liste(Zeile("EF", "Alpha", "Anna"));
    ASSERT_FALSE(OnActivate(p, s, fenster));
    AuswahlAnsicht a;
    AuswahlOnActivate(a, p, s);
    EXPECT_EQ(a.SchuelerCombo.text, "keine Schülerdatei vorhanden");
    EXPECT_EQ(s.AktSchueler, 0);
    EXPECT_FALSE(a.NichtErkanntBox.sichtbar);
    OeffnenButClick(a, p, s);
    EXPECT_EQ(p.a.StartModus, StartModusTyp::Fertig) << "nothing to open";
    SchliessenButClick(a, p);
    EXPECT_FALSE(a.offen);
}

}  // namespace
}  // namespace kl

#include "anwendung/anwendung.h"

namespace kl {
namespace {

// The same clicks sent by control name through the event table of Anwendung. Messages land in
// fenster.fehler instead of being returned, and focus requests are recorded in fenster.fokus.
TEST_F(Stufe, SchaltflaechenUeberDieEreignistabelle) {
    Liste(Zeile("EF", "Alpha", "Anna"));
    Schueler("Alpha_Anna.abi", "Alpha");
    Anwendung a(p, s, fenster);
    ASSERT_TRUE(a.Senden(FensterHaupt, "", EreignisArt::Aktivierung));
    EXPECT_TRUE(fenster.fehler.empty());
    ASSERT_TRUE(a.Senden(FensterHaupt, "NaechsterSchuelerBut", EreignisArt::Klick));
    EXPECT_EQ(p.z.Nachname, "Alpha");
    ASSERT_TRUE(a.Senden(FensterHaupt, "ScanBut", EreignisArt::Klick));
    EXPECT_TRUE(p.v.ScanPanel.sichtbar);
    EXPECT_EQ(fenster.fokus, std::vector<std::string>{"TForm1.ScanEdit"}) << "the next scan lands in the scan field";
    fs::remove(ef / "Alpha_Anna.abi");
    // Back to 0 so the next click again targets the first file, which has just been removed.
    s.AktSchueler = 0;
    ASSERT_TRUE(a.Senden(FensterHaupt, "NaechsterSchuelerBut", EreignisArt::Klick));
    ASSERT_EQ(fenster.fehler.size(), 1u);
    EXPECT_NE(fenster.fehler[0].find("konnte nicht geöffnet werden"), std::string::npos);
}

}  // namespace
}  // namespace kl
