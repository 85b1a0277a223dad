#pragma once

namespace engine {
class TypeRegistry;
}

namespace content {

// The cars' procedural meshes on the chassis every car shares (4.2 m long, 1.8 m wide, wheels
// 2.6 m apart, the origin at axle height, forward +z): "CarBody" (the lower body every car has
// and the upper body of its style: a pickup with its open bed, a saloon or an estate, in its
// paint with trim, glass and plate), "CarWheel" (a wheel along x with a cross on the hub, so its
// spin shows), "CarLamps" (a pair of lamps across the car, drawn white under their glowing
// material) and "PoliceCar" (the whole patrol car, wheels and all, standing on the ground).
void RegisterCarMeshes(engine::TypeRegistry& types);

}  // namespace content
