// What both band searches know about a layout apart from the students: the
// bands each course may take and the rules that tie courses to each other. The
// students' placement is left to the searches.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "blockung/blockung.h"

namespace kl::blockung {

struct Schienenregeln {
    Schienenregeln(const Problem& p, int schienen);

    // Per course: the bands it may take (its pins, barred bands and the rules).
    std::vector<std::uint64_t> erlaubt;
    // Per course: the courses a rule puts into its band, itself included.
    std::vector<std::vector<int>> gefolge;

    // Broken rules that tie courses to each other (together, apart, a subject
    // alone or once in a band) for the bands of `band` (per course).
    int Verstoesse(const std::vector<int>& band) const;
    bool Bindend() const { return !paare_.empty() || !allein_.empty() || !einmal_.empty(); }

private:
    struct Paar {
        int a, b;
        bool zusammen;
    };
    const Problem& p_;
    int S_;
    std::vector<Paar> paare_;
    std::set<std::string> allein_, einmal_;
};

}  // namespace kl::blockung
