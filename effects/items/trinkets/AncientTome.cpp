#include "effects/items/trinkets/AncientTome.h"

#include "core/GlobalProvider.h"
#include "effects/abilities/GlobalStatListener.h"
#include "effects/items/drafts/DraftCard.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"
#include "text/strings/Errors.h"

namespace game
{

bool AncientTome::AncientTomeFilter::Filter(game::Tile* tile) const
{
    if (tile == nullptr)
    {
        return false;
    }
    for (const auto& acquired : ValidAcquiredTiles())
    {
        if (acquired->Id == tile->Id)
        {
            return true;
        }
    }
    return false;
}

AncientTome::AncientTome() = default;

AncientTome::~AncientTome() = default;

std::vector<std::shared_ptr<game::Tile>> AncientTome::ValidAcquiredTiles()
{
    std::vector<std::shared_ptr<game::Tile>> abilities;
    const GlobalStatListener* listener =
        DungeonUtil::GlobalStatListener(&GlobalProvider::Provider());
    if (listener == nullptr)
    {
        return abilities;
    }
    for (const auto& tile : listener->AcquiredTileList)
    {
        if (tile != nullptr && tile->AsAbility() != nullptr)
        {
            abilities.push_back(tile);
        }
    }
    return abilities;
}

void AncientTome::Apply()
{
    _draft = std::make_shared<DraftCard>(std::make_shared<AncientTomeFilter>(), MIN_RARITY);
    _draft->SetTile(GetTile());
    _draft->Apply();
}

bool AncientTome::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidAcquiredTiles().empty();
}

std::string AncientTome::GetCantActivateReason() const
{
    return StringResource::Errors::ANCIENT_TOME_ACQUIRE_TILES;
}

} // namespace game
