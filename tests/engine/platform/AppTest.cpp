/*
 * Checks pause notices and the opening of web addresses. Some address tests give App an opener
 * callback, to see exactly which strings pass its checks; others leave it unset, so that OpenUrl
 * starts xdg-open from PATH, where the tests put a script or an empty folder. LogCapture shows
 * whether a refusal was also logged.
 */
#include "engine/platform/App.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using test::ScopedEnv;
using test::TempFolder;

TEST(AppTest, PauseListenersHearEachChangeInOrder) {
    App app;
    std::vector<std::string> heard;
    app.AddPauseListener([&](bool paused) { heard.push_back(paused ? "1:pause" : "1:resume"); });
    app.AddPauseListener([&](bool paused) { heard.push_back(paused ? "2:pause" : "2:resume"); });

    app.NotifyPause(false);  // already running
    app.NotifyPause(true);
    // A repeated state is no change, so of the four calls only the second and the last reach the
    // listeners.
    app.NotifyPause(true);
    EXPECT_TRUE(app.Paused());
    app.NotifyPause(false);

    EXPECT_EQ(heard, (std::vector<std::string>{"1:pause", "2:pause", "1:resume", "2:resume"}));
}

struct UrlCase {
    const char* url;
    bool opened;
};

class AppOpenUrlTest : public testing::TestWithParam<UrlCase> {};

TEST_P(AppOpenUrlTest, OpensOnlyWebAddressesWithAHost) {
    App app;
    std::vector<std::string> opened;
    // This opener accepts whatever it gets, so a false from OpenUrl must come from App's own check
    // of the address.
    app.SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    LogCapture log;

    EXPECT_EQ(app.OpenUrl(GetParam().url), GetParam().opened);

    if (GetParam().opened) {
        EXPECT_EQ(opened, std::vector<std::string>{GetParam().url});
    } else {
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not opening"));
    }
}

// Refused are other schemes, addresses without a host (a port or user name alone is not one),
// spaces, control and non-ASCII bytes, and text ahead of the scheme. One literal is split in two
// because the "a" of "ample" would otherwise be read as part of the hex escape before it.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AppOpenUrlTest,
    testing::Values(UrlCase{"https://example.org/x?y=1", true}, UrlCase{"http://example.org", true},
                    UrlCase{"HTTPS://Example.org/", true},
                    UrlCase{"https://user@example.org:8080/a#b", true},
                    UrlCase{"http://[::1]:8000/", true}, UrlCase{"ftp://example.org/file", false},
                    UrlCase{"javascript:alert(1)", false}, UrlCase{"file:///etc/passwd", false},
                    UrlCase{"https://", false}, UrlCase{"https:///path", false},
                    UrlCase{"https://:443/", false}, UrlCase{"https://user@/", false},
                    UrlCase{"http://[]/", false}, UrlCase{"http:example.org", false},
                    UrlCase{"http://a b", false}, UrlCase{"https://example.org/\n", false},
                    UrlCase{"https://example.org/\x7f", false},
                    UrlCase{"https://ex\xc2\xa0"
                            "ample.org/",
                            false},
                    UrlCase{" https://example.org", false},
                    UrlCase{"--help https://example.org", false}, UrlCase{"", false}));

TEST(AppTest, RefusalByTheOpenerIsReported) {
    App app;
    app.SetUrlOpener([](const std::string&) { return false; });
    // The address itself is acceptable, so the false can only be the opener's answer passed on.
    EXPECT_FALSE(app.OpenUrl("https://example.org"));
}

// Polls for at most ten seconds; the child runs on its own.
template <class Condition>
bool Eventually(Condition condition) {
    // The condition is tried before each sleep, so one that already holds returns without waiting.
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(AppTest, SystemOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    TempFolder bin;
    const std::string record = bin.File("record");
    // Stands in for xdg-open and writes down its process id and the arguments it was given.
    const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$$\" \"$#\" \"$1\" > '" + record +
                               ".tmp'\nmv '" + record + ".tmp' '" + record + "'\n";
    // The script writes to a ".tmp" file and then renames it, so once the record exists it is
    // complete and cannot be read half written.
    ASSERT_TRUE(Files::WriteAtomic(bin.File("xdg-open"), script));
    ::chmod(bin.File("xdg-open").c_str(), 0700);
    ScopedEnv path("PATH", bin.Path() + ":" + ::getenv("PATH"));

    // Characters a shell would act on; an address may hold all of them.
    const std::string url = "https://example.org/a;b&c|d$(touch${IFS}x)`id`'q'*";
    App app;
    ASSERT_TRUE(app.OpenUrl(url));

    ASSERT_TRUE(Eventually([&] { return Files::Exists(record); }));
    // If reading fails, the empty text leaves the three strings empty and the checks below fail in
    // the normal way.
    std::istringstream lines(Files::ReadText(record).value_or(""));
    std::string pid, count, argument;
    std::getline(lines, pid);
    std::getline(lines, count);
    std::getline(lines, argument);
    EXPECT_EQ(count, "1");
    // One argument equal to the address shows that nothing in it was split, expanded or run on the
    // way.
    EXPECT_EQ(argument, url);
    // A child that was never waited for stays in /proc as a zombie.
    EXPECT_TRUE(Eventually([&] { return !std::filesystem::exists("/proc/" + pid); }))
        << "xdg-open was not reaped";
}

TEST(AppTest, MissingSystemOpenerIsReported) {
    TempFolder emptyBin;
    // PATH holds only an empty folder, so no xdg-open can be found even where one is installed.
    ScopedEnv path("PATH", emptyBin.Path());
    App app;
    LogCapture log;
    EXPECT_FALSE(app.OpenUrl("https://example.org"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "xdg-open"));
}

}  // namespace
}  // namespace engine
