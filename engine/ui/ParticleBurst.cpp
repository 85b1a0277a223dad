/*
 * Computes each particle's position from elapsed time instead of integrating a velocity. Play()
 * draws a spring point and a delay per particle into flights_, which shares its indices with
 * particles_; OnFrame() blends from origin to spring point, then on to the goal. Disabling drops
 * the burst without invoking the event.
 */
#include "engine/ui/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {

// Of a particle's own flight time, the share spent springing out; the rest is the attraction.
constexpr float kSpringShare = 0.3f;
// Of the whole duration, the latest a particle may leave; staggered leaves read as a stream.
constexpr float kStaggerShare = 0.3f;

float EaseOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
float EaseIn(float t) {
    return t * t;
}

}  // namespace

void ParticleBurst::Play() {
    origin_ = GetTransform().Position();
    const float scale = GetTransform().LossyScale().x;
    // A negative count acts as zero: the empty burst ends on the next OnFrame() and still invokes
    // the event.
    const int n = std::max(count, 0);
    flights_.assign(static_cast<std::size_t>(n), {});
    particles_.assign(static_cast<std::size_t>(n), {origin_, false});
    for (Flight& flight : flights_) {
        const float angle = random_.Range(0.0f, 6.2831853f);
        const float radius = spreadRadius * scale * random_.Range(0.4f, 1.0f);
        flight.spring = origin_ + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * radius;
        flight.delay = random_.Range(0.0f, std::max(duration, 0.0f) * kStaggerShare);
    }
    elapsed_ = 0.0f;
    playing_ = true;
}

void ParticleBurst::OnDisable() {
    playing_ = false;
    particles_.clear();
    flights_.clear();
}

void ParticleBurst::OnFrame() {
    if (!playing_) return;
    elapsed_ += GetTime().UnscaledDeltaTime();
    const SceneObject* target = attractorTarget.Get();
    const glm::vec3 goal = target ? target->GetTransform().Position() : origin_;
    // The longest delay plus the flight time equals the duration: for 1 second, 0.3 + 0.7.
    const float flightTime = std::max(duration, 0.0f) * (1.0f - kStaggerShare);
    bool allArrived = true;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& particle = particles_[i];
        const Flight& flight = flights_[i];
        // Negative until the delay has passed, when the max() below holds the particle at the
        // origin.
        const float t = flightTime > 0.0f ? (elapsed_ - flight.delay) / flightTime : 1.0f;
        if (t >= 1.0f) {
            particle.position = goal;
            particle.arrived = true;
        } else if (t < kSpringShare) {
            particle.position =
                origin_ + (flight.spring - origin_) * EaseOut(std::max(t, 0.0f) / kSpringShare);
        } else {
            // Rescales the remaining share to 0..1: t = 0.65 gives u = 0.5, which EaseIn() turns
            // into a quarter of the way.
            const float u = (t - kSpringShare) / (1.0f - kSpringShare);
            particle.position = flight.spring + (goal - flight.spring) * EaseIn(u);
        }
        allArrived = allArrived && particle.arrived;
    }
    if (!allArrived) return;
    // Cleared before the event, so a listener that calls Play() keeps its new burst running.
    playing_ = false;
    // Last: a listener commonly deactivates the burst.
    onAllArrived.Invoke();
}

}  // namespace engine
