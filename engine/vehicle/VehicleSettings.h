#pragma once

namespace engine {

// How the player drives, as chosen in the game's settings.
struct VehicleSettings {
    // Values of controlMode.
    static constexpr int kTouchScreen = 0;
    static constexpr int kGyro = 1;
    static constexpr int kSteeringWheel = 2;
    static constexpr int kJoystick = 3;

    // The on-screen driving controls are shown and their input record counts.
    bool mobileControlsEnabled = true;
    int controlMode = kTouchScreen;
    // Steer per g of sideways tilt in gyro mode.
    float gyroSensitivity = 1.0f;
};

}  // namespace engine
