#pragma once

namespace game {

// The three kinds of non-player character, each with its own pool. The numbers are stored in
// scene data, so they never change.
enum class AIType { Police = 0, House = 1, Road = 2 };

// The enumerator's name, as logs and snapshots show it.
[[nodiscard]] constexpr const char* AITypeName(AIType type) {
    switch (type) {
        case AIType::Police:
            return "Police";
        case AIType::House:
            return "House";
        case AIType::Road:
            return "Road";
    }
    return "Road";
}

}  // namespace game
