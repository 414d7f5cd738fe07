#include "effects/abilities/area/BladeDancer.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Board.h"
#include "model/Monster.h"

namespace game
{

BladeDancer::BladeDancer() = default;

BladeDancer::~BladeDancer() = default;

void BladeDancer::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_stabCount", _stabCount);
}

void BladeDancer::Apply()
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return;
    }
    for (const auto& monster : board->AllMonsters())
    {
        abilities::Hit(monster->AsMonster(), nullptr, _stabCount, true, DamageType::Physical);
        abilities::ShowFx(monster.get(), EffectsAssets::STAB);
    }
}

void BladeDancer::OnAbilityUsedAnywhere(Ability* ability)
{
    if (ability == nullptr || ability->Id != STAB_ID)
    {
        return;
    }
    _stabCount += 1;
    abilities::PlaySound(Sounds::COMBAT_BUFF_OFFENSIVE);
    abilities::ShowFx(GetTile(), EffectsAssets::AttackUp);
    abilities::Sync(GetTile());
}

std::string BladeDancer::PrimaryAttributeString() const
{
    return std::to_string(_stabCount);
}

} // namespace game
