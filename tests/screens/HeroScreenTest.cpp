#include "audio/Sounds.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "presenters/TopBar.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tasks/PlayerDeathTask.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/TextFit.h"
#include "tests/support/WindowFixture.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/FrontendRoutes.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/RewardWidget.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/hud/PerkViews.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/runend/DefeatScreen.h"
#include "ui/runend/RunRecord.h"
#include "ui/runend/RunSummaryScreens.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/TileView.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace game::testing
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The booted game in its real window, played from the menu's start: the hero selection, the
// confirmation, a run that ends in death, its summary, and the history that lists it.
class HeroScreenTest : public WindowFixture
{
protected:
    template <class T> static T* Top() { return dynamic_cast<T*>(UiStackManager::Peek(MAIN)); }

    // A picture that shows something: not one flat colour.
    void Look(const std::string& name)
    {
        std::unique_ptr<Screenshot> shot = Shot(name);
        ASSERT_NE(shot, nullptr);
        const WindowPoint centre{shot->Width() / 2, shot->Height() / 2};
        const WindowBox all{0, 0, shot->Width(), shot->Height()};
        const Rgb middle = shot->At(centre.x, centre.y);
        const int same =
            Count(*shot, all,
                  [middle](Rgb pixel)
                  { return pixel.r == middle.r && pixel.g == middle.g && pixel.b == middle.b; });
        EXPECT_LT(same, shot->Width() * shot->Height() * 9 / 10) << name << " is blank";
    }

