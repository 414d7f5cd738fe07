#include "effects/abilities/boosts/Sharpen.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/attack/AddAttack.h"
#include "model/Board.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Sharpen::Sharpen() = default;

Sharpen::~Sharpen() = default;

void Sharpen::Apply()
{
    abilities::PlaySound(Sounds::SHARPEN);
    for (const auto& weapon : ValidTargets())
    {
        weapon->AddEffect(std::make_shared<AddAttack>(DAMAGE_BONUS));
        abilities::Sync(weapon.get());
        abilities::ShowFx(weapon.get(), EffectsAssets::AttackUp);
    }
}

Effect::TileList Sharpen::ValidTargets() const
{
    const Board* board = abilities::BoardOf(GetTile());
    return board != nullptr ? board->AllWeapons() : TileList{};
}

void Sharpen::OnActivate()
{
    Effect::OnActivate();
    for (const auto& weapon : ValidTargets())
    {
        ActionViews::Get().ShowPing(*weapon, PING_SCALE);
    }
}

void Sharpen::OnTileSpawned(game::Tile* /*tile*/)
{
    abilities::Sync(GetTile());
}

std::string Sharpen::Description() const
{
    return StringResource::Format(StringResource::Abilities::SHARPEN_DESCRIPTION, DAMAGE_BONUS);
}

bool Sharpen::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Sharpen::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

} // namespace game
