/*
 * Holds a pixel size of at least one on each side and lets callers read it whether or not a Screen
 * is registered. A refused size leaves the previous one in place.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

bool Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen size {}x{} refused: both sides need at least one pixel", width,
                     height);
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

glm::vec2 Screen::SizeOf(Engine& engine) {
    if (const Screen* screen = engine.Systems().Get<Screen>()) {
        return {static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
    }
    return {static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
}

}  // namespace engine
