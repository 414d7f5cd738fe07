#pragma once

#include "model/Buff.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

class Attack;
class Monster;

// Replaces the battle monster's current attack for the current exchange of blows. The attack is
// made of parts of the monster's own attack, so the save keeps it as the places of those parts
// in the monster's attack at its attack position (NOOP_PART for a part that does nothing), and
// a loaded override takes them from the rebuilt monster once it is attached to it.
class EnemyAttackOverride final : public Buff
{
public:
    EnemyAttackOverride();
    explicit EnemyAttackOverride(std::shared_ptr<Attack> monsterAttack);
    ~EnemyAttackOverride() override;

    void SetAttack(std::shared_ptr<Attack> monsterAttack)
    {
        _monsterAttack = std::move(monsterAttack);
    }
    const std::shared_ptr<Attack>& MonsterAttack() const { return _monsterAttack; }

    void AfterBattleRound() override { End(); }
    void AfterLeaveBattle() override { End(); }
    void Attach(Unit* unit) override;

    void Describe(engine::ObjectMapper& mapper);

    static constexpr int NOOP_PART = -1;

private:
    // The places of the override's parts in the monster's attack; a part found nowhere there
    // stands as a part that does nothing.
    std::vector<int> PartsOf(const Monster& monster) const;
    // The override's attack rebuilt from the monster's attack, when it was loaded without one.
    void RebuildFrom(Monster& monster);

    // Takes the override off and lets the monster choose its own attack again.
    void End();

    std::shared_ptr<Attack> _monsterAttack;
    // As read from a save, until the attack is rebuilt.
    std::string _savedName;
    std::vector<int> _savedParts;
};

} // namespace game
