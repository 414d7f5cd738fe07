#pragma once

#include "model/Effect.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game::testing
{

// An effect that writes every event it hears, hook or callback, to a shared journal as
// "<name>.<event>", so that a test can check who heard what, in which order and how often.
// Queries keep their neutral answers and are not written down.
class RecordingEffect : public Effect
{
public:
    RecordingEffect(std::string name, std::vector<std::string>* journal)
        : _name(std::move(name)), _journal(journal)
    {
        OnTileActivationChange = [this](game::Tile*) { Note("OnTileActivationChange"); };
        OnMonsterAttackAnimationBegin = [this](AttackDetail*)
        { Note("OnMonsterAttackAnimationBegin"); };
        ModifyShopCostFunc = [this](int value)
        {
            Note("ModifyShopCostFunc");
            return value;
        };
        ModifyBaseGemBonusForDungeonFunc = [this](int value)
        {
            Note("ModifyBaseGemBonusForDungeonFunc");
            return value;
        };
        PerkAcquiredAction = [this](Trait*) { Note("PerkAcquiredAction"); };
        HealthBonusOnAcquire = [this](game::Tile*)
        {
            Note("HealthBonusOnAcquire");
            return 0;
        };
        GoldBonusOnAcquire = [this](game::Tile*)
        {
            Note("GoldBonusOnAcquire");
            return 0;
        };
        DungeonStartedAction = [this]() { Note("DungeonStartedAction"); };
        IsSelectable = [this]()
        {
            Note("IsSelectable");
            return true;
        };
        OnBuffAppliedToMonsterAction = [this](Monster*, Buff*)
        { Note("OnBuffAppliedToMonsterAction"); };
        DungeonVictoriousAction = [this](SubDungeon*) { Note("DungeonVictoriousAction"); };
        FleeAction = [this]() { Note("FleeAction"); };
        ParryWillOccurAction = [this]() { Note("ParryWillOccurAction"); };
        OnChooseHeroAction = [this](Hero*) { Note("OnChooseHeroAction"); };
        OnShowTreasureAction = [this]() { Note("OnShowTreasureAction"); };
        OnShowPerkSelection = [this]() { Note("OnShowPerkSelection"); };
        OnHealedAction = [this](Unit*, int) { Note("OnHealedAction"); };
        OnGoldUpdatedAction = [this](int) { Note("OnGoldUpdatedAction"); };
        ModifyAbilityBaseCost = [this](int value, game::Tile*)
        {
            Note("ModifyAbilityBaseCost");
            return value;
        };
        TileAcquiredAction = [this](game::Tile*) { Note("TileAcquiredAction"); };
        TileSelectedOnBoardAction = [this](game::Tile*) { Note("TileSelectedOnBoardAction"); };
        TileUnselectedOnBoardAction = [this](game::Tile*) { Note("TileUnselectedOnBoardAction"); };
        AdjustHealthRecoveryFromDiscarding = [this](int value, game::Tile*)
        {
            Note("AdjustHealthRecoveryFromDiscarding");
            return value;
        };
        AdjustGoldCostFromDefeatingMonsters = [this](int value)
        {
            Note("AdjustGoldCostFromDefeatingMonsters");
            return value;
        };
        CanBeltTileActivateWhileThisTileOnBoard = [this](game::Tile*)
        {
            Note("CanBeltTileActivateWhileThisTileOnBoard");
            return true;
        };
        TileAddedToDungeon = [this](game::Tile*) { Note("TileAddedToDungeon"); };
        OnPlayerDeathAction = [this]() { Note("OnPlayerDeathAction"); };
        TilePurchasedInShopAction = [this](game::Tile*) { Note("TilePurchasedInShopAction"); };
        OnPoisoned = [this](Unit*) { Note("OnPoisoned"); };
        OnBurned = [this](Unit*) { Note("OnBurned"); };
        OnFrozen = [this](Unit*) { Note("OnFrozen"); };
        OnEnteredShop = [this]() { Note("OnEnteredShop"); };
        OnVisitHeroSelection = [this]() { Note("OnVisitHeroSelection"); };
        OnContinueToNextDungeon = [this]() { Note("OnContinueToNextDungeon"); };
        OnErrorUiShownAction = [this]() { Note("OnErrorUiShownAction"); };
        OnParryAction = [this]() { Note("OnParryAction"); };
        OnMonsterDeathAction = [this](Monster*) { Note("OnMonsterDeathAction"); };
        OnTileSpawnedAction = [this](game::Tile*) { Note("OnTileSpawnedAction"); };
        GravityFinished = [this]() { Note("GravityFinished"); };
        OnThisTileDidMove = [this]() { Note("OnThisTileDidMove"); };
        OnBattleBeginAction = [this]() { Note("OnBattleBeginAction"); };
        AfterEnemyAttackAction = [this](Monster*) { Note("AfterEnemyAttackAction"); };
        AfterAttackPhaseAction = [this]() { Note("AfterAttackPhaseAction"); };
        OnThisTileRemovedFromBoard = [this]() { Note("OnThisTileRemovedFromBoard"); };
        ModifyDamageTakenFunc = [this](int value)
        {
            Note("ModifyDamageTakenFunc");
            return value;
        };
        OnDungeonCompletedAction = [this](SubDungeon*) { Note("OnDungeonCompletedAction"); };
        OnSceneNavigationAction = [this]() { Note("OnSceneNavigationAction"); };
        OnGameResumeAction = [this]() { Note("OnGameResumeAction"); };
        ModifyCostFunc = [this](int value, game::Tile*)
        {
            Note("ModifyCostFunc");
            return value;
        };
    }

    void OnDurabilityRestored(Item*) override { Note("OnDurabilityRestored"); }
    void OnFastAnimationToggled(bool) override { Note("OnFastAnimationToggled"); }
    void OnLevelUp() override { Note("OnLevelUp"); }
    void OnTrapTriggered(game::Tile*) override { Note("OnTrapTriggered"); }
    void OnTrapArmed(Provider*, game::Tile*) override { Note("OnTrapArmed"); }
    void OnCompanionLeveled(Companion*) override { Note("OnCompanionLeveled"); }
    void OnBeforePushTile(Provider*, game::Tile*) override { Note("OnBeforePushTile"); }
    void OnAfterPushTile(Provider*, game::Tile*) override { Note("OnAfterPushTile"); }
    void OnTileUsed(game::Tile*) override { Note("OnTileUsed"); }
    void ModifyReplacementTile(game::Tile*) override { Note("ModifyReplacementTile"); }
    void ModifyTileView(View*) override { Note("ModifyTileView"); }
    void OnTileAcquired(game::Tile*) override { Note("OnTileAcquired"); }
    void OnFuse(game::Tile*) override { Note("OnFuse"); }
    void OnTileReplacedInRow(game::Tile*, game::Tile*) override { Note("OnTileReplacedInRow"); }
    void OnPreGravity() override { Note("OnPreGravity"); }
    void OnOverheal(Provider*, int) override { Note("OnOverheal"); }
    void OnDepleted(Provider*, game::Tile*) override { Note("OnDepleted"); }
    void OnOtherTileRemovedFromBelt(game::Tile*) override { Note("OnOtherTileRemovedFromBelt"); }
    void OnBeginRun(Provider*) override { Note("OnBeginRun"); }
    void OnAfterFlee() override { Note("OnAfterFlee"); }
    void OnActiveHeroSwitched() override { Note("OnActiveHeroSwitched"); }
    void OnThisTileAddedViaReplace() override { Note("OnThisTileAddedViaReplace"); }
    void ModifyTileListToReplaceDeadMonsterWith(TileList&) override
    {
        Note("ModifyTileListToReplaceDeadMonsterWith");
    }
    void Apply() override { Note("Apply"); }
    void OnTileAttached() override { Note("OnTileAttached"); }
    void OnMonsterBeginAttack(Provider*) override { Note("OnMonsterBeginAttack"); }
    void OnBeforeAcquired(Provider*, game::Tile*) override { Note("OnBeforeAcquired"); }
    void OnBeforeExhaust() override { Note("OnBeforeExhaust"); }
    void Recharge() override { Note("Recharge"); }
    void Uncharge() override { Note("Uncharge"); }
    void PlayImpactSound() override { Note("PlayImpactSound"); }
    void OnTileRecharged(game::Tile*) override { Note("OnTileRecharged"); }
    void OnFatalDamage() override { Note("OnFatalDamage"); }
    void OnActivate() override { Note("OnActivate"); }
    void OnCreated() override { Note("OnCreated"); }
    void OnDeactivate() override { Note("OnDeactivate"); }
    void OnClone() override { Note("OnClone"); }
    void OnAboutToTransform(Provider*, const std::string&) override { Note("OnAboutToTransform"); }
    void OnTransformed(Provider*, const std::string&) override { Note("OnTransformed"); }
    void OnDungeonStarted() override { Note("OnDungeonStarted"); }
    void OnTileEquipped(game::Tile*, bool) override { Note("OnTileEquipped"); }
    void OnBuffAppliedToHero(Hero*, Buff*) override { Note("OnBuffAppliedToHero"); }
    void OnBuffRemovedFromHero(Hero*, Buff*) override { Note("OnBuffRemovedFromHero"); }
    void OnBuffRemovedFromMonster(Monster*, Buff*) override { Note("OnBuffRemovedFromMonster"); }
    void OnReplaceTileInInventory(game::Tile*) override { Note("OnReplaceTileInInventory"); }
    void OnExhausted() override { Note("OnExhausted"); }
    void OnHealed() override { Note("OnHealed"); }
    void OnThisTileAcquired() override { Note("OnThisTileAcquired"); }
    void ModifyMonsterAttack(Provider*, Monster*, Attack*) override { Note("ModifyMonsterAttack"); }
    void OnOtherTileAcquired(game::Tile*) override { Note("OnOtherTileAcquired"); }
    void OnAttackBlocked() override { Note("OnAttackBlocked"); }
    void OnTargeted(game::Tile*, game::Tile*) override { Note("OnTargeted"); }
    void OnAbilityUsed(Ability*) override { Note("OnAbilityUsed"); }
    void OnAbilityUsedAnywhere(Ability*) override { Note("OnAbilityUsedAnywhere"); }
    void OnAfterMonsterAttackResolved(Attack*) override { Note("OnAfterMonsterAttackResolved"); }
    void OnTileDiscarded(game::Tile*) override { Note("OnTileDiscarded"); }
    void OnAddedToDungeon(game::Tile*) override { Note("OnAddedToDungeon"); }
    void OnDungeonDeckCreated(Deck<game::Tile>&) override { Note("OnDungeonDeckCreated"); }
    void OnTileAddedViaReplace(game::Tile*) override { Note("OnTileAddedViaReplace"); }
    void OnMonsterDeath(Monster*) override { Note("OnMonsterDeath"); }
    void OnTileSpawned(game::Tile*) override { Note("OnTileSpawned"); }
    void OnThisTileSpawned() override { Note("OnThisTileSpawned"); }
    void OnGravityFinished() override { Note("OnGravityFinished"); }
    void OnBattleBegin() override { Note("OnBattleBegin"); }
    void OnBattleEnd() override { Note("OnBattleEnd"); }
    void OnPreArmorDamageTaken(int) override { Note("OnPreArmorDamageTaken"); }
    void OnAfterAttackPhase() override { Note("OnAfterAttackPhase"); }
    void OnOtherTileRemovedFromBoard(Provider*, game::Tile*) override
    {
        Note("OnOtherTileRemovedFromBoard");
    }
    void OnRemovedFromBelt() override { Note("OnRemovedFromBelt"); }
    void OnHeroBeganAttack(Provider*) override { Note("OnHeroBeganAttack"); }
    void OnHeroFinishedAttack() override { Note("OnHeroFinishedAttack"); }
    void OnDamageTaken(int) override { Note("OnDamageTaken"); }
    void OnBeforeDeckEmptied(Provider*) override { Note("OnBeforeDeckEmptied"); }
    void OnMinionSummoned(Minion*) override { Note("OnMinionSummoned"); }
    void OnMinionDied(Minion*) override { Note("OnMinionDied"); }

    const std::string& Name() const { return _name; }

    // Runs after each event is written, with the event's name: a listener that changes the
    // holders while a broadcast walks them.
    std::function<void(const std::string& event)> onEvent;

protected:
    void Note(const char* event) const
    {
        if (_journal != nullptr)
        {
            _journal->push_back(_name + "." + event);
        }
        if (onEvent)
        {
            onEvent(event);
        }
    }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

} // namespace game::testing
