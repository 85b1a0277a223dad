#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

// An engine with a 1280x720 screen, a pointer device, an event system and helpers that build
// interface trees.
class UiFixture : public ::testing::Test {
public:
    UiFixture() {
        screen.SetSize(1280, 720);
        engine.Systems().Add(screen);
    }

    Scene& ActiveScene() { return engine.Scenes().ActiveScene(); }

    // A root overlay whose reference resolution is the screen's, so canvas units are pixels.
    Canvas& MakeCanvas(const char* name = "Canvas", int sortOrder = 0) {
        SceneObject& object = ActiveScene().CreateObject(name);
        object.AddComponent<RectTransform>();
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.referenceResolution = {1280.0f, 720.0f};
        canvas.sortOrder = sortOrder;
        canvas.Fit();
        return canvas;
    }

    // An element with point anchors at `anchor`, centred pivot, at `position` from the anchor.
    RectTransform& MakeRect(const char* name, Component& parent, glm::vec2 position, glm::vec2 size,
                            glm::vec2 anchor = {0.5f, 0.5f}) {
        SceneObject& object = ActiveScene().CreateObject(name, &parent.GetTransform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // An image that receives touches.
    Image& MakePanel(const char* name, Component& parent, glm::vec2 position, glm::vec2 size) {
        return MakeRect(name, parent, position, size).Owner().AddComponent<Image>();
    }

    // A button with a touchable image and a click counter.
    Button& MakeButton(const char* name, Component& parent, glm::vec2 position, glm::vec2 size,
                       int& clicks) {
        Image& image = MakePanel(name, parent, position, size);
        Button& button = image.Owner().AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // A tap in screen pixels, origin bottom-left.
    void Tap(glm::vec2 at) {
        events.PointerDown(EventSystem::kScriptPointer, at);
        events.PointerUp(EventSystem::kScriptPointer, at);
    }

    // The pointer joins the frames before the event system, which then reads the pointer's
    // state of the same frame.
    Engine& EngineWithPointer() {
        pointer.Attach(engine);
        return engine;
    }

    Screen screen;  // outlives the engine, which may still read it while shutting down
    Engine engine;
    Pointer pointer;
    EventSystem events{EngineWithPointer()};
};

}  // namespace engine
