#pragma once

#include "core/ViewModel.h"
#include "engine/Event.h"
#include "engine/Math.h"

#include <memory>
#include <string>

namespace engine
{
class ObjectMapper;
template <class Base> class TypeRegistry;
} // namespace engine

namespace game
{

class Minion;
class Tile;
class Unit;

// A status a unit carries for a while: poison, stun, a temporary block, a damage modifier. The
// base answers every hook neutrally, so a concrete buff overrides only what matters to it. The
// level is zero-based: level 0 is one stack, and a buff whose level falls below 0 is spent.
// Units hold their buffs by id through UnitDelegate, which also holds the stacking rule. A buff
// points at the unit it is attached to but never owns it.
class Buff : public ViewModel, public std::enable_shared_from_this<Buff>
{
public:
    static constexpr const char* NO_ID = "NO_ID";

    Buff();
    ~Buff() override;
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    int Level() const { return _level; }
    // Stores the level, runs OnLevelChanged, then raises LevelUpdated, even for the same value.
    void SetLevel(int level);
    Unit* GetUnit() const { return _unit; }
    // Removes the buff once its level is below 0; answers whether it did.
    bool RemoveIfNecessary();
    // Takes the buff off its unit and hides its icon.
    void Remove();

    virtual bool HasStealth() const { return false; }
    virtual void OnMonsterDidAttack() {}
    // May run more than once, also with another unit (copies, loads, the apply-buff task).
    virtual void Attach(Unit* unit);
    virtual void AfterDirectDamage(int /*amount*/) {}
    virtual void OnLevelChanged() {}
    // Extra levels a buff of this kind gets when it is applied.
    virtual int LevelBonus() const { return 0; }
    // The number drawn on the icon; empty hides it.
    virtual std::string GetNumericRepresentation() const { return {}; }
    virtual bool IsQuick() const { return false; }
    virtual std::string CantActivateReason() const { return {}; }
    virtual int BlockAdded() const { return 0; }
    virtual int FlatDamageDealt() const { return 0; }
    virtual int FlatDamageForOpponent() const { return 0; }
    virtual int FlatHealing() const { return 0; }
    virtual int FlatDamageTaken() const { return 0; }
    virtual int ModifyDirectDamage(int damage) const { return damage; }
    virtual bool CanAttack() const { return true; }
    virtual void AfterRest() {}
    virtual void AfterAttack() {}
    virtual void AfterHeal(int /*amount*/) {}
    virtual void AfterBattleRound() {}
    virtual void AfterLeaveBattle() {}
    virtual void BeforeAttack() {}
    virtual void AfterTakeDamage(int /*damage*/) {}
    virtual void OnTileAddedToBoard(Tile* /*tile*/) {}
    virtual bool CanTileActivate(Tile* /*tile*/) const { return true; }
    virtual void OnMove(Tile* /*tile*/) {}
    virtual float DamageMultiplier() const { return 0.0f; }
    virtual float DealLessDamageMultiplier() const { return 0.0f; }
    virtual float TakeDamageMultiplier() const { return 0.0f; }
    virtual float ArmorMultiplier() const { return 1.0f; }
    virtual std::string NumberRepresentation() const;
    virtual void OnMinionSummoned(Minion* /*minion*/, Tile* /*source*/) {}
    virtual int ModifyCostOnAcquire(Tile* /*tile*/, int cost) const { return cost; }
    virtual bool OnDeath() { return false; }
    // After the unit took the buff out of its map: hides the icon.
    virtual void OnRemoved();

    // The saved members; a loaded buff is attached to nothing until its unit re-binds it.
    void Describe(engine::ObjectMapper& mapper);

    std::string Id = NO_ID;
    std::string Name;
    std::string Description;
    std::string Sprite;
    bool IsBuff = false;
    bool IsStackable = true;
    engine::Color NumericRepresentationColor = engine::Color::White();
    engine::Event<int> LevelUpdated;

private:
    int _level = 0;
    Unit* _unit = nullptr;
};

// The closed list of buff classes a save may hold.
const engine::TypeRegistry<Buff>& SavedTypes(const Buff*);

} // namespace game
