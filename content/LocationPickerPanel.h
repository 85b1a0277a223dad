#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class LocationChangerPanelHandler;
}

namespace content {

// The picture names of the three locations on the picker's buttons.
inline constexpr const char* kHomeLocationSprite = "location_home";
inline constexpr const char* kCityLocationSprite = "location_city";
inline constexpr const char* kPawnShopLocationSprite = "location_pawnshop";

// The location picker "locationChangerPnl" over the whole of `hudCanvas`, hidden until opened:
// two destination buttons "destinationBtn01" and "destinationBtn02", each a picture above a
// label, which the picker fills in for the current location, and a close button.
game::LocationChangerPanelHandler& BuildLocationPickerPanel(engine::Scene& scene,
                                                            engine::SceneObject& hudCanvas);

}  // namespace content
