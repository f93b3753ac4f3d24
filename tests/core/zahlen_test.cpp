// The exact extended helpers must give the very bits x87 gives (the desktop
// writes those into the files), so on this host they are compared with the
// native long double operations and with to_chars.
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace kl {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "these tests compare with x87 extended");

bool GleicheBits(long double a, long double b) {
    // Only the 10 value bytes of the x87 format count; the rest is padding.
    return std::memcmp(&a, &b, 10) == 0;
}

std::string NativFest(long double v, int stellen, char sep) {
    static char buf[6000];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, stellen);
    std::string s(buf, r.ptr);
    for (char& c : s) {
        if (c == '.') c = sep;
    }
    return s;
}

TEST(ErweitertQuotient, GleichDerNativenDivisionUeberDenNotenbereich) {
    // Sums of up to 40 half-year marks over the counted courses, and tenths of grades.
    for (std::int64_t z = -300; z <= 1200; ++z) {
        for (std::int64_t n = 1; n <= 60; ++n) {
            const long double nativ = static_cast<long double>(z) / static_cast<long double>(n);
            ASSERT_TRUE(GleicheBits(ErweitertQuotientGanzzahlig(z, n), nativ)) << z << "/" << n;
            ASSERT_TRUE(GleicheBits(ErweitertProduktGanzzahlig(nativ, 40.0L), nativ * 40.0L)) << z << "/" << n << "*40";
            ASSERT_TRUE(GleicheBits(ErweitertProduktGanzzahlig(nativ, 10.0L), nativ * 10.0L)) << z << "/" << n << "*10";
        }
    }
}

TEST(ErweitertQuotient, GrosseUndNegativeNenner) {
    const std::int64_t paare[][2] = {{1, 3},          {2, 3},
                                     {-7, 3},         {7, -3},
                                     {1, 1LL << 62},  {(1LL << 62) + 1, 3},
                                     {INT64_MAX, 7},  {-INT64_MAX, 1000003},
                                     {123456789, 10}, {0, 5}};
    for (const auto& p : paare) {
        const long double nativ = static_cast<long double>(p[0]) / static_cast<long double>(p[1]);
        EXPECT_TRUE(GleicheBits(ErweitertQuotientGanzzahlig(p[0], p[1]), nativ)) << p[0] << "/" << p[1];
    }
}

TEST(FestkommaExakt, WieToCharsFuerQuotientenUndGrenzfaelle) {
    for (std::int64_t z = 0; z <= 700; ++z) {
        for (std::int64_t n = 1; n <= 48; ++n) {
            const long double v = static_cast<long double>(z) / static_cast<long double>(n);
            ASSERT_EQ(FestkommaExakt(v, 2, ','), NativFest(v, 2, ',')) << z << "/" << n;
            ASSERT_EQ(FestkommaExakt(-v, 1, '.'), NativFest(-v, 1, '.')) << z << "/" << n;
        }
    }
    const long double werte[] = {0.125L, 0.375L, 2.5L, 3.5L, -0.001L, 1e15L, 1e20L, 1e300L, 1e-30L, 4.2e4000L};
    for (long double v : werte) {
        for (int stellen : {0, 1, 2, 5}) {
            EXPECT_EQ(FestkommaExakt(v, stellen, ','), NativFest(v, stellen, ',')) << static_cast<double>(v);
        }
    }
}

}  // namespace
}  // namespace kl
