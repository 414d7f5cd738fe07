#include "rules/processors/RichProcessor.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "tasks/AddCoinsTask.h"

#include <memory>

namespace game
{

void RichProcessor::OnDungeonStart()
{
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        []
        {
            // TODO: two coins rise from the perk's sticker here, once the dungeon views exist.
            AddCoinsTask::Execute(NUM_COINS, CurrentRun::Dungeon(), true);
        }));
}

} // namespace game
