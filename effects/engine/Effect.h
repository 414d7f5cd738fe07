#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class Ability;
class Attack;
class Buff;
class Hero;
class Minion;
class Monster;
class Provider;
class SubDungeon;
class Tile;
class Unit;

// The base of every behaviour: tile effects, monster specials, perk effects, and the run-wide and
// dungeon-wide listeners. An effect reacts through virtual hooks, each neutral here, and through
// optional callback fields that a subclass fills in its constructor; an unset callback is skipped
// by every caller. Effects are shared (a tile's list, a walk's snapshot, a perk) and compared by
// identity. An effect sits in one tile's list at most; that tile is its back-reference, which is
// never saved and never owns.
class Effect
{
public:
    Effect();
    virtual ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // The tile whose list this effect was last added to, or none. SetTile points the effect at a
    // tile without putting it into the tile's list and without OnTileAttached.
    game::Tile* GetTile() const { return _tile; }
    Effect& SetTile(game::Tile* tile);
    Effect& SetId(std::string id);

    // Hooks, called by tiles, units and broadcasters; every one does nothing here except
    // OnActivate, which tells the dungeon's belt that this effect's tile changed its active state.
    virtual void OnTileAttached() {}
    virtual void OnCreated() {}
    virtual void Apply() {}
    virtual void OnActivate();
    virtual void OnDeactivate() {}
    virtual void OnClone() {}
    virtual void OnAttackBlocked() {}
    virtual void OnBattleBegin() {}
    virtual void OnBattleEnd() {}
    virtual void OnMonsterDeath(Monster* /*monster*/) {}
    virtual void OnAbilityUsed(Ability* /*ability*/) {}
    virtual void OnDamageTaken(int /*amount*/) {}
    virtual void OnPreArmorDamageTaken(int /*damage*/) {}
    virtual void OnFatalDamage() {}
    virtual void OnPreGravity() {}
    virtual void OnOtherTileRemovedFromBoard(Provider* /*provider*/, game::Tile* /*otherTile*/) {}
    virtual void OnBuffAppliedToHero(Hero* /*hero*/, Buff* /*buff*/) {}
    virtual void OnBuffRemovedFromHero(Hero* /*hero*/, Buff* /*buff*/) {}
    virtual void OnBuffRemovedFromMonster(Monster* /*monster*/, Buff* /*buff*/) {}
    virtual void OnFastAnimationToggled(bool /*value*/) {}
    virtual void OnDungeonStarted() {}
    virtual void OnMinionSummoned(Minion* /*minion*/) {}

    // Whether this is a targeted effect, which makes its tile need a target on the board.
    virtual bool RequiresTarget() const { return false; }
    // Whether this effect makes its monster a defender.
    virtual bool IsDefender() const { return false; }
    // Whether this effect marks its equipment as meant for minions only.
    virtual bool IsMinionUseOnly() const { return false; }

    // Value queries with their neutral answers.
    virtual int GetRechargeCounter() const { return 0; }
    virtual int BlockAdded() const { return 0; }
    virtual int GetMaxHpAmount() const { return 0; }
    virtual bool IsConditionMet() const { return false; }
    virtual std::vector<std::shared_ptr<game::Tile>> ValidTargets() const { return {}; }
    virtual bool IsTargetable() const { return true; }
    virtual std::string GetNotSelectableReason() const { return IsNotSelectableReason; }
    virtual std::string Description() const { return {}; }
    // An empty answer means no override.
    virtual std::string GetTileName(game::Tile* /*tile*/) const { return {}; }
    virtual std::string GetTileDescription(game::Tile* /*tile*/) const { return {}; }
    virtual bool CanThisTileActivate(game::Tile* /*tile*/) const { return true; }
    virtual bool CanSiblingTileActivate(game::Tile* /*tile*/) const { return true; }
    virtual bool PassiveCanSiblingTileActivate(game::Tile* /*tile*/) const { return true; }
    virtual std::string GetCantActivateReason() const { return CantActivateReason; }
    // Asks the form without a tile, so a subclass that overrides only that form is heard.
    virtual std::string GetCantActivateReason(game::Tile* tileBeingSelected) const;
    virtual bool CanAcquire() const { return true; }
    virtual std::string CantAcquireReason() const { return {}; }
    virtual int ModifyCost(game::Tile* /*tileToCheck*/, int cost) const { return cost; }
    virtual int DurabilityUsageAmount() const { return 0; }
    virtual bool IgnoresArmor() const { return false; }
    // Added to a monster attack's damage when the effect is one of the monster's.
    virtual int DamageAmount() const { return 0; }
    virtual int ModifyMeleeWeaponDamage(int damage) const { return damage; }
    virtual int MinionAttackAmount() const { return 0; }
    virtual int GetThornsAmount() const { return 0; }
    virtual bool IsQuick() const { return false; }
    virtual int GetSelfDamageAfterAttacking() const { return 0; }
    // May change the attack's details in place.
    virtual void ModifyMonsterAttack(Provider* /*context*/, Monster* /*monster*/,
                                     Attack* /*attack*/)
    {
    }
    virtual int AdjustPoisonDamage(int amount, Unit* /*unit*/) const { return amount; }
    virtual int ModifyBurnAmount(int total) const { return total; }

