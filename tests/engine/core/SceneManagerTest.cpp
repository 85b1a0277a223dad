/*
 * Checks when a scene load takes effect, what survives it, what it is built from, and in which
 * order objects are found. The fixture registers two scenes, the first with an ordinary object and
 * with one that is kept across loads and has a child. Counter components add to a number outside
 * the scene when they are destroyed, which shows what a load or a shutdown took away. LoadSceneNow
 * switches at once, while LoadScene waits for the end of the frame, so tests of the latter run a
 * frame before they look.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Counter : Component {
    // Null counts nothing. The number lives outside the component so that it can be read after the
    // component is gone.
    int* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only stored here; the builder runs anew whenever the scene is loaded.
        engine.Scenes().RegisterScene("One", [this](Scene& scene) {
            scene.CreateObject("stays-one").AddComponent<Counter>().destroyed = &destroyed;
            SceneObject& keeper = scene.CreateObject("keeper");
            scene.CreateObject("keeper-child", &keeper.GetTransform());
            keeper.AddComponent<Counter>().destroyed = &destroyed;
            keeper.KeepAcrossSceneLoads();
        });
        engine.Scenes().RegisterScene("Two", [](Scene& scene) { scene.CreateObject("in-two"); });
    }

    int destroyed = 0;  // outlives the engine, whose shutdown still sends notices
    Engine engine;
};

TEST_F(SceneManagerTest, LoadReplacesSceneAtEndOfFrameAndKeepsPersistentObjects) {
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("One"));
    // Refs, because one of the two objects is destroyed by the load below and has to test false
    // afterwards.
    Ref<SceneObject> keeper = engine.Find("keeper");
    Ref<SceneObject> plain = engine.Find("stays-one");
    ASSERT_TRUE(keeper && plain);

    ASSERT_TRUE(engine.Scenes().LoadScene("Two"));
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "One")
        << "the load waits for the end of the frame";
    engine.RunFrame(0.016f);

    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Two");
    EXPECT_FALSE(plain);
    // Two Counters point at this number: the one on stays-one went with its scene, the one on
    // keeper lives on.
    EXPECT_EQ(destroyed, 1);
    ASSERT_TRUE(keeper);
    EXPECT_NE(engine.Find("keeper-child"), nullptr) << "the kept object's children come along";
    EXPECT_NE(engine.Find("in-two"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorAndTheSceneStays) {
    // Has to exist before the failing call, whose message it is to catch.
    LogCapture capture;
    engine.Scenes().LoadSceneNow("One");
    EXPECT_FALSE(engine.Scenes().LoadScene("Nowhere"));
    // The call has already refused; the frame shows that it left no load waiting.
    engine.RunFrame(0.016f);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "One");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneManagerTest, LoadedListenersSeeTheNewScene) {
    std::string seen;
    engine.Scenes().AddLoadedListener([&](Scene& scene) { seen = scene.Name(); });
    engine.Scenes().LoadSceneNow("Two");
    EXPECT_EQ(seen, "Two");
}

// The start scene is built from what the check read; every later load reads its files again.
TEST_F(SceneManagerTest, TheLoadAfterTheContentCheckUsesWhatTheCheckRead) {
    std::map<std::string, int> reads;
    for (const char* name : {"Read", "AlsoRead"}) {
        engine.Scenes().RegisterSceneReader(name, [&reads, name](Engine&) {
            // The builder gets this number by value and puts it in its object's name, so the
            // object found later tells which read built the scene.
            const int read = ++reads[name];
            return Result<SceneManager::Builder>(SceneManager::Builder(
                [read](Scene& scene) { scene.CreateObject("read " + std::to_string(read)); }));
        });
    }
    ASSERT_TRUE(engine.Scenes().CheckContent());
    // The check reads every scene once, without loading any of them.
    EXPECT_EQ(reads, (std::map<std::string, int>{{"Read", 1}, {"AlsoRead", 1}}));

    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Read"));
    EXPECT_NE(engine.Find("read 1"), nullptr);
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("AlsoRead"));
    // The check read this scene too, but only the first load after it uses such a result. This is
    // the second load, so the scene is read again and gives "read 2".
    EXPECT_NE(engine.Find("read 2"), nullptr);
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Read"));
    EXPECT_NE(engine.Find("read 2"), nullptr);
    EXPECT_EQ(reads, (std::map<std::string, int>{{"Read", 2}, {"AlsoRead", 2}}));
}

TEST_F(SceneManagerTest, ShuttingDownDestroysEverythingWithNotices) {
    int count = 0;
    // An engine of its own, because the fixture's lives on past the test body and its shutdown
    // could not be looked at here.
    auto local = std::make_unique<Engine>();
    local->Scenes().RegisterScene("S", [&](Scene& scene) {
        scene.CreateObject("a").AddComponent<Counter>().destroyed = &count;
        auto& kept = scene.CreateObject("b");
        kept.AddComponent<Counter>().destroyed = &count;
        kept.KeepAcrossSceneLoads();
    });
    local->Scenes().LoadSceneNow("S");
    local.reset();
    // Being kept protects an object from scene loads, not from shutdown.
    EXPECT_EQ(count, 2);
}

TEST_F(SceneManagerTest, FindsFollowDepthFirstSceneOrderAndSkipInactive) {
    Scene& scene = engine.Scenes().ActiveScene();
    SceneObject& first = scene.CreateObject("root1");
    SceneObject& hidden = scene.CreateObject("target", &first.GetTransform());
    SceneObject& second = scene.CreateObject("root2");
    SceneObject& shown = scene.CreateObject("target", &second.GetTransform());
    // Both targets are active; the one under root1 comes first because root1 does.
    EXPECT_EQ(scene.Find("target"), &hidden);
    // Switching off the parent is enough to hide its child from Find.
    first.SetActive(false);
    EXPECT_EQ(scene.Find("target"), &shown);
    shown.GetTransform().SetAsFirstSibling();
    // Created last but moved ahead of shown, so a walk in order of creation would give another
    // result than one in sibling order.
    scene.CreateObject("early", &second.GetTransform()).GetTransform().SetAsFirstSibling();
    std::vector<std::string> order;
    // The closing true takes in inactive objects: root1 and its target are listed although root1
    // is switched off.
    scene.ForEachObject(
        [&](SceneObject& object) {
            order.push_back(object.Name());
            return true;
        },
        true);
    EXPECT_EQ(order, (std::vector<std::string>{"root1", "target", "root2", "early", "target"}));
}

}  // namespace
}  // namespace engine
