/*
 * Compares the reported memory size with /proc/meminfo and checks the shape of the version string.
 */
#include "engine/platform/Device.h"

#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceTest, MemoryIsTheKernelsTotalInMegabytes) {
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    long long kilobytes = 0;
    while (meminfo >> label && label != "MemTotal:") meminfo.ignore(256, '\n');
    ASSERT_TRUE(meminfo >> kilobytes);
    // The kernel counts in kB, so 16384000 becomes 16000 here; the tolerance of 1 leaves room for
    // a different rounding.
    EXPECT_NEAR(Device::SystemMemoryMB(), kilobytes / 1024, 1);
}

TEST(DeviceTest, VersionIsTheBuildsVersion) {
    EXPECT_THAT(Device::ApplicationVersion(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

}  // namespace
}  // namespace engine
