/*
 * Carries out script steps by driving the engine's own systems, so that scripted input and
 * preferences go where the game reads them. RegisterBuiltInSteps ties each step name to a schema
 * and a handler; the handler reads its JSON fields from the StepContext and returns an outcome.
 * Handlers store no progress: a step that spans frames returns Wait and works out where it stands
 * from the context's frame and second counts. A system that a step cannot do without is looked up
 * on each call, and its absence fails the step with a reason.
 */
#include "engine/automation/BuiltInSteps.h"

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "engine/automation/ObjectPath.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/automation/StepTable.h"
#include "engine/core/Engine.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/platform/App.h"
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

// A fixed delta accumulates rounding; a wait is over once it is this close to its length.
constexpr double kSecondsTolerance = 1e-6;

// Null when no such system is registered, so callers test the result before using it.
template <class T>
T* SystemOf(StepContext& context) {
    return context.GetEngine().Systems().Get<T>();
}

// Without `until`, reaching the time is success; with it, reaching the time before the object
// exists is failure. When both lengths are given, `frames` decides and `seconds` is not read.
StepOutcome Wait(StepContext& context) {
    const nlohmann::json& fields = context.Fields();
    bool over = false;
    if (const auto frames = fields.find("frames"); frames != fields.end()) {
        over = context.FramesRunning() >= frames->get<int>();
    } else {
        // Ten steps of 0.1 can add up to 0.9999999999999999; without the tolerance a wait of 1
        // second would then last one frame more.
        over =
            context.RealSecondsRunning() + kSecondsTolerance >= fields.at("seconds").get<double>();
    }
    // With `until`, the time is the longest wait for an object to be there: what other threads
    // bring (an advert, a download) takes as long as they take.
    const auto until = fields.find("until");
    if (until == fields.end()) return over ? StepOutcome::Done : StepOutcome::Wait;
    const std::string& path = until->get_ref<const std::string&>();
    // Looked up before the time is tested, so an object that appears on the very last frame still
    // counts.
    if (ObjectPath::Find(context.GetEngine(), path)) return StepOutcome::Done;
    if (!over) return StepOutcome::Wait;
    return context.Fail(fmt::format("\"{}\" was not there in time", path));
}

// With `down` the key is set once and stays that way until something else changes it. Without it
// the step takes two calls, and the second leaves the key up even if an earlier step was holding
// it.
StepOutcome Key(StepContext& context) {
    Keyboard* keyboard = SystemOf<Keyboard>(context);
    if (!keyboard) return context.Fail("there is no keyboard");
    const auto& key = context.Fields().at("key").get_ref<const std::string&>();
    if (const auto down = context.Fields().find("down"); down != context.Fields().end()) {
        keyboard->SetKey(key, down->get<bool>());
        return StepOutcome::Done;
    }
    // A press: down for one frame, up the next.
    const bool pressing = context.FramesRunning() == 0;
    keyboard->SetKey(key, pressing);
    return pressing ? StepOutcome::Wait : StepOutcome::Done;
}

// The motion must be worked out before SetPosition, or the difference would be zero: going from
// (100, 50) to (130, 40) adds (30, -10). Buttons change last, so a press happens at the new
// position. A button whose field is absent keeps its state.
StepOutcome MovePointer(StepContext& context) {
    Pointer* pointer = SystemOf<Pointer>(context);
    if (!pointer) return context.Fail("there is no pointer");
    const nlohmann::json& fields = context.Fields();
    const glm::vec2 to(fields.at("x").get<float>(), fields.at("y").get<float>());
    Mouse* mouse = SystemOf<Mouse>(context);
    // As in the window: while the mouse is captured for looking, its motion turns the view. The
    // script's positions stay where the cursor would be, so each move counts from the last.
    if (mouse && mouse->Captured()) mouse->AddMotion(to - pointer->Position());
    pointer->SetPosition(to.x, to.y);
    if (const auto right = fields.find("right"); right != fields.end()) {
        if (!mouse) return context.Fail("there is no mouse for the right button");
        mouse->SetButton("rightButton", right->get<bool>());
    }
    if (const auto down = fields.find("down"); down != fields.end()) {
        pointer->SetDown(down->get<bool>());
    }
    return StepOutcome::Done;
}

// The field's name picks the stored type: `int` is tried first, then `float`, then `string`.
StepOutcome SetPref(StepContext& context) {
    Preferences* prefs = SystemOf<Preferences>(context);
    if (!prefs) return context.Fail("there are no preferences");
    const nlohmann::json& fields = context.Fields();
    const auto& key = fields.at("key").get_ref<const std::string&>();
    bool stored = false;
    if (const auto value = fields.find("int"); value != fields.end()) {
        stored = prefs->SetInt(key, value->get<int>());
    } else if (const auto value = fields.find("float"); value != fields.end()) {
        stored = prefs->SetFloat(key, value->get<float>());
    } else {
        stored = prefs->SetString(key, fields.at("string").get<std::string>());
    }
    if (!stored) return context.Fail(fmt::format("preference \"{}\" was not stored", key));
    return StepOutcome::Done;
}

