// The saved game: every text either is refused with a message or gives a record that the game
// can use and write back, and that reads back as itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/frame/FileHandler.h"
#include "game/frame/JsonHelper.h"
#include "game/frame/StorageDetails.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Result<game::StorageDetails> read =
        game::FileHandler::ParseRecord<game::StorageDetails>(text, "StorageData.json");
    if (!read) {
        fuzz::Require(!read.Error().empty(), "a refusal says why");
        return 0;
    }
    long long units = 0;
    long long value = 0;
    for (const auto& item : read->playerInventoryItems) {
        // The sell screen divides the price by the count.
        fuzz::Require(item->Quantity >= 0 && item->SalePrice >= 0 && item->Weight >= 0.0f,
                      "counts, prices and weights are not negative");
        units += item->Quantity;
        value += item->SalePrice;
    }
    fuzz::Require(units <= 2147483647LL && value <= 2147483647LL, "the bag's totals fit an int");
    fuzz::Require(read->totalCoins >= 0, "coins are not negative");

    // Written back and read again, the record is the same: nothing is lost or turned into
    // something the next start refuses.
    const std::string saved = game::JsonHelper::ToText(read->ToJson());
    const engine::Result<game::StorageDetails> again =
        game::FileHandler::ParseRecord<game::StorageDetails>(saved, "StorageData.json");
    fuzz::Require(static_cast<bool>(again), "a saved record reads back");
    fuzz::Require(game::JsonHelper::ToText(again->ToJson()) == saved,
                  "a saved record reads back as itself");
    return 0;
}
