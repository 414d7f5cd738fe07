#include "ui/online/CloudConflictDialog.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/json/ObjectMapping.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/RunSave.h"
#include "model/Tile.h"
#include "presenters/ToastPresenter.h"
#include "profile/CloudManager.h"
#include "profile/CurrentPlatform.h"
#include "profile/HeroClassNames.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "text/strings/Settings.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/encyclopedia/Encyclopedia.h"
#include "ui/frontend/FrontendScreens.h"
#include "ui/frontend/MainMenuButtons.h"
#include "ui/frontend/MainMenuScene.h"
#include "ui/online/OnlineDialogParts.h"

#include <chrono>
#include <future>
#include <optional>
#include <utility>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;
constexpr const char* USE_CLOUD_KEY = "useCloudData";
constexpr double RESUME_SYNC_SECONDS = 0.3;
constexpr double TOAST_SECONDS = 4.0;

// Sizes in the interface canvas's units (1920 by 1080).
constexpr engine::Vec2 PANEL_SIZE{1500.0f, 860.0f};
constexpr float TOP = PANEL_SIZE.y / 2.0f;
constexpr float COLUMN_X = 360.0f;
constexpr float COLUMN_WIDTH = 660.0f;
constexpr float LINE_HEIGHT = 90.0f;
constexpr float FIRST_LINE_Y = TOP - 330.0f;
constexpr engine::Vec2 KEEP_BUTTON_SIZE{360.0f, 90.0f};

void SetTimeScale(double scale)
{
    if (EngineHost::IsInstalled())
    {
        EngineHost::Get().GetTime().SetTimeScale(scale);
    }
}

// The decision that came during a run, shown at the next main menu.
std::optional<CloudDecision>& Held()
{
    static std::optional<CloudDecision> held;
    return held;
}

bool IsRunBeingPlayed()
{
    if (!CurrentRun::HasInstance())
    {
        return false;
    }
    const GameState* meta = CurrentRun::Meta();
    return meta != nullptr && meta->CurrentJourney != nullptr;
}

std::string DeviceIdOfThisDevice()
{
    return CloudManager::DeviceName() + ", " + CloudManager::DeviceModel();
}

std::string ProgressText(const SaveData* profile)
{
    int seen = 0;
    int all = 0;
    try
    {
        const auto findable = Encyclopedia::AllFindableTiles();
        seen = Encyclopedia::CountSeen(findable, profile);
        all = static_cast<int>(findable.size());
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("The tiles seen cannot be counted: ") + error.what());
    }
    return StringResource::Format(
        StringResource::Settings::CloudProgress,
        StringResource::Format(StringResource::Misc::EncylopediaSubtitle, seen, all));
}

std::string RunText(const GameState* meta)
{
    std::string run = StringResource::Settings::CloudNoActiveRun;
    if (meta != nullptr)
    {
        const std::string hero =
            meta->Hero != nullptr ? HeroClassName(meta->Hero->HeroClass) : std::string();
        run = StringResource::Format(StringResource::Settings::CloudActiveRunProgress, hero,
                                     meta->DungeonsCompleted);
    }
    return StringResource::Format(StringResource::Settings::CloudCurrentRun, run);
}

// The cloud's run, or none for an empty text; throws when the text cannot be read.
std::unique_ptr<CurrentRun> ReadRun(const std::string& text)
{
    std::unique_ptr<CurrentRun> run;
    if (!text.empty())
    {
        engine::FromJsonText(text, run);
    }
    return run;
}

void WhenWritten(std::shared_future<FileWriteResult> write,
                 std::function<void(const FileWriteResult&)> then)
{
    if (write.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
        !EngineHost::IsInstalled())
    {
        then(write.get());
        return;
    }
    EngineHost::Get().GetMainThreadQueue().Post([write, then = std::move(then)]() mutable
                                                { WhenWritten(write, std::move(then)); });
}

void SetText(const engine::Handle<engine::TextGraphic>& text, const std::string& value)
{
    if (engine::TextGraphic* live = text.Get())
    {
        live->SetText(value);
    }
}

