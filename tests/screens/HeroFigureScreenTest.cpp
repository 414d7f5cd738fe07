#include "core/Timeline.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "tests/support/WindowFixture.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/map/NavigableMap.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/HeroCardView.h"

#include <gtest/gtest.h>
#include <memory>

namespace game::testing
{
namespace
{

// A run started from the menu as a player starts it, for the battle card of its first dungeon.
class HeroFigureScreenTest : public WindowFixture
{
};

TEST_F(HeroFigureScreenTest, TheFirstBattleOfARunShowsTheChosenHerosFigure)
{
    if (IsSkipped())
    {
        return;
    }
    // The second card of the roster, after the selection has shown every hero's figure.
    ASSERT_NO_FATAL_FAILURE(OpenHeroConfirmation(1));
    ConfirmHeroScreen* confirm = ConfirmHeroScreen::Current();
    ASSERT_NE(confirm->BottomBar(), nullptr);
    Click(confirm->BottomBar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() != nullptr; }, 3 * FRAME_LIMIT));
    NavigableMap::Current()->SkipToEndOfJourneyAnimation();
    ASSERT_TRUE(PumpUntil(
        []
        {
            const NavigableMap* map = NavigableMap::Current();
            return map == nullptr || map->OkBar() != nullptr;
        }));
    const auto mapGone = [] { return NavigableMap::Current() == nullptr; };
    for (int press = 0; press < 5 && !mapGone(); ++press)
    {
        Key("Return");
        PumpUntil(mapGone, FRAME_LIMIT / 5);
    }
    ASSERT_TRUE(PumpUntil(
        []
        {
            const DungeonState* dungeon = CurrentRun::Dungeon();
            return dungeon != nullptr && dungeon->AreInitialTasksCompleted &&
                   Timeline::Instance().QueuedEventCount() == 0;
        },
        3 * FRAME_LIMIT))
        << "the first dungeon never finished dealing";
    Idle();
    std::shared_ptr<Tile> foe;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        foe = foe == nullptr && tile->AsMonster() != nullptr ? tile : foe;
    }
    ASSERT_NE(foe, nullptr);
    Click(*ViewOf(*foe));
    // The first battle of a run may come with a word from the narrator, which holds the
    // timeline: the card is looked at once it is up.
    ASSERT_TRUE(PumpUntil(
        []
        {
            auto* battle = dynamic_cast<BattleScreen*>(BattleScene::Current());
            return battle != nullptr && battle->HeroCard() != nullptr &&
                   battle->HeroCard()->Object().IsActiveInHierarchy();
        }));
    Frames(40);
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->HeroCard(), nullptr);
    EXPECT_EQ(screen->HeroCard()->FigurePath(), CurrentRun::Meta()->Hero->HeroCardTemplatePath)
        << "the battle card shows another hero";
    ASSERT_NE(Shot("1-first-battle"), nullptr);
    // The first battle's word from the narrator is closed, as a player closes it.
    Key("Return");
    Frames(30);
}

} // namespace
} // namespace game::testing
