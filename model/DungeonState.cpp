#include "model/DungeonState.h"

#include "core/Tutorial.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/RunSaveFields.h"
#include "model/Tile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game
{

DungeonState::DungeonState() = default;

DungeonState::~DungeonState() = default;

void DungeonState::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Belt", Belt);
    mapper.Field("Board", Board);
    mapper.Field("Hero", Hero);
    if (mapper.Field("GlobalEffects", GlobalEffects) && mapper.IsReading())
    {
        RejectEmptyPlaces(GlobalEffects, "GlobalEffects");
    }
    mapper.Field("Gold", Gold);
    mapper.Field("AreInitialTasksCompleted", AreInitialTasksCompleted);
    DeckField(mapper, "DungeonDeck", DungeonDeck);
    if (mapper.IsReading() &&
        (Belt == nullptr || Board == nullptr || (Hero == nullptr && !IsNotYetBegun())))
    {
        throw engine::JsonMappingError("a dungeon state needs its Belt, Board and Hero");
    }
}

bool DungeonState::IsNotYetBegun() const
{
    const auto empty = [](const auto& tiles)
    { return std::all_of(tiles.begin(), tiles.end(), [](const auto& tile) { return !tile; }); };
    return Hero == nullptr && !AreInitialTasksCompleted && Battle == nullptr && Belt != nullptr &&
           empty(Belt->Tiles) && Board != nullptr && empty(Board->Tiles) &&
           DungeonDeck.TotalCount() == 0;
}

void DungeonState::UpdateGold(int amount)
{
    const std::int64_t sum = std::int64_t{Gold} + amount;
    Gold = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    CoinsUpdated.Raise(Gold);
    Effect::NotifyGoldUpdated(amount);
}

void DungeonState::Cleanup()
{
    CoinsUpdated.Clear();
}

} // namespace game
