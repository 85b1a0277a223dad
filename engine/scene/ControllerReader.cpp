/*
 * Turns an animator controller's JSON text into an AnimatorController, or into one error that
 * names the file, the line and the problem. ControllerReader::Read loads and parses the file, then
 * a Reading object walks the document from the root down, passing a JSON pointer such as
 * "/layers/0/states/2" along with each value so that a failure can be traced to its line. A
 * failing step stores the message and returns false, which callers pass straight up. Parameters
 * are read before layers, and a layer's states before its transitions, because the later parts
 * refer to the earlier ones by name.
 */
#include "engine/scene/ControllerReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/JsonReader.h"
#include "engine/platform/ContentFolder.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Pairs of the word used in the file and the enumerator it stands for. N has to match the number
// of rows: a larger N would still compile and leave a null name at the end, which Named and Listed
// would then read as a string.
template <class E, std::size_t N>
using Names = std::array<std::pair<const char*, E>, N>;

constexpr Names<AnimatorParameterType, 4> kParameterTypes{
    {{"Bool", AnimatorParameterType::Bool},
     {"Float", AnimatorParameterType::Float},
     {"Int", AnimatorParameterType::Int},
     {"Trigger", AnimatorParameterType::Trigger}}};
constexpr Names<MotionProperty, 3> kProperties{{{"Position", MotionProperty::Position},
                                                {"Rotation", MotionProperty::Rotation},
                                                {"Scale", MotionProperty::Scale}}};
// EngineTypes.cpp registers the same two names for scene files, so a new ease needs a row in both
// places.
constexpr Names<Ease, 2> kEases{{{"Linear", Ease::Linear}, {"InOut", Ease::InOut}}};
constexpr Names<MotionWrap, 3> kWraps{
    {{"Once", MotionWrap::Once}, {"Loop", MotionWrap::Loop}, {"PingPong", MotionWrap::PingPong}}};
// Here the names are the keys of a condition object rather than values, and Condition compares
// them itself instead of calling Named.
constexpr Names<AnimatorConditionMode, 7> kConditions{
    {{"trigger", AnimatorConditionMode::Trigger},
     {"true", AnimatorConditionMode::IsTrue},
     {"false", AnimatorConditionMode::IsFalse},
     {"equals", AnimatorConditionMode::Equals},
     {"notEquals", AnimatorConditionMode::NotEquals},
     {"greater", AnimatorConditionMode::Greater},
     {"less", AnimatorConditionMode::Less}}};

