#include "audio/Sounds.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Reward.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DungeonCompletePanel.h"
#include "rules/HeroUtil.h"
#include "tasks/ShowDungeonCompleteTask.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/WindowFixture.h"
#include "text/TextCase.h"
#include "ui/behaviours/TemporaryScaler.h"
#include "ui/between/DungeonCompleteView.h"
#include "ui/between/MintBoxView.h"
#include "ui/between/NextDungeonPreviewView.h"
#include "ui/between/RewardsOverviewView.h"
#include "ui/between/TraitSelection.h"
#include "ui/between/TreasureScene.h"
#include "ui/between/UpgradeBottomBarView.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/common/KeywordHelper.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/map/NavigableMap.h"
#include "ui/shop/DeckBox.h"
#include "ui/shop/ShopBox.h"
#include "ui/views/MonsterView.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game::testing
{
namespace
{

// The booted game in its real window over a dealt dungeon, whose hero is offered a perk.
class BetweenScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
        {
            StartSeededDungeon();
        }
    }

    static std::size_t DeckSize() { return CurrentRun::Meta()->HeroDeck.CardsReadOnly().size(); }
    // The bars take one press a second, as a hammered button must act once; a player looks
    // before pressing the next.
    void PauseLikeAPlayer()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        Frames(2);
    }

    static int HeldPerks() { return static_cast<int>(CurrentRun::Meta()->Hero->Perks.size()); }
};

TEST_F(BetweenScreenTest, TheVictoryPanelShowsTheDungeonsGemsAndItsOkConfirmsOnce)
{
    GameState& meta = *CurrentRun::Meta();
    meta.DungeonsCompleted = 1;
    meta.DungeonCompleteUnusedItemCount = 3;
    int confirmations = 0;
    DungeonCompletePanel::Get().Show([&] { ++confirmations; });
    DungeonCompleteView* panel = DungeonCompleteView::Current();
    ASSERT_NE(panel, nullptr) << "the panel is up";
    EXPECT_EQ(panel->VictoryTitle->Text(), "VICTORY");
    EXPECT_EQ(panel->UnusedItemBonusAmount->Text(), "+15");
    EXPECT_EQ(panel->PlusDeckSizeAmount->Text(), "+2");
    // The body drops in from far above with its eagle still; OK does nothing before it lands.
    ASSERT_NE(panel->Notes.Get(), nullptr);
    ASSERT_NE(panel->Eagle.Get(), nullptr);
    EXPECT_FALSE(panel->IsEntranceDone());
    EXPECT_GT(panel->Notes->GetTransform().LocalPosition().y, DungeonCompleteView::NOTES_FINAL_Y);
    EXPECT_EQ(panel->Eagle->GetAnimationState()->TimeScale(), 0.0f);
    Key("Return");
    Frame();
    EXPECT_EQ(confirmations, 0) << "a confirm key while the body falls is ignored";
    ASSERT_TRUE(PumpUntil([&] { return panel->IsEntranceDone(); }));
    EXPECT_FLOAT_EQ(panel->Notes->GetTransform().LocalPosition().y,
                    DungeonCompleteView::NOTES_FINAL_Y);
    EXPECT_EQ(panel->Eagle->GetAnimationState()->TimeScale(), 1.0f) << "the eagle plays";
    Frames(40);
    ASSERT_NE(Shot("0-victory"), nullptr);
    EXPECT_EQ(confirmations, 0);

    ASSERT_NE(panel->Bar(), nullptr);
    Click(panel->Bar()->OkButton()->Object(), 2);
    ASSERT_TRUE(PumpUntil([] { return DungeonCompleteView::Current() == nullptr; }));
    Idle();
    EXPECT_EQ(confirmations, 1) << "a double click confirms once";
}

