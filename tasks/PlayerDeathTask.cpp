#include "tasks/PlayerDeathTask.h"

#include "effects/engine/Effect.h"

namespace game
{

void PlayerDeathTask::Play()
{
    Effect::NotifyPlayerDeath();
    // TODO: the autosave stops, the save is deleted, the loss music, the board put away and the
    // profile saved follow with the run-end rules.
    NotifyCompletion();
}

} // namespace game
