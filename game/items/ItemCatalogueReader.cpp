/*
 * Turns the catalogue's JSON text into shared item records, giving up at the first record that
 * fails. ReadFile loads the text and hands it to Parse, which runs ReadList over "loot" and then
 * "tools", each with its own record reader. One set of seen names goes through both runs, so a
 * name used by a loot record is refused for a tool. The record readers note problems in a
 * JsonFields object, and ReadList turns them into a message with file, line and record.
 */
#include "game/items/ItemCatalogueReader.h"

#include <cstddef>
#include <optional>
#include <set>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/platform/Files.h"
#include "game/frame/JsonFields.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Tries the enum values from 0 through Telephone, so an enumerator placed after Telephone would
// not be found. The match is exact: letter case and spaces count.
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
void Require(JsonFields& fields, std::string_view key, T& field) {
    // A record that is not an object gets no "is missing" complaint for its fields; ReadList has
    // its own wording for that case.
    if (!fields.Whole().is_object()) return;
    if (!fields.Whole().contains(key)) {
        fields.Fail(key, "is missing");
        return;
    }
    // In C++ bool counts as arithmetic, so it is excluded by name and goes the same way as
    // strings, without the sign check.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        fields.ReadNotNegative(key, field);
    } else {
        fields.Read(key, field);
    }
}

// Reads the record's name and checks it is an item name not seen before.
std::optional<HouseItemType> ReadName(JsonFields& fields, std::set<HouseItemType>& seen) {
    std::string name;
    Require(fields, "name", name);
    // Without this an unreadable name would also be looked up as an item name and reported a
    // second time.
    if (!fields.Ok()) return std::nullopt;
    const std::optional<HouseItemType> type = TypeNamed(name);
    if (!type) {
        fields.Fail("name", "\"" + name + "\" is not an item name");
    } else if (!seen.insert(*type).second) {
        fields.Fail("name", "\"" + name + "\" has a record already");
    }
    return type;
}

// Hands back a record even when a field failed, with defaults such as TV left in place, so the
// caller has to check fields.Ok() before relying on it.
std::shared_ptr<ItemDataScriptable> ReadLoot(JsonFields& fields, std::set<HouseItemType>& seen) {
    auto data = std::make_shared<ItemDataScriptable>();
    if (const auto type = ReadName(fields, seen)) data->houseItemType = *type;
    std::string kind;
    Require(fields, "type", kind);
    // The kind is looked up only while nothing has failed, since after a failure it may still be
    // empty.
    if (fields.Ok()) {
        if (const auto itemType = KindNamed(kind)) {
            data->type = *itemType;
        } else {
            fields.Fail("type", "\"" + kind + "\" is not loot, tool or key");
        }
    }
    // Read rather than Require: the shown name may be left out, and ShownName() then falls back to
    // the spaced item name.
    fields.Read("shownName", data->shownName);
    Require(fields, "salePrice", data->salePrice);
    Require(fields, "weight", data->weight);
    Require(fields, "isInventoryItem", data->isInventoryItem);
    Require(fields, "canBeInHand", data->canBeInHand);
    return data;
}

std::shared_ptr<ToolItemDataScriptable> ReadTool(JsonFields& fields,
                                                 std::set<HouseItemType>& seen) {
    auto data = std::make_shared<ToolItemDataScriptable>();
    if (const auto type = ReadName(fields, seen)) data->houseItemType = *type;
    fields.Read("shownName", data->shownName);
    Require(fields, "itemBuyLvlNum", data->itemBuyLvlNum);
    Require(fields, "buyPrice", data->buyPrice);
    Require(fields, "weight", data->weight);
    Require(fields, "isInventoryItem", data->isInventoryItem);
    Require(fields, "canBeInHand", data->canBeInHand);
    Require(fields, "isSingleItemOnInventoryOnly", data->isSingleItemOnInventoryOnly);
    return data;
}

// "loot[3] (Radio)": the place, and the name when the record has a readable one.
std::string RecordLabel(std::string_view list, std::size_t index, const Json& record) {
    std::string label = std::string(list) + "[" + std::to_string(index) + "]";
    // This also runs for records that were just refused, so the shape is checked at each step
    // before the name is taken as a string.
    if (record.is_object()) {
        const auto name = record.find("name");
        if (name != record.end() && name->is_string()) {
            label += " (" + name->get<std::string>() + ")";
        }
    }
    return label;
}

template <class Record, class ReadRecord>
engine::Result<void> ReadList(const engine::JsonDocument& document, std::string_view list,
                              const std::string& fileName, std::set<HouseItemType>& seen,
                              std::vector<std::shared_ptr<Record>>& out, ReadRecord read) {
    const auto fail = [&](int line, const std::string& problem) {
        return engine::Result<void>::Fail(
            engine::ErrorAt(fileName, line > 0 ? "line " + std::to_string(line) : "", problem));
    };
    JsonFields top(document.root, {}, document, "");
    if (!document.root.contains(list)) return fail(0, std::string(list) + " is missing");
    const Json* records = top.Array(list);
    if (records == nullptr) return fail(top.Line(), top.Problem());
    // Path of the list inside the document; with the index added, the second tool is "/tools/1".
    const std::string pointer = "/" + std::string(list);
    for (std::size_t i = 0; i < records->size(); ++i) {
        const Json& record = (*records)[i];
        // The record's own fields are named without the list prefix: the label says where.
        JsonFields fields(record, {}, document, pointer + "/" + std::to_string(i));
        // Stored before the check, so `out` can end with a broken record on failure; Parse then
        // drops the whole catalogue.
        out.push_back(read(fields, seen));
        if (!fields.Ok()) {
            return fail(fields.Line(),
                        "record " + RecordLabel(list, i, record) + ": " +
                            (record.is_object() ? fields.Problem() : "is not a JSON object"));
        }
    }
    return {};
}

}  // namespace

engine::Result<ItemCatalogueReader::Catalogue> ItemCatalogueReader::ReadFile(
    const std::string& path) {
    const engine::Result<std::string> text = engine::Files::ReadRegular(path, MaxFileBytes);
    if (!text) {
        return engine::Result<Catalogue>::Fail(
            fmt::format("the item catalogue cannot be read: {}", text.Error()));
    }
    return Parse(*text, path);
}

engine::Result<ItemCatalogueReader::Catalogue> ItemCatalogueReader::Parse(
    std::string_view text, const std::string& fileName) {
    engine::JsonReader::Limits limits;
    // Set here as well as in ReadFile, because Parse can be called directly with text that never
    // came from a file.
    limits.maxBytes = MaxFileBytes;
    const engine::Result<engine::JsonDocument> document =
        engine::JsonReader::ParseWithLines(text, fileName, limits);
    if (!document) return engine::Result<Catalogue>::Fail(document.Error());
    if (!document->root.is_object()) {
        return engine::Result<Catalogue>::Fail(
            engine::ErrorAt(fileName, "", "the top level is not a JSON object"));
    }
    Catalogue catalogue;
    std::set<HouseItemType> seen;
    engine::Result<void> read =
        ReadList(*document, "loot", fileName, seen, catalogue.items, ReadLoot);
    // Tools are read only after the loot succeeded, so a loot error is not overwritten.
    if (read) read = ReadList(*document, "tools", fileName, seen, catalogue.tools, ReadTool);
    if (!read) return engine::Result<Catalogue>::Fail(read.Error());
    return catalogue;
}

}  // namespace game
