/*
 * Maps group codes to record numbers, names the subject kinds, and copies the grade table between
 * two layouts. LaufbahnZustand's arrays start at 0, while NotenSatz's start at 1 with place 0
 * unused. SatzLaden cleans what it reads, but SatzSpeichern writes the record's values back
 * unchanged, so a load followed by a save normalises a damaged table.
 */
#include "grades/notensatz.h"

#include <algorithm>

namespace kl {

// A plain lookup: CodeMathe (700) gives GrMathe (5), and any unlisted code gives 0. GrGruppenliste
// is never returned here.
int GruppennummerVon(std::int32_t code) {
    switch (code) {
        case CodeDeutsch:
            return GrDeutsch;
        case CodeSprache:
            return GrSprache;
        case CodeGesellschaft:
            return GrGesellschaft;
        case CodeNatur:
            return GrNatur;
        case CodeMathe:
            return GrMathe;
        case CodeReligion:
            return GrReligion;
        case CodeKunst:
            return GrKunst;
        case CodeSport:
            return GrSport;
        case CodeProjekt:
            return GrProjekt;
        default:
            return 0;
    }
}

// Both overloads clamp the stored count into 0..MaxKurse, e.g. -3 gives 0 and 40 gives 15, so
// loops bounded by it stay inside the 1-based arrays.
int Kurszahl(const NotenSatz& s) { return std::clamp<int>(s.NotenKursZahl, 0, MaxKurse); }
int Kurszahl(const LaufbahnZustand& z) { return std::clamp<int>(z.NotenKursZahl, 0, MaxKurse); }

std::string_view FachArtName(FachArtTyp a) {
    switch (a) {
        case FachArtTyp::LKs:
            return "LK";
        case FachArtTyp::Ab3:
            return "Ab3";
        case FachArtTyp::Ab4:
            return "Ab4";
        case FachArtTyp::Gk:
            return "GK";
        case FachArtTyp::Zk:
            return "ZK";
        case FachArtTyp::Pjku:
            return "PJK";
    }
    // Reached only for a value outside the enumerators, such as one read from a file.
    return {};
}

void SatzLaden(const LaufbahnZustand& z, NotenSatz& s) {
    s.NotenKursZahl = Kurszahl(z);
    // All MaxKurse places are copied whatever the count. Entry e of the record takes index e-1 of
    // the state, and place 0 of the record is left untouched.
    for (int e = 1; e <= MaxKurse; ++e) {
        const auto i = static_cast<std::size_t>(e - 1);
        s.NotenFachArt[static_cast<std::size_t>(e)] = z.NotenFachArt[i];
        for (int slot = 1; slot <= NotenSlots; ++slot) {
            const auto j = static_cast<std::size_t>(slot - 1);
            auto art = z.NotenZaehlArt[j][i];
            // A value from a damaged file is treated as a taken, unclassified half-year.
            if (static_cast<int>(art) >= ZählartTypAnzahl) art = ZählartTyp::Belegt;
            s.NotenZaehlArt[static_cast<std::size_t>(slot)][static_cast<std::size_t>(e)] = art;
            // Marks outside -1..15 become -1, so for example 17 is read as missing.
            s.Noten[static_cast<std::size_t>(slot)][static_cast<std::size_t>(e)] = GueltigeNote(z.Noten[j][i]);
        }
    }
}

// The mirror of SatzLaden, without its value checks; only the count is clamped on the way back.
void SatzSpeichern(const NotenSatz& s, LaufbahnZustand& z) {
    z.NotenKursZahl = Kurszahl(s);
    for (int e = 1; e <= MaxKurse; ++e) {
        const auto i = static_cast<std::size_t>(e - 1);
        z.NotenFachArt[i] = s.NotenFachArt[static_cast<std::size_t>(e)];
        for (int slot = 1; slot <= NotenSlots; ++slot) {
            const auto j = static_cast<std::size_t>(slot - 1);
            z.NotenZaehlArt[j][i] = s.NotenZaehlArt[static_cast<std::size_t>(slot)][static_cast<std::size_t>(e)];
            z.Noten[j][i] = s.Noten[static_cast<std::size_t>(slot)][static_cast<std::size_t>(e)];
        }
    }
}

}  // namespace kl
