#include "tasks/BattleRoutines.h"

#include "core/CoroutineHandler.h"
#include "core/ViewLocator.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"

namespace game
{

engine::Component& BattleRoutines::SceneHost()
{
    if (ViewLocator* locator = ViewLocator::Instance())
    {
        return *locator;
    }
    return CoroutineHandler::Instance();
}

double BattleRoutines::AnimationSpeed()
{
    const auto& save = Storage::Instance().ActiveSave;
    // A speed of 0 or less would make every wait endless or negative.
    if (save == nullptr || save->AnimationSpeed <= 0.0f)
    {
        return 1.0;
    }
    return save->AnimationSpeed;
}

} // namespace game
