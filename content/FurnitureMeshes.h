#pragma once

namespace engine {
class TypeRegistry;
}

namespace content {

// The furniture's procedural parts, in the furniture's own space (it stands on its origin, its
// front towards -z): "Legs" (square legs standing at the given points), "SeatCushions" (the
// cushions and arms of a sofa or an armchair), "Bedding", "Books" (a row of books on a board,
// each book's build and colour following its number in the shelf), "CounterFronts", "StoveTop",
// "FridgeFront", "TvStandFront" and "CupboardDoor". Each takes its colours as parameters, so a
// house's palette paints it.
void RegisterFurnitureMeshes(engine::TypeRegistry& types);

}  // namespace content
