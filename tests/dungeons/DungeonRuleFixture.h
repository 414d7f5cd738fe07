#pragma once

#include "tests/support/SteppedRunFixture.h"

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
class DungeonRuleFixture : public SteppedRunFixture
{
protected:
    void SetUp() override;

    // The catalogue's dungeon of the id becomes the run's current dungeon, its deck empty.
    SubDungeon& EnterDungeon(const std::string& id);
    // Fills the dungeon deck with stand-ins of the ids, top first.
    void StackDeck(std::initializer_list<const char*> ids);
    std::shared_ptr<Tile> Build(const std::string& id);

    // Steps until no task waits on any channel, without waiting out a quiet spell; fails after
    // maxSeconds.
    void Settle(double maxSeconds = 10.0);
};

} // namespace game::testing
