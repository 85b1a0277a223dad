#pragma once

namespace engine {

// The shapes of banner a network serves: a strip across the screen, or a medium rectangle that
// sits in a corner beside a panel.
enum class BannerSize { Strip, Rectangle };

}  // namespace engine
