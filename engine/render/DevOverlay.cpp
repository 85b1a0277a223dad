/*
 * Keeps a rolling record of frame times and, while shown, rebuilds one Dear ImGui window each
 * frame from that record, the render stats and the added panels. Init creates the context and its
 * GL backend; until it has succeeded, Frame still records times and follows the toggle key but
 * draws nothing. Panels are kept in the order they were added and drawn inside the same window.
 */
#include "engine/render/DevOverlay.h"

#include <algorithm>
#include <numeric>

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/render/Renderer.h"

namespace engine {

DevOverlay::~DevOverlay() {
    if (!context_) return;
    // The backend shuts down through the current context and keeps its state there, so the context
    // is made current first and destroyed last.
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(context_);
}

bool DevOverlay::Init() {
    if (context_) return true;
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // No layout file: the overlay must not write into the working folder.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Log::Error("DevOverlay: Dear ImGui's GL backend did not start");
        // A null context is what marks the overlay as not started: Frame and the destructor then
        // do nothing with Dear ImGui, and Init may be called again.
        ImGui::DestroyContext(context_);
        context_ = nullptr;
        return false;
    }
    return true;
}

UiRect DevOverlay::Area(const glm::vec2& size) {
    // Fractions of the screen, from its top-left corner.
    constexpr glm::vec2 kTopLeft{0.19f, 0.135f};
    constexpr glm::vec2 kExtent{0.23f, 0.235f};
    // On a 1280 by 720 screen this gives x from 243.2 to 537.6 and y from 453.6 to 622.8, measured
    // upwards.
    return {{kTopLeft.x * size.x, (1.0f - kTopLeft.y - kExtent.y) * size.y},
            {(kTopLeft.x + kExtent.x) * size.x, (1.0f - kTopLeft.y) * size.y}};
}

void DevOverlay::AddPanel(std::string title, std::function<void()> draw) {
    panels_.push_back({std::move(title), std::move(draw)});
}

void DevOverlay::Frame(Engine& engine, const glm::ivec2& size, float realDelta,
                       const RenderStats& stats) {
    // A ring of the last 120 times, in milliseconds. It is written before the early return, so the
    // history is already there when the overlay opens.
    frameMs_[frameIndex_++ % frameMs_.size()] = realDelta * 1000.0f;
    const Keyboard* keyboard = engine.Systems().Get<Keyboard>();
    // Read before the visibility test, or the key could hide the overlay but not bring it back.
    if (keyboard && keyboard->WasPressedThisFrame("f3")) visible_ = !visible_;
    if (!visible_ || !context_ || size.x <= 0 || size.y <= 0) return;

    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
    // Dear ImGui requires a time step above zero.
    io.DeltaTime = std::max(realDelta, 1e-4f);
    if (const Pointer* pointer = engine.Systems().Get<Pointer>()) {
        io.MousePos = ImVec2(pointer->Position().x, pointer->Position().y);
        io.MouseDown[0] = pointer->IsDown();
    }
    // Laid out for a 720-pixel-high screen, like the game's display.
    io.FontGlobalScale = static_cast<float>(size.y) / 720.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    const UiRect area = Area(glm::vec2(size));
    // Dear ImGui measures y down from the top, so the area's upper edge becomes the window's
    // position: 720 - 622.8 = 97.2.
    ImGui::SetNextWindowPos(ImVec2(area.min.x, static_cast<float>(size.y) - area.max.y),
                            ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(area.Size().x, area.Size().y), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.75f);
    ImGui::Begin("Developer (F3)", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    // Averages only the slots written so far, so the zeros of an unfilled ring do not pull the
    // figure down.
    const std::size_t filled = std::min(frameIndex_, frameMs_.size());
    const float average =
        std::accumulate(frameMs_.begin(), frameMs_.begin() + static_cast<long>(filled), 0.0f) /
        static_cast<float>(std::max<std::size_t>(filled, 1));
    ImGui::Text("frame %.2f ms (%.0f fps)", average, average > 0.0f ? 1000.0f / average : 0.0f);
    // The next slot to be overwritten holds the oldest time, so starting there plots the ring from
    // oldest to newest.
    ImGui::PlotLines("##frames", frameMs_.data(), static_cast<int>(frameMs_.size()),
                     static_cast<int>(frameIndex_ % frameMs_.size()), nullptr, 0.0f, 50.0f,
                     ImVec2(-1.0f, 40.0f * io.FontGlobalScale));
    ImGui::Text("draw calls %d (ui %d)", stats.drawCalls, stats.uiDrawCalls);
    ImGui::Text("triangles %d", stats.triangles);
    ImGui::Text("meshes drawn %d, culled %d", stats.renderersDrawn, stats.renderersCulled);
    ImGui::Text("lights %d, shadow casters %d", stats.localLights, stats.shadowCasters);
    for (const Panel& panel : panels_) {
        if (ImGui::CollapsingHeader(panel.title.c_str())) panel.draw();
    }
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
