#pragma once

namespace game {

// Something that breaks when the melee attack hits it.
class IHitable {
public:
    virtual ~IHitable() = default;

    [[nodiscard]] virtual bool IsBreaked() const = 0;
    virtual void SetIsBreaked(bool breaked) = 0;
    virtual void OnHit() = 0;
};

}  // namespace game
