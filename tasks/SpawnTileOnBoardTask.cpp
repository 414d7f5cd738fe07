#include "tasks/SpawnTileOnBoardTask.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "engine/Log.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/HolderWalk.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/BoardPresenter.h"
#include "rules/DungeonUtil.h"
#include "rules/ProcessorPipeline.h"
#include "rules/TileUtil.h"
#include "text/Colors.h"

#include <utility>

namespace game
{
namespace
{

void CallSpawnedAction(Effect& effect, Tile* tile)
{
    if (effect.OnTileSpawnedAction)
    {
        effect.OnTileSpawnedAction(tile);
    }
}

bool IsCurseLike(const Tile& tile)
{
    if (tile.IsCurse)
    {
        return true;
    }
    const Ability* ability = tile.AsAbility();
    return ability != nullptr && ability->SpriteColor == Colors::Ability::Red;
}

// The second step of the fall: the landed tile joins the board.
void Land(const std::shared_ptr<Tile>& tile, Task* task)
{
    SpawnTileOnBoardTask::AddTileBehaviors(*tile);
    TileUtil::AfterAddedToBoard(tile);
    if (task != nullptr)
    {
        task->NotifyCompletion();
    }
}

} // namespace

SpawnTileOnBoardTask::SpawnTileOnBoardTask(std::shared_ptr<Tile> tile, Board* board, int position,
                                           bool playTileFallingSound, bool respectGravity)
    : _tile(std::move(tile)), _position(position), _board(board),
      _playTileFallingSound(playTileFallingSound), _respectGravity(respectGravity)
{
}

void SpawnTileOnBoardTask::Play()
{
    Execute(_tile, _board, _position, 0.0f, _respectGravity, this, _playTileFallingSound);
}

void SpawnTileOnBoardTask::Execute(const std::shared_ptr<Tile>& tile, Board* board, int position,
                                   float animationDelaySeconds, bool respectGravity, Task* task,
                                   bool playTileFallingSound)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    const bool inTutorial = dungeon != nullptr && dungeon->CurrentTutorial != nullptr;
    // A spawn after the dungeon was cleared places nothing, but its task must still end:
    // everything queued behind it on its channel would wait for it forever.
    if (!inTutorial && DungeonUtil::IsCurrentDungeonCompleted())
    {
        if (task != nullptr)
        {
            task->NotifyCompletion();
        }
        return;
    }
    // A board of an earlier dungeon, or a tile that is gone, has nowhere to go.
    if (tile == nullptr || board == nullptr || dungeon == nullptr ||
        board != dungeon->Board.get() ||
        static_cast<int>(board->Tiles.size()) != Board::BOARD_TILE_COUNT)
    {
        engine::Log::Warning("spawn skipped: no board of the current dungeon to spawn on");
        if (task != nullptr)
        {
            task->NotifyCompletion();
        }
        return;
    }
    ExecuteLogic(*board, position, tile, respectGravity);

    const int cell = respectGravity ? board->IndexOfTile(tile.get()) : position;
    if (const Monster* monster = tile->AsMonster(); monster != nullptr && monster->IsBoss)
    {
        MusicManager::Instance().StartBossOverlay();
    }
    if (playTileFallingSound)
    {
        Sounds::PlaySound(Sounds::TILE_LANDED);
    }
    if (IsCurseLike(*tile))
    {
        Sounds::PlaySound(Sounds::CURSE_APPEAR);
    }
    if (tile->IsBlessing)
    {
        Sounds::PlaySound(Sounds::BLESSING_SPAWN);
    }
    // The processors hear the spawn while the tile is still falling; a presenter that lands the
    // tile at once must not let the landing (and the task's completion) overtake them.
    auto landing = std::make_shared<bool>(false);
    auto processorsHeard = std::make_shared<bool>(false);
    BoardPresenter::Get().DropTileIntoCell(*tile, cell, animationDelaySeconds,
                                           [tile, task, landing, processorsHeard]
                                           {
                                               if (*processorsHeard)
                                               {
                                                   Land(tile, task);
                                               }
                                               else
                                               {
                                                   *landing = true;
                                               }
                                           });
    ProcessorPipeline::Instance().OnTileSpawned(tile.get());
    *processorsHeard = true;
    if (*landing)
    {
        Land(tile, task);
    }
}

void SpawnTileOnBoardTask::ExecuteLogic(Board& board, int position,
                                        const std::shared_ptr<Tile>& tile, bool respectGravity)
{
    if (respectGravity)
    {
        position = board.GetPositionAfterGravity(position);
    }
    board.Tiles.at(static_cast<std::size_t>(position)) = tile;
    BoardPresenter::Get().CreateTileView(*tile);

    Tile* spawned = tile.get();
    DungeonState* dungeon = CurrentRun::Dungeon();
    GameState* meta = CurrentRun::Meta();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        walk::TileEffects(dungeon->Belt->Tiles, [&](Effect& e) { e.OnTileSpawned(spawned); });
    }
    if (const walk::EffectList* specials = walk::SubDungeonEffects(meta))
    {
        walk::Live(*specials, [&](Effect& e) { CallSpawnedAction(e, spawned); });
    }
    if (dungeon != nullptr)
    {
        walk::Live(dungeon->GlobalEffects, [&](Effect& e) { CallSpawnedAction(e, spawned); });
    }
    if (meta != nullptr)
    {
        walk::Copied(meta->GlobalEffectsReadOnly(), [&](Effect& e) { e.OnTileSpawned(spawned); });
    }
    walk::TileSnapshot cells(board.Tiles);
    for (const auto& cellTile : cells)
    {
        if (Monster* monster = cellTile->AsMonster())
        {
            walk::Copied(monster->Specials, [&](Effect& e) { CallSpawnedAction(e, spawned); });
            walk::Copied(cellTile->EffectsReadOnly(),
                         [&](Effect& e) { CallSpawnedAction(e, spawned); });
        }
        else
        {
            walk::Copied(cellTile->EffectsReadOnly(),
                         [&](Effect& e)
                         {
                             CallSpawnedAction(e, spawned);
                             e.OnTileSpawned(spawned);
                         });
        }
    }
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        Hero* hero = dungeon->Hero.get();
        walk::PerkEffects(hero, false, [&](Effect& e) { CallSpawnedAction(e, spawned); });
        walk::PerkEffects(hero, false, [&](Effect& e) { e.OnTileSpawned(spawned); });
        for (const auto& buff : hero->SafeBuffList())
        {
            buff->OnTileAddedToBoard(spawned);
        }
    }
    tile->NotifyAddedToBoard();
}

void SpawnTileOnBoardTask::AddTileBehaviors(Tile& data)
{
    BoardPresenter::Get().AddTileBehaviors(data, !data.IsAcquireOnSpawn);
    ActionViews::Get().SyncTopBar();
}

} // namespace game
