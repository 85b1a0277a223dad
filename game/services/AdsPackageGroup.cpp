/*
 * Makes the first package group created the kept Instance through SingleInstance.
 */
#include "game/services/AdsPackageGroup.h"

#include "game/frame/SingleInstance.h"

namespace game {

void AdsPackageGroup::OnCreate() {
    SingleInstance::Keep(Instance, *this);
}

}  // namespace game
