/*
 * Puts a local profile beside a differing cloud copy and starts the cloud manager, whose decision
 * reaches the installed screens and puts up a dialog or a question. The tests press its buttons,
 * step the engine until the outcome lands, and then look at the active profile, the run history,
 * the time scale and the store. Much of this state is static, so the decision handler has to be in
 * place before the manager starts, and teardown takes everything out again before the engine goes.
 */
#include "ui/online/CloudConflictDialog.h"

#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "profile/CloudManager.h"
#include "profile/CurrentPlatform.h"
#include "profile/FileCloudProvider.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/profile/ProfileTestSupport.h"
#include "tests/support/SourcePacks.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/online/OnlineScreens.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game::testing
{
namespace
{

// The score is the one field set, because the tests count runs and do not compare them.
RunDetail Recorded(int score)
{
    RunDetail run;
    run.Score = score;
    return run;
}

// The cloud's choices on a headless engine with the game scene, a folder store of the test's
// own and the screens' decision handler installed.
class CloudConflictDialogTest : public ProfileFixture
{
protected:
    void SetUp() override
    {
        ProfileFixture::SetUp();
        _engine = std::make_unique<engine::Engine>();
        EngineHost::Install(_engine.get());
        LoadSourcePacks(*_engine, {Assets::ASSET_BUNDLE_CORE_UI,
                                   std::string(Assets::PreDungeonAssetsLoader.BUNDLE_KEY())});
        GameScene::Build(_engine->Scenes());
        CloudManager::InstallProvider(
            std::make_unique<FileCloudProvider>((_folder.Path() / "cloud").string()));
        OnlineScreens::Install();
        DebounceHelper::Instance().Forget();
        // Two runs here against one in the cloud: the number of runs afterwards tells which side
        // was kept.
        RunManager::OverrideRuns({Recorded(10), Recorded(20)});
    }

    void TearDown() override
    {
        // A test may end with the dialog still open, as the one about the main menu does; it is
        // dismissed while the engine still exists.
        if (CloudConflictDialog* dialog = CloudConflictDialog::OnScreen())
        {
            dialog->Dismiss();
        }
        OnlineScreens::Uninstall();
        CloudManager::SetMirroring(false);
        CloudManager::InstallProvider(nullptr);
        CurrentRun::ClearInstance();
        RunManager::OverrideRuns({});
        UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
        // The host was given a bare pointer, so it is cleared before the engine it points to is
        // destroyed.
        EngineHost::Install(nullptr);
        _engine.reset();
        ProfileFixture::TearDown();
    }

    // The local profile: with progress or fresh, saved at the given time.
    void Local(int warriorXp, const std::string& savedAt)
    {
        std::shared_ptr<SaveData> profile = SaveData::CreateNewSave();
        // Experience is what separates the two paths: 120 leads to the conflict dialog, 0 to the
        // simpler question.
        profile->VazivXp = warriorXp;
        profile->LastUpdated = savedAt;
        profile->PlayerName = "Here";
        Storage::Instance().ReplaceActiveSave(profile);
    }

    // The cloud's copy from another device: a profile, one recorded run and no run in progress.
    void Cloud(const std::string& savedAt)
    {
        std::unique_ptr<SaveData> profile = SaveData::CreateNewSave();
        profile->VazivXp = 3;
        profile->LastUpdated = savedAt;
        profile->PlayerName = "There";
        // A second provider on the installed one's folder, so what it writes is what the manager
        // finds there, as if another device had stored it.
        FileCloudProvider store((_folder.Path() / "cloud").string());
        store.SetString(CloudManager::KEY_SAVE, profile->AsJson());
        store.SetString(CloudManager::KEY_RUN_HISTORY, RunHistoryFormat::Write({Recorded(99)}));
        store.SetString(CloudManager::KEY_DEVICE_ID, "tablet, Android");
    }

    // The id becomes \"laptop, PC\", which differs from the stored \"tablet, Android\", so the
    // cloud's copy counts as coming from elsewhere.
    void StoreReady() { CloudManager::Init("laptop", "PC"); }

    // Lets the profile's write land and the frames after it run.
    void Settle()
    {
        // Forty rounds give at least 200 ms of real time for the background write and 40 frames,
        // about 0.67 s of game time, for what runs on the engine's steps. Sleeping alone would
        // advance no frame.
        for (int i = 0; i < 40; ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            _engine->Step(1.0 / 60.0);
        }
    }

    // 0 while a choice holds the game paused, 1 when it runs normally.
    double TimeScale() { return _engine->GetTime().TimeScale(); }
    std::string Active() { return Storage::Instance().ActiveSave->PlayerName; }

    std::unique_ptr<engine::Engine> _engine;
};

TEST_F(CloudConflictDialogTest, EachChoiceKeepsOneSideAndTheSecondTapDoesNothing)
{
    struct Case
    {
        const char* name;
        bool keepCloud;
        const char* activeAfter;
        std::size_t runsAfter;
        const char* cloudSaveAfter;
    };
    const Case cases[] = {
        {"keep local", false, "Here", 2, "Here"},
        {"keep cloud", true, "There", 1, "There"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both choices run inside one fixture, so what the previous choice left behind is set up
        // anew before the next.
        StartOver();
        DebounceHelper::Instance().Forget();
        RunManager::OverrideRuns({Recorded(10), Recorded(20)});
        Local(120, "2026-03-05T09:00:00");
        Cloud("2026-03-01T09:00:00");
        // Waits until the run save is on disk, so that its absence later proves that the choice
        // removed it.
        CurrentPlatform::WriteFile(CurrentRun::SAVE_FILE_NAME, std::string("null")).wait();

        // Switched on first, so that the check below shows the pending choice switching it off.
        CloudManager::SetMirroring(true);
        StoreReady();
        CloudConflictDialog* dialog = CloudConflictDialog::OnScreen();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(CloudManager::IsMirroring()) << "the store keeps its copy while we choose";
        EXPECT_EQ(TimeScale(), 0.0);
        // The labels follow the save times: 5 March here against 1 March in the cloud makes the
        // local side the newer one.
        EXPECT_EQ(dialog->keepLocalLabel->Text(), "KEEP (Newer)");
        EXPECT_EQ(dialog->keepCloudLabel->Text(), "KEEP (Older)");
        // The store comes ready again while the choice waits: still the one dialog.
        StoreReady();
        EXPECT_EQ(CloudConflictDialog::OnScreen(), dialog);

        engine::Button* button =
            c.keepCloud ? dialog->keepCloudButton.Get() : dialog->keepLocalButton.Get();
        ASSERT_NE(button, nullptr);
        button->Invoke();
        // Pressed again with no frame in between, like a quick double tap; the results below must
        // be those of a single press.
        button->Invoke();
        Settle();
        EXPECT_EQ(CloudConflictDialog::OnScreen(), nullptr);
        EXPECT_EQ(TimeScale(), 1.0);
        EXPECT_EQ(Active(), c.activeAfter);
        EXPECT_TRUE(CloudManager::IsMirroring());
        EXPECT_EQ(RunManager::AllRuns().size(), c.runsAfter);
        // Keeping the cloud's data, which holds no run, removes the run save here.
        EXPECT_EQ(CurrentPlatform::FileExists(CurrentRun::SAVE_FILE_NAME), !c.keepCloud);
        const auto stored = SaveData::FromJson(
            CloudManager::Provider().GetString(CloudManager::KEY_SAVE).value_or(""));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->PlayerName, c.cloudSaveAfter);
        if (!c.keepCloud)
        {
            // Keeping the local side replaces more than the profile: the tablet's id gives way to
            // this device's, and its single recorded run to the two from here.
            EXPECT_EQ(CloudManager::Provider().GetString(CloudManager::KEY_DEVICE_ID),
                      "laptop, PC");
            EXPECT_EQ(
                RunHistoryFormat::Read(
                    CloudManager::Provider().GetString(CloudManager::KEY_RUN_HISTORY).value_or(""))
                    .runs.size(),
                2u);
        }
    }
}

TEST_F(CloudConflictDialogTest, AFreshProfileIsAskedAndOkTakesTheCloudWhileCancelTurnsSyncOff)
{
    for (const bool ok : {true, false})
    {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        StartOver();
        DebounceHelper::Instance().Forget();
        RunManager::OverrideRuns({Recorded(10), Recorded(20)});
        // With no experience there is no local progress to weigh, so a yes-or-no question appears
        // instead of the two-sided dialog, even though the local save is newer.
        Local(0, "2026-03-05T09:00:00");
        Cloud("2026-03-01T09:00:00");
        CloudManager::SetMirroring(true);
        StoreReady();
        EXPECT_FALSE(CloudManager::IsMirroring()) << "the store keeps its copy while we choose";
        // The cast gives null when the top screen is of another type, which the assertion below
        // catches.
        auto* question =
            dynamic_cast<AreYouSureDialog*>(UiStackManager::Peek(UiStackManager::MAIN_UI_CHANNEL));
        ASSERT_NE(question, nullptr);
        ASSERT_NE(question->Title(), nullptr);
        EXPECT_EQ(question->Title()->Text(), "USE CLOUD DATA?");
        EXPECT_EQ(TimeScale(), 0.0);
        ASSERT_NE(question->BottomBar(), nullptr);
        (ok ? question->BottomBar()->OkButton() : question->BottomBar()->CancelButton())->Invoke();
        Settle();
        EXPECT_EQ(TimeScale(), 1.0);
        EXPECT_EQ(Active(), ok ? "There" : "Here");
        EXPECT_EQ(RunManager::AllRuns().size(), ok ? 1u : 2u);
        // Cancel is remembered in the profile itself, and a manager started with this flag off
        // does not start the store.
        EXPECT_EQ(Storage::Instance().ActiveSave->shouldUseCloudSave, ok);
        EXPECT_EQ(CloudManager::IsMirroring(), ok);
    }
}

TEST_F(CloudConflictDialogTest, ACopyThatComesDuringARunWaitsForTheMainMenu)
{
    Local(120, "2026-03-05T09:00:00");
    Cloud("2026-03-01T09:00:00");
    // A game state with a journey makes a run count as in progress; the journey alone is taken
    // away again below.
    CurrentRun::Instance().SetGameState(std::make_unique<GameState>());
    CurrentRun::Meta()->CurrentJourney = std::make_unique<Journey>();
    CloudManager::SetMirroring(true);
    StoreReady();
    EXPECT_EQ(CloudConflictDialog::OnScreen(), nullptr);
    EXPECT_FALSE(CloudManager::IsMirroring()) << "the run's saves leave the waiting copy alone";
    // Nothing has been shown yet, so the run must not be paused by the waiting decision.
    EXPECT_EQ(TimeScale(), 1.0);

    CurrentRun::Meta()->CurrentJourney.reset();
    // Raising the event by hand plays the part of the main menu appearing, which is when the held
    // decision gets its dialog.
    MainMenuScene::Shown().Raise();
    EXPECT_NE(CloudConflictDialog::OnScreen(), nullptr);
}

} // namespace
} // namespace game::testing
