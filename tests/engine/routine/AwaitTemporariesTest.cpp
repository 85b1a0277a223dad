// Values written inside an awaited expression live in the routine's frame across the suspension,
// and the compiler builds and destroys them there. These tests hold the compiler, Ref and the
// routine machinery to building and destroying each such value exactly once, with Ref and with a
// counted type of the test's own.
//
// GCC 12 destroys some of them twice (see Routine.h): a class value made by ?:, an aggregate
// temporary, a lambda holding a copy. Those forms are probed with the plain counted type first,
// where a double destruction only miscounts; a Ref released twice frees its liveness record under
// the other references, so Ref goes through a form only where the compiler got it right.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RoutineFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitUntil.h"

namespace engine::test {
namespace {

// How many copies of each of the two counted values are alive.
struct Census {
    int alive[2] = {0, 0};
};

// The test's own counted type: every copy is counted in the census, so a copy destroyed twice
// shows as one too few.
class Counted {
public:
    Counted(Census* census, int which) : census_(census), which_(which) {
        ++census_->alive[which_];
    }
    Counted(const Counted& other) : Counted(other.census_, other.which_) {}
    Counted& operator=(const Counted&) = delete;
    ~Counted() { --census_->alive[which_]; }

    [[nodiscard]] int Which() const { return which_; }

private:
    Census* census_;
    int which_;
};

struct Thing : Object {
    explicit Thing(int index) : index(index) {}
    int index;
};

[[nodiscard]] int WhichOf(const Counted& value) {
    return value.Which();
}
[[nodiscard]] int WhichOf(const Ref<Thing>& value) {
    return value ? value->index : -1;
}

// Two values of one kind (numbered 0 and 1) and a count of the live copies of each.
struct CountedValues {
    using Value = Counted;
    [[nodiscard]] Value Make(int which) { return Counted(&census, which); }
    [[nodiscard]] int Alive(int which) const { return census.alive[which]; }

    Census census;
};

struct RefValues {
    using Value = Ref<Thing>;
    [[nodiscard]] Value Make(int which) { return &things[which]; }
    // The references to the thing: each shares its liveness record.
    [[nodiscard]] int Alive(int which) const {
        return static_cast<int>(things[which].LifeToken().use_count()) - 1;
    }

    Thing things[2] = {Thing(0), Thing(1)};
};

// A plain record: a braced one is an aggregate temporary.
template <class V>
struct Carried {
    V value;
};

template <class V>
[[nodiscard]] V Copy(const V& value) {
    return value;
}

// The awaited routine: holds its argument over a frame's wait, then reports which value it held.
template <class V>
Routine Keep(V value, int* seen) {
    co_await WaitForNextFrame();
    *seen = WhichOf(value);
}

template <class V>
Routine KeepRecord(Carried<V> record, int* seen) {
    co_await WaitForNextFrame();
    *seen = WhichOf(record.value);
}

// Each form awaits value 1 (`b`; `pick` is true) in one way of writing the awaited expression.
template <class V>
using Form = Routine (*)(bool pick, const V& a, const V& b, int* seen);

template <class V>
Routine CallResult(bool, const V&, const V& b, int* seen) {
    co_await Keep(Copy(b), seen);
}

template <class V>
Routine BracedTemporary(bool, const V&, const V& b, int* seen) {
    co_await Keep(V{b}, seen);
}

template <class V>
Routine ConditionalOfNamedValues(bool pick, const V& a, const V& b, int* seen) {
    co_await Keep(pick ? b : a, seen);
}

template <class V>
Routine ConditionalInALocal(bool pick, const V& a, const V& b, int* seen) {
    const V chosen = pick ? Copy(b) : a;
    co_await Keep(chosen, seen);
}

template <class V>
Routine RecordInALocal(bool, const V&, const V& b, int* seen) {
    const Carried<V> record{b};
    co_await KeepRecord(record, seen);
}

template <class V>
Routine ClosureInALocal(bool, const V&, const V& b, int* seen) {
    const auto held = [b, seen] {
        *seen = WhichOf(b);
        return true;
    };
    co_await WaitUntil(held);
}

template <class V>
Routine RoutineInALocal(bool pick, const V& a, const V& b, int* seen) {
    Routine chosen = pick ? Keep(b, seen) : Keep(a, seen);
    co_await std::move(chosen);
}

template <class V>
Routine ConditionalTemporary(bool pick, const V& a, const V& b, int* seen) {
    co_await Keep(pick ? Copy(b) : a, seen);
}

template <class V>
Routine RecordTemporary(bool, const V&, const V& b, int* seen) {
    co_await KeepRecord(Carried<V>{b}, seen);
}

template <class V>
Routine ClosureTemporary(bool, const V&, const V& b, int* seen) {
    co_await WaitUntil([b, seen] {
        *seen = WhichOf(b);
        return true;
    });
}

template <class V>
Routine ConditionalRoutine(bool pick, const V& a, const V& b, int* seen) {
    co_await (pick ? Keep(b, seen) : Keep(a, seen));
}

// What a form did to the two values: which one the awaited code saw, how many copies of each were
// alive while it waited and once it had ended.
struct Tally {
    int seen = -1;
    int pickedWaiting = 0;
    int otherWaiting = 0;
    int pickedAfter = 0;
    int otherAfter = 0;
    bool ended = false;
};

// Value 1 reached the awaited code intact, value 0 was never copied, and every copy made for the
// await was destroyed once.
[[nodiscard]] bool Sound(const Tally& tally) {
    return tally.ended && tally.seen == 1 && tally.pickedWaiting >= 2 && tally.otherWaiting == 1 &&
           tally.pickedAfter == 1 && tally.otherAfter == 1;
}

std::string Describe(const Tally& tally) {
    return "seen " + std::to_string(tally.seen) + ", copies of the picked value while waiting " +
           std::to_string(tally.pickedWaiting) + " and after " + std::to_string(tally.pickedAfter) +
           ", of the other " + std::to_string(tally.otherWaiting) + " and " +
           std::to_string(tally.otherAfter) + (tally.ended ? "" : ", still running");
}

struct Case {
    const char* name;
    Form<Counted> counted;
    Form<Ref<Thing>> ref;
};

class AwaitTemporariesTest : public RoutineFixture {
protected:
    // Runs the form on a fresh pair of values (the test holds one copy of each throughout).
    template <class Values>
    Tally Run(Form<typename Values::Value> form) {
        Values values;
        Tally tally;
        const typename Values::Value a = values.Make(0);
        const typename Values::Value b = values.Make(1);
        const RoutineHandle handle = Start(form(true, a, b, &tally.seen));
        tally.pickedWaiting = values.Alive(1);
        tally.otherWaiting = values.Alive(0);
        Steps(3);
        tally.ended = !scheduler.IsRunning(handle);
        // A form that is still waiting must not outlive the values it holds.
        scheduler.Stop(handle);
        tally.pickedAfter = values.Alive(1);
        tally.otherAfter = values.Alive(0);
        return tally;
    }

