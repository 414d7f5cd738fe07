#include "audio/AudioHost.h"
#include "core/GlobalProvider.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/text/Utf8.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Reward.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "presenters/TitleBannerPresenter.h"
#include "tests/support/WindowFixture.h"
#include "text/TextCase.h"
#include "text/strings/Shop.h"
#include "ui/between/TraitSelection.h"
#include "ui/chrome/AnimatedTitleBanner.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/DeckRemainingView.h"
#include "ui/hud/TopBarView.h"
#include "ui/screens/SelectItemScreen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

bool IsBanner(Rgb pixel)
{
    // The banner's crimson cloth, in its light and its shaded folds.
    return pixel.r > 90 && pixel.r > pixel.g + 50 && pixel.r > pixel.b + 40;
}

bool IsTitleInk(Rgb pixel)
{
    return pixel.r > 200 && pixel.g > 190 && pixel.b > 160;
}

// The game in its real window over a dealt dungeon, with every presenter as the game
// installs it.
class BannerAndTombstoneScreenTest : public WindowFixture
{
protected:
    // The window pixels that the ribbon and its two hanging tails cover together.
    WindowBox RibbonBox(const AnimatedTitleBanner& banner) const
    {
        WindowBox box = BoxOf(*banner.Ribbon());
        for (std::size_t i = 0; i < banner.Ribbon()->ChildCount(); ++i)
        {
            const engine::SceneObject& piece = banner.Ribbon()->Child(i);
            if (piece.Name().starts_with("tail"))
            {
                const WindowBox tail = BoxOf(piece);
                box = {std::min(box.left, tail.left), std::min(box.top, tail.top),
                       std::max(box.right, tail.right), std::max(box.bottom, tail.bottom)};
            }
        }
        return box;
    }
    // A world object's rectangle (a tile view's card) as the camera shows it.
    WindowBox WorldBoxOf(const engine::SceneObject& object) const
    {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        EXPECT_NE(rect, nullptr) << object.Name();
        WindowBox box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        if (rect == nullptr)
        {
            return box;
        }
        for (const engine::Vec3& corner : rect->WorldCorners())
        {
            const WindowPoint at = Where(corner);
            box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                   std::max(box.bottom, at.y)};
        }
        return box;
    }
    static int Area(const WindowBox& box)
    {
        return (box.right - box.left) * (box.bottom - box.top);
    }

    // The banner up with this title, settled at its height, wholly inside the window and
    // centred; its cloth and its title's letters are on the picture, and the title's
    // letters stay on the band.
    void ExpectBannerShows(const std::string& title, float height, const std::string& shotName)
    {
        SCOPED_TRACE(shotName);
        AnimatedTitleBanner* banner = AnimatedTitleBanner::Shown();
        ASSERT_NE(banner, nullptr) << "no title banner is up";
        ASSERT_NE(banner->BannerText(), nullptr);
        EXPECT_EQ(banner->BannerText()->Text(), TextCase::ToUpper(title));
        EXPECT_FLOAT_EQ(banner->Object().GetTransform().LocalPosition().y, height);
        EXPECT_FLOAT_EQ(banner->Object().GetTransform().LocalScale().x, 1.0f);
        EXPECT_TRUE(AudioHost::Get().IsValid(banner->WavingSound())) << "the wave sound plays";

        const float textWidth = banner->BannerText()->Layout().Size().x;
        EXPECT_GT(textWidth, 0.0f);
        EXPECT_LE(textWidth, banner->BandWidth() - AnimatedTitleBanner::TEXT_PADDING)
            << "the title runs off the band";
        EXPECT_GE(banner->BannerText()->FontSize(), AnimatedTitleBanner::SMALLEST_TITLE_SIZE);

        const std::unique_ptr<Screenshot> shot = Shot(shotName);
        ASSERT_NE(shot, nullptr);
        const WindowBox ribbon = RibbonBox(*banner);
        EXPECT_GE(ribbon.left, 0);
        EXPECT_GE(ribbon.top, 0);
        EXPECT_LE(ribbon.right, shot->Width());
        EXPECT_LE(ribbon.bottom, shot->Height());
        EXPECT_NEAR((ribbon.left + ribbon.right) / 2, shot->Width() / 2, 3);
        EXPECT_GT(Count(*shot, ribbon, &IsBanner), Area(ribbon) / 3) << "the cloth is drawn";
        const WindowBox band = BoxOf(*banner->Ribbon());
        EXPECT_GT(Count(*shot, band, &IsTitleInk), Area(band) / 50) << "the title is drawn";
        // Letters that ran off the band would show just beyond the ribbon's ends.
        const WindowBox left{std::max(0, ribbon.left - 40), band.top, ribbon.left, band.bottom};
        const WindowBox right{ribbon.right, band.top, std::min(shot->Width(), ribbon.right + 40),
                              band.bottom};
        EXPECT_EQ(Count(*shot, left, &IsTitleInk), 0) << "title letters left of the banner";
        EXPECT_EQ(Count(*shot, right, &IsTitleInk), 0) << "title letters right of the banner";
    }

    // The top bar's hero card, coins and deck counter stay in sight beside the banner.
    void ExpectClearOfTheTopBar(const WindowBox& ribbon) const
    {
        TopBarView* bar = TopBarView::Current();
        ASSERT_NE(bar, nullptr) << "the dungeon shows its top bar";
        engine::SceneObject* deck =
            bar->DeckRemaining.Get() != nullptr ? &bar->DeckRemaining.Get()->Object() : nullptr;
        for (engine::SceneObject* part : {bar->HeroCardAnchor.Get(), bar->CoinView.Get(), deck})
        {
            ASSERT_NE(part, nullptr);
            if (part->GetComponent<engine::RectTransform>() == nullptr)
            {
                continue;
            }
            const WindowBox box = BoxOf(*part);
            const bool apart = box.right <= ribbon.left || box.left >= ribbon.right ||
                               box.bottom <= ribbon.top || box.top >= ribbon.bottom;
            EXPECT_TRUE(apart) << part->Name() << " lies under the banner";
        }
    }

    static std::shared_ptr<Tile> Takeable()
    {
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile->AsMonster() == nullptr && tile->IsAcquireable)
            {
                return tile;
            }
        }
        return nullptr;
    }
    static SelectItemScreen* TopCloseUp()
    {
        return dynamic_cast<SelectItemScreen*>(UiStackManager::Peek(MAIN));
    }
};