TEST_F(BetweenScreenTest, APerkChoiceIsMadeByClickingARowAndPressingOk)
{
    const int before = HeldPerks();
    Academy academy;
    int waits = 0;
    academy.Resolve();
    academy.WaitForCompletion([&] { ++waits; });
    TraitSelectionScreen* screen = TraitSelectionScreen::Current();
    ASSERT_NE(screen, nullptr) << "the perk choice is up";
    ASSERT_EQ(screen->Rows().size(), 4u);
    Frames(30);
    const auto offered = Shot("1-perk-choice");
    ASSERT_NE(offered, nullptr);
    // The first row is the selected one, and every row reads its perk's name.
    EXPECT_EQ(screen->SelectedIndex(), 0);
    for (TraitSelectionRow* row : screen->Rows())
    {
        ASSERT_NE(row->GetTrait(), nullptr);
        EXPECT_FALSE(row->Title->Text().empty());
        EXPECT_EQ(row->IsSelected(), row == screen->Rows().front());
    }

    // A click selects; the perk is taken only by OK.
    TraitSelectionRow& third = *screen->Rows()[2];
    const std::string chosen = third.GetTrait()->Id;
    Click(third.Object());
    ASSERT_TRUE(PumpUntil([&] { return screen->SelectedIndex() == 2; }));
    EXPECT_TRUE(third.IsSelected());
    EXPECT_FALSE(screen->Rows()[0]->IsSelected());
    EXPECT_EQ(HeldPerks(), before);
    const auto selected = Shot("2-third-selected");
    ASSERT_NE(selected, nullptr);
    EXPECT_GT(Difference(*offered, *selected, BoxOf(third.Object())), 0)
        << "the selected row brightens";

    // The down arrow moves the selection on.
    Key("Down");
    ASSERT_TRUE(PumpUntil([&] { return screen->SelectedIndex() == 3; }));
    Click(third.Object());
    ASSERT_TRUE(PumpUntil([&] { return screen->SelectedIndex() == 2; }));

    ASSERT_NE(screen->Bar(), nullptr);
    ASSERT_NE(screen->Bar()->OkButton(), nullptr);
    Click(screen->Bar()->OkButton()->Object(), 2);
    ASSERT_TRUE(PumpUntil([&] { return TraitSelectionScreen::Current() == nullptr; }));
    Idle();
    ASSERT_EQ(HeldPerks(), before + 1) << "a double click on OK takes one perk";
    EXPECT_EQ(CurrentRun::Meta()->Hero->Perks.back()->Id, chosen);
    EXPECT_TRUE(academy.IsCompleted);
    EXPECT_EQ(waits, 1);
    ASSERT_NE(Shot("3-taken"), nullptr);
}

