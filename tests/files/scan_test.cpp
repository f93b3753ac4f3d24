// The scan panel: a printed sheet read by a US-layout scanner on a German
// keyboard layout, decoded, matched to the year group and saved.
#include "files/scan.h"

#include <gtest/gtest.h>

#include <map>

#include "core/start.h"
#include "files/abidatei.h"
#include "files/auswahlcode.h"
#include "files/code128.h"
#include "files/stufe.h"
#include "files/zeichensatz.h"
#include "hilfen.h"

namespace kl {
namespace {

namespace fs = std::filesystem;
using F = FachTyp;
using R = RasterTyp;

LaufbahnZustand Bogen() {
    LaufbahnZustand z;
    z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
    z.Fach(R::FS1) = F::E5;
    z.Fach(R::FS2) = F::F7;
    z.Fach(R::NW1) = F::Ph;
    z.Fach(R::Sp) = F::leer;
    z.Fach(R::GW) = F::Ge;
    z.Fach(R::Et) = F::Pl;
    z.Fach(R::KM) = F::Mu;
    z.Fach(R::Wa1) = F::Inf;
    z.Fach(R::Wa2) = F::Ch;
    z.Fach(R::VK1) = F::VKM;
    z.Fach(R::PK) = F::PKKG;
    z.AlternativPK = F::PKLT;
    z.AbiWahl[AbiFS1] = 1;
    z.AbiWahl[AbiDe] = 2;
    z.AbiWahl[AbiWa1] = 3;
    z.AbiWahl[AbiEt] = 4;
    z.ErsatzfachVon = 2;
    z.ErsatzfachBis = 4;
    z.ZweiteFSSek1 = ZweiteFSTyp::ZweiteFS;
    z.AbwahlWa1 = AbwahlTyp::Keine;
    z.KMErsatzQ2 = KMErsatzTyp::Literatur;
    z.Nachname = "Jäzyk";
    z.Vorname = "Yusuf";
    return z;
}

// The 27 characters a US-layout scanner reads from the printed sheet (zbar),
// as they arrive on a German layout.
std::vector<std::string> GetippteZeichen(const LaufbahnZustand& z) {
    test::AufzeichnendeFlaeche f(4960, 7016);
    BarCodeDrucken(f, z);
    const auto texte = test::ZbarLesen(f);
    EXPECT_EQ(texte.size(), 1u);
    std::vector<std::string> zeichen;
    if (texte.empty()) return zeichen;
    EXPECT_EQ(texte[0].size(), 27u);
    for (const char c : texte[0]) zeichen.push_back(test::UsAufDeutsch(c));
    return zeichen;
}

struct ScanUmgebung {
    test::TempVerzeichnis t;
    Planer p;
    StufenDaten s;
    ScanUmgebung() {
        fs::create_directories(t.pfad / "EF");
        s.Arbeitsverzeichnis = s.Stufenverzeichnis = t.pfad;
        HauptfensterErzeugen(p, Datum{5, 3, 2026}, 1920, 1080, ',');
        p.a.Lehrermodus = 1;
        s.StufenverzeichnisAktiv = true;
        ScanButClick(p, s);
    }
    // Types the characters one at a time, as the scanner does.
    std::optional<std::string> Tippen(const std::vector<std::string>& zeichen) {
        std::optional<std::string> fehler;
        for (const auto& c : zeichen) {
            p.v.ScanEdit.text += c;
            if (auto f = ScanEditChange(p, s)) fehler = f;
        }
        return fehler;
    }
};

TEST(Scan, GedruckterBogenKommtUeberDieTastaturZurueck) {
    const LaufbahnZustand original = Bogen();
    const auto zeichen = GetippteZeichen(original);
    ASSERT_EQ(zeichen.size(), 27u);
    ScanUmgebung u;
    u.p.z.Noten[0][0] = 11;
    u.p.z.NotenBerechnet = 1;

    // 26 characters do nothing yet.
    ASSERT_FALSE(u.Tippen({zeichen.begin(), zeichen.end() - 1}));
    EXPECT_EQ(u.s.ScanZaehler, 0);
    EXPECT_EQ(Utf8Laenge(u.p.v.ScanEdit.text), 26u);
    // The 27th decodes and empties the field.
    ASSERT_FALSE(u.Tippen({zeichen.back()}));
    EXPECT_EQ(u.p.v.ScanEdit.text, "");
    EXPECT_EQ(u.s.ScanZaehler, 1);
    EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Lime);
    EXPECT_EQ(u.p.v.ScanZahlLab.text, "Bisher gescannte Wahlzettel: 1");
    EXPECT_EQ(u.p.v.ScanTextIntLab.text, AuswahlcodeText(AuswahlcodeBilden(original)));

