#include "engine/input/InputActionAssetReader.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/JsonReader.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// An absent or null field reads as empty; false when the field is of another type.
bool StringField(const Json& record, const char* key, std::string& out) {
    // Cleared first, so the output holds no earlier text when the field is absent or of the wrong
    // type.
    out.clear();
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

bool BoolField(const Json& record, const char* key, bool& out) {
    out = false;
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) return true;
    if (!found->is_boolean()) return false;
    out = found->get<bool>();
    return true;
}

// An absent list reads as empty; null when the field is not a list.
const Json* ListField(const Json& record, const char* key) {
    // Static, so the pointer returned for an absent list stays valid after the call.
    static const Json empty = Json::array();
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) return &empty;
    return found->is_array() ? &*found : nullptr;
}

// Counts from 1 for the reader of the message: index 0 with the name "Move" and the path
// "2DVector" gives: binding 1 "Move" (path "2DVector").
std::string BindingName(const InputBinding& binding, std::size_t index) {
    return binding.name.empty() ? fmt::format("binding {} (path \"{}\")", index + 1, binding.path)
                                : fmt::format("binding {} \"{}\" (path \"{}\")", index + 1,
                                              binding.name, binding.path);
}

std::string_view TypeName(InputControlType type) {
    switch (type) {
        case InputControlType::Button:
            return "Button";
        case InputControlType::Axis:
            return "Axis";
        case InputControlType::Vector2:
            return "Vector2";
    }
    return "";
}

// The one distinction that matters for compatibility: two axes are read as a glm::vec2, while
// Button and Axis both fit a float.
bool IsVector(InputControlType type) {
    return type == InputControlType::Vector2;
}

}  // namespace

// The asset's constructor is private and open to this class as a friend, so std::make_unique could
// not call it. The label starts as the source name and gives way to the asset's own name once that
// is read.
InputActionAssetReader::InputActionAssetReader(std::string_view sourceName)
    : asset_(new InputActionAsset()),
      label_(sourceName.empty() ? "(unnamed)" : std::string(sourceName)) {}

Result<std::unique_ptr<InputActionAsset>> InputActionAssetReader::Read(
    std::string_view json, std::string_view sourceName) {
    using Read = Result<std::unique_ptr<InputActionAsset>>;
    InputActionAssetReader reader(sourceName);
    const Result<Json> root = JsonReader::Parse(json, "");
    if (!root) {
        reader.Fail("the text", fmt::format("is not valid JSON: {}", root.Error()));
        return Read::Fail(reader.error_);
    }
    if (!reader.ReadAsset(*root)) return Read::Fail(reader.error_);
    return std::move(reader.asset_);
}

bool InputActionAssetReader::Fail(std::string_view where, std::string_view problem) {
    // Always returns false, so a caller can store the message and stop in one return statement.
    error_ = fmt::format("Input actions \"{}\": {} {}", label_, where, problem);
    return false;
}

bool InputActionAssetReader::ReadAsset(const Json& root) {
    if (!root.is_object()) return Fail("the text", "is not a JSON object");
    if (!StringField(root, "name", asset_->name_)) return Fail("the field \"name\"", "is not text");
    if (!asset_->name_.empty()) label_ = asset_->name_;

    // The one list that must be present: an absent "actions", "bindings" or "controlSchemes" reads
    // as empty, but an absent "maps" is an error. An empty "maps" list is accepted.
    const auto maps = root.find("maps");
    if (maps == root.end() || !maps->is_array()) {
        return Fail("the field \"maps\"", "is missing or not a list");
    }
    for (std::size_t i = 0; i < maps->size(); ++i) {
        if (!ReadMap((*maps)[i], i)) return false;
    }
    // An action bound to nothing still needs a type for its value.
    for (InputAction* action : untyped_) {
        // What is left in untyped_ named no expected control type and got none from a binding, for
        // example because its only binding has an empty path.
        action->valueType_ = action->type_ == InputActionType::Button ? InputControlType::Button
                                                                      : InputControlType::Axis;
    }

    const Json* schemes = ListField(root, "controlSchemes");
    if (!schemes) return Fail("the field \"controlSchemes\"", "is not a list");
    for (std::size_t i = 0; i < schemes->size(); ++i) {
        if (!ReadControlScheme((*schemes)[i], i)) return false;
    }
    return true;
}

