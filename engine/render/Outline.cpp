/*
 * Lists an outline in the roster that drawing walks, from enable until disable or destruction.
 */
#include "engine/render/Outline.h"

namespace engine {

Outline::~Outline() {
    ComponentRoster<Outline>::Remove(*this);
}

void Outline::OnEnable() {
    ComponentRoster<Outline>::Add(*this);
}

void Outline::OnDisable() {
    ComponentRoster<Outline>::Remove(*this);
}

}  // namespace engine
