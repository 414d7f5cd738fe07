#include "tasks/FleeBattleTask.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/GlobalProvider.h"
#include "core/UiStackManager.h"
#include "model/Ability.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "presenters/CombatTextPresenter.h"
#include "rules/BeltManager.h"
#include "tasks/AttackEnemyTask.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/MonsterViewActions.h"
#include "text/strings/Battle.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace game
{

void FleeBattleTask::Play()
{
    Execute(_canEnemyAttack, shared_from_this());
}

void FleeBattleTask::Execute(bool canEnemyAttack, std::shared_ptr<Task> task)
{
    CoroutineHandler::Instance().StartRoutine(StartExecute(canEnemyAttack, std::move(task)));
}

engine::Routine FleeBattleTask::StartExecute(bool canEnemyAttack, std::shared_ptr<Task> task)
{
    Provider* context = &GlobalProvider::Provider();
    // The parting blow may kill the monster, and that may end the dungeon (the journey's last
    // one ends the run at once): the flight has nothing left to do in a dungeon that is gone.
    const std::weak_ptr<const void> fledDungeon = CurrentRun::DungeonLife();
    const auto finishEarly = [&fledDungeon, &task]
    {
        if (!fledDungeon.expired())
        {
            return false;
        }
        if (task != nullptr)
        {
            task->NotifyCompletion();
        }
        return true;
    };
    if (BattleState* battle = ProviderBattle(context))
    {
        battle->IsFleeing = true;
    }
    if (BattleScene* scene = BattleScene::Current())
    {
        scene->HideFightButton();
        scene->HideCancelButton();
    }
    Effect::NotifyFlee();
    const BattleState* battle = ProviderBattle(context);
    if (canEnemyAttack && battle != nullptr && battle->Monster != nullptr)
    {
        // The monster's parting blow, with its own thorns and exhaustion rules.
        auto exchange = std::make_shared<AttackEnemyTask>(ProviderHero(context), battle->Monster,
                                                          BeltManager::Instance().CurrentBelt(),
                                                          context, false);
        // Named locals, not temporaries: g++ 12 mishandles temporaries inside a co_await
        // expression and in a coroutine's range-for.
        const Belt* belt = ProviderBelt(context);
        std::vector<std::shared_ptr<Tile>> selected;
        if (belt != nullptr)
        {
            selected = belt->SafeActiveTiles();
        }
        engine::Routine partingBlow = exchange->StartMonsterAttackSequence(std::move(selected));
        co_await partingBlow;
        exchange->ProcessEnemyDeathIfNecessary();
        co_await engine::WaitSeconds(1.0);
        if (finishEarly())
        {
            co_return;
        }
    }
    CombatTextPresenter::Get().ShowScrollingText(StringResource::Battle::Run);
    Sounds::PlaySound(Sounds::FLEE);
    if (BattleScene* scene = BattleScene::Current())
    {
        co_await scene->HeroCardLeaves();
        if (finishEarly())
        {
            co_return;
        }
    }
    if (const Belt* current = BeltManager::Instance().CurrentBelt())
    {
        const std::vector<std::shared_ptr<Tile>> active = current->SafeActiveTiles();
        for (const auto& tile : active)
        {
            const auto& effects = tile->EffectsReadOnly();
            const bool givesBlock = std::any_of(effects.begin(), effects.end(),
                                                [](const auto& e) { return e->BlockAdded() > 0; });
            if (tile->AsAbility() != nullptr && givesBlock)
            {
                ExhaustTileTask::Execute(tile.get(), ProviderBelt(context), std::string());
            }
        }
    }
    MonsterViewActions::DeselectBoardTile();
    BattleScene* scene = BattleScene::Current();
    // Even under a screen opened during the battle (a draft): a battle screen left on the
    // stack keeps the board from ever being calm again.
    UiStackManager::Remove(UiStackManager::MAIN_UI_CHANNEL, scene);
    Effect::NotifyOnAfterFlee(context);
    if (task != nullptr)
    {
        task->NotifyCompletion();
    }
}

} // namespace game
