#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Keeps its object, which carries the advertising and analytics components, across scene loads.
class AdsPackageGroup : public engine::Component {
public:
    static inline engine::Ref<AdsPackageGroup> Instance;

protected:
    void OnCreate() override;
};

}  // namespace game
