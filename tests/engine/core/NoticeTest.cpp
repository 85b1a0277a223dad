/*
 * Checks that a listener removed while a notice is being invoked is skipped at once, while one
 * added then is first called by the next Invoke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Notice.h"

namespace engine {
namespace {

TEST(NoticeTest, ListenersChangedDuringInvokeTakeEffectAtOnceOrNextTime) {
    Notice<int> notice;
    std::vector<std::string> calls;
    // The first listener captures this by reference, so it sees the id assigned further down.
    Notice<int>::ListenerId second = 0;
    notice.Add([&](int value) {
        calls.push_back("first " + std::to_string(value));
        notice.Remove(second);  // not called any more, even now
        notice.Add([&](int v) { calls.push_back("added " + std::to_string(v)); });
    });
    second = notice.Add([&](int value) { calls.push_back("second " + std::to_string(value)); });
    notice.Invoke(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first 1"});
    calls.clear();
    notice.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
}

}  // namespace
}  // namespace engine
