#include "rules/TakeRules.h"

#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "rules/BonusOnAcquire.h"
#include "rules/HeroUtil.h"
#include "tasks/TaskRoutines.h"

namespace game
{
namespace
{

int BeltCount(const DungeonState& dungeon)
{
    return dungeon.Belt != nullptr ? static_cast<int>(dungeon.Belt->SafeNonNullTiles().size()) : 0;
}

} // namespace

TakeRules::Step TakeRules::Next(Tile& tile)
{
    if (NoRoom())
    {
        return Step::NoRoom;
    }
    if (WouldKill(tile))
    {
        return Step::WouldKill;
    }
    const bool canAcquire = tile.CanAcquire();
    const bool isShort = IsShortOfGold(tile);
    if (!canAcquire && !isShort)
    {
        return Step::Refused;
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && BeltCount(*dungeon) == Belt::SLOT_COUNT && !tile.SkipInventory &&
        canAcquire && !isShort)
    {
        return Step::Replace;
    }
    if (isShort)
    {
        return Step::ShortOfGold;
    }
    return Step::Take;
}

bool TakeRules::IsTapAllowed(const Tile& tile)
{
    return tile.IsSelectable();
}

bool TakeRules::IsTakeOffered(const Tile& tile)
{
    return tile.IsAcquireable;
}

bool TakeRules::IsDiscardOffered(const Tile& tile)
{
    return tile.IsDiscardable;
}

bool TakeRules::NoRoom()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Belt == nullptr)
    {
        return true;
    }
    int fixed = 0;
    for (const auto& held : dungeon->Belt->SafeNonNullTiles())
    {
        fixed += held->IsReplaceable ? 0 : 1;
    }
    return fixed == Belt::SLOT_COUNT;
}

bool TakeRules::WouldKill(Tile& tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return false;
    }
    return dungeon->Hero->CurrentHp() + BonusOnAcquire::HealthAmount(tile) <= 0;
}

int TakeRules::Cost(Tile& tile)
{
    return TaskRoutines::AdjustedGoldCost(tile).value_or(0);
}

bool TakeRules::IsShortOfGold(Tile& tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Gold < Cost(tile);
}

bool TakeRules::IsProhibited(Tile& tile)
{
    return WouldKill(tile) || NoRoom() || !tile.CanAcquire() || IsShortOfGold(tile);
}

std::string TakeRules::RefusalReason(const Tile& tile)
{
    std::string reason;
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (std::string given = effect->CantAcquireReason(); !given.empty())
        {
            reason = std::move(given);
        }
    }
    return reason;
}

int TakeRules::TrashHealth(Tile& tile)
{
    int health = HeroUtil::HealthFromDiscard(&tile);
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return health;
    }
    if (dungeon->Belt != nullptr)
    {
        for (const auto& held : dungeon->Belt->SafeNonNullTiles())
        {
            for (const auto& effect : held->EffectsReadOnly())
            {
                health = effect->ModifyHealAmount(held->Provider, health);
            }
        }
    }
    if (dungeon->Board != nullptr)
    {
        for (const auto& onBoard : dungeon->Board->SafeNonNullTiles())
        {
            if (onBoard->AsAbility() == nullptr || !onBoard->IsCurse)
            {
                continue;
            }
            for (const auto& effect : onBoard->EffectsReadOnly())
            {
                health = effect->ModifyHealAmount(onBoard->Provider, health);
            }
        }
    }
    return health;
}

std::string TakeRules::TakeIcon(const Tile& tile)
{
    std::string icon = CoreUiAssetsLoader::DownArrow;
    for (const auto& effect : tile.EffectsReadOnly())
    {
        if (std::string named = effect->CustomAcquireButtonIcon(); !named.empty())
        {
            icon = std::move(named);
        }
    }
    return icon;
}

} // namespace game
