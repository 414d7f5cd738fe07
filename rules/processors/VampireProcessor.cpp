#include "rules/processors/VampireProcessor.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "tasks/HealTask.h"

#include <memory>
#include <string>

namespace game
{

void VampireProcessor::OnMonsterDefeated(Monster* /*monster*/, float /*percentHealthRemaining*/)
{
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        []
        {
            // The dungeon may have ended by the time the heal comes round.
            DungeonState* dungeon = CurrentRun::Dungeon();
            if (dungeon != nullptr && dungeon->Hero != nullptr)
            {
                HealTask::Execute(dungeon->Hero.get(), HEAL_AMOUNT, nullptr, std::string());
            }
            // TODO: two health icons rise from the perk's sticker here, once the dungeon views
            // exist.
        }));
}

int VampireProcessor::AdjustHpGainFromDiscard(int /*hp*/, Tile* /*selectedTile*/)
{
    return 0;
}

} // namespace game
