#include "rules/Cleanup.h"

#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "rules/ActiveHeroManager.h"

namespace game
{

void Cleanup::Reset(bool /*shouldClearDungeonState*/)
{
    // TODO: stop the autosave and clear the exhausted items once the run save exists; dismiss
    // the top bar, the game-info widget and the board view's tiles once those views exist.
    Timeline::Instance().ClearQueue();
    UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
    UiStackManager::Initialize();
    // TODO: stop the win, loss, shop and current music and start the intro music, stop the
    // game-over wind and release the looping sounds and highlights (audio task); clear the
    // dungeon state when asked (run state); reset the camera size and the interface's
    // reference resolution (drawing layer).
    ActiveHeroManager::Instance().ActiveUnit = nullptr;
}

} // namespace game
