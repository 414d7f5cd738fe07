#include "effects/abilities/stealth/Charge.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"
#include "rules/HeroUtil.h"
#include "tasks/AddCoinsTask.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

namespace game
{

Charge::Charge() = default;

Charge::~Charge() = default;

int Charge::TotalDamage() const
{
    const Hero* hero = abilities::HeroOf(GetTile());
    return hero != nullptr ? HeroUtil::GetBaseAttack(*hero) : BASE_HERO_ATTACK;
}

bool Charge::Apply(game::Tile* target)
{
    AddCoinsTask::Execute(GOLD_GAINED, abilities::DungeonOf(GetTile()), true);
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    abilities::Hit(monster, nullptr, TotalDamage(), false, DamageType::Physical);
    if (game::Tile* own = GetTile())
    {
        ActionViews::Get().ShowSpinningSprites(*own, GOLD_GAINED, "");
    }
    return monster != nullptr;
}

std::string Charge::PrimaryAttributeString() const
{
    return std::to_string(TotalDamage());
}

std::string Charge::Description() const
{
    return StringResource::Format(StringResource::Abilities::CHARGE_DESCRIPTION, TotalDamage());
}

bool Charge::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const game::Tile* tile = GetTile();
    return tile != nullptr && !tile->GetValidTargets().empty();
}

std::string Charge::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

} // namespace game
