#include "rules/processors/SurvivorProcessor.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "presenters/ActionViews.h"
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
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [self = this]
        {
            ActionViews::Get().ShowSpinningSpritesOnPerk(self, HEAL_AMOUNT,
                                                         CoreUiAssetsLoader::ICON_HEALTH);
        }));
}

} // namespace game
