/*
 * Runs the same typed tests over small probe classes to pin down what five singleton base
 * templates do with a first copy, a second copy and a change of scene. The instance pointer is
 * static and outlives a test, so the shared fixture clears it first and gives each test a fresh
 * engine with a second scene to load. One suite covers the kinds that survive a scene load and
 * remove later copies, the other the kinds that go with their scene and leave copies alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/frame/Singleton.h"
#include "game/frame/SingletonInternal.h"
#include "game/frame/SingletonPro.h"
#include "game/frame/SingletonScene.h"
#include "game/frame/SingletonScenePro.h"

namespace game {
namespace {

class KeptProbe : public Qelt::Singleton<KeptProbe> {};
class KeptProProbe : public Qelt::SingletonPro<KeptProProbe> {};
class SceneProbe : public Qelt::SingletonScene<SceneProbe> {};
class SceneProProbe : public Qelt::SingletonScenePro<SceneProProbe> {};
class InternalProbe : public Qelt::SingletonInternal<InternalProbe> {};

template <class T>
class QeltSingletonTest : public testing::Test {
protected:
    QeltSingletonTest() {
        // Without this reset a test would begin with whatever the previous test of the same probe
        // type left in the static pointer.
        T::instance.Reset();
        engine_.Scenes().RegisterScene("Next", [](engine::Scene&) {});
    }

    T& Add(const char* name) {
        return engine_.Scenes().ActiveScene().CreateObject(name).template AddComponent<T>();
    }

    engine::Engine engine_;
};

// The kinds that are kept for the whole run.
template <class T>
using QeltKeptSingleton = QeltSingletonTest<T>;
using KeptKinds = testing::Types<KeptProbe, KeptProProbe>;
TYPED_TEST_SUITE(QeltKeptSingleton, KeptKinds);

TYPED_TEST(QeltKeptSingleton, InstanceFindsOrMakesOneThatOutlivesTheScene) {
    engine::Engine& engine = this->engine_;
    TypeParam& made = TypeParam::Instance(engine);
    // Copied out now because the object is looked up by this name after the scene change. Either
    // probe's name passes, as one body serves both types.
    const std::string name = made.Owner().Name();
    EXPECT_TRUE(name == "KeptProbe" || name == "KeptProProbe") << name;
    EXPECT_EQ(&TypeParam::Instance(engine), &made) << "made once";

    engine.Scenes().LoadSceneNow("Next");
    ASSERT_TRUE(TypeParam::instance);
    EXPECT_EQ(TypeParam::instance.Get(), &made);
    EXPECT_EQ(engine.Find(name), &made.Owner());
}

TYPED_TEST(QeltKeptSingleton, InstanceFindsOneInTheSceneAndLaterCopiesRemoveThemselves) {
    TypeParam& first = this->Add("first");
    TypeParam& second = this->Add("second");
    // Held as a checked reference, not a plain pointer, so that it can turn false once the object
    // is destroyed.
    const engine::Ref<engine::SceneObject> secondObject = &second.Owner();
    EXPECT_FALSE(secondObject->ActiveSelf()) << "taken out at once";
    this->engine_.RunFrame(0.1f);
    EXPECT_FALSE(secondObject) << "destroyed at the end of the frame";
    EXPECT_EQ(&TypeParam::Instance(this->engine_), &first);

    // Found by the lookup when nothing has claimed the instance yet.
    TypeParam::instance.Reset();
    EXPECT_EQ(&TypeParam::Instance(this->engine_), &first);
}

// The kinds that belong to their scene.
template <class T>
using QeltSceneSingleton = QeltSingletonTest<T>;
using SceneKinds = testing::Types<SceneProbe, SceneProProbe, InternalProbe>;
TYPED_TEST_SUITE(QeltSceneSingleton, SceneKinds);

TYPED_TEST(QeltSceneSingleton, FirstCopyIsTheInstanceAndEveryCopyStaysInItsScene) {
    TypeParam& first = this->Add("first");
    TypeParam& second = this->Add("second");
    this->engine_.RunFrame(0.1f);
    EXPECT_EQ(TypeParam::instance.Get(), &first);
    EXPECT_TRUE(second.IsAlive());
    EXPECT_TRUE(second.Owner().ActiveSelf());

    this->engine_.Scenes().LoadSceneNow("Next");
    EXPECT_FALSE(TypeParam::instance) << "gone with its scene";
}

}  // namespace
}  // namespace game
