#pragma once

#include "engine/core/Template.h"
#include "engine/render/Mesh.h"

namespace content {

// How many looks BorrowedCarTemplate has.
inline constexpr int kBorrowedCarVariants = 2;

// The drivable cars. A car's root carries its RigidBody, the chassis BoxCollider, the
// CarController (four wheels, the front ones steered) and the VehicleComponentsContainer with
// the follow camera's values and "playerExitTrans" beside the driver's door (on the car's left,
// -x). The origin sits at axle height, about 0.57 m above the ground once the car has settled
// on its wheels; forward is +z. Cars start parked: braked and not taking control until the
// display puts the player in.

// The player's red pickup. Its open bed is the boot: "CarInventory" (a CarInventory on the
// interaction layer) holds "carStoreItemsContainer" with the slots "Slot1".."Slot6", filled from
// the cab backwards, and the hidden weight card "detailsCanvasObj". "CarDoor" on the driver's
// side carries the CarInteraction that gets the player in.
[[nodiscard]] engine::Template OwnCarTemplate();

// A car to borrow: variant 0 a blue saloon that can boost, 1 a green estate. "CarBody", on the
// interaction layer and covering the car, carries the RewardedCarInteraction. An unset template
// for a variant outside [0, kBorrowedCarVariants).
[[nodiscard]] engine::Template BorrowedCarTemplate(int variant);

// The patrol car the police drive: the shared chassis with its wheels in one mesh, white with
// black doors, standing on its origin (the ground) facing +z, with the base of its light bar
// on the roof 1.57 m up. It carries no physics: the officer's agent moves it.
[[nodiscard]] engine::Mesh PoliceCarMesh();

}  // namespace content
