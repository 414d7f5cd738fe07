#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/Minion.h"
#include "model/Trait.h"
#include "presenters/DungeonHud.h"
#include "presenters/headless/HeadlessDungeonHud.h"
#include "rules/ExhaustedItemManager.h"
#include "rules/ProcessorPipeline.h"
#include "tests/effects/engine/RecordingDungeon.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAreArray;

// "name.event" for each name, in order.
std::vector<std::string> Heard(const std::string& event, std::initializer_list<const char*> names)
{
    std::vector<std::string> heard;
    for (const char* name : names)
    {
        heard.push_back(std::string(name) + "." + event);
    }
    return heard;
}

std::vector<std::string> Then(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
    {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class BroadcastTest;
using Step = std::function<void(BroadcastTest&)>;

struct Case
{
    const char* name;
    Step arrange;
    Step raise;
    std::vector<std::string> expected;
};

class RecordingBuff final : public Buff
{
public:
    explicit RecordingBuff(std::vector<std::string>* journal) : _journal(journal) {}
    void OnMinionSummoned(Minion*, Tile*) override
    {
        _journal->push_back("heroBuff.OnMinionSummoned");
    }

private:
    std::vector<std::string>* _journal;
};

// The dungeon's heads-up display, noting when the game information widget re-reads the run.
class RecordingHud final : public HeadlessDungeonHud
{
public:
    explicit RecordingHud(std::vector<std::string>* journal) : _journal(journal) {}
    void SyncGameInfo() override { _journal->push_back("hud.SyncGameInfo"); }

private:
    std::vector<std::string>* _journal;
};

class BroadcastTest : public RecordingDungeon, public ::testing::WithParamInterface<Case>
{
public:
    void TearDown() override
    {
        DungeonHud::Slot::Install(nullptr);
        RecordingDungeon::TearDown();
    }
    void WatchTheHud() { DungeonHud::Slot::Install(std::make_unique<RecordingHud>(&journal)); }

    using RecordingDungeon::belt0;
    using RecordingDungeon::belt2;
    using RecordingDungeon::board0;
    using RecordingDungeon::board8;
    using RecordingDungeon::deck0;
    using RecordingDungeon::deckMonster;
    using RecordingDungeon::Dungeon;
    using RecordingDungeon::FightM4;
    using RecordingDungeon::journal;
    using RecordingDungeon::m4;
    using RecordingDungeon::Meta;
    using RecordingDungeon::Recorder;
    using RecordingDungeon::RecordingMonster;
    using RecordingDungeon::RecordingTile;
    using RecordingDungeon::subDungeon;
    using RecordingDungeon::TheHero;

    Provider* Locator() { return &RunProvider(); }
    // A tile on neither the board nor the belt.
    std::shared_ptr<Tile> Loose(const std::string& name) { return RecordingTile(name); }
    void EndDungeon() { CurrentRun::Instance().SetDungeonState(nullptr); }
    void GiveM4AnAttackWithAnEffect()
    {
        auto attack = std::make_shared<Attack>();
        auto detail = std::make_shared<AttackDetail>();
        detail->Effect = Recorder("detail");
        attack->AddDetail(detail);
        attack->AddDetail(std::make_shared<AttackDetail>());
        m4->CurrentAttack = attack;
    }
    void GiveTheRunHeroAPerk()
    {
        Meta().Hero = std::make_unique<Hero>();
        auto perk = std::make_shared<Trait>();
        perk->Effect = Recorder("runPerk");
        Meta().Hero->Perks.push_back(perk);
    }

    std::shared_ptr<Tile> loose;
    std::shared_ptr<Monster> deadMonster;
    std::vector<std::shared_ptr<void>> keep;
};

TEST_P(BroadcastTest, ReachesItsHoldersInOrder)
{
    const Case& c = GetParam();
    if (c.arrange)
    {
        c.arrange(*this);
    }
    journal.clear();
    c.raise(*this);
    EXPECT_THAT(journal, ElementsAreArray(c.expected));
}

const Step NOTHING;

const std::vector<Case> TILE_EVENTS = {
    {"OtherTileAcquired", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyOnOtherTileAcquired(t.belt0.get()); },
     Then({Heard("OnOtherTileAcquired", {"perk1", "perk2"}),
           Heard("TileAcquiredAction", {"global1", "global2"}),
           Heard("OnOtherTileAcquired", {"run"}), Heard("TileAcquiredAction", {"belt0"}),
           Heard("OnOtherTileAcquired",
                 {"board0", "m4", "board8", "deck0", "deckMonster", "belt0", "belt2"})})},
    {"BeforeAcquired", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyBeforeAcquired(t.Locator(), t.belt0.get()); },
     Heard("OnBeforeAcquired", {"belt0", "perk1", "perk2"})},
    {"TileDiscardedFromTheBoard", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTileDiscarded(t.board0.get()); },
     Heard("OnTileDiscarded",
           {"m4special", "perk1", "perk2", "board0", "m4", "board8", "deckMonsterspecial", "belt0",
            "belt2", "global1", "global2", "special"})},
    {"TileDiscardedOffTheBoard", [](BroadcastTest& t) { t.loose = t.Loose("loose"); },
     [](BroadcastTest& t) { Effect::NotifyTileDiscarded(t.loose.get()); },
     Heard("OnTileDiscarded",
           {"m4special", "perk1", "perk2", "board0", "m4", "board8", "loose", "deckMonsterspecial",
            "belt0", "belt2", "global1", "global2", "special"})},
    {"AddedToDungeonHearsABoardTileOnceAtItsFirstPlace", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyOnAddedToDungeon(t.board0.get()); },
     Then({Heard("TileAddedToDungeon", {"global1", "global2"}),
           Heard("OnAddedToDungeon", {"perk1", "perk2"}),
           Heard("OnAddedToDungeon",
                 {"board0", "run", "special", "belt0", "belt2", "m4", "board8"})})},
    {"AddedToDungeonCollectsAMonstersSpecials", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyOnAddedToDungeon(t.m4.get()); },
     Then({Heard("TileAddedToDungeon", {"global1", "global2"}),
           Heard("OnAddedToDungeon", {"perk1", "perk2"}),
           Heard("OnAddedToDungeon",
                 {"m4", "m4special", "run", "special", "belt0", "belt2", "board0", "board8"})})},
    {"TileAddedViaReplace", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTileAddedViaReplace(t.board0.get()); },
     Heard("OnTileAddedViaReplace", {"run"})},
    {"TileSelectedOnBoard", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTileSelectedOnBoard(t.board0.get()); },
     Heard("TileSelectedOnBoardAction", {"board0", "m4", "board8", "global1", "global2"})},
    {"TileUnselectedOnBoard", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTileUnselectedOnBoard(t.board0.get()); },
     Heard("TileUnselectedOnBoardAction", {"global1", "global2"})},
    {"PreGravity", NOTHING, [](BroadcastTest& t) { Effect::NotifyPreGravity(t.Locator()); },
     Heard("OnPreGravity", {"board0", "m4", "board8"})},
    {"BeforePushTile", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyBeforePushTile(t.Locator(), t.board8.get()); },
     Heard("OnBeforePushTile", {"board0", "m4", "board8"})},
    {"AfterPushTile", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyAfterPushTile(t.Locator(), t.board8.get()); },
     Heard("OnAfterPushTile", {"board0", "m4", "board8"})},
    {"ReplacedTileInRowSkipsTheOldAndTheNewTile", NOTHING,
     [](BroadcastTest& t)
     { Effect::NotifyReplacedTileInRow(t.Locator(), t.board0.get(), t.board8.get()); },
     Heard("OnTileReplacedInRow", {"m4", "perk1", "perk2"})},
    {"ThisTileRemovedFromBoard", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyThisTileRemovedFromBoard(t.board0.get()); },
     Heard("OnThisTileRemovedFromBoard", {"board0"})},
    {"OtherTileRemovedFromBoard", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyOtherTileRemovedFromBoard(t.Locator(), t.board0.get()); },
     Heard("OnOtherTileRemovedFromBoard", {"perk1", "perk2", "run"})},
    {"OtherTileRemovedFromBeltSkipsTheRemovedTile", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyOtherTileRemovedFromBelt(t.belt0.get()); },
     Heard("OnOtherTileRemovedFromBelt", {"belt2", "perk1", "perk2"})},
    {"OtherTileRemovedFromBeltInBattle", [](BroadcastTest& t) { t.FightM4(); },
     [](BroadcastTest& t) { Effect::NotifyOtherTileRemovedFromBelt(t.belt0.get()); },
     Heard("OnOtherTileRemovedFromBelt", {"belt2", "perk1", "perk2", "m4special"})},
    {"TileReplacedInInventory", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTileReplacedInInventory(t.belt0.get()); },
     Heard("OnReplaceTileInInventory", {"perk1", "perk2"})},
    {"TileActivationChange", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTileActivationChange(t.belt2.get()); },
     Heard("OnTileActivationChange", {"belt0", "belt2"})},
    {"TileEquippedOutOfBattle", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTileEquipped(t.belt2.get(), true); },
     Heard("OnTileEquipped", {"belt0", "belt2"})},
    {"TileEquippedInBattleReachesTheMonsterFirst", [](BroadcastTest& t) { t.FightM4(); },
     [](BroadcastTest& t) { Effect::NotifyTileEquipped(t.belt2.get(), false, t.Locator()); },
     Heard("OnTileEquipped", {"m4", "belt0", "belt2"})},
    {"TileRecharged", NOTHING, [](BroadcastTest& t) { Effect::NotifyTileRecharged(t.belt0.get()); },
     Heard("OnTileRecharged", {"belt0", "belt2"})},
    {"DepletedTileStillInTheBelt", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyDepleted(t.Locator(), t.belt0.get()); },
     Heard("OnDepleted", {"belt0", "belt2", "perk1", "perk2"})},
    {"DepletedTileNoLongerInTheBelt", [](BroadcastTest& t) { t.loose = t.Loose("loose"); },
     [](BroadcastTest& t) { Effect::NotifyDepleted(t.Locator(), t.loose.get()); },
     Heard("OnDepleted", {"belt0", "belt2", "loose", "perk1", "perk2"})},
    {"DepletedWithoutALocator",
     NOTHING,
     [](BroadcastTest& t) { Effect::NotifyDepleted(nullptr, t.belt0.get()); },
     {}},
    {"DurabilityRestored",
     [](BroadcastTest& t)
     {
         auto item = t.RecordingTile<Item>("item");
         t.keep.push_back(item);
         t.loose = item;
     },
     [](BroadcastTest& t) { Effect::NotifyOnDurabilityRestored(t.loose->AsItem()); },
     Heard("OnDurabilityRestored", {"item"})},
    {"Targeted", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyOnTargeted(t.m4.get(), t.belt0.get()); },
     Heard("OnTargeted",
           {"board0", "m4", "board8", "belt0", "belt2", "perk1", "perk2", "global1", "global2"})},
    {"AbilityUsed", [](BroadcastTest& t) { t.loose = t.RecordingTile<Ability>("ability"); },
     [](BroadcastTest& t) { Effect::NotifyOnAbilityUsed(t.loose->AsAbility()); },
     Heard("OnAbilityUsedAnywhere",
           {"board0", "m4", "board8", "belt0", "belt2", "deck0", "deckMonster"})},
    {"TileUsed", NOTHING, [](BroadcastTest& t) { Effect::NotifyTileUsed(t.board0.get()); },
     Heard("OnTileUsed", {"global1", "global2"})},
    {"TrapTriggeredHearsAnEffectTwiceWhenItIsHeldTwice",
     [](BroadcastTest& t) { t.board8->AddEffect(t.Dungeon().GlobalEffects.front()); },
     [](BroadcastTest& t) { Effect::NotifyTrapTriggered(t.Locator(), t.board0.get()); },
     Heard("OnTrapTriggered", {"board0", "m4", "board8", "global1", "global1", "global2"})},
    {"TrapArmed", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTrapArmed(t.Locator(), t.board0.get()); },
     Heard("OnTrapArmed", {"global1", "global2"})},
};

