#pragma once

namespace engine {
class TypeRegistry;
}

namespace content {

// The pawn shop's procedural meshes, standing on their origin: "ShopShelf" (a shelf unit 2.2 m
// wide whose goods take the colours of `goods` in turn from `first`), "PawnBalls" (the three
// golden balls of a pawnbroker on their hook, hanging from the origin), "ShopKeeper" (the
// shopkeeper's figure, forearms resting forward) and "ShopKeeperHead" (his head with glasses
// and moustache, in the figure's space).
void RegisterPawnShopMeshes(engine::TypeRegistry& types);

}  // namespace content
