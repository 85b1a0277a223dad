#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Result.h"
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

    // The wrapper's Items; a missing "Items" is an empty list. Fails, naming `source` and the
    // line, when the text is not such a wrapper.
    template <class T>
    [[nodiscard]] static engine::Result<std::vector<T>> FromJson(std::string_view json,
                                                                 std::string_view source) {
        using Read = engine::Result<std::vector<T>>;
        const engine::Result<engine::JsonDocument> document =
            engine::JsonReader::ParseWithLines(json, source, {});
        if (!document) return Read::Fail(document.Error());
        Wrapper<T> wrapper;
        JsonFields fields(document->root, {}, *document, "");
        if (const nlohmann::ordered_json* items = fields.Array("Items")) {
            for (std::size_t i = 0; i < items->size() && fields.Ok(); ++i) {
                JsonFields element = fields.Element((*items)[i], "Items", i);
                wrapper.Items.push_back(T::FromJson(element));
                fields.Adopt(element);
            }
        }
        if (!fields.Ok())
            return Read::Fail(engine::ErrorAt(std::string(source), "", fields.Message()));
        return std::move(wrapper.Items);
    }
};

}  // namespace game
