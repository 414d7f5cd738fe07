#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class ObjectMapper;
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

class Ability;
class Attack;
class AttackDetail;
class Buff;
class Companion;
template <class T> class Deck;
class Hero;
template <class T> class IProvidesValue;
class IRequiresTarget;
class ISetTarget;
class Item;
class Minion;
class Monster;
class Provider;
class SubDungeon;
class Tile;
class TileFilter;
class Trait;
class TriggerEffect;
class Unit;
class View;

// The base of every behaviour: tile effects, monster specials, perk effects, and the run-wide and
// dungeon-wide listeners. An effect reacts through virtual hooks, each neutral here, and through
// optional callback fields that its own class or its builder fills when it is made; an unset
// callback is skipped by every caller. Effects are shared (a tile's list, a walk's snapshot, a
// perk, a composite's children) and compared by identity. An effect sits in one tile's list at
// most; that tile is its back-reference, which is never saved and never owns.
//
// The static broadcasters carry each game event to every holder of effects in a fixed order
// that content relies on; their bodies live in EffectTileEvents.cpp, EffectBattleEvents.cpp,
// EffectValueFolds.cpp and EffectRunEvents.cpp.
class Effect : public std::enable_shared_from_this<Effect>
{
public:
    using TileList = std::vector<std::shared_ptr<game::Tile>>;

    Effect();
    virtual ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // The saved members: the identifier and the two refusal texts. Callbacks are never saved, so
    // a loaded effect keeps the ones its constructor installed.
    void Describe(engine::ObjectMapper& mapper);

    // The tile whose list this effect was last added to, or none. SetTile points the effect at a
    // tile without putting it into the tile's list and without OnTileAttached.
    game::Tile* GetTile() const { return _tile; }
    Effect& SetTile(game::Tile* tile);
    Effect& SetId(std::string id);
    // A new wrapper that applies this effect the given number of times; this effect is not
    // changed. The provider form reads its value each time the wrapper applies.
    std::shared_ptr<Effect> Times(int times);
    std::shared_ptr<Effect> Times(std::shared_ptr<IProvidesValue<int>> times);

    // Kind questions asked instead of type tests.
    virtual IRequiresTarget* AsRequiresTarget() { return nullptr; }
    virtual ISetTarget* AsSetTarget() { return nullptr; }
    virtual TriggerEffect* AsTriggerEffect() { return nullptr; }
    // Whether this is a targeted effect, which makes its tile need a target on the board.
    virtual bool RequiresTarget() const { return false; }
    // Whether this effect makes its monster a defender.
    virtual bool IsDefender() const { return false; }
    // Whether this effect marks its equipment as meant for minions only.
    virtual bool IsMinionUseOnly() const { return false; }
    // Whether this is the effect a companion tile carries.
    virtual bool IsCompanionEffect() const { return false; }
    // Whether this is a trap's own effect, and whether that trap has been armed.
    virtual bool IsTrapEffect() const { return false; }
    virtual bool IsTrapArmed() const { return false; }