engine::TextGraphic& AddRichLine(engine::SceneManager& scenes, engine::SceneObject& parent,
                                 const char* name, float x, float y)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& label = object.AddComponent<engine::RichTextLabel>();
    label.GetRectTransform().SetSizeDelta({COLUMN_WIDTH, LINE_HEIGHT});
    label.GetRectTransform().SetAnchoredPosition({x, y});
    label.SetFontSize(30.0f);
    label.SetColor(ArtPalette::BONE);
    label.SetWrapping(true);
    label.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& AddKeepButton(engine::SceneManager& scenes, engine::SceneObject& parent,
                              const char* name, float x,
                              engine::Handle<engine::TextGraphic>& caption)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& face = object.AddComponent<engine::Image>();
    face.SetColor(ArtPalette::BRASS_DARK);
    face.GetRectTransform().SetSizeDelta(KEEP_BUTTON_SIZE);
    face.GetRectTransform().SetAnchoredPosition({x, -TOP + 90.0f});
    auto& button = object.AddComponent<engine::Button>();
    engine::TextLabel& label = OnlineDialogParts::AddLabel(
        scenes, object, "label", KEEP_BUTTON_SIZE, {}, 34.0f, ArtPalette::BONE);
    // A caption that takes two lines in a longer language sets itself smaller inside the button.
    label.SetShrinkFloor(34.0f * 0.7f);
    caption = label;
    return button;
}

} // namespace

CloudConflictDialog* CloudConflictDialog::Create(const CloudDecision& decision)
{
    engine::Log::Info(std::string("entering cloud conflict create ") +
                      (_isSolvingConflict ? "True" : "False"));
    if (_isSolvingConflict || decision.cloudProfile == nullptr)
    {
        return nullptr;
    }
    auto* dialog = ChromeTemplates::Take<CloudConflictDialog>(Assets::PreDungeonAssetsLoader,
                                                              PreDungeonAssets::CloudConflictDialog,
                                                              "cloud conflict dialog");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    dialog->_cloudSaveData = decision.cloudProfile;
    dialog->_cloudCurrentRun = decision.cloudCurrentRun;
    dialog->_cloudRuns = decision.cloudRunHistory;

    using Texts = StringResource::Settings;
    const SaveData* local = Storage::Instance().ActiveSave.get();
    SetText(dialog->localDevice,
            StringResource::Format(Texts::CloudDevice, DeviceIdOfThisDevice()));
    SetText(dialog->localTime,
            StringResource::Format(Texts::CloudSaved,
                                   local != nullptr ? local->LastUpdatedDateTimeAsLocalTimeString()
                                                    : std::string()));
    SetText(dialog->localProgress, ProgressText(local));
    SetText(dialog->localCurrentRun,
            RunText(CurrentRun::HasInstance() ? CurrentRun::Meta() : nullptr));

    SetText(dialog->cloudDevice,
            StringResource::Format(Texts::CloudDevice, decision.cloudDeviceId));
    SetText(dialog->cloudTime,
            StringResource::Format(Texts::CloudSaved,
                                   decision.cloudProfile->LastUpdatedDateTimeAsLocalTimeString()));
    SetText(dialog->cloudProgress, ProgressText(decision.cloudProfile.get()));
    std::unique_ptr<CurrentRun> cloudRun;
    try
    {
        cloudRun = ReadRun(decision.cloudCurrentRun);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("The cloud's run cannot be read: ") + error.what());
    }
    SetText(dialog->cloudCurrentRun,
            RunText(cloudRun != nullptr ? cloudRun->GetGameState() : nullptr));

    const auto localSaved = local != nullptr ? local->LastUpdatedDateTime() : std::nullopt;
    const auto cloudSaved = decision.cloudProfile->LastUpdatedDateTime();
    const bool localIsNewer = localSaved && (!cloudSaved || *cloudSaved < *localSaved);
    SetText(dialog->keepLocalLabel, localIsNewer ? Texts::CloudKeepNewer : Texts::CloudKeepOlder);
    SetText(dialog->keepCloudLabel, localIsNewer ? Texts::CloudKeepOlder : Texts::CloudKeepNewer);

    const engine::Handle<CloudConflictDialog> self(*dialog);
    const std::pair<engine::Button*, void (CloudConflictDialog::*)()> buttons[] = {
        {dialog->keepLocalButton.Get(), &CloudConflictDialog::KeepLocal},
        {dialog->keepCloudButton.Get(), &CloudConflictDialog::KeepCloud}};
    for (const auto& [button, choice] : buttons)
    {
        if (button == nullptr)
        {
            continue;
        }
        button->OnClick().Clear();
        button->OnClick().Subscribe(
            [self, choice = choice]
            {
                DebounceHelper::Dedupe(DEBOUNCE_KEY,
                                       [self, choice]
                                       {
                                           if (CloudConflictDialog* live = self.Get())
                                           {
                                               Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                               (live->*choice)();
                                           }
                                       });
            });
    }
    StaticTextBinder::Bind(*dialog);
    SetTimeScale(0.0);
    return dialog;
}

