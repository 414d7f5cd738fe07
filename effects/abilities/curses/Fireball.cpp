#include "effects/abilities/curses/Fireball.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

Fireball::Fireball() = default;

Fireball::~Fireball() = default;

void Fireball::ApplyToTargetTile(game::Tile* tile)
{
    abilities::PlaySound(Sounds::COMBAT_SPELL_FIRE);
    abilities::ShowFx(tile, EffectsAssets::FIREBALL);
    abilities::Hit(tile != nullptr ? tile->AsMonster() : nullptr, nullptr, TARGET_DAMAGE, false,
                   game::DamageType::Fire);
}

void Fireball::ApplyToNonTargetTile(game::Tile* tile)
{
    abilities::ShowFx(tile, EffectsAssets::FIREBALL);
    abilities::Hit(tile != nullptr ? tile->AsMonster() : nullptr, nullptr, ADJACENT_DAMAGE, false,
                   game::DamageType::Fire);
}

std::string Fireball::Description() const
{
    return StringResource::Format(StringResource::Abilities::FIREBALL_DESCRIPTION, TARGET_DAMAGE,
                                  ADJACENT_DAMAGE);
}

std::string Fireball::PrimaryAttributeString() const
{
    return std::to_string(TARGET_DAMAGE);
}

} // namespace game
