/*
 * Adds yaw to a stored angle each frame and writes all three angles back, replacing rotation set
 * elsewhere.
 */
#include "game/frame/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotate::OnFirstFrame() {
    angle = GetTransform().EulerAngles();
}

void Rotate::OnFrame() {
    angle.y += DegreesPerSecond * GetTime().DeltaTime();
    GetTransform().SetEulerAngles(angle);
}

}  // namespace game
