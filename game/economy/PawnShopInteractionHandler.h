#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/economy/PawnShopDialougesData.h"
#include "game/world/InteractableFields.h"

namespace game {

// The pawnbroker behind the counter. Aiming at him draws a greeting, using him opens the sell
// screen, and the screen asks him for a parting line when it closes. One line at a time: while
// a line plays no other starts, and its bubble stays up for the clip's length.
class PawnShopInteractionHandler : public ProwlmereZo::InteractableFields {
public:
    // Bubble time of a line that has no clip, seconds.
    static constexpr float kSilentLineSeconds = 2.0f;
    // The bubble outlasts the clip by this much.
    static constexpr float kLineTail = 0.1f;

    bool IsSoundPlay = false;
    engine::Ref<engine::AudioSource> source;
    std::vector<PawnShopDialougesData> LookPawnShopSaler;
    std::vector<PawnShopDialougesData> SaleAnyting;
    std::vector<PawnShopDialougesData> NotSaleAnything;
    engine::RoutineHandle voicePlayCoro;

    // Opens the sell screen through the registry's pawn shop manager.
    void OnIntraction() override;
    // A greeting, unless a line is playing. Aimed at while the loading bar still covers the
    // screen (a journey ends facing him), he greets once it has gone, if he is still aimed at.
    void OnHovering(bool isHovering) override;

    void PlaySaleAnyThingClip();
    void PlayNotSaleAnyThingClip();
    // Replaces the running line's wait by one of `duration` seconds, after which the bubble goes.
    void PlaySound(float duration);

protected:
    // Hiding the shop stops the line's wait: the line ends here, or he would never speak again.
    void OnDisable() override;

private:
    // Says a line picked at random from `lines`; nothing for an empty set.
    void PlayLine(const std::vector<PawnShopDialougesData>& lines);
    engine::Routine WaitForLine(float duration);
    engine::Routine GreetAfterLoading();

    // The greeting waiting for the loading bar to go.
    engine::RoutineHandle greetCoro_;
};

}  // namespace game
