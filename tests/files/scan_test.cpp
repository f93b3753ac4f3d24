// The scan panel: a printed sheet read by a US-layout scanner on a German
// keyboard layout, decoded, matched to the year group and saved.
#include "files/scan.h"

#include <gtest/gtest.h>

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
        LehrerAnsichtStarten(p.v);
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
    u.s.Namensliste = {{"Jäzykowski", "Yusuf-Can"}, {"Jäzyk", "Yu"}, {"Jäzykiewicz", "Yusufa"}};
    u.p.a.AbiJahrgang = "2028";
    ASSERT_FALSE(u.Tippen(GetippteZeichen(Bogen())));
    // Later entries are compared with the completed names: entries 2 and 3 would have
    // matched the scanned "Jäzyk"/"Yusuf", but not "Jäzykowski"/"Yusuf-Can".
    EXPECT_EQ(u.p.z.Nachname, "Jäzykowski");
    EXPECT_EQ(u.p.z.Vorname, "Yusuf-Can");
    EXPECT_EQ(u.s.AktDateiName, "Yusuf-Can Jäzykowski Abi 2028");
    ASSERT_EQ(u.s.StufenSchuelerZahl(), 1);
    EXPECT_EQ(u.s.StufenSchueler[0].ListenNr, 1);
    EXPECT_EQ(u.s.StufenSchueler[0].InListe, 1);
    EXPECT_EQ(u.s.StufenSchueler[0].Dateiname, "Jäzyk_Yusuf.abi");
    EXPECT_TRUE(fs::exists(u.t.pfad / "EF" / Utf8Pfad("Jäzyk_Yusuf.abi")));
}

// A forged barcode controls the characters of the save name: the file must stay
// in the year-level directory.
TEST(Scan, GefaelschterBogenSchreibtNichtAusserhalbDesVerzeichnisses) {
    struct Fall {
        const char* nachname;
        const char* vorname;
        const char* datei;
    };
    // Nor may it be hidden: a name that would begin with a dot begins with "_".
    for (const Fall f :
         {Fall{"../..", "x", "___.._x.abi"}, Fall{"..", "..", "___...abi"}, Fall{"a/b", "c\\d", "a_b_c_d.abi"},
          Fall{"\\", "/", "___.abi"}, Fall{".prof", "x", "_prof_x.abi"}}) {
        LaufbahnZustand z = Bogen();
        z.Nachname = f.nachname;
        z.Vorname = f.vorname;
        ScanUmgebung u;
        ASSERT_FALSE(u.Tippen(GetippteZeichen(z))) << f.nachname;
        EXPECT_EQ(u.p.z.Nachname, f.nachname) << "the decoded name itself is kept";
        std::vector<std::string> dateien;
        for (const auto& e : fs::recursive_directory_iterator(u.t.pfad))
            if (e.is_regular_file()) dateien.push_back(fs::relative(e.path(), u.t.pfad).string());
        ASSERT_EQ(dateien.size(), 1u) << f.nachname;
        EXPECT_EQ(dateien[0], std::string("EF/") + f.datei);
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
    EXPECT_EQ(u.s.StufenSchuelerZahl(), 1);
    EXPECT_TRUE(u.p.v.ScanPanel.sichtbar);
}

TEST(Scan, OhneAutomatischesSpeichernUndMitRueckkehr) {
    ScanUmgebung u;
    u.p.v.SpeichernCheckBox.markiert = false;
    u.p.v.NachScanZurueckCheckBox.markiert = true;
    ASSERT_FALSE(u.Tippen(GetippteZeichen(Bogen())));
    EXPECT_TRUE(fs::is_empty(u.t.pfad / "EF"));
    EXPECT_FALSE(u.p.v.ScanPanel.sichtbar);
}

TEST(Scan, VolleTabelleNimmtKeinenWeiterenSchuelerAuf) {
    ScanUmgebung u;
    u.s.StufenSchueler.resize(250);
    u.s.AktSchueler = 17;
    ASSERT_FALSE(u.Tippen(GetippteZeichen(Bogen())));
    EXPECT_EQ(u.s.StufenSchuelerZahl(), 250);
    EXPECT_EQ(u.s.AktSchueler, 17);
}

TEST(Scan, PanelOeffnenZeigtDieEinstellungDesServers) {
    Planer p;
    StufenDaten s;
    s.einstellungen.ScanServer = "server7";
    s.ScanZaehler = 4;
    s.StufenSchueler.resize(3);
    ScanButClick(p, s);
    EXPECT_TRUE(p.v.ScanPanel.sichtbar);
    EXPECT_EQ(p.v.ScanPanel.farbe, farben::InaktiverTitel);
    EXPECT_EQ(p.v.ScanVerzeichnisLab.text, "Scanverzeichnis: \\\\server7\\Abitur\\AbiScan\\EF");
    EXPECT_EQ(p.v.ScanSchuelerLab.text, "Bisher gescannte Schüler der Stufe: 3");
    EXPECT_EQ(p.v.ScanZahlLab.text, "In dieser Sitzung gescannte Wahlzettel: 4");
    EXPECT_EQ(p.v.SpeicherNameLab.text, "letzter Speichername:");
    p.v.ScanEdit.text = "abc";
    ScanTextLoeschenButClick(p);
    EXPECT_EQ(p.v.ScanEdit.text, "");
    ScanOKClick(p);
    EXPECT_FALSE(p.v.ScanPanel.sichtbar);
}

}  // namespace
}  // namespace kl
