#pragma once

#include "content/HouseLayouts.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/world/HouseHandler.h"

namespace content {

// Builds house `houseNum` as "House<houseNum>" under `lot` and returns its handler.
//
// The lot's origin is the middle of its street edge, the street at local -z; the layout's lot
// coordinates are taken in `lot`'s space. The house gets its shell (plinth, floor, walls, roof),
// its doors ("Door1"...), windows ("Window1"..., each with "pos1", "windowCenter" and "pos2"),
// boards over the boarded windows ("Board1"...), the furniture under "Interior" (hidden until
// the house wakes) with its drawers and cupboards ("Drawer1"...), the item places
// ("ItemPlace1"...), "InteriorTrigger", "HouseOutPos" in front of the front door, and its
// residents' points under "ResidentPoints". Every door and window has a status trigger
// ("Door1Status", "Window1Status"...) facing into the house: the side the player is on is judged
// as they step in, so a step in from outside reads as inside and a step out as outside.
//
// The house is built in one creation batch: its components are created once all their fields
// are set. A furniture or carrier index that the layout does not have is logged as an error and
// that item place is left out.
game::HouseHandler& BuildHouse(engine::Scene& scene, engine::Transform& lot,
                               const HouseLayout& layout, int houseNum);

}  // namespace content
