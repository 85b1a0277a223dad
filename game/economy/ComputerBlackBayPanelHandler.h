#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The black-bay shop's panel: a column of menu buttons, the first one chosen when it opens. The
// computer's tabs do not open it yet. The panel is the handler's own object.
class ComputerBlackBayPanelHandler : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> blackBayMenuBtnsImg;
    std::string blackBayMenuBtnSelectionSP;
    std::string blackBayMenuBtnUnSelectionSP;

    // Shows the panel with the first menu button chosen.
    void EnablePanel();
    void ClosePanel();
};

}  // namespace game
