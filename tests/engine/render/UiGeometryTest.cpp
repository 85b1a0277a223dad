#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/UiGeometry.h"

namespace engine {
namespace {

float Area(const std::vector<UiVertex>& triangles) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 a{triangles[i].position}, b{triangles[i + 1].position},
            c{triangles[i + 2].position};
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(UiGeometryTest, FillsCoverTheirShareOfTheRectangle) {
    struct Case {
        ImageType type;
        FillMethod method;
        float amount;
        float area;  // of a 100 x 50 rectangle
    };
    const Case cases[] = {
        {ImageType::Simple, FillMethod::Horizontal, 0.3f, 5000.0f},
        {ImageType::Filled, FillMethod::Horizontal, 0.3f, 1500.0f},
        {ImageType::Filled, FillMethod::Vertical, 0.5f, 2500.0f},
        {ImageType::Filled, FillMethod::Radial360, 0.25f, 1250.0f},
        {ImageType::Filled, FillMethod::Radial360, 0.5f, 2500.0f},
        // By angle, not by area: 135 degrees pass the bottom-right corner and end on the bottom
        // edge 25 to the right of the centre.
        {ImageType::Filled, FillMethod::Radial360, 0.375f, 1250.0f + 625.0f + 312.5f},
        {ImageType::Filled, FillMethod::Radial360, 1.0f, 5000.0f},
        {ImageType::Filled, FillMethod::Radial360, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.amount);
        ImageShape shape;
        shape.rect = {{-50.0f, -25.0f}, {50.0f, 25.0f}};
        shape.type = c.type;
        shape.fillMethod = c.method;
        shape.fillAmount = c.amount;
        EXPECT_NEAR(Area(UiGeometry::Image(shape)), c.area, 0.5f);
    }
}

TEST(UiGeometryTest, FillsAndAspectMoveTheUvWithTheShape) {
    ImageShape shape;
    shape.rect = {{0.0f, 0.0f}, {100.0f, 100.0f}};
    shape.uv = {0.2f, 0.0f, 0.6f, 1.0f};  // left, top, right, bottom
    shape.type = ImageType::Filled;
    shape.fillAmount = 0.5f;
    float right = 0.0f, rightUv = 0.0f;
    for (const UiVertex& v : UiGeometry::Image(shape)) {
        right = std::max(right, v.position.x);
        rightUv = std::max(rightUv, v.uv.x);
    }
    EXPECT_FLOAT_EQ(right, 50.0f);
    EXPECT_FLOAT_EQ(rightUv, 0.4f);

    // A quarter of a radial fill runs clockwise from the top: the top-right quadrant.
    shape.fillMethod = FillMethod::Radial360;
    shape.fillAmount = 0.25f;
    for (const UiVertex& v : UiGeometry::Image(shape)) {
        EXPECT_GE(v.position.x, 50.0f - 1e-3f);
        EXPECT_GE(v.position.y, 50.0f - 1e-3f);
    }

    // A 2:1 sprite keeps its shape: full width, half height, centred.
    shape.type = ImageType::Simple;
    shape.preserveAspect = true;
    shape.spriteSize = {64.0f, 32.0f};
    const UiRect fitted = UiGeometry::FitAspect(shape.rect, shape.spriteSize);
    EXPECT_EQ(fitted.min, glm::vec2(0.0f, 25.0f));
    EXPECT_EQ(fitted.max, glm::vec2(100.0f, 75.0f));
    EXPECT_NEAR(Area(UiGeometry::Image(shape)), 5000.0f, 1e-2f);
    // The top edge shows the sprite's top row.
    for (const UiVertex& v : UiGeometry::Image(shape)) {
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y > 50.0f ? 0.0f : 1.0f);
    }
}

}  // namespace
}  // namespace engine
