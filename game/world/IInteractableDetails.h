#pragma once

#include <memory>

#include "game/items/ItemDataScriptable.h"

namespace game {

// An interactable that stands for an item and shows the shared item card while aimed at.
class IInteractableDetails {
public:
    virtual ~IInteractableDetails() = default;

    [[nodiscard]] virtual std::shared_ptr<const ItemDataScriptable> ItemData() const = 0;
    virtual void ShowDetails() = 0;
    virtual void HideDetails() = 0;
};

}  // namespace game