template <class E, std::size_t N>
std::string Listed(const Names<E, N>& names) {
    std::string list;
    for (const auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// One reading of a controller file: the first problem found, with its line.
class Reading {
public:
    // Keeps a reference to the document, which must therefore outlive the reading; the path is
    // only used in messages.
    Reading(const JsonDocument& document, std::string path)
        : document_(document), path_(std::move(path)) {}

    Result<std::shared_ptr<const AnimatorController>> Read(std::string name) {
        using R = Result<std::shared_ptr<const AnimatorController>>;
        // Built as a local object that is dropped on any failure, so a half-filled controller
        // never reaches the caller. On success it is handed out as const.
        auto controller = std::make_shared<AnimatorController>(std::move(name));
        const Json& root = document_.root;
        if (!Keys(root, "", {"parameters", "layers"}, "a controller has parameters and layers"))
            return R::Fail(error_);
        // Optional, unlike layers. It has to come first because AddTransition refuses a condition
        // on a parameter the controller does not have yet.
        if (root.contains("parameters") && !Parameters(root.at("parameters"), *controller))
            return R::Fail(error_);
        if (!root.contains("layers") || !root.at("layers").is_array() ||
            root.at("layers").empty()) {
            Fail("/layers", "layers is a list of at least one layer");
            return R::Fail(error_);
        }
        const Json& layers = root.at("layers");
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (!Layer(layers[i], "/layers/" + std::to_string(i), *controller))
                return R::Fail(error_);
        }
        return std::shared_ptr<const AnimatorController>(std::move(controller));
    }

private:
    // Returns false so that a check can be written as `return Fail(...)`. For a key missing inside
    // an entry, callers pass the pointer of the object that lacks it, since the key itself has no
    // place in the file.
    bool Fail(const std::string& pointer, const std::string& problem) {
        error_ = ErrorAt(fmt::format("{}:{}", path_, document_.LineOf(pointer)), "", problem);
        return false;
    }

    // `value` is an object whose keys are among `known`.
    bool Keys(const Json& value, const std::string& pointer,
              std::initializer_list<std::string_view> known, const std::string& shape) {
        if (!value.is_object()) return Fail(pointer, shape);
        // Only unexpected keys are caught here; a required key that is absent is the caller's to
        // check. A misspelt optional key such as "wieght" would otherwise be ignored without a
        // word.
        for (const auto& [key, field] : value.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end())
                return Fail(pointer + "/" + JsonReader::PointerStep(key),
                            fmt::format("unknown key \"{}\"; {}", key, shape));
        }
        return true;
    }

    bool Text(const Json& value, const std::string& pointer, std::string& out) {
        // An empty string counts as no name. get_ref looks at the stored string without copying
        // it, and is reached only once the value is known to be a string.
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            return Fail(pointer, "expects a name in quotes");
        out = value.get<std::string>();
        return true;
    }

    bool Number(const Json& value, const std::string& pointer, double& out) {
        // The type test comes first because get<double>() would throw on a string. Whole numbers
        // pass too, so 1 and 1.0 read alike.
        if (!value.is_number() || !std::isfinite(value.get<double>()))
            return Fail(pointer, "expects a number");
        out = value.get<double>();
        return true;
    }

    // Components are checked one at a time, so a bad second entry of "from" is reported at
    // ".../from/1". Earlier components are already written by then, which does not matter because
    // the whole reading is given up.
    bool Vector(const Json& value, const std::string& pointer, glm::vec3& out) {
        if (!value.is_array() || value.size() != 3) return Fail(pointer, "expects [x, y, z]");
        for (std::size_t i = 0; i < 3; ++i) {
            double number = 0.0;
            if (!Number(value[i], pointer + "/" + std::to_string(i), number)) return false;
            out[static_cast<int>(i)] = static_cast<float>(number);
        }
        return true;
    }

    // Looks the text up in one of the tables above, matching case exactly. `out` is changed only
    // on a match, and otherwise the message lists the accepted names.
    template <class E, std::size_t N>
    bool Named(const Json& value, const std::string& pointer, const Names<E, N>& names, E& out) {
        std::string name;
        if (!Text(value, pointer, name)) return false;
        for (const auto& [known, enumerator] : names) {
            if (name == known) {
                out = enumerator;
                return true;
            }
        }
        return Fail(pointer, fmt::format("\"{}\" is not one of {}", name, Listed(names)));
    }

    bool Parameters(const Json& value, AnimatorController& controller) {
        if (!value.is_array()) return Fail("/parameters", "parameters is a list");
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string at = "/parameters/" + std::to_string(i);
            const Json& entry = value[i];
            if (!Keys(entry, at, {"name", "type", "default"},
                      "a parameter is {\"name\": ..., \"type\": ..., \"default\": ...}"))
                return false;
            std::string name;
            AnimatorParameterType type = AnimatorParameterType::Float;
            // Stays 0 when the entry has no default. The default is read as a number for every
            // type, so a Bool takes 1 and not true.
            double fallback = 0.0;
            if (!entry.contains("name")) return Fail(at, "a parameter needs a name");
            if (!Text(entry.at("name"), at + "/name", name)) return false;
            if (!entry.contains("type"))
                return Fail(at, "a parameter needs a type: " + Listed(kParameterTypes));
            if (!Named(entry.at("type"), at + "/type", kParameterTypes, type)) return false;
            if (entry.contains("default") &&
                !Number(entry.at("default"), at + "/default", fallback))
                return false;
            if (!controller.AddParameter(name, type, fallback))
                return Fail(at + "/name",
                            fmt::format("the parameter \"{}\" is there already", name));
        }
        return true;
    }

    bool Motion(const Json& value, const std::string& at, AnimatorMotion& out) {
        if (!Keys(value, at,
                  {"target", "property", "from", "to", "fromCurrent", "duration", "ease", "wrap"},
                  "a motion has target, property, from, to, fromCurrent, duration, ease, wrap"))
            return false;
        // Starts from the motion's own default, as every key is optional and a key that is left
        // out keeps what AnimatorMotion starts with.
        double duration = out.duration;
        // Not read with Text, which refuses an empty string: here "" is an accepted target.
        if (value.contains("target") && !value.at("target").is_string())
            return Fail(at + "/target", "the target is a child's path");
        if (value.contains("target")) out.target = value.at("target").get<std::string>();
        if (value.contains("property") &&
            !Named(value.at("property"), at + "/property", kProperties, out.property))
            return false;
        if (value.contains("from") && !Vector(value.at("from"), at + "/from", out.from))
            return false;
        if (value.contains("to") && !Vector(value.at("to"), at + "/to", out.to)) return false;
        if (value.contains("fromCurrent")) {
            if (!value.at("fromCurrent").is_boolean())
                return Fail(at + "/fromCurrent", "expects true or false");
            out.fromCurrent = value.at("fromCurrent").get<bool>();
        }
        if (value.contains("duration") && !Number(value.at("duration"), at + "/duration", duration))
            return false;
        // Tested as a double, before narrowing. Zero is allowed.
        if (duration < 0.0) return Fail(at + "/duration", "a duration is not negative");
        out.duration = static_cast<float>(duration);
        if (value.contains("ease") && !Named(value.at("ease"), at + "/ease", kEases, out.ease))
            return false;
        if (value.contains("wrap") && !Named(value.at("wrap"), at + "/wrap", kWraps, out.wrap))
            return false;
        return true;
    }

    bool Condition(const Json& value, const std::string& at, AnimatorCondition& out) {
        const std::string shape =
            "a condition is {\"trigger\": name}, {\"true\": name}, {\"false\": name} or "
            "{\"equals\": name, \"value\": number} (notEquals, greater, less)";
        if (!value.is_object()) return Fail(at, shape);
        // Set by the one key that names the test. {"value": 2} alone leaves it false and is
        // refused, and in {"trigger": "a", "true": "b"} the second key is refused.
        bool found = false;
        for (const auto& [key, field] : value.items()) {
            const std::string where = at + "/" + JsonReader::PointerStep(key);
            if (key == "value") {
                if (!Number(field, where, out.threshold)) return false;
                continue;
            }
            bool known = false;
            for (const auto& [name, mode] : kConditions) {
                if (key != name) continue;
                known = true;
                if (found) return Fail(where, "a condition tests one parameter");
                found = true;
                out.mode = mode;
                if (!Text(field, where, out.parameter)) return false;
            }
            if (!known) return Fail(where, fmt::format("unknown key \"{}\"; {}", key, shape));
        }
        if (!found) return Fail(at, shape);
        return true;
    }

    bool Layer(const Json& value, const std::string& at, AnimatorController& controller) {
        if (!Keys(value, at, {"name", "weight", "defaultState", "states", "transitions"},
                  "a layer has name, weight, defaultState, states and transitions"))
            return false;
        std::string name;
        double weight = 1.0;
        if (!value.contains("name")) return Fail(at, "a layer needs a name");
        if (!Text(value.at("name"), at + "/name", name)) return false;
        if (value.contains("weight") && !Number(value.at("weight"), at + "/weight", weight))
            return false;
        // The layer's index, needed by the Add calls below. The layer joins the controller before
        // its states are checked, which is fine because a failure discards the whole controller.
        const int layer = controller.AddLayer(name, static_cast<float>(weight));
        if (!value.contains("states") || !value.at("states").is_array() ||
            value.at("states").empty())
            return Fail(at, "a layer needs a list of states");
        const Json& states = value.at("states");
        for (std::size_t i = 0; i < states.size(); ++i) {
            const std::string where = at + "/states/" + std::to_string(i);
            if (!Keys(states[i], where, {"name", "motions"},
                      "a state is {\"name\": ..., \"motions\": [...]}"))
                return false;
            AnimatorState state;
            if (!states[i].contains("name")) return Fail(where, "a state needs a name");
            if (!Text(states[i].at("name"), where + "/name", state.name)) return false;
            if (states[i].contains("motions")) {
                const Json& motions = states[i].at("motions");
                if (!motions.is_array()) return Fail(where + "/motions", "motions is a list");
                for (std::size_t m = 0; m < motions.size(); ++m) {
                    AnimatorMotion motion;
                    if (!Motion(motions[m], where + "/motions/" + std::to_string(m), motion))
                        return false;
                    state.motions.push_back(std::move(motion));
                }
            }
            // Copied because the state itself is moved into AddState, and the message below still
            // needs the name.
            const std::string stateName = state.name;
            if (!controller.AddState(layer, std::move(state)))
                return Fail(where + "/name",
                            fmt::format("the state \"{}\" is there already", stateName));
        }
        // Comes after the states, since the name must belong to one already added. Without the
        // key, SetDefaultState is not called and the choice stays with the controller.
        if (value.contains("defaultState")) {
            std::string state;
            if (!Text(value.at("defaultState"), at + "/defaultState", state)) return false;
            if (!controller.SetDefaultState(layer, state))
                return Fail(at + "/defaultState",
                            fmt::format("the layer has no state \"{}\"", state));
        }
        // Read last, so a transition may lead to any state of the layer regardless of the order in
        // the file.
        if (!value.contains("transitions")) return true;
        const Json& transitions = value.at("transitions");
        if (!transitions.is_array()) return Fail(at + "/transitions", "transitions is a list");
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const std::string where = at + "/transitions/" + std::to_string(i);
            const Json& entry = transitions[i];
            if (!Keys(entry, where, {"from", "to", "conditions", "exitTime"},
                      "a transition has from, to, conditions and exitTime"))
                return false;
            // "from", conditions and exitTime keep the struct's initial values when left out; only
            // "to" is required by this reader.
            AnimatorTransition transition;
            if (entry.contains("from") && !Text(entry.at("from"), where + "/from", transition.from))
                return false;
            if (!entry.contains("to"))
                return Fail(where, "a transition needs the state it goes to");
            if (!Text(entry.at("to"), where + "/to", transition.to)) return false;
            if (entry.contains("conditions")) {
                const Json& conditions = entry.at("conditions");
                if (!conditions.is_array())
                    return Fail(where + "/conditions", "conditions is a list");
                for (std::size_t c = 0; c < conditions.size(); ++c) {
                    AnimatorCondition condition;
                    if (!Condition(conditions[c], where + "/conditions/" + std::to_string(c),
                                   condition))
                        return false;
                    transition.conditions.push_back(std::move(condition));
                }
            }
            if (entry.contains("exitTime")) {
                double exitTime = 0.0;
                if (!Number(entry.at("exitTime"), where + "/exitTime", exitTime)) return false;
                transition.exitTime = static_cast<float>(exitTime);
            }
            // AddTransition reports only success or failure, so the message lists the possible
            // causes and points at the whole transition. For example, an entry with just "to"
            // passes every check above and is turned down here.
            if (!controller.AddTransition(layer, std::move(transition)))
                return Fail(where,
                            "the transition names a state or parameter the controller lacks, "
                            "tests a parameter with a condition of another kind, or has neither "
                            "a condition nor an exit time");
        }
        return true;
    }

    const JsonDocument& document_;
    std::string path_;
    std::string error_;
};

}  // namespace

Result<std::shared_ptr<const AnimatorController>> ControllerReader::Read(std::string_view file) {
    using R = Result<std::shared_ptr<const AnimatorController>>;
    const std::string path = ContentFolder::Current().PathOf(file);
    Result<std::string> text = ContentFolder::Current().Read(file);
    if (!text) return R::Fail(text.Error());
    Result<JsonDocument> document = JsonReader::ParseWithLines(*text, path, {});
    if (!document) return R::Fail(document.Error());
    // The controller is named after the relative file. The document lives until this statement
    // ends, as Reading's reference requires.
    return Reading(*document, path).Read(std::string(file));
}

}  // namespace engine
