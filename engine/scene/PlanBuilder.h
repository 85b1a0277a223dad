#pragma once

#include <utility>
#include <vector>

#include "engine/scene/ObjectPlan.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

// Builds objects from checked plans: first every object with its components, then every field
// (so references reach objects and components written later in the file), then what object
// generators add (they see every field set: a house's walls find its doors' openings; what
// they add or move leaves the file's own objects as they are), then the fields that refer to
// objects of the scene ({"scene": path}), so those reach what generators made too (a mission's
// lesson finds the display's buttons), then the objects' active flags.
// Creation steps wait for the open lifecycle batch (a scene load or an Instantiate), so they see
// every field set.
class PlanBuilder {
public:
    // The plan's roots as roots of `scene`, in order.
    static void BuildScene(const ScenePlan& plan, Scene& scene);
    // A template's root plan into `root`, the object Engine::Instantiate made for it. A
    // `standIn` (a component the code made elsewhere) takes the place of the root's component
    // of its type: that one is not made, the file's fields for it are set on the stand-in (its
    // references followed from the root) and the file's references to it reach the stand-in.
    static void BuildInto(const ObjectPlan& plan, SceneObject& root, Component* standIn = nullptr);

private:
    // Every object built with its plan, parents before their children.
    using Built = std::vector<std::pair<const ObjectPlan*, SceneObject*>>;

    // Fields with links to objects of the scene are set after the generators, the others before.
    enum class LinkPass { Own, Scene };

    static void Make(const ObjectPlan& plan, SceneObject& object, const StandIn* standIn,
                     Built& built);
    [[nodiscard]] static bool HasSceneLink(const SceneValue& value);
    static void SetFields(const ObjectPlan& plan, SceneObject& object,
                          const std::vector<SceneObject*>& roots, const StandIn* standIn,
                          LinkPass pass);
    static void Finish(const Built& built, const std::vector<SceneObject*>& roots,
                       const StandIn* standIn);
};

}  // namespace engine
