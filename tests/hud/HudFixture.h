#pragma once

#include "tests/flow/FlowWorld.h"
#include "tests/support/EngineFixture.h"

#include <memory>

namespace game
{
class TopBarView;
class ViewLocator;
} // namespace game

namespace game::testing
{

// The flow world's run on a headless engine with the game scene, the drawn board and the drawn
// heads-up display, and the packs the top bar is made from.
class HudFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    void StartDungeon(std::int32_t seed = 7);
    static DungeonState& Dungeon() { return *CurrentRun::Dungeon(); }
    // The bar of the current dungeon, made and shown as the end of a battle does.
    TopBarView& ShownBar();

    flow::FlowWorld world;
    ViewLocator* directory = nullptr;
};

} // namespace game::testing
