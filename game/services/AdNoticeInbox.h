#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/services/AdListener.h"
#include "game/services/AdNotice.h"

namespace game {

// Listens to an ad network on the network's thread and only writes the notices down; the game
// takes them on the main thread in its next frame.
class AdNoticeInbox : public engine::AdListener {
public:
    // Any thread: the network's initialisation finished.
    void PostInitialized();
    // Main thread: every notice since the previous call, oldest first.
    [[nodiscard]] std::vector<AdNotice> TakeAll();

    void OnAdLoaded(engine::AdFormat format, const std::string& unitId) override;
    void OnAdLoadFailed(engine::AdFormat format, const std::string& unitId,
                        const std::string& reason) override;
    void OnAdShown(engine::AdFormat format, const std::string& unitId) override;
    void OnAdClicked(engine::AdFormat format, const std::string& unitId) override;
    void OnAdRewarded(engine::AdFormat format, const std::string& unitId) override;
    void OnAdClosed(engine::AdFormat format, const std::string& unitId) override;
    void OnAdRevenue(const engine::AdRevenue& revenue) override;

private:
    void Add(AdNotice notice);

    std::mutex mutex_;
    std::vector<AdNotice> notices_;
};

}  // namespace game
