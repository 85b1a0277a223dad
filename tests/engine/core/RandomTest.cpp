#include "engine/core/Random.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A recorded run replays only if a seed gives these numbers with every standard library; they
// change only when the game's randomness is changed on purpose (and old recordings with it).
TEST(RandomTest, ASeedGivesTheSameFirstDraws) {
    Random ints(1);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(ints.Range(0, 100));
    EXPECT_EQ(drawn, (std::vector<int>{13, 13, 45, 2, 35, 91, 47, 7}));

    Random whole(7);
    std::vector<int> wide;
    for (int i = 0; i < 4; ++i) wide.push_back(whole.Range(INT_MIN, INT_MAX));
    EXPECT_EQ(wide, (std::vector<int>{1092576560, 1929733971, -1643193152, 1683254275}));

    Random floats(42);
    std::vector<float> values;
    for (int i = 0; i < 4; ++i) values.push_back(floats.Value());
    EXPECT_EQ(values, (std::vector<float>{0.755155563f, 0.63903141f, 0.752145231f, 0.136272669f}));

    // Seeding again starts the same sequence over.
    ints.Seed(1);
    EXPECT_EQ(ints.Range(0, 100), 13);
}

TEST(RandomTest, RangesKeepToTheirBounds) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);  // empty
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 3000; ++i) {
        const int value = random.Range(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        ++seen[static_cast<std::size_t>(value + 1)];
        const float f = random.Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
    for (int count : seen) EXPECT_GT(count, 850);
}

// A span of three quarters of the 32-bit numbers: reducing the raw number modulo the span
// would land in its lowest third half the time.
TEST(RandomTest, AWideSpanIsDrawnEvenly) {
    Random random(11);
    constexpr int kMin = INT_MIN;
    constexpr int kMax = 1 << 30;  // exclusive: INT_MIN + 3 * 2^30
    constexpr int kLowThirdEnd = INT_MIN + (1 << 30);
    int low = 0;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        const int value = random.Range(kMin, kMax);
        ASSERT_LT(value, kMax);
        if (value < kLowThirdEnd) ++low;
    }
    EXPECT_NEAR(static_cast<double>(low) / kDraws, 1.0 / 3.0, 0.02);
}

}  // namespace
}  // namespace engine
