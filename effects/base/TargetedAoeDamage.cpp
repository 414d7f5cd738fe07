#include "effects/base/TargetedAoeDamage.h"

#include "core/Provider.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/DamageTypeNames.h"
#include "model/Tile.h"

namespace game
{

TargetedAoeDamage::TargetedAoeDamage() = default;

TargetedAoeDamage::~TargetedAoeDamage() = default;

void TargetedAoeDamage::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("DamageType", DamageType);
}

bool TargetedAoeDamage::Apply(game::Tile* target)
{
    ApplyToTargetTile(target);
    for (const auto& tile : GetAffectedNonTargetTiles(target))
    {
        ApplyToNonTargetTile(tile.get());
    }
    return true;
}

Effect::TileList TargetedAoeDamage::GetAffectedNonTargetTiles(game::Tile* target) const
{
    const Provider* provider = target != nullptr ? target->Provider : nullptr;
    const Board* board = provider != nullptr ? provider->GetBoard() : nullptr;
    TileList affected;
    if (board == nullptr || board->IndexOfTile(target) < 0)
    {
        return affected;
    }
    for (const auto& tile : board->AdjacentTiles(target))
    {
        if (tile != nullptr && tile->AsMonster() != nullptr)
        {
            affected.push_back(tile);
        }
    }
    return affected;
}

} // namespace game
