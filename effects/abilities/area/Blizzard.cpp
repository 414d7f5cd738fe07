#include "effects/abilities/area/Blizzard.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "model/buffs/Frozen.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Blizzard::Blizzard() = default;

Blizzard::~Blizzard() = default;

void Blizzard::Apply()
{
    for (const auto& tile : ValidTargets())
    {
        Monster* monster = tile->AsMonster();
        if (monster->IsFrozen())
        {
            abilities::Hit(monster, nullptr, DAMAGE, true, DamageType::Ice);
        }
        monster->ApplyBuff(std::make_shared<Frozen>());
        abilities::ShowFx(monster, EffectsAssets::ICE);
    }
}

Effect::TileList Blizzard::ValidTargets() const
{
    const Board* board = abilities::BoardOf(GetTile());
    return board != nullptr ? board->AllMonsters() : TileList{};
}

bool Blizzard::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Blizzard::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

std::string Blizzard::Description() const
{
    return StringResource::Format(StringResource::Abilities::BLIZZARD_DESCRIPTION, DAMAGE);
}

std::string Blizzard::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

} // namespace game
