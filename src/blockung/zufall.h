// Splitmix: a small generator with the same numbers on every platform, so a
// search seeded alike finds the same plan natively and in the page.
#pragma once

#include <cstdint>
#include <vector>

namespace kl::blockung {

struct Zufall {
    std::uint64_t s;
    std::uint64_t Naechste() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Bis(int n) { return n <= 0 ? 0 : static_cast<int>(Naechste() % static_cast<std::uint64_t>(n)); }
    double Eins() { return static_cast<double>(Naechste() >> 11) * (1.0 / 9007199254740992.0); }
};

// One step of both band searches: a movable course drawn to another band it may
// take, and half the time a course of that band to swap with, one that may take
// the old band and belongs to another group. Both searches draw in this order,
// so a seed gives the same steps in each.
struct Bandzug {
    int kurs = -1;  // -1: the drawn course may take no other band
    int von = 0, nach = 0;
    int tausch = -1;  // -1: moved alone
};
inline Bandzug BandzugZiehen(Zufall& r, const std::vector<int>& beweglich, const std::vector<int>& band,
                             const std::vector<std::uint64_t>& erlaubt, const std::vector<int>& gruppeVon) {
    const auto I = [](int i) { return static_cast<std::size_t>(i); };
    Bandzug z;
    const int k1 = beweglich[I(r.Bis(static_cast<int>(beweglich.size())))];
    z.von = band[I(k1)];
    std::uint64_t ziele = erlaubt[I(k1)] & ~(std::uint64_t{1} << z.von);
    if (!ziele) return z;
    z.kurs = k1;
    for (int n = r.Bis(__builtin_popcountll(ziele)); n >= 0; --n) {
        z.nach = __builtin_ctzll(ziele);
        ziele &= ziele - 1;
    }
    if (r.Bis(2) == 0) {
        std::vector<int> dort;
        for (int k : beweglich)
            if (band[I(k)] == z.nach && (erlaubt[I(k)] >> z.von & 1) && gruppeVon[I(k)] != gruppeVon[I(k1)])
                dort.push_back(k);
        if (!dort.empty()) z.tausch = dort[I(r.Bis(static_cast<int>(dort.size())))];
    }
    return z;
}

}  // namespace kl::blockung
