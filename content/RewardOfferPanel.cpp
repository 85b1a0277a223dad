#include "content/RewardOfferPanel.h"

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/UnlockCharacterPanel.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kBackdrop(0.0f, 0.0f, 0.0f, 0.6f);
const glm::vec4 kSheet(0.1f, 0.12f, 0.16f, 0.95f);
const glm::vec4 kDeclineFace(0.3f, 0.32f, 0.38f, 1.0f);

}  // namespace

game::UnlockCharacterPanel& BuildUnlockCharacterPanel(engine::Scene& scene,
                                                      engine::SceneObject& hudCanvas) {
    UiBuilder ui(scene);
    // The backdrop takes every touch: the choice is the advert or "No thanks".
    engine::Image& backdrop =
        ui.Panel("unlockCharacterPanel", hudCanvas, Layout::Fill(), kBackdrop);
    auto& panel = backdrop.Owner().AddComponent<game::UnlockCharacterPanel>();
    engine::SceneObject& sheet =
        ui.Panel("Sheet", backdrop.Owner(),
                 Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 560.0f}), kSheet)
            .Owner();
    ui.Label("Title", sheet, Layout::At({0.5f, 1.0f}, {0.0f, -80.0f}, {900.0f, 100.0f}),
             "BORROW THIS CAR", 64.0f, engine::FontStyle::Bold, kAccentColor);
    ui.Label("Message", sheet, Layout::At({0.5f, 1.0f}, {0.0f, -180.0f}, {900.0f, 80.0f}),
             "A short advert unlocks it for the trip.", 40.0f, engine::FontStyle::Normal,
             kDimTextColor);
    panel.countdownText =
        &ui.Label("countdownText", sheet, Layout::At({0.5f, 0.5f}, {0.0f, -20.0f}, {900.0f, 90.0f}),
                  "", 56.0f, engine::FontStyle::Bold);
    ui.ButtonTo("nothanksBtn", sheet, Layout::At({0.5f, 0.0f}, {0.0f, 100.0f}, {420.0f, 110.0f}),
                "No thanks", 46.0f, kDeclineFace, &panel, "Nothanks");
    backdrop.Owner().SetActive(false);
    return panel;
}

}  // namespace content
