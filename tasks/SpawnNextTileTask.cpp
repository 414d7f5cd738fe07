#include "tasks/SpawnNextTileTask.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "engine/Log.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "tasks/SpawnTileOnBoardTask.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

void QueueOn(const std::string& channel, std::shared_ptr<Task> task)
{
    task->SetChannel(channel);
    Timeline::Instance().QueueAction(std::move(task));
}

// The card falls on its own channel, leaves the deck as soon as its spawn has been queued (and
// has started, on an idle channel), and the dungeon hears of it once it has landed. What hears
// the landing may clear a cell at once (a trap that fires and kills), whose refill deals again
// while the landed card still tops the deck: a card already on the board has left the deck, and
// the next one is dealt instead.
void Deal(Deck<Tile>& deck, Board& board, int cell, const std::string& channel)
{
    while (deck.TotalCount() > 0 && board.IndexOfTile(deck.CardsReadOnly().front().get()) >= 0)
    {
        const std::shared_ptr<Tile> landed = deck.CardsReadOnly().front();
        deck.RemoveCard(landed);
    }
    if (deck.TotalCount() == 0)
    {
        return;
    }
    const std::shared_ptr<Tile> card = deck.CardsReadOnly().front();
    QueueOn(channel, std::make_shared<SpawnTileOnBoardTask>(card, &board, cell % Board::COLUMNS,
                                                            true, true));
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        dungeon->DungeonDeck.RemoveCard(card);
    }
    QueueOn(channel,
            std::make_shared<ActionTask>([card] { Effect::NotifyOnAddedToDungeon(card.get()); }));
}

void QueueBoardSync(const std::string& channel)
{
    QueueOn(channel, std::make_shared<ActionTask>([] { BoardPresenter::Get().Sync(); }));
}

} // namespace

SpawnNextTileTask::SpawnNextTileTask(Deck<Tile>* dungeonDeck, Board* board, int indexToSpawnIn,
                                     bool /*playTileFallingSound*/)
    : _dungeonDeck(dungeonDeck), _board(board), _indexToSpawnIn(indexToSpawnIn)
{
}

void SpawnNextTileTask::Play()
{
    Execute(_dungeonDeck, _board, _indexToSpawnIn, this, false);
    NotifyCompletion();
}

void SpawnNextTileTask::Execute(Deck<Tile>* dungeonDeck, Board* board, int indexToSpawnIn,
                                const Task* task, bool /*playTileFallingSound*/)
{
    // Every dealt card falls with its sound and under gravity, whatever the caller asked.
    DungeonState* dungeon = CurrentRun::Dungeon();
    // The deck and board of a dungeon that has ended are gone with it; the refill queued by the
    // removal that ended the dungeon comes here.
    if (dungeon == nullptr)
    {
        return;
    }
    if (dungeonDeck != &dungeon->DungeonDeck || board != dungeon->Board.get() ||
        static_cast<int>(board->Tiles.size()) != Board::BOARD_TILE_COUNT)
    {
        engine::Log::Warning("deal skipped: the deck and board are not the current dungeon's");
        return;
    }
    const std::string ch = task != nullptr ? task->Channel() : std::string();
    if (indexToSpawnIn == EVERY_EMPTY_CELL)
    {
        const std::vector<int> empty = board->GetEmptyIndices();
        engine::Log::Info("Empty slots available: " + std::to_string(empty.size()));
        const int count = static_cast<int>(empty.size());
        for (int i = 0; i < count; ++i)
        {
            if (dungeonDeck->TotalCount() == 0)
            {
                continue;
            }
            Deal(*dungeonDeck, *board, empty[static_cast<std::size_t>(i)], ch + std::to_string(i));
        }
        QueueBoardSync(ch + std::to_string(count - 1));
        return;
    }
    if (indexToSpawnIn < 0 || indexToSpawnIn >= Board::BOARD_TILE_COUNT ||
        dungeonDeck->TotalCount() == 0)
    {
        return;
    }
    const std::vector<int> empty = board->GetEmptyIndices();
    const int topOfColumn = indexToSpawnIn % Board::COLUMNS;
    if (std::find(empty.begin(), empty.end(), topOfColumn) == empty.end())
    {
        return;
    }
    const std::string channel = ch + std::to_string(indexToSpawnIn);
    Deal(*dungeonDeck, *board, indexToSpawnIn, channel);
    QueueBoardSync(channel);
}

} // namespace game
