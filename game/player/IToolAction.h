#pragma once

namespace game {

// A tool that can be held in the hand: equipped when its model goes into the hand, unequipped
// when the hand item changes, and used by the display's use-tool button.
class IToolAction {
public:
    virtual ~IToolAction() = default;

    virtual void OnEquip() = 0;
    virtual void OnUnEquip() = 0;
    virtual void Execute() = 0;
};

}  // namespace game
