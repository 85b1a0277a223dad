/*
 * Drives JsonLinesAnalytics against a log file in a temporary folder and checks the lines it
 * writes and the events it uploads. Lines reads the log back as JSON, while Collector gathers the
 * names of the events posted to a local server. The second test runs two analytics objects one
 * after the other on the same path. What the first could not deliver has to reach the server
 * through the second, in order and once.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/services/HttpFixture.h"

namespace engine::test {
namespace {

using nlohmann::ordered_json;

// A file that can't be read counts as empty and gives no lines, so the callers' size checks report
// it. A line that is not valid JSON makes parse throw, which fails the test.
std::vector<ordered_json> Lines(const std::string& path) {
    std::vector<ordered_json> lines;
    std::istringstream text(Files::ReadText(path).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(ordered_json::parse(line));
    return lines;
}

// Collects what was posted; answers 503 to the first `refusals` posts.
class Collector {
public:
    explicit Collector(int refusals) : refusals_(refusals) {}

    void Serve(LocalHttpServer& server) {
        server.Routes().Post("/events",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 std::lock_guard lock(mutex_);
                                 // The count drops with each post, so with 2 the first two posts
                                 // get a 503 and leave names_ untouched, and the third finds 0 and
                                 // is recorded.
                                 if (refusals_-- > 0) {
                                     response.status = 503;
                                     return;
                                 }
                                 const ordered_json posted = ordered_json::parse(request.body);
                                 for (const auto& event : posted.at("events")) {
                                     names_.push_back(event.at("event").get<std::string>());
                                 }
                             });
    }
    // Gives up after ten seconds and returns what has come, so a lost event shows up as a mismatch
    // in the caller instead of a hang. Surplus names are returned too, which lets a duplicate
    // show.
    std::vector<std::string> WaitFor(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                std::lock_guard lock(mutex_);
                if (names_.size() >= count) return names_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::lock_guard lock(mutex_);
        return names_;
    }

private:
    std::mutex mutex_;
    int refusals_;
    std::vector<std::string> names_;
};

JsonLinesAnalytics::Settings Uploading(std::string path, std::string url, double timeout) {
    JsonLinesAnalytics::Settings settings;
    settings.filePath = std::move(path);
    settings.uploadUrl = std::move(url);
    settings.batchSize = 2;
    settings.firstRetrySeconds = 0.01;
    settings.timeoutSeconds = timeout;
    return settings;
}

TEST(JsonLinesAnalyticsTest, EachEventIsOneLineWithTimeServiceNameAndParameters) {
    TempFolder folder;
    const std::string path = folder.File("analytics.jsonl");
    {
        // The inner scope destroys the analytics before the file is read, so both events must be
        // in the log by the time the destructor has finished.
        JsonLinesAnalytics analytics(Uploading(path, "", 1.0));
        ASSERT_TRUE(analytics.Ready());
        analytics.Track("game", "progression", {{"status", "Start"}, {"value", "103"}});
        analytics.Track("app", "SplashScreen_Mewfield", nullptr);
    }
    const std::vector<ordered_json> lines = Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("service"), "game");
    EXPECT_EQ(lines[0].at("event"), "progression");
    EXPECT_EQ(lines[0].at("parameters"), (ordered_json{{"status", "Start"}, {"value", "103"}}));
    // Null parameters are written as an empty object, so a reader finds an object under the key
    // either way.
    EXPECT_EQ(lines[1].at("parameters"), ordered_json::object());
    const std::string time = lines[0].at("time");
    EXPECT_EQ(time.size(), 24u) << time;  // 2024-01-02T03:04:05.678Z
    EXPECT_EQ(time.back(), 'Z');
}

TEST(JsonLinesAnalyticsTest, APostRefusedIsRetriedAndNothingIsLostOrSentTwiceAcrossRuns) {
    TempFolder folder;
    const std::string path = folder.File("analytics.jsonl");
    {
        // The network is down: nothing listens there.
        LocalHttpServer nobody;
        // Starting and stopping a server yields an address whose port was just released. The
        // address is taken while the server still runs.
        ASSERT_TRUE(nobody.Start());
        const std::string unreachable = nobody.Url("/events");
        nobody.Stop();
        JsonLinesAnalytics analytics(Uploading(path, unreachable, 0.5));
        for (const char* name : {"a", "b", "c"}) analytics.Track("game", name, {});
        EXPECT_EQ(analytics.SentOffset(), 0u);
    }

    // The collector is declared before the server because the route's handler captures it and must
    // not outlive it.
    Collector collector(2);
    LocalHttpServer server;
    collector.Serve(server);
    ASSERT_TRUE(server.Start());
    JsonLinesAnalytics analytics(Uploading(path, server.Url("/events"), 2.0));
    for (const char* name : {"d", "e"}) analytics.Track("game", name, {});
    // The three events left over from the first run come before the two new ones. Comparing the
    // whole list catches a lost, doubled or reordered event.
    EXPECT_EQ(collector.WaitFor(5), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // The collector notes the names before its answer gets back to the analytics, so the sent
    // offset can still lag behind here and has to be polled.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (analytics.SentOffset() < Files::ReadText(path)->size() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(analytics.SentOffset(), Files::ReadText(path)->size());
    EXPECT_EQ(Lines(path).size(), 5u) << "the local log keeps every event";
}

}  // namespace
}  // namespace engine::test
