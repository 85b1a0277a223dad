/*
 * Checks a colour gradient evaluated over time: linear blending between neighbouring keys, the end
 * colours held outside them, and white when there are no keys.
 */
#include "engine/render/ColorGradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorGradientTest, BlendsBetweenKeysAndHoldsTheEndColoursBeyondThem) {
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    const glm::vec4 blue{0.0f, 0.0f, 1.0f, 0.0f};
    // Given out of order: the gradient sorts its keys.
    const ColorGradient gradient{{0.75f, blue}, {0.25f, red}};
    struct Case {
        float time;
        glm::vec4 color;
    };
    // Halfway between the keys the weight is (0.5 - 0.25) / (0.75 - 0.25) = 0.5, for alpha as for
    // the colours. Times outside 0 to 1 are allowed.
    const Case cases[] = {{0.0f, red},   {0.25f, red}, {0.5f, {0.5f, 0.0f, 0.5f, 0.5f}},
                          {0.75f, blue}, {1.0f, blue}, {-3.0f, red},
                          {7.0f, blue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const glm::vec4 color = gradient.Evaluate(c.time);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(color[i], c.color[i], 1e-6f);
    }
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), glm::vec4(1.0f)) << "an empty gradient is white";
}

TEST(ColorGradientTest, TwoKeysAtOneTimeMakeAStep) {
    ColorGradient gradient;
    gradient.AddKey(0.0f, glm::vec4(0.0f));
    // Keys at the same time keep the order they were added in: the first ends the stretch before,
    // the second starts the one after. The moment 0.5 itself is left unchecked.
    gradient.AddKey(0.5f, glm::vec4(0.0f));
    gradient.AddKey(0.5f, glm::vec4(1.0f));
    gradient.AddKey(1.0f, glm::vec4(1.0f));
    EXPECT_EQ(gradient.Evaluate(0.49f), glm::vec4(0.0f));
    EXPECT_EQ(gradient.Evaluate(0.51f), glm::vec4(1.0f));
}

}  // namespace
}  // namespace engine
