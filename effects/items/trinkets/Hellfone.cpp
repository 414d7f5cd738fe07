#include "effects/items/trinkets/Hellfone.h"

#include "core/Stat.h"
#include "effects/items/board/RemoveTarget.h"
#include "effects/items/minions/ApplySummonMinion.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Minion.h"
#include "rules/TileUtil.h"

#include <memory>
#include <vector>

namespace game
{

Hellfone::Hellfone() = default;

Hellfone::Hellfone(int healthPerCurse) : _healthPerCurse(healthPerCurse) {}

Hellfone::~Hellfone() = default;

void Hellfone::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_healthPerCurse", _healthPerCurse);
}

void Hellfone::Apply()
{
    game::Tile* own = GetTile();
    const std::shared_ptr<game::Tile> made =
        TileUtil::CreateTileWithView(MINION_ID, own != nullptr ? own->Provider : nullptr);
    std::vector<std::shared_ptr<game::Tile>> curses;
    if (const DungeonState* dungeon = CurrentRun::Dungeon(); dungeon != nullptr && dungeon->Board)
    {
        for (const auto& tile : dungeon->Board->Tiles)
        {
            if (tile != nullptr && tile->IsCurse)
            {
                curses.push_back(tile);
            }
        }
    }
    RemoveTarget remove;
    remove.SetTile(own);
    for (const auto& curse : curses)
    {
        remove.Apply(curse.get());
    }
    Minion* minion = made != nullptr ? made->AsMinion() : nullptr;
    if (minion == nullptr)
    {
        return;
    }
    if (Stat* hp = minion->Hp.get())
    {
        const int extra = static_cast<int>(curses.size()) * _healthPerCurse;
        hp->UpdateMax(hp->Max() - hp->BonusMax + extra);
        hp->SetToMax();
    }
    ApplySummonMinion summon;
    summon.SetTile(own);
    summon.Apply(std::shared_ptr<Minion>(made, minion));
}

} // namespace game
