#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

// The panels that can come up over any scene: "no internet" and a notification with a heading
// and a body. Kept across scene loads; the first one created is the instance, later copies
// remove themselves.
class GlobalDataHandler : public engine::Component {
public:
    static inline engine::Ref<GlobalDataHandler> Instance;

    engine::Ref<engine::SceneObject> NoInternetAvaible_panel;
    engine::Ref<engine::SceneObject> GameNotification_Panel;
    engine::Ref<engine::Text> NotificationHeading;
    engine::Ref<engine::Text> NotificationBody;

    void showNoInternetAvaible();
    void NoInternetClose();
    void ShowNotfication(const std::string& heading, const std::string& body);

protected:
    void OnCreate() override;
};

}  // namespace game