// The perk choice as the overview's widget opens it: no keyword panel until the player clicks a
// row; the arrows only click, a row taps. Then at the bar, Shop and Deck each take the bar away
// while their screen is up, and closing it brings a bar that answers again.
TEST_F(BetweenScreenTest, ThePerkChoiceOpensQuietAndTheBarComesBackAfterShopAndDeck)
{
    GameState& meta = *CurrentRun::Meta();
    meta.CurrentJourney->Dungeons[0]->IsCompleted = true;
    meta.DungeonsCompleted = 1;
    meta.CurrentDungeonIndex = 1;
    Timeline::Instance().QueueAction(std::make_shared<ShowDungeonCompleteTask>());
    ASSERT_TRUE(PumpUntil([] { return DungeonCompleteView::Current() != nullptr; }));
    ASSERT_TRUE(PumpUntil([] { return DungeonCompleteView::Current()->IsEntranceDone(); }));
    Frames(30);
    Click(DungeonCompleteView::Current()->Bar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return RewardsOverviewView::Current() != nullptr; }));
    RewardsOverviewView& overview = *RewardsOverviewView::Current();
    Frames(90);
    Click(*overview.PerkWidget);
    ASSERT_TRUE(PumpUntil([] { return TraitSelectionScreen::Current() != nullptr; }));
    TraitSelectionScreen& perks = *TraitSelectionScreen::Current();
    const auto keywordPanelShown = []
    {
        const KeywordHelper* panel = KeywordHelper::Existing();
        return panel != nullptr && panel->IsShown();
    };
    Frames(60);
    ASSERT_NE(Shot("12-perk-choice-opened"), nullptr);
    EXPECT_FALSE(keywordPanelShown()) << "the keyword panel opened by itself";

    {
        SoundProbe probe({Sounds::PERK_TAP, Sounds::BUTTON_CLICK});
        Key("Down");
        ASSERT_TRUE(PumpUntil([&] { return perks.SelectedIndex() == 1; }));
        EXPECT_TRUE(probe.Sounded(Sounds::BUTTON_CLICK)) << "an arrow clicks";
        EXPECT_FALSE(probe.Sounded(Sounds::PERK_TAP)) << "an arrow is no tap on a row";
        EXPECT_FALSE(keywordPanelShown()) << "an arrow opens no keyword panel";
    }
    {
        SoundProbe probe({Sounds::PERK_TAP});
        Click(perks.Rows()[2]->Object());
        ASSERT_TRUE(PumpUntil([&] { return perks.SelectedIndex() == 2; }));
        EXPECT_TRUE(probe.Sounded(Sounds::PERK_TAP)) << "a click on a row taps";
    }
    PauseLikeAPlayer();
    Click(perks.Bar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil(
        [&] {
            return TraitSelectionScreen::Current() == nullptr &&
                   !overview.PerkWidget->IsActiveSelf();
        }));
    // The treasure too, with the card it opens on, and the bar comes up.
    Frames(60);
    Click(*overview.TreasureWidget);
    ASSERT_TRUE(PumpUntil([] { return TreasureScene::Current() != nullptr; }));
    ASSERT_TRUE(PumpUntil([] { return TreasureScene::Current()->IsAnimationCompleted(); }));
    Frames(20);
    PauseLikeAPlayer();
    Click(TreasureScene::Current()->Bar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return UpgradeBottomBarView::Current() != nullptr; }));
    Idle();

    struct Case
    {
        const char* name;
        std::function<engine::Button*(UpgradeBottomBarView&)> button;
        std::function<bool()> isOpen;
    };
    const std::vector<Case> cases = {
        {"the deck", [](UpgradeBottomBarView& bar) { return bar.DeckButton.Get(); },
         [] { return DeckBox::Current() != nullptr; }},
        {"the shop", [](UpgradeBottomBarView& bar) { return bar.ShopButton.Get(); },
         [] { return ShopBox::Current() != nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UpgradeBottomBarView* bar = UpgradeBottomBarView::Current();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(c.button(*bar), nullptr);
        PauseLikeAPlayer();
        Click(c.button(*bar)->Object());
        ASSERT_TRUE(PumpUntil(c.isOpen));
        EXPECT_EQ(UpgradeBottomBarView::Current(), nullptr) << "the bar stays under the screen";
        Idle();
        PauseLikeAPlayer();
        Key("Escape");
        ASSERT_TRUE(PumpUntil([&] { return !c.isOpen(); }));
        ASSERT_TRUE(PumpUntil(
            []
            {
                const UpgradeBottomBarView* back = UpgradeBottomBarView::Current();
                return back != nullptr && back->IsAcceptingClicks() && back->IsListening();
            }))
            << "closing it brings a bar back";
        Idle();
        EXPECT_EQ(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL),
                  NextDungeonPreviewView::Current());
    }
    ASSERT_NE(Shot("13-bar-back"), nullptr);
    // The bar that came back leaves as the first one would, with the shop's exit and no click.
    PauseLikeAPlayer();
    SoundProbe probe({Sounds::SHOP_EXIT, Sounds::BUTTON_CLICK});
    Click(UpgradeBottomBarView::Current()->GoButton->Object());
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() != nullptr; })) << "the map opens";
    EXPECT_TRUE(probe.Sounded(Sounds::SHOP_EXIT));
    EXPECT_FALSE(probe.Sounded(Sounds::BUTTON_CLICK)) << "Go sounds the exit alone";
}

