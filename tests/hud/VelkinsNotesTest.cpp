/*
 * Covers the popup that describes a tile: what it shows, how it closes, and how it shares the
 * screen with the top bar and a caller's button bar. A test creates the popup for a tile, shows it
 * and usually closes it through Escape, which pops the main UI stack as the cancel key would.
 * Popups are reused from a pool, so handlers, actions and listeners from one opening must not
 * survive into the next. The short runs after a closing give the popup time to go inactive and the
 * top bar time to slide.
 */
#include "ui/hud/VelkinsNotes.h"

#include "core/Stat.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/Monster.h"
#include "presenters/DungeonHud.h"
#include "tests/hud/HudFixture.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/hud/DeckRemainingView.h"
#include "ui/hud/TopBarView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game::testing
{
namespace
{

class VelkinsNotesTest : public HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        StartDungeon();
    }

    // Gives the rat both a plain and a special description, because the popup uses both: the
    // special one as body, the plain one upper-cased as flavour.
    static std::shared_ptr<Tile> Rat(bool boss)
    {
        auto rat = flow::BuildRat();
        rat->Description = "A rat of the sewers.";
        rat->AsMonster()->SpecialDescription = "Bites twice.";
        rat->AsMonster()->IsBoss = boss;
        return rat;
    }
    // Goes through the stack and not through the popup, so it also shows that the popup registered
    // itself there. It may be called when the stack is already empty.
    static void Escape() { UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL); }
};

TEST_F(VelkinsNotesTest, DismissedIsRaisedOncePerOpeningEvenForAReusedPopup)
{
    int firstClosings = 0;
    int actions = 0;
    VelkinsNotes* notes = VelkinsNotes::Create(Rat(false));
    ASSERT_NE(notes, nullptr);
    notes->Show();
    notes->Dismissed.Subscribe([&firstClosings] { ++firstClosings; });
    notes->dismissAction = [&actions] { ++actions; };
    EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL), notes);
    // Three attempts to close one opening; the first closes it, and the other two must raise
    // neither the event nor the action again.
    Escape();
    notes->Dismiss();
    Escape();
    EXPECT_EQ(firstClosings, 1);
    EXPECT_EQ(actions, 1);
    // Lets the closed popup go inactive before the next Create asks the pool for one.
    Run(0.1);
    EXPECT_FALSE(notes->Object().IsActiveSelf());

    int secondClosings = 0;
    VelkinsNotes* again = VelkinsNotes::Create(Rat(false));
    ASSERT_EQ(again, notes) << "the pool hands the same popup out again";
    again->Show();
    again->Dismissed.Subscribe([&secondClosings] { ++secondClosings; });
    // Closed twice again, this time with a new handler. Old handlers left on the reused popup
    // would push firstClosings to 2.
    again->Dismiss();
    again->Dismiss();
    EXPECT_EQ(secondClosings, 1);
    EXPECT_EQ(firstClosings, 1) << "the last opening's handlers are gone";
    EXPECT_EQ(actions, 1) << "and so is its dismiss action";
    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 0);
}

TEST_F(VelkinsNotesTest, ShowsWhatTheTileIsAndABossBadgeOnlyForABoss)
{
    struct Case
    {
        const char* what;
        std::shared_ptr<Tile> tile;
        std::string body;
        std::string flavour;
        bool badge;
    };
    auto sword = flow::BuildItem("Sword", ItemType::Attack, 1);
    sword->Description = "Sharp.";
    sword->Flavor = "Old steel.";
    const Case cases[] = {
        {"boss", Rat(true), "Bites twice.", "A RAT OF THE SEWERS.", true},
        {"monster", Rat(false), "Bites twice.", "A RAT OF THE SEWERS.", false},
        {"item", sword, sword->GetDescription(), "OLD STEEL.", false},
    };
    // Each popup is closed and given a moment before the next case, so a badge shown for the boss
    // must be gone again for the monster that follows.
    for (const Case& c : cases)
    {
        VelkinsNotes* notes = VelkinsNotes::Create(c.tile);
        ASSERT_NE(notes, nullptr);
        notes->Show();
        EXPECT_EQ(notes->Title->Text(), "VELKIN'S NOTES") << c.what;
        EXPECT_EQ(notes->Name->Text(), c.tile->Name == "Rat" ? "RAT" : "SWORD") << c.what;
        EXPECT_EQ(notes->Description->Text(), c.body) << c.what;
        EXPECT_EQ(notes->Flavor->Text(), c.flavour) << c.what;
        EXPECT_EQ(notes->BossWarningWidget->IsActiveSelf(), c.badge) << c.what;
        ASSERT_NE(notes->ShownTileView(), nullptr) << c.what;
        // The popup has to draw the tile with a view of its own and not borrow the one the tile
        // may already have. For a tile without a view this adds nothing to the null check above.
        EXPECT_NE(notes->ShownTileView(),
                  c.tile->GetView() != nullptr ? &c.tile->GetView()->Object() : nullptr);
        Escape();
        Run(0.1);
    }
    EXPECT_EQ(VelkinsNotes::Create(nullptr), nullptr);
}

