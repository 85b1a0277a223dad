#include "engine/platform/Device.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The open accelerometer; SDL's sensor subsystem is held exactly while there is one.
SDL_Sensor* accelerometer = nullptr;

// The index of the first accelerometer among the sensors, or -1; needs the sensor subsystem.
int FindAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return i;
    }
    return -1;
}

}  // namespace

int Device::SystemMemoryMB() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    const long long megabytes =
        static_cast<long long>(pages) * static_cast<long long>(pageSize) / (1024 * 1024);
    return static_cast<int>(std::min<long long>(megabytes, std::numeric_limits<int>::max()));
}

std::string Device::ApplicationVersion() {
    return PROWL_VERSION;
}

void Device::EnableAccelerometer(bool enabled) {
    if (enabled == (accelerometer != nullptr)) return;
    if (!enabled) {
        SDL_SensorClose(accelerometer);
        accelerometer = nullptr;
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
        Log::Warning("The motion sensors cannot be read: {}", SDL_GetError());
        return;
    }
    const int index = FindAccelerometer();
    if (index >= 0) accelerometer = SDL_SensorOpen(index);
    if (accelerometer) return;
    if (index >= 0) Log::Warning("The accelerometer cannot be opened: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool Device::HasAccelerometer() {
    if (accelerometer) return true;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
    const bool found = FindAccelerometer() >= 0;
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    return found;
}

glm::vec3 Device::Accelerometer() {
    if (!accelerometer) return glm::vec3(0.0f);
    // The window's event loop updates sensors too, but headless runs have none.
    SDL_SensorUpdate();
    float data[3] = {0.0f, 0.0f, 0.0f};
    if (SDL_SensorGetData(accelerometer, data, 3) != 0) return glm::vec3(0.0f);
    return glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
}

}  // namespace engine
