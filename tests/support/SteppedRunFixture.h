#pragma once

#include "engine/Engine.h"
#include "tests/support/RunFixture.h"
#include "tests/support/TempDataFolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{
class Monster;
class Tile;
} // namespace game

namespace game::testing
{

// A dungeon in progress on a headless engine that the test steps, so that the real tasks with
// routines and delays (taking tiles, deaths, the exchange of blows) play out. It has a data
// folder of its own, since a run's end deletes the run save.
class SteppedRunFixture : public RunFixture
{
protected:
    static constexpr double FRAME = 0.05;

    void SetUp() override;
    void TearDown() override;

    // Advances the engine; a fixture with more clocks to move (an audio system) adds them.
    virtual void Step(double seconds = FRAME);
    // Steps until no task waits on any channel and nothing has happened for long enough that
    // delayed actions (a monster's death) have fired; fails after maxSeconds.
    void Settle(double maxSeconds);
    // The same with the fixture's own limit (SetSettleLimit), as entering a battle and fighting
    // use it.
    void Settle() { Settle(_settleLimit); }
    void SetSettleLimit(double seconds) { _settleLimit = seconds; }
    // Taps the monster: it is selected on the board and its battle begins.
    void EnterBattle(Monster& monster);
    // One press of the fight button.
    void Fight(Monster& monster);

    // A fresh catalogue tile with its own Guid.
    std::shared_ptr<Tile> Make(const std::string& id);
    template <class T> std::shared_ptr<T> Make(const std::string& id)
    {
        return std::dynamic_pointer_cast<T>(Make(id));
    }
    // A fresh catalogue tile put into the cell without any notification.
    std::shared_ptr<Tile> PlaceNew(const std::string& id, int cell);
    // Fresh tiles of the ids, in order, as the dungeon deck (top first).
    void DeckOf(const std::vector<std::string>& ids);
    // The board's cells and the deck as their ids, "-" for an empty cell.
    std::string BoardIds() const;
    std::string DeckIds() const;

    engine::Engine& TheEngine() { return *_engine; }

private:
    std::unique_ptr<engine::Engine> _engine;
    std::optional<TempDataFolder> _dataFolder;
    double _settleLimit = 30.0;
};

} // namespace game::testing
