#include "rules/processors/SurvivorProcessor.h"

#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "rules/DungeonUtil.h"
#include "tasks/HealTask.h"

#include <memory>
#include <string>

namespace game
{

void SurvivorProcessor::OnMonsterDefeated(Monster* /*monster*/, float percentHealthRemaining)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (percentHealthRemaining >= 0.5f || DungeonUtil::IsCurrentDungeonCompleted() ||
        dungeon == nullptr || dungeon->Hero == nullptr)
    {
        return;
    }
    Timeline::Instance().QueueAction(
        std::make_shared<HealTask>(dungeon->Hero.get(), HEAL_AMOUNT, nullptr, std::string()));
    // TODO: two health icons rise from the perk's sticker here, once the dungeon views exist.
}

} // namespace game
