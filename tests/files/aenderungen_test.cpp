// The measure behind the question before closing: what a save would write now
// against what the planning had at start, after an open or after a save.
#include "files/aenderungen.h"

#include <gtest/gtest.h>

#include "anwendung/ereignistabellen.h"
#include "core/start.h"
#include "files/abidatei.h"
#include "hilfen.h"

namespace kl {
namespace {

namespace fs = std::filesystem;

struct Aenderungen : ::testing::Test {
    test::TempVerzeichnis t;
    Planer p;
    StufenDaten s;
    Aenderungsstand stand;

    void SetUp() override {
        HauptfensterErzeugen(p, Datum{5, 3, 2026}, 1280, 800, ',');
        stand.Merken(p);
    }
    void Waehlen() { ASSERT_TRUE(TextAendern(p, "WahlFS1", "Englisch (ab 5)")); }
};

TEST_F(Aenderungen, FrischGestartetUndNachEinerWahl) {
    EXPECT_FALSE(stand.Geaendert(p));
    Waehlen();
    EXPECT_TRUE(stand.Geaendert(p));
}

TEST_F(Aenderungen, AbiturfeldZaehltWieDieDateiEsSpeichert) {
    Waehlen();
    stand.Merken(p);
    ASSERT_TRUE(IndexWaehlen(p, "AbiFS1", 1));
    EXPECT_TRUE(stand.Geaendert(p));
}

TEST_F(Aenderungen, NurAnsehenAendertNichts) {
    Waehlen();
    stand.Merken(p);
    // Hiding the empty Abitur fields and showing them again: nothing for the file.
    ASSERT_TRUE(Klicken(p, "AufraeumenBut"));
    ASSERT_TRUE(Klicken(p, "AufraeumenBut"));
    EXPECT_FALSE(stand.Geaendert(p));
}

TEST_F(Aenderungen, NotentabellenAufbauIstKeineArbeitEineNoteSchon) {
    // What the grade window writes when it lays out its table from the course path.
    p.z.NotenKursZahl = 11;
    p.z.NotenKursName[0] = "Englisch";
    p.z.NotenFachArt[0] = FachArtTyp::Gk;
    EXPECT_FALSE(stand.Geaendert(p));
    p.z.ErsatzfachVon = 3;
    EXPECT_TRUE(stand.Geaendert(p));
    p.z.ErsatzfachVon = 1;
    p.z.Noten[0][0] = 12;
    EXPECT_TRUE(stand.Geaendert(p));
}

TEST_F(Aenderungen, SpeichernUndOeffnenSetzenDenBezug) {
    Waehlen();
    const fs::path datei = t.pfad / "a.abi";
    ASSERT_FALSE(DateiSpeichern(p, datei));
    EXPECT_FALSE(stand.Geaendert(p));
    ASSERT_TRUE(TextAendern(p, "WahlFS1", "Französisch (ab 7)"));
    EXPECT_TRUE(stand.Geaendert(p));
    ASSERT_FALSE(SchuelerLaden(p, s, datei));
    EXPECT_FALSE(stand.Geaendert(p));
    EXPECT_EQ(p.z.RasterFach[0], FachTyp::E5);
}

TEST_F(Aenderungen, FehlgeschlagenesSpeichernBleibtGeaendert) {
    Waehlen();
    EXPECT_TRUE(DateiSpeichern(p, t.pfad / "fehlt" / "a.abi"));
    EXPECT_TRUE(stand.Geaendert(p));
}

// A save that only handed its bytes on (the page's download or save dialog)
// counts once they arrived: a cancelled or failed hand-over leaves the work
// unsaved, and a file opened meanwhile is the reference whatever comes back.
struct Uebergabe {
    const char* name;
    bool angekommen;
    bool dazwischenGeoeffnet;
    bool geaendert;
};
class Vorbehalt : public Aenderungen, public ::testing::WithParamInterface<Uebergabe> {};

TEST_P(Vorbehalt, GespeichertErstWennDieBytesAnkommen) {
    const Uebergabe& u = GetParam();
    const fs::path anderes = t.pfad / "b.abi";
    ASSERT_FALSE(DateiSpeichern(p, anderes));
    stand.Abgleichen(p);
    Waehlen();
    const Aenderungsstand vorher = stand;
    ASSERT_FALSE(DateiSpeichern(p, t.pfad / "a.abi"));
    stand.Vorbehalten(p, vorher);
    EXPECT_TRUE(stand.Geaendert(p)) << "noch nicht angekommen";
    if (u.dazwischenGeoeffnet) ASSERT_FALSE(SchuelerLaden(p, s, anderes));
    stand.Uebergeben(u.angekommen);
    EXPECT_EQ(stand.Geaendert(p), u.geaendert);
}

constexpr Uebergabe kUebergaben[] = {
    {"Angekommen", true, false, false},
    {"Abgebrochen", false, false, true},
    {"DazwischenGeoeffnet", true, true, false},
    {"AbgebrochenNachOeffnen", false, true, false},
};
INSTANTIATE_TEST_SUITE_P(Faelle, Vorbehalt, ::testing::ValuesIn(kUebergaben),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Aenderungen, ZuKurzeDateiLaesstDieArbeitUngespeichert) {
    Waehlen();
    const fs::path kurz = t.pfad / "kurz.abi";
    test::DateiSchreiben(kurz, std::string(100, 'x'));
    ASSERT_FALSE(SchuelerLaden(p, s, kurz));
    EXPECT_TRUE(stand.Geaendert(p));
}

TEST_F(Aenderungen, SpeicherSatzIstWasDieDateiEnthaelt) {
    Waehlen();
    ASSERT_TRUE(IndexWaehlen(p, "AbiFS1", 1));
    const fs::path datei = t.pfad / "b.abi";
    const AbiDateiSatz vorher = SpeicherSatz(p);
    ASSERT_FALSE(DateiSpeichern(p, datei));
    const auto inhalt = test::DateiInhalt(datei);
    ASSERT_EQ(inhalt.size(), AbiDateiGroesse);
    EXPECT_TRUE(std::equal(inhalt.begin(), inhalt.end(), vorher.begin()));
}

TEST_F(Aenderungen, LoeschenFragtNurWennEsEtwasLoescht) {
    EXPECT_FALSE(LoeschenAendertEtwas(p, "Button2"));
    EXPECT_FALSE(LoeschenAendertEtwas(p, "Button1"));
    Waehlen();
    EXPECT_TRUE(LoeschenAendertEtwas(p, "Button2"));
    EXPECT_FALSE(LoeschenAendertEtwas(p, "Button1"));
    ASSERT_TRUE(IndexWaehlen(p, "AbiFS1", 1));
    EXPECT_TRUE(LoeschenAendertEtwas(p, "Button1"));
    // The probe runs on a copy: the planning keeps its choices.
    EXPECT_EQ(p.z.RasterFach[0], FachTyp::E5);
    EXPECT_EQ(p.v.AbiFS1.index, 1);
}

}  // namespace
}  // namespace kl
