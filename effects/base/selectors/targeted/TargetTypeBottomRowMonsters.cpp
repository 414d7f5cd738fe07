#include "effects/base/selectors/targeted/TargetTypeBottomRowMonsters.h"

#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

namespace game
{

TargetedEffect::TargetTypeBottomRowMonsters::TargetTypeBottomRowMonsters() = default;

TargetedEffect::TargetTypeBottomRowMonsters::TargetTypeBottomRowMonsters(bool ignoreStealth)
    : IgnoreStealth(ignoreStealth)
{
}

TargetedEffect::TargetTypeBottomRowMonsters::~TargetTypeBottomRowMonsters() = default;

void TargetedEffect::TargetTypeBottomRowMonsters::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("IgnoreStealth", IgnoreStealth);
}

Effect::TileList TargetedEffect::TargetTypeBottomRowMonsters::ValidTargets() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
    if (board == nullptr)
    {
        return {};
    }
    TileList targets;
    for (std::size_t cell = 6; cell < board->Tiles.size(); ++cell)
    {
        const auto& tile = board->Tiles[cell];
        if (tile != nullptr && tile->AsMonster() != nullptr &&
            (IgnoreStealth || tile->CanBeTargeted()))
        {
            targets.push_back(tile);
        }
    }
    return targets;
}

} // namespace game
