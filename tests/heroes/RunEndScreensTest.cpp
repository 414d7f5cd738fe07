#include "presenters/RunEndScreens.h"

#include "content/HeroFactory.h"
#include "core/CoroutineHandler.h"
#include "core/UiStackManager.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "profile/RunHistory.h"
#include "tasks/CreateNewRunTask.h"
#include "tests/heroes/HeroScreensFixture.h"
#include "tests/support/TextFit.h"
#include "text/Colorizer.h"
#include "text/Languages.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/heroes/ConfirmHeroScreen.h"
#include "ui/heroes/PrestigeMedal.h"
#include "ui/heroes/SelectHeroScene.h"
#include "ui/hud/SmallWidgets.h"
#include "ui/runend/DefeatScreen.h"
#include "ui/runend/RunSummaryScreens.h"
#include "ui/runend/VictoryProps.h"
#include "ui/views/HeroCardView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using game::HeroClass;
using game::RunDetail;
using game::RunManager;
using game::UiStackManager;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;
constexpr std::int64_t SECOND = 10'000'000;

std::vector<engine::TextGraphic*> LabelsUnder(const engine::SceneObject& object)
{
    std::vector<engine::TextGraphic*> labels;
    if (auto* label = object.GetComponent<engine::TextGraphic>())
    {
        labels.push_back(label);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        for (engine::TextGraphic* label : LabelsUnder(object.Child(i)))
        {
            labels.push_back(label);
        }
    }
    return labels;
}

RunDetail Recorded(std::int64_t time, const char* version = "2.2")
{
    RunDetail run;
    run.Version = version;
    run.TimeInMillis = time;
    run.HeroClass = HeroClass::rogue;
    run.Score = static_cast<int>(time % 1000);
    run.ElapsedTicks = (25 * 3600 + 3 * 60 + 4) * SECOND;
    run.Difficulty = 2;
    run.PerkIds = {game::HeroFactory::StartingPerkId(HeroClass::rogue)};
    return run;
}

class RunEndScreensTest : public game::testing::HeroScreensFixture
{
protected:
    game::GameState& FinishedRun(bool isVictory)
    {
        game::CreateNewRunTask::Execute();
        game::GameState& meta = *game::CurrentRun::Meta();
        meta.Hero = game::HeroFactory::CreateHero(HeroClass::warrior);
        meta.IsVictory = isVictory;
        meta.ElapsedTicks = (25 * 3600 + 3 * 60 + 4) * SECOND;
        meta.Seed = 4242;
        return meta;
    }
    template <class T> static T* Top()
    {
        game::StackableUi* top = UiStackManager::Peek(MAIN);
        return dynamic_cast<T*>(top);
    }
};

TEST_F(RunEndScreensTest, OkRecordsTheRunOnceAndOpensTheSummaryWithRetry)
{
    game::GameState& meta = FinishedRun(false);
    game::DefeatScreen* screen = game::DefeatScreen::Create();
    ASSERT_NE(screen, nullptr);
    screen->Show(meta);
    RunReal(10.0);
    // The banner reads a word a line.
    ASSERT_NE(screen->Header(), nullptr);
    EXPECT_EQ(screen->Header()->Text, "GAME OVER!");
    std::vector<std::string> lines;
    for (const auto& line : screen->Header()->LocationTexts)
    {
        if (line.Get() != nullptr && line.Get()->Object().IsActiveSelf())
        {
            lines.push_back(line.Get()->Text());
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"GAME", "OVER!"}));
    game::OkCancelBottomBar* bar = screen->OkBar();
    ASSERT_NE(bar, nullptr) << "the OK bar comes once the bar has filled";
    EXPECT_FALSE(bar->CancelButton()->Object().IsActiveSelf());

    bar->RightAction();
    bar->RightAction();
    screen->Dismiss();
    RunReal(1.0);
    ASSERT_EQ(RunManager::AllRuns().size(), 1u);
    EXPECT_EQ(RunManager::AllRuns()[0].HeroClass, HeroClass::warrior);
    EXPECT_EQ(RunManager::AllRuns()[0].Seed, 4242);
    EXPECT_FALSE(RunManager::AllRuns()[0].IsVictory);

    auto* summary = Top<game::SummaryScreen>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Value("RunDurationValue")->Text(), "25:03:04");
    EXPECT_EQ(summary->Value("ResultValue")->Text(), "DEFEAT!");
    EXPECT_EQ(summary->Value("Difficulty")->Text(), "NORMAL MODE");
    // The hero stands on a card of its own, its figure twice the size a card gives it.
    const engine::SceneObject* container = summary->Object().FindChild("HeroCardContainer");
    ASSERT_NE(container, nullptr);
    game::HeroCardView* card = nullptr;
    for (engine::SceneObject* child : container->Children())
    {
        if (auto* view = child->GetComponent<game::HeroCardView>(); view && child->IsActiveSelf())
        {
            card = view;
        }
    }
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->GetHero(), nullptr);
    EXPECT_EQ(card->GetHero()->HeroClass, HeroClass::warrior);
    ASSERT_NE(card->HeroAnimation.Get(), nullptr);
    const engine::Vec3 doubled = card->HeroAnimation.Get()->Object().GetTransform().LocalScale();
    {
        std::unique_ptr<game::Hero> other = game::HeroFactory::CreateHero(HeroClass::warrior);
        game::HeroCardView& plain = game::HeroCardView::Create();
        plain.Attach(other.get());
        plain.Sync();
        ASSERT_NE(plain.HeroAnimation.Get(), nullptr);
        const engine::Vec3 own = plain.HeroAnimation.Get()->Object().GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(doubled.x, 2.0f * own.x);
        EXPECT_FLOAT_EQ(doubled.y, 2.0f * own.y);
        EXPECT_FLOAT_EQ(doubled.z, 1.0f);
        plain.Detach();
        plain.Object().SetActive(false);
    }
    ASSERT_NE(summary->BottomBar(), nullptr);
    EXPECT_TRUE(summary->BottomBar()->OkButton()->Object().IsActiveSelf()) << "retry is offered";
}

