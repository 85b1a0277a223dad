#pragma once

namespace engine {
class SpriteAtlas;
}

namespace content {

// The location picker's pictures, under the names the picker panel uses: Home (a cream house
// with a red roof), the City (a row of houses on a street) and the Pawn Shop (a brick front under
// three golden balls). False (logged by the atlas) when one cannot be added.
bool AddLocationIcons(engine::SpriteAtlas& atlas);

}  // namespace content
