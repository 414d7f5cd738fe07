#include "core/DebounceHelper.h"
#include "core/Timeline.h"
#include "core/Tutorial.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "effects/tips/TipWatcher.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/buffs/Poison.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "narration/tutorial/UnmaskFocuser.h"
#include "presenters/BattleScene.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/BattleCalculator.h"
#include "tests/support/WindowFixture.h"
#include "text/strings/Tutorial.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/TileToolTipView.h"
#include "ui/hud/TopBarView.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/SelectItemScreen.h"
#include "ui/views/HeroCardView.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game::testing
{
namespace
{

using Text = StringResource::Tutorial;

class TutorialScreenTest : public WindowFixture
{
protected:
    static std::shared_ptr<Tutorial> Current()
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        return dungeon != nullptr ? dungeon->CurrentTutorial : nullptr;
    }
    // Plays until the step with the text is up; when it never comes, says which step is.
    ::testing::AssertionResult ReachStep(const std::string& text)
    {
        if (PumpUntil(
                [&text]
                {
                    const auto step = Current();
                    return step != nullptr && step->Text == text && !step->IsHandled();
                }))
        {
            return ::testing::AssertionSuccess();
        }
        const auto step = Current();
        return ::testing::AssertionFailure()
               << "the step up is \"" << (step != nullptr ? step->Text : "none") << "\""
               << (step != nullptr && step->IsHandled() ? ", closed" : "");
    }
    static std::shared_ptr<Tile> OnBoard(const std::string& id)
    {
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile->Id == id)
            {
                return tile;
            }
        }
        return nullptr;
    }
    // A key or a board tap repeated within a moment counts once, as a player's bounce would:
    // waits until the moment since the last one has passed.
    void ApartFromTheLastKey()
    {
        std::this_thread::sleep_until(
            _lastInput + std::chrono::milliseconds(DebounceHelper::ThresholdInMillis + 100));
        _lastInput = std::chrono::steady_clock::now();
    }
    std::chrono::steady_clock::time_point _lastInput{};
    static bool BoxShows(const std::string& text)
    {
        TutorialMessageView* box = TutorialMessageView::Instance();
        return box != nullptr && box->Object().IsActiveInHierarchy() &&
               box->GetTutorial() != nullptr && box->GetTutorial()->Text == text;
    }
    static std::shared_ptr<Tile> InBelt(const std::string& id)
    {
        for (const auto& tile : TheBelt().SafeNonNullTiles())
        {
            if (tile->Id == id)
            {
                return tile;
            }
        }
        return nullptr;
    }
    static bool InBattle() { return CurrentRun::Dungeon()->Battle != nullptr; }
    // The board tile's close-up while it is open and on top, and its cancel button.
    static SelectItemScreen* CloseUp()
    {
        const AcquireTileBar* bar = AcquireTileBar::Current();
        SelectItemScreen* screen = bar != nullptr ? bar->Screen() : nullptr;
        return screen != nullptr && screen->IsOpen() &&
                       UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL) == screen
                   ? screen
                   : nullptr;
    }
    static engine::SceneObject* CancelOf(const SelectItemScreen& screen)
    {
        for (std::size_t i = 0; i < screen.Object().ChildCount(); ++i)
        {
            engine::SceneObject& child = screen.Object().Child(i);
            auto* button = child.GetComponentInChildren<engine::Button>();
            // The tile and its words hold no button; the cancel button is the one child that does.
            if (child.IsActiveInHierarchy() && button != nullptr && &child != screen.TileAnchor())
            {
                return &button->Object();
            }
        }
        return nullptr;
    }

    // Waits for the step and closes it with the confirm key, once its box is up.
    void Ok(const std::string& text)
    {
        ASSERT_TRUE(ReachStep(text)) << "the tutorial never reached \"" << text << "\"";
        const std::shared_ptr<Tutorial> step = Current();
        ASSERT_TRUE(PumpUntil([&text] { return BoxShows(text); })) << text;
        Frames(20);
        ApartFromTheLastKey();
        Key("space");
        ASSERT_TRUE(PumpUntil([&step] { return Current() != step || step->IsHandled(); }))
            << "the confirm key did not close \"" << text << "\"";
    }
    // A click on a tile on the board or in the belt, once what came before has played out and
    // apart from the last click.
    void Tap(const std::shared_ptr<Tile>& tile)
    {
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(ViewOf(*tile), nullptr);
        Idle();
        ApartFromTheLastKey();
        Click(*ViewOf(*tile));
    }
    void PressFight()
    {
        Idle();
        auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
        ASSERT_NE(screen, nullptr) << "no battle screen";
        ASSERT_TRUE(PumpUntil(
            [screen]
            {
                return screen->FightButtonObject() != nullptr &&
                       screen->FightButtonObject()->IsActiveInHierarchy();
            }));
        Frames(20);
        ApartFromTheLastKey();
        Click(*screen->FightButtonObject());
    }
    // The hero's card in battle shows the blow the hero will strike, once the belt's change has
    // played out.
    void ExpectTheCardsAttack(const char* after)
    {
        SCOPED_TRACE(after);
        Idle();
        auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->HeroCard(), nullptr);
        const DungeonState* dungeon = CurrentRun::Dungeon();
        Monster* foe = dungeon->Battle != nullptr ? dungeon->Battle->Monster.get() : nullptr;
        ASSERT_NE(foe, nullptr);
        const int blow = BattleCalculator::CalculateDamageDoneByHero(dungeon->Hero.get(), foe,
                                                                     dungeon->Belt.get());
        EXPECT_EQ(screen->HeroCard()->AttackText->Text(), std::to_string(blow));
    }
    // Fights the battle on to its end, a blow at a time.
    void FightToTheEnd()
    {
        for (int blow = 0; blow < 12 && InBattle(); ++blow)
        {
            PressFight();
            ASSERT_FALSE(HasFatalFailure());
            PumpUntil([] { return Timeline::Instance().QueuedEventCount() == 0; });
            Frames(30);
        }
        ASSERT_FALSE(InBattle()) << "the battle never ended";
    }
    // The take or the trash button of the bar the selected tile brought up.
    void PressOnTheBar(bool take)
    {
        ASSERT_TRUE(PumpUntil(
            [take]
            {
                const AcquireTileBar* bar = AcquireTileBar::Current();
                const engine::Button* button =
                    bar == nullptr ? nullptr : (take ? bar->TakeButton() : bar->TrashButton());
                return button != nullptr && button->Object().IsActiveInHierarchy();
            }))
            << (take ? "no take button" : "no trash button");
        Frames(30);
        const AcquireTileBar* bar = AcquireTileBar::Current();
        ApartFromTheLastKey();
        Click((take ? bar->TakeButton() : bar->TrashButton())->Object());
    }
};