TEST_F(RunEndScreensTest, TheHistoryListsTheTwentyNewestAndARowOpensItsSummary)
{
    std::vector<RunDetail> runs;
    for (int i = 0; i < 25; ++i)
    {
        runs.push_back(Recorded(1'000'000 + i, i == 24 ? "2.3" : "2.2"));
    }
    game::RunHistoryScreen* history = game::RunHistoryScreen::Create(runs);
    ASSERT_NE(history, nullptr);
    bool closed = false;
    history->Show().WithDismissAction([&closed] { closed = true; });
    const std::vector<game::RunDetailRow*> rows = history->Rows();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front()->Data.TimeInMillis, 1'000'023);
    EXPECT_FALSE(history->NoRunSection()->IsActiveSelf());

    rows[3]->OnPointerEnter({});
    EXPECT_TRUE(rows[3]->IsSelected);
    rows[3]->OnPointerExit({});
    EXPECT_FALSE(rows[3]->IsSelected);

    rows[0]->OnPointerClick({});
    rows[1]->OnPointerClick({});
    auto* summary = Top<game::SummaryScreen>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Record().TimeInMillis, 1'000'023)
        << "the second click within a second is dropped";
    EXPECT_FALSE(summary->BottomBar()->OkButton()->Object().IsActiveSelf())
        << "no retry from the history";
    EXPECT_EQ(summary->Value("Difficulty")->Text(), "NEW GAME+ 2");
    UiStackManager::Pop(MAIN);
    EXPECT_EQ(Top<game::RunHistoryScreen>(), history);
    UiStackManager::Pop(MAIN);
    EXPECT_TRUE(closed);
}

TEST_F(RunEndScreensTest, TheNoRunsPanelAnswersTheWholeHistory)
{
    struct Case
    {
        std::vector<RunDetail> runs;
        bool panel;
        std::size_t rows;
    };
    for (const Case& c :
         {Case{{}, true, 0}, Case{{Recorded(5, "2.3")}, false, 0}, Case{{Recorded(5)}, false, 1}})
    {
        game::RunHistoryScreen* history = game::RunHistoryScreen::Create(c.runs);
        ASSERT_NE(history, nullptr);
        history->Show();
        EXPECT_EQ(history->NoRunSection()->IsActiveSelf(), c.panel) << c.runs.size();
        EXPECT_EQ(history->Rows().size(), c.rows);
        UiStackManager::Pop(MAIN);
        RunReal(0.5);
    }
}

TEST_F(RunEndScreensTest, TheVictoryPropsComeAndGo)
{
    game::RunEndScreens& screens = game::RunEndScreens::Get();
    game::CoroutineHandler::Instance().StartRoutine(screens.ShowTelevision());
    RunReal(1.0);
    game::Television* television = game::Television::Current();
    ASSERT_NE(television, nullptr);
    EXPECT_GT(television->Object().GetTransform().LocalPosition().y, 0.0f) << "risen into view";
    screens.ShowTelevisionDefeat();
    RunReal(0.1);
    const engine::Color flash = television->Screen()->GetColor();
    EXPECT_GT(flash.r, flash.g + 0.3f) << "the defeat flashes red";
    RunReal(1.5);
    EXPECT_LT(television->Screen()->GetColor().r, 0.1f) << "and fades to black";
    game::CoroutineHandler::Instance().StartRoutine(screens.HideTelevision());
    RunReal(1.0);
    EXPECT_EQ(game::Television::Current(), nullptr);

    screens.ShowTea();
    RunReal(0.6);
    game::Tea* tea = game::Tea::Current();
    ASSERT_NE(tea, nullptr);
    EXPECT_NEAR(tea->Object().GetTransform().LocalScale().x, 1.0f, 0.01f);
    screens.DismissTea();
    RunReal(0.6);
    EXPECT_EQ(game::Tea::Current(), nullptr);
}