    const LaufbahnZustand& z = u.p.z;
    for (const R r : {R::FS1, R::FS2, R::NW1, R::Sp, R::GW, R::Et, R::KM, R::Wa1, R::Wa2, R::VK1, R::PK})
        EXPECT_EQ(z.Fach(r), original.Fach(r)) << "row " << Nr(r);
    EXPECT_EQ(z.AlternativPK, original.AlternativPK);
    EXPECT_EQ(z.AbiWahl[AbiFS1], 1);
    EXPECT_EQ(z.AbiWahl[AbiDe], 2);
    EXPECT_EQ(z.AbiWahl[AbiWa1], 3);
    EXPECT_EQ(z.AbiWahl[AbiEt], 4);
    EXPECT_EQ(z.ErsatzfachVon, 2);
    EXPECT_EQ(z.ErsatzfachBis, 4);
    EXPECT_EQ(z.KMErsatzQ2, KMErsatzTyp::Literatur);
    EXPECT_EQ(z.Nachname, "Jäzyk") << "ä unfolded, y and z swapped back";
    EXPECT_EQ(z.Vorname, "Yusuf");
    EXPECT_EQ(z.NotenBerechnet, 0);
    EXPECT_EQ(z.Noten[0][0], 11) << "marks are neither cleared nor decoded";

    EXPECT_EQ(u.s.Speichername, "Jäzyk_Yusuf");
    EXPECT_EQ(u.p.v.SpeicherNameLab.text, "Speichername: Jäzyk_Yusuf");
    EXPECT_EQ(u.s.AktDateiName, "Jäzyk_Yusuf.abi");
    ASSERT_EQ(u.s.StufenSchuelerZahl(), 1);
    EXPECT_EQ(u.s.StufenSchueler[0].Dateiname, "Jäzyk_Yusuf.abi");
    EXPECT_EQ(u.s.StufenSchueler[0].InListe, 0);
    EXPECT_EQ(u.s.AktSchueler, 1);
    EXPECT_EQ(u.p.v.ScanSchuelerLab.text, "Bisher gescannte Schüler der Stufe: 1");
    const fs::path datei = u.t.pfad / "EF" / Utf8Pfad("Jäzyk_Yusuf.abi");
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_TRUE(u.p.v.ScanPanel.sichtbar);

    // The same sheet again: no second entry, the file is written again.
    fs::remove(datei);
    ASSERT_FALSE(u.Tippen(zeichen));
    EXPECT_EQ(u.s.StufenSchuelerZahl(), 1);
    EXPECT_EQ(u.s.ScanZaehler, 2);
    EXPECT_TRUE(fs::exists(datei));
}

TEST(Scan, FalscheEndmarkeIstEinFehlscan) {
    auto zeichen = GetippteZeichen(Bogen());
    ASSERT_EQ(zeichen.size(), 27u);
    zeichen[26] = "C";
    ScanUmgebung u;
    const LaufbahnZustand vorher = u.p.z;
    ASSERT_FALSE(u.Tippen(zeichen));
    EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Rot);
    EXPECT_EQ(u.p.v.ScanLab.text.rfind("Fehlscan ! ", 0), 0u);
    EXPECT_EQ(u.p.v.ScanLab.text.substr(u.p.v.ScanLab.text.size() - 4), ": 35");
    EXPECT_EQ(u.s.ScanZaehler, 0);
    EXPECT_EQ(u.p.z.Nachname, vorher.Nachname);
    EXPECT_TRUE(fs::is_empty(u.t.pfad / "EF"));
    EXPECT_EQ(u.p.v.ScanEdit.text, "");
}

TEST(Scan, NamenWerdenAusDerListeErgaenzt) {
    ScanUmgebung u;
    u.s.Namensliste = {{"Jäzykowski", "Yusuf-Can"}, {"Jäzyk", "Yu"}};
    u.p.a.AbiJahrgang = "2028";
    ASSERT_FALSE(u.Tippen(GetippteZeichen(Bogen())));
    // Entry 2's first name is shorter than the scanned one: only entry 1 fits.
    // (Several fitting students are not completed at all: see FremdeDatei.)
    EXPECT_EQ(u.p.z.Nachname, "Jäzykowski");
    EXPECT_EQ(u.p.z.Vorname, "Yusuf-Can");
    EXPECT_EQ(u.s.AktDateiName, "Yusuf-Can Jäzykowski Abi 2028");
    ASSERT_EQ(u.s.StufenSchuelerZahl(), 1);
    EXPECT_EQ(u.s.StufenSchueler[0].ListenNr, 1);
    EXPECT_EQ(u.s.StufenSchueler[0].InListe, 1);
    EXPECT_EQ(u.s.StufenSchueler[0].Dateiname, "Jäzyk_Yusuf.abi");
    EXPECT_TRUE(fs::exists(u.t.pfad / "EF" / Utf8Pfad("Jäzyk_Yusuf.abi")));
}

