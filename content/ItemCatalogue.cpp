/*
 * Joins the parsed item records to their looks: the reader supplies the records, and
 * LoadItemCatalogue adds models and icon names chosen by item type. FillItemsManager loads through
 * it, then either moves both lists into the manager or empties them.
 */
#include "content/ItemCatalogue.h"

#include <utility>

#include "content/HandToolModel.h"
#include "content/ItemIcons.h"
#include "content/ItemModels.h"
#include "engine/core/Log.h"
#include "engine/platform/ContentFolder.h"
#include "game/items/ItemsManager.h"

namespace content {

std::string ItemCatalogueFile() {
    return engine::ContentFolder::Current().Resolve("data/items.json").value_or(std::string());
}

engine::Result<game::ItemCatalogueReader::Catalogue> LoadItemCatalogue(const std::string& path) {
    engine::Result<game::ItemCatalogueReader::Catalogue> catalogue =
        game::ItemCatalogueReader::ReadFile(path);
    if (!catalogue) return catalogue;
    for (const auto& data : catalogue->items) {
        data->itemModelObj = ItemModel(data->houseItemType);
        data->itemIcon = ItemIconName(data->houseItemType);
    }
    for (const auto& tool : catalogue->tools) {
        tool->itemModelObj = HandToolModel(tool->houseItemType);
        // A tool carries two models, the hand version above and this one, built the same way as a
        // loot item's.
        tool->worldModelObj = ItemModel(tool->houseItemType);
        tool->itemIcon = ItemIconName(tool->houseItemType);
    }
    return catalogue;
}

bool FillItemsManager(game::ItemsManager& manager, const std::string& path) {
    engine::Result<game::ItemCatalogueReader::Catalogue> catalogue = LoadItemCatalogue(path);
    if (!catalogue) {
        engine::Log::Error("The item catalogue is broken: {}", catalogue.Error());
        // Clearing both lists keeps records of an earlier catalogue from outliving a failed load.
        manager.allItemsData.clear();
        manager.allToolItemsData.clear();
        return false;
    }
    // The catalogue is local and ends here, so its lists can be moved out.
    manager.allItemsData = std::move(catalogue->items);
    manager.allToolItemsData = std::move(catalogue->tools);
    return true;
}

}  // namespace content