TEST_F(RunEndScreensTest, TheNewPrestigeCardFadesInShowsItsBadgeLightsItsGlowAndFadesAway)
{
    game::NewPrestigeLevelDialog* dialog =
        game::NewPrestigeLevelDialog::Create(HeroClass::warrior, 1);
    ASSERT_NE(dialog, nullptr);
    auto* group = dialog->Object().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    const engine::SceneObject* glow = dialog->Object().FindChild("Glow");
    ASSERT_NE(glow, nullptr);
    const engine::SceneObject* medal = dialog->Object().FindChild("Medal");
    ASSERT_NE(medal, nullptr);
    const engine::Image* badge = medal->FindChild("Face")->GetComponent<engine::Image>();
    EXPECT_NE(badge->GetSprite(), nullptr) << "the level's badge of the hero pack";
    // The card announces the level it names, whatever the profile held before: its number is
    // written over the badge, which carries none of its own.
    const auto* medalView = medal->GetComponent<game::PrestigeMedal>();
    ASSERT_NE(medalView, nullptr);
    EXPECT_EQ(medalView->ShownLevel(), 1);
    ASSERT_NE(medalView->Level.Get(), nullptr);
    EXPECT_EQ(medalView->Level->Text(), "1");
    EXPECT_TRUE(medalView->Level->Object().IsActiveSelf());
    dialog->Show();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(glow->IsActiveSelf()) << "the glow waits for the card to pop in";
    RunReal(0.5);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(glow->IsActiveSelf());
    UiStackManager::Pop(MAIN);
    RunReal(0.5);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(dialog->IsFinished());
}

TEST_F(RunEndScreensTest, EveryScreenFitsItsTextsInEachLanguage)
{
    RunDetail record = Recorded(638'400'123'456'789'012);
    record.TileIds = {"WishHealth", "Megaton"};
    for (const game::Languages::Language* language : game::Languages::AllLanguages())
    {
        SCOPED_TRACE(language->Id);
        UseLanguage(language->Id);
        game::StringResource::Colorizer::ColorizeStrings(true);

        game::SelectHeroScene& selection = game::SelectHeroScene::Open(nullptr);
        ASSERT_EQ(selection.Cards().size(), 6u);
        engine::SceneObject* card = selection.Cards()[0].Get();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->GetComponent<game::SelectHeroBehavior>()->HandleTap());
        // The confirmation opens once the camera's zoom is back.
        RunReal(1.0);
        game::ConfirmHeroScreen* confirm = game::ConfirmHeroScreen::Current();
        ASSERT_NE(confirm, nullptr);
        // The starting perk is the perk choice's own row, whose layout is that screen's; only
        // the confirmation's own labels are measured here.
        std::vector<engine::TextGraphic*> own;
        for (engine::TextGraphic* label : LabelsUnder(confirm->Object()))
        {
            bool inPerkRow = false;
            for (const engine::SceneObject* at = &label->Object(); at != nullptr; at = at->Parent())
            {
                inPerkRow = inPerkRow || at->Name() == "StartingPerk";
            }
            if (!inPerkRow)
            {
                own.push_back(label);
            }
        }
        EXPECT_EQ(Overflowing(own), std::vector<std::string>{});

        game::SummaryScreen* summary = game::SummaryScreen::Create(record, true, [] {});
        ASSERT_NE(summary, nullptr);
        summary->Show(false);
        EXPECT_EQ(Overflowing(LabelsUnder(summary->Object())), std::vector<std::string>{});
        EXPECT_EQ(game::testing::LeakingLabels(LabelsUnder(summary->Object()), language->Id),
                  std::vector<std::string>{});

        game::RunHistoryScreen* history = game::RunHistoryScreen::Create({record, Recorded(7)});
        ASSERT_NE(history, nullptr);
        history->Show();
        EXPECT_EQ(Overflowing(LabelsUnder(history->Object())), std::vector<std::string>{});
        EXPECT_EQ(game::testing::LeakingLabels(LabelsUnder(history->Object()), language->Id),
                  std::vector<std::string>{});
        game::RunHistoryScreen* empty = game::RunHistoryScreen::Create({});
        empty->Show();
        EXPECT_EQ(Overflowing(LabelsUnder(empty->Object())), std::vector<std::string>{});

        game::NewPrestigeLevelDialog* dialog =
            game::NewPrestigeLevelDialog::Create(HeroClass::warrior, 1);
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        EXPECT_EQ(Overflowing(LabelsUnder(dialog->Object())), std::vector<std::string>{});

        for (bool isVictory : {false, true})
        {
            game::DefeatScreen* screen = game::DefeatScreen::Create();
            ASSERT_NE(screen, nullptr);
            screen->Show(FinishedRun(isVictory));
            RunReal(3.0);
            EXPECT_EQ(Overflowing(LabelsUnder(screen->Object())), std::vector<std::string>{});
            screen->Object().SetActive(false);
        }
        UiStackManager::DismissAll(MAIN);
        RunReal(1.0);
    }
}

} // namespace
