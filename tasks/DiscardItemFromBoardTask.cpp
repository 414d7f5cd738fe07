#include "tasks/DiscardItemFromBoardTask.h"

#include "audio/Sounds.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/TopBarPresenter.h"
#include "rules/HeroUtil.h"
#include "rules/ProcessorPipeline.h"
#include "tasks/AddCoinsWithAnimationTask.h"
#include "tasks/AdvanceTimeTask.h"
#include "tasks/HealTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/ShowFlyingSpriteTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tasks/SpiderPickUpTileTask.h"
#include "tasks/TaskRoutines.h"

#include <string>

namespace game
{
namespace
{

constexpr double HEART_STAGGER = 0.1;
constexpr const char* CORE_UI_BUNDLE = "coreui";

void RestBuffs(const Unit& unit)
{
    for (const auto& buff : unit.SafeBuffList())
    {
        buff->AfterRest();
    }
}

} // namespace

DiscardItemFromBoardTask::DiscardItemFromBoardTask(Board* board,
                                                   std::shared_ptr<Tile> tileToDiscard, Hero* hero,
                                                   Belt* belt)
    : _board(board), _tileToDiscard(std::move(tileToDiscard)), _hero(hero), _belt(belt)
{
}

void DiscardItemFromBoardTask::Play()
{
    TaskRoutines::StartOnViewDirectory(
        Run(std::static_pointer_cast<DiscardItemFromBoardTask>(shared_from_this())));
}

engine::Routine DiscardItemFromBoardTask::Run(std::shared_ptr<DiscardItemFromBoardTask> task)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    const std::shared_ptr<Tile> tile = task->_tileToDiscard;
    Board* board = task->_board;
    if (dungeon == nullptr || tile == nullptr || board != dungeon->Board.get())
    {
        task->NotifyCompletion();
        co_return;
    }
    const int cell = board->IndexOfTile(tile.get());
    // A tile that is not on the board (discarded twice, or taken meanwhile) has nothing to give,
    // and its "cell" -1 would deal into every empty cell.
    if (cell < 0)
    {
        engine::Log::Error("tried to discard a tile that is not on the board: " + tile->Id);
        task->NotifyCompletion();
        co_return;
    }
    Sounds::PlaySound(Sounds::ITEM_SELL);
    Hero* hero = task->_hero != nullptr ? task->_hero : dungeon->Hero.get();
    Belt* belt = task->_belt != nullptr ? task->_belt : dungeon->Belt.get();
    tile->SetIsFinished(true);
    co_await RemoveTileFromBoardTask::StartExecute(tile, board, nullptr);
    // The removal may have ended the dungeon; what follows belongs to a dungeon in play.
    dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board.get() != board)
    {
        task->NotifyCompletion();
        co_return;
    }
    tile->OnDiscarded();
    AdvanceTimeTask::Execute(board, hero, belt);
    if (hero != nullptr)
    {
        RestBuffs(*hero);
    }
    const auto cells = board->SafeNonNullTiles();
    for (const auto& cellTile : cells)
    {
        if (Monster* monster = cellTile->AsMonster())
        {
            RestBuffs(*monster);
        }
    }
    Effect::NotifyTileDiscarded(tile.get());
    engine::SceneObject* view = TaskRoutines::ViewObject(*tile);
    TopBarPresenter& topBar = TopBarPresenter::Get();
    AddCoinsWithAnimationTask::Execute(HeroUtil::GoldFromDiscard(tile.get()), hero, view,
                                       topBar.GoldIcon(), nullptr);
    const int health = HeroUtil::HealthFromDiscard(tile.get());
    for (int i = 0; i < health; ++i)
    {
        ShowFlyingSpriteTask::Execute(CORE_UI_BUNDLE, CoreUiAssetsLoader::ICON_HEALTH, view,
                                      topBar.HealthDisplay(), static_cast<float>(HEART_STAGGER * i),
                                      nullptr, nullptr);
    }
    if (hero != nullptr)
    {
        HealTask::Execute(hero, health, nullptr, std::string());
    }
    ProcessorPipeline::Instance().OnTileDiscarded(tile.get());
    const std::string channel = engine::NewGuid();
    auto spider = std::make_shared<SpiderPickUpTileTask>(tile, true);
    spider->SetChannel(channel);
    Timeline::Instance().QueueAction(spider);
    auto deal = std::make_shared<SpawnNextTileTask>(&dungeon->DungeonDeck, board, cell, true);
    deal->SetChannel(channel);
    Timeline::Instance().QueueAction(deal);
    co_await engine::NextFrame{};
    task->NotifyCompletion();
}

} // namespace game
