#include "tests/flow/DungeonFlowFixture.h"

#include "tests/support/RunFixture.h"
#include "ui/dungeon/BeltPresenter.h"
#include "ui/dungeon/BoardPresenter.h"
#include "ui/dungeon/DungeonHud.h"
#include "ui/dungeon/FlightPresenter.h"
#include "ui/dungeon/NarratorStage.h"
#include "ui/dungeon/SelectionPresenter.h"
#include "ui/dungeon/SpiderPresenter.h"
#include "ui/dungeon/ToastPresenter.h"
#include "ui/dungeon/TopBarPresenter.h"
#include "ui/screens/BetweenDungeonScreens.h"
#include "ui/screens/DungeonCompletePanel.h"
#include "ui/screens/JourneyMapScreen.h"

namespace game::testing
{
namespace
{

void InstallHeadlessPresenters()
{
    BeltPresenter::Slot::Install(nullptr);
    BoardPresenter::Slot::Install(nullptr);
    DungeonHud::Slot::Install(nullptr);
    FlightPresenter::Slot::Install(nullptr);
    NarratorStage::Slot::Install(nullptr);
    SelectionPresenter::Slot::Install(nullptr);
    SpiderPresenter::Slot::Install(nullptr);
    ToastPresenter::Slot::Install(nullptr);
    TopBarPresenter::Slot::Install(nullptr);
    BetweenDungeonScreens::Slot::Install(nullptr);
    DungeonCompletePanel::Slot::Install(nullptr);
    JourneyMapScreen::Slot::Install(nullptr);
}

std::string IdsOf(const std::vector<std::shared_ptr<Tile>>& tiles)
{
    std::string ids;
    for (const auto& tile : tiles)
    {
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
