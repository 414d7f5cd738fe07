#include "effects/abilities/area/ElementalDestruction.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "model/buffs/Burn.h"
#include "model/buffs/Frozen.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

ElementalDestruction::ElementalDestruction() = default;

ElementalDestruction::~ElementalDestruction() = default;

void ElementalDestruction::Apply()
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return;
    }
    for (const auto& tile : board->AllMonsters())
    {
        Monster* monster = tile->AsMonster();
        monster->ApplyBuff(std::make_shared<Burn>(BURN_LEVEL));
        monster->ApplyBuff(std::make_shared<Frozen>());
        abilities::ShowFx(monster, EffectsAssets::FIREBALL);
        abilities::ShowFx(monster, EffectsAssets::ICE);
    }
}

bool ElementalDestruction::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return abilities::HasMonster(abilities::BoardOf(GetTile()));
}

std::string ElementalDestruction::GetCantActivateReason() const
{
    return CanThisTileActivate(nullptr) ? std::string() : StringResource::Errors::NO_VALID_TARGETS;
}

void ElementalDestruction::OnAddedToDungeon(game::Tile* tile)
{
    abilities::Sync(tile);
}

} // namespace game