// A forged barcode controls the characters of the save name: names that are
// no names (path separators, dots) are refused as a misscan, nothing is written.
TEST(Scan, GefaelschterBogenSchreibtNichts) {
    struct Fall {
        const char* nachname;
        const char* vorname;
    };
    for (const Fall f :
         {Fall{"../..", "x"}, Fall{"..", ".."}, Fall{"a/b", "c\\d"}, Fall{"\\", "/"}, Fall{".prof", "x"}}) {
        LaufbahnZustand z = Bogen();
        z.Nachname = f.nachname;
        z.Vorname = f.vorname;
        ScanUmgebung u;
        const LaufbahnZustand vorher = u.p.z;
        ASSERT_FALSE(u.Tippen(GetippteZeichen(z))) << f.nachname;
        EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Rot) << f.nachname;
        EXPECT_EQ(u.p.v.ScanLab.text.rfind("Fehlscan ! ", 0), 0u) << u.p.v.ScanLab.text;
        EXPECT_NE(u.p.v.ScanLab.text.find("kein Buchstabe eines Namens"), std::string::npos) << u.p.v.ScanLab.text;
        EXPECT_EQ(u.p.z.Nachname, vorher.Nachname);
        EXPECT_EQ(u.s.ScanZaehler, 0);
        EXPECT_TRUE(fs::is_empty(u.t.pfad / "EF")) << f.nachname;
    }
}

