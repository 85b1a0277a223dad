#pragma once

#include <functional>
#include <string>

#include "engine/services/AdFormat.h"
#include "engine/services/BannerSize.h"

namespace engine {

class AdListener;
class AdPresenter;

// An advertising network: adverts are loaded per ad unit, shown when ready, and their life
// (loaded, shown, clicked, rewarded, closed, revenue) is reported to the listener on the
// network's own thread. Calls are made on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    [[nodiscard]] virtual const std::string& Name() const = 0;
    // The listener must outlive the network or be replaced (null clears it) first; replacing
    // waits for a notice in progress.
    virtual void SetListener(AdListener* listener) = 0;
    virtual void SetPresenter(AdPresenter* presenter) = 0;

    // `done` runs on the network's thread once it can load adverts.
    virtual void Initialize(std::function<void()> done) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    // Starts loading one advert for the unit; a loaded one waits until shown.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    [[nodiscard]] virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    [[nodiscard]] virtual bool IsLoading(AdFormat format, const std::string& unitId) const = 0;
    // Shows the unit's loaded advert through the presenter (`position` and `size` shape a
    // banner). False when none is ready or the presenter could not show it.
    virtual bool Show(AdFormat format, const std::string& unitId, const std::string& position = {},
                      BannerSize size = BannerSize::Strip) = 0;
    // Takes the unit's showing banner away.
    virtual void Hide(AdFormat format, const std::string& unitId) = 0;

    // From the presenter, about the card it was given.
    virtual void ReportClicked(int cardId) = 0;
    virtual void ReportRewardEarned(int cardId) = 0;
    virtual void ReportClosed(int cardId) = 0;
};

}  // namespace engine
