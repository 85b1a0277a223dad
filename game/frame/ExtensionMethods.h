#pragma once

namespace engine {
class Transform;
}

namespace game {

// Small transform utilities.
class ExtensionMethods {
public:
    // `t` moves to `target`'s world position and its local rotation becomes `target`'s world
    // rotation.
    static void TeleportTo(engine::Transform& t, const engine::Transform& target);
};

}  // namespace game
