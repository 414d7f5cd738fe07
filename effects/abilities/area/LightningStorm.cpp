#include "effects/abilities/area/LightningStorm.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

namespace game
{

LightningStorm::LightningStorm() = default;

LightningStorm::~LightningStorm() = default;

void LightningStorm::Apply()
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return;
    }
    for (const auto& monster : board->AllMonsters())
    {
        abilities::Hit(monster->AsMonster(), nullptr, DAMAGE, true, DamageType::Fire);
        abilities::ShowFx(monster.get(), EffectsAssets::LIGHTNING);
    }
}

bool LightningStorm::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return abilities::HasMonster(abilities::BoardOf(GetTile()));
}

std::string LightningStorm::GetCantActivateReason() const
{
    return CanThisTileActivate(nullptr) ? std::string()
                                        : StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

std::string LightningStorm::Description() const
{
    return StringResource::Format(StringResource::Abilities::LIGHTNING_STORM_DESCRIPTION, DAMAGE);
}

std::string LightningStorm::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

} // namespace game
