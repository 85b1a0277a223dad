/*
 * Loads a camera's input asset from JSON text and checks that a required action left out is
 * refused with an error naming the file and the action, and that the same object accepts a
 * complete asset afterwards.
 */
#include "engine/input/FreeCameraControls.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Result.h"

namespace engine {
namespace {

// An asset with the actions named in `actions`, each bound to nothing.
std::string Asset(const std::string& actions) {
    return R"({"name": "FreeCamera", "maps": [{"name": "Free Camera", "id": "free-camera",
      "actions": [)" +
           actions + R"(], "bindings": []}], "controlSchemes": []})";
}

TEST(FreeCameraControlsTest, AnAssetWithoutAnActionIsRefusedByName) {
    const std::string look = R"({"name": "Look", "type": "PassThrough", "id": "look"})";
    std::string actions;
    // Every entry ends in a comma, so the text is valid JSON only once look is appended.
    for (const char* name : {"Move", "Rise", "Sink"})
        actions += std::string(R"({"name": ")") + name + R"(", "type": "Button", "id": ")" + name +
                   R"("}, )";
    FreeCameraControls controls;
    // LookHold is the one action absent here, and the later load differs by adding just that.
    const Result<void> refused = controls.Load(Asset(actions + look), "camera.json");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Error(), "camera.json: there is no action \"LookHold\"");
    const Result<void> taken = controls.Load(
        Asset(actions + look + R"(, {"name": "LookHold", "type": "Button", "id": "hold"})"),
        "camera.json");
    EXPECT_TRUE(taken) << taken.Error();
    // Untouched controls read still.
    EXPECT_EQ(controls.Horizontal(), 0.0f);
    EXPECT_FALSE(controls.IsLooking());
}

}  // namespace
}  // namespace engine
