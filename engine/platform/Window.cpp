/*
 * Owns an SDL window with its OpenGL context and turns SDL's event queue into calls on the systems
 * registered with the attached engine. Open and Close manage the SDL side, Attach and Detach the
 * engine side, and the two can come in either order because both Open and Attach report the
 * drawable size to the Screen. Each frame the input hook runs PollEvents, which hands events to
 * HandleEvent and its window and controller helpers, then brings the cursor capture in line with
 * the Mouse. A non-null window_ marks the window as open, and a non-null engine_ marks it as
 * attached.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/platform/App.h"
#include "engine/platform/DriverAllocations.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// SDL counts starts and stops per subsystem, so the same mask must go to SDL_InitSubSystem and to
// the matching SDL_QuitSubSystem.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

// Names face buttons by their place on the pad, not their label. Buttons not listed give an empty
// name, which HandleController takes as a reason to drop the event.
std::string_view ControllerButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B:
            return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X:
            return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y:
            return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "select";
        case SDL_CONTROLLER_BUTTON_START:
            return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "dpad/up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "dpad/down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "dpad/left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "dpad/right";
        default:
            return {};
    }
}

// Raw values run from -32768 to 32767, one step further on the negative side. Dividing by 32767
// maps 32767 to exactly 1, while -32768 gives about -1.00003 and is clamped to -1.
float AxisValue(Sint16 raw) {
    return std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
}

}  // namespace

Window::~Window() {
    Close();
}

bool Window::Open(const WindowSettings& settings) {
    // Opening an open window starts over; on a closed one this does nothing.
    Close();
    const DriverAllocations driverAllocations;
    // SDL reads the driver hint when video starts, so it has to be set before SDL_InitSubSystem.
    // The reset keeps an earlier offscreen Open from deciding the driver of a later visible one.
    if (settings.offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Touches are handled as touches; SDL's synthetic mouse events for them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Error("Window: SDL could not start: {}", SDL_GetError());
        return false;
    }
    // These attributes apply to windows and contexts created afterwards, so they must come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // High-DPI support lets the drawable have more pixels than the window has screen units, which
    // is why input positions go through ToPixels.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
    // A zero or negative size is raised to 1.
    const int width = std::max(1, settings.width);
    const int height = std::max(1, settings.height);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, flags);
    // Each failure from here on undoes the earlier steps, so a failed Open leaves window_ null and
    // the subsystem count balanced.
    if (!window_) {
        Log::Error("Window: could not create a {}x{} window: {}", width, height, SDL_GetError());
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error("Window: no OpenGL 3.3 core context: {}", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Missing vsync does not fail Open, and it is logged just when it was asked for.
    if (SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) != 0 && settings.vsync) {
        Log::Info("Window: vsync not available: {}", SDL_GetError());
    }
    // Clears what an earlier Open left. fullscreen_ must be false before SetFullscreen(true),
    // which returns early when the state already matches.
    closeRequested_ = false;
    fullscreen_ = false;
    if (settings.fullscreen) SetFullscreen(true);
    Log::Info("Window: {}x{} on {} ({}, {})", width, height, SDL_GetCurrentVideoDriver(),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // Has no effect while detached; Attach repeats the call for a window opened first.
    UpdateScreen();
    return true;
}

void Window::Close() {
    // Makes a second Close harmless, and lets Open call it without checking.
    if (!window_) return;
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
    captured_ = false;
    // The controller and the context go before the window and the subsystems they depend on. The
    // engine attachment is kept, and PollEvents returns early until the next Open.
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(kSubsystems);
}

void Window::Attach(Engine& engine) {
    // Drops any earlier attachment first, so attaching twice does not leave two hooks polling the
    // same queue.
    Detach();
    engine_ = &engine;
    // The hook holds this, so the window has to stay alive until Detach removes it.
    inputHook_ = engine.AddFrameHook(FramePhase::Input, [this] { PollEvents(); });
    engine.Systems().Add(*this);
    UpdateScreen();
}

void Window::Detach() {
    if (!engine_) return;
    engine_->RemoveFrameHook(inputHook_);
    // Another Window may have taken the registration since, so it is removed just when it still
    // points here.
    if (engine_->Systems().Get<Window>() == this) engine_->Systems().Remove<Window>();
    engine_ = nullptr;
}

// Looked up at each use instead of being cached, so systems can come and go between events. The
// result is null while detached, and callers test it before use.
template <class T>
T* Window::System() const {
    return engine_ ? engine_->Systems().Get<T>() : nullptr;
}

void Window::PollEvents() {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // Runs in frames without events too, since Captured() can change without any input from the
    // system.
    UpdateCapture();
}

void Window::UpdateCapture() {
    const Mouse* mouse = System<Mouse>();
    // Without a Mouse this is false, so a captured cursor is freed once the Mouse is gone.
    const bool wanted = mouse && mouse->Captured();
    if (wanted == captured_) return;
    if (SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE) != 0) {
        // Without relative mode the motion still turns the view; only the cursor shows.
        Log::Info("Window: the cursor cannot be captured here: {}", SDL_GetError());
    }
    // Recorded even when SDL refuses. Otherwise the state would still differ in the next frame,
    // and the request and its log line would repeat every frame.
    captured_ = wanted;
}

void Window::SwapBuffers() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    // SDL's offscreen driver has nothing to swap and so never hands the frame's commands to the
    // driver, which then keeps every frame's buffers queued; flushing lets it retire them.
    glFlush();
}

glm::ivec2 Window::Size() const {
    // Stays zero while the window is closed; ToPixels and UpdateScreen check for that.
    glm::ivec2 size{0};
    if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    if (window_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void Window::SetFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == fullscreen_) return;
    // The desktop variant keeps the display's current mode instead of switching resolution; 0 goes
    // back to a normal window.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Window: could not change fullscreen: {}", SDL_GetError());
        return;
    }
    // Changed after SDL has agreed, so a refused switch leaves IsFullscreen as it was and the next
    // F11 press tries again.
    fullscreen_ = fullscreen;
    UpdateScreen();
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Set whether or not there is an App, so a window used without one can still be asked
            // through CloseRequested.
            closeRequested_ = true;
            if (App* app = System<App>()) app->RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            // Auto-repeat is dropped before anything else; otherwise holding F11 would keep
            // flipping fullscreen and held keys would send further presses.
            if (event.key.repeat) break;
            // The key is still passed on, so Keyboard also sees "f11".
            if (down && event.key.keysym.scancode == SDL_SCANCODE_F11) SetFullscreen(!fullscreen_);
            const std::string_view name = KeyName(event.key.keysym.scancode);
            Keyboard* keyboard = System<Keyboard>();
            if (keyboard && !name.empty()) keyboard->SetKey(name, down);
            break;
        }
        case SDL_MOUSEMOTION:
            // Motion that SDL makes up from touches carries this id; the finger cases below
            // already cover it.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // While captured, motion goes to the Mouse as a distance and the Pointer is left
            // alone. Otherwise it goes to the Pointer as a position.
            if (Mouse* mouse = System<Mouse>(); mouse && mouse->Captured()) {
                // Looking around: the cursor stays where it was, hidden.
                const glm::vec2 scale = ToPixels(1.0f, 1.0f);
                // ToPixels(1, 1) is the number of pixels per window unit. With a 1280 wide window
                // and a 2560 wide drawable it is 2, so a motion of 5 is added as 10.
                mouse->AddMotion(glm::vec2(static_cast<float>(event.motion.xrel),
                                           static_cast<float>(event.motion.yrel)) *
                                 scale);
            } else if (Pointer* pointer = System<Pointer>()) {
                const glm::vec2 pixel = ToPixels(static_cast<float>(event.motion.x),
                                                 static_cast<float>(event.motion.y));
                pointer->SetPosition(pixel.x, pixel.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button != SDL_BUTTON_LEFT) {
                Mouse* mouse = System<Mouse>();
                // Extra buttons, such as side buttons, get an empty name and are ignored.
                const std::string_view name =
                    event.button.button == SDL_BUTTON_RIGHT    ? "rightButton"
                    : event.button.button == SDL_BUTTON_MIDDLE ? "middleButton"
                                                               : "";
                if (mouse && !name.empty())
                    mouse->SetButton(name, event.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            if (Pointer* pointer = System<Pointer>()) {
                const glm::vec2 pixel = ToPixels(static_cast<float>(event.button.x),
                                                 static_cast<float>(event.button.y));
                // The position goes first so the press or release counts where the click happened,
                // not where the last motion event left the pointer.
                pointer->SetPosition(pixel.x, pixel.y);
                pointer->SetDown(event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            if (Mouse* mouse = System<Mouse>()) {
                // With flipped ("natural") scrolling SDL reports the opposite sign, so multiplying
                // by -1 brings both modes to the same direction.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                mouse->AddScroll(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Pointer* pointer = System<Pointer>();
            if (!pointer) break;
            const long long finger = static_cast<long long>(event.tfinger.fingerId);
            // The first finger down owns the pointer until it lifts. If a second finger lands
            // meanwhile, its events are skipped, and it does not take over when the first one
            // lifts; the next new touch does.
            if (event.type == SDL_FINGERDOWN && primaryFinger_ < 0) primaryFinger_ = finger;
            if (finger != primaryFinger_) break;
            // Finger positions are fractions of the window.
            const glm::vec2 size = DrawableSize();
            // Scaled straight to the drawable, so ToPixels is not needed: 0.5 across a 2560 pixel
            // drawable is 1280. As the position is set first, a press or release happens at the
            // finger's latest place.
            pointer->SetPosition(event.tfinger.x * size.x, event.tfinger.y * size.y);
            if (event.type == SDL_FINGERDOWN) pointer->SetDown(true);
            if (event.type == SDL_FINGERUP) {
                pointer->SetDown(false);
                primaryFinger_ = -1;
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            HandleController(event);
            break;
        default:
            break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // Minimising can bring both events, and each one is forwarded, so NotifyPause may get the
        // same value twice in a row.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false);
            break;
        // SDL sends this for size changes made by the program as well as by the user, unlike
        // SDL_WINDOWEVENT_RESIZED.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreen();
            break;
        // Closing the last window makes SDL queue SDL_QUIT as well, so RequestQuit can be called
        // twice for one click.
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            if (App* app = System<App>()) app->RequestQuit();
            break;
        default:
            break;
    }
}

// Keeps at most one controller open and mirrors it to the Gamepad. controller_ is tracked even
// when no Gamepad is registered, so the connection calls are guarded separately.
void Window::HandleController(const SDL_Event& event) {
    Gamepad* gamepad = System<Gamepad>();
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The first pad plugged in plays; others wait until it goes.
            if (controller_) break;
            // In the added event, which is a device index, as SDL_GameControllerOpen expects; in
            // the removed event it is an instance id.
            controller_ = SDL_GameControllerOpen(event.cdevice.which);
            if (controller_) {
                Log::Info("Window: gamepad \"{}\" connected", SDL_GameControllerName(controller_));
                if (gamepad) gamepad->SetConnected(true);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            if (!controller_) break;
            SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller_);
            // Compares instance ids, so unplugging a pad that was merely waiting does not
            // disconnect the one in play.
            if (SDL_JoystickInstanceID(joystick) != event.cdevice.which) break;
            SDL_GameControllerClose(controller_);
            controller_ = nullptr;
            if (gamepad) gamepad->SetConnected(false);
            Log::Info("Window: gamepad disconnected");
            // Another pad still plugged in takes over.
            for (int index = 0; index < SDL_NumJoysticks() && !controller_; ++index) {
                // Joysticks without a controller mapping are passed over, and the loop ends at the
                // first pad that opens.
                if (SDL_IsGameController(index)) controller_ = SDL_GameControllerOpen(index);
            }
            // The Gamepad has already been told of the disconnection, so a takeover reaches it as
            // a disconnect followed by a new connect.
            if (controller_ && gamepad) gamepad->SetConnected(true);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::string_view name = ControllerButtonName(event.cbutton.button);
            if (gamepad && !name.empty())
                gamepad->SetButton(name, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (!gamepad || !controller_) break;
            // Any axis event reads all six axes afresh, so both halves of a stick are set together
            // even though SDL reports one axis per event. Triggers rest at 0, so they come out
            // between 0 and 1.
            const auto axis = [this](SDL_GameControllerAxis which) {
                return AxisValue(SDL_GameControllerGetAxis(controller_, which));
            };
            // SDL's stick y grows downwards; the game's grows upwards.
            gamepad->SetLeftStick(
                {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
            gamepad->SetRightStick(
                {axis(SDL_CONTROLLER_AXIS_RIGHTX), -axis(SDL_CONTROLLER_AXIS_RIGHTY)});
            gamepad->SetLeftTrigger(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
            gamepad->SetRightTrigger(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
            break;
        }
        default:
            break;
    }
}

glm::vec2 Window::ToPixels(float x, float y) const {
    const glm::vec2 size = Size();
    const glm::vec2 drawable = DrawableSize();
    // Avoids dividing by zero, as happens with a closed window, and returns the input unchanged.
    // Normally, in a 1280x720 window with a 2560x1440 drawable, (100, 50) becomes (200, 100).
    if (size.x <= 0.0f || size.y <= 0.0f) return {x, y};
    return {x * drawable.x / size.x, y * drawable.y / size.y};
}

void Window::UpdateScreen() {
    Screen* screen = System<Screen>();
    if (!screen || !window_) return;
    const glm::ivec2 size = DrawableSize();
    // A drawable with no area is not passed on, so the Screen keeps its last usable size.
    if (size.x > 0 && size.y > 0) screen->SetSize(size.x, size.y);
}

void Window::SetPaused(bool paused) {
    if (App* app = System<App>()) app->NotifyPause(paused);
}

// The table is indexed by scancode and built once, on the first call; slots not filled below stay
// empty. The views point at string literals, so a returned name stays valid for the whole run.
// Scancodes stand for physical key positions, so the names follow the US layout whatever layout is
// active.
std::string_view Window::KeyName(int scancode) {
    static const std::array<std::string_view, SDL_NUM_SCANCODES> names = [] {
        std::array<std::string_view, SDL_NUM_SCANCODES> table{};
        static constexpr std::string_view kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                        "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                        "s", "t", "u", "v", "w", "x", "y", "z"};
        // Relies on SDL numbering the letters without gaps; the digit, function key and numpad
        // loops use the same property.
        for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = kLetters[i];
        static constexpr std::string_view kDigits[] = {"1", "2", "3", "4", "5",
                                                       "6", "7", "8", "9", "0"};
        // The zero comes last because SDL places SDL_SCANCODE_0 after SDL_SCANCODE_9. The numpad
        // run is ordered the same way.
        for (int i = 0; i < 10; ++i) table[SDL_SCANCODE_1 + i] = kDigits[i];
        static constexpr std::string_view kFunctions[] = {"f1", "f2", "f3", "f4",  "f5",  "f6",
                                                          "f7", "f8", "f9", "f10", "f11", "f12"};
        for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = kFunctions[i];
        static constexpr std::string_view kNumpad[] = {"numpad1", "numpad2", "numpad3", "numpad4",
                                                       "numpad5", "numpad6", "numpad7", "numpad8",
                                                       "numpad9", "numpad0"};
        for (int i = 0; i < 10; ++i) table[SDL_SCANCODE_KP_1 + i] = kNumpad[i];
        // Keys outside those runs are paired one by one. A new name needs just an entry here, and
        // it must match the spelling that binding paths use.
        const std::pair<SDL_Scancode, std::string_view> named[] = {
            {SDL_SCANCODE_RETURN, "enter"},
            {SDL_SCANCODE_ESCAPE, "escape"},
            {SDL_SCANCODE_BACKSPACE, "backspace"},
            {SDL_SCANCODE_TAB, "tab"},
            {SDL_SCANCODE_SPACE, "space"},
            {SDL_SCANCODE_MINUS, "minus"},
            {SDL_SCANCODE_EQUALS, "equals"},
            {SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
            {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
            {SDL_SCANCODE_BACKSLASH, "backslash"},
            {SDL_SCANCODE_SEMICOLON, "semicolon"},
            {SDL_SCANCODE_APOSTROPHE, "quote"},
            {SDL_SCANCODE_GRAVE, "backquote"},
            {SDL_SCANCODE_COMMA, "comma"},
            {SDL_SCANCODE_PERIOD, "period"},
            {SDL_SCANCODE_SLASH, "slash"},
            {SDL_SCANCODE_CAPSLOCK, "capsLock"},
            {SDL_SCANCODE_PRINTSCREEN, "printScreen"},
            {SDL_SCANCODE_SCROLLLOCK, "scrollLock"},
            {SDL_SCANCODE_PAUSE, "pause"},
            {SDL_SCANCODE_INSERT, "insert"},
            {SDL_SCANCODE_HOME, "home"},
            {SDL_SCANCODE_PAGEUP, "pageUp"},
            {SDL_SCANCODE_DELETE, "delete"},
            {SDL_SCANCODE_END, "end"},
            {SDL_SCANCODE_PAGEDOWN, "pageDown"},
            {SDL_SCANCODE_RIGHT, "rightArrow"},
            {SDL_SCANCODE_LEFT, "leftArrow"},
            {SDL_SCANCODE_DOWN, "downArrow"},
            {SDL_SCANCODE_UP, "upArrow"},
            {SDL_SCANCODE_NUMLOCKCLEAR, "numLock"},
            {SDL_SCANCODE_KP_DIVIDE, "numpadDivide"},
            {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"},
            {SDL_SCANCODE_KP_MINUS, "numpadMinus"},
            {SDL_SCANCODE_KP_PLUS, "numpadPlus"},
            {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
            {SDL_SCANCODE_KP_PERIOD, "numpadPeriod"},
            {SDL_SCANCODE_APPLICATION, "contextMenu"},
            {SDL_SCANCODE_LCTRL, "leftCtrl"},
            {SDL_SCANCODE_LSHIFT, "leftShift"},
            {SDL_SCANCODE_LALT, "leftAlt"},
            {SDL_SCANCODE_LGUI, "leftMeta"},
            {SDL_SCANCODE_RCTRL, "rightCtrl"},
            {SDL_SCANCODE_RSHIFT, "rightShift"},
            {SDL_SCANCODE_RALT, "rightAlt"},
            {SDL_SCANCODE_RGUI, "rightMeta"},
        };
        for (const auto& [code, name] : named) table[code] = name;
        return table;
    }();
    // Checked before the cast, which would turn a negative scancode into a huge index.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return {};
    return names[static_cast<std::size_t>(scancode)];
}

}  // namespace engine
