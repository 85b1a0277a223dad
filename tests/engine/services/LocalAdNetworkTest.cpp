/*
 * Tests LocalAdNetwork through the notices it sends and the cards it hands to a presenter.
 * Recorder turns each notice into a line of text, so a whole sequence can be compared in order,
 * and CardCatcher keeps the cards so that a test can report a reward or a close by card id. Two
 * tests let the network answer on its own thread and wait for the lines, while the third steps a
 * clock frame by frame and checks the exact frame of the answer.
 */
#include "engine/services/LocalAdNetwork.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/AdListener.h"
#include "engine/services/AdPresenter.h"
#include "engine/services/ServiceClock.h"
#include "tests/engine/services/NoticeLog.h"

namespace engine::test {
namespace {

// Writes down every notice with the thread it came on.
class Recorder : public AdListener, public NoticeLog {
public:
    void OnAdLoaded(AdFormat, const std::string& unit) override { Add("loaded " + unit); }
    void OnAdLoadFailed(AdFormat, const std::string& unit, const std::string& why) override {
        Add("failed " + unit + ": " + why);
    }
    void OnAdShown(AdFormat, const std::string& unit) override { Add("shown " + unit); }
    void OnAdRewarded(AdFormat, const std::string& unit) override { Add("rewarded " + unit); }
    void OnAdClosed(AdFormat, const std::string& unit) override { Add("closed " + unit); }
    void OnAdRevenue(const AdRevenue& revenue) override {
        Add("revenue " + revenue.unitId + " " + std::to_string(revenue.valueMicros));
    }
};

// Stands in for the game's advert screen: it accepts every card and draws nothing, leaving the
// test to report what the player did. The tests read cards right after Show, so they rely on
// Present being called before Show returns.
class CardCatcher : public AdPresenter {
public:
    bool Present(const AdCard& card, AdNetwork&) override {
        cards.push_back(card);
        return true;
    }
    void Dismiss(const AdNetwork&, int) override {}
    std::vector<AdCard> cards;
};

LocalAdNetwork::Settings Network(double fillRate) {
    LocalAdNetwork::Settings settings;
    // The tests pass 1.0 or 0.0, so a load surely fills or surely fails and no result hangs on
    // chance.
    settings.fillRate = fillRate;
    // Revenue is reported in millionths, so 0.0025 appears in the notices as 2500.
    settings.revenuePerAd = 0.0025;
    settings.rewardSeconds = 5.0f;
    return settings;
}

// Spins until the network's own thread has answered. With a stepped clock this would not end,
// since the frames that bring the answer are run by the same thread that waits here.
void InitializeAndWait(LocalAdNetwork& network) {
    network.Initialize({});
    while (!network.IsInitialized()) std::this_thread::yield();
}

TEST(LocalAdNetworkTest, ARewardedAdvertLoadsShowsPaysAndRewardsOnlyWhenReported) {
    // The recorder and the presenter are declared before the network, so they are destroyed after
    // it and its pointers to them stay valid.
    Recorder recorder;
    CardCatcher presenter;
    LocalAdNetwork network(Network(1.0));
    network.SetListener(&recorder);
    network.SetPresenter(&presenter);
    EXPECT_FALSE(network.Show(AdFormat::Rewarded, "r1", {})) << "nothing loaded yet";
    InitializeAndWait(network);
    network.Load(AdFormat::Rewarded, "r1");
    // The load is answered later on another thread, so the test waits for the notice before it
    // asks whether the advert is ready.
    ASSERT_EQ(recorder.WaitFor(1), std::vector<std::string>{"loaded r1"});
    ASSERT_TRUE(network.IsReady(AdFormat::Rewarded, "r1"));

    ASSERT_TRUE(network.Show(AdFormat::Rewarded, "r1", {}));
    ASSERT_EQ(presenter.cards.size(), 1u);
    EXPECT_EQ(presenter.cards[0].rewardSeconds, 5.0f);
    EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "r1")) << "an advert is shown once";
    network.ReportRewardEarned(presenter.cards[0].id);
    network.ReportClosed(presenter.cards[0].id);
    network.ReportRewardEarned(presenter.cards[0].id);  // after the close: unknown card
    EXPECT_EQ(recorder.WaitFor(5),
              (std::vector<std::string>{"loaded r1", "shown r1", "revenue r1 2500", "rewarded r1",
                                        "closed r1"}));
    // A notice that should not come can't be waited for, so a stray one gets 20 ms to arrive.
    // WaitFor(0) then returns at once with all lines so far.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(recorder.WaitFor(0).size(), 5u) << "the reward after the close is not reported";
    EXPECT_TRUE(recorder.AllOffThread()) << "notices come on the network's own thread";
    network.SetListener(nullptr);
}