const std::vector<Case> BATTLE_EVENTS = {
    {"BattleBeginGivesHooksToPerksAndBeltAndCallbacksToTheRest",
     [](BroadcastTest& t) { t.FightM4(); },
     [](BroadcastTest& t) { Effect::NotifyOnBattleBegin(t.Locator()); },
     Then({Heard("OnBattleBegin", {"perk1", "perk2"}),
           Heard("OnBattleBeginAction", {"global1", "global2", "m4special", "m4"}),
           Heard("OnBattleBegin", {"belt0", "belt2"})})},
    {"HeroBeganAttackReachesOnlySelectedBeltTiles", [](BroadcastTest& t) { t.FightM4(); },
     [](BroadcastTest& t) { Effect::NotifyHeroBeganAttack(t.Locator()); },
     Heard("OnHeroBeganAttack", {"belt2", "perk1", "perk2", "global1", "global2"})},
    {"HeroFinishedAttack", [](BroadcastTest& t) { t.FightM4(); },
     [](BroadcastTest&) { Effect::NotifyHeroFinishedAttack(); },
     Heard("OnHeroFinishedAttack", {"perk1", "perk2", "belt2", "global1", "global2"})},
    {"MonsterBeginAttackReachesTheAttacksOwnEffects",
     [](BroadcastTest& t)
     {
         t.GiveM4AnAttackWithAnEffect();
         t.FightM4();
     },
     [](BroadcastTest& t) { Effect::NotifyMonsterBeginAttack(t.Locator()); },
     Heard("OnMonsterBeginAttack", {"m4special", "detail"})},
    {"MonsterBeginAttackOutOfBattle",
     NOTHING,
     [](BroadcastTest& t) { Effect::NotifyMonsterBeginAttack(t.Locator()); },
     {}},
    {"AfterEnemyAttack", [](BroadcastTest& t) { t.FightM4(); },
     [](BroadcastTest& t) { Effect::NotifyOnAfterEnemyAttack(t.m4.get()); },
     Heard("AfterEnemyAttackAction", {"belt2", "perk1", "perk2"})},
    {"AfterAttackPhaseGivesTheHookToPerksOnly", [](BroadcastTest& t) { t.FightM4(); },
     [](BroadcastTest&) { Effect::NotifyOnAfterAttackPhase(); },
     Then({Heard("OnAfterAttackPhase", {"perk1", "perk2"}),
           Heard("AfterAttackPhaseAction", {"global1", "global2", "m4special", "belt2"})})},
    {"ParryWillOccur", NOTHING, [](BroadcastTest&) { Effect::NotifyParryWillOccur(); },
     Heard("ParryWillOccurAction", {"global1", "global2"})},
    {"Parry", NOTHING, [](BroadcastTest&) { Effect::NotifyOnParry(); },
     Heard("OnParryAction", {"belt0", "belt2", "global1", "global2", "perk1", "perk2"})},
    {"AttackBlocked", NOTHING, [](BroadcastTest&) { Effect::NotifyOnAttackBlocked(); },
     Heard("OnAttackBlocked", {"perk1", "perk2"})},
    {"FatalDamageCallsAnEffectHeldTwiceOnce",
     [](BroadcastTest& t) { t.belt0->AddEffect(t.TheHero().Perks.front()->Effect); },
     [](BroadcastTest& t) { Effect::NotifyFatalDamage(t.Locator()); },
     Heard("OnFatalDamage", {"belt0", "perk1", "belt2", "perk2"})},
    {"Overheal", NOTHING, [](BroadcastTest& t) { Effect::NotifyOverheal(t.Locator(), 3); },
     Heard("OnOverheal", {"perk1", "perk2", "belt0", "belt2"})},
    {"OverhealWithoutALocator",
     NOTHING,
     [](BroadcastTest&) { Effect::NotifyOverheal(nullptr, 3); },
     {}},
    {"Healed", NOTHING, [](BroadcastTest& t) { Effect::NotifyOnHealed(&t.TheHero(), 2); },
     Heard("OnHealedAction", {"global1", "global2", "belt0", "belt2"})},
    {"BuffAppliedToHero", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyBuffAppliedToHero(&t.TheHero(), nullptr); },
     Heard("OnBuffAppliedToHero",
           {"belt0", "belt2", "board0", "m4", "board8", "global1", "global2"})},
    {"BuffRemovedFromHero", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyBuffRemovedFromHero(&t.TheHero(), nullptr); },
     Heard("OnBuffRemovedFromHero", {"belt0", "belt2", "board0", "m4", "board8"})},
    {"BuffAppliedToMonster", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyBuffAppliedToMonsterAction(t.m4.get(), nullptr); },
     Heard("OnBuffAppliedToMonsterAction",
           {"global1", "global2", "belt0", "belt2", "perk1", "perk2"})},
    {"BuffRemovedFromMonster", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyOnBuffRemovedFromMonster(t.m4.get(), nullptr); },
     Heard("OnBuffRemovedFromMonster", {"global1", "global2"})},
    {"PoisonReachesOnlyTheDungeonWideEffects", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyPoisoned(t.m4.get()); },
     Heard("OnPoisoned", {"global1", "global2"})},
    {"BurnReachesTheBoardAndTheBeltToo", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyBurned(t.m4.get()); },
     Heard("OnBurned", {"global1", "global2", "board0", "m4", "board8", "belt0", "belt2"})},
    {"FreezeReachesOnlyTheDungeonWideEffects", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyFrozen(t.m4.get()); },
     Heard("OnFrozen", {"global1", "global2"})},
    {"DeathOfAMonsterOnTheBoard",
     [](BroadcastTest& t)
     {
         ProcessorPipeline::Instance().AddProcessor(
             std::make_shared<RecordingProcessor>(&t.journal));
         t.WatchTheHud();
     },
     [](BroadcastTest& t) { Effect::NotifyOnMonsterDeath(t.m4.get()); },
     Then(
         {{"m4special.OnMonsterDeath", "m4special.OnMonsterDeathAction"},
          Heard("OnMonsterDeath", {"deckMonsterspecial", "run", "perk1", "perk2"}),
          {"global1.OnMonsterDeathAction", "global1.OnMonsterDeath", "global2.OnMonsterDeathAction",
           "global2.OnMonsterDeath", "processor.OnMonsterDefeated"},
          Heard("OnMonsterDeath", {"belt0", "belt2", "board0", "m4", "board8"}),
          {"hud.SyncGameInfo"}})},
    {"DeathOfAMonsterAlreadyOffTheBoardWalksTheUsedTilesOnce",
     [](BroadcastTest& t)
     {
         t.deadMonster = t.RecordingMonster("dead");
         t.loose = t.Loose("spent");
         ExhaustedItemManager::Instance().NotifyTileExhausted(t.belt0);
         ExhaustedItemManager::Instance().NotifyTileExhausted(t.loose);
     },
     [](BroadcastTest& t) { Effect::NotifyOnMonsterDeath(t.deadMonster.get()); },
     Then({{"m4special.OnMonsterDeath", "m4special.OnMonsterDeathAction",
            "deadspecial.OnMonsterDeath", "deadspecial.OnMonsterDeathAction", "dead.OnMonsterDeath",
            "dead.OnMonsterDeathAction"},
           Heard("OnMonsterDeath", {"deckMonsterspecial", "run", "perk1", "perk2"}),
           {"global1.OnMonsterDeathAction", "global1.OnMonsterDeath",
            "global2.OnMonsterDeathAction", "global2.OnMonsterDeath"},
           Heard("OnMonsterDeath", {"belt0", "belt2", "board0", "m4", "board8", "spent"})})},
    {"MinionSummonedReachesTheHerosBuffsFirst",
     [](BroadcastTest& t) { t.TheHero().ApplyBuff(std::make_shared<RecordingBuff>(&t.journal)); },
     [](BroadcastTest&) { Effect::NotifyMinionSummoned(nullptr, nullptr); },
     Then({{"heroBuff.OnMinionSummoned"}, Heard("OnMinionSummoned", {"belt0", "belt2"})})},
    {"MinionDied", NOTHING, [](BroadcastTest&) { Effect::NotifyMinionDied(nullptr); },
     Heard("OnMinionDied", {"belt0", "belt2"})},
    {"CompanionLeveled", NOTHING, [](BroadcastTest&) { Effect::NotifyOnCompanionLeveled(nullptr); },
     Heard("OnCompanionLeveled", {"global1", "global2"})},
    {"Flee", NOTHING, [](BroadcastTest&) { Effect::NotifyFlee(); },
     Heard("FleeAction", {"global1", "global2", "perk1", "perk2", "belt0", "belt2"})},
    {"AfterFlee", NOTHING, [](BroadcastTest& t) { Effect::NotifyOnAfterFlee(t.Locator()); },
     Heard("OnAfterFlee", {"belt0", "belt2"})},
    {"ActiveHeroSwitched", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyActiveHeroSwitched(t.Locator()); },
     Heard("OnActiveHeroSwitched", {"belt0", "belt2"})},
    {"AboutToTransform", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyAboutToTransform(t.Locator(), "Wolf"); },
     Heard("OnAboutToTransform", {"perk1", "perk2"})},
    {"Transformed", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTransformed(t.Locator(), "Wolf"); },
     Heard("OnTransformed", {"perk1", "perk2", "board0", "m4", "board8"})},
};

