/*
 * Picks a unit to heal and queues a HealTask for it on the timeline. The unit comes from the
 * selector if there is one, else from the effect's own minion tile, else from the target already
 * set, and at last from the hero.
 */
#include "effects/items/HealTarget.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "effects/engine/EffectContext.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "tasks/HealTask.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

bool IsMinion(Unit* unit)
{
    // A unit is asked for its tile first, because AsMinion belongs to the tile; a null unit or one
    // without a tile counts as no minion.
    Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
    return tile != nullptr && tile->AsMinion() != nullptr;
}

} // namespace

HealTarget::HealTarget() = default;

// The flag remembers that the target was a minion, which is what a save can keep of it.
HealTarget::HealTarget(int amount, Unit* target)
    : Amount(amount), Target(target), healThisTile(IsMinion(target))
{
}

HealTarget::HealTarget(int amount, std::shared_ptr<IProvidesValue<Unit*>> unitProvider)
    : Amount(amount), _targetSelector(std::move(unitProvider))
{
}

HealTarget::~HealTarget() = default;

void HealTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    // Neither Target nor the selector is saved. After loading, only healThisTile tells the effect
    // to heal its own minion instead of the hero.
    mapper.Field("Amount", Amount);
    mapper.Field("healThisTile", healThisTile);
}

void HealTarget::Apply()
{
    game::Tile* tile = GetTile();
    if (_targetSelector != nullptr)
    {
        Target = _targetSelector->Value();
    }
    else if (healThisTile && tile != nullptr && tile->AsMinion() != nullptr)
    {
        // This replaces a target given to the constructor, so the minion healed is the one on the
        // effect's tile now.
        Target = tile->AsMinion();
    }
    // Also reached when the selector answered null, so a selector that finds nobody heals the
    // hero.
    if (Target == nullptr)
    {
        const Provider* provider = ProviderOf(tile);
        if (provider == nullptr)
        {
            // A tile without a provider falls back to the global one, so the hero can still be
            // found.
            provider = &GlobalProvider::Provider();
        }
        Target = provider->GetHero();
    }
    if (Target == nullptr)
    {
        return;
    }
    // The task is queued, not run here, so it is given KeepAlive(tile) instead of the raw tile
    // pointer.
    Timeline::Instance().QueueAction(
        std::make_shared<HealTask>(Target, Amount, KeepAlive(tile), std::string()));
}

} // namespace game