    // Hooks and queries, in the order of the effect's table of operations. Every hook does
    // nothing here and every query answers its neutral value, so a subclass overrides only
    // what it cares about.
    virtual int WillApplyPoison() const { return 0; }
    virtual void OnDurabilityRestored(Item* /*item*/) {}
    virtual void OnFastAnimationToggled(bool /*value*/) {}
    virtual void OnLevelUp() {}
    virtual void OnTrapTriggered(game::Tile* /*trap*/) {}
    virtual void OnTrapArmed(Provider* /*context*/, game::Tile* /*trap*/) {}
    virtual int ModifyAttackPassively(int attack) const { return attack; }
    virtual void OnCompanionLeveled(Companion* /*companion*/) {}
    virtual void OnBeforePushTile(Provider* /*provider*/, game::Tile* /*tile*/) {}
    virtual void OnAfterPushTile(Provider* /*provider*/, game::Tile* /*tile*/) {}
    virtual void OnTileUsed(game::Tile* /*tileUsed*/) {}
    virtual bool CanAcquire() const { return true; }
    virtual std::string CantAcquireReason() const { return {}; }
    // Taking a board tile into the belt puts the last non-empty answer among its effects into
    // the belt in its place.
    virtual std::shared_ptr<game::Tile> ReplacementTileWhenAcquired() const { return nullptr; }
    virtual void ModifyReplacementTile(game::Tile* /*tile*/) {}
    virtual void ModifyTileView(View* /*view*/) {}
    // An empty answer means no override.
    virtual std::string GetTileName(game::Tile* /*tile*/) const { return {}; }
    virtual void OnTileAcquired(game::Tile* /*tile*/) {}
    virtual void OnFuse(game::Tile* /*tileToFuseWith*/) {}
    virtual std::string GetTileDescription(game::Tile* /*tile*/) const { return {}; }
    virtual void OnTileReplacedInRow(game::Tile* /*oldTile*/, game::Tile* /*newTile*/) {}
    virtual void OnPreGravity() {}
    virtual void OnOverheal(Provider* /*context*/, int /*overhealAmount*/) {}
    virtual void OnDepleted(Provider* /*context*/, game::Tile* /*tile*/) {}
    virtual int MinionAttackAmount() const { return 0; }
    virtual void OnOtherTileRemovedFromBelt(game::Tile* /*tile*/) {}
    virtual void OnBeginRun(Provider* /*context*/) {}
    virtual void OnAfterFlee() {}
    virtual void OnActiveHeroSwitched() {}
    virtual void OnThisTileAddedViaReplace() {}
    // May edit the candidates in place.
    virtual void ModifyTileListToReplaceDeadMonsterWith(TileList& /*possibleTiles*/) {}
    virtual std::shared_ptr<game::Tile> CreateTileInPlaceOfDeadMonster(Monster* /*monster*/)
    {
        return nullptr;
    }
    virtual bool WillApplyStunOnAttack(Provider* /*provider*/) const { return false; }
    virtual void Apply() {}
    virtual void OnTileAttached() {}
    virtual void OnMonsterBeginAttack(Provider* /*context*/) {}
    virtual int GetRechargeCounter() const { return 0; }
    virtual void OnBeforeAcquired(Provider* /*context*/, game::Tile* /*tile*/) {}
    virtual void OnBeforeExhaust() {}
    virtual int ModifyMeleeWeaponDamage(int damage) const { return damage; }
    virtual void Recharge() {}
    virtual void Uncharge() {}
    virtual void PlayImpactSound() {}
    virtual void OnTileRecharged(game::Tile* /*tile*/) {}
    virtual bool CanParry() const { return true; }
    virtual void OnFatalDamage() {}
    virtual int ModifyHealAmount(Provider* /*context*/, int amount) const { return amount; }
    virtual int ModifyDirectDamage(game::Tile* /*tile*/, int damage, Monster* /*target*/) const
    {
        return damage;
    }
    virtual int GetDirectDamage(Monster* /*target*/) const { return 0; }
    virtual std::string Description() const { return {}; }
    // A new list on every read.
    virtual TileList ValidTargets() const { return {}; }
    // Tells the dungeon's belt, during a dungeon, that this effect's tile changed its active
    // state.
    virtual void OnActivate();
    virtual void OnCreated() {}
    virtual void OnDeactivate() {}
    virtual void OnClone() {}
    virtual int ModifyBurnAmount(int total) const { return total; }
    virtual void OnAboutToTransform(Provider* /*context*/, const std::string& /*formId*/) {}
    virtual void OnTransformed(Provider* /*context*/, const std::string& /*formId*/) {}
    virtual void OnDungeonStarted() {}
    virtual std::string GetNotSelectableReason() const { return IsNotSelectableReason; }
    virtual void OnTileEquipped(game::Tile* /*equippedTile*/, bool /*isSelected*/) {}
    virtual void OnBuffAppliedToHero(Hero* /*hero*/, Buff* /*buff*/) {}
    virtual void OnBuffRemovedFromHero(Hero* /*hero*/, Buff* /*buff*/) {}
    virtual void OnBuffRemovedFromMonster(Monster* /*monster*/, Buff* /*buff*/) {}
    virtual void OnReplaceTileInInventory(game::Tile* /*replacedTile*/) {}
    virtual void OnExhausted() {}
    virtual void OnHealed() {}
    virtual void OnThisTileAcquired() {}
    // May change the attack's details in place.
    virtual void ModifyMonsterAttack(Provider* /*context*/, Monster* /*monster*/,
                                     Attack* /*attack*/)
    {
    }
    // A filter that restricts the random cards offered, or none.
    virtual std::shared_ptr<TileFilter> FilterRandomTiles() const { return nullptr; }
    virtual void OnOtherTileAcquired(game::Tile* /*tile*/) {}
    virtual void OnAttackBlocked() {}
    virtual int GetSelfDamageAfterAttacking() const { return 0; }
    virtual void OnTargeted(game::Tile* /*targetedTile*/, game::Tile* /*targetedBy*/) {}
    virtual void OnAbilityUsed(Ability* /*ability*/) {}
    virtual void OnAbilityUsedAnywhere(Ability* /*ability*/) {}
    virtual void OnAfterMonsterAttackResolved(Attack* /*attack*/) {}
    virtual int AdjustGoldFromDiscarding(int gold) const { return gold; }
    virtual void OnTileDiscarded(game::Tile* /*tile*/) {}
    virtual int GetThornsAmount() const { return 0; }
    virtual void OnAddedToDungeon(game::Tile* /*tile*/) {}
    virtual int AdjustPoisonDamage(int amount, Unit* /*unit*/) const { return amount; }
    virtual void OnDungeonDeckCreated(Deck<game::Tile>& /*deck*/) {}
    virtual void OnTileAddedViaReplace(game::Tile* /*tile*/) {}
    virtual void OnMonsterDeath(Monster* /*monster*/) {}
    virtual void OnTileSpawned(game::Tile* /*tile*/) {}
    virtual void OnThisTileSpawned() {}
    virtual void OnGravityFinished() {}
    virtual void OnBattleBegin() {}
    virtual std::string CustomAcquireButtonIcon() const { return {}; }
    virtual void OnBattleEnd() {}
    virtual void OnPreArmorDamageTaken(int /*damage*/) {}
    virtual void OnAfterAttackPhase() {}
    virtual void OnOtherTileRemovedFromBoard(Provider* /*provider*/, game::Tile* /*otherTile*/) {}
    virtual void OnRemovedFromBelt() {}
    virtual void OnHeroBeganAttack(Provider* /*provider*/) {}
    virtual void OnHeroFinishedAttack() {}
    virtual void OnDamageTaken(int /*amount*/) {}
    virtual void OnBeforeDeckEmptied(Provider* /*context*/) {}
    virtual void OnMinionSummoned(Minion* /*minion*/) {}
    virtual void OnMinionDied(Minion* /*minion*/) {}
    virtual bool CanSiblingTileActivate(game::Tile* /*tile*/) const { return true; }
    virtual bool PassiveCanSiblingTileActivate(game::Tile* /*tile*/) const { return true; }
    virtual bool CanThisTileActivate(game::Tile* /*tile*/) const { return true; }
    virtual int DurabilityUsageAmount() const { return 0; }
    virtual std::string PrimaryAttributeString() const { return {}; }
    virtual std::string GetCantActivateReason() const { return CantActivateReason; }
    // Asks the form without a tile, so a subclass that overrides only that form is heard.
    virtual std::string GetCantActivateReason(game::Tile* tileBeingSelected) const;
    virtual bool IsTargetable() const { return true; }
    virtual bool IsQuick() const { return false; }
    virtual bool IgnoresArmor() const { return false; }
    virtual bool IsConditionMet() const { return false; }
    virtual int PassiveDamageAmount() const { return 0; }
    // Added to a monster attack's damage when the effect is one of the monster's.
    virtual int DamageAmount() const { return 0; }
    virtual int GetMaxHpAmount() const { return 0; }
    virtual int BlockAdded() const { return 0; }
    virtual int GetArmorAdded() const { return 0; }
    virtual int ModifyCost(game::Tile* /*tileToCheck*/, int cost) const { return cost; }
    virtual int ModifyMaxDeckSize(int maxDeckSize) const { return maxDeckSize; }
    virtual int ModifyDamageReceived(int damageReceived) const { return damageReceived; }
    virtual std::string NumericRepresentation() const { return {}; }
    // The name of the icon shown on the tile; empty for none.
    virtual std::string Icon() const { return {}; }
    virtual bool CanApply() const { return true; }

