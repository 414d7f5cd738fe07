#include "tasks/EndMonsterBattleTask.h"

#include "audio/MusicManager.h"
#include "core/ActionTask.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/Log.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/ProviderShortcuts.h"
#include "model/Trait.h"
#include "model/ViewSync.h"
#include "presenters/BattleAnimations.h"
#include "presenters/BattleScene.h"
#include "presenters/DungeonHud.h"
#include "presenters/MonsterTraitViews.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltUtil.h"
#include "rules/ExhaustedItemManager.h"

#include <exception>
#include <string>

namespace game
{
namespace
{

void QueueTopBarReturn()
{
    Timeline::Instance().QueueAction([] { DungeonHud::Get().ShowTopBar(); });
}

// The screen must leave the UI stack before it closes, whichever way the battle ended.
void CloseBattleScreen()
{
    BattleScene* scene = BattleScene::Current();
    if (scene == nullptr)
    {
        return;
    }
    // A screen opened during the battle (a draft) may still be on top of it.
    UiStackManager::Remove(UiStackManager::MAIN_UI_CHANNEL, scene);
    BattleScene::Close();
}

} // namespace

EndMonsterBattleTask::EndMonsterBattleTask(Monster* monster)
    : _monster(monster != nullptr ? std::static_pointer_cast<Monster>(monster->shared_from_this())
                                  : nullptr)
{
}

void EndMonsterBattleTask::Play()
{
    try
    {
        Execute(_monster.get());
    }
    catch (const std::exception& error)
    {
        engine::Log::Warning(std::string("exception in end monster battle ") + error.what());
        QueueTopBarReturn();
        MusicManager::Instance().StopBattleOverlay();
        CloseBattleScreen();
    }
    MonsterTraitViews::Get().DismissAttackPattern();
    NotifyCompletion();
}

void EndMonsterBattleTask::Execute(Monster* monster)
{
    if (monster == nullptr)
    {
        return;
    }
    engine::Log::Info("Ending battle vs " + monster->Id);
    Provider* provider =
        monster->Provider != nullptr ? monster->Provider : &GlobalProvider::Provider();
    DungeonHud::Get().HidePerkBar();
    BeltUtil::DeselectTilesThatRequireConfirmation();
    MonsterTraitViews& monsterViews = MonsterTraitViews::Get();
    monsterViews.EnableShowInfoOnTap(*monster, false);
    monster->Block = 0;
    monster->CurrentAttack = nullptr;
    SyncViewOf(*monster);
    if (monster->GetView() != nullptr)
    {
        MonsterTraitViews::Get().ShowStunned(*monster, false);
    }
    QueueTopBarReturn();
    MusicManager::Instance().StopBattleOverlay();
    if (BattleScene* scene = BattleScene::Current())
    {
        scene->HideHeroCard();
        scene->HideCancelButton();
        scene->HideFightButton();
    }
    DungeonState* dungeon = ProviderDungeon(provider);
    Monster* battleMonster =
        dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
    BattleAnimations& marks = BattleAnimations::Get();
    marks.ShowDeathIndicator(*monster, false);
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        marks.ShowDeathIndicator(*dungeon->Hero, false);
        // A blow that ended the battle left the fighter's attack badge where it landed; the
        // hero's card and a minion that fought come back to the next battle with theirs.
        const ActiveHeroManager* fighters =
            provider != nullptr ? provider->Get<ActiveHeroManager>() : nullptr;
        marks.ReshowAttackIcon(*dungeon->Hero, fighters != nullptr
                                                   ? static_cast<Unit*>(fighters->ActiveUnit)
                                                   : nullptr);
    }
    if (battleMonster != nullptr)
    {
        const auto effects = battleMonster->EffectsReadOnly();
        for (const auto& effect : effects)
        {
            effect->OnBattleEnd();
        }
    }
    if (Hero* hero = ProviderHero(provider))
    {
        for (const auto& perk : hero->SafePerks())
        {
            if (perk != nullptr && perk->Effect != nullptr)
            {
                perk->Effect->OnBattleEnd();
            }
        }
        for (const auto& buff : hero->SafeBuffList())
        {
            buff->AfterLeaveBattle();
        }
    }
    if (Belt* belt = ProviderBelt(provider))
    {
        for (const auto& minion : belt->Minions())
        {
            for (const auto& buff : minion->SafeBuffList())
            {
                buff->AfterLeaveBattle();
            }
        }
    }
    for (const auto& buff : monster->SafeBuffList())
    {
        buff->AfterLeaveBattle();
    }
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
        {
            tile->OnBattleEnd();
        }
    }
    monsterViews.HideCurrentAttack(*monster);
    BeltUtil::DeselectTilesThatRequireConfirmation();
    if (dungeon != nullptr)
    {
        dungeon->Battle = nullptr;
        if (dungeon->Belt != nullptr)
        {
            dungeon->Belt->SyncTiles();
        }
    }
    CloseBattleScreen();
    auto clear = std::make_shared<ActionTask>([] { ExhaustedItemManager::Instance().Clear(); });
    clear->SetChannel(monster->Guid);
    Timeline::Instance().QueueAction(std::move(clear));
}

} // namespace game
