#pragma once

#include <functional>
#include <string>

namespace engine {

class NativeAdListener;

// A network of native adverts: each one is loaded for a view, which draws it and reports when
// it has been seen and tapped; the network answers with its own notices, on its own thread.
// Calls are made on the main thread. The host that creates one registers it as the engine's
// NativeAdNetwork system, where the views find it.
class NativeAdNetwork {
public:
    virtual ~NativeAdNetwork() = default;

    [[nodiscard]] virtual const std::string& Name() const = 0;
    // `done` runs on the network's thread once it can load adverts.
    virtual void Initialize(std::function<void()> done) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    // Starts loading one advert for the unit and returns its id. Every notice about it goes to
    // `listener` until Release(id), which the listener must outlive.
    virtual int Load(const std::string& unitId, NativeAdListener& listener) = 0;
    // From the view: the advert has been on screen long enough to count as seen, or was tapped.
    virtual void ReportImpression(int adId) = 0;
    virtual void ReportClicked(int adId) = 0;
    // Forgets the advert; once this returns no notice about it reaches its listener.
    virtual void Release(int adId) = 0;
};

}  // namespace engine