TEST_F(VelkinsNotesTest, TheDrawnMonsterFollowsTheLiveHitPoints)
{
    const auto rat = Rat(false);
    rat->AsMonster()->Hp->Set(2);
    VelkinsNotes* notes = VelkinsNotes::Create(rat);
    notes->Show();
    auto* shown = dynamic_cast<View*>(notes->ShownTileView()->GetComponent<View>());
    ASSERT_NE(shown, nullptr);
    auto* copy = dynamic_cast<Monster*>(shown->Data());
    ASSERT_NE(copy, nullptr);
    // The drawn monster is a separate object, so its hit points match the live one's only if the
    // popup passes changes on.
    EXPECT_NE(copy, rat.get());
    EXPECT_EQ(copy->CurrentHp(), 2);
    // Changed on the live monster with no frame run before the check, so the copy must be updated
    // within the call.
    rat->AsMonster()->Hp->Set(1);
    EXPECT_EQ(copy->CurrentHp(), 1);
    Escape();
    // Only the live monster is read from here on, as the copy may be gone once the popup has
    // closed.
    rat->AsMonster()->Hp->Set(3);
    EXPECT_EQ(rat->AsMonster()->CurrentHp(), 3) << "a closed popup no longer listens";
}

TEST_F(VelkinsNotesTest, TheTopBarComesBackOnlyIfItWasUp)
{
    // Each pass starts by showing the bar, so the second does not depend on how the first one left
    // it.
    for (const bool wasUp : {true, false})
    {
        DungeonHud::Get().ShowTopBar();
        Run(0.5);
        if (!wasUp)
        {
            DungeonHud::Get().DismissTopBar();
            Run(0.5);
        }
        // A dismissed bar is still the current one, so the pointer is valid in both passes.
        TopBarView* bar = TopBarView::Current();
        ASSERT_NE(bar, nullptr);
        VelkinsNotes* notes = VelkinsNotes::Create(Rat(false));
        notes->Show();
        Run(0.5);
        EXPECT_FALSE(bar->IsShown()) << "the notes take the top of the screen";
        Escape();
        Run(0.5);
        EXPECT_EQ(bar->IsShown(), wasUp) << (wasUp ? "was up" : "was down");
    }
}

TEST_F(VelkinsNotesTest, WithTheCallersBarThePopupAddsNoCloseButtonOfItsOwn)
{
    int lefts = 0;
    // The callback counts how often the caller's own way out is used; closing the notes with the
    // cancel key must leave it at 0.
    OkCancelBottomBar* bar = OkCancelBottomBar::Create({}, [&lefts] { ++lefts; });
    ASSERT_NE(bar, nullptr);
    VelkinsNotes* notes = VelkinsNotes::Create(Rat(false));
    notes->Show(bar);
    EXPECT_EQ(notes->OkBar.Get(), bar);
    EXPECT_TRUE(bar->OkButton()->Object().IsActiveSelf())
        << "the caller's buttons stay the caller's";
    Escape();
    EXPECT_FALSE(notes->IsOpen()) << "the cancel key still closes it";
    EXPECT_EQ(lefts, 0);
}

TEST_F(VelkinsNotesTest, TappingTheNextTileOpensItsNotesOnceAndBringsTheTopBarBack)
{
    DungeonHud::Get().ShowTopBar();
    Run(0.5);
    TopBarView* bar = TopBarView::Current();
    DeckRemainingView& deck = *bar->DeckRemaining.Get();
    ASSERT_NE(deck.PreviewTile(), nullptr);
    // Both taps come before any frame runs, so the second must be refused by state that the first
    // one set at once.
    deck.OnPreviewTapped();
    deck.OnPreviewTapped();
    EXPECT_EQ(UiStackManager::GetDepth(UiStackManager::MAIN_UI_CHANNEL), 1)
        << "hammered taps open one";
    auto* notes =
        dynamic_cast<VelkinsNotes*>(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
    ASSERT_NE(notes, nullptr);
    // The notes are opened for the preview's tile, which is a copy, and not for the tile in the
    // deck.
    EXPECT_EQ(notes->InspectedTile.get(), deck.PreviewTile());
    Run(0.5);
    EXPECT_FALSE(bar->IsShown());
    Escape();
    Run(0.6);
    EXPECT_TRUE(bar->IsShown());
}

} // namespace
} // namespace game::testing
