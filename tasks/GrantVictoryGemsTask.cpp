#include "tasks/GrantVictoryGemsTask.h"

#include "engine/Log.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "presenters/DungeonHud.h"
#include "presenters/FlightPresenter.h"
#include "rules/Numbers.h"

#include <algorithm>
#include <string>

namespace game
{
namespace
{

using Source = FlightPresenter::GemSource;

bool EarnsGemOnBoard(Tile& tile)
{
    return tile.AsItem() != nullptr || tile.AsAbility() != nullptr || tile.AsMinion() != nullptr;
}

} // namespace

GrantVictoryGemsTask::GrantVictoryGemsTask(Board* board, Belt* belt)
{
    if (board != nullptr)
    {
        _boardTiles = board->SafeNonNullTiles();
    }
    if (belt != nullptr)
    {
        _beltTiles = belt->SafeNonNullTiles();
    }
    if (const DungeonState* dungeon = CurrentRun::Dungeon())
    {
        _deckCount = dungeon->DungeonDeck.TotalCount();
    }
}

void GrantVictoryGemsTask::Play()
{
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->DungeonCompleteUnusedItemCount =
            static_cast<int>(_boardTiles.size() + _beltTiles.size()) + _deckCount;
    }
    _gems.clear();
    for (int i = 0; i < _deckCount; ++i)
    {
        _gems.emplace_back(static_cast<int>(Source::DeckCounter), nullptr);
    }
    for (const auto& tile : _boardTiles)
    {
        if (EarnsGemOnBoard(*tile))
        {
            _gems.emplace_back(static_cast<int>(Source::BoardTile), tile);
        }
    }
    for (const auto& tile : _beltTiles)
    {
        _gems.emplace_back(static_cast<int>(Source::BeltTile), tile);
    }
    _gemNumber = 0;
    FlightPresenter::Get().BeginGems();
    FlyNext(0);
}

void GrantVictoryGemsTask::FlyNext(std::size_t index)
{
    const std::shared_ptr<Task> keep = shared_from_this();
    if (index >= _gems.size())
    {
        FlightPresenter::Get().EndGems(
            [keep]
            {
                DungeonHud::Get().SyncGameInfo();
                keep->NotifyCompletion();
            });
        return;
    }
    const auto& [source, tile] = _gems[index];
    const int gemNumber = _gemNumber;
    _gemNumber = std::min(_gemNumber + 1, MAX_GEM_NUMBER);
    if (source == static_cast<int>(Source::BoardTile))
    {
        engine::Log::Info("setting gem value " + std::to_string(gemNumber));
    }
    FlightPresenter::Get().FlyGem(
        static_cast<Source>(source), tile.get(), gemNumber,
        []
        {
            if (GameState* meta = CurrentRun::Meta())
            {
                meta->UpdateGems(Numbers::Gems::GEM_PER_UNUSED_ITEM);
            }
        },
        [this, keep, index] { FlyNext(index + 1); });
}

} // namespace game