const std::vector<Case> RUN_EVENTS = {
    {"BeginRun", NOTHING, [](BroadcastTest& t) { Effect::NotifyBeginRun(t.Locator()); },
     Heard("OnBeginRun", {"run"})},
    {"DungeonStartedGivesPerksTheHookBeforeTheCallbackAndSpecialsNothing", NOTHING,
     [](BroadcastTest&) { Effect::NotifyOnDungeonStarted(); },
     Then({Heard("OnDungeonStarted", {"perk1", "perk2"}),
           Heard("DungeonStartedAction",
                 {"perk1", "perk2", "m4", "deckMonster", "global1", "global2", "special"}),
           Heard("OnDungeonStarted", {"run"})})},
    {"DungeonDeckCreated", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyOnDungeonDeckCreated(t.Dungeon().DungeonDeck); },
     Heard("OnDungeonDeckCreated", {"run"})},
    {"BeforeDeckEmptied", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyOnBeforeDeckEmptied(t.Locator()); },
     Heard("OnBeforeDeckEmptied", {"run"})},
    {"DungeonComplete", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyDungeonComplete(t.subDungeon); },
     Heard("OnDungeonCompletedAction", {"board0", "m4", "board8", "global1", "global2", "run"})},
    {"DungeonVictorious", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyDungeonVictorious(t.subDungeon); },
     Heard("DungeonVictoriousAction", {"run"})},
    {"PlayerDeath", NOTHING, [](BroadcastTest&) { Effect::NotifyPlayerDeath(); },
     Heard("OnPlayerDeathAction", {"board0", "m4", "board8", "global1", "global2", "run"})},
    {"GoldUpdatedReachesTheRunBeforeThePerksThenTheShownScore",
     [](BroadcastTest& t) { t.WatchTheHud(); },
     [](BroadcastTest&) { Effect::NotifyGoldUpdated(-3); },
     Then({Heard("OnGoldUpdatedAction", {"belt0", "belt2", "run", "perk1", "perk2"}),
           {"hud.SyncGameInfo"}})},
    {"EnteredShop", NOTHING, [](BroadcastTest&) { Effect::NotifyEnteredShop(); },
     Heard("OnEnteredShop", {"run"})},
    {"TilePurchasedInShop", NOTHING,
     [](BroadcastTest& t) { Effect::NotifyTilePurchasedInShop(t.deck0.get()); },
     Heard("TilePurchasedInShopAction", {"run"})},
    {"ShowTreasure", NOTHING, [](BroadcastTest&) { Effect::NotifyShowTreasure(); },
     Heard("OnShowTreasureAction", {"run"})},
    {"ShowPerkSelection", NOTHING, [](BroadcastTest&) { Effect::NotifyShowPerkSelection(); },
     Heard("OnShowPerkSelection", {"run"})},
    {"PerkAcquiredReachesTheRunHerosPerksBetweenDungeons",
     [](BroadcastTest& t)
     {
         t.GiveTheRunHeroAPerk();
         t.EndDungeon();
     },
     [](BroadcastTest&) { Effect::NotifyPerkAcquired(nullptr); },
     Heard("PerkAcquiredAction", {"runPerk", "run"})},
    {"HeroChosen", NOTHING, [](BroadcastTest&) { Effect::NotifyHeroChosen(nullptr); },
     Heard("OnChooseHeroAction", {"run"})},
    {"VisitHeroSelection", NOTHING, [](BroadcastTest&) { Effect::NotifyVisitHeroSelection(); },
     Heard("OnVisitHeroSelection", {"run"})},
    {"ContinueToNextDungeon", NOTHING,
     [](BroadcastTest&) { Effect::NotifyContinueToNextDungeon(); },
     Heard("OnContinueToNextDungeon", {"run"})},
    {"ErrorUiShown", NOTHING, [](BroadcastTest&) { Effect::NotifyOnErrorUiShown(); },
     Heard("OnErrorUiShownAction", {"run"})},
    {"ErrorUiShownWithoutARunDoesNothing",
     [](BroadcastTest&) { CurrentRun::ClearDungeonState(); },
     [](BroadcastTest&) { Effect::NotifyOnErrorUiShown(); },
     {}},
    {"SceneNavigation", NOTHING, [](BroadcastTest&) { Effect::NotifyOnSceneNavigation(); },
     Heard("OnSceneNavigationAction", {"global1", "global2", "run"})},
    {"GameResumeReachesEveryHolderOnce", NOTHING,
     [](BroadcastTest&) { Effect::NotifyGameResume(); },
     Heard("OnGameResumeAction", {"board0", "m4", "board8", "belt0", "belt2", "global1", "global2",
                                  "run", "perk1", "perk2"})},
    {"FastAnimationToggled", NOTHING,
     [](BroadcastTest&) { Effect::NotifyFastAnimationToggled(true); },
     Heard("OnFastAnimationToggled", {"run"})},
    {"BetweenDungeonsOnlyTheRunHears", [](BroadcastTest& t) { t.EndDungeon(); },
     [](BroadcastTest&) { Effect::NotifyGoldUpdated(5); }, Heard("OnGoldUpdatedAction", {"run"})},
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(TileEvents, BroadcastTest, ::testing::ValuesIn(TILE_EVENTS), CaseName);
INSTANTIATE_TEST_SUITE_P(BattleEvents, BroadcastTest, ::testing::ValuesIn(BATTLE_EVENTS), CaseName);
INSTANTIATE_TEST_SUITE_P(RunEvents, BroadcastTest, ::testing::ValuesIn(RUN_EVENTS), CaseName);

