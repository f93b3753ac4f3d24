/*
 * Builds the year-group statistics from the evaluated students. Zeilenkurse turns one course path
 * into its courses, each with the grid row it comes from (-1 for courses without one), a name, a
 * sort rank and a bit mask of the half-years 1 to 6 it runs in; the public functions and
 * StatistikBilden all read that list. StatistikBilden counts only loaded and valid files and keys
 * every tally by (rank, name) in std::map, so the lists come out in catalogue order with other
 * courses after it; only the pair list is re-sorted, by frequency.
 */
#include "stufe/statistik.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "core/laufbahnfragen.h"
#include "core/optionsbereich.h"

namespace kl::stufe {
namespace {

// Courses that are no catalogue subject of their own sort after the catalogue.
constexpr int kRangInstrumental = FachTypAnzahl;
// The offsets put the instrumental course, the extra courses (offset plus the subject's rank) and
// invalid subjects (offset plus their Nr) into separate blocks after the catalogue ranks.
constexpr int kRangZusatzkurs = 2 * FachTypAnzahl;
constexpr int kRangUnbekannt = 4 * FachTypAnzahl;

int Rang(FachTyp f) { return Gueltig(f) ? Nr(f) : kRangUnbekannt + Nr(f); }

std::string Name(FachTyp f) {
    // An invalid subject still gets a name carrying its number, so two different unknown values
    // are not counted together.
    if (!Gueltig(f)) return "unbekanntes Fach (" + std::to_string(Nr(f)) + ")";
    return std::string(FachLangName(f));
}

unsigned Bit(int h) { return 1u << h; }
// Bit h stands for half-year h and the range is clamped to 1..6: Bereich(3, 4) is 24 (bits 3 and
// 4), Bereich(0, 2) is 6, and a range with von above bis, such as Bereich(5, 4), is 0.
unsigned Bereich(int von, int bis) {
    unsigned m = 0;
    for (int h = std::max(von, 1); h <= std::min(bis, 6); ++h) m |= Bit(h);
    return m;
}
// All six half-years, 126; bit 0 is never set.
constexpr unsigned kAlle = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6);

void Anhaengen(std::vector<Zeilenkurs>& v, int raster, FachTyp f, unsigned halbjahre) {
    // A row without a subject or without any half-year adds nothing, so every course appended here
    // runs in at least one half-year.
    if (f == FachTyp::leer || halbjahre == 0) return;
    v.push_back({raster, f, {Name(f), Rang(f), halbjahre}});
}

std::vector<Zeilenkurs> Zeilenkurse(const LaufbahnZustand& z, const Abgeleitet& d) {
    std::vector<Zeilenkurs> v;
    auto r = [](RasterTyp t) { return Nr(t); };
    // With a language focus the second foreign language is listed and the second science is not;
    // otherwise the reverse.
    const bool sprachen = z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache;

    Anhaengen(v, r(RasterTyp::FS1), z.Fach(RasterTyp::FS1), kAlle);
    if (sprachen) Anhaengen(v, r(RasterTyp::FS2), z.Fach(RasterTyp::FS2), kAlle);
    Anhaengen(v, r(RasterTyp::NW1), z.Fach(RasterTyp::NW1), kAlle);
    if (!sprachen) Anhaengen(v, r(RasterTyp::NW2), z.Fach(RasterTyp::NW2), kAlle);
    Anhaengen(v, r(RasterTyp::De), FachTyp::Deu, kAlle);
    Anhaengen(v, r(RasterTyp::Ma), FachTyp::Mat, kAlle);

    // Sport, or the substitute (nothing for "kein weiteres Ersatzfach") in its range.
    unsigned ersatz = z.ErsatzfachAktiv == ErsatzfachTyp::An ? Bereich(z.ErsatzfachVon, z.ErsatzfachBis) : 0u;
    Anhaengen(v, -1, FachTyp::Spo, kAlle & ~ersatz);  // its written flag belongs to the substitute
    Anhaengen(v, r(RasterTyp::Sp), z.Fach(RasterTyp::Sp), ersatz);

    Anhaengen(v, r(RasterTyp::GW), z.Fach(RasterTyp::GW), kAlle);
    Anhaengen(v, r(RasterTyp::Et), z.Fach(RasterTyp::Et), Bereich(1, LetztesHalbjahrOhneQ11(z.AbwahlEt)));

    // Art or music; in Q2 the replacement course when one is chosen.
    const unsigned kmQ2 = Bereich(5, LetztesHalbjahrOhneQ11(z.AbwahlKM));
    if (z.KMErsatzQ2 == KMErsatzTyp::Keiner) {
        Anhaengen(v, r(RasterTyp::KM), z.Fach(RasterTyp::KM), Bereich(1, 4) | kmQ2);
    } else {
        Anhaengen(v, r(RasterTyp::KM), z.Fach(RasterTyp::KM), Bereich(1, 4));
        if (z.KMErsatzQ2 == KMErsatzTyp::Literatur) {
            Anhaengen(v, -1, FachTyp::Lit, kmQ2);
        } else if (z.KMErsatzQ2 == KMErsatzTyp::Vokalpraxis) {
            Anhaengen(v, -1, FachTyp::Vo, kmQ2);
        } else if (kmQ2 != 0) {
            // This course has no subject of its own, so it is pushed directly with FachTyp::leer,
            // which Anhaengen would drop; the check on kmQ2 keeps every course in at least one
            // half-year.
            v.push_back({-1, FachTyp::leer, {"Instrumentalpraktischer Grundkurs", kRangInstrumental, kmQ2}});
        }
    }

    // The first elective runs up to the half-year of its drop choice while Wa1Weiter holds,
    // otherwise only in half-years 1 and 2.
    Anhaengen(v, r(RasterTyp::Wa1), z.Fach(RasterTyp::Wa1),
              Bereich(1, Wa1Weiter(z) ? LetztesHalbjahr(z.AbwahlWa1) : 2));

    const bool wa2NurEF1 = Wa2NachEF1Abgewaehlt(z);
    Anhaengen(v, r(RasterTyp::Wa2), z.Fach(RasterTyp::Wa2), wa2NurEF1 ? Bit(1) : Bereich(1, 2));
    if (z.VK10Art == VK10ArtTyp::KeinVK12) {
        // The VK1 row runs only in half-year 1 when the EF drop comes after EF.1, otherwise in
        // both EF half-years.
        Anhaengen(v, r(RasterTyp::VK1), z.Fach(RasterTyp::VK1),
                  z.AbwahlEF == AbwahlEFTyp::NachEF1 ? Bit(1) : Bereich(1, 2));
    } else if (VK1IstVertiefung(z.VK10Art)) {
        Anhaengen(v, r(RasterTyp::VK1), z.Fach(RasterTyp::VK1), Bereich(1, 2));
    }
    if (PKInQ1(z)) Anhaengen(v, r(RasterTyp::PK), z.Fach(RasterTyp::PK), Bereich(3, 4));
    if (z.VK12Ja == VK12Typ::Ja) Anhaengen(v, r(RasterTyp::VK3), z.Fach(RasterTyp::VK3), Bit(6));

    for (FachTyp zk : {d.ZK1, d.ZK2}) {
        if (zk == FachTyp::leer) continue;
        // Extra courses run in half-years 5 and 6 and rank by the extra-course offset plus the
        // rank of their subject, so they follow all catalogue rows.
        v.push_back({-1, zk, {"Zusatzkurs " + Name(zk), kRangZusatzkurs + Rang(zk), Bereich(5, 6)}});
    }
    return v;
}

// Counts keyed by (rank, name) so that the output follows the catalogue.
template <class Wert>
using Zaehler = std::map<std::pair<int, std::string>, Wert>;

// The map is ordered by rank, then name, so the list keeps that order and drops the rank.
std::vector<FachZahl> Liste(const Zaehler<int>& m) {
    std::vector<FachZahl> v;
    for (const auto& [k, n] : m) v.push_back({k.second, n});
    return v;
}

void Zaehlen(Zaehler<int>& m, FachTyp f) {
    if (f == FachTyp::leer) return;
    ++m[{Rang(f), Name(f)}];
}

// FachTyp::Deu, Mat and Spo are fixed; for every other Abitur field the table maps the field index
// to its grid row, so its order must follow the Abi field numbering.
int AbiRang(const LaufbahnZustand& z, int i) {
    switch (i) {
        case AbiDe:
            return Rang(FachTyp::Deu);
        case AbiMa:
            return Rang(FachTyp::Mat);
        case AbiSp:
            return Rang(FachTyp::Spo);
        default:
            break;
    }
    static constexpr std::array<RasterTyp, AbiFeldAnzahl> kZeile{
        RasterTyp::De, RasterTyp::FS1, RasterTyp::FS2, RasterTyp::Ma, RasterTyp::NW1, RasterTyp::NW2,
        RasterTyp::GW, RasterTyp::Et,  RasterTyp::KM,  RasterTyp::Sp, RasterTyp::Wa1};
    return Rang(z.Fach(kZeile[static_cast<std::size_t>(i)]));
}

}  // namespace

