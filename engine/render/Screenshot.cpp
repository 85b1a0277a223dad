#include "engine/render/Screenshot.h"

#include <ctime>
#include <string_view>

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/automation/StepTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"

namespace engine {

Screenshot::Picture Screenshot::ReadPixels(unsigned int framebuffer, const glm::ivec2& size) {
    Picture picture;
    if (size.x <= 0 || size.y <= 0) return picture;
    picture.width = size.x;
    picture.height = size.y;
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom; pictures from the top.
    picture.rgba.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&bottomUp[static_cast<std::size_t>(size.y - 1 - y) * row], row,
                    &picture.rgba[static_cast<std::size_t>(y) * row]);
    }
    return picture;
}

bool Screenshot::WritePng(const std::string& path, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        Log::Error("Screenshot: nothing to write to {}", path);
        return false;
    }
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, picture.rgba.data(),
                                picture.width * 4)) {
        Log::Error("Screenshot: could not encode {}", path);
        return false;
    }
    const bool written = Files::WriteAtomic(path, png);
    if (written) Log::Info("Screenshot: wrote {}", path);
    return written;
}

std::string Screenshot::TimestampedName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    return fmt::format("screenshot-{}.png", stamp);
}

void Screenshot::RegisterStep(StepTable& steps) {
    steps.Register(
        "screenshot", StepSchema({{"file", FieldType::Text, true}}), [](StepContext& context) {
            Engine& engine = context.GetEngine();
            Renderer* renderer = engine.Systems().Get<Renderer>();
            if (!renderer || !renderer->EnsureGraphics())
                return context.Fail("there is no renderer that can draw in this run");
            const DataFolder* folder = engine.Systems().Get<DataFolder>();
            if (!folder) return context.Fail("there is no data folder to write the picture to");
            const std::string file = context.Fields().at("file").get<std::string>();
            const std::optional<std::string> path = folder->PathOf(file);
            if (!path) return context.Fail(fmt::format("\"{}\" is not a plain file name", file));
            if (context.FramesRunning() == 0) {
                renderer->RequestScreenshot(*path);
                return StepOutcome::Wait;
            }
            switch (renderer->ScreenshotStatus(*path)) {
                case Renderer::CaptureStatus::Written:
                    return StepOutcome::Done;
                case Renderer::CaptureStatus::Pending:
                    return StepOutcome::Wait;
                case Renderer::CaptureStatus::Failed:
                case Renderer::CaptureStatus::Unknown:
                    break;
            }
            return context.Fail(fmt::format("the picture {} could not be written", *path));
        });
}

}  // namespace engine
