#pragma once

#include <vector>

#include "engine/core/TypeRegistry.h"

namespace content {

// The picture names of the three locations on the picker's buttons.
inline constexpr const char* kHomeLocationSprite = "location_home";
inline constexpr const char* kCityLocationSprite = "location_city";
inline constexpr const char* kPawnShopLocationSprite = "location_pawnshop";

// The location picker's pictures under those names: Home (a cream house with a red roof), the
// City (a row of houses on a street) and the Pawn Shop (a brick front under three golden
// balls). The sprite generator "LocationIcons".
[[nodiscard]] std::vector<engine::GeneratedSprite> DrawLocationIcons();

}  // namespace content
