#include "effects/abilities/classes/SoulSurvivor.h"

#include "core/ListExt.h"
#include "core/Provider.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "tasks/RemoveTileInBeltTask.h"

#include <algorithm>
#include <vector>

namespace game
{

SoulSurvivor::SoulSurvivor() = default;

SoulSurvivor::~SoulSurvivor() = default;

void SoulSurvivor::OnThisTileAcquired()
{
    game::Tile* own = GetTile();
    const Provider* provider = own != nullptr ? own->Provider : nullptr;
    Belt* belt = provider != nullptr ? provider->GetBelt() : abilities::BeltOf(own);
    const Board* board = abilities::BoardOf(own);
    if (belt == nullptr)
    {
        return;
    }
    const auto minions = belt->Minions();
    for (const auto& minion : minions)
    {
        const int slot = belt->IndexOfTile(minion.get());
        if (slot >= 0)
        {
            RemoveTileInBeltTask::Execute(belt, slot);
        }
    }
    if (board == nullptr)
    {
        return;
    }
    std::vector<std::shared_ptr<game::Tile>> candidates;
    for (const auto& monster : board->AllMonsters())
    {
        if (!monster->AsMonster()->IsBoss)
        {
            candidates.push_back(monster);
        }
    }
    GameState* meta = CurrentRun::Meta();
    ListExt::Shuffle(candidates, meta != nullptr ? &meta->Rng : nullptr);
    const std::size_t count = std::min(minions.size(), candidates.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        abilities::Hit(candidates[i]->AsMonster(), nullptr, DAMAGE, true, DamageType::Shadow);
    }
}

} // namespace game
