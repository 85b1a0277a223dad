/*
 * Checks how remote settings travel from an address to the values a game reads. Each test sets
 * defaults, fetches, and in most cases activates, then reads single keys: a fetched value replaces
 * a default only on activation and only if its type fits. The sources are a local web server, a
 * file address and a default file. Completion is tested both by waiting on the clock on the wall
 * and by running engine frames, since a stepped service clock ties file reads to frames but leaves
 * web requests on their thread.
 */
#include "engine/services/HttpRemoteSettings.h"

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/services/ServiceClock.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/services/HttpFixture.h"

namespace engine::test {
namespace {

// The defaults also fix each key's type: a fetched text for TimeToShowAd is skipped because 90 is
// a number.
const nlohmann::ordered_json kDefaults = {
    {"isInterstialAdShow", false}, {"TimeToShowAd", 90}, {"IsAppOpenShow_Back", true}};

// The usual timeout of 0.3 seconds is kept short so that the "/slow" answer, which takes 0.8, runs
// into it.
HttpRemoteSettings::Settings Source(std::string url, std::string file = {},
                                    double timeoutSeconds = 0.3) {
    HttpRemoteSettings::Settings settings;
    settings.url = std::move(url);
    settings.defaultFile = std::move(file);
    settings.timeoutSeconds = timeoutSeconds;
    return settings;
}

// Fetches on the worker and waits here, as a routine would across frames.
bool FetchAndWait(HttpRemoteSettings& settings, std::string& error) {
    AsyncResult<void> fetch = settings.Fetch();
    // The deadline turns a fetch that never completes into a failed test instead of a hang. No
    // frame is run in this loop, so a fetch that waits for one cannot finish here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fetch.IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!fetch.IsDone()) {
        error = "never completed";
        return false;
    }
    // The result is taken directly, without a coroutine, which is why the loop above must first
    // have seen the fetch done.
    const AsyncOutcome<void> outcome = fetch.await_resume();
    error = outcome.Error();
    return outcome.Ok();
}

struct FetchCase {
    const char* path;
    bool fetched;
    // Empty for a success: find("") gives 0 and never npos, so the check then passes whatever the
    // error says.
    const char* errorFragment;  // in the failure's message
    bool interstitials;         // isInterstialAdShow after activating
    double timeToShowAd;
};

class RemoteSettingsFetchTest : public testing::TestWithParam<FetchCase> {};

TEST_P(RemoteSettingsFetchTest, GoodSettingsApplyAndEveryFailureKeepsTheDefaults) {
    LocalHttpServer server;
    // The answer leaves out IsAppOpenShow_Back, so the last check of the test sees the default
    // survive beside two replaced values.
    server.Routes().Get("/good", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"isInterstialAdShow": true, "TimeToShowAd": 45})",
                             "application/json");
    });
    // The JSON is cut off inside "true", so it cannot be parsed, whereas "/array" is valid JSON of
    // the wrong shape.
    server.Routes().Get("/malformed", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"isInterstialAdShow": tru)", "application/json");
    });
    server.Routes().Get("/array", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"([true, 45])", "application/json");
    });
    server.Routes().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        response.set_content(R"({"isInterstialAdShow": true})", "application/json");
    });
    ASSERT_TRUE(server.Start());

    // Declared after the server and so destroyed before it.
    HttpRemoteSettings settings(Source(server.Url(GetParam().path)));
    settings.SetDefaults(kDefaults);
    std::string error;
    EXPECT_EQ(FetchAndWait(settings, error), GetParam().fetched) << error;
    EXPECT_NE(error.find(GetParam().errorFragment), std::string::npos) << error;
    // After a failed fetch there is nothing to activate, so this returns false and the reads below
    // give the defaults: false and 90.
    EXPECT_EQ(settings.Activate(), GetParam().fetched);
    EXPECT_EQ(settings.GetBool("isInterstialAdShow"), GetParam().interstitials);
    EXPECT_EQ(settings.GetNumber("TimeToShowAd"), GetParam().timeToShowAd);
    EXPECT_TRUE(settings.GetBool("IsAppOpenShow_Back")) << "a key not fetched keeps its default";
}

