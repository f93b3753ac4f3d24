#include "core/zahlen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kl {

namespace {

using u128 = unsigned __int128;

int BitLaenge(u128 x) {
    int n = 0;
    while (x != 0) {
        x >>= 1;
        ++n;
    }
    return n;
}

// m * 2^e with m rounded to 64 significant bits (ties to even), as long double.
long double Runden64(u128 m, int e, bool negativ) {
    const int ueber = BitLaenge(m) - 64;
    if (ueber > 0) {
        const u128 rest = m & ((u128{1} << ueber) - 1);
        const u128 halb = u128{1} << (ueber - 1);
        m >>= ueber;
        e += ueber;
        if (rest > halb || (rest == halb && (m & 1) != 0)) ++m;  // may carry to 2^64: still exact
    }
    const long double v = std::ldexp(static_cast<long double>(m), e);
    return negativ ? -v : v;
}

// The finite value as m * 2^e with an integer mantissa (at most 113 bits).
struct Zerlegt {
    u128 m = 0;
    int e = 0;
    bool negativ = false;
};

Zerlegt Zerlegen(long double x) {
    Zerlegt z;
    z.negativ = std::signbit(x);
    if (x == 0) return z;
    int e = 0;
    long double f = std::frexp(std::fabs(x), &e);  // [0.5, 1)
    // Take the mantissa in two 64-bit halves so it is exact for 113 bits too.
    f = std::ldexp(f, 64);
    const long double hoch = std::floor(f);
    const long double tief = std::ldexp(f - hoch, 64);
    z.m = (static_cast<u128>(static_cast<std::uint64_t>(hoch)) << 64) | static_cast<std::uint64_t>(tief);
    z.e = e - 128;
    while (z.m != 0 && (z.m & 1) == 0) {
        z.m >>= 1;
        ++z.e;
    }
    return z;
}

// Unsigned big integer in base 1e9, least significant limb first.
using Gross = std::vector<std::uint32_t>;

void Mal(Gross& g, std::uint32_t f) {
    std::uint64_t uebertrag = 0;
    for (auto& l : g) {
        const std::uint64_t t = static_cast<std::uint64_t>(l) * f + uebertrag;
        l = static_cast<std::uint32_t>(t % 1000000000u);
        uebertrag = t / 1000000000u;
    }
    while (uebertrag != 0) {
        g.push_back(static_cast<std::uint32_t>(uebertrag % 1000000000u));
        uebertrag /= 1000000000u;
    }
}

// Divides by 2 and returns the remainder bit.
int Halbieren(Gross& g) {
    std::uint32_t rest = 0;
    for (std::size_t i = g.size(); i-- > 0;) {
        const std::uint64_t t = static_cast<std::uint64_t>(rest) * 1000000000u + g[i];
        g[i] = static_cast<std::uint32_t>(t / 2);
        rest = static_cast<std::uint32_t>(t % 2);
    }
    while (!g.empty() && g.back() == 0) g.pop_back();
    return static_cast<int>(rest);
}

bool IstNull(const Gross& g) {
    return std::all_of(g.begin(), g.end(), [](std::uint32_t l) { return l == 0; });
}

void PlusEins(Gross& g) {
    for (auto& l : g) {
        if (++l < 1000000000u) return;
        l = 0;
    }
    g.push_back(1);
}

std::string Dezimal(const Gross& g) {
    if (IstNull(g)) return "0";
    std::size_t i = g.size();
    while (i > 0 && g[i - 1] == 0) --i;
    std::string s = std::to_string(g[i - 1]);
    while (i-- > 1) {
        const std::string teil = std::to_string(g[i - 1]);
        s += std::string(9 - teil.size(), '0') + teil;
    }
    return s;
}

}  // namespace

// x87 extended rounds one division or multiplication exactly as the integer
// versions do; the grade search divides in its inner loop, so use it where it is.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
constexpr bool kX87 = true;
#else
constexpr bool kX87 = false;
#endif