bool InputActionAssetReader::ReadMap(const Json& record, std::size_t index) {
    const std::string where = fmt::format("map {}", index + 1);
    if (!record.is_object()) return Fail(where, "is not a JSON object");
    std::string name;
    std::string id;
    if (!StringField(record, "name", name) || name.empty()) {
        return Fail(where, "has no name");
    }
    if (!StringField(record, "id", id)) return Fail(where, "has an id that is not text");
    // The lookup compares ids as well as names, so a name equal to an earlier map's id is refused
    // too.
    if (asset_->FindActionMap(name)) {
        return Fail(fmt::format("map \"{}\"", name), "appears twice");
    }
    // The map joins the asset before its contents are read. If a later record fails, the whole
    // asset is discarded, so a partly filled map is never handed out.
    auto& map = *asset_->maps_.emplace_back(new InputActionMap(*asset_, name, id));

    // Actions have to be read before bindings, since a binding that names an action not yet in the
    // map is an error.
    const Json* actions = ListField(record, "actions");
    if (!actions)
        return Fail(fmt::format("map \"{}\"", name), "has \"actions\" that is not a list");
    for (std::size_t i = 0; i < actions->size(); ++i) {
        if (!ReadAction(map, (*actions)[i], i)) return false;
    }

    const Json* bindings = ListField(record, "bindings");
    if (!bindings) {
        return Fail(fmt::format("map \"{}\"", name), "has \"bindings\" that is not a list");
    }
    // The map's bindings are a contiguous range of the asset's flat list. If the first map has 5
    // bindings and the second has 3, the second gets firstBinding_ 5 and bindingCount_ 3. This
    // holds because each successful ReadBinding call appends exactly one entry, including for
    // bindings without an action or path.
    map.firstBinding_ = asset_->bindings_.size();
    map.bindingCount_ = bindings->size();
    // Carried from one binding to the next, and fresh for each map, so a part at the start of a
    // map cannot join the last composite of the map before it.
    Composite composite;
    for (std::size_t i = 0; i < bindings->size(); ++i) {
        if (!ReadBinding(map, (*bindings)[i], i, composite)) return false;
    }
    return true;
}

bool InputActionAssetReader::ReadAction(InputActionMap& map, const Json& record,
                                        std::size_t index) {
    std::string where = fmt::format("map \"{}\", action {}", map.Name(), index + 1);
    if (!record.is_object()) return Fail(where, "is not a JSON object");
    std::string name;
    std::string id;
    std::string typeName;
    std::string expected;
    std::string processors;
    std::string interactions;
    bool initialStateCheck = false;
    if (!StringField(record, "name", name) || name.empty()) return Fail(where, "has no name");
    where = fmt::format("map \"{}\", action \"{}\"", map.Name(), name);
    if (!StringField(record, "id", id) || !StringField(record, "type", typeName) ||
        !StringField(record, "expectedControlType", expected) ||
        !StringField(record, "processors", processors) ||
        !StringField(record, "interactions", interactions)) {
        return Fail(where, "has a field that should be text and is not");
    }
    if (!BoolField(record, "initialStateCheck", initialStateCheck)) {
        return Fail(where, "has \"initialStateCheck\" that is not true or false");
    }
    if (map.FindAction(name)) return Fail(where, "appears twice");

    // An absent or empty type also means Value; any other unknown text is an error.
    InputActionType type = InputActionType::Value;
    if (typeName == "PassThrough") {
        type = InputActionType::PassThrough;
    } else if (typeName == "Button") {
        type = InputActionType::Button;
    } else if (!typeName.empty() && typeName != "Value") {
        return Fail(where, fmt::format("has the type \"{}\"; it must be PassThrough, Button or "
                                       "Value",
                                       typeName));
    }

    static constexpr std::array<std::pair<std::string_view, InputControlType>, 6> kTypes = {{
        {"Button", InputControlType::Button},
        {"Key", InputControlType::Button},
        {"Digital", InputControlType::Button},
        {"Axis", InputControlType::Axis},
        {"Analog", InputControlType::Axis},
        {"Vector2", InputControlType::Vector2},
    }};
    // Stays empty when the action names no expected type, which leaves the choice to its bindings.
    // The comparison is exact, so "button" in lower case is refused.
    std::optional<InputControlType> valueType;
    for (const auto& [typeText, controlType] : kTypes) {
        if (expected == typeText) valueType = controlType;
    }
    if (!expected.empty() && !valueType) {
        return Fail(where, fmt::format("expects the control type \"{}\", which this input system "
                                       "does not read (Button, Axis, Vector2)",
                                       expected));
    }
    // Silently ignoring them would change what the action reports.
    if (!processors.empty()) {
        return Fail(where, fmt::format("has the processors \"{}\", which this input system does "
                                       "not run",
                                       processors));
    }
    if (!interactions.empty()) {
        return Fail(where, fmt::format("has the interactions \"{}\", which this input system "
                                       "does not run",
                                       interactions));
    }

    // Axis is only a placeholder when no type was named: TakeValueType or the end of ReadAsset
    // replaces it.
    InputAction* action =
        map.actions_
            .emplace_back(new InputAction(map, name, id, type, expected, initialStateCheck,
                                          valueType.value_or(InputControlType::Axis)))
            .get();
    // The raw pointer outlives this call because the map holds the action through a smart pointer,
    // so growth of its list does not move the action.
    if (!valueType) untyped_.push_back(action);
    return true;
}