TEST_F(TutorialScreenTest, TheTutorialBeginsInTheRealWindowAndTakesClicksAndTheConfirmKey)
{
    // The steps that count the takes and watch the last board say what they see in the log.
    std::mutex logged;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    const engine::EventToken logListener = engine::Log::Received().Subscribe(
        [&](engine::LogLevel level, const std::string& line)
        {
            const std::lock_guard<std::mutex> lock(logged);
            lines.emplace_back(level, line);
        });
    const auto wasLogged = [&](engine::LogLevel level, const std::string& part)
    {
        const std::lock_guard<std::mutex> lock(logged);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& line) {
                               return line.first == level &&
                                      line.second.find(part) != std::string::npos;
                           });
    };
    struct Unsubscribe
    {
        engine::EventToken token;
        ~Unsubscribe() { engine::Log::Received().Unsubscribe(token); }
    } unsubscribe{logListener};

    // A new player's start on the menu begins the tutorial.
    ASSERT_FALSE(Storage::Instance().ActiveSave->HasCompletedMainTutorial);
    MainMenuButtons* menu = MainMenuButtons::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Selected(), MainMenuButtons::Entry::Start);
    ApartFromTheLastKey();
    Key("Return");
    ASSERT_TRUE(ReachStep(Text::Intro)) << "the tutorial never began";
    Idle();
    ASSERT_TRUE(BoxShows(Text::Intro));
    const WindowBox box = BoxOf(TutorialMessageView::Instance()->Object());
    const auto withBox = Shot("intro");

    // The confirm key closes a step with its OK bar; the same key again a moment later closes
    // the next one.
    ASSERT_NE(Current()->BottomBar(), nullptr);
    ApartFromTheLastKey();
    Key("space");
    ASSERT_TRUE(ReachStep(Text::Intro2));
    Idle();
    ApartFromTheLastKey();
    Key("Return");
    ASSERT_TRUE(ReachStep(Text::Intro3));
    Idle();
    ASSERT_TRUE(BoxShows(Text::Intro3));

    // Only the monster answers: a click on the sword changes nothing.
    const auto sword = OnBoard("ShortSword");
    const auto skeleton = OnBoard("Skeleton");
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(skeleton, nullptr);
    ApartFromTheLastKey();
    Click(*ViewOf(*sword));
    Frames(30);
    EXPECT_EQ(Current()->Text, Text::Intro3);
    EXPECT_EQ(TheBoard().SelectedTile, nullptr);
    // Taps on the board share one bounce window, like keys.
    ApartFromTheLastKey();
    Click(*ViewOf(*skeleton));
    ASSERT_TRUE(ReachStep(Text::Health));
    ASSERT_TRUE(PumpUntil([] { return CurrentRun::Dungeon()->Battle != nullptr; }));
    Idle();
    const auto health = Shot("health");
    ASSERT_TRUE(BoxShows(Text::Health));
    if (withBox != nullptr && health != nullptr)
    {
        // Another text in the same box, lower on the screen: the first box's place has changed.
        EXPECT_GT(Difference(*withBox, *health, box), 10);
    }
    ApartFromTheLastKey();
    Key("space");
    ASSERT_TRUE(ReachStep(Text::Attack));
    Idle();

    // The spotlight the tips use: what it points at stays as it was, the rest of the board dims.
    const auto before = Shot("before-spotlight");
    UnmaskFocuser* spotlight = UnmaskFocuser::Create();
    ASSERT_NE(spotlight, nullptr);
    spotlight->ShowFocus(*ViewOf(*skeleton), 1.0f);
    Frames(60);
    const auto lit = Shot("spotlight");
    if (before != nullptr && lit != nullptr)
    {
        EXPECT_GT(Brightness(*lit, Where(*ViewOf(*skeleton)), 20),
                  Brightness(*before, Where(*ViewOf(*skeleton)), 20) * 9 / 10);
        EXPECT_LT(Brightness(*lit, Where(*ViewOf(*sword)), 20),
                  Brightness(*before, Where(*ViewOf(*sword)), 20) * 3 / 4);
    }
    spotlight->Dismiss();
    Frames(60);

    // The first battle, by the confirm key and the fight button.
    Ok(Text::Attack);
    Ok(Text::MonsterAttack);
    Ok(Text::MonsterAttack2);
    ASSERT_TRUE(ReachStep(Text::Battle));
    Idle();
    {
        // The step tells the player to tap the green button: the fight button is green.
        const auto shot = Shot("first-battle");
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(FightButton::Instance(), nullptr);
        const WindowPoint at = Where(FightButton::Instance()->Object());
        const WindowBox face{at.x - 45, at.y - 18, at.x + 45, at.y - 4};
        const int green = Count(
            *shot, face, [](Rgb pixel) { return pixel.g > pixel.r + 30 && pixel.g > pixel.b; });
        EXPECT_GT(green, 90 * 14 / 3) << "the button the words call green";
    }
    PressFight();
    Ok(Text::Battle1);
    ASSERT_TRUE(ReachStep(Text::Battle2));
    FightToTheEnd();
    ASSERT_FALSE(HasFatalFailure());

    // Gold for a discarded sword; the take button is refused meanwhile.
    Ok(Text::Discard);
    ASSERT_TRUE(ReachStep(Text::DiscardToEarnGold));
    Idle();
    ASSERT_NE(Shot("discard-for-gold"), nullptr);
    EXPECT_TRUE(BoxShows(Text::DiscardToEarnGold));
    Tap(OnBoard("ShortSword"));
    ASSERT_TRUE(ReachStep(Text::Discard2));
    // The step wants the sword trashed: its close-up shows no cancel button that would do nothing.
    ASSERT_TRUE(PumpUntil([] { return CloseUp() != nullptr; }));
    Frames(20);
    EXPECT_EQ(CancelOf(*CloseUp()), nullptr) << "a cancel button that does nothing in Discard2";
    PressOnTheBar(false);
    ASSERT_FALSE(HasFatalFailure());

    // Taking tiles into the belt.
    for (const std::string& text :
         {Text::Items, Text::Items1, Text::Items2, Text::Acquire, Text::GainGold, Text::GainGold2})
    {
        Ok(text);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(ReachStep(Text::Acquire1));
    Tap(OnBoard("Slash"));
    {
        // These steps want the slash taken: its close-up shows no cancel button, and Escape
        // leaves it up. Closed, it would leave the tile selected under no close-up, deaf to
        // every click.
        ASSERT_TRUE(ReachStep(Text::ExplainCost));
        ASSERT_TRUE(PumpUntil([] { return CloseUp() != nullptr; }));
        Frames(20);
        EXPECT_EQ(CancelOf(*CloseUp()), nullptr)
            << "a cancel button that does nothing in ExplainCost";
        ApartFromTheLastKey();
        Key("Escape");
        Frames(20);
        ASSERT_NE(CloseUp(), nullptr) << "the close-up closed while the step wants a take";
        EXPECT_EQ(TheBoard().SelectedTile, OnBoard("Slash").get());
    }
    Ok(Text::ExplainCost);
    ASSERT_TRUE(ReachStep(Text::Acquire2));
    Frames(20);
    ASSERT_NE(CloseUp(), nullptr);
    EXPECT_EQ(CancelOf(*CloseUp()), nullptr) << "a cancel button that does nothing in Acquire2";
    PressOnTheBar(true);
    Ok(Text::Acquire3);
    ASSERT_TRUE(PumpUntil([] { return InBelt("Slash") != nullptr; }));
    for (const char* id : {"ShortSword", "ChainMail"})
    {
        SCOPED_TRACE(id);
        Tap(OnBoard(id));
        PressOnTheBar(true);
        ASSERT_TRUE(PumpUntil([id] { return InBelt(id) != nullptr; })) << "not taken";
        Idle();
    }
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(wasLogged(engine::LogLevel::Warning, "incrementing items acquired count"));
    EXPECT_TRUE(wasLogged(engine::LogLevel::Warning, "2 is # of acquired items"));

    // The bear: the sword, the chain mail and the slash from the belt.
    Ok(Text::PowerfulMonster);
    ASSERT_TRUE(ReachStep(Text::PowerfulMonster2));
    Tap(OnBoard("Bear"));
    Ok(Text::PowerfulMonster3);
    ASSERT_TRUE(ReachStep(Text::PowerfulMonster4));
    Tap(InBelt("ShortSword"));
    ASSERT_TRUE(PumpUntil([] { return TheBelt().IsTileSelected(InBelt("ShortSword").get()); }));
    ExpectTheCardsAttack("the sword on");
    Ok(Text::PowerfulMonster5);
    Ok(Text::PowerfulMonster6);
    ASSERT_TRUE(ReachStep(Text::PowerfulMonster7));
    Idle();
    const auto bear = Shot("bear-battle");
    if (TileToolTipView* tip = TileToolTipView::Instance();
        tip != nullptr && tip->Object().IsActiveInHierarchy() &&
        TutorialMessageView::Instance() != nullptr)
    {
        // The sword's tip opens clear of the step's words.
        const WindowBox tipBox = BoxOf(tip->Object());
        const WindowBox words = BoxOf(TutorialMessageView::Instance()->Object());
        EXPECT_FALSE(tipBox.left < words.right && words.left < tipBox.right &&
                     tipBox.top < words.bottom && words.top < tipBox.bottom)
            << "the tile's tip covers the tutorial's words";
    }
    ASSERT_NE(bear, nullptr);
    EXPECT_TRUE(BoxShows(Text::PowerfulMonster7));
    PressFight();
    Ok(Text::PowerfulMonster9);
    Ok(Text::PowerfulMonster10);
    ASSERT_TRUE(ReachStep(Text::UnequipSword));
    Tap(InBelt("ShortSword"));
    ASSERT_TRUE(ReachStep(Text::EquipChainmail));
    Tap(InBelt("ChainMail"));
    Ok(Text::BlockExplanation);
    ASSERT_TRUE(ReachStep(Text::AttackBearSecondTime));
    PressFight();
    Ok(Text::BeginFinishBearBattle);
    ASSERT_TRUE(ReachStep(Text::EquipSword));
    Tap(InBelt("ShortSword"));
    ASSERT_TRUE(ReachStep(Text::EquipSlash));
    ExpectTheCardsAttack("the sword on again");
    Tap(InBelt("Slash"));
    ASSERT_TRUE(PumpUntil([] { return TheBelt().IsTileSelected(InBelt("Slash").get()); }));
    ExpectTheCardsAttack("the slash on");
    Ok(Text::ExplainSlash);
    Ok(Text::ExplainSlash2);
    Ok(Text::ExplainSlash3);
    ASSERT_TRUE(ReachStep(Text::FinishBear));
    FightToTheEnd();
    ASSERT_FALSE(HasFatalFailure());

    // The last board, cleared alone, and the congratulations. The hero is healed up, on the
    // bubble of the top bar too.
    ASSERT_TRUE(ReachStep(Text::HomeStretch));
    ASSERT_TRUE(PumpUntil(
        []
        {
            const TopBarView* bar = TopBarView::Current();
            const Hero* hero = CurrentRun::Dungeon()->Hero.get();
            return bar != nullptr && bar->Bubble.Get() != nullptr &&
                   bar->Bubble->GetHero() == hero && hero->CurrentHp() == hero->MaxHp();
        }))
        << "the bubble follows the healed hero";
    Ok(Text::HomeStretch);
    Ok(Text::HomeStretch2);
    Idle();
    for (int guard = 0; guard < 20 && Current() != nullptr && Current()->Text.empty(); ++guard)
    {
        std::shared_ptr<Tile> monster;
        for (const auto& tile : TheBoard().SafeNonNullTiles())
        {
            if (tile->AsMonster() != nullptr)
            {
                monster = tile;
                break;
            }
        }
        if (monster == nullptr)
        {
            break;
        }
        Tap(monster);
        ASSERT_TRUE(PumpUntil([] { return InBattle(); }));
        Idle();
        FightToTheEnd();
        ASSERT_FALSE(HasFatalFailure());
        Idle();
    }
    ASSERT_TRUE(ReachStep(Text::Congrats));
    EXPECT_TRUE(wasLogged(engine::LogLevel::Info, " and monsters: 0"));
    EXPECT_TRUE(wasLogged(engine::LogLevel::Warning, "tutorial complete!"));
    ASSERT_TRUE(PumpUntil([] { return BoxShows(Text::Congrats); }));
    Frames(30);
    const WindowBox last = BoxOf(TutorialMessageView::Instance()->Object());
    const auto congrats = Shot("congrats");
    ASSERT_NE(congrats, nullptr);
    bool menuShown = false;
    const engine::EventToken menuListener =
        MainMenuScene::Shown().Subscribe([&menuShown] { menuShown = true; });
    Ok(Text::Congrats);
    const bool back = PumpUntil([&menuShown] { return menuShown; });
    MainMenuScene::Shown().Unsubscribe(menuListener);
    ASSERT_TRUE(back) << "the menu is back";
    Idle();
    EXPECT_TRUE(Storage::Instance().ActiveSave->HasCompletedMainTutorial);
    const auto menuShot = Shot("menu-after-tutorial");
    ASSERT_NE(menuShot, nullptr);
    EXPECT_GT(Difference(*congrats, *menuShot, last), 10) << "the box has gone";
}

