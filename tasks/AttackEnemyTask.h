#pragma once

#include "core/Task.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class Attack;
class Belt;
class Hero;
class Monster;
class Provider;
class Tile;
class Unit;

// One exchange of blows: the fighting unit (the hero, or a minion standing in for it) strikes
// the battle monster and the monster answers with its current attack, or the other way round
// when the monster's attack is quick and the unit is not. A side that falls ends the exchange.
// Afterwards it queues, on "main", the bookkeeping of every exchange and, while both sides
// live, the step that hands control back to the player. The fight button queues one per press.
class AttackEnemyTask : public Task
{
public:
    // Headless: no lunges, icon flights, texts or hit feedback (the battle forecast's check).
    AttackEnemyTask(Hero* hero, Monster* monster, Belt* belt, Provider* provider, bool isHeadless);

    void Play() override;

    // The monster's half alone; the flight runs it for the monster's parting blow.
    engine::Routine
    StartMonsterAttackSequence(std::vector<std::shared_ptr<Tile>> selectedBeltTiles);
    // A monster at 0 hit points dies one second later, in real time.
    void ProcessEnemyDeathIfNecessary();

private:
    static engine::Routine StartPlay(std::shared_ptr<AttackEnemyTask> self);
    engine::Routine StartHeroAttackSequence();
    engine::Routine AnimateMonsterAttackBubbleIcon(int detailIndex, Unit* target,
                                                   const std::string& soundToPlay,
                                                   bool isArmorPart);
    void QueueEssentialAfterBattleActions();
    void QueuePostAttackAction();
    void AfterMonsterAttack();
    Unit* ActiveUnit() const;

    Hero* _hero;
    std::shared_ptr<Monster> _monster;
    Belt* _belt;
    Provider* _provider;
    bool _isHeadless;
    Unit* _activeUnitAtTimeOfAttack;
    std::vector<std::shared_ptr<Tile>> _selectedTilesInBelt;
    std::shared_ptr<Attack> _monsterAttack;
};

} // namespace game
