#include "effects/abilities/area/LightningStrike.h"

#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/AbilitySupport.h"
#include "model/Board.h"
#include "model/Monster.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

LightningStrike::LightningStrike() = default;

LightningStrike::~LightningStrike() = default;

bool LightningStrike::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    const Board* board = abilities::BoardOf(GetTile());
    TileList struck = board != nullptr ? abilities::AdjacentMonsters(*board, target) : TileList{};
    if (monster != nullptr)
    {
        struck.push_back(target->shared_from_this());
    }
    if (struck.empty())
    {
        return false;
    }
    const int share = DAMAGE / static_cast<int>(struck.size());
    for (const auto& tile : struck)
    {
        abilities::Hit(tile->AsMonster(), nullptr, share, true, DamageType::Electric);
        abilities::ShowFx(tile.get(), EffectsAssets::FIREBALL);
    }
    return monster != nullptr;
}

std::string LightningStrike::Description() const
{
    return StringResource::Format(StringResource::Abilities::LIGHTNING_STRIKE_DESCRIPTION, DAMAGE);
}

std::string LightningStrike::PrimaryAttributeString() const
{
    return std::to_string(DAMAGE);
}

} // namespace game
