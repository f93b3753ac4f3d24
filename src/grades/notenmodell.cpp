/*
 * Turns the course path into the grade table. BerechnungVorbereiten loads the record from
 * LaufbahnZustand, collects one NeuerEintrag per subject in a fixed order, writes names, groups
 * and kinds into the record's positions counted from 1, then marks the half-years each entry does
 * not take and stores the record back. FachArtSetzen derives each entry's kind and exam slot from
 * the Abitur choices.
 */
#include "grades/notenmodell.h"

#include <string>

#include "core/kmersatz.h"
#include "core/laufbahnfragen.h"
#include "grades/notenberechnung.h"

namespace kl {
namespace {

// The Abitur field of an entry as FachArtSetzen numbers it: AbiWahl index + 1, or none.
constexpr int Abifeld(AbiIndex i) { return i + 1; }
// A value beyond the Abitur fields makes FachArtSetzen read no AbiWahl and keep the base kind.
constexpr int kKeinAbifeld = AbiFeldAnzahl + 1;

struct NeuerEintrag {
    FachTyp fach = FachTyp::leer;  // the subject the entry stands for (NotenSatz::NotenFach)
    std::string name, kurz;
    std::int32_t gruppe = 0;
    int raster = kKeinAbifeld;
    FachArtTyp grundArt = FachArtTyp::Gk;
    std::uint8_t schriftlich = 0;
    // Runs in Q2 only and ends art or music after Q1 (KMErsatzQ2).
    bool q2Ersatz = false;
};

std::uint8_t Schriftl(const LaufbahnZustand& z, RasterTyp r) { return z.Schriftlich[Nr(r)]; }

// The entry of a subject: named by its choice text. Literature is a Q2 replacement
// course in whatever row a plan holds it, as the course the option adds is.
NeuerEintrag KursEintrag(FachTyp f, std::int32_t gruppe, int raster, FachArtTyp grundArt, std::uint8_t schriftlich) {
    NeuerEintrag e{f, std::string(FachWahlName(f)), std::string(FachKuerzel(f)), gruppe, raster, grundArt, schriftlich};
    e.q2Ersatz = f == FachTyp::Lit;
    return e;
}

NeuerEintrag ZeilenEintrag(const LaufbahnZustand& z, RasterTyp r, std::int32_t gruppe, AbiIndex abi) {
    return KursEintrag(z.Fach(r), gruppe, Abifeld(abi), FachArtTyp::Gk, Schriftl(z, r));
}

std::int32_t Wa1Gruppe(FachTyp f) {
    if (IstFremdsprache(f)) return CodeSprache;
    if (IstNWKlasse(f)) return CodeNatur;
    if (IstGW(f)) return CodeGesellschaft;
    if (IstKM(f)) return CodeKunst;
    return 0;
}

// An untaken half-year also loses its mark.
void NichtBelegt(NotenSatz& s, int e, int slot) {
    s.NotenZaehlArt[slot][e] = ZählartTyp::nichtbelegt;
    s.Noten[slot][e] = -1;
}

}  // namespace

void FachArtSetzen(const LaufbahnZustand& z, NotenSatz& s, int raster, int position, FachArtTyp grundArt) {
    if (position < 1 || position > MaxKurse) return;
    // raster - 1 undoes Abifeld's +1 and gives the AbiWahl index; e.g. if the mathematics field
    // holds 3, the entry becomes Ab3 and its exam slot counts as Abi.
    const int wahl = raster >= 1 && raster <= AbiFeldAnzahl ? z.AbiWahl[raster - 1] : 0;
    FachArtTyp art = grundArt;
    // Values outside 1..4 (only a damaged file holds them) mean no Abitur field.
    if (wahl == 1 || wahl == 2)
        art = FachArtTyp::LKs;
    else if (wahl == 3)
        art = FachArtTyp::Ab3;
    else if (wahl == 4)
        art = FachArtTyp::Ab4;
    s.NotenFachArt[position] = art;
    // The exam mark itself stays here; BerechnungVorbereiten clears it for entries that are no
    // exam subject.
    s.NotenZaehlArt[5][position] = IstPruefungsfach(art) ? ZählartTyp::Abi : ZählartTyp::nichtbelegt;
}

void BerechnungVorbereiten(LaufbahnZustand& z, const Abgeleitet& d, const Arbeitswerte& a, NotenSatz& s) {
    // Marks belong to the course path; the record takes them from there.
    SatzLaden(z, s);

    std::array<NeuerEintrag, MaxKurse> neu{};
    int n = 0;
    // Entries beyond MaxKurse are dropped without notice.
    auto anhaengen = [&](NeuerEintrag e) {
        if (n < MaxKurse) neu[n++] = std::move(e);
    };

    anhaengen(ZeilenEintrag(z, RasterTyp::FS1, CodeSprache, AbiFS1));
    // With a language focus, the second language takes the place of the second science.
    if (z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache) {
        anhaengen(ZeilenEintrag(z, RasterTyp::FS2, CodeSprache, AbiFS2));
        anhaengen(ZeilenEintrag(z, RasterTyp::NW1, CodeNatur, AbiNW1));
    } else {
        anhaengen(ZeilenEintrag(z, RasterTyp::NW1, CodeNatur, AbiNW1));
        anhaengen(ZeilenEintrag(z, RasterTyp::NW2, CodeNatur, AbiNW2));
    }
    anhaengen(
        {FachTyp::Deu, "Deutsch", "Deu", CodeDeutsch, Abifeld(AbiDe), FachArtTyp::Gk, Schriftl(z, RasterTyp::De)});
    anhaengen(
        {FachTyp::Mat, "Mathematik", "Mat", CodeMathe, Abifeld(AbiMa), FachArtTyp::Gk, Schriftl(z, RasterTyp::Ma)});
    {
        NeuerEintrag sport{
            FachTyp::Spo, "Sport", "Spo", CodeSport, Abifeld(AbiSp), FachArtTyp::Gk, Schriftl(z, RasterTyp::Sp)};
        const FachTyp ersatz = z.Fach(RasterTyp::Sp);
        // Sport is named with its replacement only while the replacement covers the current
        // half-year, lasts beyond half-year 2 and a subject stands in the Sp row; the name becomes
        // Sport/ plus that subject's short name.
        if (z.ErsatzfachAktiv == ErsatzfachTyp::An && z.ErsatzfachVon <= a.AktHalbjahr &&
            a.AktHalbjahr <= z.ErsatzfachBis && z.ErsatzfachBis > 2 && ersatz != FachTyp::leer) {
            sport.name = "Sport/" + std::string(FachKuerzel(ersatz));
            sport.kurz = "Spo/" + std::string(FachKuerzel(ersatz));
        }
        anhaengen(std::move(sport));
    }
    anhaengen(ZeilenEintrag(z, RasterTyp::GW, CodeGesellschaft, AbiGW));
    anhaengen(
        ZeilenEintrag(z, RasterTyp::Et, z.Fach(RasterTyp::Et) == FachTyp::Pl ? CodeGesellschaft : CodeReligion, AbiEt));
    anhaengen(ZeilenEintrag(z, RasterTyp::KM, CodeKunst, AbiKM));
    if (Wa1Weiter(z)) {
        anhaengen(ZeilenEintrag(z, RasterTyp::Wa1, Wa1Gruppe(z.Fach(RasterTyp::Wa1)), AbiWa1));
    }
    if (PKInQ1(z)) {
        // The project course has no Abitur field, is never written, and its kind Pjku later limits
        // it to Q1.
        anhaengen(KursEintrag(z.Fach(RasterTyp::PK), CodeProjekt, kKeinAbifeld, FachArtTyp::Pjku, 0));
    }
    for (int k = 1; k <= 2; ++k) {
        if (d.ZKAnzahl < k) break;
        anhaengen(KursEintrag(k == 1 ? d.ZK1 : d.ZK2, CodeGesellschaft, kKeinAbifeld, FachArtTyp::Zk, 0));
    }
    if (KMErsetzt(z.KMErsatzQ2)) {
        const KMErsatzZeile& e = KMErsatzVon(z.KMErsatzQ2);
        anhaengen({e.notenFach, std::string(e.notenName), std::string(e.notenKurz), CodeKunst, kKeinAbifeld,
                   FachArtTyp::Gk, 0, true});
    }

    s.NotenKursZahl = n;
    // Positions past n get an empty subject and name, group 0 and no written flag; the average,
    // the free choice and the taken half-years are reset for every position.
    for (int e = 1; e <= MaxKurse; ++e) {
        if (e <= n) {
            const NeuerEintrag& q = neu[e - 1];
            s.NotenFach[e] = q.fach;
            // Names are cut to 50 characters in the record and short names to 20 in the course
            // path, whose arrays start at 0.
            s.NotenFachName[e] = AufZeichenKuerzen(q.name, 50);
            s.Fachgruppe[e] = q.gruppe;
            s.NotenSchriftlich[e] = q.schriftlich;
            z.NotenKursName[e - 1] = AufZeichenKuerzen(q.kurz, 20);
            FachArtSetzen(z, s, q.raster, e, q.grundArt);
        } else {
            s.NotenFach[e] = FachTyp::leer;
            s.NotenFachName[e].clear();
            s.Fachgruppe[e] = 0;
            s.NotenSchriftlich[e] = 0;
        }
        s.FreiWaehlbar[e] = 0;
        s.Schnitt[e] = 0;
        s.BelegteHalbjahre[e] = 0;
    }

    // Each entry starts with all four Q half-years taken; an exam mark stays only for exam
    // subjects, so one left from an earlier Abitur choice is removed.
    for (int e = 1; e <= n; ++e) {
        for (int slot = 1; slot <= 4; ++slot) s.NotenZaehlArt[slot][e] = ZählartTyp::Belegt;
        if (!IstPruefungsfach(s.NotenFachArt[e])) s.Noten[5][e] = -1;
    }
    // Project courses take only Q1 and additional courses only Q2; a Q2 replacement takes only Q2,
    // and every KM entry then loses Q2.1 and Q2.2.
    for (int e = 1; e <= n; ++e) {
        if (s.NotenFachArt[e] == FachArtTyp::Pjku) {
            NichtBelegt(s, e, 3);
            NichtBelegt(s, e, 4);
        } else if (s.NotenFachArt[e] == FachArtTyp::Zk) {
            NichtBelegt(s, e, 1);
            NichtBelegt(s, e, 2);
        }
        if (neu[e - 1].q2Ersatz) {
            NichtBelegt(s, e, 1);
            NichtBelegt(s, e, 2);
            for (int k = 1; k <= n; ++k) {
                if (IstKM(s.NotenFach[k])) {
                    NichtBelegt(s, k, 3);
                    NichtBelegt(s, k, 4);
                }
            }
        }
    }
    // The Q half-years (slot = half-year - 2) after the last one taken.
    auto abwahl = [&](int e, int letztes) {
        if (e > n) return;
        // Half-years 3..6 are Q1.1..Q2.2, so slot = h - 2: a last taken half-year of 4 clears
        // slots 3 and 4, and 6 or more clears nothing.
        for (int h = letztes + 1; h <= 6; ++h) NichtBelegt(s, e, h - 2);
    };
    abwahl(EintragEt, LetztesHalbjahrOhneQ11(z.AbwahlEt));
    abwahl(EintragKM, LetztesHalbjahrOhneQ11(z.AbwahlKM));
    if (Wa1Weiter(z)) abwahl(EintragWa1OderPK, LetztesHalbjahr(z.AbwahlWa1));
    // A replacement without a subject in the Sp row leaves sport untaken in its half-years clamped
    // to 3..6; a replacement from 2 to 4 clears slots 1 and 2.
    if (ErsatzfachAn(z) && z.Fach(RasterTyp::Sp) == FachTyp::leer) {
        for (int h = std::max(3, z.ErsatzfachVon); h <= std::min(6, z.ErsatzfachBis); ++h)
            NichtBelegt(s, EintragSp, h - 2);
    }

    SatzSpeichern(s, z);
}

void BerechnungVorbereiten(Planer& p, Notenberechnung& nb) { BerechnungVorbereiten(p.z, p.d, p.a, nb.satz); }

}  // namespace kl
