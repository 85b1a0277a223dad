#include "content/HandSlotsPanel.h"

#include <array>
#include <string>

#include "content/PlainFaces.h"
#include "content/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/ui/CanvasManager.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

constexpr int kSlotCount = 3;
constexpr float kSlotSize = 170.0f;
constexpr float kSlotGap = 20.0f;
constexpr float kIconInset = 22.0f;
constexpr float kButtonSize = 190.0f;
constexpr float kCaptionSize = 34.0f;
constexpr float kSmallCaptionSize = 28.0f;
constexpr float kCaptionHeight = 50.0f;
const glm::vec4 kStripBack(0.05f, 0.06f, 0.08f, 0.85f);
const glm::vec4 kCloseFace(0.55f, 0.16f, 0.14f, 0.95f);

// Square faces, drawn untinted: the slot frames chosen and not, and the hand button pressed and
// released.
constexpr PlainFace kSlotChosen{"handslot_chosen", {242, 179, 51, 255}};
constexpr PlainFace kSlotPlain{"handslot_plain", {46, 51, 66, 235}};
constexpr PlainFace kHandPressed{"handbtn_pressed", {196, 132, 30, 230}};
constexpr PlainFace kHandReleased{"handbtn_released", {26, 31, 41, 140}};
constexpr std::array<PlainFace, 4> kFaces{kSlotChosen, kSlotPlain, kHandPressed, kHandReleased};

engine::Image& SpriteFace(engine::Image& image, const char* sprite) {
    image.color = glm::vec4(1.0f);
    image.sprite = sprite;
    return image;
}

}  // namespace

game::InHandInventoryHandlerNew& BuildHandSlotsPanel(engine::Scene& scene,
                                                     engine::SceneObject& hudCanvas) {
    ProvidePlainFaces(scene.GetEngine(), kFaces);
    UiBuilder ui(scene);
    game::CanvasManager* display = scene.FindObjectOfType<game::CanvasManager>(true);
    if (!display) engine::Log::Warning("No CanvasManager: the hand-slot buttons do nothing");
    const engine::Ref<engine::Component> target(display);

    // The two buttons go with the on-foot controls, which driving hides.
    engine::Transform* onFoot = hudCanvas.GetTransform().Find("playerControlPnlCanvas");
    engine::SceneObject& controls = onFoot ? onFoot->Owner() : hudCanvas;

    engine::Button& handButton =
        ui.ButtonTo("handInventoryImg", controls,
                    Layout::At({1.0f, 0.0f}, {-180.0f, 640.0f}, glm::vec2(kButtonSize)), "HAND",
                    kCaptionSize, glm::vec4(1.0f), target, "OpenInHandInventory");
    engine::Image& handFace =
        SpriteFace(*handButton.Owner().GetComponent<engine::Image>(), kHandReleased.name);

    // Shown while something other than the bare hand is chosen; shows that item's icon.
    engine::Button& toolButton =
        ui.ButtonTo("selectedToolBtnObj", controls,
                    Layout::At({1.0f, 0.0f}, {-400.0f, 590.0f}, glm::vec2(kButtonSize)), "",
                    kSmallCaptionSize, glm::vec4(1.0f), target, "OnToolBtnPress");
    SpriteFace(*toolButton.Owner().GetComponent<engine::Image>(), kHandReleased.name);
    engine::Image& toolIcon =
        ui.Panel("selectedToolImg", toolButton.Owner(), Layout::Fill(kIconInset), glm::vec4(1.0f));
    toolIcon.preserveAspect = true;
    toolIcon.receivesTouches = false;
    toolButton.Owner().SetActive(false);

    // The strip: a line saying what a tap does, then three slots and, a gap further, the close
    // button, over the lower middle of the screen.
    const float closeWidth = kButtonSize * 0.8f;
    const float slotsWidth = kSlotCount * (kSlotSize + kSlotGap);
    const float stripWidth = kSlotGap + slotsWidth + closeWidth + kSlotGap;
    const float rowY = kSlotGap + kSlotSize * 0.5f;
    engine::Image& strip =
        ui.Panel("inHandInventoryHandler", hudCanvas,
                 Layout::At({0.5f, 0.0f}, {-100.0f, 380.0f},
                            {stripWidth, kSlotSize + kCaptionHeight + 2.0f * kSlotGap}),
                 kStripBack);
    auto& handler = strip.Owner().AddComponent<game::InHandInventoryHandlerNew>();
    handler.captionTxt =
        &ui.Label("captionTxt", strip.Owner(),
                  Layout::At({0.5f, 1.0f}, {0.0f, -kSlotGap - kCaptionHeight * 0.5f},
                             {stripWidth - 2.0f * kSlotGap, kCaptionHeight}),
                  game::InHandInventoryHandlerNew::ChooseCaption, kCaptionSize);
    for (int i = 0; i < kSlotCount; ++i) {
        const float x =
            kSlotGap + kSlotSize * 0.5f + static_cast<float>(i) * (kSlotSize + kSlotGap);
        engine::Image& frame =
            ui.Panel("slot" + std::to_string(i), strip.Owner(),
                     Layout::At({0.0f, 0.0f}, {x, rowY}, glm::vec2(kSlotSize)), glm::vec4(1.0f));
        SpriteFace(frame, kSlotPlain.name);
        auto& button = frame.Owner().AddComponent<engine::Button>();
        engine::Image& icon =
            ui.Panel("slotItemImg", frame.Owner(), Layout::Fill(kIconInset), glm::vec4(0.0f));
        icon.preserveAspect = true;
        icon.receivesTouches = false;

        handler.slotsSelectionImg.emplace_back(&frame);
        handler.slotsSelectionSP.emplace_back(kSlotChosen.name);
        handler.slotsUnSelectionSP.emplace_back(kSlotPlain.name);
        handler.slotsItemImg.emplace_back(&icon);
        handler.slotsBtn.emplace_back(&button);
        handler.slotsItemName.emplace_back();
        handler.slotsItemSP.emplace_back();
    }
    ui.ButtonTo("inHandInventoryCloseBtn", strip.Owner(),
                Layout::At({0.0f, 0.0f}, {kSlotGap + slotsWidth + closeWidth * 0.5f, rowY},
                           glm::vec2(closeWidth, kSlotSize)),
                "CLOSE", kSmallCaptionSize, kCloseFace, target, "CloseInHandInventory");
    strip.Owner().SetActive(false);

    if (display) {
        display->handInventoryImg = &handFace;
        display->handInventoryPressSP = kHandPressed.name;
        display->handInventoryUnPressSP = kHandReleased.name;
        display->selectedToolBtnObj = &toolButton.Owner();
        display->selectedToolImg = &toolIcon;
    }
    return handler;
}

}  // namespace content
