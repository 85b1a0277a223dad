#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Screen.h"

namespace game::test {

// A terrain editor of type T on an engine with physics, a 1280x720 screen, the mouse and the
// keyboard, and a main camera high above the middle of a ten-unit grid looking straight down.
// Start() runs the editor's first frame, which builds its mesh.
template <class T>
class TerrainFixture : public testing::Test {
protected:
    static constexpr float kDelta = 1.0f / 60.0f;
    static constexpr glm::vec3 kAbove{5.0f, 10.0f, 5.0f};

    TerrainFixture() {
        engine.Systems().Add(screen);
        pointer.Attach(engine);
        mouse.Attach(engine);
        keyboard.Attach(engine);
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition(kAbove);
        cameraObject.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        editor = &scene.CreateObject("Editor").AddComponent<T>();
        editor->rotationX = 90.0f;
    }
    ~TerrainFixture() override {
        engine.Shutdown();
        keyboard.Detach();
        mouse.Detach();
        pointer.Detach();
    }

    void Start() { Frames(1); }
    void Frames(int count, float delta = kDelta) {
        for (int i = 0; i < count; ++i) engine.RunFrame(delta);
    }
    // The pointer over the screen point where the camera sees `world`.
    void PointAt(const glm::vec3& world) {
        const glm::vec3 screenPoint = camera->WorldToScreenPoint(world);
        pointer.SetPosition(screenPoint.x, static_cast<float>(screen.Height()) - screenPoint.y);
    }
    // A press and release on `world`, a frame each.
    void ClickAt(const glm::vec3& world) {
        PointAt(world);
        pointer.SetDown(true);
        Frames(1);
        pointer.SetDown(false);
        Frames(1);
    }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::Screen screen;
    engine::Pointer pointer;
    engine::Mouse mouse;
    engine::Keyboard keyboard;
    engine::Camera* camera = nullptr;
    T* editor = nullptr;
};

}  // namespace game::test