    // Broadcasters: each walks the holders of the run in a fixed order. Lists are walked over
    // snapshots, so a listener may change them; unset callbacks are skipped.
    static void NotifyPreGravity(Provider* provider);
    static void NotifyOtherTileRemovedFromBoard(Provider* provider, game::Tile* otherTile);
    static void NotifyThisTileRemovedFromBoard(game::Tile* tile);
    static void NotifyTileActivationChange(game::Tile* tile);
    static void NotifyFatalDamage(Provider* context);
    static void NotifyBuffAppliedToHero(Hero* hero, Buff* buff);
    static void NotifyBuffRemovedFromHero(Hero* hero, Buff* buff);
    static void NotifyPoisoned(Unit* unit);
    static void NotifyBurned(Unit* unit);
    static void NotifyFrozen(Unit* unit);
    static void NotifyBuffAppliedToMonsterAction(Monster* monster, Buff* buff);
    static void NotifyOnBuffRemovedFromMonster(Monster* monster, Buff* buff);
    static void NotifyGoldUpdated(int amount);
    static void NotifyPlayerDeath();
    static void ApplyModifyMonsterAttack(Provider* context, Monster* monster, Attack* attack);
    static int OverallAdjustPoisonDamage(int poisonDamage, Unit* unit);
    // The extra levels a new burn gets from the dungeon hero's perks.
    static int BurnBonus(Provider* provider);

    std::string timelineChannel;
    std::string Id;
    std::string CantActivateReason;
    std::string IsNotSelectableReason;

    // Callback fields. The four with a neutral default are set here; the rest start unset.
    std::function<bool()> IsSelectable;
    std::function<bool(game::Tile* tileToActivate)> CanBeltTileActivateWhileThisTileOnBoard;
    std::function<int(int cost, game::Tile* tile)> ModifyCostFunc;
    std::function<void(Monster*, Buff*)> OnBuffAppliedToMonsterAction;
    std::function<int(int cost, game::Tile* tile)> ModifyAbilityBaseCost;
    std::function<void()> OnThisTileDidMove;
    std::function<void()> OnThisTileRemovedFromBoard;
    std::function<void(game::Tile*)> OnTileActivationChange;
    std::function<void(Unit*)> OnPoisoned;
    std::function<void(Unit*)> OnBurned;
    std::function<void(Unit*)> OnFrozen;
    std::function<void(int change)> OnGoldUpdatedAction;
    std::function<void()> OnGameResumeAction;
    std::function<void()> OnPlayerDeathAction;
    std::function<void()> OnSceneNavigationAction;
    std::function<void(Monster*)> OnMonsterDeathAction;
    std::function<void(game::Tile*)> TileAddedToDungeon;
    std::function<void(game::Tile*)> TileSelectedOnBoardAction;
    std::function<void(game::Tile*)> TileUnselectedOnBoardAction;
    std::function<void(SubDungeon*)> OnDungeonCompletedAction;

private:
    game::Tile* _tile = nullptr;
};

} // namespace game
