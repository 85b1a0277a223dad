#include "game/frame/JsonHelper.h"

namespace game {

std::string JsonHelper::ToText(const nlohmann::ordered_json& json, bool prettyPrint) {
    // UTF-8 as is (no \u escapes); text that is not valid UTF-8 becomes U+FFFD instead of
    // failing the whole save.
    return json.dump(prettyPrint ? 4 : -1, ' ', false,
                     nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace game
