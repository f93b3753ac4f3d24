// Course paths and mark sets for the grade-estimation tests and benchmarks, built
// directly in LaufbahnZustand (rows, Abitur fields, options) with the additional
// courses given as derived values.
#pragma once

#include <array>
#include <initializer_list>

#include "core/zustand.h"
#include "grades/notenberechnung.h"
#include "grades/notenmodell.h"

namespace kl::test {

struct Schueler {
    LaufbahnZustand z;
    Abgeleitet d;
    Arbeitswerte a;
    Notenberechnung nb;

    void Aufbauen() { BerechnungVorbereiten(z, d, a, nb.satz); }
    // Marks of entry `kurs` (1-based) for Q1.1 .. Q2.2 and the exam; -1 leaves a cell empty.
    void Noten(int kurs, std::array<int, 5> n) {
        for (int slot = 0; slot < 5; ++slot) z.Noten[slot][kurs - 1] = n[slot];
    }
    // Every taken cell of every entry gets `gk` points, LK half-years `lk`, exams `abi`.
    void AlleNoten(int gk, int lk, int abi) {
        for (int k = 1; k <= Kurszahl(z); ++k) {
            for (int slot = 0; slot < 5; ++slot) {
                if (z.NotenZaehlArt[slot][k - 1] == ZählartTyp::nichtbelegt) continue;
                const bool lkFach = z.NotenFachArt[k - 1] == FachArtTyp::LKs;
                z.Noten[slot][k - 1] = slot == 4 ? abi : (lkFach ? lk : gk);
            }
        }
    }
    ZählartTyp Art(int kurs, int slot) const { return z.NotenZaehlArt[slot - 1][kurs - 1]; }
};

inline void Abi(LaufbahnZustand& z, AbiIndex i, int feld) { z.AbiWahl[i] = feld; }

// Science focus, English, LK Biologie and Deutsch, Mathematik written, Sozialwiss.
// oral, kath. Religion, Kunst, a project course and Geschichte as additional course:
// 11 entries, 32 GK half-years.
inline Schueler TypischerSchueler() {
    Schueler s;
    s.z.SchwerpunktArt = SchwerpunktArtTyp::Naturwissenschaft;
    s.z.Fach(RasterTyp::FS1) = FachTyp::E5;
    s.z.Fach(RasterTyp::NW1) = FachTyp::Bi;
    s.z.Fach(RasterTyp::NW2) = FachTyp::Ch;
    s.z.Fach(RasterTyp::GW) = FachTyp::Sw;
    s.z.Fach(RasterTyp::Et) = FachTyp::kR;
    s.z.Fach(RasterTyp::KM) = FachTyp::Ku;
    s.z.Fach(RasterTyp::Wa1) = FachTyp::Ge;
    s.z.Fach(RasterTyp::PK) = FachTyp::PKSE;
    s.z.PKArt = PKArtTyp::Projektkurs;
    Abi(s.z, AbiNW1, 1);
    Abi(s.z, AbiDe, 2);
    Abi(s.z, AbiMa, 3);
    Abi(s.z, AbiGW, 4);
    s.d.ZKAnzahl = 1;
    s.d.ZK1 = FachTyp::Ge;
    s.Aufbauen();
    return s;
}

// The largest table: language focus, PKArt 2 with Informatik as first elective, two
// additional courses and Literatur in Q2: 14 entries.
inline Schueler VierzehnFaecher() {
    Schueler s;
    s.z.SchwerpunktArt = SchwerpunktArtTyp::Fremdsprache;
    s.z.Fach(RasterTyp::FS1) = FachTyp::E5;
    s.z.Fach(RasterTyp::FS2) = FachTyp::F7;
    s.z.Fach(RasterTyp::NW1) = FachTyp::Bi;
    s.z.Fach(RasterTyp::GW) = FachTyp::Ge;
    s.z.Fach(RasterTyp::Et) = FachTyp::Pl;
    s.z.Fach(RasterTyp::KM) = FachTyp::Mu;
    s.z.Fach(RasterTyp::Wa1) = FachTyp::Inf;
    s.z.Fach(RasterTyp::PK) = FachTyp::PKTL;
    s.z.PKArt = PKArtTyp::Beides;
    s.z.KMErsatzQ2 = KMErsatzTyp::Literatur;
    Abi(s.z, AbiFS1, 1);
    Abi(s.z, AbiMa, 2);
    Abi(s.z, AbiDe, 3);
    Abi(s.z, AbiGW, 4);
    s.d.ZKAnzahl = 2;
    s.d.ZK1 = FachTyp::Sw;
    s.d.ZK2 = FachTyp::Erd;
    s.Aufbauen();
    return s;
}

// 14 entries with the most choice: science focus with a language as first elective
// (eight focus variants), Philosophie and no religion, two additional courses and
// Literatur beside art (two arts variants); exams only in Deutsch, Mathematik, Sport.
inline Schueler VieleVarianten() {
    Schueler s;
    s.z.SchwerpunktArt = SchwerpunktArtTyp::Naturwissenschaft;
    s.z.Fach(RasterTyp::FS1) = FachTyp::E5;
    s.z.Fach(RasterTyp::NW1) = FachTyp::Bi;
    s.z.Fach(RasterTyp::NW2) = FachTyp::Ch;
    s.z.Fach(RasterTyp::GW) = FachTyp::Ge;
    s.z.Fach(RasterTyp::Et) = FachTyp::Pl;
    s.z.Fach(RasterTyp::KM) = FachTyp::Ku;
    s.z.Fach(RasterTyp::Wa1) = FachTyp::F7;
    s.z.Fach(RasterTyp::PK) = FachTyp::PKSF;
    s.z.PKArt = PKArtTyp::Beides;
    s.z.KMErsatzQ2 = KMErsatzTyp::Literatur;
    Abi(s.z, AbiDe, 1);
    Abi(s.z, AbiMa, 2);
    Abi(s.z, AbiSp, 3);
    Abi(s.z, AbiFS1, 4);
    s.d.ZKAnzahl = 2;
    s.d.ZK1 = FachTyp::Sw;
    s.d.ZK2 = FachTyp::Erd;
    s.Aufbauen();
    return s;
}

}  // namespace kl::test