// Listeners that change the holders while a broadcast walks them: a copied list keeps hearing
// what it held when its step began.
class ChangingHoldersTest : public RecordingDungeon
{
};

TEST_F(ChangingHoldersTest, ATileTakenOffTheBoardByAnEarlierTileStillHears)
{
    Named("board0").onEvent = [this](const std::string&) { TheBoard().RemoveTile(board8.get()); };
    Effect::NotifyPreGravity(&RunProvider());
    EXPECT_THAT(journal, ::testing::Contains("board8.OnPreGravity"));
    EXPECT_EQ(TheBoard().IndexOfTile(board8.get()), -1);
}

TEST_F(ChangingHoldersTest, AnEffectRemovedFromACopiedListStillHearsThisBroadcastOnly)
{
    Named("global1").onEvent = [this](const std::string&)
    {
        auto& globals = Dungeon().GlobalEffects;
        if (globals.size() == 2)
        {
            globals.pop_back();
        }
    };
    Effect::NotifyOnHealed(&TheHero(), 1);
    Effect::NotifyOnHealed(&TheHero(), 1);
    EXPECT_THAT(journal, ElementsAreArray(Then(
                             {Heard("OnHealedAction", {"global1", "global2", "belt0", "belt2"}),
                              Heard("OnHealedAction", {"global1", "belt0", "belt2"})})));
}

