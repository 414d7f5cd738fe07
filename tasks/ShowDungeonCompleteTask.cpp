#include "tasks/ShowDungeonCompleteTask.h"

#include "audio/Sounds.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "presenters/DungeonCompletePanel.h"
#include "presenters/DungeonHud.h"
#include "rules/PostDungeon.h"

#include <memory>

namespace game
{

void ShowDungeonCompleteTask::Play()
{
    const std::shared_ptr<Task> keep = shared_from_this();
    DungeonCompletePanel::Get().PauseBeforePanel(
        [keep]
        {
            DungeonHud::Get().DismissTopBar();
            Sounds::PlaySound(Sounds::DUNGEON_COMPLETE);
            GameState* meta = CurrentRun::Meta();
            Effect::NotifyDungeonVictorious(meta != nullptr ? meta->CurrentDungeon() : nullptr);
            DungeonCompletePanel::Get().Show(
                [keep]
                {
                    // Confirming closes the panel, and its dismissal leads on.
                    PostDungeon::BeginAfterDungeonComplete();
                    keep->NotifyCompletion();
                });
        });
}

} // namespace game
