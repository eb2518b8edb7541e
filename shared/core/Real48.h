#pragma once
// The 6-byte real of the binary files: byte 0 is the biased exponent e (0 means the value 0),
// bytes 1..5 the 39-bit fraction f least significant byte first, the top bit of byte 5 the
// sign. Value = (-1)^s * 1.f * 2^(e-129).

#include <array>
#include <cstdint>

namespace ketro {

using Real48 = std::array<std::uint8_t, 6>;

// Exact: every 6-byte real is a double.
double Real48ToDouble(const Real48& r);
double Real48ToDouble(const std::uint8_t* bytes);

// Rounds the fraction to the nearest 39-bit value (ties to even). Values too small for the
// format become 0. Values too large, infinities and NaN (which no dialog lets through) are
// clamped to the largest magnitude of the right sign; NaN becomes 0.
Real48 DoubleToReal48(double value);

}  // namespace ketro
