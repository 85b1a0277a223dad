#pragma once

#include <cstddef>
#include <vector>

#include "engine/anim/ActivationClip.h"
#include "engine/anim/TimelineMarker.h"
#include "engine/anim/TransformTrack.h"
#include "engine/core/Component.h"
#include "engine/core/Notice.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class PlayState { Stopped, Playing, Paused };

// Plays a cut-scene: transform keyframes, object activations and signal markers along one time
// line, built in code. It advances by the scaled frame time in its per-frame step (so cameras see
// the cut-scene's poses in their late steps), and only while its object is active and it is
// enabled. Reaching the end stops it as Stop() does.
class TimelineDirector : public Component {
public:
    // After Stop() of a playing or paused director, and when playback reaches the end.
    Notice<> stopped;
    // The same moment, for listeners a scene file binds (the arrest ends on the checkpoint).
    UiEvent<> onStopped;

    // Refused (with a warning) without a live target, or with a negative time or a clip that
    // ends before it starts.
    bool AddTransformTrack(TransformTrack track);
    bool AddActivation(ActivationClip clip);
    bool AddMarker(TimelineMarker marker);

    // Seconds: the end of the last key, clip or marker, or the length set, whichever is longer.
    [[nodiscard]] float Duration() const;
    void SetDuration(float seconds);
    [[nodiscard]] float CurrentTime() const { return time_; }
    // Moves the time (clamped to the duration) without applying anything; markers from there on
    // fire when playback reaches them.
    void SetCurrentTime(float seconds);

    // From the current time, applying it at once (markers at that time fire). Resumes a paused
    // director; does nothing while playing.
    void Play();
    // Holds the time and the poses; Play resumes.
    void Pause();
    // Ends playback: the time returns to 0, every activation target is made inactive, and the
    // transforms keep their poses. Nothing happens when already stopped.
    void Stop();
    // Applies the tracks and activations at the current time, firing no marker.
    void Evaluate();

    [[nodiscard]] bool IsPlaying() const { return state_ == PlayState::Playing; }
    [[nodiscard]] PlayState State() const { return state_; }

protected:
    void OnFrame() override;

private:
    void Apply(float time);
    void SetActivations(float time, bool ended);
    // False when a marker's callback stopped, paused or moved playback.
    bool FireMarkers(float upTo);
    void Finish();
    [[nodiscard]] std::size_t FirstMarkerFrom(float time) const;

    std::vector<TransformTrack> tracks_;
    std::vector<ActivationClip> activations_;
    std::vector<TimelineMarker> markers_;  // by time, then in the order added
    float minDuration_ = 0.0f;
    float contentEnd_ = 0.0f;
    float time_ = 0.0f;
    PlayState state_ = PlayState::Stopped;
    std::size_t nextMarker_ = 0;
    // Changes on every start, stop and jump, so a marker callback that does one ends the pass.
    unsigned run_ = 0;
};

}  // namespace engine
