#include "rules/BonusOnAcquire.h"

#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "core/Timeline.h"
#include "engine/Log.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DamageType.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/TopBarPresenter.h"
#include "tasks/AddCoinsTask.h"
#include "tasks/DealDamageTask.h"
#include "tasks/HealTask.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace game
{
namespace
{

using Bonus = std::function<int(Tile*)> Effect::*;

// Adds the bonus of every effect of the tile that has it set.
int SumOfTile(const Tile& holder, Bonus bonus, Tile& acquired)
{
    int amount = 0;
    for (const auto& effect : holder.EffectsReadOnly())
    {
        if (effect != nullptr && (*effect).*bonus)
        {
            amount += ((*effect).*bonus)(&acquired);
        }
    }
    return amount;
}

int SumOfPerks(const Hero* hero, Bonus bonus, Tile& acquired)
{
    int amount = 0;
    if (hero == nullptr)
    {
        return amount;
    }
    for (const auto& perk : hero->SafePerks())
    {
        if (perk != nullptr && perk->Effect != nullptr && (*perk->Effect).*bonus)
        {
            amount += ((*perk->Effect).*bonus)(&acquired);
        }
    }
    return amount;
}

} // namespace

int BonusOnAcquire::HealthAmount(Tile& tile, bool& isReduced)
{
    isReduced = false;
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        return 0;
    }
    int amount = 0;
    bool isCountedOnBoard = false;
    if (dungeon->Board != nullptr)
    {
        // The acquired tile's own bonus counts only while it is still on the board.
        for (const auto& cell : dungeon->Board->SafeNonNullTiles())
        {
            amount += SumOfTile(*cell, &Effect::HealthBonusOnAcquire, tile);
            isCountedOnBoard = isCountedOnBoard || cell.get() == &tile;
        }
    }
    amount += SumOfPerks(dungeon->Hero.get(), &Effect::HealthBonusOnAcquire, tile);
    const int before = amount;
    if (dungeon->Hero != nullptr)
    {
        for (const auto& buff : dungeon->Hero->SafeBuffList())
        {
            amount = buff->ModifyCostOnAcquire(&tile, amount);
        }
    }
    if (dungeon->Belt != nullptr)
    {
        for (const auto& held : dungeon->Belt->SafeNonNullTiles())
        {
            // A tile taken from the board is already in the belt while it still stands on the
            // board: its own price counts once.
            if (held.get() == &tile && isCountedOnBoard)
            {
                continue;
            }
            amount += SumOfTile(*held, &Effect::HealthBonusOnAcquire, tile);
        }
    }
    isReduced = before < amount;
    if (tile.AsItem() != nullptr && tile.isTrap)
    {
        return 0;
    }
    return amount;
}

int BonusOnAcquire::HealthAmount(Tile& tile)
{
    bool isReduced = false;
    return HealthAmount(tile, isReduced);
}

int BonusOnAcquire::GoldAmount(Tile& tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    int amount = SumOfTile(tile, &Effect::GoldBonusOnAcquire, tile);
    if (dungeon == nullptr)
    {
        return amount;
    }
    if (dungeon->Board != nullptr)
    {
        for (const auto& cell : dungeon->Board->SafeNonNullTiles())
        {
            if (cell.get() != &tile)
            {
                amount += SumOfTile(*cell, &Effect::GoldBonusOnAcquire, tile);
            }
        }
    }
    return amount + SumOfPerks(dungeon->Hero.get(), &Effect::GoldBonusOnAcquire, tile);
}

void BonusOnAcquire::OnAcquire(Tile& tile)
{
    const int amount = HealthAmount(tile);
    DungeonState* dungeon = CurrentRun::Dungeon();
    Hero* hero = dungeon != nullptr ? dungeon->Hero.get() : nullptr;
    if (hero == nullptr || amount == 0)
    {
        return;
    }
    if (amount < 0)
    {
        if (tile.IsSpawned)
        {
            return;
        }
        Sounds::PlaySound(Sounds::COMBAT_SELF_DAMAGE);
        DealDamageTask::Execute(hero, nullptr, std::abs(amount), true, DamageType::None, true);
        hero->ShowHitAnimation();
        CameraUtil::PunchCamera();
        return;
    }
    HealTask::Execute(hero, amount, nullptr, std::string());
}

void BonusOnAcquire::ApplyBonus(Tile& tile)
{
    const int amount = GoldAmount(tile);
    if (amount < 0)
    {
        engine::Log::Error("gold amount shouldn't be < 0");
        return;
    }
    if (amount == 0)
    {
        return;
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    const int cell =
        dungeon != nullptr && dungeon->Board != nullptr ? dungeon->Board->IndexOfTile(&tile) : -1;
    if (cell != -1)
    {
        TopBarPresenter::Get().SpinCoinsAtCell(cell, amount);
    }
    Timeline::Instance().QueueAction(std::make_shared<AddCoinsTask>(amount, dungeon, true));
}

} // namespace game
