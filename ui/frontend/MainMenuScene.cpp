#include "ui/frontend/MainMenuScene.h"

#include "core/CoroutineHandler.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/RunSave.h"
#include "presenters/ToastPresenter.h"
#include "profile/CurrentPlatform.h"
#include "profile/PlatformClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/Cleanup.h"
#include "ui/frontend/LoadingScreen.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/SettingsBar.h"

#include <chrono>
#include <optional>
#include <string>

namespace game
{
namespace
{

// Taken when the game's code is loaded, right at the start of the process.
const std::chrono::steady_clock::time_point PROCESS_START = std::chrono::steady_clock::now();

constexpr double LOAD_MESSAGE_SECONDS = 4.0;
constexpr double FALLBACK_MESSAGE_DELAY_SECONDS = 1.0;
constexpr double FALLBACK_MESSAGE_SECONDS = 4.0;

// A moment after the menu, in real time (the game may be paused): the platform's own client
// could not start and the standard one stands in, which the player is told in the client's words.
engine::Routine TellOfFallbackClient()
{
    co_await engine::WaitRealSeconds{FALLBACK_MESSAGE_DELAY_SECONDS};
    if (!CurrentPlatform::IsUsingFallbackClient())
    {
        co_return;
    }
    const std::string message = CurrentPlatform::PreferredClient()->FallbackErrorMessage();
    if (message.empty())
    {
        engine::Log::Warning("The platform runs on its standard client; its own has no message");
        co_return;
    }
    ToastPresenter::Get().ShowError(message, FALLBACK_MESSAGE_SECONDS);
}

} // namespace

void MainMenuScene::Show()
{
    LoadingScreen::EndFadeOut();
    Cleanup::Reset(true);
    // The run save decides what the start button offers. At the menu the loaded run has no
    // journey, so it does not count as running (no info tab, no quit button in the
    // settings); resuming reads the file again.
    CurrentRun::Load();
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->CurrentJourney.reset();
    }
    if (MainMenuButtons* column = MainMenuButtons::Create())
    {
        column->Show();
    }
    // Over the menu's backdrop.
    SettingsBar::Show();
    CoroutineHandler::Instance().StartRoutine(TellOfFallbackClient());
    // A profile or a saved run that could not be read was kept aside: the player hears why,
    // about both at once when both were lost.
    std::optional<std::string> message = Storage::Instance().LoadMessage();
    if (std::optional<std::string> run = RunSave::LoadMessage())
    {
        message = message ? *message + " " + *run : *run;
    }
    if (message)
    {
        ToastPresenter::Get().ShowError(*message, LOAD_MESSAGE_SECONDS);
        Storage::Instance().ClearLoadMessage();
        RunSave::ClearLoadMessage();
    }
    const SaveData* profile = Storage::Instance().ActiveSave.get();
    if (profile != nullptr && profile->HasCompletedMainTutorial)
    {
        CurrentPlatform::ReportAchievement("complete_tutorial", false);
    }
    static bool isFirstShow = true;
    if (isFirstShow)
    {
        isFirstShow = false;
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - PROCESS_START);
        engine::Log::Info("Main menu ready " + std::to_string(elapsed.count()) +
                          " ms after the start");
    }
    Shown().Raise();
}

engine::Event<>& MainMenuScene::Shown()
{
    static engine::Event<> shown;
    return shown;
}

} // namespace game
