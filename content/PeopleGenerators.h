#pragma once

namespace engine {
class TypeRegistry;
}

namespace content {

// "Figure": one of the City's low-poly people on its object, which stands on its origin facing
// +z: a body (torso, skirt or belt, neck, head with nose and hair, long hair down the back when
// `longHair`) and the legs and arms as parts of their own, hinged at the hips and shoulders
// ("LegL", "LegR", "ArmL", "ArmR"), so an animator on the object can swing them. The build
// follows `height`, `shoulders` and `girth` (metres); the clothes are `top`, `bottom` (a skirt
// when `skirt`) and `shoes`.
//
// "Person": one of those people (the template file `model`) put into the object, standing or,
// when `sitting`, seated (a driver at the wheel).
//
// "Forearm" (a mesh): the player's forearm seen in the first-person view, a sleeve forward along
// +z from the elbow at the origin, turned `inward` degrees towards the middle of the view, with
// the bare hand at its end; coloured `sleeve` and `skin`.
void RegisterPeopleGenerators(engine::TypeRegistry& types);

}  // namespace content
