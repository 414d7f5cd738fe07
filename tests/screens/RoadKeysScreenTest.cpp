#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "core/Tutorial.h"
#include "core/UiStackManager.h"
#include "core/View.h"
#include "effects/tips/TipWatcher.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "presenters/DungeonHud.h"
#include "presenters/TutorialStarter.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/HeroUtil.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/ShowDungeonCompleteTask.h"
#include "tests/support/WindowFixture.h"
#include "text/TextCase.h"
#include "text/strings/Errors.h"
#include "ui/between/DungeonCompleteView.h"
#include "ui/between/RewardsOverviewView.h"
#include "ui/between/TraitSelection.h"
#include "ui/between/TreasureScene.h"
#include "ui/between/UpgradeBottomBarView.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/shop/DeckBox.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The road between two dungeons in the real window, walked by the keys a player reaches for
// first: Escape on each screen must leave the road as the screen's own cancel would.
class RoadKeysScreenTest : public WindowFixture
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

    static GameState& Meta() { return *CurrentRun::Meta(); }
    static std::size_t DeckSize() { return Meta().HeroDeck.CardsReadOnly().size(); }
    static int HeldPerks() { return static_cast<int>(Meta().Hero->Perks.size()); }
    static StackableUi* Top() { return UiStackManager::Peek(MAIN); }

    // A key or button a second after the last: the stack and the bars take one press of a key
    // a second, and a player looks before pressing again.
    void PauseLikeAPlayer()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        Frames(2);
    }

    // The first dungeon cleared as the dungeon-end rule leaves the run, its panel confirmed, up
    // to the rewards overview at rest.
    RewardsOverviewView& ClearTheDungeonToTheOverview()
    {
        GameState& meta = Meta();
        meta.CurrentJourney->Dungeons[0]->IsCompleted = true;
        meta.DungeonsCompleted = 1;
        meta.CurrentDungeonIndex = 1;
        Timeline::Instance().QueueAction(std::make_shared<ShowDungeonCompleteTask>());
        EXPECT_TRUE(PumpUntil([] { return DungeonCompleteView::Current() != nullptr; }));
        EXPECT_TRUE(PumpUntil([] { return DungeonCompleteView::Current()->IsEntranceDone(); }));
        Frames(30);
        Click(DungeonCompleteView::Current()->Bar()->OkButton()->Object());
        EXPECT_TRUE(PumpUntil([] { return RewardsOverviewView::Current() != nullptr; }));
        // The overview holds the timeline while it waits on the rewards: its slides, then rest.
        Frames(90);
        return *RewardsOverviewView::Current();
    }
};

