#include "effects/items/minions/IncreaseMinionAttackOnUse.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/minions/MinionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Minion.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "text/strings/Errors.h"

namespace game
{
IncreaseMinionAttackOnUse::IncreaseMinionAttackOnUse() = default;

IncreaseMinionAttackOnUse::IncreaseMinionAttackOnUse(int amount) : _amount(amount) {}

IncreaseMinionAttackOnUse::~IncreaseMinionAttackOnUse() = default;

void IncreaseMinionAttackOnUse::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
}

void IncreaseMinionAttackOnUse::Apply()
{
    const Belt* belt = minions::HeroBeltOf(GetTile());
    if (belt == nullptr)
    {
        return;
    }
    for (const auto& minion : belt->Minions())
    {
        minion->Attack += _amount;
        if (minion->GetView() != nullptr)
        {
            actions::SyncTileView(minion.get());
            ActionViews::Get().ShowFxOnTile(*minion, EffectsAssets::AttackUp);
        }
    }
}

bool IncreaseMinionAttackOnUse::CanThisTileActivate(game::Tile* tile) const
{
    return minions::HasMinion(minions::HeroBeltOf(tile != nullptr ? tile : GetTile()));
}

std::string IncreaseMinionAttackOnUse::GetCantActivateReason() const
{
    return StringResource::Errors::CANT_USE_THIS_TILE_MINIONS;
}

std::string IncreaseMinionAttackOnUse::PrimaryAttributeString() const
{
    return "+" + std::to_string(_amount);
}

} // namespace game
