#include "game/npc/PoliceAI.h"

namespace game {

void PoliceAI::ReportSuspiciousActivity(const glm::vec3& position) {
    OnSuspiciousActivity.Invoke(position);
}

}  // namespace game
