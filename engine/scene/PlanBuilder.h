#pragma once

#include <vector>

#include "engine/scene/ObjectPlan.h"

namespace engine {

class Scene;
class SceneObject;

// Builds objects from checked plans: first every object with its components, then every field
// (so references reach objects and components written later in the file), then what object
// generators add (they see every field set: a house's walls find its doors' openings), then the
// fields that refer to objects of the scene ({"scene": path}), so those reach what generators
// made too (a mission's lesson finds the display's buttons), then the objects' active flags.
// Creation steps wait for the open lifecycle batch (a scene load or an Instantiate), so they see
// every field set.
class PlanBuilder {
public:
    // The plan's roots as roots of `scene`, in order.
    static void BuildScene(const ScenePlan& plan, Scene& scene);
    // A template's root plan into `root`, the object Engine::Instantiate made for it.
    static void BuildInto(const ObjectPlan& plan, SceneObject& root);

private:
    // Fields with links to objects of the scene are set after the generators, the others before.
    enum class LinkPass { Own, Scene };

    static void Make(const ObjectPlan& plan, SceneObject& object);
    [[nodiscard]] static bool HasSceneLink(const SceneValue& value);
    static void SetFields(const ObjectPlan& plan, SceneObject& object,
                          const std::vector<SceneObject*>& roots, LinkPass pass);
    static void Generate(const ObjectPlan& plan, SceneObject& object);
    static void SetActive(const ObjectPlan& plan, SceneObject& object);
};

}  // namespace engine
