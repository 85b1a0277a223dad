#pragma once

#include <cstdint>

namespace engine {

// Names one routine started on a RoutineScheduler. A default handle names none; a handle keeps
// naming the same routine only, so stopping after it ended (or after its slot was reused) is
// harmless.
struct RoutineHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
