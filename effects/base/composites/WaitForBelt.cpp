#include "effects/base/composites/WaitForBelt.h"

#include "core/CoroutineHandler.h"
#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "engine/Routine.h"
#include "model/Belt.h"

#include <utility>

namespace game
{

namespace
{

// TODO: waits for the belt view (presenters/BeltView.h) to answer IsHidden; until it does, a
// belt that has a view counts as shown.
bool IsBeltHidden(const Belt& /*belt*/)
{
    return false;
}

engine::Routine WaitThenApply(std::shared_ptr<Effect> child, std::shared_ptr<game::Tile> tile)
{
    const Belt* belt = BeltOf(tile.get());
    if (belt == nullptr)
    {
        co_return;
    }
    // Only a belt on screen can be hidden; a run without views applies at once, as it would
    // once the belt showed.
    while (belt->View() != nullptr && IsBeltHidden(*belt))
    {
        co_await engine::NextFrame{};
    }
    child->SetTile(tile.get());
    child->Apply();
}

} // namespace

WaitForBelt::WaitForBelt() = default;

WaitForBelt::WaitForBelt(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

WaitForBelt::~WaitForBelt() = default;

void WaitForBelt::Apply()
{
    const Belt* belt = BeltOf(GetTile());
    if (belt == nullptr || !belt->ContainsTile(GetTile()) || !GiveChildTile())
    {
        return;
    }
    const Provider* provider = ProviderOf(GetTile());
    CoroutineHandler* host = provider->Get<CoroutineHandler>();
    if (host == nullptr)
    {
        return;
    }
    host->StartRoutine(WaitThenApply(OnTriggerEffect, KeepAlive(GetTile())));
}

} // namespace game
