#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

// Points the player at one button of the display: the screen goes dark and a look-alike of the
// button, placed exactly over it, is the one thing above the dark layer that takes a touch. The
// button itself cannot leave its place in the layout, so one reusable copy stands in for it,
// dressed with its sprite, colours, child images and texts and wired to its own click listeners:
// pressing the copy does what the button does, then the copy and the dark layer go, the button
// shows again and the caller's callback runs. The same exchange without the dark layer lets a
// lesson notice a press without pointing at it. One highlight at a time. Main thread only.
class TutorialManager : public engine::Component {
public:
    // A callback or a saved listener: no arguments, no result.
    using Action = std::function<void()>;

    // The display's dark, half-transparent full-screen layer; inactive while nothing is shown.
    engine::Ref<engine::SceneObject> blackTransparentImage;
    // The copy button's animation.
    std::shared_ptr<const engine::AnimatorController> animController;
    // Keyed by the buttons being shown; an entry lives from a show to its hide.
    std::map<const engine::Button*, std::vector<Action>> savedButtonListeners;
    std::map<const engine::Button*, engine::Ref<engine::SceneObject>> originalParents;
    std::map<const engine::Button*, int> originalSiblingIndexes;
    // The copy, made on the first frame (or the first show, when that comes sooner).
    engine::Ref<engine::Button> tutorialButton;

    // The registry's manager, or null.
    [[nodiscard]] static TutorialManager* Current();

    // Darkens the screen and shows the copy over `targetButton`, which hides; `act` runs after
    // the press, once the button is back. A missing button does nothing.
    void ShowTutorial(engine::Button* targetButton, Action act);
    void ShowTutorial(engine::Button* targetButton);
    // The same for a row of a scrolling list: the row turns invisible instead of hiding, so the
    // rows below keep their places.
    void ShowTutorialForScrollRect(engine::Button* targetButton, Action act);
    // Exchanges the button for its copy without darkening the screen: the button works as ever
    // and `act` tells the caller it was pressed.
    void ButtonActionWithOutTutorial(engine::Button* targetButton, Action act);
    void HideTutorial(engine::Button* targetButton);
    void HideTutorialForScrollRect(engine::Button* targetButton);

    // The button's click listeners as actions: those bound in the scene first (a method that
    // takes a parameter is left out with a warning), then the run-time ones, each in order.
    void SaveButtonListeners(engine::Button* button);
    void RestoreButtonListeners(engine::Button* button);
    // Gives `target` the layout and look of `source`: its rectangle, its own image, and a copy
    // ("TempImg", "TempTxt") of every image and text below it.
    static void CopyButtonProperties(const engine::Button& source, engine::Button& target);

protected:
    void OnFirstFrame() override;

private:
    // Which undo the copy's last listener calls.
    enum class Undo { Hide, HideForScrollRect };

    void MakeTutorialButton();
    // Puts the copy over `target` under `finalParent`, keeping its place on the screen.
    void PlaceCopy(engine::Button& target, engine::SceneObject& finalParent);
    // The copy's listeners: the target's saved ones, then the undo and `act`.
    void WireCopy(engine::Button& target, Undo undo, Action act);
    void Remember(engine::Button& target);
    void Show(engine::Button* targetButton, Undo undo, Action act);
    // The common part of both hides: the copy goes and, when there is one, the target comes
    // back where it was.
    void Restore(engine::Button* target);

    // Where the run-time listeners begin in each saved list.
    std::map<const engine::Button*, std::size_t> savedRuntimeStart_;
};

}  // namespace game
