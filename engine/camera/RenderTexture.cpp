/*
 * Checks the size of a new render texture and numbers it.
 */
#include "engine/camera/RenderTexture.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("RenderTexture: size {}x{} is not positive", width, height);
        return nullptr;
    }
    // Ids count up from 1 across all engines; a refused size uses none.
    static std::atomic<std::uint64_t> next{1};
    return std::shared_ptr<RenderTexture>(new RenderTexture(next.fetch_add(1), {width, height}));
}

}  // namespace engine
