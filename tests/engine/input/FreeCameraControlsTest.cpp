#include "engine/input/FreeCameraControls.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// The shipped asset and a copy of it with one action taken out, read from a folder of its own.
class FreeCameraAssetTest : public ::testing::Test {
protected:
    FreeCameraAssetTest() : shipped_(ContentFolder::Current()) {}
    ~FreeCameraAssetTest() override { ContentFolder::SetCurrent(shipped_); }

    Result<void> CheckWith(const std::string& asset) {
        std::filesystem::create_directories(folder_.File("input"));
        EXPECT_TRUE(Files::WriteAtomic(folder_.File("input/FreeCamera.json"), asset));
        ContentFolder::SetCurrent(ContentFolder::Locate(folder_.Path()).Value());
        return FreeCameraControls::CheckAsset();
    }

    ContentFolder shipped_;
    test::TempFolder folder_;
};

TEST_F(FreeCameraAssetTest, TheShippedFileHasEveryAction) {
    const Result<void> checked = FreeCameraControls::CheckAsset();
    EXPECT_TRUE(checked) << checked.Error();
}

TEST_F(FreeCameraAssetTest, AMissingActionOrFileIsNamed) {
    const Result<std::string> text = shipped_.Read("input/FreeCamera.json");
    ASSERT_TRUE(text) << text.Error();
    // The action and its binding renamed.
    std::string withoutHold = *text;
    for (std::size_t at = withoutHold.find("\"LookHold\""); at != std::string::npos;
         at = withoutHold.find("\"LookHold\"", at))
        withoutHold.replace(at, 10, "\"Hold\"");
    const Result<void> broken = CheckWith(withoutHold);
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.Error().find("no action \"LookHold\""), std::string::npos) << broken.Error();

    std::filesystem::remove(folder_.File("input/FreeCamera.json"));
    EXPECT_FALSE(FreeCameraControls::CheckAsset());
}

}  // namespace
}  // namespace engine
