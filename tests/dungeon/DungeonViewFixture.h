#pragma once

#include "core/View.h"
#include "engine/SceneObject.h"
#include "tests/flow/FlowWorld.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class ViewLocator;
}

namespace game::testing
{

// A view that only shows which tile it is bound to, made for every tile that asks for one.
class StandInTileView final : public View
{
public:
    void Sync() override { ++syncs; }
    int syncs = 0;
};

// The flow world's run on a headless engine with the drawn board and belt views built under a
// scene root, so that taps, keys, lifting and settling act on real scene objects. Toasts are
// written down.
class DungeonViewFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the first dungeon of a warrior run and lets its board deal.
    void StartDungeon(std::int32_t seed = 7);
    static DungeonState& Dungeon() { return *CurrentRun::Dungeon(); }
    static Board& TheBoard() { return *CurrentRun::Dungeon()->Board; }
    static engine::SceneObject* ViewOf(const Tile& tile);
    // The first tile on the board that is, or is not, a monster.
    static std::shared_ptr<Tile> FirstTile(bool monster);
    void Settle() { flow::FlowWorld::Settle(); }

    flow::FlowWorld world;
    std::vector<std::string> toasts;
    ViewLocator* directory = nullptr;
};

} // namespace game::testing