TEST_F(BannerAndTombstoneScreenTest, ATilesCloseUpAndThePerkChoiceWaveTheirTitles)
{
    if (IsSkipped())
    {
        return;
    }
    StartSeededDungeon();

    // A board tile's close-up: its name in capitals above the tile, clear of the top bar.
    const std::shared_ptr<Tile> tile = Takeable();
    ASSERT_NE(tile, nullptr) << "the seeded board holds a tile to take";
    Click(*ViewOf(*tile));
    ASSERT_TRUE(PumpUntil([] { return TopCloseUp() != nullptr; })) << "no close-up opened";
    Frames(40);
    ExpectBannerShows(tile->GetName(), SelectItemScreen::BANNER_HEIGHT, "1-close-up");
    AnimatedTitleBanner* banner = AnimatedTitleBanner::Shown();
    ASSERT_NE(banner, nullptr);
    EXPECT_LT(RibbonBox(*banner).bottom, WorldBoxOf(*ViewOf(*tile)).top)
        << "the banner lies over the tile";
    ExpectClearOfTheTopBar(RibbonBox(*banner));

    // It waves: the cloth is not where it was a moment ago.
    const WindowBox ribbon = RibbonBox(*banner);
    const std::unique_ptr<Screenshot> before = Shot("2-wave-a");
    Frames(45);
    const std::unique_ptr<Screenshot> after = Shot("2-wave-b");
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_GT(Difference(*before, *after, ribbon), 0) << "the banner stands still";

    // Closing the close-up takes the banner and its sound with it.
    const engine::EventInstance sound = banner->WavingSound();
    Key("Escape");
    Idle();
    EXPECT_EQ(UiStackManager::GetDepth(MAIN), 0);
    EXPECT_EQ(AnimatedTitleBanner::Shown(), nullptr) << "the close-up left its banner behind";
    EXPECT_FALSE(AudioHost::Get().IsValid(sound)) << "the wave sound outlived the banner";

    // The tile with the longest name: the whole name on the band, still clear of the top bar.
    std::shared_ptr<Tile> longest;
    for (const auto& known : Catalogue::Get().AllTiles())
    {
        if (longest == nullptr || engine::Utf8::Decode(known->GetName()).size() >
                                      engine::Utf8::Decode(longest->GetName()).size())
        {
            longest = known;
        }
    }
    ASSERT_NE(longest, nullptr);
    const std::shared_ptr<Tile> shown =
        Catalogue::Get().TileById(longest->Id, &GlobalProvider::Provider());
    ASSERT_NE(shown, nullptr);
    DungeonViews::CreateTileView(*shown);
    SelectItemScreen* closeUp = SelectItemScreen::Create(shown, nullptr, true);
    ASSERT_NE(closeUp, nullptr);
    closeUp->Show();
    Frames(40);
    ExpectBannerShows(shown->GetName(), SelectItemScreen::BANNER_HEIGHT, "3-longest-name");
    ASSERT_NE(AnimatedTitleBanner::Shown(), nullptr);
    ExpectClearOfTheTopBar(RibbonBox(*AnimatedTitleBanner::Shown()));
    Key("Escape");
    Idle();
    EXPECT_EQ(AnimatedTitleBanner::Shown(), nullptr);

    // The perk choice: "CHOOSE ONE" above the rows, at the default height.
    Academy academy;
    academy.Resolve();
    TraitSelectionScreen* choice = TraitSelectionScreen::Current();
    ASSERT_NE(choice, nullptr) << "the perk choice is up";
    ASSERT_FALSE(choice->Rows().empty());
    Frames(40);
    ExpectBannerShows(StringResource::Shop::CHOOSE_ONE,
                      AnimatedTitleBanner::DEFAULT_FINAL_POSITION.y, "4-perk-choice");
    banner = AnimatedTitleBanner::Shown();
    ASSERT_NE(banner, nullptr);
    EXPECT_LT(RibbonBox(*banner).bottom, BoxOf(choice->Rows().front()->Object()).top)
        << "the banner lies over the first row";

    // The longest "CHOOSE ONE" of the languages with letters of their own fits the band.
    TitleBannerPresenter::Get().Show("ВЫБЕРИТЕ ОДНО", TitleBannerPresenter::DEFAULT_HEIGHT);
    Frames(40);
    ExpectBannerShows("ВЫБЕРИТЕ ОДНО", AnimatedTitleBanner::DEFAULT_FINAL_POSITION.y, "5-russian");

    // Taking the perk takes the banner with the screen.
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return TraitSelectionScreen::Current() == nullptr; }));
    Idle();
    EXPECT_EQ(AnimatedTitleBanner::Shown(), nullptr) << "the banner outlived its screen";
    EXPECT_TRUE(academy.IsCompleted);
}

