#include "rules/processors/VampireProcessor.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "presenters/ActionViews.h"
#include "tasks/HealTask.h"

#include <memory>
#include <string>

namespace game
{

void VampireProcessor::OnMonsterDefeated(Monster* /*monster*/, float /*percentHealthRemaining*/)
{
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [self = this]
        {
            // The dungeon may have ended by the time the heal comes round.
            DungeonState* dungeon = CurrentRun::Dungeon();
            if (dungeon != nullptr && dungeon->Hero != nullptr)
            {
                HealTask::Execute(dungeon->Hero.get(), HEAL_AMOUNT, nullptr, std::string());
            }
            ActionViews::Get().ShowSpinningSpritesOnPerk(self, HEAL_AMOUNT,
                                                         CoreUiAssetsLoader::ICON_HEALTH);
        }));
}

int VampireProcessor::AdjustHpGainFromDiscard(int /*hp*/, Tile* /*selectedTile*/)
{
    return 0;
}

} // namespace game
