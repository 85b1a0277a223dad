#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/automation/ObjectPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/ContentFolder.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine::test {

enum class Mood { Calm, Alert };

// A record as component fields hold them: an enumerator, references and a number.
struct Entry {
    Mood mood = Mood::Calm;
    std::vector<Ref<SceneObject>> targets;
    float weight = 1.0f;
};

// A component with a field of each kind a scene file can set, and a method listeners call.
class Probe : public Component {
public:
    Ref<Text> label;
    Ref<SceneObject> target;
    Mood mood = Mood::Calm;
    std::vector<Entry> entries;
    Template spawn;
    glm::vec4 tint{1.0f};
    float size = 1.0f;
    glm::vec2 span{0.0f};
    std::string note;
    UiEvent<> onPoke;
    std::vector<int> pokes;

    void Poke(int times) { pokes.push_back(times); }
};

// An engine with the engine's types and Probe, reading files from a fresh content folder.
class SceneFileFixture : public ::testing::Test {
protected:
    SceneFileFixture() : previousFolder_(ContentFolder::Current()) {
        ContentFolder::SetCurrent(ContentFolder::Locate(folder_.Path()).Value());
        RegisterEngineTypes(engine_.Types());
        engine_.Types().AddEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Alert", Mood::Alert}});
        engine_.Types()
            .AddRecord<Entry>("Entry")
            .Field("mood", &Entry::mood)
            .Field("targets", &Entry::targets)
            .Field("weight", &Entry::weight);
        engine_.Types()
            .Add<Probe>("Probe")
            .Field("label", &Probe::label)
            .Field("target", &Probe::target)
            .Field("mood", &Probe::mood)
            .Field("entries", &Probe::entries)
            .Field("spawn", &Probe::spawn)
            .Field("tint", &Probe::tint, ValueKind::Colour)
            .Field("size", &Probe::size)
            .Field("span", &Probe::span)
            .Field("note", &Probe::note)
            .Event("onPoke", &Probe::onPoke)
            .Methods({{"Poke", &Probe::Poke}});
    }
    ~SceneFileFixture() override {
        engine_.Shutdown();
        ContentFolder::SetCurrent(previousFolder_);
    }

    // Makes a file of the game's own content folder (a generated sound, say) part of this one.
    void Share(const std::string& relative) {
        const std::filesystem::path path = folder_.File(relative);
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::create_symlink(previousFolder_.Resolve(relative).value_or(""), path);
    }

    // Writes a content file (creating its folders).
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = folder_.File(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Registers the scene file under `name` and loads it; false (logged) when it cannot be.
    bool Load(const std::string& name, const std::string& file) {
        engine_.Scenes().RegisterSceneReader(name, SceneReader::FileScene(file));
        return engine_.Scenes().LoadSceneNow(name);
    }
    [[nodiscard]] Result<ScenePlan> Read(const std::string& file) {
        return SceneReader(engine_).ReadScene(file);
    }
    // The first object of the active scene at that full path, inactive ones included.
    [[nodiscard]] SceneObject* At(const std::string& path) {
        SceneObject* found = nullptr;
        engine_.Scenes().ActiveScene().ForEachObject(
            [&](SceneObject& object) {
                if (ObjectPath::Of(object) == path) found = &object;
                return found == nullptr;
            },
            true);
        return found;
    }

    TempFolder folder_;
    ContentFolder previousFolder_;
    Engine engine_;
};

}  // namespace engine::test
