#pragma once

#include "engine/Engine.h"
#include "model/Monster.h"
#include "tests/support/RunFixture.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{
class Attack;
class AttackDetail;
} // namespace game

namespace game::testing
{

// A dungeon in progress on a headless engine that the test steps, with a data folder of its own
// (a run's end deletes the run save) and a small catalogue of its own: each monster the test adds
// is also what the catalogue builds for its id, so that the battle start restores the same attack
// pattern. The board's selection views stand in for the monster's view, which starts the battle
// when selected and ends it when deselected.
class BattleFixture : public RunFixture
{
protected:
    using AttackBuilder = std::function<std::vector<std::shared_ptr<Attack>>()>;

    void SetUp() override;
    void TearDown() override;

    // A monster in the cell whose attacks the builder makes (fresh for every catalogue build).
    std::shared_ptr<Monster> AddMonster(const std::string& id, int hp, AttackBuilder attacks,
                                        int cell);
    // An attack of the given parts.
    static std::shared_ptr<Attack> MakeAttack(std::vector<std::shared_ptr<AttackDetail>> details,
                                              const std::string& name = "Strike");
    static AttackBuilder Hits(std::vector<int> damages);

    // Taps the monster: it is selected on the board and its battle begins.
    void EnterBattle(Monster& monster);
    // One press of the fight button.
    void Fight(Monster& monster);
    // Steps the engine until no task waits on any channel and nothing has happened for long
    // enough that delayed actions (a monster's death) have fired; fails after maxSeconds.
    void Settle(double maxSeconds = 30.0);
    void Step(double seconds = 0.05);

    std::map<std::string, AttackBuilder> catalogue;

private:
    std::unique_ptr<engine::Engine> _engine;
    std::filesystem::path _dataFolder;
};

} // namespace game::testing