    // The object's box holds drawn art: neither a white square nor one flat colour.
    void ExpectDrawn(const Screenshot& shot, const engine::SceneObject& object,
                     const std::string& what)
    {
        const WindowBox box = BoxOf(object);
        const int area = (box.right - box.left) * (box.bottom - box.top);
        ASSERT_GT(area, 100) << what << " is drawn too small to see";
        const int white = Count(
            shot, box, [](Rgb pixel) { return pixel.r > 235 && pixel.g > 235 && pixel.b > 235; });
        EXPECT_LT(white, area / 4) << what << " is a white square";
        const Rgb middle = shot.At((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        const int same =
            Count(shot, box,
                  [middle](Rgb pixel)
                  { return pixel.r == middle.r && pixel.g == middle.g && pixel.b == middle.b; });
        EXPECT_LT(same, area * 3 / 4) << what << " is one flat colour";
    }

    static std::vector<const engine::SceneObject*> Shown(const engine::SceneObject* container)
    {
        std::vector<const engine::SceneObject*> shown;
        for (std::size_t i = 0; container != nullptr && i < container->ChildCount(); ++i)
        {
            if (container->Child(i).IsActiveSelf())
            {
                shown.push_back(&container->Child(i));
            }
        }
        return shown;
    }
};

TEST_F(HeroScreenTest, AHeroIsChosenTheRunEndsAndTheHistoryListsIt)
{
    if (IsSkipped())
    {
        return;
    }
    ASSERT_NE(Storage::Instance().ActiveSave, nullptr);
    Storage::Instance().ActiveSave->HasCompletedMainTutorial = true;
    RunManager::OverrideRuns({});

    ASSERT_TRUE(PumpUntil([] { return MainMenuButtons::Instance() != nullptr; }));
    Idle();
    Look("menu-at-start");
    // The start button is selected when the menu opens; a confirm key presses it.
    Key("Return");
    ASSERT_TRUE(PumpUntil([] { return SelectHeroScene::Instance() != nullptr; }));
    SelectHeroScene* selection = SelectHeroScene::Instance();
    ASSERT_EQ(selection->Cards().size(), 6u);
    for (const auto& card : selection->Cards())
    {
        ASSERT_NE(card.Get(), nullptr);
    }
    Idle();
    Look("selection");
    // Each card names its hero on the brass at its foot, inside the card.
    for (const auto& card : selection->Cards())
    {
        const auto* view = card.Get()->GetComponent<HeroCardView>();
        const engine::SceneObject* name = card.Get()->FindChild("SelectionName");
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(name->IsActiveInHierarchy());
        auto* label = name->GetComponent<engine::TextGraphic>();
        EXPECT_EQ(label->Text(), view->GetHero()->Name);
        EXPECT_THAT(OverflowingLabels({label}), ::testing::IsEmpty());
        const WindowPoint middle = Where(*card.Get());
        const WindowPoint at = Where(*name);
        EXPECT_NEAR(at.x, middle.x, 4);
        EXPECT_GT(at.y, middle.y) << label->Text() << " is drawn off its card";
    }

    Click(*selection->Cards()[1].Get());
    ASSERT_TRUE(PumpUntil([] { return ConfirmHeroScreen::Current() != nullptr; }));
    Idle();
    Look("confirmation");
    ConfirmHeroScreen* confirm = ConfirmHeroScreen::Current();
    // The hero's name heads the screen in small letters.
    const auto* card = selection->Cards()[1].Get()->GetComponent<HeroCardView>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->GetHero(), nullptr);
    ASSERT_NE(confirm->HeroName(), nullptr);
    EXPECT_EQ(confirm->HeroName()->Text(), TextCase::ToLower(card->GetHero()->Name));
    ASSERT_NE(confirm->BottomBar(), nullptr);
    Click(confirm->BottomBar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil(
        [] {
            return CurrentRun::Meta() != nullptr && CurrentRun::Meta()->CurrentJourney != nullptr;
        }));
    EXPECT_EQ(CurrentRun::Meta()->Hero->HeroClass, HeroClass::rogue)
        << "the second card of the roster";
    Idle();
    Look("run-start");

    // The hero dies, and the loss music follows the game over.
    SoundProbe music({Sounds::MUSIC_LOSS});
    Timeline::Instance().QueueAction(std::make_shared<PlayerDeathTask>());
    ASSERT_TRUE(PumpUntil([] { return DefeatScreen::Current() != nullptr; }, 3 * FRAME_LIMIT));
    // The score fills the bar; each tile a level unlocks shows in the narrator's notes, which
    // the player closes before the OK bar comes.
    bool lookedAtNotes = false;
    for (int wait = 0; wait < 20 && DefeatScreen::Current()->OkBar() == nullptr; ++wait)
    {
        if (PumpUntil(
                [] {
                    return Top<VelkinsNotes>() != nullptr ||
                           DefeatScreen::Current()->OkBar() != nullptr;
                }))
        {
            if (Top<VelkinsNotes>() != nullptr)
            {
                // The timeline waits on the notes; only their slide-in is waited for.
                Frames(40);
                if (!lookedAtNotes)
                {
                    Look("unlocked-tile");
                    lookedAtNotes = true;
                    // The notes lie over the game-over screen, which steps aside until they
                    // close: where the notes are is their parchment, not its slate.
                    EXPECT_TRUE(DefeatScreen::Current()->IsAside());
                    const auto shot = Shot("unlocked-tile-over-the-screen");
                    ASSERT_NE(shot, nullptr);
                    EXPECT_GT(Brightness(*shot, Where(Top<VelkinsNotes>()->Object()), 20), 400);
                }
                Key("Escape");
                Frames(10);
            }
        }
    }
    ASSERT_NE(DefeatScreen::Current()->OkBar(), nullptr);
    EXPECT_TRUE(music.Sounded(Sounds::MUSIC_LOSS)) << "the loss music";
    Idle();
    Look("end-of-run");
    {
        // The run's top bar has left rather than stay bright over the shade; the screen is back
        // from aside; the defeat's emblem is drawn, a shield with a bone-white skull on it.
        EXPECT_TRUE(TopBar::Instance() == nullptr || !TopBar::Instance()->IsShown());
        EXPECT_FALSE(DefeatScreen::Current()->IsAside());
        const auto shot = Shot("end-of-run-emblem");
        ASSERT_NE(shot, nullptr);
        const engine::SceneObject* shield =
            DefeatScreen::Current()->Object().FindChild("DefeatShield");
        ASSERT_NE(shield, nullptr);
        const WindowBox box = BoxOf(*shield);
        const int area = (box.right - box.left) * (box.bottom - box.top);
        const int bone = Count(
            *shot, box, [](Rgb pixel) { return pixel.r > 190 && pixel.g > 180 && pixel.b > 150; });
        const int blood =
            Count(*shot, box, [](Rgb pixel) { return pixel.r > 110 && pixel.g < 60; });
        EXPECT_GT(bone, area / 20) << "the skull";
        EXPECT_GT(blood, area / 10) << "the shield";
        EXPECT_LT(blood, area * 9 / 10) << "not a flat red block";
    }
    {
        // The next level's tile shows as its card in the reward widget; a tap on the widget
        // opens the tile's notes in the OK bar's place, and the bar comes back as they close.
        RewardWidget* reward = DefeatScreen::Current()->Reward();
        ASSERT_NE(reward, nullptr);
        ASSERT_TRUE(reward->Object().IsActiveInHierarchy()) << "the rogue has levels to win";
        ASSERT_NE(reward->RewardObject(), nullptr);
        ASSERT_NE(reward->ShownTile(), nullptr);
        EXPECT_EQ(reward->RewardNameText->Text(), reward->ShownTile()->GetName());
        const auto shot = Shot("end-of-run-reward");
        ASSERT_NE(shot, nullptr);
        ExpectDrawn(*shot, reward->RewardObject()->Object(), "the reward's card");
        Click(reward->Object());
        ASSERT_TRUE(PumpUntil([] { return Top<VelkinsNotes>() != nullptr; }));
        EXPECT_EQ(DefeatScreen::Current()->OkBar(), nullptr);
        Frames(40);
        Key("Escape");
        ASSERT_TRUE(PumpUntil([] { return DefeatScreen::Current()->OkBar() != nullptr; }));
        EXPECT_FALSE(DefeatScreen::Current()->IsAside());
        Idle();
        Look("end-of-run-after-the-notes");
    }
    Click(DefeatScreen::Current()->OkBar()->OkButton()->Object());
    ASSERT_TRUE(PumpUntil([] { return Top<SummaryScreen>() != nullptr; }));
    ASSERT_EQ(RunManager::AllRuns().size(), 1u);
    EXPECT_EQ(RunManager::AllRuns()[0].HeroClass, HeroClass::rogue);
    EXPECT_FALSE(RunManager::AllRuns()[0].IsVictory);
    Idle();
    Look("summary");
    {
        // The run's perks show as their stickers and its deck as the tiles' cards, each drawn.
        SummaryScreen* summary = Top<SummaryScreen>();
        const RunDetail& record = RunManager::AllRuns()[0];
        const auto stickers = Shown(summary->PerkContainer());
        const auto cards = Shown(summary->DeckContainer());
        ASSERT_EQ(stickers.size(), record.PerkIds.size());
        ASSERT_EQ(cards.size(), record.TileIds.size());
        ASSERT_FALSE(cards.empty());
        const auto shot = Shot("summary-lists");
        ASSERT_NE(shot, nullptr);
        for (const engine::SceneObject* sticker : stickers)
        {
            EXPECT_NE(sticker->GetComponent<TraitStickerView>(), nullptr);
            ExpectDrawn(*shot, *sticker, "a perk's sticker");
        }
        for (const engine::SceneObject* card : cards)
        {
            EXPECT_NE(card->GetComponent<TileView>(), nullptr);
            ExpectDrawn(*shot, *card, "a deck card");
            // Inside the screen, clear of its bar.
            const WindowBox box = BoxOf(*card);
            const WindowBox screen = BoxOf(*summary->Object().FindChild("Panel"));
            EXPECT_GE(box.left, screen.left);
            EXPECT_LE(box.right, screen.right);
            EXPECT_GE(box.top, screen.top);
            EXPECT_LE(box.bottom, screen.bottom);
        }
    }
    Click(Top<SummaryScreen>()->BottomBar()->CancelButton()->Object());
    ASSERT_TRUE(PumpUntil(
        []
        {
            return MainMenuButtons::Instance() != nullptr &&
                   MainMenuButtons::Instance()->Object().IsActiveInHierarchy();
        },
        3 * FRAME_LIMIT));
    Idle();
    Look("menu");

    FrontendRoutes::Get().ShowRunHistory([] {});
    ASSERT_TRUE(PumpUntil([] { return Top<RunHistoryScreen>() != nullptr; }));
    Idle();
    ASSERT_EQ(Top<RunHistoryScreen>()->Rows().size(), 1u);
    EXPECT_EQ(Top<RunHistoryScreen>()->Rows()[0]->Data.HeroClass, HeroClass::rogue);
    Look("history");
    // From the menu, with no run about, the row's summary draws its stickers and cards too.
    Click(Top<RunHistoryScreen>()->Rows()[0]->Object());
    ASSERT_TRUE(PumpUntil([] { return Top<SummaryScreen>() != nullptr; }));
    Idle();
    {
        SummaryScreen* summary = Top<SummaryScreen>();
        const auto stickers = Shown(summary->PerkContainer());
        const auto cards = Shown(summary->DeckContainer());
        ASSERT_FALSE(stickers.empty());
        ASSERT_FALSE(cards.empty());
        const auto shot = Shot("history-summary");
        ASSERT_NE(shot, nullptr);
        ExpectDrawn(*shot, *stickers.front(), "a perk's sticker from the history");
        for (const engine::SceneObject* card : cards)
        {
            ExpectDrawn(*shot, *card, "a deck card from the history");
        }
    }
    Key("Escape");
    ASSERT_TRUE(PumpUntil([] { return Top<RunHistoryScreen>() != nullptr; }));
}

// The summary's right button retries, and says so with the retry sign every time it shows: a
// bar handed out again must not come back reading OK.
TEST_F(HeroScreenTest, TheSummarysRetryButtonShowsItsSignEveryTime)
{
    if (IsSkipped())
    {
        return;
    }
    StartSeededDungeon(HeroClass::rogue);
    const RunDetail record = RunRecord::FromMetaState(*CurrentRun::Meta());
    std::string first;
    for (int showing = 0; showing < 3; ++showing)
    {
        SCOPED_TRACE(showing);
        SummaryScreen* summary = SummaryScreen::Create(record, true, [] {});
        ASSERT_NE(summary, nullptr);
        summary->Show(false);
        ASSERT_EQ(Top<SummaryScreen>(), summary);
        Idle();
        ASSERT_NE(summary->BottomBar(), nullptr);
        engine::Button* retry = summary->BottomBar()->OkButton();
        ASSERT_NE(retry, nullptr);
        ASSERT_TRUE(retry->Object().IsActiveInHierarchy());
        const auto* caption = retry->Object().GetComponentInChildren<engine::TextGraphic>(true);
        ASSERT_NE(caption, nullptr);
        const std::string shown(caption->Text());
        EXPECT_NE(shown, std::string(StringResource::Misc::OK)) << "the retry button reads OK";
        if (showing == 0)
        {
            first = shown;
        }
        EXPECT_EQ(shown, first) << "the retry button changed its face";
        ASSERT_NE(Shot("summary-retry-" + std::to_string(showing)), nullptr);
        Key("Escape");
        ASSERT_TRUE(PumpUntil([] { return Top<SummaryScreen>() == nullptr; }));
        Idle();
        // The next showing a second later, as the cancel key takes one press a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        Frames(2);
    }
}

} // namespace
} // namespace game::testing
