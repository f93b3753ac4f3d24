// Returned sheets read as the school reads them: kurslotse-stufe draws the
// selection sheets as PDF files, pdftoppm rasters them as a scanner sees
// paper, zbarimg reads the bars, and the characters are typed into the scan
// panel as a scanner typing with each supported keyboard layout delivers them
// (the school's US scanner on a German PC, and a scanner with the PC's own
// layout). Whatever the layout and the panel's setting: the sheet's own course
// path is saved, or nothing is.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <random>

#include "core/start.h"
#include "files/abidatei.h"
#include "files/auswahlcode.h"
#include "files/ersetzen.h"
#include "files/scan.h"
#include "files/stufe.h"
#include "files/zeichensatz.h"
#include "gemeinsam/tastatur.h"
#include "jahrgang.h"

namespace kl::stufe {
namespace {

namespace fs = std::filesystem;

#ifdef KL_STUFE_PROGRAMM

struct Schueler {
    const char* vorname;
    const char* nachname;
    const char* datei;
};
// y and z trade places on a German layout, the accented letters travel as
// digits and punctuation, blank and hyphen as they are.
constexpr std::array<Schueler, 5> kSchueler{{{"Yusuf", "Jäzyk", "Jäzyk_Yusuf.abi"},
                                             {"Zoé", "Yilmaz", "Yilma_Zoé.abi"},
                                             {"Jean Luc", "Müller-Özdemir", "Mülle_Jean.abi"},
                                             {"Lenaù", "Zöller", "Zölle_Lenaù.abi"},
                                             {"Anna", "Schmidt", "Schmi_Anna.abi"}}};

LaufbahnZustand Laufbahn(const Schueler& s, int nr) {
    LaufbahnZustand z = test::GueltigeLaufbahn();
    // An option that moves the values of the code apart between the sheets.
    if (nr % 2 == 1) z.KMErsatzQ2 = KMErsatzTyp::Literatur;
    z.Vorname = s.vorname;
    z.Nachname = s.nachname;
    return z;
}

std::string Ausgabe(const std::string& befehl, int* status = nullptr) {
    FILE* p = ::popen(befehl.c_str(), "r");
    std::string text;
    if (p == nullptr) return text;
    std::array<char, 4096> puffer;
    std::size_t n;
    while ((n = std::fread(puffer.data(), 1, puffer.size(), p)) > 0) text.append(puffer.data(), n);
    const int st = ::pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return text;
}

// The bars of every sheet, read from the PDF files the tool wrote (once for all tests).
const std::map<std::string, std::string>& Strichcodes() {
    static const std::map<std::string, std::string> codes = [] {
        std::map<std::string, std::string> m;
        std::random_device r;
        const fs::path wurzel = fs::temp_directory_path() / ("kl-scanpdf-" + std::to_string(r()));
        const fs::path ef = wurzel / "EF", pdf = wurzel / "pdf";
        fs::create_directories(ef);
        for (std::size_t i = 0; i < kSchueler.size(); ++i) {
            const auto f = SatzSchreiben(SatzBilden(Laufbahn(kSchueler[i], static_cast<int>(i))),
                                         ef / Utf8Pfad(kSchueler[i].datei));
            EXPECT_FALSE(f) << *f;
        }
        int status = -1;
        Ausgabe("'" + std::string(KL_STUFE_PROGRAMM) + "' --wahlzettel '" + pdf.string() + "' '" + ef.string() +
                    "' >/dev/null 2>&1",
                &status);
        EXPECT_EQ(status, 0) << "every sheet's course path is valid";
        for (const auto& s : kSchueler) {
            const std::string name = PfadUtf8(Utf8Pfad(s.datei).stem());
            const fs::path bild = wurzel / name;
            Ausgabe("pdftoppm -r 300 -gray -png -singlefile '" + (pdf / Utf8Pfad(name + ".pdf")).string() + "' '" +
                    bild.string() + "' 2>&1");
            int zbar = -1;
            std::string text =
                Ausgabe("zbarimg --raw -q -Scode128.enable '" + bild.string() + ".png' 2>/dev/null", &zbar);
            EXPECT_EQ(zbar, 0) << "zbarimg (zbar-tools) found no barcode on " << name;
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            EXPECT_EQ(text.size(), 27u) << name << ": " << text;
            m[s.datei] = text;
        }
        std::error_code ec;
        fs::remove_all(wurzel, ec);
        return m;
    }();
    return codes;
}

struct Umgebung {
    fs::path wurzel;
    Planer p;
    StufenDaten s;
    explicit Umgebung(std::optional<ScanBelegung> wahl) {
        std::random_device r;
        wurzel = fs::temp_directory_path() / ("kl-scanpanel-" + std::to_string(r()) + std::to_string(r()));
        fs::create_directories(wurzel / "EF");
        s.Arbeitsverzeichnis = s.Stufenverzeichnis = wurzel;
        HauptfensterErzeugen(p, Datum{5, 3, 2026}, 1920, 1080, ',');
        p.a.Lehrermodus = 1;
        s.StufenverzeichnisAktiv = true;
        for (const auto& sch : kSchueler) s.Namensliste.push_back({sch.nachname, sch.vorname});
        s.ScanBelegungWahl = wahl;
        ScanButClick(p, s);
    }
    ~Umgebung() {
        std::error_code ec;
        fs::remove_all(wurzel, ec);
    }
    void Tippen(const std::string& gedruckt, const std::function<std::string(char)>& belegung) {
        for (const char c : gedruckt) {
            p.v.ScanEdit.text += belegung(c);
            const auto f = ScanEditChange(p, s);
            EXPECT_FALSE(f) << *f;
        }
    }
    std::vector<fs::path> Dateien() const {
        std::vector<fs::path> d;
        for (const auto& e : fs::directory_iterator(wurzel / "EF")) d.push_back(e.path());
        return d;
    }
};

struct Tastatur {
    const char* name;
    ScanBelegung belegung;
    std::string (*tippen)(char);
};
constexpr std::array<Tastatur, 2> kTastaturen{
    {{"UsScannerDeutscherPc", ScanBelegung::UsAufDeutsch, kl::test::UsAufDeutsch},
     {"ScannerWiePc", ScanBelegung::WieTastatur, kl::test::WieTastatur}}};

struct Fall {
    std::size_t schueler;
    Tastatur tastatur;
};

class GedruckterZettel : public testing::TestWithParam<Fall> {};

// The course path in a saved file as the code carries it (the names as the list completes them).
Auswahlcode GespeicherterCode(const fs::path& datei) {
    const auto inhalt = KleineDateiLesen(datei, AbiDateiGroesse);
    const auto* bytes = std::get_if<std::string>(&inhalt);
    EXPECT_TRUE(bytes);
    if (!bytes) return {};
    const auto satz =
        LetzterSatz(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    EXPECT_TRUE(satz);
    if (!satz) return {};
    LaufbahnZustand z;
    SatzUebernehmen(*satz, z);
    return AuswahlcodeBilden(z);
}

TEST_P(GedruckterZettel, WirdRichtigOderGarNichtGespeichert) {
    const Fall& f = GetParam();
    const Schueler& sch = kSchueler[f.schueler];
    const std::string gedruckt = Strichcodes().at(sch.datei);
    ASSERT_EQ(gedruckt.size(), 27u);
    const Auswahlcode erwartet = AuswahlcodeBilden(Laufbahn(sch, static_cast<int>(f.schueler)));

    // The panel recognises the layout, or is set to the right one, or to the other.
    const std::optional<ScanBelegung> einstellungen[] = {std::nullopt, ScanBelegung::UsAufDeutsch,
                                                         ScanBelegung::WieTastatur};
    for (const auto& wahl : einstellungen) {
        SCOPED_TRACE(wahl ? std::string(ScanBelegungName(*wahl)) : "automatisch");
        Umgebung u(wahl);
        u.Tippen(gedruckt, f.tastatur.tippen);
        const auto dateien = u.Dateien();
        ASSERT_LE(dateien.size(), 1u);
        if (!dateien.empty()) {
            EXPECT_EQ(GespeicherterCode(dateien[0]), erwartet)
                << "a wrong course path was saved: " << u.p.v.ScanLab.text;
            EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Lime);
            EXPECT_EQ(u.p.z.Nachname, sch.nachname);
            continue;
        }
        // Nothing saved: never for the right layout set; in recognition only when
        // the other layout reads a different, equally possible sheet.
        EXPECT_NE(wahl, f.tastatur.belegung) << u.p.v.ScanLab.text;
        if (!wahl) {
            EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Gelb) << u.p.v.ScanLab.text;
            EXPECT_NE(u.p.v.ScanLab.text.find("Tastaturbelegung des Scanners wählen"), std::string::npos);
            // The teacher's choice reads the waiting scan.
            u.p.v.ScanBelegungBox.Waehle(1 + static_cast<int>(f.tastatur.belegung));
            EXPECT_FALSE(ScanBelegungBoxChange(u.p, u.s));
            const auto jetzt = u.Dateien();
            ASSERT_EQ(jetzt.size(), 1u) << u.p.v.ScanLab.text;
            EXPECT_EQ(GespeicherterCode(jetzt[0]), erwartet);
        } else {
            EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Rot);
            EXPECT_EQ(u.p.v.ScanLab.text.rfind("Fehlscan ! ", 0), 0u) << u.p.v.ScanLab.text;
            EXPECT_EQ(u.s.ScanZaehler, 0);
        }
    }
}

std::vector<Fall> AlleFaelle() {
    std::vector<Fall> f;
    for (std::size_t i = 0; i < kSchueler.size(); ++i)
        for (const auto& t : kTastaturen) f.push_back({i, t});
    return f;
}

INSTANTIATE_TEST_SUITE_P(Zettel, GedruckterZettel, testing::ValuesIn(AlleFaelle()), [](const auto& i) {
    std::string n = std::string(i.param.tastatur.name) + "_" + std::to_string(i.param.schueler);
    return n;
});

// A scanner typing the printed characters themselves is recognised on real
// sheets without asking: the school's reading of its characters is no sheet.
TEST(GedruckteZettel, ScannerWiePcWirdOhneNachfrageErkannt) {
    for (const auto& sch : kSchueler) {
        Umgebung u(std::nullopt);
        u.Tippen(Strichcodes().at(sch.datei), kl::test::WieTastatur);
        EXPECT_EQ(u.p.v.ScanPanel.farbe, farben::Lime) << sch.datei << ": " << u.p.v.ScanLab.text;
    }
}

#endif

}  // namespace
}  // namespace kl::stufe