TEST_F(TutorialScreenTest, ThePoisonTipShowsOnceAndThenNeverAgain)
{
    StartSeededDungeon();
    SaveData& profile = *Storage::Instance().ActiveSave;
    profile.HasSeenPoisonedTutorial = false;
    // What the dungeon start arms for a player who has not met poison yet.
    CurrentRun::Dungeon()->GlobalEffects.push_back(
        std::make_shared<TipWatcher>(OneTimeTip::Poisoned));
    std::shared_ptr<Tile> monster;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        if (tile->AsMonster() != nullptr)
        {
            monster = tile;
            break;
        }
    }
    ASSERT_NE(monster, nullptr);
    Click(*ViewOf(*monster));
    ASSERT_TRUE(PumpUntil([] { return CurrentRun::Dungeon()->Battle != nullptr; }));
    Idle();

    CurrentRun::Dungeon()->Hero->ApplyBuff(std::make_shared<Poison>());
    ASSERT_TRUE(ReachStep(Text::Poisoned)) << "no poison tip";
    // The tip holds "main" until it is closed, so the timeline is not idle meanwhile.
    Frames(40);
    EXPECT_TRUE(BoxShows(Text::Poisoned));
    Shot("poison-tip");
    ApartFromTheLastKey();
    Key("space");
    ASSERT_TRUE(ReachStep(Text::Poisoned2));
    Frames(40);
    ApartFromTheLastKey();
    Key("space");
    ASSERT_TRUE(PumpUntil([] { return Current() == nullptr; }));
    EXPECT_TRUE(profile.HasSeenPoisonedTutorial);

    CurrentRun::Dungeon()->Hero->ApplyBuff(std::make_shared<Poison>());
    Frames(60);
    EXPECT_EQ(Current(), nullptr);
    // A later dungeon arms no watcher for it.
    for (const auto& effect : TipWatcher::ForUnseenTips(profile))
    {
        EXPECT_NE(static_cast<TipWatcher&>(*effect).Tip(), OneTimeTip::Poisoned);
    }
}

} // namespace
} // namespace game::testing
