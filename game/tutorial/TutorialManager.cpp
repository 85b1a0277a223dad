/*
 * Points at a button by drawing a copy of it in front and hiding the original until the copy is
 * pressed. One copy is reused: showing saves the original's listeners, lays the copy over it,
 * wires the copy's click and then hides the original; the press runs the saved listeners, undoes
 * the show and calls the caller's action. The maps keyed by button carry what the undo needs from
 * show to hide, and Restore drops their entries. The layout has to be copied while the copy shares
 * the original's parent, before it moves to its final one.
 */
#include "game/tutorial/TutorialManager.h"

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TransparencyGroup.h"
#include "game/frame/SingletonManager.h"

namespace game {
namespace {

// The source's layout, for an element under the same parent.
void CopyRect(const engine::RectTransform& source, engine::RectTransform& target) {
    // Anchors and anchored position are measured against the parent, so the same numbers would
    // mean another place under a different one.
    target.SetAnchors(source.AnchorMin(), source.AnchorMax());
    // Without the pivot the same anchored position would put the copy elsewhere.
    target.SetPivot(source.Pivot());
    target.SetSizeDelta(source.SizeDelta());
    target.SetAnchoredPosition(source.AnchoredPosition());
    target.GetTransform().SetRotation(source.GetTransform().Rotation());
    target.GetTransform().SetLocalRotation(source.GetTransform().LocalRotation());
    target.GetTransform().SetLocalScale(source.GetTransform().LocalScale());
}

// Whether the part shows whenever the button does: it and every object up to the button are
// active.
bool ShownWithin(const engine::SceneObject& part, const engine::SceneObject& button) {
    // Walks up from the part and stops before the button, whose own state does not count. A part
    // on the button's own object gives true at once.
    for (const engine::Transform* at = &part.GetTransform(); at && &at->Owner() != &button;
         at = at->Parent()) {
        if (!at->Owner().ActiveSelf()) return false;
    }
    return true;
}

// A look-alike of a part below the source button, made under the copy where that part is on
// the screen: the copy sits exactly over the source when this runs, and the part may lie deeper
// than a child, so it is placed by its size and screen position rather than by its parent's
// layout. A hidden part stays hidden on the copy.
engine::SceneObject& CopyPart(const engine::Component& part, const engine::Button& source,
                              engine::Button& target, const char* name) {
    engine::SceneObject& object =
        target.GetScene().CreateObject(name, &target.Owner().GetTransform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    if (const auto* source = part.Owner().GetComponent<engine::RectTransform>()) {
        // With both anchors at one point the size delta is the full size. A part stretched over a
        // 200 wide button with margins of 10 has a size delta of -20 but a size of 180, and 180 is
        // what the copy needs.
        rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect.SetPivot(source->Pivot());
        rect.SetSizeDelta(source->Size());
        object.GetTransform().SetPosition(source->GetTransform().Position());
        object.GetTransform().SetRotation(source->GetTransform().Rotation());
        object.GetTransform().SetLocalScale(source->GetTransform().LocalScale());
    }
    // `source` is the button again here; inside the block above the name stood for the part's
    // RectTransform.
    object.SetActive(ShownWithin(part.Owner(), source.Owner()));
    return object;
}

// Puts the element and each of its ancestors last among their siblings: in front of every panel,
// even one that brought itself forward since the last time.
void BringToFront(engine::Transform& element) {
    // The walk ends at the object without a parent, which is not moved.
    for (engine::Transform* at = &element; at->Parent(); at = at->Parent()) at->SetAsLastSibling();
}

}  // namespace

// Null when there is no registry or the registry holds no manager, so callers have to test the
// result.
TutorialManager* TutorialManager::Current() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->tutorialManager.Get() : nullptr;
}

void TutorialManager::OnFirstFrame() {
    MakeTutorialButton();
}

// Called on the first frame and again by each show, so a show that comes before the first frame
// still finds a copy. Once the button exists the call returns at once.
void TutorialManager::MakeTutorialButton() {
    if (tutorialButton) return;
    if (!blackTransparentImage) {
        engine::Log::Warning("TutorialManager: there is no dark layer; nothing can be pointed at");
        return;
    }
    engine::SceneObject& object =
        GetScene().CreateObject("TutorialButton", &blackTransparentImage->GetTransform());
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Image>();
    tutorialButton = &object.AddComponent<engine::Button>();
    object.AddComponent<engine::Animator>(animController);
    // Inactive until a show has given it a face and listeners.
    object.SetActive(false);
}

void TutorialManager::ShowTutorial(engine::Button* targetButton, Action act) {
    Show(targetButton, Undo::Hide, std::move(act));
}

void TutorialManager::ShowTutorial(engine::Button* targetButton) {
    Show(targetButton, Undo::Hide, nullptr);
}

void TutorialManager::ShowTutorialForScrollRect(engine::Button* targetButton, Action act) {
    Show(targetButton, Undo::HideForScrollRect, std::move(act));
}

// SaveButtonListeners has to come before WireCopy, which reads the saved list. With no target, or
// no dark layer to hold a copy, nothing is shown and `act` is dropped.
void TutorialManager::Show(engine::Button* targetButton, Undo undo, Action act) {
    if (!targetButton) return;
    MakeTutorialButton();
    if (!tutorialButton) return;
    blackTransparentImage->SetActive(true);
    // The copy becomes a child of this layer, so bringing the layer forward brings the copy too.
    BringToFront(blackTransparentImage->GetTransform());
    SaveButtonListeners(targetButton);
    Remember(*targetButton);
    PlaceCopy(*targetButton, *blackTransparentImage);
    WireCopy(*targetButton, undo, std::move(act));
    tutorialButton->Owner().SetActive(true);
    if (undo == Undo::HideForScrollRect) {
        // Still in its slot, so the list keeps its layout.
        auto* group = targetButton->Owner().GetComponent<engine::TransparencyGroup>();
        if (!group) group = &targetButton->Owner().AddComponent<engine::TransparencyGroup>();
        group->SetAlpha(0.0f);
    } else {
        targetButton->Owner().SetActive(false);
    }
}

// The dark layer is left as it is and the target's parent and index are not noted, so Restore
// skips the re-parenting and just makes the target active again.
void TutorialManager::ButtonActionWithOutTutorial(engine::Button* targetButton, Action act) {
    if (!targetButton) return;
    MakeTutorialButton();
    if (!tutorialButton) return;
    SaveButtonListeners(targetButton);
    // Beside the layer rather than under it: a child of an inactive layer would not show.
    engine::Transform* beside = blackTransparentImage->GetTransform().Parent();
    PlaceCopy(*targetButton, beside ? beside->Owner() : *blackTransparentImage);
    BringToFront(tutorialButton->GetTransform());
    WireCopy(*targetButton, Undo::Hide, std::move(act));
    tutorialButton->Owner().SetActive(true);
    targetButton->Owner().SetActive(false);
}

// A target without a parent is stored as null, and Restore then leaves the parent alone; the index
// is still put back.
void TutorialManager::Remember(engine::Button& target) {
    engine::Transform* parent = target.GetTransform().Parent();
    originalParents[&target] = parent ? &parent->Owner() : nullptr;
    originalSiblingIndexes[&target] = target.GetTransform().SiblingIndex();
}

void TutorialManager::PlaceCopy(engine::Button& target, engine::SceneObject& finalParent) {
    auto* rect = tutorialButton->Owner().GetComponent<engine::RectTransform>();
    // Parts are placed by their screen position during the copying, so the copy has to lie over
    // the target by then and may move on only afterwards.
    rect->SetParent(target.GetTransform().Parent(), true);
    CopyButtonProperties(target, *tutorialButton);
    rect->SetParent(&finalParent.GetTransform(), true);
}

void TutorialManager::WireCopy(engine::Button& target, Undo undo, Action act) {
    engine::UiEvent<>& click = tutorialButton->onClick;
    // The copy is reused: without this the last target's listeners would run again.
    click.RemoveAllListeners();
    // Added as copies, so the press can go on after Restore erases the saved list.
    for (const Action& listener : savedButtonListeners[&target]) click.AddListener(listener);
    // Holds references, since the manager or the button can be gone by the time of the press;
    // `act` still runs in both cases.
    click.AddListener([self = engine::Ref<TutorialManager>(this),
                       shown = engine::Ref<engine::Button>(&target), undo, act = std::move(act)] {
        if (self) {
            if (engine::Button* button = shown.Get()) {
                if (undo == Undo::HideForScrollRect)
                    self->HideTutorialForScrollRect(button);
                else
                    self->HideTutorial(button);
            } else {
                // The button went while it was shown: the copy and the dark layer still go.
                self->Restore(nullptr);
                if (self->blackTransparentImage) self->blackTransparentImage->SetActive(false);
            }
        }
        // After the undo, so the caller finds the real button active again. The show without an
        // action passes null here.
        if (act) act();
    });
}

void TutorialManager::HideTutorial(engine::Button* targetButton) {
    if (!targetButton) return;
    Restore(targetButton);
    if (blackTransparentImage) blackTransparentImage->SetActive(false);
}

void TutorialManager::HideTutorialForScrollRect(engine::Button* targetButton) {
    if (!targetButton) return;
    Restore(targetButton);
    // The row was made transparent, not inactive, so making it active in Restore does not bring it
    // back into view; the alpha does.
    if (auto* group = targetButton->Owner().GetComponent<engine::TransparencyGroup>())
        group->SetAlpha(1.0f);
    if (blackTransparentImage) blackTransparentImage->SetActive(false);
}

// Clears the copy for reuse, then puts the target back. With null only the copy is cleared.
void TutorialManager::Restore(engine::Button* target) {
    if (tutorialButton) {
        engine::SceneObject& copy = tutorialButton->Owner();
        // A set of owners, so an object holding both an image and a text is handled once.
        std::set<engine::SceneObject*> parts;
        for (engine::Image* image : copy.GetComponentsInChildren<engine::Image>(true))
            parts.insert(&image->Owner());
        for (engine::Text* text : copy.GetComponentsInChildren<engine::Text>(true))
            parts.insert(&text->Owner());
        // The copy carries an Image itself and has to survive for the next show.
        parts.erase(&copy);
        for (engine::SceneObject* part : parts) {
            if (part->IsDestroying()) continue;
            // Hidden at once: a show in this same frame must not draw the last copy's parts.
            part->SetActive(false);
            GetEngine().Destroy(*part);
        }
        copy.SetActive(false);
    }
    if (!target) return;
    if (const auto parent = originalParents.find(target); parent != originalParents.end()) {
        // Re-parented only when its parent has changed since the show. The index comes after, as
        // it counts among that parent's children.
        if (parent->second && target->GetTransform().Parent() != &parent->second->GetTransform()) {
            if (auto* rect = target->Owner().GetComponent<engine::RectTransform>())
                rect->SetParent(&parent->second->GetTransform(), false);
            else
                target->GetTransform().SetParent(&parent->second->GetTransform(), false);
        }
        if (const auto index = originalSiblingIndexes.find(target);
            index != originalSiblingIndexes.end()) {
            target->GetTransform().SetSiblingIndex(index->second);
        }
    }
    target->Owner().SetActive(true);
    // The maps are keyed by address, so the entries go with the show; the next one records afresh.
    originalParents.erase(target);
    originalSiblingIndexes.erase(target);
    savedButtonListeners.erase(target);
    savedRuntimeStart_.erase(target);
}

// Collects what a press of the button would run, scene-bound listeners first and then run-time
// ones, as calls the copy can make.
void TutorialManager::SaveButtonListeners(engine::Button* button) {
    if (!button) return;
    std::vector<Action>& saved = savedButtonListeners[button];
    // A second show of the same button must not add to the first list.
    saved.clear();
    for (const engine::SceneListener& listener : button->onClick.SceneListeners()) {
        engine::Component* target = listener.target.Get();
        if (!target || listener.method.empty()) continue;
        const engine::MethodTable::Method* method =
            engine::MethodTable::Find(*target, listener.method);
        if (!method) continue;
        // The saved call has no argument to pass, so a method that takes one is left out with a
        // warning.
        if (method->ParameterCount() > 0) {
            engine::Log::Warning("Method {} has unsupported parameters", listener.method);
            continue;
        }
        // Calls the method by name at the press, and does nothing if the component is gone by
        // then.
        saved.push_back([owner = engine::Ref<engine::Component>(target), name = listener.method] {
            if (engine::Component* component = owner.Get())
                engine::MethodTable::Call(*component, name);
        });
    }
    // Marks where the run-time listeners start. Skipped scene listeners do not count: of 3 with 1
    // skipped, 2 are saved and the mark is 2.
    savedRuntimeStart_[button] = saved.size();
    for (Action& listener : button->onClick.RuntimeListeners())
        saved.push_back(std::move(listener));
}

void TutorialManager::RestoreButtonListeners(engine::Button* button) {
    if (!button) return;
    const auto saved = savedButtonListeners.find(button);
    if (saved == savedButtonListeners.end()) return;
    // Only the run-time ones go back: the scene-bound ones never left, and adding them again
    // would run them twice.
    const std::size_t start = savedRuntimeStart_[button];
    // With a mark of 2 and 5 saved, indexes 2, 3 and 4 are added back; clearing first keeps them
    // from doubling.
    button->onClick.RemoveAllListeners();
    for (std::size_t i = start; i < saved->second.size(); ++i)
        button->onClick.AddListener(saved->second[i]);
}

void TutorialManager::CopyButtonProperties(const engine::Button& source, engine::Button& target) {
    const auto* sourceRect = source.Owner().GetComponent<engine::RectTransform>();
    auto* targetRect = target.Owner().GetComponent<engine::RectTransform>();
    if (sourceRect && targetRect) CopyRect(*sourceRect, *targetRect);

    const auto* ownImage = source.Owner().GetComponent<engine::Image>();
    if (auto* image = target.Owner().GetComponent<engine::Image>(); ownImage && image) {
        image->sprite = ownImage->sprite;
        image->color = ownImage->color;
        // As the source draws it: a wide button stretches its face.
        image->preserveAspect = ownImage->preserveAspect;
    }

    for (const engine::Image* part : source.Owner().GetComponentsInChildren<engine::Image>(true)) {
        // The button's own face is already on the copy; a part made from it would draw it twice.
        if (part == ownImage) continue;
        auto& image = CopyPart(*part, source, target, "TempImg").AddComponent<engine::Image>();
        image.sprite = part->sprite;
        image.color = part->color;
        image.preserveAspect = part->preserveAspect;
        // Copied so that a part lets touches through on the copy just as it does on the source.
        image.receivesTouches = part->receivesTouches;
    }
    // Made after the images, so the texts come later among the copy's children and lie in front of
    // them.
    for (const engine::Text* part : source.Owner().GetComponentsInChildren<engine::Text>(true)) {
        auto& text = CopyPart(*part, source, target, "TempTxt").AddComponent<engine::Text>();
        text.text = part->text;
        text.color = part->color;
        text.font = part->font;
        text.fontSize = part->fontSize;
        text.style = part->style;
        text.alignment = part->alignment;
        text.lineSpacing = part->lineSpacing;
        text.wrap = part->wrap;
        text.richText = part->richText;
        text.receivesTouches = part->receivesTouches;
    }
}

}  // namespace game
