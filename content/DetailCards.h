#pragma once

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace content {

class UiBuilder;

// Makes `root` a world-space card of `size` interface units (a few millimetres each) with a dark
// face, turned half a turn so its text reads from the side the root's forward axis points to.
// Returns the face, where the card's texts and pictures go.
engine::SceneObject& MakeWorldCard(engine::SceneObject& root, UiBuilder& ui, const glm::vec2& size);

// The floating card over the world item the player aims at: name, weight, price, type icon.
engine::Template ItemDetailsCardTemplate();
// The floating card on doors and windows: state, lockpicking level and required tool.
engine::Template HouseItemDetailsCardTemplate();

}  // namespace content
