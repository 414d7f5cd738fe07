#include "effects/abilities/defense/ManaShield.h"

#include "audio/Sounds.h"
#include "effects/abilities/AbilitySupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "tasks/SelectTileInBeltTask.h"
#include "text/strings/Errors.h"

namespace game
{

ManaShield::ManaShield() = default;

ManaShield::~ManaShield() = default;

void ManaShield::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_counter", _counter);
}

std::string ManaShield::PrimaryAttributeString() const
{
    return std::to_string(_counter);
}

void ManaShield::OnAfterAttackPhase()
{
    game::Tile* tile = GetTile();
    Belt* belt = abilities::BeltOf(tile);
    if (belt == nullptr || !belt->IsTileSelected(tile))
    {
        return;
    }
    _counter = 0;
    SelectTileInBeltTask::Execute(tile, belt, false);
    abilities::Sync(tile);
}

bool ManaShield::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _counter > 0;
}

std::string ManaShield::GetCantActivateReason() const
{
    return StringResource::Errors::MANA_SHIELD_NO_ARMOR;
}

void ManaShield::OnActivate()
{
    Effect::OnActivate();
    if (Hero* hero = abilities::HeroOf(GetTile()))
    {
        hero->RequestSync();
    }
}

void ManaShield::OnDeactivate()
{
    if (Hero* hero = abilities::HeroOf(GetTile()))
    {
        hero->RequestSync();
    }
}

void ManaShield::OnOtherTileAcquired(game::Tile* tile)
{
    const Belt* belt = abilities::BeltOf(GetTile());
    if (tile == nullptr || !tile->IsReplaceable || belt == nullptr ||
        !belt->ContainsTile(GetTile()))
    {
        return;
    }
    if (const Ability* ability = tile->AsAbility())
    {
        abilities::PlaySound(Sounds::COMBAT_BUFF_DEFENSIVE);
        _counter += ability->Cost;
        abilities::Sync(GetTile());
    }
}

} // namespace game
