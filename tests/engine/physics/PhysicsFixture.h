/*
 * Base for the physics tests: it owns an engine and a physics world, places objects in the active
 * scene and advances time. Helpers return references to objects that the scene holds, so a test
 * must not use them once it has destroyed the object.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// An engine with a physics world and helpers to place objects in its active scene.
class PhysicsFixture : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the engine shuts down while the physics world
    // still exists.
    void TearDown() override { engine.Shutdown(); }

    SceneObject& Make(const std::string& name, const glm::vec3& position,
                      const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        SceneObject& object = engine.Scenes().ActiveScene().CreateObject(name);
        object.GetTransform().SetPositionAndRotation(position, rotation);
        return object;
    }

    BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        BoxCollider& box = Make(name, position, rotation).AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // A floor whose top is at y = 0.
    BoxCollider& Floor() { return Box("floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f}); }

    void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine.RunFrame(delta);
    }

    Engine engine;
    // Must stay below `engine`: members are built in order and destroyed in reverse, so the world
    // never outlives the engine it refers to.
    PhysicsWorld world{engine};
};

}  // namespace engine
