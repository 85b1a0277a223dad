#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Notice.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/services/NativeAd.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Text.h"

namespace engine {

class NativeAdNetwork;

// Shows one native advert of the engine's NativeAdNetwork as the game's own card. While the
// view is active it asks for an advert; once one arrives it fills the card's texts and shows the
// card. It reports the impression once the card has been on screen, in front of everything else
// at its centre, `impressionSeconds` of real time without a break, and every tap on the card (the
// view hears the clicks of its children).
// The network's impression and click notices, which come on the network's thread, are passed on
// in the next frame through `onImpression` and `onClicked`. Without a network the card stays
// hidden.
class NativeAdView : public Component, public PointerClickHandler {
public:
    NativeAdView();
    ~NativeAdView() override;

    // The ad unit asked for (scene-set).
    std::string unitId;
    // Real seconds on screen before the advert counts as seen.
    float impressionSeconds = 1.0f;
    // Real seconds before an advert that did not load is asked for again.
    float retrySeconds = 10.0f;
    // The card, shown while an advert is up, and its parts.
    Ref<SceneObject> adCard;
    Ref<Text> headlineText;
    Ref<Text> bodyText;
    Ref<Text> callToActionText;
    Ref<Text> advertiserText;

    // The network counted the impression, or a click. Main thread.
    Notice<> onImpression;
    Notice<> onClicked;

    // The advert on the card, if any.
    [[nodiscard]] const std::optional<NativeAd>& Ad() const { return ad_; }

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    class Inbox;

    [[nodiscard]] NativeAdNetwork* Network() const;
    // The card is up and nothing covers its centre.
    [[nodiscard]] bool OnScreen() const;
    void Request();
    void TakeNotices();
    void Show(const NativeAd& ad);
    // Gives the request back to the network and forgets it.
    void Drop();

    std::unique_ptr<Inbox> inbox_;
    int requestId_ = 0;
    std::optional<NativeAd> ad_;
    float shownSeconds_ = 0.0f;
    bool impressionReported_ = false;
    float retryIn_ = 0.0f;
};

}  // namespace engine
