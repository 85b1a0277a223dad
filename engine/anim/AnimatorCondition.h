#pragma once

#include <string>
#include <utility>

namespace engine {

enum class AnimatorConditionMode {
    IsTrue,     // a bool parameter is set
    IsFalse,    // a bool parameter is clear
    Trigger,    // a trigger is set; firing the transition consumes it
    Equals,     // an int or float parameter equals the threshold
    NotEquals,  // ... differs from it
    Greater,    // ... is above it
    Less,       // ... is below it
};

// One test on a parameter; a transition fires when all of its conditions hold.
struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    double threshold = 0.0;
    // Filled in by the controller when the transition is added.
    int parameterIndex = -1;

    [[nodiscard]] static AnimatorCondition IsTrue(std::string name) {
        return {.parameter = std::move(name), .mode = AnimatorConditionMode::IsTrue};
    }
    [[nodiscard]] static AnimatorCondition IsFalse(std::string name) {
        return {.parameter = std::move(name), .mode = AnimatorConditionMode::IsFalse};
    }
    [[nodiscard]] static AnimatorCondition Trigger(std::string name) {
        return {.parameter = std::move(name), .mode = AnimatorConditionMode::Trigger};
    }
    [[nodiscard]] static AnimatorCondition Equals(std::string name, double value) {
        return {.parameter = std::move(name),
                .mode = AnimatorConditionMode::Equals,
                .threshold = value};
    }
    [[nodiscard]] static AnimatorCondition NotEquals(std::string name, double value) {
        return {.parameter = std::move(name),
                .mode = AnimatorConditionMode::NotEquals,
                .threshold = value};
    }
    [[nodiscard]] static AnimatorCondition Greater(std::string name, double value) {
        return {.parameter = std::move(name),
                .mode = AnimatorConditionMode::Greater,
                .threshold = value};
    }
    [[nodiscard]] static AnimatorCondition Less(std::string name, double value) {
        return {
            .parameter = std::move(name), .mode = AnimatorConditionMode::Less, .threshold = value};
    }
};

}  // namespace engine