    // Broadcasters of tile, board and belt events.
    static void NotifyOnOtherTileAcquired(game::Tile* tile);
    static void NotifyBeforeAcquired(Provider* context, game::Tile* tile);
    static void NotifyTileDiscarded(game::Tile* tile);
    static void NotifyOnAddedToDungeon(game::Tile* tile);
    static void NotifyTileAddedViaReplace(game::Tile* tile);
    static void NotifyTileSelectedOnBoard(game::Tile* tile);
    static void NotifyTileUnselectedOnBoard(game::Tile* tile);
    static void NotifyPreGravity(Provider* provider);
    static void NotifyBeforePushTile(Provider* context, game::Tile* tile);
    static void NotifyAfterPushTile(Provider* context, game::Tile* tile);
    static void NotifyReplacedTileInRow(Provider* provider, game::Tile* oldTile,
                                        game::Tile* newTile);
    static void NotifyThisTileRemovedFromBoard(game::Tile* tile);
    static void NotifyOtherTileRemovedFromBoard(Provider* provider, game::Tile* otherTile);
    static void NotifyOtherTileRemovedFromBelt(game::Tile* tile);
    static void NotifyTileReplacedInInventory(game::Tile* replacedTile);
    static void NotifyTileActivationChange(game::Tile* tile);
    // No provider means the process-wide one.
    static void NotifyTileEquipped(game::Tile* equippedTile, bool isSelected,
                                   Provider* provider = nullptr);
    static void NotifyTileRecharged(game::Tile* tile);
    static void NotifyDepleted(Provider* context, game::Tile* tile);
    static void NotifyOnDurabilityRestored(Item* item);
    static void NotifyOnTargeted(game::Tile* targetedTile, game::Tile* targetedBy);
    static void NotifyOnAbilityUsed(Ability* ability);
    static void NotifyTileUsed(game::Tile* tileUsed);
    static void NotifyTrapTriggered(Provider* context, game::Tile* trap);
    static void NotifyTrapArmed(Provider* context, game::Tile* trap);

