/*
 * Frames a dungeon test with a headless world: setup prepares the engine before the world is
 * installed on top, and teardown first checks that the timeline is empty, then takes the layers
 * down in reverse. The board and deck readers share one formatter, so their strings have the same
 * form.
 */
#include "tests/flow/DungeonFlowFixture.h"

#include "tests/support/HeadlessPresenters.h"
#include "tests/support/RunFixture.h"

namespace game::testing
{
namespace
{

std::string IdsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    std::string ids;
    for (const auto& tile : tiles)
    {
        // An empty cell still yields a token, which keeps later ids in position.
        ids += (tile != nullptr ? tile->Id : std::string("-")) + " ";
    }
    return ids;
}

} // namespace

void DungeonFlowFixture::SetUp()
{
    EngineFixture::SetUp();
    ResetProcessState();
    InstallHeadlessPresenters();
    world.Install();
}

void DungeonFlowFixture::TearDown()
{
    ExpectNothingWaiting();
    world.Uninstall();
    InstallHeadlessPresenters();
    ResetProcessState();
    EngineFixture::TearDown();
}

void DungeonFlowFixture::ExpectNothingWaiting()
{
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0) << "a task is still waiting on a channel";
}

std::string DungeonFlowFixture::BoardIdsNow()
{
    return IdsOf(CurrentRun::Dungeon()->Board->Tiles);
}

std::string DungeonFlowFixture::DeckIdsNow()
{
    return IdsOf(CurrentRun::Dungeon()->DungeonDeck.Cards());
}

} // namespace game::testing
