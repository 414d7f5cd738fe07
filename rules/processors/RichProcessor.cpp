#include "rules/processors/RichProcessor.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"

#include <memory>

namespace game
{

void RichProcessor::OnDungeonStart()
{
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        []
        {
            // TODO: with the gain's sound and two coins rising from the perk's sticker, once the
            // gold tasks and the dungeon views exist.
            if (DungeonState* dungeon = CurrentRun::Dungeon())
            {
                dungeon->UpdateGold(NUM_COINS);
            }
        }));
}

} // namespace game