TEST(Scan, DateinameBereinigen) {
    EXPECT_EQ(DateinameBereinigen("Müller_Anna.abi"), "Müller_Anna.abi");
    EXPECT_EQ(DateinameBereinigen("a/b\\c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
    EXPECT_EQ(DateinameBereinigen(std::string("a\0b\x1f", 4)), "a_b_");
    EXPECT_FALSE(DateinameBereinigen(""));
    EXPECT_FALSE(DateinameBereinigen("."));
    EXPECT_FALSE(DateinameBereinigen(".."));
    EXPECT_EQ(DateinameBereinigen(".._..__tmp_"), "___..__tmp_");
    EXPECT_EQ(DateinameBereinigen(".abi"), "_abi");
    EXPECT_EQ(DateinameBereinigen("a..b.abi"), "a..b.abi");
}

TEST(Scan, FehlgeschlagenesSpeichernWirdGemeldetUndDasPanelBleibtOffen) {
    ScanUmgebung u;
    fs::remove(u.t.pfad / "EF");
    u.p.v.NachScanZurueckCheckBox.markiert = true;
    const auto fehler = u.Tippen(GetippteZeichen(Bogen()));
    ASSERT_TRUE(fehler);
    EXPECT_NE(fehler->find("konnte nicht gespeichert werden"), std::string::npos) << *fehler;
    EXPECT_EQ(u.p.z.Nachname, "Jäzyk");
    // The chooser lists files: an entry without its file could not be opened.
    EXPECT_EQ(u.s.StufenSchuelerZahl(), 0);
    EXPECT_EQ(u.s.AktSchueler, 0);
    EXPECT_TRUE(u.p.v.ScanPanel.sichtbar);
}

// The page saves into a copy of the teacher's folder and carries the file
// over afterwards; when that fails, the copy is set back and the student
// leaves the chooser again, unless an earlier file of theirs is still there.
TEST(Scan, NichtAngekommeneDateiVerlaesstDieAuswahl) {
    ScanUmgebung u;
    ASSERT_FALSE(u.Tippen(GetippteZeichen(Bogen())));
    ASSERT_EQ(u.s.StufenSchuelerZahl(), 1);
    const std::string datei = u.s.StufenSchueler[0].Dateiname;
    // A later student, current: stays current after the entry before it goes.
    StufenSchuelerEintrag spaeter;
    spaeter.Nachname = "Zorn";
    spaeter.Vorname = "Zoe";
    spaeter.Dateiname = "Zorn_Zoe.abi";
    u.s.StufenSchueler.push_back(spaeter);
    u.s.AktSchueler = 2;

    // The copy still holds the file: it was there before the scan replaced it.
    EXPECT_EQ(ScanNichtAngekommen(u.p, u.s, datei),
              "Die bisherige Datei bleibt unverändert. Bitte den Wahlzettel noch einmal scannen.");
    EXPECT_EQ(u.s.StufenSchuelerZahl(), 2);

    fs::remove(u.t.pfad / "EF" / Utf8Pfad(datei));
    EXPECT_EQ(ScanNichtAngekommen(u.p, u.s, datei),
              "Yusuf Jäzyk steht daher nicht in der Schülerauswahl. Bitte den Wahlzettel noch einmal scannen.");
    ASSERT_EQ(u.s.StufenSchuelerZahl(), 1);
    EXPECT_EQ(u.s.StufenSchueler[0].Nachname, "Zorn");
    EXPECT_EQ(u.s.AktSchueler, 1);
    EXPECT_EQ(u.p.v.ScanSchuelerLab.text, "Bisher gescannte Schüler der Stufe: 1");

    // The scanned student was the current one: now nobody is.
    ASSERT_FALSE(u.Tippen(GetippteZeichen(Bogen())));
    ASSERT_EQ(u.s.AktSchueler, 2);
    fs::remove(u.t.pfad / "EF" / Utf8Pfad(datei));
    ScanNichtAngekommen(u.p, u.s, datei);
    EXPECT_EQ(u.s.StufenSchuelerZahl(), 1);
    EXPECT_EQ(u.s.AktSchueler, 0);
}

TEST(Scan, OhneAutomatischesSpeichernUndMitRueckkehr) {
    ScanUmgebung u;
    u.p.v.SpeichernCheckBox.markiert = false;
    u.p.v.NachScanZurueckCheckBox.markiert = true;
    ASSERT_FALSE(u.Tippen(GetippteZeichen(Bogen())));
    EXPECT_TRUE(fs::is_empty(u.t.pfad / "EF"));
    EXPECT_FALSE(u.p.v.ScanPanel.sichtbar);
    // Nothing was saved, so the chooser offers nothing it could not open.
    EXPECT_EQ(u.s.StufenSchuelerZahl(), 0);
    EXPECT_EQ(u.s.AktSchueler, 0);
    EXPECT_EQ(u.p.z.Nachname, "Jäzyk");
}

TEST(Scan, VolleTabelleNimmtKeinenWeiterenSchuelerAuf) {
    ScanUmgebung u;
    u.s.StufenSchueler.resize(250);
    u.s.AktSchueler = 17;
    ASSERT_FALSE(u.Tippen(GetippteZeichen(Bogen())));
    EXPECT_EQ(u.s.StufenSchuelerZahl(), 250);
    EXPECT_EQ(u.s.AktSchueler, 17);
}

TEST(Scan, PanelOeffnenZeigtDasVerzeichnisDerDateien) {
    Planer p;
    StufenDaten s;
    s.Stufenverzeichnis = "/schule/abitur 2028";
    s.ScanZaehler = 4;
    s.StufenSchueler.resize(3);
    ScanButClick(p, s);
    EXPECT_TRUE(p.v.ScanPanel.sichtbar);
    EXPECT_EQ(p.v.ScanPanel.farbe, farben::InaktiverTitel);
    // Where the automatic save writes, not a share it never uses.
    EXPECT_EQ(p.v.ScanVerzeichnisLab.text, "Scanverzeichnis: /schule/abitur 2028/EF");
    EXPECT_EQ(p.v.ScanSchuelerLab.text, "Bisher gescannte Schüler der Stufe: 3");
    EXPECT_EQ(p.v.ScanZahlLab.text, "In dieser Sitzung gescannte Wahlzettel: 4");
    EXPECT_EQ(p.v.SpeicherNameLab.text, "letzter Speichername:");
    p.v.ScanEdit.text = "abc";
    ScanTextLoeschenButClick(p);
    EXPECT_EQ(p.v.ScanEdit.text, "");
    ScanOKClick(p);
    EXPECT_FALSE(p.v.ScanPanel.sichtbar);
}

// A sheet whose choices use no character the two layouts differ in, with a y
// or z in a name, reads validly both ways when typed with the PC's own layout:
// nothing is saved until the teacher names the scanner's layout, which then
// reads the waiting scan and settles the next ones.
TEST(Scan, ZweiGueltigeLesungenWartenAufDieWahl) {
    // Positions 1..16 of a science-focus path, each printed as a letter, digit or blank.
    Auswahlcode code{0, 0, 0, 24, 0, 0, 0, 1, 0, 0, 0, 0, 36, 0, 1, 4, 48};
    const std::string namen = "YilmaZoe**";
    for (int i = 17; i <= 26; ++i) code[static_cast<std::size_t>(i)] = namen[static_cast<std::size_t>(i - 17)] - 32;
    code[27] = AuswahlcodeEndmarke;
    ASSERT_FALSE(AuswahlcodePruefen(code));
    std::vector<std::string> gedruckt;
    for (int i = 1; i <= 27; ++i)
        gedruckt.push_back(
            test::WieTastatur(static_cast<char>(32 + TransportWert(i, code[static_cast<std::size_t>(i)]))));

    ScanUmgebung u;
    ASSERT_FALSE(u.Tippen(gedruckt));
    EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Gelb);
    EXPECT_NE(u.p.v.ScanLab.text.find("Bitte die Tastaturbelegung des Scanners wählen"), std::string::npos)
        << u.p.v.ScanLab.text;
    EXPECT_NE(u.p.v.ScanLab.text.find("Zoe Yilma"), std::string::npos) << u.p.v.ScanLab.text;
    EXPECT_NE(u.p.v.ScanLab.text.find("Yoeùù Zilma"), std::string::npos) << u.p.v.ScanLab.text;
    EXPECT_EQ(u.s.ScanZaehler, 0);
    EXPECT_TRUE(fs::is_empty(u.t.pfad / "EF"));

    u.p.v.ScanBelegungBox.Waehle(1 + static_cast<int>(ScanBelegung::WieTastatur));
    ASSERT_FALSE(ScanBelegungBoxChange(u.p, u.s));
    EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Lime);
    EXPECT_EQ(u.p.z.Nachname, "Yilma");
    EXPECT_EQ(u.p.z.Vorname, "Zoe");
    EXPECT_TRUE(fs::exists(u.t.pfad / "EF" / "Yilma_Zoe.abi"));
    EXPECT_EQ(ScanBelegungWert(u.s), "wie-tastatur");
    // The next scan is read with the chosen layout at once.
    ASSERT_FALSE(u.Tippen(gedruckt));
    EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Lime);
    EXPECT_EQ(u.s.ScanZaehler, 2);
    // Kept as a setting: read back, an unknown value means recognising again.
    StufenDaten neu;
    ScanBelegungLesen(neu, ScanBelegungWert(u.s));
    EXPECT_EQ(neu.ScanBelegungWahl, ScanBelegung::WieTastatur);
    ScanBelegungLesen(neu, "unbekannt");
    EXPECT_FALSE(neu.ScanBelegungWahl);
}

