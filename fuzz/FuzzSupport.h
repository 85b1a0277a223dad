#pragma once

// What every fuzz target shares: a quiet log, and a check that aborts (so libFuzzer records the
// input) when a property that must hold does not.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

// The loaders log every refusal; at thousands of inputs a second that is only noise.
inline void Quiet() {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

inline void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()),
                 what.data());
    std::abort();
}

}  // namespace fuzz
