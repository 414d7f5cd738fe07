#pragma once

#include "audio/AttackImpactSound.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class Buff;
class BuffMap;
class Provider;
class Stat;
class Tile;
class View;

// Anything that fights: the hero, a monster or a minion. The battle flow, the damage and healing
// tasks, buffs and views treat all three alike through this interface.
class Unit
{
public:
    virtual ~Unit() = default;

    // The tile this unit is, for a monster or a minion; none for the hero.
    virtual Tile* AsTile() { return nullptr; }

    // Lowers hit points by the amount (the damage left after block and before armour) and lets
    // listeners hear it. Never starts the death: the damage task does that at 0 hit points.
    virtual void TakeDamage(int damageAmount, bool isPiercing) = 0;
    virtual game::View* View() const = 0;
    // The live map from buff id to the buff held under it.
    virtual BuffMap& Buffs() = 0;
    virtual const BuffMap& Buffs() const = 0;
    // A new list in map order; safe to walk while buffs change.
    virtual std::vector<std::shared_ptr<Buff>> SafeBuffList() const = 0;
    virtual void ApplyBuff(std::shared_ptr<Buff> buff) = 0;
    virtual int GetArmor() const = 0;
    virtual int GetAttackAmount() const = 0;
    // Removes the buff held under the given buff's id.
    virtual void RemoveBuff(Buff* buff) = 0;
    virtual bool HasBuff(const std::string& id) const = 0;
    virtual bool CanAttack() const = 0;
    // Adds amount within the stat's bounds and answers amount itself, not the change applied.
    virtual int UpdateHp(int amount) = 0;
    virtual int BlockAmount() const = 0;
    virtual int CurrentHp() const = 0;
    virtual int GetThornsAmount() const = 0;
    virtual int MaxHp() const = 0;
    virtual void OnDeath() = 0;
    // A blow was wholly absorbed by block.
    virtual void OnAttackBlocked() = 0;
    virtual void OnPreBlockDamageTaken(int damage) = 0;
    virtual bool HasPiercingAttack() const = 0;
    virtual void ShowFreeze(bool shouldShow) = 0;
    // The hit-point stat itself, or none for a unit its builder has not finished.
    virtual Stat* GetHp() const = 0;
    virtual bool IsPoisoned() const = 0;
    virtual void OnAfterAttack() = 0;
    virtual bool HasRegeneration() const = 0;
    virtual void OnBeforeAttack() = 0;
    virtual int SelfDamageAfterAttacking() const = 0;
    virtual AttackType GetAttackType() const = 0;
    virtual BodyType GetBodyType() const = 0;
    virtual Provider* GetProvider() const = 0;
};

} // namespace game