TEST(LocalAdNetworkTest, WithoutFillALoadFailsAndAPlainAdvertEarnsNoReward) {
    Recorder recorder;
    CardCatcher presenter;
    LocalAdNetwork empty(Network(0.0));
    empty.SetListener(&recorder);
    InitializeAndWait(empty);
    empty.Load(AdFormat::Interstitial, "i1");
    EXPECT_EQ(recorder.WaitFor(1), std::vector<std::string>{"failed i1: no fill"});
    EXPECT_FALSE(empty.IsReady(AdFormat::Interstitial, "i1"));
    empty.SetListener(nullptr);

    // A second recorder keeps this network's lines apart from the failed load above.
    Recorder plain;
    LocalAdNetwork network(Network(1.0));
    network.SetListener(&plain);
    network.SetPresenter(&presenter);
    InitializeAndWait(network);
    network.Load(AdFormat::Interstitial, "i1");
    plain.WaitFor(1);
    ASSERT_TRUE(network.Show(AdFormat::Interstitial, "i1", {}));
    // The settings ask for 5 seconds, but that applies to rewarded adverts, so an interstitial's
    // card carries 0.
    EXPECT_EQ(presenter.cards.back().rewardSeconds, 0.0f);
    // Reported before the close, so a wrong reward line would take the fourth place and break the
    // comparison below.
    network.ReportRewardEarned(presenter.cards.back().id);
    network.ReportClosed(presenter.cards.back().id);
    EXPECT_EQ(plain.WaitFor(4),
              (std::vector<std::string>{"loaded i1", "shown i1", "revenue i1 2500", "closed i1"}))
        << "no reward for a plain advert";
    network.SetListener(nullptr);
}

TEST(LocalAdNetworkTest, OnAStepClockItAnswersOnTheMainThreadInTheFrameItsLoadIsDue) {
    Engine engine;
    ServiceClock clock(engine, ServiceClock::Mode::Stepped);
    Recorder recorder;
    LocalAdNetwork::Settings settings = Network(1.0);
    settings.loadSeconds = 0.5;
    LocalAdNetwork network(settings, &clock);
    network.SetListener(&recorder);
    network.Initialize({});
    // On a stepped clock even the initialisation waits for a frame, so nothing has changed until
    // RunFrame is called.
    EXPECT_FALSE(network.IsInitialized());
    engine.RunFrame(0.125f);
    ASSERT_TRUE(network.IsInitialized());

    network.Load(AdFormat::Interstitial, "i1");
    // Zero means not loaded yet, which can't be mistaken for a real frame because the count is
    // already 1 here. The load is asked for at 0.125 s and takes 0.5 s, so it falls due at 0.625
    // s, the end of frame 5.
    std::uint64_t loadedIn = 0;
    for (int frame = 0; frame < 8; ++frame) {
        engine.RunFrame(0.125f);
        if (loadedIn == 0 && !recorder.WaitFor(0).empty()) loadedIn = engine.GetTime().FrameCount();
    }
    EXPECT_EQ(loadedIn, 5u) << "half a second after the load was asked for in frame 1";
    // The loop runs on to frame 9, so a second notice for the same load would show up here.
    EXPECT_EQ(recorder.WaitFor(0), std::vector<std::string>{"loaded i1"});
    EXPECT_FALSE(recorder.AllOffThread());
    network.SetListener(nullptr);
}

}  // namespace
}  // namespace engine::test
