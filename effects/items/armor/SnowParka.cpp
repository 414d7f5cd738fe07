#include "effects/items/armor/SnowParka.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/buffs/Frozen.h"
#include "presenters/ActionViews.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game
{

SnowParka::SnowParka() = default;

SnowParka::~SnowParka() = default;

void SnowParka::OnThisTileAcquired()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const game::Tile* parka = GetTile();
    if (parka == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    std::vector<std::shared_ptr<game::Tile>> tiles = dungeon->Board->TilesInColumn(parka);
    for (const auto& tile : dungeon->Board->TilesInRow(parka))
    {
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end())
        {
            tiles.push_back(tile);
        }
    }
    int frozen = 0;
    for (const auto& tile : tiles)
    {
        Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (monster == nullptr)
        {
            continue;
        }
        if (parka->GetView() != nullptr)
        {
            ActionViews::Get().ShowFxOnTile(*monster, EffectsAssets::ICE);
        }
        monster->ApplyBuff(std::make_shared<Frozen>());
        ++frozen;
    }
    // A lone frozen monster makes no sound of its own.
    if (frozen >= 2)
    {
        ActionViews::Get().PlaySound(Sounds::COMBAT_SPELL_ICE);
    }
}

} // namespace game