// The school's scanner typing a sheet while the panel is set to the other
// layout: refused with the reason, and the layout that would read it named.
TEST(Scan, FalscheBelegungGewaehltIstEinFehlscanMitHinweis) {
    ScanUmgebung u;
    u.s.ScanBelegungWahl = ScanBelegung::WieTastatur;
    ASSERT_FALSE(u.Tippen(GetippteZeichen(Bogen())));
    EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Rot);
    EXPECT_EQ(u.p.v.ScanLab.text.rfind("Fehlscan ! ", 0), 0u) << u.p.v.ScanLab.text;
    EXPECT_NE(u.p.v.ScanLab.text.find("Mit der Tastaturbelegung \u201EUS-Scanner an deutscher Tastatur\u201C wäre"),
              std::string::npos)
        << u.p.v.ScanLab.text;
    EXPECT_TRUE(fs::is_empty(u.t.pfad / "EF"));
}

// Two students may share five letters of the last name and the first name:
// a scan never replaces the file of another student.
struct Vorhanden {
    const char* datei;
    const char* nachname;  // names in the file's record; nullptr: 10 bytes, no record
    const char* vorname;
};
struct FremdeDateiFall {
    const char* name;
    std::vector<NamenslistenEintrag> liste;
    std::vector<Vorhanden> vorhanden;
    int scans;                // the same sheet, scanned this often
    const char* gespeichert;  // the file the last scan wrote
    const char* hinweis;      // in SpeicherNameLab ("" for none)
    const char* nachname;     // as decoded and completed
};
void PrintTo(const FremdeDateiFall& f, std::ostream* os) { *os << f.name; }

class FremdeDatei : public testing::TestWithParam<FremdeDateiFall> {};

