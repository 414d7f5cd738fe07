#include "model/DungeonState.h"

#include "effects/engine/Effect.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "narration/Tutorial.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game
{

DungeonState::DungeonState() = default;

DungeonState::~DungeonState() = default;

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