std::vector<StaticTextField> CloudConflictDialog::StaticTextFields()
{
    return {{StaticText("Settings", "CloudDataConflict"), title.Get()},
            {StaticText("Settings", "CloudDataDescription"), description.Get()},
            {StaticText("Settings", "LocalTitle"), localHeader.Get()},
            {StaticText("Settings", "CloudTitle"), cloudHeader.Get()}};
}

engine::SceneObject& CloudConflictDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::CloudConflictDialog);
    OnlineDialogParts::AddPanel(root, PANEL_SIZE);
    auto& dialog = root.AddComponent<CloudConflictDialog>();
    const float textWidth = PANEL_SIZE.x - 100.0f;
    dialog.title = OnlineDialogParts::AddLabel(scenes, root, "title", {textWidth, 80.0f},
                                               {0.0f, TOP - 60.0f}, 52.0f, ArtPalette::GOLD);
    dialog.description =
        OnlineDialogParts::AddLabel(scenes, root, "description", {textWidth, 120.0f},
                                    {0.0f, TOP - 160.0f}, 30.0f, ArtPalette::PARCHMENT);
    dialog.description->SetWrapping(true);
    const std::pair<float, bool> columns[] = {{-COLUMN_X, true}, {COLUMN_X, false}};
    for (const auto& [x, isLocal] : columns)
    {
        engine::TextGraphic& header = OnlineDialogParts::AddLabel(
            scenes, root, isLocal ? "localHeader" : "cloudHeader", {COLUMN_WIDTH, 60.0f},
            {x, TOP - 250.0f}, 42.0f, ArtPalette::BRASS);
        const char* names[4][2] = {{"localDevice", "cloudDevice"},
                                   {"localTime", "cloudTime"},
                                   {"localProgress", "cloudProgress"},
                                   {"localCurrentRun", "cloudCurrentRun"}};
        engine::Handle<engine::TextGraphic> lines[4];
        for (int i = 0; i < 4; ++i)
        {
            lines[i] = AddRichLine(scenes, root, names[i][isLocal ? 0 : 1], x,
                                   FIRST_LINE_Y - static_cast<float>(i) * LINE_HEIGHT);
        }
        if (isLocal)
        {
            dialog.localHeader = header;
            dialog.localDevice = lines[0];
            dialog.localTime = lines[1];
            dialog.localProgress = lines[2];
            dialog.localCurrentRun = lines[3];
            dialog.keepLocalButton =
                AddKeepButton(scenes, root, "keepLocalButton", x, dialog.keepLocalLabel);
        }
        else
        {
            dialog.cloudHeader = header;
            dialog.cloudDevice = lines[0];
            dialog.cloudTime = lines[1];
            dialog.cloudProgress = lines[2];
            dialog.cloudCurrentRun = lines[3];
            dialog.keepCloudButton =
                AddKeepButton(scenes, root, "keepCloudButton", x, dialog.keepCloudLabel);
        }
    }
    return root;
}

