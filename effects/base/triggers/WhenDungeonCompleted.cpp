#include "effects/base/triggers/WhenDungeonCompleted.h"

#include <utility>

namespace game
{

WhenDungeonCompleted::WhenDungeonCompleted()
{
    Listen();
}

WhenDungeonCompleted::WhenDungeonCompleted(std::shared_ptr<Effect> onTriggerEffect)
    : TriggerEffect(std::move(onTriggerEffect))
{
    Listen();
}

WhenDungeonCompleted::~WhenDungeonCompleted() = default;

void WhenDungeonCompleted::Listen()
{
    OnDungeonCompletedAction = [this](SubDungeon*) { FirePlain(); };
}

} // namespace game
