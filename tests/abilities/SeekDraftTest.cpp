#include "content/CardPools.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "model/Board.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/DraftScreen.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tests/abilities/AbilityFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The hunter's board that random play met: a Seek in the corner beside a Blessing of Magic,
// whose rule puts a copy of the ability taken beside it into the belt, so that the copy's own
// draft opens too; one card left in the deck.
class SeekDraftTest : public AbilityFixture
{
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        _previous = Storage::Instance().ActiveSave;
        Storage::Instance().ActiveSave = SaveData::CreateNewSave();
        CardPools::LoadFromText("TileId,HeroClass,UnlockLevel,Rarity\n"
                                "SuppressingFire,hunter,0,0\nTakeAim,hunter,0,0\n"
                                "MastersBond,hunter,0,0\nHuntersRifle,hunter,0,0\n"
                                "BlessingOfMagic,hunter,0,0\nSeek,hunter,0,0\n");
        TheHero().HeroClass = HeroClass::hunter;
        TheBoard().Tiles.assign(9, nullptr);
        Dungeon().Gold = 30;
        const std::vector<std::string> board{"Ogre",         "SuppressingFire", "Rat",
                                             "Brute",        "TakeAim",         "MastersBond",
                                             "HuntersRifle", "BlessingOfMagic", "Seek"};
        for (std::size_t cell = 0; cell < board.size(); ++cell)
        {
            PlaceNew(board[cell], static_cast<int>(cell));
        }
        DeckOf({"Rat"});
    }

    void TearDown() override
    {
        DraftScreen::CloseAll();
        CardPools::LoadFromText({});
        Storage::Instance().ActiveSave = _previous;
        AbilityFixture::TearDown();
    }

    // The player's take: the tap that selects the Seek, then its take button.
    void TakeSeek()
    {
        const auto seek = TheBoard().Tiles.at(8);
        ASSERT_NE(seek, nullptr);
        ASSERT_EQ(seek->Id, "Seek");
        Timeline::Instance().QueueAction(
            std::make_shared<SelectTileOnBoardTask>(seek, &TheBoard()));
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltFromBoardTask>(seek, false));
        Settle();
    }

    void TakeSeekAndAnswer(bool lowerFirst);

private:
    std::shared_ptr<SaveData> _previous;
};

// Each Seek drafts once: the one taken and the blessing's copy of it, so two drafts of the
// board's cheap tiles stand one above the other. Whichever is answered first (the one below
// too), the other can still be answered, both chosen tiles reach the belt and nothing stays on
// the screen stack (a confirmed screen below another used to stay there, freed, and the next
// confirmation read it).
void SeekDraftTest::TakeSeekAndAnswer(bool lowerFirst)
{
    TakeSeek();
    std::vector<std::shared_ptr<DraftScreen>> open = DraftScreen::Open();
    ASSERT_EQ(open.size(), 2u) << "one draft for the Seek taken, one for its copy";
    ASSERT_EQ(UiStackManager::GetDepth(MAIN), 2);
    EXPECT_EQ(UiStackManager::Peek(MAIN), open.back().get()) << "the later draft lies above";
    for (const auto& screen : open)
    {
        std::set<std::string> offered;
        for (const auto& tile : screen->Model().Tiles)
        {
            offered.insert(tile->Id);
        }
        EXPECT_EQ(offered.size(), screen->Model().Tiles.size()) << "no tile offered twice";
        EXPECT_EQ(offered.count("Seek"), 0u);
    }
    std::shared_ptr<DraftScreen> first = lowerFirst ? open.front() : open.back();
    const auto second = lowerFirst ? open.back() : open.front();
    const std::string firstId = first->Model().Tiles.front()->Id;
    const std::string secondId = second->Model().Tiles.back()->Id;
    // Only the game holds the first draft once it is answered, as in play: it goes away then.
    open.clear();
    first->Confirm(first->Model().Tiles.front().get());
    first.reset();
    Settle();
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 1);
    EXPECT_EQ(UiStackManager::Peek(MAIN), second.get());
    second->Confirm(second->Model().Tiles.back().get());
    Settle();
    EXPECT_TRUE(DraftScreen::Open().empty());
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    std::vector<std::string> belt;
    for (const auto& tile : TheBelt().SafeNonNullTiles())
    {
        belt.push_back(tile->Id);
    }
    EXPECT_NE(std::find(belt.begin(), belt.end(), firstId), belt.end());
    EXPECT_NE(std::find(belt.begin(), belt.end(), secondId), belt.end());
}

TEST_F(SeekDraftTest, TwoSeeksDraftOnceEachAndTheUpperDraftMayBeAnsweredFirst)
{
    TakeSeekAndAnswer(false);
}

TEST_F(SeekDraftTest, TwoSeeksDraftOnceEachAndTheLowerDraftMayBeAnsweredFirst)
{
    TakeSeekAndAnswer(true);
}

} // namespace
} // namespace game::testing
