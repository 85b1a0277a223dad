/*
 * Plays tracks, activation clips and markers against one clock. The Add methods check and sort
 * what they take in and push out the content's end, so sampling can rely on ordered, non-negative
 * times. A frame moves the clock, poses the targets, fires the markers passed and, at the end,
 * finishes. Marker callbacks may call back into the director, so the cursor into the markers and a
 * run counter are shared by playback, jumps and stopping.
 */
#include "engine/anim/TimelineDirector.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Needs at least one key, sorted by time. Past the two end checks, the search finds a key strictly
// later than the time, with another before it. Linear keys of 0 at 0 s and 10 at 2 s give 2.5 at
// 0.5 s.
glm::vec3 SampleKeys(const std::vector<TransformKey>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const TransformKey& key) { return t < key.time; });
    const TransformKey& from = *(next - 1);
    const float span = next->time - from.time;
    const float progress = span > 0.0f ? (time - from.time) / span : 1.0f;
    return glm::mix(from.value, next->value, ApplyEase(from.ease, progress));
}

bool SortKeys(std::vector<TransformKey>& keys) {
    if (std::any_of(keys.begin(), keys.end(),
                    [](const TransformKey& key) { return key.time < 0.0f; }))
        return false;
    // Stable, so keys sharing a time keep the order they were added in, and the last of them
    // starts the next stretch.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
    return true;
}

}  // namespace

bool TimelineDirector::AddTransformTrack(TransformTrack track) {
    if (!track.target || !SortKeys(track.position) || !SortKeys(track.rotation)) {
        Log::Warning("Timeline on '{}': transform track without a target or with a negative time",
                     Owner().Name());
        return false;
    }
    // An empty channel is allowed and has no last key to read.
    for (const auto* keys : {&track.position, &track.rotation}) {
        if (!keys->empty()) contentEnd_ = std::max(contentEnd_, keys->back().time);
    }
    tracks_.push_back(std::move(track));
    return true;
}

bool TimelineDirector::AddActivation(ActivationClip clip) {
    if (!clip.target || clip.start < 0.0f || clip.end < clip.start) {
        Log::Warning("Timeline on '{}': activation clip without a target or with bad times",
                     Owner().Name());
        return false;
    }
    contentEnd_ = std::max(contentEnd_, clip.end);
    activations_.push_back(std::move(clip));
    return true;
}

bool TimelineDirector::AddMarker(TimelineMarker marker) {
    if (marker.time < 0.0f) {
        Log::Warning("Timeline on '{}': marker '{}' at a negative time", Owner().Name(),
                     marker.name);
        return false;
    }
    contentEnd_ = std::max(contentEnd_, marker.time);
    // Searching for the first later marker puts a new one behind those of equal time: adding 3 s
    // to markers at 1, 3 and 5 s gives index 2.
    const auto at =
        std::upper_bound(markers_.begin(), markers_.end(), marker.time,
                         [](float time, const TimelineMarker& other) { return time < other.time; });
    const auto index = static_cast<std::size_t>(at - markers_.begin());
    markers_.insert(at, std::move(marker));
    // Keep the cursor on the marker it was waiting for.
    if (state_ != PlayState::Stopped && index < nextMarker_) ++nextMarker_;
    return true;
}

float TimelineDirector::Duration() const {
    return std::max(minDuration_, contentEnd_);
}

void TimelineDirector::SetDuration(float seconds) {
    minDuration_ = std::max(seconds, 0.0f);
}

void TimelineDirector::SetCurrentTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, Duration());
    ++run_;
    nextMarker_ = FirstMarkerFrom(time_);
}

// Includes a marker exactly at the time: with markers at 1, 2, 2 and 5 s, 2 s gives index 1. Past
// the last marker it gives the list's size, which ends the firing loop.
std::size_t TimelineDirector::FirstMarkerFrom(float time) const {
    const auto at =
        std::lower_bound(markers_.begin(), markers_.end(), time,
                         [](const TimelineMarker& marker, float t) { return marker.time < t; });
    return static_cast<std::size_t>(at - markers_.begin());
}

void TimelineDirector::Play() {
    if (state_ == PlayState::Playing) return;
    // Only a fresh start places the cursor. A resume keeps it, so a marker whose callback paused
    // playback doesn't fire again.
    if (state_ == PlayState::Stopped) {
        ++run_;
        nextMarker_ = FirstMarkerFrom(time_);
    }
    state_ = PlayState::Playing;
    Apply(time_);
    FireMarkers(time_);
}

void TimelineDirector::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void TimelineDirector::Stop() {
    if (state_ != PlayState::Stopped) Finish();
}

void TimelineDirector::Evaluate() {
    Apply(time_);
}

void TimelineDirector::OnFrame() {
    if (state_ != PlayState::Playing) return;
    const float duration = Duration();
    time_ = std::min(time_ + GetTime().DeltaTime(), duration);
    // Posed before the markers fire, so their callbacks find the targets where this time puts
    // them.
    Apply(time_);
    if (!FireMarkers(time_)) return;
    if (time_ >= duration) Finish();
}

// The cursor moves on before each callback runs, so a nested call can't fire the same marker
// twice. Comparing the run counter catches a callback that stops and plays again, which the state
// alone would miss.
bool TimelineDirector::FireMarkers(float upTo) {
    const unsigned run = run_;
    while (nextMarker_ < markers_.size() && markers_[nextMarker_].time <= upTo) {
        // A copy: the callback may add markers, which moves the list.
        const std::function<void()> fire = markers_[nextMarker_++].fire;
        if (fire) fire();
        if (run_ != run || state_ != PlayState::Playing) return false;
    }
    return true;
}

// State, time and counter are reset before the listeners run, so one of them can call Play and
// start afresh from 0.
void TimelineDirector::Finish() {
    state_ = PlayState::Stopped;
    time_ = 0.0f;
    ++run_;
    SetActivations(0.0f, true);
    stopped.Invoke();
    onStopped.Invoke();
}

void TimelineDirector::Apply(float time) {
    for (const TransformTrack& track : tracks_) {
        SceneObject* target = track.target.Get();
        if (!target) continue;
        Transform& transform = target->GetTransform();
        if (!track.position.empty()) transform.SetLocalPosition(SampleKeys(track.position, time));
        if (!track.rotation.empty())
            transform.SetLocalRotation(EulerToQuat(SampleKeys(track.rotation, time)));
    }
    SetActivations(time, false);
}

void TimelineDirector::SetActivations(float time, bool ended) {
    for (const ActivationClip& clip : activations_) {
        SceneObject* target = clip.target.Get();
        if (!target) continue;
        // Active when inside any of this target's clips.
        bool active = false;
        if (!ended) {
            // Each clip checks all clips of its target, so a later clip can't switch off what an
            // earlier one keeps on. Clips of 1 to 3 s and 3 to 5 s leave no gap at 3 s.
            for (const ActivationClip& other : activations_) {
                if (other.target == clip.target && time >= other.start && time < other.end)
                    active = true;
            }
        }
        target->SetActive(active);
    }
}

}  // namespace engine