CloudConflictDialog& CloudConflictDialog::Show()
{
    engine::Log::Info("showing solving conflict?");
    if (_isSolvingConflict)
    {
        return *this;
    }
    engine::Log::Info("yes, showing solving conflict");
    _isSolvingConflict = true;
    _onScreen = *this;
    OnlineDialogParts::ShowOnCanvas(Object());
    // The shade only dims: a tap outside chooses nothing.
    if (ShadeView* shade = ShadeView::ShowBehind(Object(), [] {}))
    {
        _shadeView = *shade;
    }
    return *this;
}

void CloudConflictDialog::KeepLocal()
{
    if (!_isSolvingConflict)
    {
        return;
    }
    if (SaveData* local = Storage::Instance().ActiveSave.get())
    {
        CloudManager::WriteSave(*local);
    }
    if (CurrentRun::HasInstance() && CurrentRun::Meta() != nullptr)
    {
        try
        {
            CloudManager::WriteCurrentRun(CurrentRun::Instance().AsJson());
        }
        catch (const std::exception& error)
        {
            engine::Log::Error(std::string("The run cannot be sent to the cloud: ") + error.what());
        }
    }
    else
    {
        CloudManager::DeleteCurrentRun();
    }
    CloudManager::WriteRuns(RunHistoryFormat::Write(RunManager::AllRuns()));
    // The choice is made: this device's saves go to the store again.
    const SaveData* kept = Storage::Instance().ActiveSave.get();
    CloudManager::SetMirroring(kept != nullptr && kept->shouldUseCloudSave);
    Dismiss();
}

void CloudConflictDialog::KeepCloud()
{
    if (!_isSolvingConflict)
    {
        return;
    }
    CloudDecisions::AdoptCloudData(_cloudSaveData, _cloudCurrentRun, _cloudRuns);
    Dismiss();
}

void CloudConflictDialog::Dismiss()
{
    SetTimeScale(1.0);
    _isSolvingConflict = false;
    _onScreen = nullptr;
    ScreenChrome::Dismiss(_shadeView);
    _cloudSaveData.reset();
    Object().SetActive(false);
}

// ---------------------------------------------------------------------------------------------

void CloudDecisions::AdoptCloudData(std::shared_ptr<SaveData> profile, const std::string& runText,
                                    const std::string& runsText)
{
    if (profile == nullptr)
    {
        return;
    }
    std::unique_ptr<CurrentRun> run;
    try
    {
        run = ReadRun(runText);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("The cloud's run cannot be read; nothing changed: ") +
                           error.what());
        return;
    }
    RunHistoryFormat::ReadResult runs = RunHistoryFormat::Read(runsText.empty() ? "[]" : runsText);
    if (runs.unreadable)
    {
        engine::Log::Error("The cloud's run history cannot be read; nothing changed: " +
                           *runs.unreadable);
        return;
    }
    profile->SlotIndex = 0;
    // The choice is made: the saves go to the store again, by the adopted profile's setting.
    CloudManager::SetMirroring(profile->shouldUseCloudSave);
    std::shared_future<FileWriteResult> write;
    try
    {
        write = profile->SaveImmediately();
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("The cloud profile cannot be written: ") + error.what());
        ToastPresenter::Get().ShowError(StringResource::Errors::PROFILE_NOT_SAVED, TOAST_SECONDS);
        return;
    }
    auto shared = std::make_shared<std::unique_ptr<CurrentRun>>(std::move(run));
    auto history = std::make_shared<std::vector<RunDetail>>(std::move(runs.runs));
    WhenWritten(
        write,
        [profile, shared, history, runText](const FileWriteResult& result)
        {
            if (!result)
            {
                engine::Log::Error("The cloud profile cannot be saved: " + result.file.error);
                ToastPresenter::Get().ShowError(StringResource::Errors::PROFILE_NOT_SAVED,
                                                TOAST_SECONDS);
                return;
            }
            Storage::Instance().ReplaceActiveSave(profile);
            // The start applied the local profile's background play; the cloud's copy rules now.
            FrontendScreens::ApplyRunInBackground();
            std::unique_ptr<CurrentRun>& cloudRun = *shared;
            if (cloudRun != nullptr && cloudRun->GetGameState() != nullptr)
            {
                // On disk too: the menu and the resume read the run from its file.
                CurrentPlatform::WriteFile(CurrentRun::SAVE_FILE_NAME, runText);
                CurrentRun::OverrideInstance(std::move(cloudRun));
                // As at the menu: the run counts as running again once it is resumed.
                if (GameState* meta = CurrentRun::Meta())
                {
                    meta->CurrentJourney.reset();
                }
            }
            else
            {
                RunSave::DeleteSave();
                CurrentRun::ClearInstance();
            }
            RunManager::OverrideRuns(std::move(*history));
            RunManager::Save();
            if (MainMenuButtons::Instance() != nullptr && EngineHost::IsInstalled())
            {
                EngineHost::Get()
                    .GetTweens()
                    .DelayedCall(RESUME_SYNC_SECONDS,
                                 []
                                 {
                                     if (MainMenuButtons* column = MainMenuButtons::Instance())
                                     {
                                         column->SyncResumeButton();
                                     }
                                 })
                    .SetIgnoreTimeScale();
            }
        });
}