TEST_F(BannerAndTombstoneScreenTest, ANecromancersKillLeavesATombstoneRisenOnTheCell)
{
    if (IsSkipped())
    {
        return;
    }
    StartSeededDungeon(HeroClass::necromancer);
    std::shared_ptr<Tile> victim;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        if (tile->AsMonster() != nullptr)
        {
            victim = tile;
            break;
        }
    }
    ASSERT_NE(victim, nullptr) << "the seeded board holds a monster";
    Monster& monster = *victim->AsMonster();
    const int cell = TheBoard().IndexOfTile(victim.get());
    // One blow is enough, so the battle cannot turn on the seed.
    monster.UpdateHp(1 - monster.CurrentHp());
    BoardView* board = DungeonViews::Board();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->FloorTile(cell), nullptr);
    const WindowBox cellBox = WorldBoxOf(*ViewOf(*victim));

    // The kill, as a player makes it: the monster clicked, the fight key pressed.
    Click(*ViewOf(*victim));
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() != nullptr; }));
    Idle();
    Frames(70);
    Key("space");
    const auto tombstoneOnCell = [cell]
    {
        const auto& tiles = CurrentRun::Dungeon()->Board->Tiles;
        const std::shared_ptr<Tile>& there = tiles.at(static_cast<std::size_t>(cell));
        return there != nullptr && there->Id == "Tombstone";
    };
    ASSERT_TRUE(PumpUntil(tombstoneOnCell)) << "no tombstone took the monster's cell";
    EXPECT_LE(monster.CurrentHp(), 0);
    const std::shared_ptr<Tile> tombstone = TheBoard().Tiles.at(static_cast<std::size_t>(cell));
    engine::SceneObject* view = ViewOf(*tombstone);
    ASSERT_NE(view, nullptr) << "the tombstone has no view";

    // It waits in the ground a moment before it rises.
    Frames(20);
    EXPECT_LT(view->GetTransform().LocalScale().x, 0.05f) << "the tombstone did not wait";
    const std::unique_ptr<Screenshot> sunk = Shot("1-sunk");
    ASSERT_NE(sunk, nullptr);

    Frames(150);
    Idle();
    view = ViewOf(*tombstone);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsActiveInHierarchy());
    EXPECT_EQ(view->Parent(), board->FloorTile(cell)) << "the tombstone is not on its cell";
    EXPECT_NEAR(view->GetTransform().LocalScale().x, DungeonViews::BOARD_TILE_SCALE, 0.01f);
    EXPECT_NEAR(view->GetTransform().LocalScale().y, DungeonViews::BOARD_TILE_SCALE, 0.01f);
    const WindowPoint at = Where(*view);
    const WindowPoint floor = Where(*board->FloorTile(cell));
    EXPECT_NEAR(at.x, floor.x, 2);
    EXPECT_NEAR(at.y, floor.y, 2);
    const std::unique_ptr<Screenshot> risen = Shot("2-risen");
    ASSERT_NE(risen, nullptr);
    EXPECT_GT(Difference(*sunk, *risen, cellBox), 60) << "the risen tombstone is not seen";
    const WindowBox card = WorldBoxOf(*view);
    EXPECT_NEAR(Area(card), Area(cellBox), Area(cellBox) / 10) << "a tile's size on its cell";
}

} // namespace
} // namespace game::testing
