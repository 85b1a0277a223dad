#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

struct ImGuiContext;

namespace engine {

class Engine;
struct RenderStats;

// The developer overlay (Dear ImGui), toggled with F3: frame times, draw calls and the panels
// other systems add (physics and navigation views). Fed by the engine's Keyboard and Pointer,
// drawn last over the frame in a fixed part of the screen (see Area), its text scaled with the
// screen's height. Needs the GL context current between Init and destruction. Main thread only.
class DevOverlay {
public:
    DevOverlay() = default;
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    bool Init();
    [[nodiscard]] bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // A collapsible section; `draw` makes Dear ImGui calls and runs only while it is open.
    void AddPanel(std::string title, std::function<void()> draw);

    // Where the overlay draws on a screen of `size` pixels (y up from the bottom-left): left of
    // the middle, below the top row of controls, where the game's display has no control or
    // gauge on foot or at the wheel. Longer contents scroll inside it.
    [[nodiscard]] static UiRect Area(const glm::vec2& size);

    // Reads F3 and, while visible, draws into the bound framebuffer of `size` pixels.
    void Frame(Engine& engine, const glm::ivec2& size, float realDelta, const RenderStats& stats);

private:
    struct Panel {
        std::string title;
        std::function<void()> draw;
    };

    ImGuiContext* context_ = nullptr;
    bool visible_ = false;
    std::vector<Panel> panels_;
    std::array<float, 120> frameMs_{};
    std::size_t frameIndex_ = 0;
};

}  // namespace engine
