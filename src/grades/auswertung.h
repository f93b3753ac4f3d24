// Choice of the counted courses: classification of every taken half-year, the
// variants of the mandatory rules, the search over all combinations and counted
// GK numbers, and the best trial. Exam block and final grade are in bestehen.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grades/notensatz.h"

namespace kl {

// The part of the record that the trials and the variants change; the search keeps
// its copies (start, combination start, best) of this part only, the rest of the
// record stays the same during a run.
struct Suchstand {
    SlotFeld<ZählartTyp> NotenZaehlArt{};
    EintragsFeld<std::uint8_t> FreiWaehlbar{};
    EintragsFeld<double> Schnitt{};
    std::int32_t GKMin = 0, GKMax = 0;
    Wertungsfelder W;
};
Suchstand Sichern(const NotenSatz& s);
void Zuruecksetzen(NotenSatz& s, const Suchstand& st);

struct BestStandTyp {
    std::uint8_t Zugelassen = 0;
    std::int32_t Anzahl = 0;  // trials compared in this run; 0 = no trial took place
    std::int32_t PunkteBlock1 = 0;
};

struct Suchspeicher {
    Suchstand AusgangsSatz, ZwischenSatz, BestSatz;
    BestStandTyp BestStand;
    std::int32_t StudentenZahl = 1;
    std::int32_t GKGesamt = 0;       // T, all GK half-years, of the last combination
    std::int32_t Kombinationen = 0;  // variant combinations tried in the last run
    // Diagnostic trace of the search; nothing reads it, so it is off unless a list is given.
    std::vector<std::string>* Protokoll = nullptr;
};

// Appends a text (cut to 150 characters) to the error or note list while it holds fewer than 10.
void Fehlereinlesen(NotenSatz& s, std::string_view text);
void BesonderheitenEinlesen(NotenSatz& s, std::string_view text);

// Elements 1..4 of `feld` := the marks of slots 1..4 of entry `pos1`, sorted lowest
// first by exchange sort (equal marks never swap). Elements 3 and 4 are the two best.
void Sortiere(const NotenSatz& s, int pos1, SortierFeldArrayTyp& feld);

// Trials of the current variant combination: `wertungszahl` 0 tries 27..min(32, T)
// counted GK half-years and keeps the best in `m.BestSatz`; a positive number tries
// only that count and keeps nothing.
void AuswertungBeenden(NotenSatz& s, Suchspeicher& m, int wertungszahl);

// Classification and search over all variant combinations; the record ends as the
// best trial. `schuelerNr` 0 groups the entries first; another number reuses the
// grouping of the last full run. When no trial takes place the counting kinds stay
// as they were before the run and the result fields are cleared.
void AuswertungEinlesen(NotenSatz& s, Suchspeicher& m, int schuelerNr);

// Nearest integer, a tie going to the even neighbour, in extended precision.
long double RundeHalbGerade(long double x);

}  // namespace kl
