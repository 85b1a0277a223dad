#pragma once

namespace engine {
class Scene;
}

namespace content {

// Adds the game's sound catalogue to `scene`: a "SoundCollection" object with one child per
// sound, each with its audio source and PlaySfx, clips read from the generated sound folder.
// The first catalogue built serves the whole run; in a later scene this adds nothing. A sound
// whose file cannot be read is logged and left out.
void BuildSoundCollection(engine::Scene& scene);

}  // namespace content