TEST_P(FremdeDatei, WirdNieErsetzt) {
    const FremdeDateiFall& f = GetParam();
    LaufbahnZustand z = Bogen();
    z.Nachname = "Müller";
    z.Vorname = "Anna";
    const auto zeichen = GetippteZeichen(z);
    ScanUmgebung u;
    u.s.Namensliste = f.liste;
    std::map<std::string, std::vector<std::uint8_t>> vorher;
    for (const auto& v : f.vorhanden) {
        const fs::path pfad = u.t.pfad / "EF" / Utf8Pfad(v.datei);
        if (v.nachname) {
            LaufbahnZustand fremd = Bogen();
            fremd.Nachname = v.nachname;
            fremd.Vorname = v.vorname;
            fremd.Fach(R::GW) = F::Erd;
            ASSERT_FALSE(SatzSchreiben(SatzBilden(fremd), pfad));
        } else {
            test::DateiSchreiben(pfad, std::string(10, 'x'));
        }
        vorher[v.datei] = test::DateiInhalt(pfad);
    }
    for (int i = 0; i < f.scans; ++i) ASSERT_FALSE(u.Tippen(zeichen));
    EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Lime);
    EXPECT_EQ(u.p.z.Nachname, f.nachname);
    const fs::path ziel = u.t.pfad / "EF" / Utf8Pfad(f.gespeichert);
    ASSERT_TRUE(fs::exists(ziel)) << u.p.v.SpeicherNameLab.text;
    LaufbahnZustand gelesen;
    SatzUebernehmen(*LetzterSatz(test::DateiInhalt(ziel)), gelesen);
    EXPECT_EQ(gelesen.Fach(R::GW), F::Ge) << "the scanned sheet is in " << f.gespeichert;
    for (const auto& v : f.vorhanden)
        if (v.datei != std::string(f.gespeichert) || !v.nachname || v.nachname != std::string(f.nachname))
            EXPECT_EQ(test::DateiInhalt(u.t.pfad / "EF" / Utf8Pfad(v.datei)), vorher[v.datei]) << v.datei;
    if (*f.hinweis) {
        EXPECT_NE(u.p.v.SpeicherNameLab.text.find(f.hinweis), std::string::npos) << u.p.v.SpeicherNameLab.text;
    } else {
        EXPECT_EQ(u.p.v.SpeicherNameLab.text,
                  "Speichername: " + std::string(f.gespeichert).substr(0, std::string(f.gespeichert).size() - 4));
    }
    // The chooser's entry opens the file the sheet went to.
    ASSERT_GE(u.s.AktSchueler, 1);
    EXPECT_EQ(u.s.StufenSchueler[static_cast<std::size_t>(u.s.AktSchueler - 1)].Dateiname, f.gespeichert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FremdeDatei,
    testing::Values(FremdeDateiFall{"EigeneDateiWirdErsetzt",
                                    {{"Müller", "Anna"}},
                                    {{"Mülle_Anna.abi", "Müller", "Anna"}},
                                    1,
                                    "Mülle_Anna.abi",
                                    "",
                                    "Müller"},
                    FremdeDateiFall{"GleichesKuerzelAndererSchueler",
                                    {{"Müller", "Anna"}},
                                    {{"Mülle_Anna.abi", "Müllerova", "Anna"}},
                                    1,
                                    "Müller_Anna.abi",
                                    "gehört einem anderen Schüler",
                                    "Müller"},
                    FremdeDateiFall{"AuchDerVolleNameIstBelegt",
                                    {{"Müller", "Anna"}},
                                    {{"Mülle_Anna.abi", "Müllerova", "Anna"}, {"Müller_Anna.abi", "Müllerin", "Anna"}},
                                    1,
                                    "Müller_Anna (2).abi",
                                    "gehört einem anderen Schüler",
                                    "Müller"},
                    FremdeDateiFall{"DateiOhneSatz",
                                    {},
                                    {{"Mülle_Anna.abi", nullptr, nullptr}},
                                    1,
                                    "Mülle_Anna (2).abi",
                                    "gehört einem anderen Schüler",
                                    "Mülle"},
                    FremdeDateiFall{"MehrereListeneintraegePassen",
                                    {{"Müllerova", "Anna"}, {"Müller", "Anna"}},
                                    {},
                                    2,
                                    "Mülle_Anna (2).abi",
                                    "Mehrere Schüler der Liste passen (Anna Müllerova, Anna Müller)",
                                    "Mülle"}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kl
