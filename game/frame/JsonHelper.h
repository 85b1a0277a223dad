#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/frame/JsonFields.h"

namespace game {

// Saves lists of records as the object {"Items": [...]}, and the text form every saved file uses.
// T is a record with `ordered_json ToJson() const` and `static T FromJson(JsonFields&)`.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // The text form of every saved file: compact, or indented for people to read.
    [[nodiscard]] static std::string ToText(const nlohmann::ordered_json& json,
                                            bool prettyPrint = false);

    template <class T>
    [[nodiscard]] static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const T& item : array) items.push_back(item.ToJson());
        nlohmann::ordered_json wrapper;
        wrapper["Items"] = std::move(items);
        return ToText(wrapper, prettyPrint);
    }

    // The wrapper's Items; a missing "Items" is an empty list. Nothing when the text is not such
    // a wrapper, with the reason in `problem`.
    template <class T>
    [[nodiscard]] static std::optional<std::vector<T>> FromJson(std::string_view json,
                                                                std::string& problem) {
        const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json, nullptr, false);
        if (document.is_discarded()) {
            problem = "it is not valid JSON";
            return std::nullopt;
        }
        Wrapper<T> wrapper;
        JsonFields fields(document, {});
        if (const nlohmann::ordered_json* items = fields.Array("Items")) {
            for (std::size_t i = 0; i < items->size() && fields.Ok(); ++i) {
                JsonFields element = fields.Element((*items)[i], "Items", i);
                wrapper.Items.push_back(T::FromJson(element));
                fields.Adopt(element);
            }
        }
        if (!fields.Ok()) {
            problem = fields.Problem();
            return std::nullopt;
        }
        return std::move(wrapper.Items);
    }
};

}  // namespace game