long double ErweitertQuotient(std::int64_t zaehler, std::int64_t nenner) {
    if constexpr (kX87) return static_cast<long double>(zaehler) / static_cast<long double>(nenner);
    return ErweitertQuotientGanzzahlig(zaehler, nenner);
}

long double ErweitertProdukt(long double a, long double b) {
    if constexpr (kX87) return a * b;
    return ErweitertProduktGanzzahlig(a, b);
}

long double ErweitertQuotientGanzzahlig(std::int64_t zaehler, std::int64_t nenner) {
    const bool negativ = (zaehler < 0) != (nenner < 0);
    const u128 a = static_cast<u128>(zaehler < 0 ? -static_cast<u128>(zaehler) : static_cast<u128>(zaehler));
    const u128 b = static_cast<u128>(nenner < 0 ? -static_cast<u128>(nenner) : static_cast<u128>(nenner));
    if (a == 0 || b == 0) return negativ ? -0.0L : 0.0L;
    // Shift the dividend so the quotient has at least 66 bits, then fold the
    // remainder into a sticky bit: enough to round the 64-bit result exactly.
    const int s = std::max(0, 66 - (BitLaenge(a) - BitLaenge(b)));
    // a < 2^64 and s <= 66 + 64: split the shift so nothing overflows 128 bits.
    u128 q = 0, r = 0;
    {
        // Long division bit by bit: q = floor(a * 2^s / b), r = remainder.
        const int gesamt = BitLaenge(a) + s;
        for (int i = gesamt - 1; i >= 0; --i) {
            const int quelle = i - s;
            const u128 bit = quelle >= 0 ? (a >> quelle) & 1 : 0;
            r = (r << 1) | bit;
            q <<= 1;
            if (r >= b) {
                r -= b;
                q |= 1;
            }
        }
    }
    q = (q << 1) | (r != 0 ? 1 : 0);
    return Runden64(q, -s - 1, negativ);
}

long double ErweitertProduktGanzzahlig(long double a, long double b) {
    if (!std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0) return a * b;
    const Zerlegt x = Zerlegen(a), y = Zerlegen(b);
    if (BitLaenge(x.m) > 64 || BitLaenge(y.m) > 64) return a * b;
    return Runden64(x.m * y.m, x.e + y.e, x.negativ != y.negativ);
}

std::string FestkommaExakt(long double wert, int stellen, char dezimaltrenner) {
    if (std::isnan(wert)) return "nan";
    if (std::isinf(wert)) return wert < 0 ? "-inf" : "inf";
    stellen = std::clamp(stellen, 0, 60);
    const Zerlegt z = Zerlegen(wert);
    // wert * 10^stellen = m * 2^e * 10^stellen, as a big integer times 2^e.
    Gross g;
    {
        u128 m = z.m;
        while (m != 0) {
            g.push_back(static_cast<std::uint32_t>(m % 1000000000u));
            m /= 1000000000u;
        }
    }
    for (int i = 0; i < stellen; ++i) Mal(g, 10);
    if (z.e >= 0) {
        for (int i = 0; i < z.e; ++i) Mal(g, 2);
    } else {
        // Divide by 2^-e; round the exact quotient to nearest, ties to even.
        bool erstes = false, weitere = false;
        for (int i = 0; i < -z.e; ++i) {
            const int bit = Halbieren(g);
            weitere = weitere || erstes;
            erstes = bit != 0;
        }
        const bool ungerade = !g.empty() && (g.front() & 1) != 0;
        if (erstes && (weitere || ungerade)) PlusEins(g);
    }
    std::string ziffern = Dezimal(g);
    if (stellen > 0) {
        if (ziffern.size() <= static_cast<std::size_t>(stellen))
            ziffern.insert(0, static_cast<std::size_t>(stellen) + 1 - ziffern.size(), '0');
        ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), 1, dezimaltrenner);
    }
    return (z.negativ ? "-" : "") + ziffern;
}

}  // namespace kl
