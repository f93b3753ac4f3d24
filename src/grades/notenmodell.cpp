#include "grades/notenmodell.h"

#include <string>

#include "core/laufbahnfragen.h"
#include "grades/notenberechnung.h"

namespace kl {
namespace {

struct NeuerEintrag {
    std::string name, kurz;
    std::int32_t gruppe = 0;
    int raster = 12;
    FachArtTyp grundArt = FachArtTyp::Gk;
    std::uint8_t schriftlich = 0;
};

std::uint8_t Schriftl(const LaufbahnZustand& z, RasterTyp r) { return z.Schriftlich[Nr(r)]; }

NeuerEintrag ZeilenEintrag(const LaufbahnZustand& z, RasterTyp r, std::int32_t gruppe, int raster) {
    const FachTyp f = z.Fach(r);
    return {std::string(FachWahlName(f)), std::string(FachKuerzel(f)), gruppe, raster, FachArtTyp::Gk, Schriftl(z, r)};
}

std::int32_t Wa1Gruppe(FachTyp f) {
    if (IstFremdsprache(f)) return CodeSprache;
    if (IstNWKlasse(f)) return CodeNatur;
    if (IstGW(f)) return CodeGesellschaft;
    if (IstKM(f)) return CodeKunst;
    return 0;
}

void NichtBelegt(NotenSatz& s, int e, int slot) {
    s.NotenZaehlArt[slot][e] = ZählartTyp::nichtbelegt;
    s.Noten[slot][e] = -1;
}

bool IstQ2Ersatzkurs(const std::string& name) {
    return name == "Literatur" || name == "instrumentalprakt. GK" || name == "vokalprakt. GK";
}

}  // namespace

void FachArtSetzen(const LaufbahnZustand& z, NotenSatz& s, int raster, int position, FachArtTyp grundArt) {
    if (position < 1 || position > MaxKurse) return;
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
    s.NotenZaehlArt[5][position] = IstPruefungsfach(art) ? ZählartTyp::Abi : ZählartTyp::nichtbelegt;
}

void BerechnungVorbereiten(LaufbahnZustand& z, const Abgeleitet& d, const Arbeitswerte& a, NotenSatz& s) {
    // Marks belong to the course path; the record takes them from there.
    SatzLaden(z, s);

    std::array<NeuerEintrag, MaxKurse> neu{};
    int n = 0;
    auto anhaengen = [&](NeuerEintrag e) {
        if (n < MaxKurse) neu[n++] = std::move(e);
    };

    anhaengen(ZeilenEintrag(z, RasterTyp::FS1, CodeSprache, 2));
    if (z.SchwerpunktArt == SchwerpunktArtTyp::Fremdsprache) {
        anhaengen(ZeilenEintrag(z, RasterTyp::FS2, CodeSprache, 3));
        anhaengen(ZeilenEintrag(z, RasterTyp::NW1, CodeNatur, 5));
    } else {
        anhaengen(ZeilenEintrag(z, RasterTyp::NW1, CodeNatur, 5));
        anhaengen(ZeilenEintrag(z, RasterTyp::NW2, CodeNatur, 6));
    }
    anhaengen({"Deutsch", "Deu", CodeDeutsch, 1, FachArtTyp::Gk, Schriftl(z, RasterTyp::De)});
    anhaengen({"Mathematik", "Mat", CodeMathe, 4, FachArtTyp::Gk, Schriftl(z, RasterTyp::Ma)});
    {
        NeuerEintrag sport{"Sport", "Spo", CodeSport, 10, FachArtTyp::Gk, Schriftl(z, RasterTyp::Sp)};
        const FachTyp ersatz = z.Fach(RasterTyp::Sp);
        if (z.ErsatzfachAktiv == ErsatzfachTyp::An && z.ErsatzfachVon <= a.AktHalbjahr &&
            a.AktHalbjahr <= z.ErsatzfachBis && z.ErsatzfachBis > 2 && ersatz != FachTyp::leer) {
            sport.name = "Sport/" + std::string(FachKuerzel(ersatz));
            sport.kurz = "Spo/" + std::string(FachKuerzel(ersatz));
        }
        anhaengen(std::move(sport));
    }
    anhaengen(ZeilenEintrag(z, RasterTyp::GW, CodeGesellschaft, 7));
    anhaengen(
        ZeilenEintrag(z, RasterTyp::Et, z.Fach(RasterTyp::Et) == FachTyp::Pl ? CodeGesellschaft : CodeReligion, 8));
    anhaengen(ZeilenEintrag(z, RasterTyp::KM, CodeKunst, 9));
    if (Wa1Weiter(z)) {
        anhaengen(ZeilenEintrag(z, RasterTyp::Wa1, Wa1Gruppe(z.Fach(RasterTyp::Wa1)), 11));
    }
    if (z.PKArt == PKArtTyp::Projektkurs || z.PKArt == PKArtTyp::Beides) {
        NeuerEintrag pk = ZeilenEintrag(z, RasterTyp::PK, CodeProjekt, 12);
        pk.grundArt = FachArtTyp::Pjku;
        pk.schriftlich = 0;
        anhaengen(std::move(pk));
    }
    for (int k = 1; k <= 2; ++k) {
        if (d.ZKAnzahl < k) break;
        const FachTyp zk = k == 1 ? d.ZK1 : d.ZK2;
        anhaengen(
            {std::string(FachWahlName(zk)), std::string(FachKuerzel(zk)), CodeGesellschaft, 12, FachArtTyp::Zk, 0});
    }
    switch (z.KMErsatzQ2) {
        case KMErsatzTyp::Literatur:
            anhaengen({"Literatur", "Lit", CodeKunst, 12, FachArtTyp::Gk, 0});
            break;
        case KMErsatzTyp::Vokalpraxis:
            anhaengen({"vokalprakt. GK", "voka.pr. GK", CodeKunst, 12, FachArtTyp::Gk, 0});
            break;
        case KMErsatzTyp::Instrumental:
            anhaengen({"instrumentalprakt. GK", "inst.pr. GK", CodeKunst, 12, FachArtTyp::Gk, 0});
            break;
        case KMErsatzTyp::Keiner:
        default:
            break;
    }

    s.NotenKursZahl = n;
    for (int e = 1; e <= MaxKurse; ++e) {
        if (e <= n) {
            const NeuerEintrag& q = neu[e - 1];
            s.NotenFachName[e] = AufZeichenKuerzen(q.name, 50);
            s.Fachgruppe[e] = q.gruppe;
            s.NotenSchriftlich[e] = q.schriftlich;
            z.NotenKursName[e - 1] = AufZeichenKuerzen(q.kurz, 20);
            FachArtSetzen(z, s, q.raster, e, q.grundArt);
        } else {
            s.NotenFachName[e].clear();
            s.Fachgruppe[e] = 0;
            s.NotenSchriftlich[e] = 0;
        }
        s.FreiWaehlbar[e] = 0;
        s.Schnitt[e] = 0;
        s.BelegteHalbjahre[e] = 0;
    }

    for (int e = 1; e <= n; ++e) {
        for (int slot = 1; slot <= 4; ++slot) s.NotenZaehlArt[slot][e] = ZählartTyp::Belegt;
        if (!IstPruefungsfach(s.NotenFachArt[e])) s.Noten[5][e] = -1;
    }
    for (int e = 1; e <= n; ++e) {
        if (s.NotenFachArt[e] == FachArtTyp::Pjku) {
            NichtBelegt(s, e, 3);
            NichtBelegt(s, e, 4);
        } else if (s.NotenFachArt[e] == FachArtTyp::Zk) {
            NichtBelegt(s, e, 1);
            NichtBelegt(s, e, 2);
        }
        if (IstQ2Ersatzkurs(s.NotenFachName[e])) {
            NichtBelegt(s, e, 1);
            NichtBelegt(s, e, 2);
            for (int k = 1; k <= n; ++k) {
                if (s.NotenFachName[k] == "Kunst" || s.NotenFachName[k] == "Musik") {
                    NichtBelegt(s, k, 3);
                    NichtBelegt(s, k, 4);
                }
            }
        }
    }
    auto abwahl = [&](int e, int abSlot) {
        if (e > n) return;
        for (int slot = abSlot; slot <= 4; ++slot) NichtBelegt(s, e, slot);
    };
    if (z.AbwahlEt == AbwahlTyp::NachQ12) abwahl(8, 3);
    if (z.AbwahlEt == AbwahlTyp::NachQ21) abwahl(8, 4);
    if (z.AbwahlKM == AbwahlTyp::NachQ12) abwahl(9, 3);
    if (z.AbwahlKM == AbwahlTyp::NachQ21) abwahl(9, 4);
    if (Wa1Weiter(z)) {
        if (Abgewaehlt(z.AbwahlWa1)) abwahl(10, Byte(z.AbwahlWa1) + 1);
    }
    if (z.ErsatzfachAktiv == ErsatzfachTyp::An && z.Fach(RasterTyp::Sp) == FachTyp::leer) {
        for (int h = std::max(3, z.ErsatzfachVon); h <= std::min(6, z.ErsatzfachBis); ++h) NichtBelegt(s, 6, h - 2);
    }

    SatzSpeichern(s, z);
}

void BerechnungVorbereiten(Planer& p, Notenberechnung& nb) { BerechnungVorbereiten(p.z, p.d, p.a, nb.satz); }

}  // namespace kl
