#include "presenters/DraftScreen.h"

#include "core/GlobalProvider.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tests/support/WindowFixture.h"
#include "text/Languages.h"
#include "text/TextCase.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/dungeon/DungeonBeltView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/frontend/SettingsDialog.h"
#include "ui/hud/SmallWidgets.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/DraftScreenView.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileView.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The hunter's dungeon in the real window, with a Seek on the board beside three cheap tiles of
// the hunter's pool, so that taking the Seek drafts one of three.
class DraftScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
        {
            return;
        }
        if (_isInRussian)
        {
            // The language chosen takes effect at the next start, as the settings promise.
            SaveData* profile = Storage::Instance().ActiveSave.get();
            ASSERT_NE(profile, nullptr);
            profile->NextLanguage = Languages::Russian().Id;
            profile->SaveImmediately();
            Restart();
        }
        StartSeededDungeon(HeroClass::hunter);
    }

    bool _isInRussian = false;
    std::shared_ptr<Tile> _seek;

    // Cells of the board that hold no monster, top first.
    static std::vector<int> FreeCells()
    {
        std::vector<int> cells;
        for (int cell = 0; cell < Board::BOARD_TILE_COUNT; ++cell)
        {
            const auto& tile = TheBoard().Tiles.at(static_cast<std::size_t>(cell));
            if (tile != nullptr && tile->AsMonster() == nullptr)
            {
                cells.push_back(cell);
            }
        }
        return cells;
    }

    // The tile dealt into the cell in place of what lay there, as a spawn deals it.
    std::shared_ptr<Tile> Deal(const std::string& id, int cell)
    {
        const std::shared_ptr<Tile> old = TheBoard().Tiles.at(static_cast<std::size_t>(cell));
        if (old != nullptr)
        {
            BoardPresenter::Get().ReleaseTileView(*old);
            TheBoard().RemoveTile(old.get());
        }
        auto tile = Catalogue::Get().TileById(id, &GlobalProvider::Provider());
        EXPECT_NE(tile, nullptr) << id;
        if (tile != nullptr)
        {
            SpawnTileOnBoardTask::Execute(tile, &TheBoard(), cell, 0.0f, false, nullptr, false);
            Idle();
        }
        return tile;
    }

    // A Seek dealt onto the board and taken with the take bar, as a player takes it; the draft
    // it opens, with its first tile selected.
    std::shared_ptr<DraftScreen> SeekDraft(const std::string& shot)
    {
        const std::vector<int> cells = FreeCells();
        EXPECT_GE(cells.size(), 4u) << "the seeded board has room for the offer";
        if (cells.size() < 4)
        {
            return nullptr;
        }
        const bool offerDealt =
            std::all_of(OFFER_IDS.begin(), OFFER_IDS.end(),
                        [&](const char* id)
                        {
                            const auto& on = TheBoard().Tiles;
                            return std::any_of(on.begin(), on.end(),
                                               [id](const auto& tile)
                                               { return tile != nullptr && tile->Id == id; });
                        });
        if (!offerDealt)
        {
            for (std::size_t i = 0; i < OFFER_IDS.size(); ++i)
            {
                Deal(OFFER_IDS[i], cells[i + 1]);
            }
        }
        const std::shared_ptr<Tile> seek = Deal("Seek", cells[0]);
        _seek = seek;
        if (seek == nullptr || ViewOf(*seek) == nullptr)
        {
            ADD_FAILURE() << "the Seek has no view on the board";
            return nullptr;
        }
        Click(*ViewOf(*seek));
        if (!PumpUntil([] { return AcquireTileBar::Current() != nullptr; }))
        {
            ADD_FAILURE() << "no take bar for the Seek";
            return nullptr;
        }
        Frames(20);
        Click(AcquireTileBar::Current()->TakeButton()->Object());
        if (!PumpUntil([] { return DraftScreenView::Current() != nullptr; }))
        {
            ADD_FAILURE() << "taking the Seek opened no draft on screen";
            return nullptr;
        }
        EXPECT_TRUE(PumpUntil([] { return DraftScreenView::Current()->SelectedSlot() == 0; }))
            << "the first tile is selected a moment after the draft shows";
        Frames(30);
        EXPECT_NE(Shot(shot), nullptr);
        EXPECT_EQ(DraftScreen::Open().size(), 1u);
        return DraftScreen::Open().empty() ? nullptr : DraftScreen::Open().back();
    }

    // What the screen shows of the selected slot: the pulse on its tile only, its name and its
    // description.
    static void ExpectSelected(const DraftScreen& screen, int slot)
    {
        DraftScreenView* view = DraftScreenView::Current();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->SelectedSlot(), slot);
        for (int other = 0; other < static_cast<int>(screen.Model().Tiles.size()); ++other)
        {
            TileView* tile = view->SlotView(other);
            ASSERT_NE(tile, nullptr) << "slot " << other;
            EXPECT_EQ(tile->Object().GetComponent<SelectedItemPulse>() != nullptr, other == slot)
                << "slot " << other;
        }
        const Tile& tile = *screen.Model().Tiles.at(static_cast<std::size_t>(slot));
        EXPECT_EQ(view->Name->Text(), TextCase::ToUpper(tile.GetName()));
        EXPECT_EQ(view->Description->Text(), tile.GetDescription());
    }

    // The taken tile is in the hero's belt, drafted, its view flown into its belt slot; the
    // draft is gone from the screen and from the stack, and Escape opens the settings again.
    void ExpectTakenIntoBelt(const std::shared_ptr<Tile>& taken, int beltBefore,
                             const std::string& shot)
    {
        ASSERT_TRUE(PumpUntil([&] { return TheBelt().ContainsTile(taken.get()); }))
            << "the drafted " << taken->Id << " reached the belt";
        Idle();
        EXPECT_TRUE(taken->IsDrafted);
        EXPECT_EQ(static_cast<int>(TheBelt().SafeNonNullTiles().size()), beltBefore + 1);
        const int slot = TheBelt().IndexOfTile(taken.get());
        ASSERT_NE(ViewOf(*taken), nullptr);
        EXPECT_EQ(ViewOf(*taken)->Parent(), DungeonViews::HeroBeltView()->BeltSlot(slot));
        EXPECT_TRUE(ViewOf(*taken)->IsActiveInHierarchy());
        EXPECT_TRUE(DraftScreen::Open().empty());
        EXPECT_EQ(DraftScreenView::Current(), nullptr);
        EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
        // The Seek was used up by its take: no view shows it any more (its old view may show
        // another tile by now, the pool hands hidden views out again).
        const engine::SceneObject* seek = _seek != nullptr ? ViewOf(*_seek) : nullptr;
        const TileView* seekView = seek != nullptr ? seek->GetComponent<TileView>() : nullptr;
        EXPECT_FALSE(seekView != nullptr && seek->IsActiveInHierarchy() &&
                     seekView->GetTile() == _seek.get())
            << "the used Seek's view stays behind in " << seek->Parent()->Name();
        EXPECT_NE(Shot(shot), nullptr);

        Key("Escape");
        ASSERT_TRUE(PumpUntil([] { return SettingsDialog::Open() != nullptr; }))
            << "Escape opens the settings once the draft is taken";
        Frames(10);
        Key("Escape");
        EXPECT_TRUE(PumpUntil([] { return SettingsDialog::Open() == nullptr; }));
    }

    // The slots whose tile goes into the belt when taken (an instant tile is used at once).
    static std::vector<int> BeltSlots(const DraftScreen& screen)
    {
        std::vector<int> slots;
        for (std::size_t i = 0; i < screen.Model().Tiles.size(); ++i)
        {
            if (!screen.Model().Tiles[i]->SkipInventory)
            {
                slots.push_back(static_cast<int>(i));
            }
        }
        return slots;
    }

    static constexpr std::array<const char*, 3> OFFER_IDS = {"Distract", "HuntersRifle",
                                                             "JackalMask"};
};

