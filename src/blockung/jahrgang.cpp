/*
 * Turns a year group's student files into the students of a blocking problem for one half-year.
 * JahrgangLesen lets the year-group evaluation load and check every file, skips unreadable ones
 * with a note, and keeps rule-breaking paths with a note. For each kept student it asks
 * WahlenImHalbjahr for the choices; courses are made later. WahlenImHalbjahr walks the path's row
 * courses running in that half-year and decides each choice's kind from the row, the Abitur fields
 * and the written marks.
 */
#include "blockung/jahrgang.h"

#include <array>

#include "core/katalog.h"
#include "stufe/auswertung.h"
#include "stufe/statistik.h"

namespace kl::blockung {
namespace {

// One row per FachTyp value, in its order.
constexpr std::array<std::string_view, FachTypAnzahl> kKurzname{
    "",   "E",  "F",  "L",  "I",  "I0", "I0", "BI", "CH", "PH",  // leer .. Ph
    "M",  "D",  "SP", "GE", "SW", "EK", "KR", "ER", "PL", "KU",  // Mat .. Ku
    "MU", "LI", "D",  "M",  "E",  "SE", "SF", "KG", "LT", "IA",  // Mu .. PKIA
    "L",  "F",  "AP", "VO", "IF", "PC", "SO", "TL", "F",  "L",   // VKL .. L7
    "I",                                                         // I9
};
static_assert(std::size(kKurzname) == FachTypAnzahl);

// Abitur field of a grid row, -1 for rows that have none.
int AbiIndexDerZeile(int raster) {
    // Maps only the grid rows that carry an Abitur field; every other value, including the
    // negative raster of rows outside the grid, gives -1.
    switch (raster) {
        case static_cast<int>(RasterTyp::De):
            return AbiDe;
        case static_cast<int>(RasterTyp::FS1):
            return AbiFS1;
        case static_cast<int>(RasterTyp::FS2):
            return AbiFS2;
        case static_cast<int>(RasterTyp::Ma):
            return AbiMa;
        case static_cast<int>(RasterTyp::NW1):
            return AbiNW1;
        case static_cast<int>(RasterTyp::NW2):
            return AbiNW2;
        case static_cast<int>(RasterTyp::GW):
            return AbiGW;
        case static_cast<int>(RasterTyp::Et):
            return AbiEt;
        case static_cast<int>(RasterTyp::KM):
            return AbiKM;
        case static_cast<int>(RasterTyp::Sp):
            return AbiSp;
        case static_cast<int>(RasterTyp::Wa1):
            return AbiWa1;
        default:
            return -1;
    }
}

// German, mathematics and both foreign-language rows count as written in every half-year, whatever
// the written marks say.
bool ImmerSchriftlich(int raster) {
    return raster == static_cast<int>(RasterTyp::De) || raster == static_cast<int>(RasterTyp::Ma) ||
           raster == static_cast<int>(RasterTyp::FS1) || raster == static_cast<int>(RasterTyp::FS2);
}

}  // namespace

// Position in Halbjahre plus one, so "EF.1" is 1 and "Q2.2" is 6; the match is exact, so "q1.1"
// gives 0.
int HalbjahrNummer(std::string_view text) {
    for (std::size_t i = 0; i < Halbjahre.size(); ++i)
        if (Halbjahre[i] == text) return static_cast<int>(i) + 1;
    return 0;
}

std::string FachKurzname(FachTyp f) {
    // Appended rather than "X" + ...: GCC 12 at -O3 warns falsely about the prepending copy.
    if (!Gueltig(f)) return std::string("X").append(std::to_string(Nr(f)));
    return std::string(kKurzname[static_cast<std::size_t>(Nr(f))]);
}

std::vector<Wahl> WahlenImHalbjahr(const LaufbahnZustand& z, const Abgeleitet& d, int halbjahr) {
    std::vector<Wahl> v;
    for (const stufe::Zeilenkurs& k : stufe::ZeilenkurseDerLaufbahn(z, d)) {
        if (!stufe::LaeuftIn(k.kurs, halbjahr)) continue;
        Wahl w;
        // A row without a subject becomes "IP".
        w.fach = k.fach == FachTyp::leer ? std::string("IP") : FachKurzname(k.fach);
        // Additional course: a row outside the grid whose course name starts with "Zusatzkurs";
        // rfind at position 0 is a prefix test.
        const bool zusatz = k.raster < 0 && k.kurs.fach.rfind("Zusatzkurs", 0) == 0;
        const int abi = AbiIndexDerZeile(k.raster);
        // Rows without an Abitur field count as 0, which matches none of the cases tested below.
        const int abiFeld = abi >= 0 ? z.AbiWahl[static_cast<std::size_t>(abi)] : 0;
        // Bounds-checked because raster is negative for rows outside the grid and may lie beyond
        // the written marks.
        const bool schriftlichMarkiert = k.raster >= 0 && k.raster < static_cast<int>(z.Schriftlich.size()) &&
                                         z.Schriftlich[static_cast<std::size_t>(k.raster)] == 1;
        // The order matters: additional, in-depth and project courses win first, and the Abitur
        // fields count only from half-year 3 (Q1.1) on. For example, abiFeld 2 gives LK2 in Q1.2
        // but GKM in EF.2, unless the row is always written or marked written.
        if (zusatz) {
            w.art = Wahlart::ZK;
        } else if (IstVK(k.fach)) {
            w.art = Wahlart::VTF;
        } else if (IstPK(k.fach)) {
            w.art = Wahlart::PJK;
        } else if (halbjahr >= 3 && (abiFeld == 1 || abiFeld == 2)) {
            w.art = abiFeld == 1 ? Wahlart::LK1 : Wahlart::LK2;
        } else if (ImmerSchriftlich(k.raster) || schriftlichMarkiert ||
                   (halbjahr >= 3 && (abiFeld == 3 || abiFeld == 4))) {
            w.art = Wahlart::GKS;
        } else {
            w.art = Wahlart::GKM;
        }
        v.push_back(std::move(w));
    }
    return v;
}

std::variant<JahrgangsProblem, std::string> JahrgangLesen(const std::filesystem::path& dir, int halbjahr) {
    const auto quelle = stufe::QuelleBestimmen(dir);
    if (const auto* f = std::get_if<std::string>(&quelle)) return *f;
    const stufe::Auswertungsoptionen o{Datum{1, 3, 2026}, ','};
    const stufe::StufenErgebnis erg = stufe::StufeAuswerten(std::get<stufe::Stufenquelle>(quelle), o);
    JahrgangsProblem j;
    // The evaluation's own problems come first among the notes.
    j.hinweise = erg.Probleme;
    for (const auto& s : erg.Schueler) {
        if (!s.Geladen) {
            j.hinweise.push_back(s.Datei + " nicht lesbar (" + s.Fehler + "); nicht geblockt.");
            continue;
        }
        if (!s.Gueltig)
            j.hinweise.push_back(s.Datei +
                                 ": Die Laufbahn verstößt gegen Regeln; ihre Kurse werden trotzdem geblockt.");
        Schueler x;
        // The key is the file name with its last four characters, the ".abi", cut off; names of
        // four characters or fewer are kept whole.
        x.schluessel = s.Datei.size() > 4 ? s.Datei.substr(0, s.Datei.size() - 4) : s.Datei;
        x.nachname = s.Nachname;
        x.vorname = s.Vorname;
        x.wahlen = WahlenImHalbjahr(s.z, s.d, halbjahr);
        j.problem.schueler.push_back(std::move(x));
    }
    // A directory with only unreadable files is an error, not an empty problem.
    if (j.problem.schueler.empty()) return std::string("Im Verzeichnis liegt keine lesbare Schülerdatei (.abi).");
    return j;
}

}  // namespace kl::blockung