bool InputActionAssetReader::ReadBinding(InputActionMap& map, const Json& record, std::size_t index,
                                         Composite& composite) {
    std::string where = fmt::format("map \"{}\", binding {}", map.Name(), index + 1);
    if (!record.is_object()) return Fail(where, "is not a JSON object");
    InputBinding binding;
    if (!StringField(record, "name", binding.name) || !StringField(record, "id", binding.id) ||
        !StringField(record, "path", binding.path) ||
        !StringField(record, "interactions", binding.interactions) ||
        !StringField(record, "processors", binding.processors) ||
        !StringField(record, "groups", binding.groups) ||
        !StringField(record, "action", binding.action)) {
        return Fail(where, "has a field that should be text and is not");
    }
    if (!BoolField(record, "isComposite", binding.isComposite) ||
        !BoolField(record, "isPartOfComposite", binding.isPartOfComposite)) {
        return Fail(where, "has a composite flag that is not true or false");
    }
    where = fmt::format("map \"{}\", {}", map.Name(), BindingName(binding, index));
    if (!binding.processors.empty() || !binding.interactions.empty()) {
        return Fail(where, "has processors or interactions, which this input system does not run");
    }
    if (binding.isComposite && binding.isPartOfComposite) {
        return Fail(where, "is marked both a composite and a part of one");
    }

    // A part's action name is not looked up here; ReadPart checks it against the composite
    // instead.
    InputAction* action = nullptr;
    if (!binding.action.empty() && !binding.isPartOfComposite) {
        action = map.FindAction(binding.action);
        if (!action) {
            return Fail(where, fmt::format("names the action \"{}\", which the map does not have",
                                           binding.action));
        }
    }
    // Taken before the push, so it is the index this binding is about to get. Both lists must grow
    // together, since FindBinding uses one index for both. Bindings that feed nothing are stored
    // as well, which keeps the indices in step with the JSON order.
    const std::size_t bindingIndex = asset_->bindings_.size();
    asset_->bindings_.push_back(binding);
    asset_->bindingActions_.push_back(action);

    if (binding.isPartOfComposite) {
        // The part is listed under its composite's action even when it names none itself, so a
        // search that matches the part still finds the action.
        asset_->bindingActions_.back() = composite.action;
        return ReadPart(binding, where, composite);
    }
    // Any binding that is not a part closes the open composite. In the order composite, up, plain
    // binding, down, the "down" part is therefore refused because it follows none.
    composite = {};
    if (binding.isComposite) {
        const std::string_view path = binding.path;
        const std::size_t open = path.find('(');
        // Without a parenthesis, open is npos and the whole path is the kind. For
        // "2DVector(mode=2)" open is 8, so the kind is "2DVector" and the parameters are
        // "(mode=2)".
        const std::string_view kind = path.substr(0, open);
        if (kind != "2DVector") {
            return Fail(where, fmt::format("is the composite \"{}\", which this input system does "
                                           "not have (2DVector)",
                                           kind));
        }
        InputAction::CompositeMode mode = InputAction::CompositeMode::DigitalNormalized;
        // The parameters are matched as exact text, so a variant with spaces, such as "(mode =
        // 1)", is an error. No parameters means the same as mode=0.
        if (open != std::string_view::npos) {
            const std::string_view parameters = path.substr(open);
            if (parameters == "(mode=1)") {
                mode = InputAction::CompositeMode::Digital;
            } else if (parameters == "(mode=2)") {
                mode = InputAction::CompositeMode::Analog;
            } else if (parameters != "(mode=0)") {
                return Fail(where, fmt::format("has the parameters \"{}\"; a 2DVector takes "
                                               "mode=0, mode=1 or mode=2",
                                               parameters));
            }
        }
        // Opened even without an action, so that the parts that follow are still accepted and
        // checked, though they feed nothing.
        composite = {true, action};
        if (!action) return true;
        // The composite settles the type itself, before any part is read, so an action expecting a
        // Button or Axis is refused here.
        if (!TakeValueType(*action, InputControlType::Vector2, where)) return false;
        action->AddComposite(bindingIndex, mode);
        return true;
    }

    // A binding with no path is one not yet assigned a control: it reads nothing.
    if (binding.path.empty()) return true;
    std::string problem;
    // Parsed before the test for an action, so a bad path is reported even on a binding that is
    // bound to none.
    std::optional<InputControl> control = InputControl::Parse(binding.path, problem);
    if (!control) return Fail(where, fmt::format("is unusable: {}", problem));
    if (!action) return true;
    // Must succeed before the control is added, so that one action never mixes two-axis and
    // single-value bindings.
    if (!TakeValueType(*action, control->Type(), where)) return false;
    action->AddBinding(bindingIndex, std::move(*control));
    return true;
}

