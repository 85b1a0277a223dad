#pragma once

#include <glm/glm.hpp>

#include "engine/core/Notice.h"

namespace game {

// The police's report channel: residents and pedestrians report an incident at their own
// position, and the spawner dispatches an officer to it. Process-wide; main thread only.
class PoliceAI {
public:
    static inline engine::Notice<glm::vec3> OnSuspiciousActivity;

    // Tells every registered handler; with none registered the report is dropped.
    static void ReportSuspiciousActivity(const glm::vec3& position);
};

}  // namespace game
