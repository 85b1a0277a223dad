/*
 * Gives the character tests an engine with physics that they step by hand, and builders for
 * ground, links, characters, the player and the camera. A test lays its ground, builds the mesh,
 * places characters and then lets time pass through Frames or Seconds. While the fixture lives it
 * listens to PoliceAI's event and keeps the reported positions in `reports`, which tests read and
 * clear.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavModifierVolume.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/npc/AISpawner.h"
#include "game/npc/OutdoorAI.h"
#include "game/npc/PoliceAI.h"

namespace game::test {

// An engine with physics, helpers for small sidewalk scenes with their own navigation mesh, a
// plain pedestrian template (the model is an empty object with a "Walk" animator), and a count
// of the reports sent to the police.
class NpcFixture : public ::testing::Test {
protected:
    static constexpr float kDelta = 1.0f / 60.0f;
    static constexpr float kWalkTop = 0.15f;

    // The seed goes to the engine, so a test can vary the random draws by passing another. The
    // listener holds `this` and therefore has to be removed before the fixture is gone.
    explicit NpcFixture(std::uint64_t seed = 7) : engine(engine::EngineSettings{seed}) {
        reportListener_ = PoliceAI::OnSuspiciousActivity.Add(
            [this](const glm::vec3& at) { reports.push_back(at); });
    }
    ~NpcFixture() override {
        // Shutdown comes first, while the physics world and the listener still exist. The event
        // belongs to PoliceAI and outlives this fixture, so a listener left behind would write
        // into a destroyed vector in a later test.
        engine.Shutdown();
        PoliceAI::OnSuspiciousActivity.Remove(reportListener_);
    }

    engine::Scene& ActiveScene() { return engine.Scenes().ActiveScene(); }

    engine::BoxCollider& Box(const std::string& name, const glm::vec3& centre,
                             const glm::vec3& size) {
        engine::SceneObject& object = ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(centre);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // A slab whose top is a sidewalk (or another navigation area) at `top`, `size` across on the
    // ground plan.
    void Walk(const std::string& name, const glm::vec2& centre, const glm::vec2& size,
              float top = kWalkTop, int area = engine::NavAreas::kSideWalk) {
        // The slab is 1 m thick, so its centre lies 0.5 below the top: a top at 0.15 gives a
        // centre at -0.35.
        engine::BoxCollider& slab =
            Box(name, {centre.x, top - 0.5f, centre.y}, {size.x, 1.0f, size.y});
        auto& volume = slab.Owner().AddComponent<engine::NavModifierVolume>();
        volume.size = {size.x, 0.4f, size.y};
        // Relative to the slab's centre, so 0.5 is its top face. The volume reaches 0.2 to either
        // side of it: from -0.05 to 0.35 for a top at 0.15.
        volume.centre = {0.0f, 0.5f, 0.0f};
        volume.area = area;
    }

    void Link(const glm::vec3& start, const glm::vec3& end) {
        engine::SceneObject& object = ActiveScene().CreateObject("Link");
        // The parent stays at the origin, so the ends can be given in scene coordinates.
        engine::SceneObject& a = ActiveScene().CreateObject("A", &object.GetTransform());
        engine::SceneObject& b = ActiveScene().CreateObject("B", &object.GetTransform());
        a.GetTransform().SetPosition(start);
        b.GetTransform().SetPosition(end);
        auto& link = object.AddComponent<engine::OffMeshLink>();
        link.startTransform = &a;
        link.endTransform = &b;
        // One of the two areas in a pedestrian's mask, beside the sidewalk, so pedestrians may
        // cross the link.
        link.area = engine::NavAreas::kWalkAndRoad;
    }

    // Call it after the ground and links are laid and before characters are placed.
    engine::NavMeshSurface& BuildMesh() {
        return ActiveScene().CreateObject("Navigation").AddComponent<engine::NavMeshSurface>();
    }

    static engine::Template Model() {
        return engine::Template("Model", [](engine::SceneObject& root) {
            // Made anew for each model built, so characters do not share a controller. Sit and
            // Scared are there for house residents.
            auto controller = std::make_shared<engine::AnimatorController>("Person");
            for (const char* name : {"Walk", "Sit", "Scared"})
                controller->AddParameter(name, engine::AnimatorParameterType::Bool);
            root.AddComponent<engine::Animator>(std::move(controller));
        });
    }

    static engine::Template Pedestrian() {
        return engine::Template("Pedestrian", [](engine::SceneObject& root) {
            auto& way = root.AddComponent<engine::BoxCollider>();
            way.SetIsTrigger(true);
            // With the centre below, the trigger runs from 0.2 m behind the origin to 1.3 m ahead,
            // 0.5 m to either side and from the ground up to 1.8 m. A player 0.6 m in front is
            // inside it.
            way.SetSize({1.0f, 1.8f, 1.5f});
            way.SetCentre({0.0f, 0.9f, 0.55f});
            root.AddComponent<engine::NavAgent>().radius = 0.3f;
            auto& walker = root.AddComponent<OutdoorAI>();
            walker.boysModelTemplates = {Model()};
            walker.girlsModelTemplates = {Model()};
        });
    }

    // A pedestrian placed and started as the spawner does it, facing `facing`.
    OutdoorAI& Place(const glm::vec3& at, const glm::vec3& facing) {
        engine::SceneObject& object = engine.Instantiate(Pedestrian(), nullptr);
        // Off while it is moved and turned, so that it is switched on already in its place.
        object.SetActive(false);
        object.GetTransform().SetPosition(at);
        object.GetTransform().LookAt(at + facing);
        object.SetActive(true);
        auto& walker = *object.GetComponent<OutdoorAI>();
        // Called by hand, as no spawner is there to do it, and after the object is on.
        walker.OnActivated();
        return walker;
    }

    // The player's stand-in: a character capsule tagged "Player", far away until moved.
    engine::SceneObject& Player() {
        engine::SceneObject& player = ActiveScene().CreateObject("Player");
        player.SetTag("Player");
        // Height 1 goes with feet on the ground; z = -100 is well off the test grounds.
        player.GetTransform().SetPosition({0.0f, 1.0f, -100.0f});
        player.AddComponent<engine::CharacterCollider>();
        return player;
    }

    // The main camera: every distance to the player is measured to it.
    engine::SceneObject& Eye(const glm::vec3& at = {0.0f, 1.6f, -100.0f}) {
        engine::SceneObject& eye = ActiveScene().CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition(at);
        eye.AddComponent<engine::Camera>();
        return eye;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kDelta);
    }
    // Rounds to the nearest frame. 0.1 s is 6 frames, and without the added half a quotient just
    // under 6 would be cut to 5.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDelta + 0.5f)); }

    // Declared before the physics world, which is built from it; members are destroyed in reverse,
    // so the engine also outlives it.
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    std::vector<glm::vec3> reports;

private:
    engine::Notice<glm::vec3>::ListenerId reportListener_ = 0;
};

}  // namespace game::test
