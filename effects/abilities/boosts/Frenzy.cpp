#include "effects/abilities/boosts/Frenzy.h"

#include "audio/Sounds.h"
#include "effects/abilities/AbilitySupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Hero.h"
#include "text/strings/Buffs.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Frenzy::FrenzyBuff::FrenzyBuff()
{
    Id = "FrenzyBuff";
    Name = StringResource::Buffs::FRENZIED;
    IsStackable = true;
}

Frenzy::FrenzyBuff::FrenzyBuff(int damageBonus) : FrenzyBuff()
{
    DamageBonus = damageBonus;
}

void Frenzy::FrenzyBuff::Describe(engine::ObjectMapper& mapper)
{
    Buff::Describe(mapper);
    mapper.Field("DamageBonus", DamageBonus);
}

int Frenzy::FrenzyBuff::FlatDamageDealt() const
{
    return DamageBonus * (Level() + 1);
}

void Frenzy::FrenzyBuff::AfterLeaveBattle()
{
    Remove();
}

Frenzy::Frenzy() = default;

Frenzy::~Frenzy() = default;

void Frenzy::Apply()
{
    abilities::PlaySound(Sounds::FRENZY);
    if (Hero* hero = abilities::HeroOf(GetTile()))
    {
        hero->ApplyBuff(std::make_shared<FrenzyBuff>(DAMAGE_BOOST));
    }
}

std::string Frenzy::PrimaryAttributeString() const
{
    return abilities::Plus(DAMAGE_BOOST);
}

bool Frenzy::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return abilities::BattleOf(GetTile()) != nullptr;
}

std::string Frenzy::GetCantActivateReason() const
{
    return StringResource::Errors::TILE_IN_BATTLE_ONLY;
}

} // namespace game