// The whole stop by keys and clicks with the deck at its limit: Escape puts the treasure back
// and closes the perk choice, and each widget opens its screen again; the treasure's OK takes
// the card it opened on; Go with the deck over its limit says why it refuses; the deck box then
// still trashes a card by click, and Go leaves.
TEST_F(RoadKeysScreenTest, EscapeOnTheRewardsLeavesEveryWidgetAndTheDeckBoxAnswering)
{
    GameState& meta = Meta();
    const int perksBefore = HeldPerks();
    RewardsOverviewView& overview = ClearTheDungeonToTheOverview();
    // The deck filled to its limit, so that the treasure's card puts it one over.
    const int limit = HeroUtil::MaxDeckSize(meta.Hero.get());
    while (HeroUtil::NumCardsInDeck(meta.HeroDeck) < limit)
    {
        meta.HeroDeck.AddCard(meta.HeroDeck.CardsReadOnly().front()->Copy());
    }
    const std::size_t deckBefore = DeckSize();

    // The treasure: Escape once it is open puts it back, and the overview offers it again.
    Click(*overview.TreasureWidget);
    ASSERT_TRUE(PumpUntil([] { return TreasureScene::Current() != nullptr; }));
    ASSERT_TRUE(PumpUntil([] { return TreasureScene::Current()->IsAnimationCompleted(); }));
    Frames(40);
    PauseLikeAPlayer();
    Key("Escape");
    ASSERT_TRUE(
        PumpUntil([&] { return TreasureScene::Current() == nullptr && Top() == &overview; }))
        << "Escape puts the box away";
    EXPECT_EQ(DeckSize(), deckBefore);
    EXPECT_TRUE(overview.TreasureWidget->IsActiveSelf()) << "the treasure is still to take";
    Frames(60);

    // The perk choice: Escape closes it without a perk, and its widget opens it again.
    Click(*overview.PerkWidget);
    ASSERT_TRUE(PumpUntil([] { return TraitSelectionScreen::Current() != nullptr; }));
    Frames(40);
    PauseLikeAPlayer();
    Key("Escape");
    ASSERT_TRUE(
        PumpUntil([&] { return TraitSelectionScreen::Current() == nullptr && Top() == &overview; }))
        << "Escape closes the perk choice";
    EXPECT_EQ(HeldPerks(), perksBefore);
    ASSERT_TRUE(overview.PerkWidget->IsActiveSelf()) << "the perk is still to take";
    Frames(60);
    Click(*overview.PerkWidget);
    ASSERT_TRUE(PumpUntil([] { return TraitSelectionScreen::Current() != nullptr; }))
        << "the perk widget opens the choice again";
    TraitSelectionScreen& perks = *TraitSelectionScreen::Current();
    Frames(40);
    PauseLikeAPlayer();
    Click(perks.Bar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil([&] { return TraitSelectionScreen::Current() == nullptr; }));
    EXPECT_EQ(HeldPerks(), perksBefore + 1);
    ASSERT_TRUE(PumpUntil([&] { return Top() == &overview; }));
    Frames(60);

    // The treasure again: the card it opens on is the one OK takes, without a click.
    Click(*overview.TreasureWidget);
    ASSERT_TRUE(PumpUntil([] { return TreasureScene::Current() != nullptr; }));
    TreasureScene& box = *TreasureScene::Current();
    ASSERT_TRUE(PumpUntil([&] { return box.IsAnimationCompleted(); }));
    Frames(40);
    const std::string shown = box.SelectedTileName->Text();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(box.ShownSlot(), 0);
    EXPECT_EQ(box.SelectedSlot(), 0) << "the card shown as chosen is the one chosen";
    PauseLikeAPlayer();
    ASSERT_NE(Shot("0-box"), nullptr);
    Click(box.Bar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return UpgradeBottomBarView::Current() != nullptr; }))
        << "the overview closes and the bar comes up";
    ASSERT_EQ(DeckSize(), deckBefore + 1) << "OK took the card the box showed";
    EXPECT_EQ(TextCase::ToUpper(Meta().HeroDeck.CardsReadOnly().back()->Name), shown);
    EXPECT_FALSE(HeroUtil::IsDeckValid(meta.Hero.get(), meta.HeroDeck));
    Idle();

    // Go refuses the deck over its limit, and says so.
    UpgradeBottomBarView& bar = *UpgradeBottomBarView::Current();
    EXPECT_TRUE(bar.DeckTooBigExclamation->IsActiveSelf());
    PauseLikeAPlayer();
    Click(bar.GoButton->Object());
    ASSERT_TRUE(PumpUntil([] { return ShownToast() != nullptr; })) << "a refused Go says why";
    ASSERT_NE(ShownToast()->Message(), nullptr);
    EXPECT_EQ(std::string(ShownToast()->Message()->Text()),
              std::string(StringResource::Errors::TOO_MANY_CARDS));
    Frames(20);
    ASSERT_NE(Shot("1-go-refused"), nullptr);
    EXPECT_EQ(UpgradeBottomBarView::Current(), &bar) << "the run waits at the bar";

    // The deck box opens, and cards clicked there are trashed after their question until the
    // deck fits (the perk taken may have changed the limit).
    PauseLikeAPlayer();
    Click(bar.DeckButton->Object());
    ASSERT_TRUE(PumpUntil([] { return DeckBox::Current() != nullptr; }));
    DeckBox& deck = *DeckBox::Current();
    for (int round = 0; round < 4 && !HeroUtil::IsDeckValid(meta.Hero.get(), meta.HeroDeck);
         ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(PumpUntil([&] { return !deck.IsRendering() && Top() == &deck; }));
        Idle();
        std::shared_ptr<Tile> trashed;
        for (const auto& card : deck.Cards())
        {
            if (!card->IsCurse && card->GetView() != nullptr)
            {
                trashed = card;
                break;
            }
        }
        ASSERT_NE(trashed, nullptr);
        Click(trashed->GetView()->Object());
        ASSERT_TRUE(PumpUntil([&] { return deck.InspectionBar() != nullptr; }))
            << "a card of the deck box answers its click";
        Idle();
        ASSERT_NE(deck.InspectionBar()->CancelButton(), nullptr);
        Click(deck.InspectionBar()->CancelButton()->Object());
        ASSERT_TRUE(PumpUntil([] { return dynamic_cast<AreYouSureDialog*>(Top()) != nullptr; }));
        Idle();
        const int before = HeroUtil::NumCardsInDeck(meta.HeroDeck);
        Click(dynamic_cast<AreYouSureDialog*>(Top())->BottomBar()->OkButton()->Object());
        ASSERT_TRUE(
            PumpUntil([&] { return HeroUtil::NumCardsInDeck(meta.HeroDeck) == before - 1; }))
            << "the card is trashed";
        PauseLikeAPlayer();
    }
    ASSERT_TRUE(HeroUtil::IsDeckValid(meta.Hero.get(), meta.HeroDeck));
    ASSERT_TRUE(PumpUntil([&] { return Top() == &deck; }));
    PauseLikeAPlayer();
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return DeckBox::Current() == nullptr; }));
    Idle();
    PauseLikeAPlayer();
    // The deck box took the bar away; closing it brought a new one.
    ASSERT_TRUE(PumpUntil([] { return UpgradeBottomBarView::Current() != nullptr; }));
    Idle();
    Click(UpgradeBottomBarView::Current()->GoButton->Object());
    ASSERT_TRUE(PumpUntil([] { return UpgradeBottomBarView::Current() == nullptr; }))
        << "Go leaves with the deck within its limit";
}

