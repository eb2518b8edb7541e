// The 6-byte real of the plan and preferences files.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Real48.h"

namespace ketro {
namespace {

// Builds the bytes as upper-case hex pairs, each followed by a blank, so that a failed comparison
// prints every byte. The 4-character buffer holds two digits, the blank and snprintf's terminator.
std::string Hex(const Real48& r) {
    std::string out;
    char buffer[4];
    for (auto b : r) {
        std::snprintf(buffer, sizeof buffer, "%02X ", b);
        out += buffer;
    }
    return out;
}

// The largest encodable value: 2^126 times a mantissa whose 39 fraction bits are all set, that is
// 2 - 2^-39. The table expects it to encode to the top exponent byte with every fraction bit set.
const double kMax = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
// The smallest nonzero value, stored with exponent byte 1. Anything that rounds below it becomes
// 0.
const double kMin = std::ldexp(1.0, -128);

TEST(CoreReal48, KnownEncodings) {
    // Expected bytes worked out independently with exact rational arithmetic.
    struct Case {
        // The double to encode, which is also the value expected back when the encoding is exact.
        double value;
        Real48 bytes;
    };
    const std::vector<Case> cases = {
        {0.0, {0, 0, 0, 0, 0, 0}},
        {1.0, {0x81, 0, 0, 0, 0, 0}},
        {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
        {0.5, {0x80, 0, 0, 0, 0, 0}},
        {7.9, {0x83, 0xCD, 0xCC, 0xCC, 0xCC, 0x7C}},
        {19.875, {0x85, 0, 0, 0, 0, 0x1F}},
        {2.125, {0x82, 0, 0, 0, 0, 0x08}},
        {0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
        {100.0, {0x87, 0, 0, 0, 0, 0x48}},
        {12345.67, {0x8E, 0x7B, 0x14, 0xAE, 0xE6, 0x40}},
        {-0.01, {0x7A, 0x71, 0x3D, 0x0A, 0xD7, 0xA3}},
        {1e38, {0xFF, 0xB5, 0x50, 0x99, 0x76, 0x16}},
        {kMin, {0x01, 0, 0, 0, 0, 0}},
        {kMax, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        // The comparison is made on hex texts so that a mismatch shows the whole byte pattern and
        // not just "not equal".
        EXPECT_EQ(Hex(DoubleToReal48(c.value)), Hex(c.bytes)) << "value " << c.value;
        // These decimals have no exact binary form, so the encoding is rounded and reading it back
        // gives a nearby value rather than the same double. Only the exactly representable values
        // are checked in both directions.
        if (c.value != 7.9 && c.value != 0.1 && c.value != 12345.67 && c.value != -0.01 &&
            c.value != 1e38) {
            EXPECT_EQ(Real48ToDouble(c.bytes), c.value) << "bytes " << Hex(c.bytes);
        }
    }
}

TEST(CoreReal48, RoundingTiesCarriesAndLimits) {
    struct Case {
        const char* what;
        double value;
        double expected;  // the value read back
    };
    // Between 1 and 2 the spacing of encodable values is 2^-39, so 1 + ulp/2 lies exactly halfway
    // between 1 and 1 + ulp.
    const double ulp = std::ldexp(1.0, -39);  // of 1.f
    const std::vector<Case> cases = {
        {"half an ulp above 1: tie to even (down)", 1.0 + ulp / 2, 1.0},
        {"one and a half ulps: tie to even (up)", 1.0 + 3 * ulp / 2, 1.0 + 2 * ulp},
        {"just above half an ulp: up", 1.0 + ulp / 2 + std::ldexp(1.0, -52), 1.0 + ulp},
        {"rounding carries into the exponent", 2.0 - std::ldexp(1.0, -45), 2.0},
        {"smallest value", kMin, kMin},
        {"below the smallest value: 0", std::ldexp(1.0, -129), 0.0},
        {"just below the smallest, rounds up to it", kMin * (1 - std::ldexp(1.0, -50)), kMin},
        {"double subnormal: 0", 1e-310, 0.0},
        {"too large: clamped", 1e300, kMax},
        {"too large negative: clamped", -1e300, -kMax},
        {"infinity: clamped", std::numeric_limits<double>::infinity(), kMax},
        {"NaN: 0", std::numeric_limits<double>::quiet_NaN(), 0.0},
        {"negative zero: 0", -0.0, 0.0},
    };
    for (const auto& c : cases) {
        // Each value is written and then read back, so the test checks rounding and clamping
        // through the value the bytes stand for.
        EXPECT_EQ(Real48ToDouble(DoubleToReal48(c.value)), c.expected) << c.what;
    }
    // Negative zero must encode to all-zero bytes, with no sign bit left in the last byte.
    EXPECT_EQ(Hex(DoubleToReal48(-0.0)), Hex(Real48{}));
}

TEST(CoreReal48, ExponentZeroIsZeroWhateverTheOtherBytes) {
    // The last case carries only the bit that separates -1.0 from 1.0 in the known encodings. With
    // exponent byte 0 it must still read as +0.
    for (Real48 r : {Real48{0, 1, 2, 3, 4, 5}, Real48{0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                     Real48{0, 0, 0, 0, 0, 0x80}}) {
        EXPECT_EQ(Real48ToDouble(r), 0.0) << Hex(r);
        EXPECT_FALSE(std::signbit(Real48ToDouble(r))) << Hex(r);
    }
}

// The exponent byte is forced to be nonzero because exponent 0 always reads as 0 and could not
// reproduce the random fraction bytes.
TEST(CoreReal48, EveryRealSurvivesTheDoubleRoundTrip) {
    // Reading is exact and writing rounds to nearest, so any stored bytes (exponent not 0)
    // come back unchanged; and a double comes back within half an ulp of 2^-39.
    std::mt19937_64 rng(48);
    for (int i = 0; i < 100000; ++i) {
        Real48 r;
        for (auto& b : r) b = static_cast<std::uint8_t>(rng());
        if (r[0] == 0)
            r[0] = 1;
        const double d = Real48ToDouble(r);
        ASSERT_TRUE(std::isfinite(d)) << Hex(r);
        ASSERT_EQ(Hex(DoubleToReal48(d)), Hex(r));
    }
    std::uniform_real_distribution<double> any(-1e6, 1e6);
    for (int i = 0; i < 100000; ++i) {
        const double d = any(rng);
        const double back = Real48ToDouble(DoubleToReal48(d));
        // 2^-40 relative to the value is half of the 2^-39 spacing, which is the largest error
        // that rounding to nearest allows.
        ASSERT_LE(std::fabs(back - d), std::fabs(d) * std::ldexp(1.0, -40)) << d;
    }
}

}  // namespace
}  // namespace ketro
