#pragma once

#include <memory>

namespace engine {

// Shared between an object and every weak reference to it; `alive` turns false once the object
// is destroyed, before its memory is released.
struct Liveness {
    bool alive = true;
};

// Base of everything a weak reference can point at: scene objects and components.
class Object {
public:
    Object() : life_(std::make_shared<Liveness>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] bool IsAlive() const { return life_->alive; }
    [[nodiscard]] const std::shared_ptr<Liveness>& LifeToken() const { return life_; }

protected:
    // Called by the owner when destruction starts; references test false from here on.
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<Liveness> life_;
};

}  // namespace engine