StepOutcome Print(StepContext& context) {
    // Fails rather than printing a line that lacks the text the script asked for.
    if (context.Fields().contains("ui"))
        return context.Fail("needs the UI, which this build does not have");
    return PrintLine(context, {});
}

StepOutcome Snapshot(StepContext& context) {
    SnapshotWriter* writer = SystemOf<SnapshotWriter>(context);
    if (!writer) return context.Fail("there is no snapshot output");
    if (!writer->Write(context.Fields().at("label").get_ref<const std::string&>())) {
        return context.Fail("the snapshot could not be written");
    }
    return StepOutcome::Done;
}

// Ends the script even when there is no App to ask.
StepOutcome Quit(StepContext& context) {
    if (App* app = SystemOf<App>(context)) app->RequestQuit();
    return StepOutcome::EndScript;
}

// The message is built once, at registration, and the handler owns it, so `needs` does not have to
// outlive this call.
StepTable::Handler NotInThisBuild(std::string_view needs) {
    return [why = fmt::format("needs {}, which this build does not have", needs)](
               StepContext& context) { return context.Fail(why); };
}

}  // namespace

// How a script reports a result to whoever runs it.
StepOutcome PrintLine(StepContext& context, std::string_view shown) {
    const nlohmann::json& fields = context.Fields();
    std::string line = fields.at("text").get<std::string>();
    line += shown;
    if (const auto pref = fields.find("pref"); pref != fields.end()) {
        const Preferences* prefs = SystemOf<Preferences>(context);
        // Returns before anything is printed, so a failed step leaves no partial line.
        if (!prefs) return context.Fail("there are no preferences");
        const nlohmann::json values = prefs->ToJson();
        const auto value = values.find(pref->get<std::string>());
        // Strings are added bare because dump() would put them in quotes. The parts are joined
        // without a separator: text "Coins: " with a stored 5 gives "Coins: 5".
        line += value == values.end() ? std::string("none")
                : value->is_string()  ? value->get<std::string>()
                                      : value->dump();
    }
    fmt::print("{}\n", line);
    // Output to a pipe is usually held back in a buffer; flushing lets a waiting reader see the
    // line at once.
    std::fflush(stdout);
    return StepOutcome::Done;
}

// GameHost calls this before it loads the script with the same table, so the names and fields must
// be complete here, even for steps whose handlers can only fail.
void RegisterBuiltInSteps(StepTable& steps) {
    using T = FieldType;
    // Wait reads `seconds` with at() when `frames` is absent, and at() throws on a missing key, so
    // it relies on the schema's last list to have one of the two present.
    steps.Register("wait",
                   StepSchema({{"seconds", T::Duration}, {"frames", T::Count}, {"until", T::Text}},
                              {{"seconds", "frames"}}),
                   Wait);
    steps.Register("key", StepSchema({{"key", T::Text, true}, {"down", T::Bool}}), Key);
    steps.Register("pointer",
                   StepSchema({{"x", T::Number, true},
                               {"y", T::Number, true},
                               {"down", T::Bool},
                               {"right", T::Bool}}),
                   MovePointer);
    // SetPref relies on the last list in the same way: with neither `int` nor `float` it takes
    // `string` for granted.
    steps.Register(
        "set_pref",
        StepSchema(
            {{"key", T::Text, true}, {"int", T::Int}, {"float", T::Number}, {"string", T::String}},
            {{"int", "float", "string"}}),
        SetPref);
    steps.Register("print",
                   StepSchema({{"text", T::String, true}, {"ui", T::Text}, {"pref", T::Text}}),
                   Print);
    steps.Register("snapshot", StepSchema({{"label", T::Text, true}}), Snapshot);
    steps.Register("quit", StepSchema(), Quit);

    steps.Register("click", StepSchema({{"target", T::Text, true}}), NotInThisBuild("the UI"));
    steps.Register("hold", StepSchema({{"target", T::Text, true}, {"seconds", T::Duration, true}}),
                   NotInThisBuild("the UI"));
    steps.Register("drag",
                   StepSchema({{"target", T::Text, true},
                               {"dx", T::Number, true},
                               {"dy", T::Number, true},
                               {"frames", T::Count, true}}),
                   NotInThisBuild("the UI"));
    steps.Register(
        "call",
        StepSchema({{"target", T::Text, true}, {"method", T::Text, true}, {"arg", T::Scalar}}),
        NotInThisBuild("the UI"));
    steps.Register("teleport",
                   StepSchema({{"target", T::Text}, {"position", T::Vec3}, {"yaw", T::Number}},
                              {{"target", "position"}}),
                   NotInThisBuild("the player"));
    steps.Register("look_at", StepSchema({{"target", T::Text, true}}),
                   NotInThisBuild("the player"));
    steps.Register("screenshot", StepSchema({{"file", T::Text, true}}),
                   NotInThisBuild("the renderer"));
}

}  // namespace engine
