#include "ui/behaviours/ParticleController.h"

#include "engine/SceneManager.h"

namespace game
{

void ParticleController::OnStart()
{
    StartRoutine(DestroyAfterLifetime());
}

engine::Routine ParticleController::DestroyAfterLifetime()
{
    co_await engine::WaitSeconds(LIFETIME);
    Scenes().Destroy(Object());
}

} // namespace game
