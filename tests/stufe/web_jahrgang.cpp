// Prepares a year group for the web page's browser tests and what the desktop
// makes of it: the folder to open in the page, the caption and the chooser's
// list after opening it, the version label while stepping through the
// students, the characters a scanner types for two returned
// sheets (a student without a file yet, and one whose file is replaced), and
// the folder as the desktop leaves it after those two scans; and the
// characters of a third sheet, of a student neither in the list nor in the
// folder, for a save that fails.
//
//   stufe_web_jahrgang ZIEL TT.MM.JJJJ
//
// ZIEL/stufe/EF         the year group to open (left unchanged)
// ZIEL/desktop/EF       a copy, after the desktop's two scan saves
// ZIEL/erwartet.json    { titel, auswahl: [..], schritte: [{ knopf, VersionsLab, fehler }],
//                         scans: [{ zeichen: [..27..], datei }], neu: { zeichen: [..27..] } }
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/start.h"
#include "files/auswahl.h"
#include "files/code128.h"
#include "files/hilfen.h"
#include "files/scan.h"
#include "files/stufe.h"
#include "jahrgang.h"
#include "stufe/argumente.h"

namespace fs = std::filesystem;
using namespace kl;

namespace {

// The 27 characters a US-layout scanner reads from the printed sheet, as they
// arrive on a German keyboard layout.
std::vector<std::string> GetippteZeichen(const LaufbahnZustand& z) {
    kl::test::AufzeichnendeFlaeche f(4960, 7016);
    BarCodeDrucken(f, z);
    const auto texte = kl::test::ZbarLesen(f);
    if (texte.size() != 1 || texte[0].size() != 27) return {};
    std::vector<std::string> zeichen;
    for (const char c : texte[0]) zeichen.push_back(kl::test::UsAufDeutsch(c));
    return zeichen;
}

int Fehler(const std::string& text) {
    std::cerr << "stufe_web_jahrgang: " << text << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fehler("Aufruf: stufe_web_jahrgang ZIEL TT.MM.JJJJ");
    const fs::path ziel = argv[1];
    const auto heute = stufe::DatumLesen(argv[2]);
    if (!heute) return Fehler("Ungültiges Datum");
    std::error_code ec;
    fs::remove_all(ziel, ec);
    fs::create_directories(ziel / "stufe" / "EF");
    if (auto f = stufe::test::JahrgangAnlegen(ziel / "stufe" / "EF", *heute)) return Fehler(*f);
    fs::create_directories(ziel / "desktop");
    fs::copy(ziel / "stufe", ziel / "desktop", fs::copy_options::recursive, ec);
    if (ec) return Fehler("Kopie: " + ec.message());

    // The desktop started in the copy, as the teacher starts it.
    Planer p;
    StufenDaten s;
    kl::test::SkriptFenster fenster;
    HauptfensterErzeugen(p, *heute, 1280, 800, ',');
    s.Arbeitsverzeichnis = ziel / "desktop";
    if (auto f = OnActivate(p, s, fenster)) return Fehler(*f);
    if (p.a.Lehrermodus != 1) return Fehler("kein Lehrermodus");

    nlohmann::ordered_json j;
    j["titel"] = p.v.Fenstertitel;
    AuswahlAnsicht a;
    AuswahlAnsichtStarten(a);
    AuswahlOnActivate(a, p, s);
    j["auswahl"] = a.SchuelerCombo.eintraege;

    // Stepping through the year group and back once, as the teacher does before scanning:
    // the version label names each student (the files' states stay in the planner).
    j["schritte"] = nlohmann::ordered_json::array();
    for (int i = 0; i <= s.StufenSchuelerZahl(); ++i) {
        const auto f = NaechsterSchuelerButClick(p, s);
        j["schritte"].push_back(
            {{"knopf", "NaechsterSchuelerBut"}, {"VersionsLab", p.v.VersionsLab.text}, {"fehler", f.value_or("")}});
    }
    {
        const auto f = VorherigerSchuelerButClick(p, s);
        j["schritte"].push_back(
            {{"knopf", "VorherigerSchuelerBut"}, {"VersionsLab", p.v.VersionsLab.text}, {"fehler", f.value_or("")}});
    }

    // Elif is in the list without a file; Anna's sheet comes back with another
    // ethics subject and replaces her file.
    LaufbahnZustand elif = stufe::test::GueltigeLaufbahn();
    elif.Nachname = "Özdemir";
    elif.Vorname = "Elif";
    LaufbahnZustand anna = stufe::test::GueltigeLaufbahn();
    anna.Fach(RasterTyp::Et) = FachTyp::Pl;
    anna.Nachname = "Müller";
    anna.Vorname = "Anna";

    ScanButClick(p, s);
    j["scans"] = nlohmann::ordered_json::array();
    for (const LaufbahnZustand* z : {&elif, &anna}) {
        const auto zeichen = GetippteZeichen(*z);
        if (zeichen.empty()) return Fehler("Barcode nicht lesbar");
        for (const auto& c : zeichen) {
            p.v.ScanEdit.text += c;
            if (auto f = ScanEditChange(p, s)) return Fehler(*f);
        }
        if (p.v.ScanPanel.farbe != farben::Lime) return Fehler("Scan nicht angenommen: " + p.v.ScanLab.text);
        j["scans"].push_back({{"zeichen", zeichen}, {"datei", s.Speichername + ".abi"}});
    }

    LaufbahnZustand neu = stufe::test::GueltigeLaufbahn();
    neu.Nachname = "Neumann";
    neu.Vorname = "Ben";
    const auto zeichen = GetippteZeichen(neu);
    if (zeichen.empty()) return Fehler("Barcode nicht lesbar");
    j["neu"] = {{"zeichen", zeichen}};

    std::ofstream aus(ziel / "erwartet.json", std::ios::binary);
    aus << j.dump(2) << "\n";
    return aus ? 0 : Fehler("erwartet.json nicht geschrieben");
}
