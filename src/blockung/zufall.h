// Splitmix: a small generator with the same numbers on every platform, so a
// search seeded alike finds the same plan natively and in the page.
#pragma once

#include <cstdint>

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

}  // namespace kl::blockung
