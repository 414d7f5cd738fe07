#include "effects/abilities/modifiers/CarryGoldBetweenRounds.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"

#include <memory>

namespace game
{

CarryGoldBetweenRounds::CarryGoldBetweenRounds()
{
    OnDungeonCompletedAction = [this](SubDungeon*)
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        GoldToCarry = dungeon != nullptr ? dungeon->Gold : 0;
    };
}

CarryGoldBetweenRounds::~CarryGoldBetweenRounds() = default;

void CarryGoldBetweenRounds::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("GoldToCarry", GoldToCarry);
}

void CarryGoldBetweenRounds::OnDungeonStarted()
{
    // Queued, so the dungeon's own starting gold is in place first. The amount stays: the next
    // completion overwrites it.
    const int gold = GoldToCarry;
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [gold]
        {
            if (DungeonState* dungeon = CurrentRun::Dungeon())
            {
                dungeon->UpdateGold(gold);
            }
        }));
}

} // namespace game
