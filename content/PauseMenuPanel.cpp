#include "content/PauseMenuPanel.h"

#include <string>

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/PauseMenuHandler.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

constexpr glm::vec2 kButtonSize{560.0f, 110.0f};

}  // namespace

game::PauseMenuHandler& BuildPauseMenuPanel(engine::Scene& scene, engine::SceneObject& hudCanvas) {
    UiBuilder ui(scene);
    engine::SceneObject& root = ui.Element("pauseMenu", hudCanvas, Layout::Fill());
    auto& handler = root.AddComponent<game::PauseMenuHandler>();
    // The backdrop takes every touch, so nothing behind the menu reacts while it is open.
    engine::Image& backdrop = ui.Panel("pauseMenuPnl", root, Layout::Fill(), kBackdropColor);
    handler.pauseMenuPnl = &backdrop.Owner();
    engine::Image& sheet =
        ui.Panel("Sheet", backdrop.Owner(),
                 Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 820.0f}), kSheetColor);
    ui.Label("Title", sheet.Owner(), Layout::At({0.5f, 1.0f}, {0.0f, -90.0f}, {700.0f, 110.0f}),
             "PAUSED", 72.0f, engine::FontStyle::Bold, kAccentColor);

    struct Entry {
        const char* name;
        const char* caption;
        const char* method;
        glm::vec4 face;
    };
    const Entry entries[] = {
        {"resumeBtn", "RESUME", "ResumeGame", kAccentColor},
        {"pauseSettingsBtn", "SETTINGS", "OpenSettings", kControlColor},
        {"pauseMainMenuBtn", "MAIN MENU", "GotoMainMenu", kControlColor},
        {"quitBtn", "QUIT", "QuitGame", kCloseColor},
    };
    float y = 150.0f;
    for (const Entry& entry : entries) {
        ui.ButtonTo(entry.name, sheet.Owner(), Layout::At({0.5f, 0.5f}, {0.0f, y}, kButtonSize),
                    entry.caption, 48.0f, entry.face, &handler, entry.method);
        y -= 150.0f;
    }
    backdrop.Owner().SetActive(false);
    return handler;
}

}  // namespace content
