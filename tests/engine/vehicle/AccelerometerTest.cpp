#include <gtest/gtest.h>

#include "engine/platform/Device.h"

namespace engine {
namespace {

TEST(AccelerometerTest, ReadsZeroOnAMachineWithoutOne) {
    if (Device::HasAccelerometer()) GTEST_SKIP() << "this machine has an accelerometer";
    EXPECT_EQ(Device::Accelerometer(), glm::vec3(0.0f));
    // Switching on a missing sensor leaves it off, and switching off twice is harmless.
    Device::EnableAccelerometer(true);
    EXPECT_FALSE(Device::HasAccelerometer());
    EXPECT_EQ(Device::Accelerometer(), glm::vec3(0.0f));
    Device::EnableAccelerometer(false);
    Device::EnableAccelerometer(false);
    EXPECT_EQ(Device::Accelerometer(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace engine
