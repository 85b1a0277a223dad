#pragma once

namespace engine {
class Scene;
}

namespace content {

// The address the main menu's privacy-policy button opens.
inline constexpr const char* PrivacyPolicyUrl = "https://prowl.example/privacy-policy";

// "MainMenu": the coin total and the play, quit and privacy-policy buttons.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace content