std::vector<Kursbelegung> KurseDerLaufbahn(const LaufbahnZustand& z, const Abgeleitet& d) {
    std::vector<Kursbelegung> v;
    for (auto& k : Zeilenkurse(z, d)) v.push_back(std::move(k.kurs));
    return v;
}

std::vector<Zeilenkurs> ZeilenkurseDerLaufbahn(const LaufbahnZustand& z, const Abgeleitet& d) {
    return Zeilenkurse(z, d);
}

bool LaeuftIn(const Kursbelegung& k, int halbjahr) {
    return halbjahr >= 1 && halbjahr <= 6 && (k.halbjahre & Bit(halbjahr)) != 0;
}

std::vector<std::string> SchriftlicheFaecherEF(const LaufbahnZustand& z) {
    std::vector<std::string> v;
    // A default Abgeleitet is enough here: the extra courses it would add carry raster -1 and are
    // skipped anyway.
    for (const auto& k : Zeilenkurse(z, Abgeleitet{})) {
        if (k.raster < 0 || k.raster >= static_cast<int>(z.Schriftlich.size())) continue;
        if (z.Schriftlich[static_cast<std::size_t>(k.raster)] != 1) continue;
        // Only courses running in half-year 1 or 2 for which IstVK is false count; names are kept
        // once, so a subject in two rows is listed once.
        if ((k.kurs.halbjahre & Bereich(1, 2)) == 0 || IstVK(k.fach)) continue;
        if (std::find(v.begin(), v.end(), k.kurs.fach) == v.end()) v.push_back(k.kurs.fach);
    }
    return v;
}