    // Broadcasters of battle and unit events.
    static void NotifyOnBattleBegin(Provider* provider);
    static void NotifyHeroBeganAttack(Provider* provider);
    static void NotifyHeroFinishedAttack();
    static void NotifyMonsterBeginAttack(Provider* context);
    static void NotifyOnAfterEnemyAttack(Monster* monster);
    static void NotifyOnAfterAttackPhase();
    static void NotifyParryWillOccur();
    static void NotifyOnParry();
    static void NotifyOnAttackBlocked();
    static void NotifyFatalDamage(Provider* context);
    static void NotifyOverheal(Provider* context, int overhealAmount);
    static void NotifyOnHealed(Unit* unit, int amount);
    static void NotifyBuffAppliedToHero(Hero* hero, Buff* buff);
    static void NotifyBuffRemovedFromHero(Hero* hero, Buff* buff);
    static void NotifyBuffAppliedToMonsterAction(Monster* monster, Buff* buff);
    static void NotifyOnBuffRemovedFromMonster(Monster* monster, Buff* buff);
    static void NotifyPoisoned(Unit* poisonedUnit);
    static void NotifyBurned(Unit* burnedUnit);
    static void NotifyFrozen(Unit* frozenUnit);
    static void NotifyOnMonsterDeath(Monster* monster);
    static void NotifyMinionSummoned(Minion* minion, game::Tile* source);
    static void NotifyMinionDied(Minion* minion);
    static void NotifyOnCompanionLeveled(Companion* companion);
    static void NotifyFlee();
    static void NotifyOnAfterFlee(Provider* context);
    static void NotifyActiveHeroSwitched(Provider* context);
    static void NotifyAboutToTransform(Provider* context, const std::string& formId);
    static void NotifyTransformed(Provider* context, const std::string& formId);

    // Value folds and queries over the holders.
    // The extra levels a new burn gets from the dungeon hero's perks.
    static int BurnBonus(Provider* provider);
    static int TotalBurnAmount(int baseBurn, Provider* provider);
    static int OverallAdjustPoisonDamage(int poisonDamage, Unit* unit);
    static int TotalDamageAmount();
    static void ApplyModifyMonsterAttack(Provider* context, Monster* monster, Attack* attack);
    // The tile that takes a dead monster's cell, or none; every further candidate goes into the
    // dungeon deck.
    static std::shared_ptr<game::Tile> GetTileToCreateInPlaceOfDeadMonster(Monster* monster);
    static void NotifyTileListToReplaceDeadMonsterWith(TileList& possibleTiles);
    // Builds the deck conjuring of one more candidate for a dead monster's cell: a fresh tile of
    // the id into the dungeon deck, with no filter, one copy, after 0.1 seconds, independent and
    // not silent. The deck conjuring effect unless another is installed; with an empty one the
    // further candidates are dropped.
    using ConjuringFactory = std::function<std::shared_ptr<Effect>(const std::string& tileId)>;
    static void SetConjuringFactory(ConjuringFactory factory);

