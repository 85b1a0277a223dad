#pragma once

#include <glm/glm.hpp>

namespace engine {

class Engine;

// The screen the interface is laid out on, in pixels. The host registers one in
// engine.Systems() and keeps it at the window's size (or at `--size` when headless); without
// one the interface lays out on the default virtual screen. Main thread only.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    // Refuses (with a warning) a size below one pixel on either side.
    bool SetSize(int width, int height);

    // The engine's registered screen size, or the default one.
    [[nodiscard]] static glm::vec2 SizeOf(Engine& engine);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace engine