void CloudDecisions::OfferCloudData(const CloudDecision& decision)
{
    std::shared_ptr<SaveData> profile = decision.cloudProfile;
    const std::string runText = decision.cloudCurrentRun;
    const std::string runsText = decision.cloudRunHistory;
    AreYouSureDialog* dialog = AreYouSureDialog::Create(
        StringResource::Settings::UseCloudTitle, StringResource::Settings::UseCloudDescription,
        [profile, runText, runsText]
        {
            DebounceHelper::Dedupe(USE_CLOUD_KEY,
                                   [&]
                                   {
                                       Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                       AdoptCloudData(profile, runText, runsText);
                                       SetTimeScale(1.0);
                                   });
        },
        []
        {
            DebounceHelper::Dedupe(USE_CLOUD_KEY,
                                   []
                                   {
                                       Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                       if (SaveData* local = Storage::Instance().ActiveSave.get())
                                       {
                                           local->shouldUseCloudSave = false;
                                           local->SaveImmediately();
                                       }
                                       CloudManager::SetMirroring(false);
                                       SetTimeScale(1.0);
                                   });
        });
    if (dialog == nullptr)
    {
        // Asked at start-up before the interface pack is read: the question waits for the
        // main menu rather than being lost, with the cloud's copy kept until it is answered.
        engine::Log::Info("The cloud's copy waits for the main menu");
        Held() = decision;
        return;
    }
    dialog->Show();
    SetTimeScale(0.0);
}

void CloudDecisions::Handle(const CloudDecision& decision)
{
    // Until the player has chosen, the store keeps the copy they are choosing about: no save
    // of this device's goes there in the meantime, not even if the game ends first.
    CloudManager::SetMirroring(false);
    if (IsRunBeingPlayed())
    {
        engine::Log::Info("The cloud's copy waits for the main menu");
        Held() = decision;
        return;
    }
    if (decision.kind == CloudDecision::Kind::OfferCloudData)
    {
        OfferCloudData(decision);
        return;
    }
    if (CloudConflictDialog* dialog = CloudConflictDialog::Create(decision))
    {
        dialog->Show();
        return;
    }
    engine::Log::Info("The cloud's copy waits for the main menu");
    Held() = decision;
}

void CloudDecisions::ShowHeld()
{
    if (!Held() || IsRunBeingPlayed())
    {
        return;
    }
    const CloudDecision decision = std::move(*Held());
    Held().reset();
    Handle(decision);
}

void CloudDecisions::Forget()
{
    Held().reset();
}

bool CloudDecisions::IsWaiting()
{
    return Held().has_value();
}

} // namespace game
