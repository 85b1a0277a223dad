#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A burst of interface particles (the coins of a sale): when its object becomes active, or on
// Play(), `count` particles spring out from the object's position, then fly to the attractor
// target's current position. When the last one arrives, `onAllArrived` runs once. Without a
// target the particles fly back to where they started. Runs on real (unscaled) time, so a
// paused game still finishes its burst. Positions are in the world space of the burst's canvas
// (screen pixels for an overlay).
class ParticleBurst : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        bool arrived = false;
    };

    int count = 10;
    // Seconds from the burst to the last particle's arrival.
    float duration = 1.0f;
    // How far particles spring out before flying, in canvas units.
    float spreadRadius = 60.0f;
    // Particle width and height, in canvas units.
    float particleSize = 24.0f;
    std::string sprite;
    glm::vec4 color{1.0f};
    Ref<SceneObject> attractorTarget;
    UiEvent<> onAllArrived;

    // Starts a new burst, dropping any particles still flying.
    void Play();
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Flight {
        glm::vec3 spring{0.0f};  // where the particle springs out to
        float delay = 0.0f;      // seconds before it leaves
    };

    glm::vec3 origin_{0.0f};
    std::vector<Flight> flights_;
    std::vector<Particle> particles_;
    float elapsed_ = 0.0f;
    bool playing_ = false;
    // Its own sequence, so how many coins fly never changes the game's random draws.
    Random random_{0x5eed};
};

}  // namespace engine
