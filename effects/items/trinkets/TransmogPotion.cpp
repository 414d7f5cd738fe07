#include "effects/items/trinkets/TransmogPotion.h"

#include "effects/base/EffectContext.h"
#include "effects/items/gold/CostReduction.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/SpawnTileOnBoardTask.h"

#include <memory>
#include <optional>
#include <vector>

namespace game
{

TransmogPotion::TransmogPotion() = default;

TransmogPotion::~TransmogPotion() = default;

void TransmogPotion::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("COST_REDUCTION", COST_REDUCTION);
}

bool TransmogPotion::Apply(game::Tile* target)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* run = CurrentRun::Meta();
    if (target == nullptr || target->AsItem() == nullptr || dungeon == nullptr ||
        dungeon->Board == nullptr || run == nullptr || run->Hero == nullptr)
    {
        return target != nullptr && target->AsItem() != nullptr;
    }
    Board& board = *dungeon->Board;
    const int index = board.IndexOfTile(target);
    const std::vector<std::shared_ptr<game::Tile>> drawn = Catalogue::Get().RandomCardsForHero(
        run->Hero->HeroClass, 1, [](game::Tile* tile) { return tile->AsItem() != nullptr; }, 0,
        &run->Rng);
    if (drawn.empty() || index < 0)
    {
        engine::Log::Warning("The hero's card pool has no item to transform into");
        return true;
    }
    const std::shared_ptr<game::Tile>& item = drawn.front();
    item->AddEffect(std::make_shared<CostReduction>(COST_REDUCTION));
    const std::shared_ptr<game::Tile> kept = KeepAlive(target);
    RemoveTileFromBoardTask::Execute(index, &board, true, false, nullptr, std::nullopt);
    SpawnTileOnBoardTask::Execute(item, &board, index, 0.0f, false, nullptr, true);
    return true;
}

} // namespace game