std::string AbiFachName(const LaufbahnZustand& z, int abiIndex) {
    switch (abiIndex) {
        case AbiDe:
            return Name(FachTyp::Deu);
        case AbiFS1:
            return Name(z.Fach(RasterTyp::FS1));
        case AbiFS2:
            return Name(z.Fach(RasterTyp::FS2));
        case AbiMa:
            return Name(FachTyp::Mat);
        case AbiNW1:
            return Name(z.Fach(RasterTyp::NW1));
        case AbiNW2:
            return Name(z.Fach(RasterTyp::NW2));
        case AbiGW:
            return Name(z.Fach(RasterTyp::GW));
        case AbiEt:
            return Name(z.Fach(RasterTyp::Et));
        case AbiKM:
            return Name(z.Fach(RasterTyp::KM));
        case AbiSp:
            return Name(FachTyp::Spo);
        case AbiWa1:
            return Name(z.Fach(RasterTyp::Wa1));
        default:
            // An index outside the Abitur fields yields an empty name.
            return {};
    }
}

Statistik StatistikBilden(const std::vector<SchuelerErgebnis>& schueler) {
    Statistik s;
    Zaehler<std::array<int, 7>> belegung;
    Zaehler<int> schriftlich, pkErst, pkAlt, zusatz, vkEF, vkQ2;
    Zaehler<std::array<int, 5>> abitur;
    std::map<std::pair<std::pair<int, std::string>, std::pair<int, std::string>>, int> paare;
    std::map<std::tuple<int, int, int, std::string>, AbwahlZahl> abwahlen;

    auto abwahl = [&](int artNr, const char* art, int zeitNr, const char* zeit, FachTyp f) {
        auto& a = abwahlen[{artNr, zeitNr, Rang(f), Name(f)}];
        a.art = art;
        a.zeitpunkt = zeit;
        a.fach = f == FachTyp::leer ? std::string("(kein Fach)") : Name(f);
        ++a.anzahl;
    };

    // Dateien counts every file; an unreadable one counts only as NichtLesbar and an invalid one
    // only as Ungueltig, and neither enters any tally below.
    for (const auto& e : schueler) {
        ++s.Dateien;
        if (!e.Geladen) {
            ++s.NichtLesbar;
            continue;
        }
        if (!e.Gueltig) {
            ++s.Ungueltig;
            continue;
        }
        ++s.Gueltig;
        const LaufbahnZustand& z = e.z;

        for (const auto& k : KurseDerLaufbahn(z, e.d)) {
            auto& zeile = belegung[{k.rang, k.fach}];
            // Index 0 of each row stays 0; index h counts the valid students taking the course in
            // half-year h. Example: a course running in 1, 2 and 5 adds 1 at indices 1, 2 and 5.
            for (int h = 1; h <= 6; ++h) zeile[static_cast<std::size_t>(h)] += LaeuftIn(k, h) ? 1 : 0;
        }
        for (const auto& f : SchriftlicheFaecherEF(z)) {
            // Names keep the catalogue order through the rank of their first course.
            int rang = kRangUnbekannt * 2;
            for (const auto& k : KurseDerLaufbahn(z, e.d))
                if (k.fach == f) rang = k.rang;
            ++schriftlich[{rang, f}];
        }

        std::pair<int, std::string> lkA{-1, {}}, lkB{-1, {}};
        // Roles 1 to 4 are counted per subject in abitur[key][role], other values are ignored; the
        // subjects with roles 1 and 2 form the pair below.
        for (int i = 0; i < AbiFeldAnzahl; ++i) {
            const int rolle = z.AbiWahl[static_cast<std::size_t>(i)];
            if (rolle < 1 || rolle > 4) continue;
            std::pair<int, std::string> key{AbiRang(z, i), AbiFachName(z, i)};
            ++abitur[key][static_cast<std::size_t>(rolle)];
            if (rolle == 1) lkA = key;
            if (rolle == 2) lkB = key;
        }
        // A pair is counted only when both roles were found, in the order role 1 then role 2, so A
        // with B and B with A are separate entries.
        if (lkA.first >= 0 && lkB.first >= 0) ++paare[{lkA, lkB}];

        if (PKInQ1(z)) {
            Zaehlen(pkErst, z.Fach(RasterTyp::PK));
            Zaehlen(pkAlt, z.AlternativPK);
        }
        for (FachTyp zk : {e.d.ZK1, e.d.ZK2}) Zaehlen(zusatz, zk);
        // Counts above 2 fall into the last slot and negative counts into the first: a student
        // with 3 extra courses is counted under 2.
        ++s.ZusatzkursAnzahl[static_cast<std::size_t>(std::clamp(e.d.ZKAnzahl, 0, 2))];

        if (z.VK10Art == VK10ArtTyp::ZweiVK) Zaehlen(vkEF, z.Fach(RasterTyp::Wa2));
        if (VK1IstVertiefung(z.VK10Art)) Zaehlen(vkEF, z.Fach(RasterTyp::VK1));
        if (z.VK12Ja == VK12Typ::Ja) Zaehlen(vkQ2, z.Fach(RasterTyp::VK3));

        // The key groups the drop-outs by kind (0 to 4), then by time (1 for after EF.1, 1 plus
        // LetztesQHalbjahr for the others), then by subject rank and name, which is the output
        // order.
        if (Wa2NachEF1Abgewaehlt(z)) abwahl(0, "2. Wahlfach", 1, "nach EF.1", z.Fach(RasterTyp::Wa2));
        if (VK1NachEF1Abgewaehlt(z)) abwahl(1, "3. Wahlfach", 1, "nach EF.1", z.Fach(RasterTyp::VK1));
        if (Wa1Weiter(z)) {
            if (Abgewaehlt(z.AbwahlWa1))
                abwahl(2, "1. Wahlfach", 1 + LetztesQHalbjahr(z.AbwahlWa1),
                       OptionText(kAbwahlTexte, z.AbwahlWa1).data(), z.Fach(RasterTyp::Wa1));
        }
        if (AbgewaehltNachQ1(z.AbwahlEt))
            abwahl(3, "Ethisches Fach", 1 + LetztesQHalbjahr(z.AbwahlEt), OptionText(kAbwahlTexte, z.AbwahlEt).data(),
                   z.Fach(RasterTyp::Et));
        if (AbgewaehltNachQ1(z.AbwahlKM))
            abwahl(4, "Künstlerisches Fach", 1 + LetztesQHalbjahr(z.AbwahlKM),
                   OptionText(kAbwahlTexte, z.AbwahlKM).data(), z.Fach(RasterTyp::KM));
    }

    for (const auto& [k, n] : belegung) s.Belegung.push_back({k.second, n});
    s.SchriftlichEF = Liste(schriftlich);
    for (const auto& [k, n] : abitur) s.Abiturfaecher.push_back({k.second, n});
    for (const auto& [k, n] : paare) s.LKPaare.push_back({k.first.second, k.second.second, n});
    // stable_sort keeps the map order (rank and name of the role-1 subject, then of the role-2
    // subject) among pairs with equal counts.
    std::stable_sort(s.LKPaare.begin(), s.LKPaare.end(),
                     [](const LKPaar& a, const LKPaar& b) { return a.anzahl > b.anzahl; });
    s.ProjektkursErstwahl = Liste(pkErst);
    s.ProjektkursAlternativ = Liste(pkAlt);
    s.Zusatzkurse = Liste(zusatz);
    s.VertiefungEF = Liste(vkEF);
    s.VertiefungQ2 = Liste(vkQ2);
    for (const auto& [k, a] : abwahlen) s.Abwahlen.push_back(a);
    return s;
}

}  // namespace kl::stufe
