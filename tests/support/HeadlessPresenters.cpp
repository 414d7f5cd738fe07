#include "tests/support/HeadlessPresenters.h"

#include "ui/between/BetweenDungeonScreens.h"
#include "ui/between/DungeonCompletePanel.h"
#include "ui/between/JourneyMapScreen.h"
#include "ui/dungeon/BeltPresenter.h"
#include "ui/dungeon/BoardPresenter.h"
#include "ui/dungeon/DungeonHud.h"
#include "ui/dungeon/FlightPresenter.h"
#include "ui/dungeon/NarratorStage.h"
#include "ui/dungeon/SelectionPresenter.h"
#include "ui/dungeon/SpiderPresenter.h"
#include "ui/dungeon/ToastPresenter.h"
#include "ui/dungeon/TopBarPresenter.h"

namespace game::testing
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

} // namespace game::testing
