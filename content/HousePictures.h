#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
}  // namespace engine
namespace game {
class HouseHandler;
}

namespace content {

// Width and height of a house picture, in pixels.
inline constexpr int kHousePictureWidth = 160;
inline constexpr int kHousePictureHeight = 100;

// The sprite of house `houseNum`'s picture: "house1", "house2", ...
[[nodiscard]] std::string HousePictureName(int houseNum);

// The house as its own model shows it from the street, a little from above and to the left:
// every mesh of the house that is showing (the shell, not the dormant interior), flat-lit under
// a sky, fitted into the picture. RGBA rows from the top.
[[nodiscard]] std::vector<std::uint8_t> DrawHousePicture(const game::HouseHandler& house);

// Adds the picture of every house of the scene to the engine's atlas and packs it, once: a
// reloaded scene finds them there.
void ProvideHousePictures(engine::Engine& engine, const engine::Scene& scene);

}  // namespace content
