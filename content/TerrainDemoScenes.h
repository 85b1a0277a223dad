#pragma once

namespace engine {
class Scene;
}

namespace content {

// "DigDemo": a flat field seen from above that the player digs holes into with the pointer,
// flying the camera freely.
void BuildDigDemoScene(engine::Scene& scene);
// "DentDemo": a wide flat sheet that the held pointer presses dents into, with the same camera.
void BuildDentDemoScene(engine::Scene& scene);

}  // namespace content