// No route is registered for "/missing", so the server itself answers 404.
INSTANTIATE_TEST_SUITE_P(Answers, RemoteSettingsFetchTest,
                         testing::Values(FetchCase{"/good", true, "", true, 45.0},
                                         FetchCase{"/malformed", false, "/malformed", false, 90.0},
                                         FetchCase{"/array", false, "not a JSON object", false,
                                                   90.0},
                                         FetchCase{"/slow", false, "/slow", false, 90.0},
                                         FetchCase{"/missing", false, "404", false, 90.0}));

TEST(RemoteSettingsTest, AFileAddressOrNoAddressReadsTheFileAndSkipsKeysOfTheWrongType) {
    TempFolder folder;
    const std::string path = folder.File("remote.json");
    ASSERT_TRUE(Files::WriteAtomic(
        path, R"({"isInterstialAdShow": true, "TimeToShowAd": "soon", "Unknown": 1})"));
    // The two ways to the same file: a file address with no default file, and an empty address
    // that falls back to the default file.
    for (const HttpRemoteSettings::Settings& source :
         {Source("file://" + path), Source("", path)}) {
        HttpRemoteSettings settings(source);
        settings.SetDefaults(kDefaults);
        std::string error;
        ASSERT_TRUE(FetchAndWait(settings, error)) << error;
        // Starts capturing only after the fetch, so the warnings found below were logged by
        // Activate.
        LogCapture log;
        ASSERT_TRUE(settings.Activate());
        EXPECT_TRUE(settings.GetBool("isInterstialAdShow"));
        // "soon" is a string, so the default of 90 stays. The bad key and the unknown one cost
        // only a warning; the good key beside them still applies.
        EXPECT_EQ(settings.GetNumber("TimeToShowAd"), 90.0);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "TimeToShowAd: a string where a number"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown: unknown key"));
    }
}

// A reproducible run reads its file in the frame after the fetch, where the fetch completes; a
// web address has no frame to wait for and answers from its thread.
TEST(RemoteSettingsTest, OnAStepClockAFileIsReadInTheNextFrameAndTheWebStillOnItsThread) {
    TempFolder folder;
    const std::string path = folder.File("remote.json");
    ASSERT_TRUE(Files::WriteAtomic(path, R"({"isInterstialAdShow": true})"));
    Engine engine;
    ServiceClock clock(engine, ServiceClock::Mode::Stepped);
    for (const HttpRemoteSettings::Settings& source :
         {Source("file://" + path), Source("", path)}) {
        HttpRemoteSettings settings(source, &clock);
        settings.SetDefaults(kDefaults);
        // FetchAndWait would not do here: it runs no frames and would give up after its ten
        // seconds.
        const AsyncResult<void> fetch = settings.Fetch();
        EXPECT_FALSE(fetch.IsDone()) << "not before the next frame";
        engine.RunFrame(1.0f / 60.0f);
        ASSERT_TRUE(fetch.IsDone());
        EXPECT_TRUE(fetch.await_resume().Ok()) << fetch.await_resume().Error();
        ASSERT_TRUE(settings.Activate());
        EXPECT_TRUE(settings.GetBool("isInterstialAdShow"));
    }

    LocalHttpServer server;
    server.Routes().Get("/good", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"TimeToShowAd": 45})", "application/json");
    });
    ASSERT_TRUE(server.Start());
    // Shares the stepped clock with the file sources above, so only the kind of address differs.
    // Five seconds replace the short timeout, as this request is meant to succeed.
    HttpRemoteSettings web(Source(server.Url("/good"), {}, 5.0), &clock);
    web.SetDefaults(kDefaults);
    std::string error;
    ASSERT_TRUE(FetchAndWait(web, error)) << error << " (with no frame run)";
    ASSERT_TRUE(web.Activate());
    EXPECT_EQ(web.GetNumber("TimeToShowAd"), 45.0);
}

TEST(RemoteSettingsTest, OnlyWebAndFileAddressesAreFetched) {
    HttpRemoteSettings settings(Source("ftp://127.0.0.1/settings.json"));
    settings.SetDefaults(kDefaults);
    std::string error;
    EXPECT_FALSE(FetchAndWait(settings, error));
    EXPECT_FALSE(error.empty());
    // Nothing was activated, so this reads the default.
    EXPECT_FALSE(settings.GetBool("isInterstialAdShow"));
}

}  // namespace
}  // namespace engine::test
