#pragma once

#include "core/ViewModel.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class AttackDetail;
class Buff;
class Monster;

// One of a monster's attacks: a named list of parts. Its answers (damage, piercing, quick) sum or
// test the parts. Content writes a chain: SetName, then AddDetail per part. Attacks are rebuilt
// from the catalogue at every battle start and are never saved. The owner is not owned.
class Attack : public ViewModel
{
public:
    Attack();
    ~Attack() override;

    Attack& SetName(std::string name);
    Attack& AddDetail(std::shared_ptr<AttackDetail> detail);
    Attack& SetCombatTextSound(std::string combatTextSound);
    Attack& SetPrimarySound(std::string primarySound);

    std::string Description() const { return {}; }
    std::string EmpoweredDescription() const { return {}; }
    std::string Sprite() const { return {}; }
    // The plain sum of the damage parts, and the sum of what each part deals now.
    int Damage() const;
    int ModifiedDamage() const;
    bool IsNoop() const;
    int Healing() const;
    int Armor() const;
    int SelfDamage() const;
    // A stunned owner's attack does not pierce.
    bool IsPiercing() const;
    bool IsWounding() const;
    bool IsPoisonous() const;
    bool IsDisarm() const;
    bool IsQuick() const;
    // The buff of the first part that carries one.
    std::shared_ptr<game::Buff> Buff() const;
    bool IsSpecial() const;
    // Anything besides damage, wounding and self damage.
    bool HasNonAttackComponent() const;
    void OnBeforeAttack() {}
    void OnAfterAttack() {}

    std::vector<std::shared_ptr<AttackDetail>> Details;
    std::string Name;
    std::string CombatTextSound;
    std::string PrimarySound;
    game::Monster* Owner = nullptr;
};

} // namespace game
