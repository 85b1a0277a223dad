#include "content/DayLightingPreset.h"

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/time/LightingManager.h"

namespace content {
namespace {

using glm::vec4;

// A point of the day by its hour, as the preset's gradients count it.
constexpr float At(float hour) {
    return hour / game::LightingManager::HoursPerDay;
}

// The ambient light, before the clock's intensity factor: a blue night bright enough to find
// one's way, warm mornings and evenings, and at noon the world's usual daylight.
const vec4 kNightAmbient{0.2f, 0.23f, 0.36f, 1.0f};
const vec4 kDawnAmbient{0.36f, 0.33f, 0.44f, 1.0f};
const vec4 kSunriseAmbient{0.56f, 0.46f, 0.42f, 1.0f};
const vec4 kDayAmbient{0.55f, 0.575f, 0.64f, 1.0f};
const vec4 kSunsetAmbient{0.58f, 0.46f, 0.4f, 1.0f};
const vec4 kDuskAmbient{0.36f, 0.3f, 0.43f, 1.0f};

// The sun: dark below the horizon (before 06:00 and after 18:00), low and orange as it rises
// and sets.
const vec4 kNoSun{0.0f, 0.0f, 0.0f, 1.0f};
const vec4 kLowSun{0.92f, 0.52f, 0.3f, 1.0f};
const vec4 kMorningSun{1.0f, 0.92f, 0.8f, 1.0f};
const vec4 kNoonSun{1.0f, 0.96f, 0.88f, 1.0f};

// The sky as it should look; the clock tints the engine's sky towards it.
const vec4 kNightSky{0.03f, 0.045f, 0.11f, 1.0f};
const vec4 kDawnSky{0.25f, 0.22f, 0.38f, 1.0f};
const vec4 kSunriseSky{0.9f, 0.58f, 0.42f, 1.0f};
const vec4 kSunsetSky{0.92f, 0.52f, 0.32f, 1.0f};
const vec4 kDuskSky{0.38f, 0.24f, 0.42f, 1.0f};
const vec4 kLateDuskSky{0.12f, 0.1f, 0.24f, 1.0f};

// The tint that turns a sky of colour `base` into `wanted`.
vec4 TintFor(const vec4& wanted, const vec4& base) {
    return {wanted.r / base.r, wanted.g / base.g, wanted.b / base.b, 1.0f};
}

std::shared_ptr<const game::LightingPreset> DayPreset(const vec4& skyBase) {
    auto preset = std::make_shared<game::LightingPreset>();
    preset->AmbientColor = {{At(0.0f), kNightAmbient},    {At(4.5f), kNightAmbient},
                            {At(5.5f), kDawnAmbient},     {At(6.25f), kSunriseAmbient},
                            {At(7.5f), kDayAmbient},      {At(17.0f), kDayAmbient},
                            {At(18.25f), kSunsetAmbient}, {At(19.0f), kDuskAmbient},
                            {At(20.25f), kNightAmbient},  {At(24.0f), kNightAmbient}};
    preset->DirectionalColor = {
        {At(0.0f), kNoSun},      {At(5.9f), kNoSun},    {At(6.4f), kLowSun},
        {At(7.5f), kMorningSun}, {At(12.0f), kNoonSun}, {At(16.5f), kMorningSun},
        {At(17.6f), kLowSun},    {At(18.1f), kNoSun},   {At(24.0f), kNoSun}};
    const auto sky = [&skyBase](const vec4& wanted) { return TintFor(wanted, skyBase); };
    preset->FogColor = {
        {At(0.0f), sky(kNightSky)},    {At(4.5f), sky(kNightSky)}, {At(5.5f), sky(kDawnSky)},
        {At(6.25f), sky(kSunriseSky)}, {At(7.5f), sky(skyBase)},   {At(17.0f), sky(skyBase)},
        {At(18.25f), sky(kSunsetSky)}, {At(19.0f), sky(kDuskSky)}, {At(19.75f), sky(kLateDuskSky)},
        {At(20.5f), sky(kNightSky)},   {At(24.0f), sky(kNightSky)}};
    return preset;
}

}  // namespace

void FillDayLightingPreset(engine::SceneObject& object) {
    auto* clock = object.GetComponent<game::LightingManager>();
    if (!clock) {
        engine::Log::Error("The day's lighting needs a LightingManager on '{}'", object.Name());
        return;
    }
    const engine::RenderSettings* settings =
        object.GetEngine().Systems().Get<engine::RenderSettings>();
    clock->skyboxMaterial = settings ? settings->skybox : nullptr;
    clock->Preset = DayPreset(clock->skyboxMaterial ? clock->skyboxMaterial->color : vec4(1.0f));
}

}  // namespace content
