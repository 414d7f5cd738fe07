#include "effects/abilities/area/Blastwave.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "model/buffs/Burn.h"
#include "rules/TileUtil.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Blastwave::Blastwave() = default;

Blastwave::~Blastwave() = default;

void Blastwave::Apply()
{
    const Board* board = abilities::BoardOf(GetTile());
    if (board == nullptr)
    {
        return;
    }
    for (const auto& tile : abilities::BottomRowMonsters(*board))
    {
        Monster* monster = tile->AsMonster();
        abilities::Hit(monster, nullptr, DAMAGE, true, DamageType::Fire);
        // A monster the blast killed is left to its death.
        if (monster->CurrentHp() <= 0)
        {
            continue;
        }
        monster->ApplyBuff(std::make_shared<Burn>(BURN_LEVEL));
        Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
            [tile] { abilities::ShowFx(tile.get(), EffectsAssets::FIREBALL); }));
        TileUtil::PutCardBackIntoDeckWithAnimation(tile, -1);
    }
}

bool Blastwave::CanThisTileActivate(game::Tile* /*tile*/) const
{
    const Board* board = abilities::BoardOf(GetTile());
    return board != nullptr && !abilities::BottomRowMonsters(*board).empty();
}

std::string Blastwave::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS_ABILITY;
}

std::string Blastwave::Description() const
{
    return StringResource::Format(StringResource::Abilities::BLASTWAVE_DESCRIPTION, DAMAGE);
}

std::string Blastwave::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

} // namespace game
