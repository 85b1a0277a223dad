/*
 * Watches for F5 through a frame hook in the Present phase and sends each press to Reload(), which
 * other code may also call directly. Reload() asks the engine's scene manager to read the active
 * scene again and passes on its result. A failure goes to the log and to Show(), which builds the
 * message panel once and then reuses it; a success hides the panel. The hook refers to this
 * object, so the constructor adds it and the destructor removes it.
 */
#include "engine/scene/SceneReload.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Above every screen of the game.
constexpr int kSortOrder = 1000;

}  // namespace

SceneReload::SceneReload(Engine& engine) : engine_(engine) {
    hook_ = engine.AddFrameHook(FramePhase::Present, [this] {
        // Looked up on each frame; without a Keyboard system the key is simply not read.
        const Keyboard* keyboard = engine_.Systems().Get<Keyboard>();
        // The result is dropped because Reload() has already logged and shown a failure.
        if (keyboard && keyboard->WasPressedThisFrame("f5")) static_cast<void>(Reload());
    });
}

SceneReload::~SceneReload() {
    // The hook's lambda captures this, so it must not outlive the object.
    engine_.RemoveFrameHook(hook_);
}

Result<void> SceneReload::Reload() {
    Result<void> reloaded = engine_.Scenes().ReloadActiveScene();
    if (!reloaded) {
        Log::Error("The scene was not reloaded: {}", reloaded.Error());
        Show(reloaded.Error());
        return reloaded;
    }
    Log::Info("Scene '{}' reloads from its files", engine_.Scenes().ActiveScene().Name());
    // The panel does not exist until a first failure has been shown.
    if (panel_) panel_->SetActive(false);
    return reloaded;
}

void SceneReload::Show(const std::string& problem) {
    if (!panel_) {
        // Kept across loads, so it stays up over whatever scene runs.
        SceneObject& root = engine_.Scenes().PersistentScene().CreateObject("ContentProblem");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().sortOrder = kSortOrder;
        SceneObject& band = root.GetScene().CreateObject("Message", &root.GetTransform());
        RectTransform& rect = band.AddComponent<RectTransform>();
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({-40.0f, 220.0f});
        rect.SetAnchoredPosition({0.0f, -20.0f});
        Image& background = band.AddComponent<Image>();
        background.color = {0.45f, 0.05f, 0.05f, 0.92f};
        // The game under it stays playable.
        background.receivesTouches = false;
        SceneObject& words = root.GetScene().CreateObject("Text", &band.GetTransform());
        RectTransform& wordsRect = words.AddComponent<RectTransform>();
        wordsRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        wordsRect.SetSizeDelta({-40.0f, -30.0f});
        Text& text = words.AddComponent<Text>();
        text.fontSize = 30.0f;
        text.receivesTouches = false;
        // Messages quote paths such as <Keyboard>/w, which are not markup.
        text.richText = false;
        // Set only once the whole panel is built; later failures skip the block and change just
        // the text.
        panel_ = &root;
        message_ = &text;
    }
    message_->text = "The scene was not reloaded (F5 tries again):\n" + problem;
    panel_->SetActive(true);
}

}  // namespace engine
