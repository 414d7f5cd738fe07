#pragma once

#include "engine/Engine.h"
#include "tests/support/RunFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace game
{
class SubDungeon;
} // namespace game

namespace game::testing
{

// A dungeon of the catalogue in progress on a headless engine the test steps, with every tile it
// names built as a plain stand-in: the dungeon's rules play on a small board through the real
// broadcasts and tasks.
class DungeonRuleFixture : public RunFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The catalogue's dungeon of the id becomes the run's current dungeon, its deck empty.
    SubDungeon& EnterDungeon(const std::string& id);
    // Fills the dungeon deck with stand-ins of the ids, top first.
    void StackDeck(std::initializer_list<const char*> ids);
    std::shared_ptr<Tile> Build(const std::string& id);

    void Step(double seconds = 0.05);
    // Steps until no task waits on any channel; fails after maxSeconds.
    void Settle(double maxSeconds = 10.0);

private:
    std::unique_ptr<engine::Engine> _engine;
    std::filesystem::path _dataFolder;
};

} // namespace game::testing
