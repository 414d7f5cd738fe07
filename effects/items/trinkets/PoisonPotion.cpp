#include "effects/items/trinkets/PoisonPotion.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

PoisonPotion::PoisonPotion() = default;

PoisonPotion::~PoisonPotion() = default;

bool PoisonPotion::Apply(game::Tile* target)
{
    if (target == nullptr || target->AsMonster() == nullptr)
    {
        return false;
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return true;
    }
    for (const auto& tile : dungeon->Board->TilesInRow(target))
    {
        if (Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr)
        {
            monster->ApplyBuff(std::make_shared<Poison>(0));
            ActionViews::Get().ShowFxOnTile(*tile, EffectsAssets::POISON);
        }
    }
    return true;
}

} // namespace game
