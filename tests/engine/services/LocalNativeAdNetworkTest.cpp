/*
 * Tests LocalNativeAdNetwork, where each load brings its own listener and returns an id that later
 * reports and the release refer to. The tests follow an advert asked for too early, one that is
 * filled and used, and one that finds no fill. Drain lets them check that nothing was sent without
 * sleeping for a guessed time.
 */
#include "engine/services/LocalNativeAdNetwork.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/NativeAd.h"
#include "engine/services/NativeAdListener.h"
#include "tests/engine/services/NoticeLog.h"

namespace engine::test {
namespace {

class NativeRecorder : public NativeAdListener, public NoticeLog {
public:
    void OnNativeAdLoaded(const NativeAd& ad) override {
        // The advert is stored before the line is added. Add takes the log's mutex, so a test that
        // has seen the line through WaitFor also sees the finished copy; the other way round the
        // two threads would race.
        loaded = ad;
        Add("loaded " + std::to_string(ad.id));
    }
    void OnNativeAdLoadFailed(int id, const std::string& why) override {
        Add("failed " + std::to_string(id) + ": " + why);
    }
    void OnNativeAdImpression(int id) override { Add("impression " + std::to_string(id)); }
    void OnNativeAdClicked(int id) override { Add("clicked " + std::to_string(id)); }

    NativeAd loaded;  // read once its notice has been waited for
};

LocalNativeAdNetwork::Settings Network(double fillRate) {
    LocalNativeAdNetwork::Settings settings;
    settings.fillRate = fillRate;
    settings.advertiser = "Prowl";
    return settings;
}

void InitializeAndWait(LocalNativeAdNetwork& network) {
    network.Initialize({});
    while (!network.IsInitialized()) std::this_thread::yield();
}

// Notices come in the order they were caused, so once a later advert's first one has arrived,
// every notice caused before it has been delivered.
void Drain(LocalNativeAdNetwork& network) {
    // Any answer will do, a load or a failure, so this works at a fill rate of 0 too. The advert
    // is released before its recorder goes out of scope.
    NativeRecorder later;
    const int id = network.Load("menu", later);
    later.WaitFor(1);
    network.Release(id);
}

TEST(LocalNativeAdNetworkTest, AnAdvertCountsOneImpressionAndEveryClickAndIsSilentOnceReleased) {
    LocalNativeAdNetwork network(Network(1.0));
    NativeRecorder early;
    // A load before initialisation still uses up an id and fails through its listener, so this one
    // is 1 and the next is 2.
    const int refused = network.Load("menu", early);
    EXPECT_EQ(early.WaitFor(1), std::vector<std::string>{"failed 1: not initialised"});
    network.Release(refused);

    InitializeAndWait(network);
    NativeRecorder view;
    const int id = network.Load("menu", view);
    ASSERT_EQ(view.WaitFor(1), std::vector<std::string>{"loaded 2"});
    EXPECT_EQ(view.loaded.unitId, "menu");
    EXPECT_EQ(view.loaded.advertiser, "Prowl");
    EXPECT_FALSE(view.loaded.headline.empty());
    EXPECT_FALSE(view.loaded.callToAction.empty());

    // The network passes a click before the impression on: the game decides what it is worth.
    network.ReportClicked(id);
    // The second impression leaves no line, while both clicks do, which makes four lines with the
    // load.
    network.ReportImpression(id);
    network.ReportImpression(id);
    network.ReportClicked(id);
    EXPECT_EQ(view.WaitFor(4),
              (std::vector<std::string>{"loaded 2", "clicked 2", "impression 2", "clicked 2"}));
    network.Release(id);
    // The click is reported before Drain makes its own load, so a notice for it would have arrived
    // by the time Drain returns.
    network.ReportClicked(id);
    Drain(network);
    EXPECT_EQ(view.WaitFor(0).size(), 4u) << "nothing once released";
    EXPECT_TRUE(view.AllOffThread()) << "notices come on the network's own thread";
}

TEST(LocalNativeAdNetworkTest, WithoutFillALoadFailsAndItsAdvertTakesNoImpressionOrClick) {
    LocalNativeAdNetwork network(Network(0.0));
    InitializeAndWait(network);
    NativeRecorder view;
    const int id = network.Load("menu", view);
    ASSERT_EQ(view.WaitFor(1), std::vector<std::string>{"failed 1: no fill"});
    // The id of a failed load is still held until Release, yet reports on it must stay silent.
    network.ReportImpression(id);
    network.ReportClicked(id);
    Drain(network);
    EXPECT_EQ(view.WaitFor(0).size(), 1u);
    network.Release(id);
}

}  // namespace
}  // namespace engine::test