    // Broadcasters of run, dungeon and screen events.
    static void NotifyBeginRun(Provider* context);
    static void NotifyOnDungeonStarted();
    static void NotifyOnDungeonDeckCreated(Deck<game::Tile>& deck);
    static void NotifyOnBeforeDeckEmptied(Provider* context);
    static void NotifyDungeonComplete(SubDungeon* subDungeon);
    static void NotifyDungeonVictorious(SubDungeon* subDungeon);
    static void NotifyPlayerDeath();
    static void NotifyGoldUpdated(int amount);
    static void NotifyEnteredShop();
    static void NotifyTilePurchasedInShop(game::Tile* tile);
    static void NotifyShowTreasure();
    static void NotifyShowPerkSelection();
    static void NotifyPerkAcquired(Trait* perk);
    static void NotifyHeroChosen(Hero* hero);
    static void NotifyVisitHeroSelection();
    static void NotifyContinueToNextDungeon();
    static void NotifyOnErrorUiShown();
    static void NotifyOnSceneNavigation();
    static void NotifyGameResume();
    static void NotifyFastAnimationToggled(bool value);

    // The timeline channel this effect queues its own tasks on; empty for the default channel.
    std::string timelineChannel;
    std::string Id;
    std::string CantActivateReason;
    std::string IsNotSelectableReason;

    // Callback fields, in the order of the effect's table of fields. Those with a neutral
    // default are set by the constructor to one shared stateless callable; the rest start unset.
    // A subclass or the effect's builder assigns them; nothing else subscribes to them.
    std::function<void(game::Tile*)> OnTileActivationChange;
    std::function<void(AttackDetail*)> OnMonsterAttackAnimationBegin;
    std::function<int(int cost)> ModifyShopCostFunc;
    std::function<int(int gems)> ModifyBaseGemBonusForDungeonFunc;
    std::function<void(Trait*)> PerkAcquiredAction;
    std::function<int(game::Tile*)> HealthBonusOnAcquire;
    std::function<int(game::Tile*)> GoldBonusOnAcquire;
    std::function<void()> DungeonStartedAction;
    std::function<bool()> IsSelectable;
    std::function<void(Monster*, Buff*)> OnBuffAppliedToMonsterAction;
    std::function<void(SubDungeon*)> DungeonVictoriousAction;
    std::function<void()> FleeAction;
    std::function<void()> ParryWillOccurAction;
    std::function<void(Hero*)> OnChooseHeroAction;
    std::function<void()> OnShowTreasureAction;
    std::function<void()> OnShowPerkSelection;
    std::function<void(Unit*, int amount)> OnHealedAction;
    std::function<void(int change)> OnGoldUpdatedAction;
    std::function<int(int cost, game::Tile* tile)> ModifyAbilityBaseCost;
    std::function<void(game::Tile*)> TileAcquiredAction;
    std::function<void(game::Tile*)> TileSelectedOnBoardAction;
    std::function<void(game::Tile*)> TileUnselectedOnBoardAction;
    std::function<int(int health, game::Tile* tile)> AdjustHealthRecoveryFromDiscarding;
    std::function<int(int gold)> AdjustGoldCostFromDefeatingMonsters;
    std::function<bool(game::Tile* tileToActivate)> CanBeltTileActivateWhileThisTileOnBoard;
    std::function<void(game::Tile*)> TileAddedToDungeon;
    std::function<void()> OnPlayerDeathAction;
    std::function<void(game::Tile*)> TilePurchasedInShopAction;
    std::function<void(Unit*)> OnPoisoned;
    std::function<void(Unit*)> OnBurned;
    std::function<void(Unit*)> OnFrozen;
    std::function<void()> OnEnteredShop;
    std::function<void()> OnVisitHeroSelection;
    std::function<void()> OnContinueToNextDungeon;
    std::function<void()> OnErrorUiShownAction;
    std::function<void()> OnParryAction;
    std::function<void(Monster*)> OnMonsterDeathAction;
    std::function<void(game::Tile*)> OnTileSpawnedAction;
    std::function<void()> GravityFinished;
    std::function<void()> OnThisTileDidMove;
    std::function<void()> OnBattleBeginAction;
    std::function<void(Monster*)> AfterEnemyAttackAction;
    std::function<void()> AfterAttackPhaseAction;
    std::function<void()> OnThisTileRemovedFromBoard;
    std::function<int(int damage)> ModifyDamageTakenFunc;
    std::function<void(SubDungeon*)> OnDungeonCompletedAction;
    std::function<void()> OnSceneNavigationAction;
    std::function<void()> OnGameResumeAction;
    std::function<int(int cost, game::Tile* tile)> ModifyCostFunc;

private:
    game::Tile* _tile = nullptr;
};

// The closed list of effect classes a save may hold.
const engine::TypeRegistry<Effect>& SavedTypes(const Effect*);

} // namespace game