TEST_F(DraftScreenTest, ASeeksDraftIsChosenByPointerThenByKeysAndEscapeOpensTheSettings)
{
    // By pointer: a click on a later tile selects it, Escape does not close the draft, OK takes
    // the selected tile into the belt.
    std::shared_ptr<DraftScreen> screen = SeekDraft("1-drafting");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Model().Tiles.size(), 3u) << "three tiles on the board match the Seek";
    ExpectSelected(*screen, 0);
    DraftScreenView* view = DraftScreenView::Current();
    for (int slot = 0; slot < 3; ++slot)
    {
        ASSERT_NE(view->SlotView(slot), nullptr);
        EXPECT_NE(view->SlotView(slot)->Object().GetComponent<PrimaryAttributeRenderer>(), nullptr)
            << "the offer in slot " << slot << " shows its big number";
    }
    ASSERT_NE(view->Bar(), nullptr);
    ASSERT_NE(view->Bar()->OkButton(), nullptr);
    EXPECT_TRUE(view->Bar()->OkButton()->Object().IsActiveInHierarchy());
    EXPECT_FALSE(view->Bar()->CancelButton()->Object().IsActiveInHierarchy())
        << "a draft cannot be declined";
    EXPECT_EQ(UiStackManager::Peek(MAIN), screen.get());
    const std::vector<int> pointerSlots = BeltSlots(*screen);
    ASSERT_FALSE(pointerSlots.empty());
    const int clicked = pointerSlots.back();
    ASSERT_GT(clicked, 0) << "the seeded offer has a belt tile past the first";
    Click(view->SlotView(clicked)->Object());
    ASSERT_TRUE(PumpUntil([view, clicked] { return view->SelectedSlot() == clicked; }));
    ExpectSelected(*screen, clicked);
    ASSERT_NE(Shot("2-third-selected"), nullptr);
    Key("Escape");
    Frames(20);
    EXPECT_EQ(DraftScreenView::Current(), view) << "Escape does not close the draft";
    EXPECT_EQ(SettingsDialog::Open(), nullptr) << "nor opens the settings over it";
    EXPECT_EQ(UiStackManager::Peek(MAIN), screen.get());
    std::shared_ptr<Tile> taken = screen->Model().Tiles[static_cast<std::size_t>(clicked)];
    const int beltBefore = static_cast<int>(TheBelt().SafeNonNullTiles().size());
    Click(view->Bar()->OkButton()->Object(), 2);
    ExpectTakenIntoBelt(taken, beltBefore, "3-taken-by-pointer");

    // By keys: the arrows move the selection and stop at either end, Return takes.
    screen = SeekDraft("4-drafting-again");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Model().Tiles.size(), 3u);
    view = DraftScreenView::Current();
    for (const char* key : {"Right", "Right", "Right"})
    {
        Key(key);
        Frames(5);
    }
    ASSERT_TRUE(PumpUntil([view] { return view->SelectedSlot() == 2; }));
    Frames(10);
    EXPECT_EQ(view->SelectedSlot(), 2) << "right on the last tile keeps it";
    Key("Left");
    ASSERT_TRUE(PumpUntil([view] { return view->SelectedSlot() == 1; }));
    ExpectSelected(*screen, 1);
    for (int press = 0; press < 3; ++press)
    {
        Key("Left");
        Frames(5);
    }
    ASSERT_TRUE(PumpUntil([view] { return view->SelectedSlot() == 0; }));
    Frames(10);
    EXPECT_EQ(view->SelectedSlot(), 0) << "left on the first tile keeps it";
    const std::vector<int> keySlots = BeltSlots(*screen);
    ASSERT_FALSE(keySlots.empty());
    const int wanted = keySlots.front();
    for (int press = 0; press < wanted; ++press)
    {
        Key("Right");
        Frames(5);
    }
    ASSERT_TRUE(PumpUntil([view, wanted] { return view->SelectedSlot() == wanted; }));
    taken = screen->Model().Tiles[static_cast<std::size_t>(wanted)];
    const int beltNow = static_cast<int>(TheBelt().SafeNonNullTiles().size());
    Key("Return");
    ExpectTakenIntoBelt(taken, beltNow, "5-taken-by-keys");
}