    // The form with either kind of value.
    void ExpectSound(const Case& form) {
        const Tally counted = Run<CountedValues>(form.counted);
        EXPECT_TRUE(Sound(counted)) << form.name << " with a counted value: " << Describe(counted);
        const Tally ref = Run<RefValues>(form.ref);
        EXPECT_TRUE(Sound(ref)) << form.name << " with a Ref: " << Describe(ref);
    }
};

TEST_F(AwaitTemporariesTest, ValuesBuiltForAnAwaitAreDestroyedOnceOnEveryCompiler) {
    const Case cases[] = {
        {"a function's result", &CallResult<Counted>, &CallResult<Ref<Thing>>},
        {"a braced temporary", &BracedTemporary<Counted>, &BracedTemporary<Ref<Thing>>},
        {"?: of named values", &ConditionalOfNamedValues<Counted>,
         &ConditionalOfNamedValues<Ref<Thing>>},
        {"?: computed into a local", &ConditionalInALocal<Counted>,
         &ConditionalInALocal<Ref<Thing>>},
        {"a record in a local", &RecordInALocal<Counted>, &RecordInALocal<Ref<Thing>>},
        {"a lambda in a local", &ClosureInALocal<Counted>, &ClosureInALocal<Ref<Thing>>},
        {"a routine chosen into a local", &RoutineInALocal<Counted>, &RoutineInALocal<Ref<Thing>>},
    };
    for (const Case& form : cases) ExpectSound(form);
}

// GCC 12 miscounts the forms below; a GCC that gets the counted type right runs them with Ref.
#if defined(__GNUC__) && !defined(__clang__)
constexpr bool kCompilerIsGcc = true;
#else
constexpr bool kCompilerIsGcc = false;
#endif

TEST_F(AwaitTemporariesTest, TemporariesGcc12DestroysTwiceAreDestroyedOnceWhereTheCompilerAllows) {
    const Case cases[] = {
        {"?: making a value", &ConditionalTemporary<Counted>, &ConditionalTemporary<Ref<Thing>>},
        {"a braced record", &RecordTemporary<Counted>, &RecordTemporary<Ref<Thing>>},
        {"a lambda holding a copy", &ClosureTemporary<Counted>, &ClosureTemporary<Ref<Thing>>},
    };
    std::vector<std::string> miscounted;
    for (const Case& form : cases) {
        const Tally probe = Run<CountedValues>(form.counted);
        if (kCompilerIsGcc && !Sound(probe)) {
            miscounted.push_back(std::string(form.name) + " (" + Describe(probe) + ")");
            continue;
        }
        ExpectSound(form);
    }
    if (!miscounted.empty()) {
        std::string list;
        for (const std::string& form : miscounted) list += "\n  " + form;
        GTEST_SKIP() << "this compiler destroys these temporaries of an awaited expression twice, "
                        "so routines build such values into locals first:"
                     << list;
    }
}

// The awaited routine itself made by ?: is destroyed twice by GCC 12 as well, and a frame
// destroyed twice corrupts the heap: there is nothing safe to probe it with.
TEST_F(AwaitTemporariesTest, RoutineChosenByAConditionalIsDestroyedOnce) {
    if (kCompilerIsGcc) GTEST_SKIP() << "GCC 12 destroys a routine made by ?: twice";
    ExpectSound(
        {"a routine chosen by ?:", &ConditionalRoutine<Counted>, &ConditionalRoutine<Ref<Thing>>});
}

}  // namespace
}  // namespace engine::test
