/*
 * Plays a scripted finger on the interface and reports what the interface shows. For click, hold
 * and drag, the call in frame 0 finds the target's centre, puts the script touch down there and
 * waits; later calls move or lift that touch. The handlers keep no state of their own between
 * calls: the press lives in the EventSystem and the progress in the StepContext. Call and print
 * look up an active object and act at once, without a touch. The snapshot fields are built afresh
 * from the live scenes each time they are asked for.
 */
#include "engine/automation/UiAutomation.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/automation/BuiltInSteps.h"
#include "engine/automation/ObjectPath.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/automation/StepTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A fixed delta accumulates rounding; a hold is over once it is this close to its length.
constexpr double kSecondsTolerance = 1e-6;
// Click, hold and drag share this one pointer id, which is how a later frame finds the press that
// frame 0 began.
constexpr int kTouch = EventSystem::kScriptPointer;

// Throws when "target" is absent or not a string, so a step using it must have a schema that
// requires the field.
const std::string& TargetOf(const StepContext& context) {
    return context.Fields().at("target").get_ref<const std::string&>();
}

// The centre of the target's rectangle in screen pixels, or why there is none to touch.
std::optional<glm::vec2> TouchPoint(StepContext& context, std::string& why) {
    const std::string& target = TargetOf(context);
    SceneObject* object = ObjectPath::Find(context.GetEngine(), target);
    if (!object) {
        why = fmt::format("no active object matches \"{}\"", target);
        return std::nullopt;
    }
    const RectTransform* rect = object->GetComponent<RectTransform>();
    if (!rect) {
        why = fmt::format("\"{}\" is not an interface element (it has no RectTransform)", target);
        return std::nullopt;
    }
    // The walk goes on to the top of the hierarchy and keeps overwriting `root`, so the outermost
    // canvas decides; the mode of a canvas nested inside it is not looked at.
    const Canvas* root = nullptr;
    for (const Transform* t = &object->GetTransform(); t; t = t->Parent()) {
        if (const Canvas* canvas = t->Owner().GetComponent<Canvas>()) root = canvas;
    }
    if (!root || !root->IsActiveAndEnabled() || root->mode != CanvasMode::ScreenOverlay) {
        why = fmt::format("\"{}\" is not on an active screen overlay", target);
        return std::nullopt;
    }
    const glm::vec2 centre = rect->WorldRect().Center();
    const glm::vec2 screen = Screen::SizeOf(context.GetEngine());
    // Points exactly on an edge still count as on the screen. Positions here have y up while the
    // message counts from the top: on a screen 1080 high, a centre at y = 1100 is reported as -20.
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y) {
        why = fmt::format("\"{}\" lies off the screen, its centre at ({}, {}) from the top-left",
                          target, centre.x, screen.y - centre.y);
        return std::nullopt;
    }
    return centre;
}

EventSystem* EventsOf(StepContext& context) {
    return context.GetEngine().Systems().Get<EventSystem>();
}

// Presses the script touch at the target; Failed or Wait.
StepOutcome Press(StepContext& context, EventSystem& events) {
    std::string why;
    const std::optional<glm::vec2> point = TouchPoint(context, why);
    if (!point) return context.Fail(why);
    events.PointerDown(kTouch, *point);
    // Reads back what the touch hit. A hit on a descendant of the target, such as a label inside a
    // button, is not reported as a miss, and a real miss is only logged: the step goes on, as a
    // player's finger would.
    const PointerEvent* press = events.PressOf(kTouch);
    const SceneObject* hit = press ? press->hit.Get() : nullptr;
    // Looked up again because the object may no longer be found once the touch is down; then there
    // is nothing to compare and nothing is logged.
    const SceneObject* target = ObjectPath::Find(context.GetEngine(), TargetOf(context));
    if (target && (!hit || !hit->GetTransform().IsChildOf(target->GetTransform()))) {
        Log::Info("The touch on \"{}\" landed on {}", TargetOf(context),
                  hit ? fmt::format("\"{}\"", ObjectPath::Of(*hit)) : std::string("nothing"));
    }
    return StepOutcome::Wait;
}

// Lifts the touch at the position its press records, and does nothing when the press is already
// gone.
void Release(EventSystem& events) {
    if (const PointerEvent* press = events.PressOf(kTouch))
        events.PointerUp(kTouch, press->position);
}

StepOutcome Click(StepContext& context) {
    EventSystem* events = EventsOf(context);
    if (!events) return context.Fail("there is no event system");
    // Press and release fall in separate calls, so the interface sees the touch held down in
    // between.
    if (context.FramesRunning() == 0) return Press(context, *events);
    Release(*events);
    return StepOutcome::Done;
}

StepOutcome Hold(StepContext& context) {
    EventSystem* events = EventsOf(context);
    if (!events) return context.Fail("there is no event system");
    if (context.FramesRunning() == 0) return Press(context, *events);
    const double seconds = context.Fields().at("seconds").get<double>();
    // With `seconds` at 0.5, a running time of 0.4999995 already ends the hold, since adding the
    // tolerance gives 0.5000005. Even with 0 seconds the release waits for the call after the
    // press.
    if (context.RealSecondsRunning() + kSecondsTolerance < seconds) return StepOutcome::Wait;
    Release(*events);
    return StepOutcome::Done;
}

