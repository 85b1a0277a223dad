#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The sale's coin burst: from the sell button to the panel's coin counter.
class ParticleBurstTest : public UiFixture {
protected:
    ParticleBurstTest() {
        Canvas& canvas = MakeCanvas();
        burstRect = &MakeRect("coinsPartilceRect", canvas, {0, 0}, {10, 10});
        burstRect->Owner().SetActive(false);
        burst = &burstRect->Owner().AddComponent<ParticleBurst>();
        burst->count = 8;
        burst->duration = 1.0f;
        sellBtn = &MakeRect("sellBtn", canvas, {300, -250}, {160, 60});
        coinsPos = &MakeRect("coinsPos", canvas, {-500, 300}, {40, 40});
        totalCoinsTxt =
            &MakeRect("totalCoinsTxt", canvas, {-420, 300}, {100, 40}).Owner().AddComponent<Text>();
    }

    // What the sale does: move the burst to the sell button, aim it at the counter, and have
    // the counter catch up when the last coin lands.
    void Sell(int coins) {
        burstRect->GetTransform().SetPosition(sellBtn->GetTransform().Position());
        burst->attractorTarget = &coinsPos->Owner();
        burst->onAllArrived.AddListener([this, coins] {
            totalCoinsTxt->text = "$" + std::to_string(coins);
            burstRect->Owner().SetActive(false);
            burst->onAllArrived.RemoveAllListeners();
        });
        burstRect->Owner().SetActive(true);
    }

    RectTransform* burstRect = nullptr;
    ParticleBurst* burst = nullptr;
    RectTransform* sellBtn = nullptr;
    RectTransform* coinsPos = nullptr;
    Text* totalCoinsTxt = nullptr;
};

TEST_F(ParticleBurstTest, TheNoticeComesOnceWhenTheLastParticleArrives) {
    Sell(10);
    ASSERT_EQ(burst->Particles().size(), 8u);
    EXPECT_TRUE(burst->IsPlaying());
    const glm::vec3 start = sellBtn->GetTransform().Position();
    for (const auto& particle : burst->Particles()) EXPECT_EQ(particle.position, start);

    int frames = 0;
    bool sawSomeArrivedEarly = false;
    while (totalCoinsTxt->text.empty() && frames < 200) {
        engine.RunFrame(kFrame);
        ++frames;
        if (!burst->Particles().empty()) {
            int arrived = 0;
            for (const auto& particle : burst->Particles()) arrived += particle.arrived ? 1 : 0;
            sawSomeArrivedEarly = sawSomeArrivedEarly || (arrived > 0 && arrived < 8);
        }
    }
    EXPECT_EQ(totalCoinsTxt->text, "$10");
    // No coin lands before the flight time; the last one by the burst's duration.
    EXPECT_GE(frames, 42);
    EXPECT_LE(frames, 61);
    EXPECT_TRUE(sawSomeArrivedEarly);  // the coins land one after another
    EXPECT_FALSE(burstRect->Owner().ActiveSelf());
    EXPECT_TRUE(burst->Particles().empty());
    EXPECT_TRUE(burst->onAllArrived.RuntimeListeners().empty());

    // Nothing more is heard; a second sale plays again with its own listener.
    for (int i = 0; i < 10; ++i) engine.RunFrame(kFrame);
    Sell(25);
    for (int i = 0; i < 70; ++i) engine.RunFrame(kFrame);
    EXPECT_EQ(totalCoinsTxt->text, "$25");
}

TEST_F(ParticleBurstTest, ParticlesFlyToWhereTheTargetIsNowOnRealTime) {
    engine.GetTime().SetTimeScale(0.0f);  // a paused game still finishes the burst
    std::vector<glm::vec3> landed;
    // Added before the sale's own listener, which deactivates the burst.
    burst->onAllArrived.AddListener([&] {
        for (const auto& particle : burst->Particles()) landed.push_back(particle.position);
    });
    Sell(5);
    for (int i = 0; i < 30; ++i) engine.RunFrame(kFrame);
    coinsPos->SetAnchoredPosition({500, 300});
    const glm::vec3 goal = coinsPos->GetTransform().Position();
    for (int i = 0; i < 40 && totalCoinsTxt->text.empty(); ++i) engine.RunFrame(kFrame);
    EXPECT_EQ(totalCoinsTxt->text, "$5");
    ASSERT_EQ(landed.size(), 8u);
    for (const glm::vec3& position : landed) EXPECT_EQ(position, goal);
}

}  // namespace
}  // namespace engine
