// Exact arithmetic for the few values the planner keeps in 80-bit extended
// precision (the final grade in the file, the Block I average). The desktop
// build computes them with x87 extended; WebAssembly's long double is the
// 128-bit format. These helpers round exactly as one x87 operation does (64-bit
// mantissa, to nearest, ties to even) on every host, so both builds produce the
// same bits, and they format long doubles without the floating-point to_chars
// that not every C++ library provides.
#pragma once

#include <cstdint>
#include <string>

namespace kl {

// zaehler / nenner rounded to a 64-bit mantissa (nenner != 0). On x86 this
// equals static_cast<long double>(zaehler) / nenner, and the hardware does it.
long double ErweitertQuotient(std::int64_t zaehler, std::int64_t nenner);

// a * b rounded to a 64-bit mantissa, for factors that hold at most 64
// significant bits each (every value these helpers and the file produce). On
// x86 this equals a * b, and the hardware does it.
long double ErweitertProdukt(long double a, long double b);

// The same two computed in integers, as every host without x87 extended
// runs them; here for the tests, which compare them with the hardware.
long double ErweitertQuotientGanzzahlig(std::int64_t zaehler, std::int64_t nenner);
long double ErweitertProduktGanzzahlig(long double a, long double b);

// Fixed notation with `stellen` decimals from the exact binary value, ties to
// even, '.' replaced by `dezimaltrenner`: what to_chars(fixed, stellen) gives.
// Non-finite values: "inf", "-inf", "nan".
std::string FestkommaExakt(long double wert, int stellen, char dezimaltrenner);

}  // namespace kl
