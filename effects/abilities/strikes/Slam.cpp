#include "effects/abilities/strikes/Slam.h"

#include "core/Stat.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/buffs/Stunned.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

Slam::Slam() = default;

Slam::~Slam() = default;

int Slam::DamageDealt() const
{
    if (const Hero* hero = abilities::HeroOf(GetTile()))
    {
        return hero->CurrentHp();
    }
    const GameState* meta = CurrentRun::Meta();
    if (meta != nullptr && meta->Hero != nullptr)
    {
        return meta->Hero->CurrentHp();
    }
    return DAMAGE_WITHOUT_HERO;
}

bool Slam::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    const Hero* hero = abilities::HeroOf(GetTile());
    if (hero != nullptr && hero->Hp->IsMax())
    {
        monster->ApplyBuff(std::make_shared<Stunned>());
    }
    abilities::Hit(monster, nullptr, DamageDealt(), false, DamageType::Physical);
    return true;
}

std::string Slam::PrimaryAttributeString() const
{
    return std::to_string(DamageDealt());
}

std::string Slam::Description() const
{
    return StringResource::Format(StringResource::Abilities::SLAM_DESCRIPTION, DamageDealt());
}

} // namespace game
