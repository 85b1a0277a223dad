#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAreas.h"

namespace engine {

// A hand-placed crossing between two points of the navigation mesh that the mesh itself does
// not join (a kerb too tall to step, a doorway, a gap). Agents that cross links by themselves
// are carried along the straight line; the others stop at its start and their owner moves them
// (NavAgent::CurrentOffMeshLinkData, CompleteOffMeshLink). Read when the mesh is built.
class OffMeshLink : public Component {
public:
    Ref<SceneObject> startTransform;
    Ref<SceneObject> endTransform;
    bool biDirectional = true;
    int area = NavAreas::kJump;
    float radius = 0.5f;  // metres; how near an end the mesh must be for the link to join it
};

}  // namespace engine