TEST_F(ChangingHoldersTest, AnEffectAddedDuringABroadcastWaitsForTheNextOne)
{
    Named("run").onEvent = [this](const std::string&)
    {
        if (Meta().GlobalEffectsReadOnly().size() == 1)
        {
            Meta().AddGlobalEffect(Recorder("late"));
        }
    };
    Effect::NotifyFastAnimationToggled(true);
    EXPECT_THAT(journal, ElementsAreArray(Heard("OnFastAnimationToggled", {"run"})));
    Effect::NotifyFastAnimationToggled(false);
    EXPECT_THAT(journal, ElementsAreArray(Heard("OnFastAnimationToggled", {"run", "run", "late"})));
}

TEST_F(ChangingHoldersTest, ATilesOwnListIsCopiedWhenItsTurnComes)
{
    // board0's second effect is added before board0's turn in the next walk, and removed from
    // belt0 while belt0's list is already being walked.
    auto second = Recorder("second");
    belt0->AddEffect(second);
    Named("belt0").onEvent = [this, second](const std::string&)
    {
        belt0->RemoveEffect(second.get());
        board0->AddEffect(second);
    };
    journal.clear();
    Effect::NotifyOnTargeted(m4.get(), belt2.get());
    EXPECT_THAT(journal,
                ElementsAreArray(Then({Heard("OnTargeted", {"board0", "m4", "board8", "belt0"}),
                                       {"second.OnTileAttached"},
                                       Heard("OnTargeted", {"second", "belt2", "perk1", "perk2",
                                                            "global1", "global2"})})));
    Named("belt0").onEvent = nullptr;
    journal.clear();
    Effect::NotifyOnTargeted(m4.get(), belt2.get());
    EXPECT_THAT(journal, ElementsAreArray(Heard("OnTargeted", {"board0", "second", "m4", "board8",
                                                               "belt0", "belt2", "perk1", "perk2",
                                                               "global1", "global2"})));
}

TEST_F(ChangingHoldersTest, AFailingListenerEndsTheBroadcastAndReachesTheRaiser)
{
    Named("belt2").onEvent = [](const std::string&)
    { throw std::runtime_error("broken listener"); };
    EXPECT_THROW(Effect::NotifyGoldUpdated(1), std::runtime_error);
    EXPECT_THAT(journal, ElementsAreArray(Heard("OnGoldUpdatedAction", {"belt0", "belt2"})));
}

} // namespace
} // namespace game::testing
