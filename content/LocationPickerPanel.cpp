/*
 * Builds the location picker under the HUD canvas and leaves it hidden. A full-screen backdrop
 * carries the handler and holds a sheet with a title, two destination cards and a close button.
 * The cards start with empty labels and plain white pictures; the handler receives pointers to
 * their parts, along with the names of the location sprites.
 */
#include "content/LocationPickerPanel.h"

#include <string>

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LocationChangerPanelHandler.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

const glm::vec4 kBackdrop(0.0f, 0.0f, 0.0f, 0.6f);
const glm::vec4 kSheet(0.1f, 0.12f, 0.16f, 0.95f);
const glm::vec4 kCardFace(0.2f, 0.22f, 0.27f, 1.0f);
const glm::vec4 kCloseFace(0.55f, 0.16f, 0.14f, 1.0f);
const glm::vec2 kCardSize(520.0f, 520.0f);

// Points at components owned by their scene objects, so the pointers are good only while the card
// exists.
struct Destination {
    engine::Button* button;
    engine::Image* picture;
    engine::Text* label;
};

// A card-sized button with the location's picture filling its top and its name below.
Destination DestinationCard(UiBuilder& ui, engine::SceneObject& sheet, const std::string& name,
                            float x) {
    engine::Image& face =
        ui.Panel(name, sheet, Layout::At({0.5f, 0.5f}, {x, -40.0f}, kCardSize), kCardFace);
    auto& button = face.Owner().AddComponent<engine::Button>();
    engine::Image& picture =
        ui.Panel(name + "Img", face.Owner(),
                 Layout::At({0.5f, 1.0f}, {0.0f, -200.0f}, {460.0f, 360.0f}), glm::vec4(1.0f));
    // The location sprites are 160 by 100, wider in shape than this 460 by 360 area, so filling it
    // would stretch them.
    picture.preserveAspect = true;
    // The picture lies over the button's face; without this it would catch touches meant for the
    // button.
    picture.receivesTouches = false;
    engine::Text& label = ui.Label(name + "Txt", face.Owner(),
                                   Layout::At({0.5f, 0.0f}, {0.0f, 70.0f}, {480.0f, 100.0f}), "",
                                   50.0f, engine::FontStyle::Bold);
    return {&button, &picture, &label};
}

}  // namespace

game::LocationChangerPanelHandler& BuildLocationPickerPanel(engine::Scene& scene,
                                                            engine::SceneObject& hudCanvas) {
    UiBuilder ui(scene);
    // The backdrop takes every touch, so nothing behind the picker reacts while it is open.
    engine::Image& backdrop = ui.Panel("locationChangerPnl", hudCanvas, Layout::Fill(), kBackdrop);
    auto& picker = backdrop.Owner().AddComponent<game::LocationChangerPanelHandler>();
    // These names must be the ones AddLocationIcons registers in the atlas, hence the shared
    // constants.
    picker.homeSP = kHomeLocationSprite;
    picker.CitySP = kCityLocationSprite;
    picker.pawnShopSP = kPawnShopLocationSprite;

    engine::Image& sheet =
        ui.Panel("Sheet", backdrop.Owner(),
                 Layout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {1400.0f, 860.0f}), kSheet);
    ui.Label("Title", sheet.Owner(), Layout::At({0.5f, 1.0f}, {0.0f, -80.0f}, {900.0f, 100.0f}),
             "WHERE TO?", 64.0f, engine::FontStyle::Bold, kAccentColor);

    // Centres 600 apart with cards 520 wide leave a gap of 80.
    const Destination first = DestinationCard(ui, sheet.Owner(), "destinationBtn01", -300.0f);
    const Destination second = DestinationCard(ui, sheet.Owner(), "destinationBtn02", 300.0f);
    // Each button must stay paired with the picture and label of its own card, or a card would
    // show one place and act for another.
    picker.destinationBtn01 = first.button;
    picker.destinationBtnImg01 = first.picture;
    picker.destinationBtnTxt01 = first.label;
    picker.destinationBtn02 = second.button;
    picker.destinationBtnImg02 = second.picture;
    picker.destinationBtnTxt02 = second.label;

    // The handler's method is given as text, so the compiler will not notice if it is renamed.
    ui.ButtonTo("closeBtn", sheet.Owner(),
                Layout::At({1.0f, 1.0f}, {-70.0f, -70.0f}, {110.0f, 110.0f}), "X", 56.0f,
                kCloseFace, &picker, "CloseLocationPnl");
    backdrop.Owner().SetActive(false);
    return picker;
}

}  // namespace content
