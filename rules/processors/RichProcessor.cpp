#include "rules/processors/RichProcessor.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/ActionViews.h"
#include "tasks/AddCoinsTask.h"

#include <memory>

namespace game
{

void RichProcessor::OnDungeonStart()
{
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [self = this]
        {
            AddCoinsTask::Execute(NUM_COINS, CurrentRun::Dungeon(), true);
            ActionViews::Get().ShowSpinningSpritesOnPerk(self, NUM_COINS, {});
        }));
}

} // namespace game
