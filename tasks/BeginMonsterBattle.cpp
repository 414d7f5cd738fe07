#include "tasks/BeginMonsterBattle.h"

#include "audio/MusicManager.h"
#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "model/Attack.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Catalogue.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/ProviderShortcuts.h"
#include "model/ViewSync.h"
#include "presenters/BattleAnimations.h"
#include "presenters/BattleScene.h"
#include "presenters/DungeonHud.h"
#include "presenters/MonsterTraitViews.h"
#include "rules/ActiveHeroManager.h"
#include "rules/DeathPredictor.h"
#include "tasks/ApplyBuffTask.h"
#include "tasks/BattleRoutines.h"
#include "tasks/FleeBattleTask.h"
#include "tasks/MonsterViewActions.h"

#include <utility>

namespace game
{
namespace
{

void InstallButtonActions(BattleScene& scene)
{
    scene.FleeAction = []
    {
        const BattleState* battle = ProviderBattle(&GlobalProvider::Provider());
        if (battle != nullptr && battle->IsFleeing)
        {
            return;
        }
        Sounds::PlaySound(Sounds::FLEE_BUTTON_CLICK);
        if (BattleScene* current = BattleScene::Current())
        {
            current->HideCancelButton();
        }
        Timeline::Instance().QueueAction(std::make_shared<FleeBattleTask>());
    };
    scene.CancelAction = []
    {
        Sounds::PlaySound(Sounds::TILE_PUT_DOWN);
        UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL);
    };
}

} // namespace

BeginMonsterBattle::BeginMonsterBattle(Monster* monster, Provider* provider)
    : _monster(monster != nullptr ? std::static_pointer_cast<Monster>(monster->shared_from_this())
                                  : nullptr),
      _provider(provider)
{
}

void BeginMonsterBattle::Play()
{
    Execute(_monster.get(), _provider, shared_from_this());
}

void BeginMonsterBattle::Execute(Monster* monster, Provider* provider, std::shared_ptr<Task> parent)
{
    auto shared = monster != nullptr
                      ? std::static_pointer_cast<Monster>(monster->shared_from_this())
                      : nullptr;
    BattleRoutines::SceneHost().StartRoutine(
        StartExecute(std::move(shared), provider, std::move(parent)));
}

engine::Routine BeginMonsterBattle::StartExecute(std::shared_ptr<Monster> monster,
                                                 Provider* provider, std::shared_ptr<Task> parent)
{
    DungeonState* dungeon = ProviderDungeon(provider);
    if (monster == nullptr || dungeon == nullptr)
    {
        if (parent != nullptr)
        {
            parent->NotifyCompletion();
        }
        co_return;
    }
    dungeon->Battle = std::make_unique<BattleState>();
    dungeon->Battle->Monster = monster.get();
    // The pattern restarts from the catalogue's definition; the position in it survives.
    if (auto fresh = Catalogue::Get().MonsterById(monster->Id, provider))
    {
        monster->Attacks = fresh->Attacks;
        Catalogue::Get().FinishMonster(*monster);
    }
    Effect::ApplyModifyMonsterAttack(provider, monster.get(), monster->CurrentAttack.get());
    DungeonHud& hud = DungeonHud::Get();
    hud.ShowPerkBar();
    monster->Block = 0;
    // A tap on the monster now opens its notes; picking it again is refused while the battle
    // lasts (the board's taps sit the battle out).
    MonsterTraitViews::Get().EnableShowInfoOnTap(*monster, true);
    BattleScene& scene = BattleScene::Open();
    // Dismissed before the hero's first strike, the screen puts the monster back on its cell,
    // which ends the battle.
    scene.DismissAction = [] { MonsterViewActions::DeselectBoardTile(); };
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, &scene);
    hud.DismissTopBar();
    MusicManager::Instance().StartBattleOverlay();
    monster->SyncCurrentAttack();
    BattleAnimations::Get().MonsterStepsForward(*monster);
    co_await engine::WaitSeconds(0.2);

    ActiveHeroManager& activeUnits = ActiveHeroManager::Instance();
    activeUnits.UpdateActiveUnit(dungeon->Hero.get());
    if (dungeon->Hero != nullptr)
    {
        scene.ShowHeroCard(*dungeon->Hero);
    }
    activeUnits.UpdateActiveUnit(ProviderHero(provider));
    InstallButtonActions(scene);
    co_await BattleAnimations::Get().MonsterTakesItsPlace(*monster);
    // A run left while the monster stepped over has no battle to go on with.
    if (ProviderDungeon(provider) != dungeon || dungeon->Battle == nullptr ||
        dungeon->Battle->Monster.get() != monster.get())
    {
        if (parent != nullptr)
        {
            parent->NotifyCompletion();
        }
        co_return;
    }

    for (const auto& buff : monster->StartingBuffs)
    {
        ApplyBuffTask::Execute(monster.get(), buff);
    }
    // Only the first battle with this monster gets them.
    monster->StartingBuffs.clear();
    scene.ShowCancelButton();
    MonsterTraitViews::Get().ShowCurrentAttack(*monster);
    if (dungeon->Belt != nullptr)
    {
        dungeon->Belt->SyncTiles();
    }
    const auto specials = monster->SafeSpecials();
    for (const auto& special : specials)
    {
        special->OnBattleBegin();
    }
    for (const auto& special : specials)
    {
        monster->Block += special->BlockAdded();
    }
    SyncViewOf(*monster);
    if (dungeon->Hero != nullptr)
    {
        SyncViewOf(*dungeon->Hero);
    }
    Effect::NotifyOnBattleBegin(provider);
    scene.ShowFightButton();
    DeathPredictor::SyncBattle(&GlobalProvider::Provider());
    scene.isIntroAnimationCompleted = true;
    if (parent != nullptr)
    {
        parent->NotifyCompletion();
    }
}

} // namespace game
