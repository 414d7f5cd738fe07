#pragma once

#include "tests/flow/FlowWorld.h"
#include "tests/support/EngineFixture.h"

#include <string>

namespace game::testing
{

// A headless engine and the small flow world, with every presentation interface headless, so
// that a test plays dungeons through the same tasks a player's taps queue. After each test it
// checks that no task is left waiting on any channel.
class DungeonFlowFixture : public EngineFixture
{
public:
    // Every scenario ends with no task queued on any channel; tests that play several runs
    // check it before each restart, the fixture after the test.
    static void ExpectNothingWaiting();
    // The ids of the board's cells in index order, "-" for an empty one, and of the deck.
    static std::string BoardIdsNow();
    static std::string DeckIdsNow();

protected:
    void SetUp() override;
    void TearDown() override;

    DungeonState& Dungeon() { return *CurrentRun::Dungeon(); }
    GameState& Meta() { return *CurrentRun::Meta(); }

    flow::FlowWorld world;
};

} // namespace game::testing
