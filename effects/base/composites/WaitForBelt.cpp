#include "effects/base/composites/WaitForBelt.h"

#include "core/CoroutineHandler.h"
#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "model/Belt.h"
#include "presenters/BeltView.h"

#include <utility>

namespace game
{

namespace
{

engine::Routine WaitThenApply(std::shared_ptr<Effect> child, std::shared_ptr<game::Tile> tile)
{
    // A belt that was never given a view is not on screen at all (a run without views): there
    // is nothing to wait for, so the child applies at once, as it would once the belt showed.
    const Belt* belt = BeltOf(tile.get());
    if (belt == nullptr)
    {
        co_return;
    }
    if (belt->View() != nullptr)
    {
        const Provider* provider = ProviderOf(tile.get());
        const engine::Handle<BeltView> view(provider != nullptr ? provider->Get<BeltView>()
                                                                : nullptr);
        if (view.Get() == nullptr)
        {
            co_return;
        }
        while (view.Get() != nullptr && view.Get()->IsHidden())
        {
            co_await engine::NextFrame{};
        }
        // The view went with its scene while it waited: the dungeon it belonged to is over.
        if (view.Get() == nullptr)
        {
            co_return;
        }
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
