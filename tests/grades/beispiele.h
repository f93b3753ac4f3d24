// Course paths and mark sets for the grade-estimation tests and benchmarks. The
// paths are entered through the main window's event table, so that the rows,
// options, written flags and additional courses are what the editing rules make
// of them; the grade table is then built from that state.
#pragma once

#include <array>
#include <initializer_list>

#include "core/zustand.h"
#include "gemeinsam/laufbahn_bauen.h"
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

// The student of an entered path, with the grade table built.
inline Schueler AusLaufbahn(const Planer& p) {
    Schueler s;
    s.z = p.z;
    s.d = p.d;
    s.a = p.a;
    s.Aufbauen();
    return s;
}

// Science focus, English, LK Biologie and Deutsch, Mathematik written, Sozialwiss.
// oral, kath. Religion, Kunst, a project course (so Geschichte as first elective
// ends after EF) and Geschichte as additional course: 11 entries, 32 GK half-years.
// As entered, for tests that go on choosing.
inline Laufbahnbau TypischeLaufbahn() {
    using R = RasterTyp;
    using F = FachTyp;
    return Laufbahnbau()  // science focus and project course are the start values
        .Fach(R::FS1, F::E5)
        .Fach(R::NW1, F::Bi)
        .Fach(R::NW2, F::Ch)
        .Fach(R::GW, F::Sw)
        .Fach(R::Et, F::kR)
        .Fach(R::KM, F::Ku)
        .Fach(R::Wa1, F::Ge)
        .Fach(R::PK, F::PKSE)
        .Abi(AbiNW1, 1)
        .Abi(AbiDe, 2)
        .Abi(AbiMa, 3)
        .Abi(AbiGW, 4);
}
inline Schueler TypischerSchueler() { return AusLaufbahn(TypischeLaufbahn()); }

// The largest table: language focus, project course and Informatik as continued
// first elective, Erdkunde as social science (so Geschichte and Sozialwiss. are
// both additional courses) and Literatur in Q2: 14 entries.
inline Schueler VierzehnFaecher() {
    using R = RasterTyp;
    using F = FachTyp;
    return AusLaufbahn(Laufbahnbau()
                           .Option(SchwerpunktArtTyp::Fremdsprache)
                           .Option(PKArtTyp::Beides)
                           .Option(KMErsatzTyp::Literatur)
                           .Fach(R::FS1, F::E5)
                           .Fach(R::FS2, F::F7)
                           .Fach(R::NW1, F::Bi)
                           .Fach(R::GW, F::Erd)
                           .Fach(R::Et, F::Pl)
                           .Fach(R::KM, F::Mu)
                           .Fach(R::Wa1, F::Inf)
                           .Fach(R::PK, F::PKTL)
                           .Abi(AbiFS1, 1)
                           .Abi(AbiMa, 2)
                           .Abi(AbiDe, 3)
                           .Abi(AbiGW, 4));
}

// 14 entries with the most choice a student can enter: science focus with Physik
// as continued first elective, Philosophie and no religion, Erdkunde as social
// science with Geschichte and Sozialwiss. as additional courses, and Literatur
// beside art; exams only in Deutsch, Mathematik, Sport and English.
inline Schueler VieleVarianten() {
    using R = RasterTyp;
    using F = FachTyp;
    return AusLaufbahn(Laufbahnbau()
                           .Option(PKArtTyp::Beides)
                           .Option(KMErsatzTyp::Literatur)
                           .Fach(R::FS1, F::E5)
                           .Fach(R::NW1, F::Bi)
                           .Fach(R::NW2, F::Ch)
                           .Fach(R::GW, F::Erd)
                           .Fach(R::Et, F::Pl)
                           .Fach(R::KM, F::Ku)
                           .Fach(R::Wa1, F::Ph)
                           .Fach(R::PK, F::PKSF)
                           .Abi(AbiDe, 1)
                           .Abi(AbiMa, 2)
                           .Abi(AbiSp, 3)
                           .Abi(AbiFS1, 4));
}

}  // namespace kl::test