// The chest by pointer and keys, with the sound each step posts: it falls, opens by itself and
// shows its first card as the one chosen; pointing at a card chooses it, the arrows move the
// choice, and OK takes the card chosen, the first one when nothing else was.
TEST_F(BetweenScreenTest, ATreasureFallsOpensAndTakesOnlyTheCardChosen)
{
    const std::size_t before = DeckSize();
    const auto opened = [] {
        return TreasureScene::Current() != nullptr &&
               TreasureScene::Current()->IsAnimationCompleted();
    };
    const auto closed = [] { return TreasureScene::Current() == nullptr; };
    // The pointer rests beside the chest: a card that falls under it would be chosen.
    const WindowPoint aside{20, 400};
    PointAt(aside);

    // Escape while the chest still opens is ignored; once it is open it puts the box back.
    LocationTreasure putBack(1);
    putBack.Resolve();
    ASSERT_NE(TreasureScene::Current(), nullptr);
    Key("Escape");
    ASSERT_TRUE(PumpUntil(opened));
    Key("Escape");
    ASSERT_TRUE(PumpUntil(closed));
    EXPECT_FALSE(putBack.IsCompleted);
    EXPECT_EQ(DeckSize(), before);

    // Return while the chest falls does nothing; OK once it is open takes the card it shows.
    LocationTreasure first(2);
    const auto firstOffered = first.GenerateRewards();
    ASSERT_FALSE(firstOffered.empty());
    PointAt(aside);
    first.Resolve();
    Key("Return");
    ASSERT_TRUE(PumpUntil(opened));
    EXPECT_NE(TreasureScene::Current(), nullptr) << "a key before the box opens takes nothing";
    EXPECT_EQ(TreasureScene::Current()->SelectedSlot(), 0);
    Key("Return");
    ASSERT_TRUE(PumpUntil(closed));
    EXPECT_TRUE(first.IsCompleted);
    ASSERT_EQ(DeckSize(), before + 1);
    EXPECT_EQ(CurrentRun::Meta()->HeroDeck.CardsReadOnly().back()->Id, firstOffered[0]->Id);

    LocationTreasure treasure;
    const auto offered = treasure.GenerateRewards();
    ASSERT_EQ(offered.size(), 3u);
    TreasureScene* scene = nullptr;
    std::unique_ptr<Screenshot> shown;
    struct Step
    {
        std::string sound;
        std::string what;
        std::function<void()> act;
        std::function<bool()> done;
    };
    const std::vector<Step> steps = {
        {Sounds::MINT_BOX_FALL, "the chest falls in",
         [&]
         {
             PointAt(aside);
             treasure.Resolve();
             scene = TreasureScene::Current();
         },
         [&] { return scene != nullptr && scene->Box() != nullptr; }},
        {Sounds::MINT_BOX_OPEN, "the chest opens by itself", [] {},
         [&] { return scene->IsAnimationCompleted() && scene->Box()->IsOpened; }},
        {Sounds::MINT_BOX_TAP, "pointing at a card chooses it",
         [&]
         {
             EXPECT_EQ(scene->SelectedSlot(), 0) << "the card shown as the box opens is chosen";
             EXPECT_EQ(scene->ShownSlot(), 0);
             EXPECT_EQ(scene->SelectedTileName->Text(), TextCase::ToUpper(offered[0]->Name));
             EXPECT_EQ(scene->Box()->TileCanvasSortingOrder(),
                       MintBoxView::TILE_CANVAS_SORT_ORDER_OPENED);
             Frames(20);
             shown = Shot("4-treasure");
             PointAt(*scene->CardHit(1));
         },
         [&] { return scene->SelectedSlot() == 1; }},
        {Sounds::MINT_BOX_CLOSE, "OK shuts the chest",
         [&]
         {
             EXPECT_EQ(scene->SelectedTileName->Text(), TextCase::ToUpper(offered[1]->Name));
             EXPECT_TRUE(scene->FlavorText->Object().IsActiveSelf()) << "pointing shows flavour";
             EXPECT_EQ(DeckSize(), before + 1) << "pointing only chooses";
             Frames(20);
             const auto selected = Shot("5-second-card");
             ASSERT_NE(shown, nullptr);
             ASSERT_NE(selected, nullptr);
             EXPECT_GT(Difference(*shown, *selected, BoxOf(scene->Object())), 0)
                 << "the pulse and the texts follow the choice";
             Key("Right");
             ASSERT_TRUE(PumpUntil([&] { return scene->SelectedSlot() == 2; }));
             Key("Right");
             Frames(3);
             EXPECT_EQ(scene->SelectedSlot(), 2) << "the right arrow stops at the last card";
             Click(scene->Bar()->OkButton()->Object(), 2);
         },
         [&] { return scene->Box() == nullptr || !scene->Box()->IsOpened || closed(); }},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        SoundProbe probe({step.sound});
        step.act();
        ASSERT_TRUE(PumpUntil([&] { return step.done() && probe.Sounded(step.sound); }))
            << step.sound << " is posted when " << step.what;
    }
    ASSERT_TRUE(PumpUntil(closed));
    Idle();
    EXPECT_TRUE(treasure.IsCompleted);
    ASSERT_EQ(DeckSize(), before + 2) << "a double click on OK takes one card";
    EXPECT_EQ(CurrentRun::Meta()->HeroDeck.CardsReadOnly().back()->Id, offered[2]->Id);
    ASSERT_NE(Shot("6-card-taken"), nullptr);
}

