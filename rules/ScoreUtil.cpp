#include "rules/ScoreUtil.h"

#include "engine/DateTime.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "rules/Numbers.h"
#include "rules/ShopUtil.h"

#include <algorithm>

namespace game
{

int ScoreUtil::GetTotalScore(const GameState& metaState)
{
    using Points = Numbers::Points;
    const int special =
        metaState.CustomModifiers != nullptr ? metaState.CustomModifiers->SpecialScore() : 0;
    return GetSpeedBonus(metaState) + Points::POINTS_PER_ENEMY * metaState.MonstersDefeated +
           GemValueOfDeck(metaState) + Points::PointsPerGold * metaState.totalLeftoverGold +
           Points::POINTS_PER_TILE_ACQUIRED * metaState.TilesAcquired + metaState.Gems() + special;
}

int ScoreUtil::GemValueOfDeck(const GameState& metaState)
{
    int total = 0;
    for (const auto& card : metaState.HeroDeck.Cards())
    {
        total += ShopUtil::CostForTile(*card);
    }
    return total;
}

int ScoreUtil::GetSpeedBonus(const GameState& metaState)
{
    if (!metaState.IsVictory)
    {
        return 0;
    }
    const auto minutes = metaState.ElapsedTicks / engine::TimeSpan::TICKS_PER_MINUTE;
    return static_cast<int>(std::max<std::int64_t>(0, Numbers::Points::MaxSpeedBonus - minutes));
}

} // namespace game
