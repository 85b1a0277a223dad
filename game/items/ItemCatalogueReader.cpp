#include "game/items/ItemCatalogueReader.h"

#include <cstddef>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "game/frame/JsonFields.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

std::optional<HouseItemType> TypeNamed(std::string_view name) {
    for (int value = 0; value <= static_cast<int>(HouseItemType::Telephone); ++value) {
        const auto type = static_cast<HouseItemType>(value);
        if (HouseItemTypeName(type) == name) return type;
    }
    return std::nullopt;
}

std::optional<ItemType> KindNamed(std::string_view name) {
    if (name == "loot") return ItemType::lootType;
    if (name == "tool") return ItemType::toolType;
    if (name == "key") return ItemType::keyType;
    return std::nullopt;
}

// JsonFields leaves a missing key at its default; in the catalogue every field must be written.
template <class T>
void Require(JsonFields& fields, const Json& record, std::string_view key, T& field) {
    if (!record.is_object()) return;
    if (record.find(key) == record.end()) {
        fields.Fail(key, "is missing");
        return;
    }
    fields.Read(key, field);
}

template <class T>
void RequireNotNegative(JsonFields& fields, const Json& record, std::string_view key, T& field) {
    Require(fields, record, key, field);
    if (fields.Ok() && field < 0) fields.Fail(key, "is negative");
}

// Reads the record's name and checks it is an item name not seen before.
std::optional<HouseItemType> ReadName(JsonFields& fields, const Json& record,
                                      std::set<HouseItemType>& seen) {
    std::string name;
    Require(fields, record, "name", name);
    if (!fields.Ok()) return std::nullopt;
    const std::optional<HouseItemType> type = TypeNamed(name);
    if (!type) {
        fields.Fail("name", "\"" + name + "\" is not an item name");
    } else if (!seen.insert(*type).second) {
        fields.Fail("name", "\"" + name + "\" has a record already");
    }
    return type;
}

std::shared_ptr<ItemDataScriptable> ReadLoot(JsonFields& fields, const Json& record,
                                             std::set<HouseItemType>& seen) {
    auto data = std::make_shared<ItemDataScriptable>();
    if (const auto type = ReadName(fields, record, seen)) data->houseItemType = *type;
    std::string kind;
    Require(fields, record, "type", kind);
    if (fields.Ok()) {
        if (const auto itemType = KindNamed(kind)) {
            data->type = *itemType;
        } else {
            fields.Fail("type", "\"" + kind + "\" is not loot, tool or key");
        }
    }
    fields.Read("shownName", data->shownName);
    RequireNotNegative(fields, record, "salePrice", data->salePrice);
    RequireNotNegative(fields, record, "weight", data->weight);
    Require(fields, record, "isInventoryItem", data->isInventoryItem);
    Require(fields, record, "canBeInHand", data->canBeInHand);
    return data;
}

std::shared_ptr<ToolItemDataScriptable> ReadTool(JsonFields& fields, const Json& record,
                                                 std::set<HouseItemType>& seen) {
    auto data = std::make_shared<ToolItemDataScriptable>();
    if (const auto type = ReadName(fields, record, seen)) data->houseItemType = *type;
    fields.Read("shownName", data->shownName);
    RequireNotNegative(fields, record, "itemBuyLvlNum", data->itemBuyLvlNum);
    RequireNotNegative(fields, record, "buyPrice", data->buyPrice);
    RequireNotNegative(fields, record, "weight", data->weight);
    Require(fields, record, "isInventoryItem", data->isInventoryItem);
    Require(fields, record, "canBeInHand", data->canBeInHand);
    Require(fields, record, "isSingleItemOnInventoryOnly", data->isSingleItemOnInventoryOnly);
    return data;
}

// "loot[3] (Radio)": the place, and the name when the record has a readable one.
std::string RecordLabel(std::string_view list, std::size_t index, const Json& record) {
    std::string label = std::string(list) + "[" + std::to_string(index) + "]";
    if (record.is_object()) {
        const auto name = record.find("name");
        if (name != record.end() && name->is_string()) {
            label += " (" + name->get<std::string>() + ")";
        }
    }
    return label;
}

template <class Record, class ReadRecord>
std::string ReadList(const Json& document, std::string_view list, std::set<HouseItemType>& seen,
                     std::vector<std::shared_ptr<Record>>& out, ReadRecord read) {
    JsonFields top(document, {});
    if (document.find(list) == document.end()) return std::string(list) + " is missing";
    const Json* records = top.Array(list);
    if (records == nullptr) return top.Problem();
    for (std::size_t i = 0; i < records->size(); ++i) {
        const Json& record = (*records)[i];
        // The record's own fields are named without the list prefix: the label says where.
        JsonFields fields(record, {});
        out.push_back(read(fields, record, seen));
        if (!fields.Ok()) {
            return "record " + RecordLabel(list, i, record) + ": " +
                   (record.is_object() ? fields.Problem() : "is not a JSON object");
        }
    }
    return {};
}

}  // namespace

ItemCatalogueReader::Result ItemCatalogueReader::ReadFile(const std::string& path) {
    const std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) {
        Result result;
        result.problem = path + ": the item catalogue cannot be read";
        return result;
    }
    return Parse(*text, path);
}

ItemCatalogueReader::Result ItemCatalogueReader::Parse(std::string_view text,
                                                       const std::string& fileName) {
    Result result;
    const Json document = Json::parse(text, nullptr, false);
    std::string problem;
    if (document.is_discarded()) {
        problem = "it is not valid JSON";
    } else if (!document.is_object()) {
        problem = "the top level is not a JSON object";
    } else {
        std::set<HouseItemType> seen;
        problem = ReadList(document, "loot", seen, result.items, ReadLoot);
        if (problem.empty()) problem = ReadList(document, "tools", seen, result.tools, ReadTool);
    }
    if (!problem.empty()) {
        result = Result{};
        result.problem = fileName + ": " + problem;
    }
    return result;
}

}  // namespace game