StepOutcome Drag(StepContext& context) {
    EventSystem* events = EventsOf(context);
    if (!events) return context.Fail("there is no event system");
    if (context.FramesRunning() == 0) return Press(context, *events);
    const PointerEvent* press = events->PressOf(kTouch);
    // If the press ended before the drag did, nothing is left to move and the step finishes.
    if (!press) return StepOutcome::Done;
    const nlohmann::json& fields = context.Fields();
    const int frames = fields.at("frames").get<int>();
    // The share of the way covered so far. With 4 frames and `dx` 100, the first call after the
    // press gives 0.25 and moves 25 pixels, the fourth gives 1. Zero frames would divide by zero,
    // so that case goes the whole way at once.
    const float done =
        frames == 0 ? 1.0f : std::min(1.0f, static_cast<float>(context.FramesRunning()) / frames);
    // Scripts count y downwards, as the pointer device does.
    const glm::vec2 offset{fields.at("dx").get<float>(), -fields.at("dy").get<float>()};
    // Measured from where the press began, not from the last position, so rounding does not add up
    // over the frames. The move comes before the release, so the full offset is reached while the
    // touch is still down.
    events->PointerMove(kTouch, press->pressPosition + offset * done);
    if (done < 1.0f) return StepOutcome::Wait;
    Release(*events);
    return StepOutcome::Done;
}

// Turns the optional "arg" into the kind of value the method receives; without the field it is an
// empty MethodArg. The type written in the script decides: 3 becomes an int, 3.0 a float. A null,
// list or object would throw at the last line, so the schema has to admit scalars only.
MethodArg ArgOf(const nlohmann::json& fields) {
    const auto arg = fields.find("arg");
    if (arg == fields.end()) return {};
    if (arg->is_boolean()) return arg->get<bool>();
    if (arg->is_string()) return arg->get<std::string>();
    if (arg->is_number_integer()) {
        const auto value = arg->get<std::int64_t>();
        // A whole number too large for an int, such as 3000000000, falls through and is passed as
        // a float instead of being cut down.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    return arg->get<float>();
}

StepOutcome Call(StepContext& context) {
    const std::string& target = TargetOf(context);
    SceneObject* object = ObjectPath::Find(context.GetEngine(), target);
    if (!object) return context.Fail(fmt::format("no active object matches \"{}\"", target));
    // An empty string means the method ran; any other text is the reason it could not, and becomes
    // the step's failure.
    const std::string why = MethodTable::TryCallOnObject(
        *object, context.Fields().at("method").get_ref<const std::string&>(),
        ArgOf(context.Fields()));
    if (!why.empty()) return context.Fail(why);
    return StepOutcome::Done;
}

// A print step that names an interface element (`ui`) adds the text it shows, as the player
// reads it; a hidden or missing element fails the step.
StepOutcome Print(StepContext& context) {
    const auto ui = context.Fields().find("ui");
    if (ui == context.Fields().end()) return PrintLine(context, {});
    const std::string& target = ui->get_ref<const std::string&>();
    const SceneObject* object = ObjectPath::Find(context.GetEngine(), target);
    if (!object) return context.Fail(fmt::format("no active object matches \"{}\"", target));
    // The search covers children, so a script can name a button and get the label below it.
    const Text* text = object->GetComponentInChildren<Text>();
    if (!text) return context.Fail(fmt::format("\"{}\" shows no text", target));
    return PrintLine(context, text->text);
}

// Visits the active objects of the active scene, then those kept across loads.
template <class Visit>
void ForEachActive(Engine& engine, Visit visit) {
    for (Scene* scene : {&engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        scene->ForEachObject([&](SceneObject& object) {
            visit(object);
            return true;
        });
    }
}

nlohmann::ordered_json Texts(Engine& engine) {
    // Made an array explicitly so that a scene without visible texts yields [] and not null.
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    ForEachActive(engine, [&](SceneObject& object) {
        for (const Text* text : object.GetComponents<Text>()) {
            const Canvas* canvas = object.GetComponentInParent<Canvas>();
            // A text counts as visible only when it is enabled, sits under an enabled canvas and
            // has some opacity; a text faded to zero is left out although its object is active.
            if (!text->IsActiveAndEnabled() || !canvas || !canvas->IsActiveAndEnabled() ||
                text->DrawAlpha() <= 0.0f) {
                continue;
            }
            texts.push_back({{"path", ObjectPath::Of(object)}, {"text", text->text}});
        }
    });
    return texts;
}

nlohmann::ordered_json Buttons(Engine& engine) {
    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    ForEachActive(engine, [&](SceneObject& object) {
        for (const Button* button : object.GetComponents<Button>()) {
            // Disabled buttons are left out, while enabled ones that refuse input stay in the list
            // with `interactable` false. Unlike for texts, no canvas is asked for.
            if (!button->IsActiveAndEnabled()) continue;
            buttons.push_back(
                {{"path", ObjectPath::Of(object)}, {"interactable", button->IsInteractable()}});
        }
    });
    return buttons;
}

}  // namespace

// The five steps must already be in `steps`: ReplaceHandler only warns about a name it does not
// know, and that step would then keep no handler from here.
void RegisterUiAutomation(Engine& engine, StepTable& steps, SnapshotWriter& snapshots) {
    steps.ReplaceHandler("click", Click);
    steps.ReplaceHandler("hold", Hold);
    steps.ReplaceHandler("drag", Drag);
    steps.ReplaceHandler("call", Call);
    steps.ReplaceHandler("print", Print);
    // Both functions hold a reference to `engine`, so it must outlive every use `snapshots` makes
    // of them.
    snapshots.AddField("ui", [&engine] { return Texts(engine); });
    snapshots.AddField("buttons", [&engine] { return Buttons(engine); });
}

}  // namespace engine
