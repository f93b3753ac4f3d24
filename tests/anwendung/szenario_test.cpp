#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "core/darstellen.h"
#include "szenario_hilfe.h"

namespace kl {
namespace {

using test::Gestartet;
using test::H;
using test::I;
using test::K;
using test::S;
using test::Spielen;
using test::T;

// One expected property of a control after the events.
struct Erwartung {
    enum Eigenschaft { Text, Sichtbar, Aktiv, Markiert, Breite } eigenschaft;
    const char* steuer;
    std::string wert;  // text, or "1"/"0", or a width
};
Erwartung Txt(const char* s, std::string w) { return {Erwartung::Text, s, std::move(w)}; }
Erwartung Sicht(const char* s, bool an) { return {Erwartung::Sichtbar, s, an ? "1" : "0"}; }
Erwartung Akt(const char* s, bool an) { return {Erwartung::Aktiv, s, an ? "1" : "0"}; }
Erwartung Mark(const char* s, bool an) { return {Erwartung::Markiert, s, an ? "1" : "0"}; }
Erwartung Br(const char* s, int b) { return {Erwartung::Breite, s, std::to_string(b)}; }

std::string Ist(const Steuerelement& s, Erwartung::Eigenschaft e) {
    switch (e) {
        case Erwartung::Text:
            return s.text;
        case Erwartung::Sichtbar:
            return s.sichtbar ? "1" : "0";
        case Erwartung::Aktiv:
            return s.aktiv ? "1" : "0";
        case Erwartung::Markiert:
            return s.markiert ? "1" : "0";
        case Erwartung::Breite:
            return std::to_string(s.breite);
    }
    return {};
}

struct Szenario {
    const char* name;
    Datum heute;
    std::vector<test::Schritt> schritte;
    std::vector<Erwartung> ansicht;
    std::function<void(const Planer&)> zustand;
    // Controls where the view rebuilt from the saved state differs from the events' view.
    std::vector<std::string> neuAufgebautAnders;
};

// The whole planning the page's test plays as well (tests/gemeinsam/planung.txt):
// "T control text", "I control n", "H control" (ticked), fields apart by a tab.
// A file that cannot be read ends the program: the scenarios cannot run without it.
std::vector<test::Schritt> PlanungLesen() {
    std::ifstream f(KL_PLANUNG);
    std::vector<test::Schritt> schritte;
    for (std::string z; std::getline(f, z);) {
        if (z.empty() || z[0] == '#') continue;
        const auto a = z.find('\t');
        const auto b = a == std::string::npos ? a : z.find('\t', a + 1);
        const std::string art = z.substr(0, a);
        const std::string steuer =
            a == std::string::npos ? "" : z.substr(a + 1, b == std::string::npos ? b : b - a - 1);
        const std::string wert = b == std::string::npos ? "" : z.substr(b + 1);
        if (art == "T" && !wert.empty()) {
            schritte.push_back(T(steuer, wert));
        } else if (art == "I" && !wert.empty()) {
            schritte.push_back(I(steuer, std::atoi(wert.c_str())));
        } else if (art == "H" && !steuer.empty() && wert.empty()) {
            schritte.push_back(H(steuer, true));
        } else {
            std::fprintf(stderr, "%s: unknown step \"%s\"\n", KL_PLANUNG, z.c_str());
            std::abort();
        }
    }
    if (schritte.empty()) {
        std::fprintf(stderr, "%s: no steps (missing or unreadable)\n", KL_PLANUNG);
        std::abort();
    }
    return schritte;
}

// A whole student: language focus, project course and continued elective, in-depth
// courses, Abitur fields, written choices, a deselection and a replacement in Q2.
const std::vector<test::Schritt> kSchuelerin = PlanungLesen();

const Szenario kSzenarien[] = {
    {"GanzeSchuelerin",
     {10, 3, 2026},
     kSchuelerin,
     {Txt("KennungsLab", "B11(PK+WF,VKQ2,0 ZK, Abwahl 1 Kurse) 3-1,5 = 1,5 St."),
      Txt("StuDiffQualiEdit", "1,5"),
      Txt("StundenLabel", "Stunden"),
      Txt("VielWenigLabel", "zu viel"),
      Txt("KursAbwahlLabel", "ein Kurs noch"),
      Txt("FS21", "Französisch"),
      Sicht("NW21", false),
      Txt("Wa13", "Geschichte"),
      Sicht("Wa13", true),
      Txt("PK1", "Podcast"),
      Txt("VK33", "VK Deutsch"),
      Txt("KM3", "vokalprak. GK"),
      Sicht("Et3", true),
      Br("Et3", 81),
      Sicht("ZK13", false),
      Txt("NW1BoxSchriftl", "schriftl."),
      Mark("Wa2BoxSchriftl", true),
      Akt("AbwWa1Box", true),
      Sicht("Offenhaltung1", true),
      Txt("Offenhaltung1", "Offenhaltung natur-"),
      Txt("Offenhaltung3", "bis Ende JgSt EF"),
      Txt("AbiNW1", "3. Abifach, schriftlich"),
      Sicht("AbwEFBox", false)},
     [](const Planer& p) {
         EXPECT_EQ(p.z.SchwerpunktArt, SchwerpunktArtTyp::Fremdsprache);
         EXPECT_EQ(p.z.PKArt, PKArtTyp::Beides);
         EXPECT_EQ(p.z.AbwahlEt, AbwahlTyp::NachQ21);
         EXPECT_EQ(p.z.KMErsatzQ2, KMErsatzTyp::Vokalpraxis);
         EXPECT_EQ(p.z.Fach(RasterTyp::VK1), FachTyp::VKM);
         EXPECT_EQ(p.z.AbiWahl, (std::array<std::int32_t, 11>{2, 1, 0, 0, 3, 0, 4, 0, 0, 0, 0}));
         EXPECT_EQ(p.z.Schriftlich, (std::array<std::uint8_t, 13>{1, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0}));
         EXPECT_EQ(p.d.ZKAnzahl, 0);
     },
     // The rebuild writes its own captions, the hint without a capital, the cell text
     // "vokalprakt. Kurs" where the option box wrote "vokalprak. GK", selects the
     // substitute's item and hides the teacher's version label.
     {"AufraeumenBut", "Wa2Titel", "VK1Titel", "KM3", "LehrerVersionsLab", "WahlErsatzfach"}},
    {"SportErsatz",
     {10, 3, 2026},
     {T("WahlGW", "Geschichte"), K("ErsatzfachBut"), T("WahlErsatzfach", "kein weiteres Ersatzfach"),
      T("ErsatzFachStartBox", "EF.2"), T("ErsatzFachEndeBox", "Q1.1"), K("ErsatzfachWaehlen")},
     {Txt("SP1", "Sport"), Br("SP1", 70), Txt("Sp1a", "fällt weg"), Sicht("Sp1a", true), Txt("Sp2", "fällt weg"),
      Txt("SP2a", "Sport"), Txt("Sp3", "Sport"), Sicht("Sp3a", false), Sicht("ErsatzfachPanel", false)},
     [](const Planer& p) {
         EXPECT_EQ(p.z.ErsatzfachAktiv, ErsatzfachTyp::An);
         EXPECT_EQ(p.z.ErsatzfachVon, 2);
         EXPECT_EQ(p.z.ErsatzfachBis, 3);
         EXPECT_EQ(p.d.GKZahl[2], 10);
         EXPECT_EQ(p.d.GKZahl[3], 6);
     },
     // The range boxes are set when the panel is opened, not by the rebuild.
     {"AufraeumenBut", "Wa2Titel", "VK1Titel", "PKEntBox", "LehrerVersionsLab", "ErsatzFachStartBox",
      "ErsatzFachEndeBox"}},
    {"ItalienischNeuMitDrittemWahlfach",
     {20, 11, 2025},
     {T("WahlFS1", "Italienisch (ab 11)"), T("VK10EntBox", "kein VTK+12 GKs (3 Wahlfächer)"),
      T("WahlWa1", "Französisch (ab 7)"), T("WahlWa2", "Kunst"), T("WahlVK10", "Chemie"), H("Wa3BoxSchriftl", true)},
     {Sicht("AbwEFBox", true), Txt("AbwEFBox", "nach 1. Hj. EF"), Txt("AbwEFLab", "Abwahl 3. Wahlfa:"), Br("VK11", 81),
      Br("Wa21", 145), Sicht("Wa3BoxSchriftl", false), Txt("StufentextLabel", "Hj. EF.2"),
      Txt("Offenhaltung3", "bis Ende JgSt EF"), Txt("VK11", "Chemie")},
     [](const Planer& p) {
         EXPECT_EQ(p.z.VK10Art, VK10ArtTyp::KeinVK12);
         EXPECT_EQ(p.z.AbwahlEF, AbwahlEFTyp::NachEF1);
         EXPECT_EQ(p.z.Schriftlich[Nr(RasterTyp::Wa1)], 1);
         EXPECT_EQ(p.a.AbwahlEFSpaeter, EFSpaeterTyp::Nein);
     },
     {"AufraeumenBut", "Wa2Titel", "PKEntBox", "LehrerVersionsLab", "WahlErsatzfach"}},
    {"OhneVertiefungOhneProjekt",
     {10, 3, 2026},
     {T("VK10EntBox", "kein VTK+11 GKs (2 Wa.fä., nur m. It11/F11)"), T("PKEntBox", "Wahlfach"),
      T("WahlWa1", "Italienisch (ab 11)"), T("AbwWa1Box", "nach Q2.1"), T("LitJNBox", "Literatur"),
      T("WahlKM", "Kunst")},
     {Sicht("VK11", false), Sicht("PK1", false), Txt("KM3", "Literatur"), Txt("Wa13", "Italienisch"), Br("Wa13", 81),
      Txt("AbwWa1Box", "nach Q2.1")},
     [](const Planer& p) {
         EXPECT_EQ(p.z.VK10Art, VK10ArtTyp::KeinVK11);
         EXPECT_EQ(p.z.PKArt, PKArtTyp::Wahlfach);
         EXPECT_EQ(p.z.AbwahlWa1, AbwahlTyp::NachQ21);
         EXPECT_EQ(p.z.KMErsatzQ2, KMErsatzTyp::Literatur);
     },
     // The rebuild shows its own text for option 0.
     {"AufraeumenBut", "Wa2Titel", "VK10EntBox", "LehrerVersionsLab", "WahlErsatzfach"}},
};

// The case by its name in failure messages instead of a byte dump.
void PrintTo(const Szenario& f, std::ostream* os) { *os << f.name; }
class Szenarien : public ::testing::TestWithParam<Szenario> {};

TEST_P(Szenarien, EventsGiveTheExpectedStateAndView) {
    const auto& s = GetParam();
    Planer p = Gestartet(s.heute);
    Spielen(p, s.schritte);
    for (const auto& e : s.ansicht) EXPECT_EQ(Ist(S(p, e.steuer), e.eigenschaft), e.wert) << e.steuer;
    s.zustand(p);
}

TEST_P(Szenarien, RebuildFromTheSavedStateReproducesTheView) {
    const auto& s = GetParam();
    Planer p = Gestartet(s.heute);
    Spielen(p, s.schritte);

    // As after loading: a fresh window, the saved fields only, then the rebuild.
    Planer geladen = Gestartet(s.heute);
    geladen.z = p.z;
    LaufbahnDarstellen(geladen);
    test::ZustandGleich(geladen.z, p.z);
    EXPECT_EQ(geladen.d.KennungTyp + geladen.d.KennungAbwahl, p.d.KennungTyp + p.d.KennungAbwahl);
    EXPECT_EQ(geladen.d.Std60, p.d.Std60);
    EXPECT_EQ(geladen.d.GKZahl, p.d.GKZahl);
    std::vector<std::string> anders;
    std::string einzeln;
    for (const auto& u : test::Unterschiede(geladen.v, p.v, true)) {
        anders.push_back(u.substr(0, u.find(':')));
        einzeln += u + "\n";
    }
    EXPECT_EQ(anders, s.neuAufgebautAnders) << einzeln;
}

TEST(Darstellen, ValuesBeyondTheirRangesRebuildWithoutFault) {
    // A damaged file is taken unchanged; the rebuild must neither crash nor index out of bounds.
    Planer p = Gestartet();
    for (auto& f : p.z.RasterFach) f = static_cast<FachTyp>(200);
    p.z.AbiWahl = {7, -3, 5, 99, -1, 4, 0, 1, 2, 3, 1000};
    p.z.SchwerpunktArt = AusByte<SchwerpunktArtTyp>(5);
    p.z.VK10Art = AusByte<VK10ArtTyp>(9);
    p.z.PKArt = AusByte<PKArtTyp>(7);
    p.z.KMErsatzQ2 = AusByte<KMErsatzTyp>(8);
    p.z.AbwahlWa1 = p.z.AbwahlEt = p.z.AbwahlKM = AusByte<AbwahlTyp>(6);
    p.z.VK12Ja = AusByte<VK12Typ>(3);
    LaufbahnDarstellen(p);
    EXPECT_EQ(p.v.AbiDeu.text, "");
    EXPECT_EQ(p.v.AbiDeu.index, -1);
    EXPECT_EQ(p.v.AbiNW2.text, "4. Abifach, mündlich");
    EXPECT_EQ(p.v.VK12JNBox.text, "nein");
    // Further events on such a state stay defined as well.
    Spielen(p, {T("WahlWa1", "Physik"), T("WahlVK10", "Physik"), T("AbiDeu", "LK A"), K("Button2")});
    // Clearing empties the chosen rows and resets the options; De, Ma and the substitute stay as stored.
    for (int r = 0; r < RasterTypAnzahl; ++r) {
        const auto raster = static_cast<RasterTyp>(r);
        const bool bleibt = raster == RasterTyp::De || raster == RasterTyp::Ma || raster == RasterTyp::Sp;
        EXPECT_EQ(p.z.Fach(raster), bleibt ? static_cast<FachTyp>(200) : FachTyp::leer) << r;
    }
    EXPECT_EQ(p.z.AbiWahl, (std::array<std::int32_t, 11>{}));
    EXPECT_EQ(p.z.VK10Art, VK10ArtTyp::EinVK);
    EXPECT_EQ(p.z.PKArt, PKArtTyp::Projektkurs);
    EXPECT_EQ(p.z.SchwerpunktArt, SchwerpunktArtTyp::Naturwissenschaft);
    EXPECT_EQ(p.z.KMErsatzQ2, KMErsatzTyp::Keiner);
    EXPECT_EQ(p.v.KennungsLab.text, Gestartet().v.KennungsLab.text);
}

INSTANTIATE_TEST_SUITE_P(Alle, Szenarien, ::testing::ValuesIn(kSzenarien),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kl