bool InputActionAssetReader::ReadPart(const InputBinding& binding, const std::string& where,
                                      Composite& composite) {
    if (!composite.open) return Fail(where, "is a part of a composite, but follows none");
    // A part may leave its action out. If it gives one, that must be the name of the composite's
    // action, and a part of an unbound composite may not name any.
    if (!binding.action.empty() &&
        (!composite.action || binding.action != composite.action->Name())) {
        return Fail(where,
                    fmt::format("names the action \"{}\", but its composite is bound to "
                                "\"{}\"",
                                binding.action, composite.action ? composite.action->Name() : ""));
    }
    static constexpr std::array<std::pair<std::string_view, InputAction::Direction>, 4> kParts = {{
        {"up", InputAction::Up},
        {"down", InputAction::Down},
        {"left", InputAction::Left},
        {"right", InputAction::Right},
    }};
    // The direction comes from the binding's name, matched in exact lower case; its path only says
    // which control to read.
    const auto part = std::find_if(kParts.begin(), kParts.end(),
                                   [&](const auto& entry) { return entry.first == binding.name; });
    if (part == kParts.end()) {
        return Fail(where, "is a 2DVector part that is not up, down, left or right");
    }
    // An unassigned part is allowed and contributes no control, but its direction name has already
    // been checked.
    if (binding.path.empty()) return true;
    std::string problem;
    std::optional<InputControl> control = InputControl::Parse(binding.path, problem);
    if (!control) return Fail(where, fmt::format("is unusable: {}", problem));
    if (IsVector(control->Type())) {
        return Fail(where, "gives two axes; a 2DVector part takes a single value");
    }
    if (composite.action) {
        // ReadBinding appended this part just before the call, so the last index is the part's
        // own. It differs from the composite's index, which lets a mask or device list be tested
        // against each part.
        composite.action->AddCompositePart(asset_->bindings_.size() - 1, part->second,
                                           std::move(*control));
    }
    return true;
}

bool InputActionAssetReader::TakeValueType(InputAction& action, InputControlType type,
                                           const std::string& where) {
    // The first binding to arrive sets an open type, and removal from the list makes that final.
    // If it is a Button, a later Axis binding is accepted but the action stays a Button, while a
    // later Vector2 is refused.
    const auto untyped = std::find(untyped_.begin(), untyped_.end(), &action);
    if (untyped != untyped_.end()) {
        action.valueType_ = type;
        untyped_.erase(untyped);
        return true;
    }
    // Button and Axis may be mixed freely, as both hold a single value; only a mismatch between
    // one axis and two is an error.
    if (IsVector(action.valueType_) == IsVector(type)) return true;
    return Fail(where, fmt::format("gives a {} value, but the action \"{}\" holds a {}",
                                   TypeName(type), action.Name(), TypeName(action.valueType_)));
}

bool InputActionAssetReader::ReadControlScheme(const Json& record, std::size_t index) {
    const std::string where = fmt::format("control scheme {}", index + 1);
    if (!record.is_object()) return Fail(where, "is not a JSON object");
    InputControlScheme scheme;
    if (!StringField(record, "name", scheme.name) ||
        !StringField(record, "bindingGroup", scheme.bindingGroup)) {
        return Fail(where, "has a field that should be text and is not");
    }
    const Json* devices = ListField(record, "devices");
    if (!devices) return Fail(where, "has \"devices\" that is not a list");
    // An absent list gives a scheme without devices. Within an entry, an absent "devicePath" reads
    // as empty and an absent "isOptional" as false; only a wrong type, or an entry that is not an
    // object, fails.
    for (const Json& device : *devices) {
        InputControlScheme::Device entry;
        if (!device.is_object() || !StringField(device, "devicePath", entry.devicePath) ||
            !BoolField(device, "isOptional", entry.isOptional)) {
            return Fail(where, "has a device that is not {\"devicePath\", \"isOptional\"}");
        }
        scheme.devices.push_back(std::move(entry));
    }
    // The scheme is added only once all its devices have been read. Its binding group is stored as
    // given and is not compared with the groups the bindings name.
    asset_->controlSchemes_.push_back(std::move(scheme));
    return true;
}

}  // namespace engine
