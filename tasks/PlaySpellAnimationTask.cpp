#include "tasks/PlaySpellAnimationTask.h"

#include "core/CoroutineHandler.h"
#include "engine/Component.h"
#include "presenters/BattleAnimations.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

engine::Routine PlayThenComplete(std::shared_ptr<Task> task, Tile* tile, std::string effectName)
{
    co_await BattleAnimations::Get().SpellEffect(*tile, effectName);
    task->NotifyCompletion();
}

} // namespace

PlaySpellAnimationTask::PlaySpellAnimationTask(Tile* tile, std::string effectName)
    : _tile(tile), _effectName(std::move(effectName))
{
}

void PlaySpellAnimationTask::Play()
{
    Execute(_tile, _effectName);
}

void PlaySpellAnimationTask::Execute(Tile* tile, const std::string& effectName)
{
    if (tile == nullptr)
    {
        NotifyCompletion();
        return;
    }
    CoroutineHandler::Instance().StartRoutine(
        PlayThenComplete(shared_from_this(), tile, effectName));
}

} // namespace game
