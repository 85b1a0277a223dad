#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/AdFormat.h"
#include "engine/services/BannerSize.h"
#include "game/services/AdNotice.h"

namespace engine {
class AdNetwork;
}

namespace game {

// One format of the secondary ad network with its waterfall of ad units: it loads from the first
// unit, moves to the next when a load fails, and after the last gives up until the next show
// request, which starts again from the first. The advertising manager hands it its notices.
class SecondaryAdUnit : public engine::Component {
public:
    // Ad-unit identifiers, tried in order (scene-set).
    std::vector<std::string> adUnitIds;

    [[nodiscard]] engine::AdFormat Format() const { return format_; }
    [[nodiscard]] const std::string& CurrentUnit() const;
    // Whether the current unit has an advert loaded.
    [[nodiscard]] bool HasAd() const;
    // Starts loading from the current unit, unless a load is under way.
    void LoadAd();
    // Shows the loaded advert (with the advertising manager's background and its showing flag)
    // and loads the next; without one, starts the waterfall again. `onReward` runs once, on the
    // main thread, when a rewarded format earns its reward.
    bool ShowAd(std::function<void()> onReward = {});

    // From the advertising manager, main thread.
    void HandleNotice(const AdNotice& notice);

protected:
    explicit SecondaryAdUnit(engine::AdFormat format) : format_(format) {}

    [[nodiscard]] engine::AdNetwork* Network() const;
    // Shows the loaded advert (a banner at `position`, of `size`); false when there is none.
    bool Present(const std::string& position, engine::BannerSize size = engine::BannerSize::Strip);
    // What a format does with a loaded advert beyond keeping it (a banner shows it).
    virtual void OnLoaded() {}

private:
    engine::AdFormat format_;
    std::size_t unitIndex_ = 0;
    std::function<void()> onReward_;
};

}  // namespace game
