/*
 * Puts null into the static slot of each presenter listed, so that nothing a test or start-up
 * installed there stays in use. The slots are program-wide, so the effect lasts until something
 * else is installed.
 */
#include "tests/support/HeadlessPresenters.h"

#include "presenters/BeltPresenter.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/BoardPresenter.h"
#include "presenters/DungeonCompletePanel.h"
#include "presenters/DungeonHud.h"
#include "presenters/FlightPresenter.h"
#include "presenters/JourneyMapScreen.h"
#include "presenters/NarratorStage.h"
#include "presenters/SelectionPresenter.h"
#include "presenters/SpiderPresenter.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBarPresenter.h"

namespace game::testing
{

// Creates no presenters and can be called repeatedly. The calls do not depend on each other, but a
// slot left out keeps its current presenter.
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