TEST_F(BetweenScreenTest, TheBarCountsTheDeckAndItsGoAsksTheRulesOnce)
{
    int goes = 0;
    BetweenDungeonScreens::Get().ShowUpgradeBar([&] { ++goes; });
    UpgradeBottomBarView* bar = UpgradeBottomBarView::Current();
    ASSERT_NE(bar, nullptr) << "the bar is up";
    const GameState& meta = *CurrentRun::Meta();
    EXPECT_EQ(bar->DeckSizeText->Text(),
              std::to_string(HeroUtil::NumCardsInDeck(meta.HeroDeck)) + "/" +
                  std::to_string(HeroUtil::MaxDeckSize(meta.Hero.get())));
    EXPECT_EQ(bar->DeckTooBigExclamation->IsActiveSelf(),
              !HeroUtil::IsDeckValid(meta.Hero.get(), meta.HeroDeck));
    Frames(30);
    ASSERT_NE(Shot("7-bar"), nullptr);

    Click(bar->GoButton->Object(), 2);
    ASSERT_TRUE(PumpUntil([&] { return goes > 0; }));
    Frames(10);
    EXPECT_EQ(goes, 1) << "a double click on Go asks once";

    // Leaving: the bar slides away and no longer follows the screen stack.
    BetweenDungeonScreens::Get().DismissUpgradeBar();
    EXPECT_FALSE(bar->IsListening());
    Idle();
    EXPECT_EQ(UpgradeBottomBarView::Current(), nullptr);
}