// A hunter's dungeon in the real window: the companion's tip, then a monster's notes over the
// board; the notes' cancel button closes them once the tip has gone.
class NotesAfterATipScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
        {
            StartSeededDungeon(HeroClass::hunter);
        }
    }
};

TEST_F(NotesAfterATipScreenTest, TheNotesCancelButtonClosesThemAfterTheCompanionTip)
{
    if (IsSkipped())
    {
        return;
    }
    DungeonState* dungeon = CurrentRun::Dungeon();
    ASSERT_NE(dungeon, nullptr);
    std::shared_ptr<Tile> companion;
    for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
    {
        if (dynamic_cast<Companion*>(tile.get()) != nullptr)
        {
            companion = tile;
        }
    }
    if (companion == nullptr)
    {
        // The seeded start leaves the belt empty: the companion is given as a pick gives it.
        companion = Catalogue::Get().TileById("VidoMinion", &GlobalProvider::Provider());
        ASSERT_NE(companion, nullptr);
        DungeonViews::CreateTileView(*companion);
        AddTileToBeltTask::Execute(companion, true, false, nullptr);
        Idle();
    }
    ASSERT_NE(companion->GetView(), nullptr) << "the hunter carries a companion";
    std::shared_ptr<Tile> monster;
    for (const auto& tile : dungeon->Board->SafeNonNullTiles())
    {
        if (dynamic_cast<Monster*>(tile.get()) != nullptr)
        {
            monster = tile;
            break;
        }
    }
    ASSERT_NE(monster, nullptr);
    for (int order = 0; order < 2; ++order)
    {
        SCOPED_TRACE(order == 0 ? "the notes after the tip" : "the tip over the notes");
        *TipWatcher::SeenFlag(*Storage::Instance().ActiveSave, OneTimeTip::BasicCompanion) = false;
        const auto notes = [] { return dynamic_cast<VelkinsNotes*>(UiStackManager::Peek(MAIN)); };
        if (order == 1)
        {
            DungeonHud::Get().ShowBossNotes(static_cast<Monster&>(*monster));
            ASSERT_TRUE(PumpUntil([&] { return notes() != nullptr; }));
            Frames(30);
        }
        TutorialStarter::Get().BeginTip(OneTimeTip::BasicCompanion, companion.get());
        ASSERT_TRUE(PumpUntil([] { return CurrentRun::Dungeon()->CurrentTutorial != nullptr; }));
        Frames(40);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        Frames(2);
        Key("space");
        ASSERT_TRUE(PumpUntil(
            [] { return UiStackManager::Peek(UiStackManager::TUTORIAL_CHANNEL) == nullptr; }));
        if (order == 0)
        {
            DungeonHud::Get().ShowBossNotes(static_cast<Monster&>(*monster));
            ASSERT_TRUE(PumpUntil([&] { return notes() != nullptr; }));
        }
        Frames(40);
        ASSERT_NE(Shot("notes-after-tip-" + std::to_string(order)), nullptr);
        VelkinsNotes* shown = notes();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->OkBar.Get(), nullptr);
        auto* bar = dynamic_cast<OkCancelBottomBar*>(shown->OkBar.Get());
        ASSERT_NE(bar, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        Frames(2);
        Click(bar->CancelButton()->Object());
        ASSERT_TRUE(PumpUntil([&] { return notes() == nullptr; }))
            << "the notes' cancel button does nothing";
        Idle();
    }
}

} // namespace
} // namespace game::testing
