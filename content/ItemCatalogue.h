#pragma once

#include <string>

#include "game/items/ItemCatalogueReader.h"

namespace game {
class ItemsManager;
}

namespace content {

// The catalogue shipped with the game: data/items.json in the content folder.
[[nodiscard]] std::string ItemCatalogueFile();

// Reads a catalogue file and gives every record, loot and tool, its model template (a tool's as
// held in the hand, with its action; see HandToolModel) and its icon's sprite name (see
// ItemIcons). A broken file comes back as its problem.
[[nodiscard]] engine::Result<game::ItemCatalogueReader::Catalogue> LoadItemCatalogue(
    const std::string& path);

// Fills the manager's two lists from the catalogue file, replacing what they held. A broken
// file is logged as an error naming the file and the record, leaves both lists empty and
// returns false.
bool FillItemsManager(game::ItemsManager& manager, const std::string& path = ItemCatalogueFile());

}  // namespace content