// The whole stop between two dungeons by mouse: the panel's OK, the treasure widget, a card and
// OK, the perk widget, a row and OK, then Go, and the next dungeon is dealt.
TEST_F(BetweenScreenTest, FromThePanelThroughTheRewardsAndGoToTheNextDungeon)
{
    GameState& meta = *CurrentRun::Meta();
    // The first dungeon counted as cleared, as the dungeon-end rule leaves the run.
    meta.CurrentJourney->Dungeons[0]->IsCompleted = true;
    meta.DungeonsCompleted = 1;
    meta.CurrentDungeonIndex = 1;
    const DungeonState* first = CurrentRun::Dungeon();
    const std::size_t deckBefore = DeckSize();
    const int perksBefore = HeldPerks();
    Timeline::Instance().QueueAction(std::make_shared<ShowDungeonCompleteTask>());

    ASSERT_TRUE(PumpUntil([] { return DungeonCompleteView::Current() != nullptr; }));
    ASSERT_TRUE(PumpUntil([] { return DungeonCompleteView::Current()->IsEntranceDone(); }));
    Frames(30);
    Click(DungeonCompleteView::Current()->Bar()->OkButton()->Object());

    ASSERT_TRUE(PumpUntil([] { return RewardsOverviewView::Current() != nullptr; }));
    RewardsOverviewView& overview = *RewardsOverviewView::Current();
    EXPECT_EQ(overview.TreasureTitle->Text(), "CHOOSE A TILE");
    EXPECT_EQ(overview.PerkTitle->Text(), "CHOOSE A PERK");
    // Beside the rewards the next dungeon's monsters; pointing at a widget lifts it.
    ASSERT_NE(overview.Preview(), nullptr);
    EXPECT_FALSE(overview.Preview()->Badges().empty());
    Frames(30);
    PointAt(*overview.TreasureWidget);
    ASSERT_TRUE(
        PumpUntil([&] { return overview.TreasureWidget->GetTransform().LocalScale().x > 1.05f; }));
    ASSERT_NE(Shot("8-overview"), nullptr);
    // Its monster figures are drawn twice as large, clipped to their cards.
    const auto overviewMonsters = overview.Preview()->MonsterObjects();
    EXPECT_EQ(overview.MonsterScalerCount(), overviewMonsters.size());
    for (const engine::SceneObject* monster : overviewMonsters)
    {
        ASSERT_NE(monster, nullptr);
        const auto* view = monster->GetComponent<MonsterView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->Figure(), nullptr);
        EXPECT_NE(view->Figure()->Object().GetComponent<TemporaryScaler>(), nullptr);
        EXPECT_NE(view->Background->Object().GetComponent<engine::RectMask>(), nullptr)
            << "the larger figure is kept on its card";
    }
    // The bar's deck button opens the deck over the overview, and Escape brings it back.
    ASSERT_NE(overview.Bar(), nullptr);
    ASSERT_NE(overview.Bar()->CancelButton(), nullptr);
    Click(overview.Bar()->CancelButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return DeckBox::Current() != nullptr; }));
    Frames(20);
    Key("Escape");
    ASSERT_TRUE(PumpUntil(
        [&] { return UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) == &overview; }));
    Frames(40);
    Click(*overview.TreasureWidget);

    ASSERT_TRUE(PumpUntil([] { return TreasureScene::Current() != nullptr; }));
    TreasureScene& box = *TreasureScene::Current();
    ASSERT_TRUE(PumpUntil([&] { return box.IsAnimationCompleted(); }));
    Frames(20);
    ASSERT_NE(Shot("8b-box"), nullptr);
    Click(*box.CardHit(2));
    ASSERT_TRUE(PumpUntil([&] { return box.SelectedSlot() == 2; }));
    PauseLikeAPlayer();
    Click(box.Bar()->OkButton()->Object());

    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return TreasureScene::Current() == nullptr && RewardsOverviewView::Current() &&
                   !overview.TreasureWidget->IsActiveSelf();
        }))
        << "the overview comes back with the perk widget alone";
    EXPECT_EQ(DeckSize(), deckBefore + 1);
    // The box's shade fades out over the overview before the overview takes clicks again.
    Frames(60);
    ASSERT_NE(Shot("9-overview-perks-left"), nullptr);
    Click(*overview.PerkWidget);

    ASSERT_TRUE(PumpUntil([] { return TraitSelectionScreen::Current() != nullptr; }));
    TraitSelectionScreen& perks = *TraitSelectionScreen::Current();
    Frames(20);
    Click(perks.Rows()[1]->Object());
    ASSERT_TRUE(PumpUntil([&] { return perks.SelectedIndex() == 1; }));
    PauseLikeAPlayer();
    Click(perks.Bar()->OkButton()->Object());

    ASSERT_TRUE(PumpUntil([] { return UpgradeBottomBarView::Current() != nullptr; }))
        << "the overview closes and the bar comes up";
    EXPECT_EQ(RewardsOverviewView::Current(), nullptr);
    // Over the bar the next dungeon's monsters, one badge per kind counting the whole deck.
    ASSERT_NE(NextDungeonPreviewView::Current(), nullptr);
    int monsters = 0;
    for (const std::string& badge : NextDungeonPreviewView::Current()->Badges())
    {
        ASSERT_EQ(badge.front(), 'x');
        monsters += std::stoi(badge.substr(1));
    }
    EXPECT_EQ(monsters, static_cast<int>(meta.CurrentDungeon()->Deck.CardsReadOnly().size()));
    EXPECT_EQ(HeldPerks(), perksBefore + 1);
    Idle();
    ASSERT_NE(Shot("10-bar"), nullptr);
    // The overview's enlargement went with it: the bar's preview draws its cards as they are.
    for (const engine::SceneObject* monster : NextDungeonPreviewView::Current()->MonsterObjects())
    {
        ASSERT_NE(monster, nullptr);
        const auto* view = monster->GetComponent<MonsterView>();
        ASSERT_NE(view, nullptr);
        if (view->Figure() != nullptr)
        {
            EXPECT_EQ(view->Figure()->Object().GetComponent<TemporaryScaler>(), nullptr);
        }
        EXPECT_EQ(view->Background->Object().GetComponent<engine::RectMask>(), nullptr);
    }
    // A tap on a monster of the preview opens its notes over the bar; Escape puts them away.
    NextDungeonPreviewView& preview = *NextDungeonPreviewView::Current();
    ASSERT_FALSE(preview.MonsterObjects().empty());
    ASSERT_NE(preview.MonsterObjects().front(), nullptr);
    Click(*preview.MonsterObjects().front());
    ASSERT_TRUE(PumpUntil(
        []
        {
            return dynamic_cast<VelkinsNotes*>(
                       UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL)) != nullptr;
        }))
        << "the monster's notes open";
    Frames(30);
    ASSERT_NE(Shot("10b-monster-notes"), nullptr);
    Key("Escape");
    ASSERT_TRUE(PumpUntil(
        [&] { return UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) == &preview; }));
    Idle();
    PauseLikeAPlayer();
    Click(UpgradeBottomBarView::Current()->GoButton->Object());
    // Go leads to the journey map: the confirm key ends the walk, and again sets out.
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() != nullptr; })) << "the map opens";
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current()->IsWalked(); }));
    // The key sets out once the next dungeon's card has come up with its bar.
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current()->OkBar() != nullptr; }));
    Idle();
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return NavigableMap::Current() == nullptr; }));

    ASSERT_TRUE(PumpUntil(
        [first]
        {
            const DungeonState* dungeon = CurrentRun::Dungeon();
            return dungeon != nullptr && dungeon != first && dungeon->AreInitialTasksCompleted &&
                   Timeline::Instance().QueuedEventCount() == 0;
        }))
        << "the next dungeon is dealt";
    EXPECT_EQ(meta.CurrentDungeonIndex, 1);
    EXPECT_EQ(NextDungeonPreviewView::Current(), nullptr) << "Go puts the preview away";
    Idle();
    ASSERT_NE(Shot("11-next-dungeon"), nullptr);
}

} // namespace
} // namespace game::testing
