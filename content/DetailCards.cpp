/*
 * Builds the two floating cards as templates, from one shared world-space base. Each template's
 * builder gets a root object, has MakeWorldCard turn it into a scaled canvas with a dark face,
 * then adds a handler component to the root and the visible elements to the face. The handler's
 * references are set as the elements are made, and the texts start empty. Positions are in canvas
 * units, so a new element has to fit the size passed to MakeWorldCard.
 */
#include "content/DetailCards.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/UiBuilder.h"
#include "content/UiPalette.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/world/HouseItemDetailHandler.h"
#include "game/world/WorldCardView.h"

namespace content {
namespace {

using Layout = UiBuilder::Layout;

// Nearly opaque, so the text reads over a bright wall or the sky.
const glm::vec4 kCardColor{0.05f, 0.06f, 0.08f, 0.94f};
const glm::vec4 kTextColor{0.9f, 0.92f, 0.95f, 1.0f};

// Metres per canvas unit: a 400-unit card is 60 cm wide.
constexpr float kMetresPerUnit = 0.0015f;
// Text sizes, canvas units: a title and the lines under it.
constexpr float kTitleSize = 46.0f;
constexpr float kLineSize = 38.0f;

}  // namespace

// The components go on the root and the pictures on the returned face. Callers hang their elements
// on the face, because anything put straight on the root would miss its half turn and read from
// the other side.
engine::SceneObject& MakeWorldCard(engine::SceneObject& root, UiBuilder& ui,
                                   const glm::vec2& size) {
    // Sizes stay in canvas units here and the root's scale turns them into metres: 520 by 240
    // units at 0.0015 gives a card 0.78 m wide and 0.36 m high.
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    root.AddComponent<engine::Canvas>().mode = engine::CanvasMode::WorldSpace;
    root.GetTransform().SetLocalScale(glm::vec3(kMetresPerUnit));
    root.AddComponent<game::WorldCardView>();

    // Only the face is turned, so the root's own forward axis keeps its meaning for whoever aims
    // the card.
    engine::SceneObject& face = ui.Panel("Face", root, Layout::Fill(), kCardColor).Owner();
    face.GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    return face;
}

// The builder captures nothing, so the template can outlive this call.
engine::Template ItemDetailsCardTemplate() {
    return engine::Template("ItemDetailsCanvas", [](engine::SceneObject& root) {
        UiBuilder ui(root.GetScene());
        engine::SceneObject& face = MakeWorldCard(root, ui, {520.0f, 240.0f});
        auto& card = root.AddComponent<game::ItemDetailsCanvasHandler>();
        // The icon keeps to the left edge and the texts are shifted 60 units right of the centre
        // to clear it: taken from their middles, the icon covers 20 to 120 and the texts 130 to
        // 510 of the 520 units.
        card.typeImg =
            &ui.Panel("typeImg", face, Layout::At({0.0f, 0.5f}, {70.0f, 0.0f}, {100.0f, 100.0f}),
                      glm::vec4(1.0f));
        card.nameTxt =
            &ui.Label("nameTxt", face, Layout::At({0.5f, 1.0f}, {60.0f, -50.0f}, {380.0f, 64.0f}),
                      "", kTitleSize, engine::FontStyle::Bold, kAccentColor);
        card.weightTxt =
            &ui.Label("weightTxt", face, Layout::At({0.5f, 0.5f}, {60.0f, -10.0f}, {380.0f, 56.0f}),
                      "", kLineSize, engine::FontStyle::Normal, kTextColor);
        card.priceTxt =
            &ui.Label("priceTxt", face, Layout::At({0.5f, 0.0f}, {60.0f, 50.0f}, {380.0f, 56.0f}),
                      "", kLineSize, engine::FontStyle::Normal, kTextColor);
    });
}

engine::Template HouseItemDetailsCardTemplate() {
    return engine::Template("HouseItemDetailsCanvas", [](engine::SceneObject& root) {
        UiBuilder ui(root.GetScene());
        engine::SceneObject& face = MakeWorldCard(root, ui, {560.0f, 250.0f});
        auto& card = root.AddComponent<game::HouseItemDetailHandler>();
        card.nameTxt =
            &ui.Label("nameTxt", face, Layout::At({0.5f, 1.0f}, {0.0f, -50.0f}, {520.0f, 64.0f}),
                      "", kTitleSize, engine::FontStyle::Bold, kAccentColor);

        // A requirement row: a marker square and its text, both coloured by the card.
        struct Row {
            const char* name;
            const char* marker;
            const char* label;
            float y;
        };
        // Fills the two references passed in and returns the line that holds both elements, so the
        // card has the row as a whole as well as its parts.
        const auto makeRow = [&](const Row& row, engine::Ref<engine::Image>& marker,
                                 engine::Ref<engine::Text>& label) -> engine::SceneObject& {
            engine::SceneObject& line = ui.Element(
                row.name, face, Layout::At({0.5f, 0.5f}, {0.0f, row.y}, {520.0f, 60.0f}));
            marker =
                &ui.Panel(row.marker, line, Layout::At({0.0f, 0.5f}, {25.0f, 0.0f}, {36.0f, 36.0f}),
                          glm::vec4(1.0f));
            label =
                &ui.Label(row.label, line, Layout::At({0.5f, 0.5f}, {30.0f, 0.0f}, {460.0f, 60.0f}),
                          "", kLineSize, engine::FontStyle::Normal, kTextColor);
            return line;
        };
        // The rows' centres lie 65 units apart (-10 and -75) and each is 60 high, which leaves 5
        // units between them.
        card.unlockLvlObj = &makeRow({"unlockLvlObj", "unlockLvlImg", "unlockLvlTxt", -10.0f},
                                     card.unlockLvlImg, card.unlockLvlTxt);
        card.toolRequireObj =
            &makeRow({"toolRequireObj", "toolRequireImg", "toolRequireTxt", -75.0f},
                     card.toolRequireImg, card.toolRequireTxt);
    });
}

}  // namespace content
