#include "content/TileFactory.h"
#include "effects/abilities/monsters/DefendedEffect.h"
#include "model/Board.h"
#include "model/Tile.h"
#include "tests/dungeons/PlayerHooks.h"
#include "tests/support/RunFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

using players::BoardTap;

class PlayerTapsTest : public RunFixture
{
public:
    using RunFixture::Place;
    using RunFixture::SetUp;
    using RunFixture::TearDown;

    std::shared_ptr<Tile> Real(const std::string& id, int cell)
    {
        auto tile = TileFactory::TileById(id, &RunProvider());
        EXPECT_NE(tile, nullptr) << id;
        return tile != nullptr ? Place(tile, cell) : nullptr;
    }
};

struct TapCase
{
    const char* name;
    // Lays out the board and returns the tile tapped.
    std::function<std::shared_ptr<Tile>(PlayerTapsTest&)> arrange;
    BoardTap tap;
    bool isAllowed;
};

// The players of the tests tap only what the screens let through, by the rules the screens ask:
// the refused cases are those a player that asked only what the hero can pay would tap.
TEST_F(PlayerTapsTest, APlayerMakesOnlyTheTapsTheScreensAllow)
{
    const auto curse = [](PlayerTapsTest& t) { return t.Real("CurseOfRadiation", 0); };
    const auto defended = [](PlayerTapsTest& t)
    {
        auto knave = t.Real("Knave", 4);
        knave->AddEffect(std::make_shared<DefendedEffect>());
        return knave;
    };
    const auto exileAmongOthers = [](PlayerTapsTest& t)
    {
        t.Real("Knave", 7);
        return t.Real("TheExile", 1);
    };
    const TapCase cases[] = {
        {"a curse is selected to show its bar", curse, BoardTap::Select, true},
        {"a curse's bar offers no discard", curse, BoardTap::Discard, false},
        {"a defended monster refuses the tap that would fight it", defended, BoardTap::Select,
         false},
        {"the Exile refuses the fight while another monster stands", exileAmongOthers,
         BoardTap::Select, false},
        {"the Exile alone is fought", [](PlayerTapsTest& t) { return t.Real("TheExile", 1); },
         BoardTap::Select, true},
        {"an undefended monster is fought", [](PlayerTapsTest& t) { return t.Real("Knave", 4); },
         BoardTap::Select, true},
        {"a potion is taken", [](PlayerTapsTest& t) { return t.Real("HealthPotion", 2); },
         BoardTap::Take, true},
        {"a potion is discarded", [](PlayerTapsTest& t) { return t.Real("HealthPotion", 2); },
         BoardTap::Discard, true},
        {"nothing is taken from a defended cell",
         [](PlayerTapsTest& t)
         {
             auto potion = t.Real("HealthPotion", 2);
             potion->AddEffect(std::make_shared<DefendedEffect>());
             return potion;
         },
         BoardTap::Take, false},
    };
    for (const TapCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::shared_ptr<Tile> tile = c.arrange(*this);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(players::ScreensAllow(c.tap, *tile), c.isAllowed);
        // A refused selection tells the player why, as the board's toast does.
        if (c.tap == BoardTap::Select && !c.isAllowed)
        {
            EXPECT_NE(tile->GetNotSelectableReason(), "");
        }
    }
}

} // namespace
} // namespace game::testing
