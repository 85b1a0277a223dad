#include "game/world/WorldCardView.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

void WorldCardView::OnCreate() {
    const engine::Transform& card = GetTransform();
    restPosition_ = card.LocalPosition();
    restRotation_ = card.LocalRotation();
    restScale_ = card.LocalScale();
}

void WorldCardView::OnDisable() {
    engine::Transform& card = GetTransform();
    card.SetLocalPosition(restPosition_);
    card.SetLocalRotation(restRotation_);
    card.SetLocalScale(restScale_);
}

void WorldCardView::Follow(const glm::vec3& anchor, const engine::SceneObject& camera) {
    engine::Transform& card = GetTransform();
    const engine::Transform& view = camera.GetTransform();
    const glm::vec3 eye = view.Position();
    const glm::vec3 forward = view.Forward();
    const glm::vec3 up = view.Up();
    const glm::vec3 right = view.Right();
    const auto* lens = camera.GetComponent<engine::Camera>();
    const auto* rect = GetComponent<engine::RectTransform>();

    // Where the anchor is on screen, as the tangents of its angles off the view's middle; one
    // behind the eye is pushed out to the edge it lies towards.
    const glm::vec3 toAnchor = anchor - eye;
    const float anchorDepth = glm::dot(toAnchor, forward);
    const glm::vec2 lateral(glm::dot(toAnchor, right), glm::dot(toAnchor, up));
    constexpr float kBehind = 1e-3f;
    glm::vec2 onScreen = anchorDepth > kBehind ? lateral / anchorDepth : lateral * 1e3f;

    // A card as deep as its anchor, or an arm's length out when that is further: near the eye no
    // wall gets in front of it, and scaled with its depth it looks the same at any depth.
    const float nearest = lens ? 2.0f * lens->nearClip : 0.0f;
    const float depth =
        anchorDepth > kBehind ? std::clamp(anchorDepth, nearest, ViewDistance) : ViewDistance;
    card.SetLocalScale(restScale_ * (depth / ReadableDistance));
    // The card's text reads from the side its forward axis points to: towards the eye.
    card.LookAt(card.Position() - forward, up);

    if (lens && rect) {
        // Half the card's size and the half view in the same tangents: the same at any depth.
        const glm::vec2 half = 0.5f * rect->Size() * glm::vec2(restScale_) / ReadableDistance;
        const float tanY = std::tan(glm::radians(lens->fieldOfView) * 0.5f);
        const glm::vec2 halfView(tanY * lens->Aspect(), tanY);
        // Where the card's centre may go; a card wider or taller than the free middle is
        // centred on it.
        glm::vec2 low = FreeMin * halfView + half;
        glm::vec2 high = FreeMax * halfView - half;
        const glm::vec2 middle = 0.5f * (low + high);
        low = glm::min(low, middle);
        high = glm::max(high, middle);
        onScreen = glm::clamp(onScreen, low, high);
    }
    card.SetPosition(eye + depth * (forward + right * onScreen.x + up * onScreen.y));
}

}  // namespace game
