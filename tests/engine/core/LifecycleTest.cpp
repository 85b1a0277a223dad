/*
 * Pins down the order in which components receive their steps, from creation through the frames to
 * destruction. Recorder components write the steps into the fixture's journal, Frame adds a bar
 * after each frame it runs, and most tests compare the whole journal, so that a missing, extra or
 * misplaced step fails. The cases differ in when a component is added, activated, enabled or
 * destroyed. The closing test sets these steps among the frame's other phases, using hooks, a
 * routine and a scene load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/WaitForEndOfFrame.h"
#include "engine/routine/WaitForNextFrame.h"

namespace engine {
namespace {

// Records every step it receives as "<name>:<step>" into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>* journal, std::string name)
        : journal(journal), name(std::move(name)) {}

    // May be null, in which case nothing is recorded.
    std::vector<std::string>* journal;
    std::string name;
    // Runs inside OnFrame, after the step is noted, so that a test can act in the middle of a
    // frame.
    std::function<void(Recorder&)> onFrame;

protected:
    void Note(const char* step) {
        if (journal) journal->push_back(name + ":" + step);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame) onFrame(*this);
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Overrides nothing and so has no per-frame work.
class Quiet : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    Recorder& Add(SceneObject& object, const std::string& name) {
        return object.AddComponent<Recorder>(&journal, name);
    }
    // The bar is written after RunFrame returns, so what happens at the end of a frame, such as
    // destruction, stands before it.
    void Frame() {
        engine.RunFrame(1.0f / 60.0f);
        journal.push_back("|");
    }

    // Declared first so it outlives the engine, whose shutdown still sends notices.
    std::vector<std::string> journal;
    Engine engine;
};

TEST_F(LifecycleTest, StepsRunInFrameOrder) {
    // Registering only stores the builder; it runs inside LoadSceneNow.
    engine.Scenes().RegisterScene("Test", [this](Scene& scene) {
        Add(scene.CreateObject("a"), "a");
        Add(scene.CreateObject("b"), "b");
        // During a build, creation waits for the builder to finish: nothing recorded yet.
        EXPECT_TRUE(journal.empty());
    });
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Test"));
    Frame();
    Frame();
    // Creation goes object by object: a is created and enabled before b is. The frame steps go
    // phase by phase: both objects finish one before either gets the next. The first-frame step
    // does not come again in frame 2.
    const std::vector<std::string> expected = {
        "a:create", "a:enable", "b:create", "b:enable",                           // load
        "a:first",  "b:first",  "a:frame",  "b:frame",  "a:late", "b:late", "|",  // frame 1
        "a:frame",  "b:frame",  "a:late",   "b:late",   "|"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, ComponentAddedDuringFrameStartsNextFrame) {
    SceneObject& host = engine.Scenes().ActiveScene().CreateObject("host");
    Recorder& spawner = Add(host, "s");
    spawner.onFrame = [this, &host](Recorder& self) {
        Add(host, "late-comer");
        // Adds one component only, as the hook would otherwise run every frame. It has to be the
        // last statement: the assignment destroys this lambda and its captures.
        self.onFrame = nullptr;
    };
    // Outside a scene build, Add records create and enable at once; this leaves only what the
    // frames bring.
    journal.clear();
    Frame();
    Frame();
    // The newcomer is created and enabled on the spot, yet gets no late step in the frame it
    // arrives in. The next frame opens with its first-frame step, ahead of all frame steps.
    const std::vector<std::string> expected = {
        "s:first",          "s:frame", "late-comer:create", "late-comer:enable",
        "s:late",           "|",       "late-comer:first",  "s:frame",
        "late-comer:frame", "s:late",  "late-comer:late",   "|"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, InactiveObjectsDoNotTickAndCreateOnFirstActivation) {
    Scene& scene = engine.Scenes().ActiveScene();
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent.GetTransform());
    parent.SetActive(false);
    // The child's own flag stays on; it is inactive only through its parent.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    // Under an inactive parent even creation is held back, so the frame below leaves nothing but
    // its bar.
    Add(child, "c");
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"|"});

    parent.SetActive(true);
    Frame();
    parent.SetActive(false);
    Frame();
    const std::vector<std::string> expected = {
        "|", "c:create", "c:enable", "c:first", "c:frame", "c:late", "|", "c:disable", "|"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, DisabledComponentSkipsFramesAndStartsWhenEnabled) {
    SceneObject& object = engine.Scenes().ActiveScene().CreateObject("o");
    Recorder& recorder = Add(object, "r");
    // The object is active, so create and enable have already been recorded by now, and disable
    // follows them.
    recorder.SetEnabled(false);
    Frame();
    recorder.SetEnabled(true);
    Frame();
    // The first-frame step is not lost while disabled: it comes in the first frame that finds the
    // component enabled.
    const std::vector<std::string> expected = {"r:create", "r:enable", "r:disable", "|", "r:enable",
                                               "r:first",  "r:frame",  "r:late",    "|"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, DestroyWaitsForEndOfFrameAndReferencesThenTestFalse) {
    Scene& scene = engine.Scenes().ActiveScene();
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent.GetTransform());
    Recorder& own = Add(parent, "p");
    Add(child, "c");
    // A Ref notices the destruction of what it points to and then tests false; the plain
    // references above must not be used after that.
    Ref<SceneObject> parentRef = &parent;
    Ref<SceneObject> childRef = &child;
    Ref<Recorder> recorderRef = &own;
    Frame();
    journal.clear();

    // Names only the parent; the child goes with it.
    engine.Destroy(parent);
    EXPECT_TRUE(parentRef) << "still usable until the end of the frame";
    Frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(scene.Roots().empty());
    // Both objects still get their whole last frame. After that the child goes before its parent,
    // and each is disabled before it is destroyed.
    const std::vector<std::string> expected = {"p:frame",   "c:frame",   "p:late",
                                               "c:late",    "c:disable", "c:destroy",
                                               "p:disable", "p:destroy", "|"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    SceneObject& object = engine.Scenes().ActiveScene().CreateObject("o");
    Recorder& recorder = Add(object, "r");
    object.AddComponent<Quiet>();
    Ref<Component> ref = &recorder;
    // Takes the component alone; its object and the Quiet beside it stay.
    engine.Destroy(recorder);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object.GetComponent<Quiet>(), nullptr);
    EXPECT_EQ(object.Components().size(), 1u);
}

TEST_F(LifecycleTest, ComponentsWithoutPerFrameWorkLeaveTheFrameList) {
    Scene& scene = engine.Scenes().ActiveScene();
    for (int i = 0; i < 5; ++i) scene.CreateObject("q").AddComponent<Quiet>();
    Add(scene.CreateObject("r"), "r");
    Frame();
    Frame();
    // Of the six components only the Recorder overrides frame steps, so it alone remains listed.
    EXPECT_EQ(engine.GetLifecycle().FrameListSize(), 1u);
}

TEST_F(LifecycleTest, ExecutionOrderPutsCreationFirst) {
    // Needs a type of its own, because the execution order is set per type.
    struct Registry : Recorder {
        using Recorder::Recorder;
    };
    // The lower order brings Registry ahead of Recorder although its object is built second. It is
    // set before the load, since creation happens during it.
    engine.GetLifecycle().SetExecutionOrder(typeid(Registry), -100);
    engine.Scenes().RegisterScene("Ordered", [this](Scene& scene) {
        Add(scene.CreateObject("a"), "a");
        scene.CreateObject("registry").AddComponent<Registry>(&journal, "registry");
    });
    engine.Scenes().LoadSceneNow("Ordered");
    ASSERT_GE(journal.size(), 2u);
    // Each create is followed by the same component's enable, so the second create stands at index
    // 2.
    EXPECT_EQ(journal[0], "registry:create");
    EXPECT_EQ(journal[2], "a:create");
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeCreation) {
    struct Reader : Component {
        int value = 0;
        int seenAtCreate = -1;
        void OnCreate() override { seenAtCreate = value; }
    };
    // value is set only after AddComponent has returned, so OnCreate sees 7 only if creation waits
    // for the whole builder.
    Template crate("Crate", [](SceneObject& root) {
        root.AddComponent<Reader>().value = 7;
        root.GetTransform().SetLocalPosition({1, 1, 1});
    });
    SceneObject& copy = engine.Instantiate(crate, nullptr, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(copy.Name(), "Crate");
    EXPECT_EQ(copy.GetComponent<Reader>()->seenAtCreate, 7);
    // The position given to Instantiate replaces the (1, 1, 1) set by the builder.
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(5, 0, 0));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Journals its own steps and, through Watch, the two points of a frame at which a routine goes on.
class PhaseProbe : public Component {
public:
    explicit PhaseProbe(std::vector<std::string>* journal) : journal_(journal) {}
    // Has no exit of its own. In one frame it resumes once between the frame and late steps, and
    // once after the present hook.
    Routine Watch() {
        for (;;) {
            co_await WaitForNextFrame();
            journal_->push_back("routine");
            co_await WaitForEndOfFrame();
            journal_->push_back("end-of-frame routine");
        }
    }

protected:
    void OnFirstFrame() override { journal_->push_back("first"); }
    void OnFrame() override { journal_->push_back("frame"); }
    void OnLateFrame() override { journal_->push_back("late"); }
    void OnDestroy() override { journal_->push_back("destroy"); }

private:
    std::vector<std::string>* journal_;
};

TEST(FrameOrderTest, PhasesRunInTheDocumentedOrder) {
    std::vector<std::string> journal;
    Engine engine;
    engine.Scenes().RegisterScene("Next", [&](Scene&) { journal.push_back("load"); });
    // The hooks are added from last phase to first, so running them in order of registration would
    // fail the test.
    for (FramePhase phase :
         {FramePhase::FrameEnd, FramePhase::Present, FramePhase::Physics, FramePhase::Input}) {
        // Indexed by the value of the phase, so the names have to follow the order of the
        // enumerators.
        static const char* names[] = {"input", "physics", "present", "frame-end"};
        engine.AddFrameHook(phase,
                            [&, phase] { journal.push_back(names[static_cast<int>(phase)]); });
    }
    SceneObject& object = engine.Scenes().ActiveScene().CreateObject("probe");
    auto& probe = object.AddComponent<PhaseProbe>(&journal);
    probe.StartRoutine(probe.Watch());
    // Both the destruction and the load below are asked for before the frame and wait for its end,
    // where the destruction comes first, then the load, then the FrameEnd hook.
    engine.Destroy(object);
    engine.Scenes().LoadScene("Next");
    engine.RunFrame(0.016f);
    const std::vector<std::string> expected = {
        "input",   "physics", "first",    "frame",
        "routine", "late",    "present",  "end-of-frame routine",
        "destroy", "load",    "frame-end"};
    EXPECT_EQ(journal, expected);
}

}  // namespace
}  // namespace engine
