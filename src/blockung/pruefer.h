// The one checker every plan passes before it is shown, whichever solver made
// it: collisions (two courses of a student in one band), course sizes and
// their spread, and every rule of the settings.
#pragma once

#include <string>
#include <vector>

#include "blockung/blockung.h"

namespace kl::blockung {

struct Kollision {
    int schueler = 0;
    int schiene = 0;         // 0-based
    std::vector<int> kurse;  // the student's courses in that band (two or more)
};

struct Pruefbericht {
    std::vector<Kollision> kollisionen;
    int kollisionszahl = 0;               // per student and band: courses there beyond the first
    std::vector<std::string> verstoesse;  // German: what makes the plan unusable (rule, size, missing course)
    std::vector<int> groesse;             // per course
    int streuung = 0;                     // sum over the subjects' kinds of largest minus smallest course
    int groessteStreuung = 0;             // the largest of these
    bool Zulaessig() const { return verstoesse.empty(); }
};

Pruefbericht Pruefen(const Problem& p, const Plan& plan);

// Courses whose size the rules ignore.
std::vector<bool> GroesseIgnoriert(const Problem& p);

}  // namespace kl::blockung
