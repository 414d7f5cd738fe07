#include "effects/abilities/strikes/Backstab.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "rules/HeroUtil.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

namespace game
{

Backstab::Backstab() = default;

Backstab::~Backstab() = default;

bool Backstab::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    abilities::PlaySound(Sounds::COMBAT_ATTACK_STAB);
    abilities::Hit(monster, abilities::HeroOf(GetTile()), DAMAGE, true, DamageType::Physical);
    abilities::ShowFx(target, EffectsAssets::STAB);
    return true;
}

Effect::TileList Backstab::ValidTargets() const
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return {};
    }
    if (HeroUtil::HasStealth(abilities::HeroOf(GetTile())))
    {
        return board->AllMonsters();
    }
    TileList alone;
    for (const auto& monster : board->AllMonsters())
    {
        if (abilities::MonstersAmong(board->TilesInRow(monster.get())).size() == 1)
        {
            alone.push_back(monster);
        }
    }
    return alone;
}

bool Backstab::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Backstab::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

std::string Backstab::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

std::string Backstab::Description() const
{
    return StringResource::Format(StringResource::Abilities::BACKSTAB_DESCRIPTION, DAMAGE);
}

} // namespace game
