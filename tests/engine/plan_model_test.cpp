#include <gtest/gtest.h>

#include "Plan.h"

namespace ketro {
namespace {

TEST(PlanModel, NewPlanIsEmpty) {
    Plan plan = NewPlan(3, 2024);
    EXPECT_EQ(plan.list.count, 0);
    EXPECT_EQ(plan.settings.startYear, 2024);
}

}  // namespace
}  // namespace ketro
