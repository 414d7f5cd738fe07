#include "effects/abilities/boosts/Intimidate.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Belt.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "tasks/SelectTileInBeltTask.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

namespace game
{

Intimidate::Intimidate() = default;

Intimidate::~Intimidate() = default;

int Intimidate::DamageAmount() const
{
    return CanThisTileActivate(nullptr) ? DAMAGE_AMOUNT : 0;
}

std::string Intimidate::Description() const
{
    return StringResource::Format(StringResource::Abilities::INTIMIDATE_DESCRIPTION, DAMAGE_AMOUNT);
}

std::string Intimidate::PrimaryAttributeString() const
{
    return abilities::Plus(DAMAGE_AMOUNT);
}

bool Intimidate::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const Monster* monster = abilities::BattleMonsterOf(GetTile());
    const Hero* hero = abilities::HeroOf(GetTile());
    if (monster == nullptr || hero == nullptr)
    {
        return true;
    }
    return monster->CurrentHp() < hero->CurrentHp();
}

std::string Intimidate::GetCantActivateReason() const
{
    return StringResource::Errors::INTIMIDATE;
}

void Intimidate::OnBattleBegin()
{
    DeselectIfRefused();
}

void Intimidate::OnDamageTaken(int /*amount*/)
{
    DeselectIfRefused();
}

void Intimidate::DeselectIfRefused()
{
    game::Tile* tile = GetTile();
    Belt* belt = abilities::BeltOf(tile);
    if (belt != nullptr && belt->IsTileSelected(tile) && !CanThisTileActivate(tile))
    {
        SelectTileInBeltTask::Execute(tile, belt, false);
    }
}

} // namespace game
