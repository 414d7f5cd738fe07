#include "tasks/FinishDeadMonsterTask.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Log.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Monster.h"
#include "presenters/BattleScene.h"
#include "presenters/BeltPresenter.h"
#include "presenters/BoardPresenter.h"
#include "presenters/MonsterTraitViews.h"
#include "presenters/TopBarPresenter.h"
#include "rules/DungeonUtil.h"
#include "rules/Numbers.h"
#include "tasks/AddCoinsWithAnimationTask.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "tasks/ReplaceTileOnBoardTask.h"
#include "tasks/SpawnNextTileTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tasks/SpiderPickUpTileTask.h"

#include <utility>

namespace game
{
namespace
{

std::shared_ptr<Task> OnChannel(std::shared_ptr<Task> task, const std::string& channel)
{
    task->SetChannel(channel);
    return task;
}

std::shared_ptr<Task> OnChannelAction(std::function<void()> action, const std::string& channel)
{
    return OnChannel(std::make_shared<ActionTask>(std::move(action)), channel);
}

} // namespace

FinishDeadMonsterTask::FinishDeadMonsterTask(std::shared_ptr<Monster> monster, Board* board)
    : _monster(std::move(monster)), _board(board)
{
}

void FinishDeadMonsterTask::Play()
{
    Execute(_monster, _board, Channel());
    NotifyCompletion();
}

void FinishDeadMonsterTask::Execute(const std::shared_ptr<Monster>& monster, Board* board,
                                    const std::string& channel)
{
    if (monster == nullptr || board == nullptr)
    {
        return;
    }
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(
        OnChannelAction([] { Sounds::PlaySound(Sounds::COMBAT_VICTORY); }, channel));
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Board != nullptr &&
        dungeon->Board->SelectedTile == monster.get())
    {
        timeline.QueueAction(
            OnChannel(std::make_shared<DeselectSelectedTile>(monster, true), channel));
    }
    const int gold = Numbers::MonsterNumbers::GoldRewardForMonsterKill(monster.get());
    timeline.QueueAction(OnChannel(std::make_shared<AddCoinsWithAnimationTask>(
                                       gold, dungeon != nullptr ? dungeon->Hero.get() : nullptr,
                                       nullptr, TopBarPresenter::Get().GoldIcon()),
                                   channel));
    const int cell = board->IndexOfTile(monster.get());
    engine::Log::Info("just killed a " + monster->Id + " in position " + std::to_string(cell));
    if (monster->GetView() != nullptr)
    {
        MonsterTraitViews::Get().ShowStunned(*monster, false);
    }

    const std::shared_ptr<Tile> newTile =
        Effect::GetTileToCreateInPlaceOfDeadMonster(monster.get());
    // The last monster of a dungeon is removed even when a tile is offered in its place; the
    // offer still keeps the board from settling and refilling.
    if (newTile == nullptr || DungeonUtil::IsCurrentDungeonCompleted())
    {
        timeline.QueueAction(OnChannel(
            std::make_shared<RemoveTileFromBoardTask>(monster, board, false, false), channel));
    }
    else
    {
        // The replacement needs its view before the replace task runs: that task only shows a
        // tile that has one, and a tile without a view would lie on the board unseen.
        BoardPresenter::Get().CreateTileView(*newTile);
        SpawnTileOnBoardTask::AddTileBehaviors(*newTile);
        auto replace = OnChannel(
            ReplaceTileOnBoardTask::AsAsyncTask(monster->Provider, newTile, monster), channel);
        timeline.InsertNextAction(std::move(replace));
    }
    Effect::NotifyOnMonsterDeath(monster.get());
    if (newTile != nullptr)
    {
        timeline.QueueAction(
            OnChannel(std::make_shared<SpiderPickUpTileTask>(monster, false), channel));
    }
    else
    {
        timeline.QueueAction(
            OnChannel(std::make_shared<SpiderPickUpTileTask>(monster, true), channel));
        if (dungeon != nullptr && cell >= 0)
        {
            timeline.QueueAction(OnChannel(
                std::make_shared<SpawnNextTileTask>(&dungeon->DungeonDeck, board, cell, true),
                channel));
        }
    }
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->MonstersDefeated += 1;
    }
    BattleScene* scene = BattleScene::Current();
    // Even under a screen opened during the battle (a draft): a battle screen left on the
    // stack keeps the board from ever being calm again.
    UiStackManager::Remove(UiStackManager::MAIN_UI_CHANNEL, scene);
    BeltPresenter::Get().ShowHeroBelt();
}

} // namespace game
