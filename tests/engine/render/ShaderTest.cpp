/*
 * Checks that shaders are found by name and that the materials they make are separate objects with
 * the right defaults: lit and white for "Standard", unlit for "Unlit".
 */
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"

namespace engine {
namespace {

TEST(ShaderTest, StandardMaterialsAreLitAndUnlitOnesAreNot) {
    const Shader* standard = Shader::Find("Standard");
    const Shader* unlit = Shader::Find("Unlit");
    ASSERT_TRUE(standard && unlit);
    const std::shared_ptr<Material> lit = standard->NewMaterial();
    EXPECT_FALSE(lit->unlit);
    EXPECT_EQ(lit->color, glm::vec4(1.0f));
    EXPECT_TRUE(unlit->NewMaterial()->unlit);
    EXPECT_NE(standard->NewMaterial(), lit) << "each material is new";
    // The lookup minds upper and lower case, and an unknown name gives null.
    EXPECT_EQ(Shader::Find("standard"), nullptr);
    EXPECT_EQ(Shader::Find(""), nullptr);
}

}  // namespace
}  // namespace engine