// A Seek taken beside a blessing that copies the ability taken beside it: the copy is a Seek
// too and drafts as well, so two drafts stand one above the other. Each is answered in turn
// with Return, the upper one first, both tiles reach the belt, and nothing is left on the
// screen or on the stack.
TEST_F(DraftScreenTest, TwoDraftsOpenedByOneTakeAreAnsweredOneAfterTheOther)
{
    const std::vector<int> cells = FreeCells();
    ASSERT_GE(cells.size(), 5u) << "the seeded board has room for the offer";
    for (std::size_t i = 0; i < OFFER_IDS.size(); ++i)
    {
        Deal(OFFER_IDS[i], cells[i + 2]);
    }
    // The blessing in the Seek's row, beside it.
    int seekCell = -1;
    int blessingCell = -1;
    for (int cell = 0; cell < Board::BOARD_TILE_COUNT && seekCell < 0; ++cell)
    {
        const int beside = cell % 3 < 2 ? cell + 1 : cell - 1;
        const bool isOffer = std::any_of(cells.begin() + 2, cells.begin() + 5,
                                         [&](int used) { return used == cell || used == beside; });
        const auto& here = TheBoard().Tiles.at(static_cast<std::size_t>(cell));
        const auto& there = TheBoard().Tiles.at(static_cast<std::size_t>(beside));
        if (!isOffer && here != nullptr && here->AsMonster() == nullptr && there != nullptr &&
            there->AsMonster() == nullptr)
        {
            seekCell = cell;
            blessingCell = beside;
        }
    }
    ASSERT_GE(seekCell, 0) << "two cells side by side without monsters";
    Deal("BlessingOfMagic", blessingCell);
    const std::shared_ptr<Tile> seek = Deal("Seek", seekCell);
    ASSERT_NE(seek, nullptr);
    ASSERT_NE(ViewOf(*seek), nullptr);
    const int beltBefore = static_cast<int>(TheBelt().SafeNonNullTiles().size());
    Click(*ViewOf(*seek));
    ASSERT_TRUE(PumpUntil([] { return AcquireTileBar::Current() != nullptr; }));
    Frames(20);
    Click(AcquireTileBar::Current()->TakeButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return DraftScreen::Open().size() == 2; }))
        << "the Seek and its copy each draft once";
    Frames(30);
    ASSERT_NE(Shot("two-drafts"), nullptr);
    const std::vector<std::shared_ptr<DraftScreen>> open = DraftScreen::Open();
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 2);
    EXPECT_EQ(UiStackManager::Peek(MAIN), open.back().get());

    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return DraftScreen::Open().size() == 1; }));
    EXPECT_EQ(DraftScreen::Open().front(), open.front()) << "the upper draft was answered";
    EXPECT_EQ(UiStackManager::Peek(MAIN), open.front().get());
    Frames(30);
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return DraftScreen::Open().empty(); }));
    Idle();
    EXPECT_EQ(DraftScreenView::Current(), nullptr);
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    EXPECT_TRUE(PumpUntil(
        [&] { return static_cast<int>(TheBelt().SafeNonNullTiles().size()) >= beltBefore + 1; }));
    ASSERT_NE(Shot("both-answered"), nullptr);
}

class DraftScreenInRussianTest : public DraftScreenTest
{
protected:
    DraftScreenInRussianTest() { _isInRussian = true; }
};

TEST_F(DraftScreenInRussianTest, TheDraftReadsInRussian)
{
    std::shared_ptr<DraftScreen> screen = SeekDraft("russian");
    ASSERT_NE(screen, nullptr);
    DraftScreenView* view = DraftScreenView::Current();
    EXPECT_NE(view->Name->Text().find("\xD0"), std::string::npos) << view->Name->Text();
    Key("Return");
    EXPECT_TRUE(PumpUntil([] { return DraftScreen::Open().empty(); }));
}

} // namespace
} // namespace game::testing
