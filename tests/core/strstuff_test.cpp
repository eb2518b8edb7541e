#include <gtest/gtest.h>

#include "Strstuff.h"

namespace ketro {
namespace {

TEST(CoreStrstuff, TwoDecimalTiesGoAwayFromZero) {
    EXPECT_EQ(TwoDecimalText(0.125), "0.13");
    EXPECT_EQ(TwoDecimalText(2.5), "2.50");
}

}  // namespace
}  // namespace ketro
