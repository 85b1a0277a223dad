/*
 * Registers the step that saves a rendered frame as a picture. The handler is called once per
 * frame and keeps nothing between calls, so it repeats its checks each time. The call with
 * FramesRunning at 0 places the request; later calls poll the renderer with the same path until
 * the capture is written or has failed.
 */
#include "engine/automation/ScreenshotStep.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/automation/StepTable.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Renderer.h"

namespace engine {

void RegisterScreenshotStep(StepTable& steps) {
    steps.Register(
        "screenshot", StepSchema({{"file", FieldType::Text, true}}), [](StepContext& context) {
            // The schema has already made sure that the field is there and is a non-empty string.
            // The length test below refuses a bare ".png".
            const std::string file = context.Fields().at("file").get<std::string>();
            // Only pictures: any other name could replace the game's own files.
            if (!file.ends_with(".png") || file.size() == 4)
                return context.Fail(fmt::format("\"{}\" is not a .png file name", file));
            Engine& engine = context.GetEngine();
            Renderer* renderer = engine.Systems().Get<Renderer>();
            if (!renderer || !renderer->EnsureGraphics())
                return context.Fail("there is no renderer that can draw in this run");
            const DataFolder* folder = engine.Systems().Get<DataFolder>();
            if (!folder) return context.Fail("there is no data folder to write the picture to");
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
                // Unknown fails the step too, so a request the renderer has no status for cannot
                // keep the script waiting.
                case Renderer::CaptureStatus::Unknown:
                    break;
            }
            return context.Fail(fmt::format("the picture {} could not be written", *path));
        });
}

}  // namespace engine
