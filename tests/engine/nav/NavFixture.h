#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavModifierVolume.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::test {

// A small street: ground with its top at y = 0 (40 x 40 m), a sidewalk slab along x whose top
// stands 0.15 m high (a kerb the mesh does not step), z from 2 to 5, marked "SideWalk"; the
// ground strip z from -2 to 2 marked "Road". The surface is built by Build(), after a test has
// added what it needs.
class NavFixture : public ::testing::Test {
protected:
    static constexpr float kWalkTop = 0.15f;
    static constexpr float kDelta = 1.0f / 60.0f;

    void TearDown() override { engine.Shutdown(); }

    Scene& ActiveScene() { return engine.Scenes().ActiveScene(); }

    BoxCollider& Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
        SceneObject& object = ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(centre);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    NavModifierVolume& Volume(const std::string& name, const glm::vec3& centre,
                              const glm::vec3& size, int area) {
        SceneObject& object = ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(centre);
        auto& volume = object.AddComponent<NavModifierVolume>();
        volume.size = size;
        volume.area = area;
        return volume;
    }

    OffMeshLink& Link(const glm::vec3& start, const glm::vec3& end, int area) {
        SceneObject& object = ActiveScene().CreateObject("Link");
        SceneObject& a = ActiveScene().CreateObject("Start", &object.GetTransform());
        SceneObject& b = ActiveScene().CreateObject("End", &object.GetTransform());
        a.GetTransform().SetPosition(start);
        b.GetTransform().SetPosition(end);
        auto& link = object.AddComponent<OffMeshLink>();
        link.startTransform = &a;
        link.endTransform = &b;
        link.area = area;
        return link;
    }

    void Street() {
        Box("Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        Box("SideWalk", {0.0f, kWalkTop - 0.15f, 3.5f}, {20.0f, 0.3f, 3.0f});
        Volume("SideWalkArea", {0.0f, kWalkTop, 3.5f}, {20.0f, 0.4f, 3.0f}, NavAreas::kSideWalk);
        Volume("RoadArea", {0.0f, 0.0f, 0.0f}, {40.0f, 0.4f, 4.0f}, NavAreas::kRoad);
    }

    NavMeshSurface& Build() {
        return ActiveScene().CreateObject("Navigation").AddComponent<NavMeshSurface>();
    }

    NavAgent& Agent(const glm::vec3& at, std::uint32_t mask = NavAreas::kAllAreas) {
        SceneObject& object = ActiveScene().CreateObject("Agent");
        object.GetTransform().SetPosition(at);
        auto& agent = object.AddComponent<NavAgent>();
        agent.radius = 0.3f;
        agent.areaMask = mask;
        return agent;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kDelta);
    }
    // Runs frames until `done` holds or `seconds` have passed; whether it held.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDelta); ++i) {
            if (done()) return true;
            engine.RunFrame(kDelta);
        }
        return done();
    }

    Engine engine;
    PhysicsWorld physics{engine};
};

}  // namespace engine::test
