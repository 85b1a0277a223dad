/*
 * Completes promises, some of them from worker threads, and checks what a routine awaiting the
 * result receives. AwaitResult stores the outcome in the test's optional, so an empty optional
 * means the routine is still suspended. When the result arrives after the await began, the tests
 * call Step before looking, since routines are resumed by the scheduler's passes.
 */
#include "engine/routine/AsyncResult.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "RoutineFixture.h"
#include "engine/routine/AsyncOutcome.h"
#include "engine/routine/AsyncPromise.h"

namespace engine::test {
namespace {

// The outcome pointer is written after the await, so its target must outlive the suspended
// routine.
template <class T>
Routine AwaitResult(AsyncResult<T> result, std::optional<AsyncOutcome<T>>* outcome) {
    auto got = co_await result;
    outcome->emplace(std::move(got));
}

using AsyncResultTest = RoutineFixture;

TEST_F(AsyncResultTest, ValueOrErrorFromAWorkerThreadReachesTheRoutine) {
    struct Case {
        const char* name;
        bool fails;
    };
    for (const Case c : {Case{"value", false}, Case{"error", true}}) {
        SCOPED_TRACE(c.name);
        AsyncPromise<std::string> promise;
        std::optional<AsyncOutcome<std::string>> outcome;
        const RoutineHandle handle = Start(AwaitResult(promise.Result(), &outcome));

        std::promise<void> go;
        // The promise moves into the worker, so its result has to be taken before this. The gate
        // holds the worker back until the two steps below have shown that the routine really
        // waits.
        std::thread worker([&go, fails = c.fails, producer = std::move(promise)]() mutable {
            go.get_future().wait();
            if (fails) {
                producer.SetError("disk full");
            } else {
                producer.SetValue("level loaded");
            }
        });
        Steps(2);
        EXPECT_FALSE(outcome.has_value());
        go.set_value();
        // Joining before Step guarantees that the completion comes before the pass; otherwise the
        // pass could run first and leave the outcome empty.
        worker.join();
        Step();
        ASSERT_TRUE(outcome.has_value());
        EXPECT_FALSE(scheduler.IsRunning(handle));
        EXPECT_EQ(outcome->Ok(), !c.fails);
        if (c.fails) {
            EXPECT_EQ(outcome->Error(), "disk full");
        } else {
            EXPECT_EQ(outcome->Value(), "level loaded");
            EXPECT_TRUE(outcome->Error().empty());
        }
    }
}

TEST_F(AsyncResultTest, VoidResultCarriesSuccessOrError) {
    AsyncPromise<void> succeeds;
    AsyncPromise<void> fails;
    std::optional<AsyncOutcome<void>> success;
    std::optional<AsyncOutcome<void>> failure;
    Start(AwaitResult(succeeds.Result(), &success));
    Start(AwaitResult(fails.Result(), &failure));
    std::thread([&] {
        EXPECT_TRUE(succeeds.SetValue());
        EXPECT_TRUE(fails.SetError(""));
    }).join();
    Step();
    ASSERT_TRUE(success && failure);
    EXPECT_TRUE(success->Ok());
    EXPECT_FALSE(failure->Ok()) << "an empty message is still a failure";
}

TEST_F(AsyncResultTest, CompletedResultContinuesAtOnceAndFirstCompletionWins) {
    AsyncPromise<int> promise;
    EXPECT_TRUE(promise.SetValue(7));
    EXPECT_FALSE(promise.SetError("late"));
    EXPECT_FALSE(promise.SetValue(8));
    std::optional<AsyncOutcome<int>> outcome;
    Start(AwaitResult(promise.Result(), &outcome));
    // No Step is needed: the result was complete, so the routine ran to its end inside Start. The
    // value is still 7, as both later completions were refused.
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->Value(), 7);
}

TEST_F(AsyncResultTest, AbandonedWorkFailsInsteadOfWaitingForever) {
    std::optional<AsyncOutcome<int>> outcome;
    {
        AsyncPromise<int> promise;
        Start(AwaitResult(promise.Result(), &outcome));
        AsyncPromise<int> replacement;
        // The move hands the awaited result to the replacement, whose destruction at the end of
        // this block is what abandons it.
        replacement = std::move(promise);
    }
    Step();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(outcome->Ok());
    EXPECT_NE(outcome->Error().find("abandoned"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
