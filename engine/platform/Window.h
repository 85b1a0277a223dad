#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"

struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title = "Prowl";
    int width = 1280;  // pixels
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    // No visible window: SDL's offscreen driver renders through EGL without a display server.
    // Tests and headless screenshots use it.
    bool offscreen = false;
};

// The game's window and its OpenGL 3.3 core context. While attached to an engine it polls the
// system's events in each frame's input phase and passes them on to the devices, the app and
// the screen it finds in engine.Systems(): keys to Keyboard (by binding-path names), the mouse
// and touches to Pointer (left clicks arrive as touches), the other mouse buttons, the wheel and
// the motion of a captured mouse to Mouse (whose Captured() it applies to the system's cursor
// after each poll), the first game controller plugged in to Gamepad (another one takes over when
// it is pulled out), close to App::RequestQuit, focus loss and minimising to App::NotifyPause,
// and size changes to Screen. F11 toggles fullscreen. Main thread only; one window at a time.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its context current. False (logged) when SDL or the GL context
    // cannot be had; the window then stays closed.
    bool Open(const WindowSettings& settings);
    void Close();
    [[nodiscard]] bool IsOpen() const { return window_ != nullptr; }

    // Joins `engine`'s input phase and registers as its Window system.
    void Attach(Engine& engine);
    void Detach();

    // Reads every pending event; the input hook calls it each frame.
    void PollEvents();
    void SwapBuffers();

    // In screen coordinates, and in framebuffer pixels (they differ on high-density displays).
    [[nodiscard]] glm::ivec2 Size() const;
    [[nodiscard]] glm::ivec2 DrawableSize() const;
    void SetFullscreen(bool fullscreen);
    [[nodiscard]] bool IsFullscreen() const { return fullscreen_; }
    // True once the user asked to close the window (also passed to App when there is one).
    [[nodiscard]] bool CloseRequested() const { return closeRequested_; }

    // The name a binding path uses for a key of this scancode ("w", "space", "leftShift",
    // "f3", ...), or empty for keys the game has no name for.
    [[nodiscard]] static std::string_view KeyName(int scancode);

private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleController(const SDL_Event& event);
    // Window coordinates to framebuffer pixels, which the pointer and the screen count in.
    [[nodiscard]] glm::vec2 ToPixels(float x, float y) const;
    void UpdateScreen();
    // Captures or frees the cursor as the Mouse asks.
    void UpdateCapture();
    void SetPaused(bool paused);
    template <class T>
    [[nodiscard]] T* System() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool closeRequested_ = false;
    bool captured_ = false;
    _SDL_GameController* controller_ = nullptr;
    long long primaryFinger_ = -1;  // the touch that drives the pointer, -1 for none
    Engine* engine_ = nullptr;
    Engine::HookId inputHook_ = 0;
};

}  // namespace engine
