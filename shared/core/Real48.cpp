#include "Real48.h"

#include <cmath>

namespace ketro {

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kFractionLimit = std::uint64_t{1} << kFractionBits;
}  // namespace

double Real48ToDouble(const std::uint8_t* bytes) {
    const int exponent = bytes[0];
    if (exponent == 0)
        return 0.0;  // whatever the other bytes hold
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
    const bool negative = (fraction >> kFractionBits) & 1;
    fraction &= kFractionLimit - 1;
    // 1.f has 40 significant bits and the exponent stays within -128..126: exact in a double.
    const double mantissa = 1.0 + std::ldexp(static_cast<double>(fraction), -kFractionBits);
    const double value = std::ldexp(mantissa, exponent - kBias);
    return negative ? -value : value;
}

double Real48ToDouble(const Real48& r) {
    return Real48ToDouble(r.data());
}

Real48 DoubleToReal48(double value) {
    Real48 out{};
    if (std::isnan(value) || value == 0.0)
        return out;
    const bool negative = std::signbit(value);
    std::uint64_t fraction = 0;
    int exponent = 0;
    if (std::isinf(value)) {
        exponent = 255;
        fraction = kFractionLimit - 1;
    } else {
        int e2 = 0;
        const double m = std::frexp(std::fabs(value), &e2);  // |value| = m * 2^e2, m in [0.5, 1)
        exponent = e2 - 1 + kBias;
        // (2m - 1) * 2^39 is exact in a double; round its 13 surplus bits, ties to even.
        const double scaled = std::ldexp(2.0 * m - 1.0, kFractionBits);
        fraction = static_cast<std::uint64_t>(std::nearbyint(scaled));
        if (fraction == kFractionLimit) {
            fraction = 0;
            ++exponent;
        }
        if (exponent < 1)
            return out;  // too small for the format: 0
        if (exponent > 255) {
            exponent = 255;
            fraction = kFractionLimit - 1;
        }
    }
    out[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 1; i <= 5; ++i) {
        out[i] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    if (negative)
        out[5] |= 0x80;
    return out;
}

}  // namespace ketro
