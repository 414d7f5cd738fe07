#include "ui/frontend/SettingsDialog.h"

#include "audio/AudioHost.h"
#include "audio/AudioSettings.h"
#include "audio/CombatSnapshot.h"
#include "audio/SliderSoundBehavior.h"
#include "audio/Sounds.h"
#include "core/Browser.h"
#include "core/CoroutineHandler.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/TimerObject.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "model/AutosaveManager.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Monster.h"
#include "model/RunSave.h"
#include "model/SubDungeon.h"
#include "presenters/OnlineDialogs.h"
#include "presenters/ToastPresenter.h"
#include "profile/CloudManager.h"
#include "profile/CurrentPlatform.h"
#include "profile/FileWriteResult.h"
#include "profile/HeroClass.h"
#include "profile/PlayerName.h"
#include "profile/RunHistory.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "text/Languages.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/TextCase.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "text/strings/Settings.h"
#include "text/strings/Streamer.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ErrorMessageView.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/EnterNameDialog.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/FrontendScreens.h"
#include "ui/frontend/SceneNavigator.h"
#include "ui/meta/HelpDialog.h"
#include "ui/meta/PortraitDialog.h"
#include "ui/meta/PortraitStreamers.h"
#include "ui/online/BuildInfoView.h"
#include "ui/online/SocialOverlay.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace game
{
namespace
{

constexpr engine::Vec2 PANEL_SIZE{1500.0f, 860.0f};
constexpr engine::Vec2 TITLE_SIZE{900.0f, 90.0f};
constexpr engine::Vec2 TITLE_POSITION{0.0f, 370.0f};
constexpr float TITLE_FONT_SIZE = 64.0f;
constexpr engine::Vec2 TAB_SIZE{300.0f, 80.0f};
constexpr float TAB_Y = 270.0f;
constexpr float TAB_STEP = 330.0f;
constexpr float TAB_FONT_SIZE = 36.0f;
constexpr engine::Vec2 ROW_LABEL_SIZE{600.0f, 80.0f};
constexpr float ROW_LABEL_X = -340.0f;
constexpr float CONTROL_X = 300.0f;
constexpr float ROW_TOP = 160.0f;
constexpr float ROW_STEP = 100.0f;
constexpr float ROW_FONT_SIZE = 40.0f;
constexpr engine::Vec2 SLIDER_SIZE{560.0f, 36.0f};
constexpr engine::Vec2 HANDLE_SIZE{44.0f, 70.0f};
constexpr engine::Vec2 TOGGLE_SIZE{70.0f, 70.0f};
constexpr engine::Vec2 LANGUAGE_SIZE{300.0f, 70.0f};
constexpr float LANGUAGE_FONT_SIZE = 32.0f;
constexpr engine::Vec2 SMALL_BUTTON_SIZE{440.0f, 80.0f};
constexpr float SMALL_BUTTON_FONT_SIZE = 34.0f;
constexpr engine::Vec2 QUIT_SIZE{360.0f, 80.0f};
// At the foot of the panel between the bar's close button, on the left under it, and the help
// link in the right corner.
constexpr engine::Vec2 QUIT_POSITION{0.0f, -380.0f};
constexpr engine::Vec2 TIMER_SIZE{300.0f, 60.0f};
constexpr engine::Vec2 TIMER_POSITION{560.0f, 370.0f};
constexpr engine::Vec2 INFO_SIZE{1300.0f, 460.0f};
// The resolution picker takes the right half of the first two display rows.
constexpr engine::Vec2 RESOLUTION_LABEL_SIZE{560.0f, 70.0f};
constexpr engine::Vec2 RESOLUTION_LABEL_POSITION{430.0f, 160.0f};
constexpr engine::Vec2 RESOLUTION_DROPDOWN_SIZE{320.0f, 70.0f};
constexpr engine::Vec2 RESOLUTION_DROPDOWN_POSITION{300.0f, 70.0f};
constexpr engine::Vec2 RESOLUTION_CONFIRM_SIZE{180.0f, 70.0f};
constexpr engine::Vec2 RESOLUTION_CONFIRM_POSITION{570.0f, 70.0f};
constexpr float RESOLUTION_ITEM_HEIGHT = 56.0f;
// Beside the user's name, on the system rows.
constexpr engine::Vec2 USER_NAME_SIZE{620.0f, 80.0f};
constexpr float USER_NAME_X = -340.0f;
constexpr engine::Vec2 RUN_IN_BACKGROUND_LABEL_SIZE{440.0f, 80.0f};
constexpr float RUN_IN_BACKGROUND_LABEL_X = 300.0f;
constexpr float RUN_IN_BACKGROUND_TOGGLE_X = 600.0f;
constexpr int RUN_IN_BACKGROUND_ROW = 3;
constexpr engine::Vec2 SYNC_ACHIEVEMENTS_POSITION{-80.0f, -330.0f};
constexpr float FAST_ANIMATION_SPEED = 10.0f;
constexpr double NOTICE_SECONDS = 2.0;
constexpr int UNLOCK_XP = 9999;
constexpr engine::Vec2 DELETE_DATA_SIZE{360.0f, 80.0f};
constexpr engine::Vec2 DELETE_DATA_POSITION{-480.0f, -330.0f};
// Long enough to read that everything went, before the game closes.
constexpr double DELETED_NOTICE_SECONDS = 2.0;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

engine::Handle<SettingsDialog> _open;

SaveData* Profile()
{
    return Storage::Instance().ActiveSave.get();
}

bool IsRunActive()
{
    const GameState* meta = CurrentRun::Meta();
    return meta != nullptr && meta->IsRunActive();
}

void Notice(const std::string& text)
{
    if (ErrorMessageView* toast = ErrorMessageView::Create())
    {
        toast->Color(ArtPalette::BONE).Show(text, std::string(), NOTICE_SECONDS, false);
    }
}

bool IsCombatSnapshotOn()
{
    const engine::PlaybackState state =
        AudioHost::Get().GetPlaybackState(CombatSnapshot::Instance().Sound());
    return state == engine::PlaybackState::Playing || state == engine::PlaybackState::Starting ||
           state == engine::PlaybackState::Sustaining;
}

float RowY(int row)
{
    return ROW_TOP - ROW_STEP * static_cast<float>(row);
}

engine::TextLabel& AddRowLabel(engine::SceneManager& scenes, engine::SceneObject& section,
                               const char* name, int row)
{
    engine::TextLabel& label =
        FrontendLook::AddLabel(scenes, section, name, ROW_LABEL_SIZE, {ROW_LABEL_X, RowY(row)},
                               ROW_FONT_SIZE, ArtPalette::INK);
    label.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
    return label;
}

engine::Slider& AddSlider(engine::SceneManager& scenes, engine::SceneObject& section,
                          const char* name, int row)
{
    engine::Image& track = FrontendLook::AddPanel(scenes, section, name, SLIDER_SIZE,
                                                  {CONTROL_X, RowY(row)}, ArtPalette::SLATE);
    auto& slider = track.Object().AddComponent<engine::Slider>();
    engine::Image& fill =
        FrontendLook::AddPanel(scenes, track.Object(), "Fill", {}, {}, ArtPalette::BRASS);
    fill.SetRaycastTarget(false);
    fill.GetRectTransform().SetPivot({0.0f, 0.5f});
    engine::Image& handle =
        FrontendLook::AddPanel(scenes, track.Object(), "Handle", HANDLE_SIZE, {}, ArtPalette::BONE);
    handle.SetRaycastTarget(false);
    slider.SetFillRect(&fill.GetRectTransform());
    slider.SetHandleRect(&handle.GetRectTransform());
    slider.SetRange(0.0f, 1.0f);
    // Grabbing and letting go of a volume slider sound as loud as the volume it is set to.
    track.Object().AddComponent<SliderSoundBehavior>();
    return slider;
}

engine::Toggle& AddToggle(engine::SceneManager& scenes, engine::SceneObject& section,
                          const char* name, int row, float x = CONTROL_X - 245.0f)
{
    engine::Image& box = FrontendLook::AddPanel(scenes, section, name, TOGGLE_SIZE, {x, RowY(row)},
                                                ArtPalette::SLATE);
    auto& toggle = box.Object().AddComponent<engine::Toggle>();
    engine::Image& mark =
        FrontendLook::AddPanel(scenes, box.Object(), "Check",
                               TOGGLE_SIZE - engine::Vec2{24.0f, 24.0f}, {}, ArtPalette::GOLD);
    mark.SetRaycastTarget(false);
    toggle.SetGraphic(&mark);
    return toggle;
}

// The volume rows: the profile field each writes and the volume group it sets at once.
struct VolumeRow
{
    float SaveData::*field;
    const std::string* group;
};

void BindVolume(engine::Slider* slider, VolumeRow row)
{
    if (slider == nullptr)
    {
        return;
    }
    const SaveData* profile = Profile();
    slider->OnValueChanged().Clear();
    slider->SetValueWithoutNotify(profile != nullptr ? profile->*row.field
                                                     : AudioSettings::DEFAULT_VOLUME);
    slider->OnValueChanged().Subscribe(
        [row](float value)
        {
            if (SaveData* live = Profile())
            {
                live->*row.field = value;
            }
            AudioHost::Get().SetVcaVolume(*row.group, value);
        });
}

void BindToggle(engine::Toggle* toggle, bool isOn, std::function<void(bool)> changed)
{
    if (toggle == nullptr)
    {
        return;
    }
    toggle->OnValueChanged().Clear();
    toggle->SetIsOnWithoutNotify(isOn);
    toggle->OnValueChanged().Subscribe(
        [changed = std::move(changed)](bool on)
        {
            Sounds::PlaySound(Sounds::BUTTON_CLICK);
            changed(on);
        });
}

void Rebind(engine::Button* button, std::function<void()> action)
{
    if (button == nullptr)
    {
        return;
    }
    button->OnClick().Clear();
    button->OnClick().Subscribe(std::move(action));
}

std::string Upper(const std::string& text)
{
    return TextCase::ToUpper(text);
}

// How each fixed label of the dialog is shown, in the order of its StaticTextFields: the font
// size it is fitted at and whether its words are shown in capitals.
struct FixedLook
{
    float fontSize;
    bool isUpper;
};
constexpr FixedLook FIXED_LOOKS[] = {
    {TAB_FONT_SIZE, true},  {TAB_FONT_SIZE, true},           {TAB_FONT_SIZE, true},
    {TAB_FONT_SIZE, true},  {ROW_FONT_SIZE, true},           {ROW_FONT_SIZE, true},
    {ROW_FONT_SIZE, true},  {ROW_FONT_SIZE, false},          {ROW_FONT_SIZE, false},
    {ROW_FONT_SIZE, false}, {ROW_FONT_SIZE, true},           {SMALL_BUTTON_FONT_SIZE, true},
    {ROW_FONT_SIZE, false}, {ROW_FONT_SIZE, false},          {SMALL_BUTTON_FONT_SIZE, true},
    {ROW_FONT_SIZE, true},  {SMALL_BUTTON_FONT_SIZE, true},  {ROW_FONT_SIZE, false},
    {ROW_FONT_SIZE, false}, {SMALL_BUTTON_FONT_SIZE, false}, {SMALL_BUTTON_FONT_SIZE, false},
};

engine::TextLabel* LabelIn(engine::SceneObject* parent, std::string_view name)
{
    engine::SceneObject* child = parent != nullptr ? parent->FindChild(name) : nullptr;
    return child != nullptr ? child->GetComponent<engine::TextLabel>() : nullptr;
}

engine::TextLabel* ButtonLabel(const engine::Button* button)
{
    return button != nullptr ? FrontendLook::LabelOf(*button) : nullptr;
}

// Feedback goes out only to a configured secure web or mail address.
bool IsFeedbackAddress(const std::string& url)
{
    return (url.starts_with("https://") || url.starts_with("mailto:")) && WebLinks::IsOpenable(url);
}

// Leaves for the menu once the profile's write has ended well; else tells the player and
// stays. The write is waited for on the main thread's frames, never blocking one.
engine::Routine AwaitProfileThenLeave(std::shared_future<FileWriteResult> write)
{
    while (write.valid() && write.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    {
        co_await engine::NextFrame{};
    }
    if (write.valid() && !write.get())
    {
        engine::Log::Error("The profile could not be written on the way to the main menu");
        ToastPresenter::Get().ShowError(StringResource::Errors::PROFILE_NOT_SAVED, 2.0);
        co_return;
    }
    SceneNavigator::GoToMainMenu();
}

// Deletes every file the player's data lives in, each with its backup copy, and the device's
// preferences, and puts a fresh profile in use, written at once. Nothing of the old run or
// profile is written again afterwards: the saves in flight are stopped first, and a deleted
// run is never saved again. The first failure is kept; the rest is still deleted. The copies
// in the cloud store go once the fresh profile is on disk (below).
engine::FileStatus DeleteAllData(std::shared_future<FileWriteResult>& profileWrite)
{
    engine::Log::Info("Deleting all data");
    AutosaveManager::Stop();
    RunSave::StopBackgroundSaves();
    // The fresh profile is not mirrored: the cloud copies go once it is written.
    CloudManager::SetMirroring(false);
    engine::FileStatus result = engine::FileStatus::Success();
    const auto keep = [&result](engine::FileStatus status)
    {
        if (!status && result)
        {
            result = std::move(status);
        }
    };
    Storage& storage = Storage::Instance();
    keep(storage.Nuke());
    storage.Saves.clear();
    storage.CreateDefaultData();
    storage.ActiveSave = storage.Saves.front();
    profileWrite = storage.ActiveSave->SaveImmediately();
    if (engine::Preferences* preferences = FrontendScreens::Preferences())
    {
        keep(preferences->DeleteAll());
    }
    keep(RunSave::DeleteSave());
    // A backup copy whose file had already gone.
    keep(CurrentPlatform::DeleteFile(CurrentRun::SAVE_FILE_NAME));
    keep(RunManager::Delete());
    RunManager::OverrideRuns({});
    return result;
}

// Closes the game once the fresh profile is on disk and everything else is gone; otherwise the
// player hears what failed and the game stays open.
engine::Routine FinishDeletingThenQuit(engine::FileStatus deleted,
                                       std::shared_future<FileWriteResult> profileWrite)
{
    while (profileWrite.valid() &&
           profileWrite.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    {
        co_await engine::NextFrame{};
    }
    if (profileWrite.valid() && !profileWrite.get())
    {
        deleted = engine::FileStatus::Failure("the fresh profile could not be written");
    }
    // The writer has carried out every write asked before the fresh profile's, and none asked
    // since is mirrored: the old data cannot come back into the store after this.
    CloudManager::DeleteMirroredData();
    const SaveData* fresh = Storage::Instance().ActiveSave.get();
    CloudManager::SetMirroring(fresh != nullptr && fresh->shouldUseCloudSave);
    if (!deleted)
    {
        engine::Log::Error("Not all data could be deleted: " + deleted.error);
        ToastPresenter::Get().ShowError(StringResource::Misc::DeleteDataFailed, NOTICE_SECONDS);
        co_return;
    }
    engine::Log::Info("All data deleted");
    Notice(StringResource::Misc::DeleteDataComplete);
    co_await engine::WaitRealSeconds{DELETED_NOTICE_SECONDS};
    if (EngineHost::IsInstalled())
    {
        EngineHost::Get().RequestQuit();
    }
}

} // namespace

SettingsDialog* SettingsDialog::Open()
{
    return _open.Get();
}

SettingsDialog* SettingsDialog::Create()
{
    SettingsDialog* dialog = ChromeTemplates::Take<SettingsDialog>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::SETTINGS_DIALOG, "settings", true);
    if (dialog == nullptr)
    {
        return nullptr;
    }
    dialog->Recycle();
    dialog->Bind();
    return dialog;
}

engine::Button* SettingsDialog::TabButton(Section section) const
{
    const auto index = static_cast<std::size_t>(section);
    return index < SECTION_COUNT ? _tabs[index].Get() : nullptr;
}

engine::SceneObject& SettingsDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::SETTINGS_DIALOG);
    root.AddComponent<engine::Canvas>();
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetSprite(ChromeTemplates::CoreSprite("panel"));
    panel.SetColor(ArtPalette::PARCHMENT);
    panel.GetRectTransform().SetSizeDelta(PANEL_SIZE);
    auto& dialog = root.AddComponent<SettingsDialog>();

    dialog._title = &FrontendLook::AddLabel(scenes, root, "sTitle", TITLE_SIZE, TITLE_POSITION,
                                            TITLE_FONT_SIZE, ArtPalette::INK);
    dialog._timer = &FrontendLook::AddLabel(scenes, root, "Timer", TIMER_SIZE, TIMER_POSITION,
                                            ROW_FONT_SIZE, ArtPalette::SLATE_LIGHT);
    const char* tabNames[SECTION_COUNT] = {"InfoTab", "AudioTab", "VideoTab", "MiscTab"};
    const char* sectionNames[SECTION_COUNT] = {"InfoSection", "AudioSection", "VideoSection",
                                               "MiscSection"};
    for (std::size_t i = 0; i < SECTION_COUNT; ++i)
    {
        dialog._tabs[i] = &FrontendLook::AddTextButton(
            scenes, root, tabNames[i], TAB_SIZE, {TAB_STEP * (static_cast<float>(i) - 1.5f), TAB_Y},
            TAB_FONT_SIZE);
        engine::SceneObject& section = scenes.CreateObject(sectionNames[i], root);
        FrontendLook::RectOf(section).SetSizeDelta({PANEL_SIZE.x, 560.0f});
        dialog._sections[i] = &section;
    }

    engine::SceneObject& info = *dialog._sections[0].Get();
    engine::TextLabel& infoText = FrontendLook::AddLabel(
        scenes, info, "InfoDescription", INFO_SIZE, {0.0f, -40.0f}, ROW_FONT_SIZE, ArtPalette::INK);
    infoText.SetWrapping(true);
    dialog._info = &infoText;

    engine::SceneObject& audio = *dialog._sections[1].Get();
    AddRowLabel(scenes, audio, "sMusic", 0);
    dialog._musicSlider = &AddSlider(scenes, audio, "MusicSlider", 0);
    AddRowLabel(scenes, audio, "sAudio", 1);
    dialog._soundSlider = &AddSlider(scenes, audio, "AudioSlider", 1);
    AddRowLabel(scenes, audio, "Voice", 2);
    dialog._voiceSlider = &AddSlider(scenes, audio, "VoiceSlider", 2);
    AddRowLabel(scenes, audio, "chattyVelkinLabel", 3);
    dialog._chattyToggle = &AddToggle(scenes, audio, "chattyVelkinToggle", 3);

    engine::SceneObject& video = *dialog._sections[2].Get();
    AddRowLabel(scenes, video, "fasterAnimationsLabel", 0);
    dialog._fastToggle = &AddToggle(scenes, video, "fastAnimationsToggle", 0);
    AddRowLabel(scenes, video, "topMarginLabel", 1);
    dialog._topMarginToggle = &AddToggle(scenes, video, "topMarginToggle", 1);
    AddRowLabel(scenes, video, "LanguageLabel", 2);
    const auto languages = Languages::AllLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i)
    {
        const float x = -480.0f + 320.0f * static_cast<float>(i % 4);
        const float y = RowY(3) - 85.0f * static_cast<float>(i / 4);
        dialog._languageButtons.emplace_back(&FrontendLook::AddTextButton(
            scenes, video, "Language", LANGUAGE_SIZE, {x, y}, LANGUAGE_FONT_SIZE));
    }
    dialog._confirmLanguage =
        &FrontendLook::AddTextButton(scenes, video, "ConfirmLanguageButton", SMALL_BUTTON_SIZE,
                                     {CONTROL_X, RowY(2)}, SMALL_BUTTON_FONT_SIZE);
    {
        engine::SceneObject& widget = scenes.CreateObject("ResolutionWidget", video);
        FrontendLook::RectOf(widget).SetSizeDelta({PANEL_SIZE.x, 560.0f});
        dialog._resolutionWidget = &widget;
        FrontendLook::AddLabel(scenes, widget, "ResolutionLabel", RESOLUTION_LABEL_SIZE,
                               RESOLUTION_LABEL_POSITION, ROW_FONT_SIZE, ArtPalette::INK)
            .SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
        engine::Image& face =
            FrontendLook::AddPanel(scenes, widget, "ResolutionDropdown", RESOLUTION_DROPDOWN_SIZE,
                                   RESOLUTION_DROPDOWN_POSITION, ArtPalette::SLATE_LIGHT);
        auto& dropdown = face.Object().AddComponent<engine::Dropdown>();
        dropdown.SetItemHeight(RESOLUTION_ITEM_HEIGHT);
        dropdown.SetColors(ArtPalette::INK, ArtPalette::SLATE, ArtPalette::BRASS_DARK);
        engine::TextLabel& caption = FrontendLook::AddLabel(
            scenes, face.Object(), "caption", RESOLUTION_DROPDOWN_SIZE - engine::Vec2{20.0f, 0.0f},
            {}, SMALL_BUTTON_FONT_SIZE, ArtPalette::BONE);
        caption.SetRaycastTarget(false);
        const engine::Handle<engine::TextLabel> captionHandle(caption);
        dropdown.CaptionChanged().Subscribe(
            [captionHandle](const std::string& text)
            {
                if (engine::TextLabel* live = captionHandle.Get())
                {
                    FrontendLook::FitText(*live, text, SMALL_BUTTON_FONT_SIZE);
                }
            });
        engine::SceneManager* itemScenes = &scenes;
        dropdown.ItemCreated().Subscribe(
            [itemScenes, handle = engine::Handle<engine::Dropdown>(dropdown)](
                engine::SceneObject& item, std::size_t index)
            {
                const engine::Dropdown* live = handle.Get();
                if (live == nullptr || index >= live->Options().size())
                {
                    return;
                }
                engine::TextLabel& text = FrontendLook::AddLabel(
                    *itemScenes, item, "text",
                    {RESOLUTION_DROPDOWN_SIZE.x - 20.0f, RESOLUTION_ITEM_HEIGHT}, {},
                    SMALL_BUTTON_FONT_SIZE - 4.0f, ArtPalette::BONE);
                text.SetRaycastTarget(false);
                text.SetText(live->Options()[index].text);
            });
        dialog._resolutionDropdown = &dropdown;
        dialog._confirmResolution = &FrontendLook::AddTextButton(
            scenes, widget, "ConfirmResolutionButton", RESOLUTION_CONFIRM_SIZE,
            RESOLUTION_CONFIRM_POSITION, SMALL_BUTTON_FONT_SIZE);
    }

    engine::SceneObject& misc = *dialog._sections[3].Get();
    AddRowLabel(scenes, misc, "isAutosaveEnabledText", 0);
    dialog._autosaveToggle = &AddToggle(scenes, misc, "isAutosaveEnabledToggle", 0);
    AddRowLabel(scenes, misc, "tutorialCompleteText", 1);
    dialog._tutorialToggle = &AddToggle(scenes, misc, "tutorialCompleteToggle", 1);
    dialog._userName = &FrontendLook::AddTextButton(scenes, misc, "currentUsername", USER_NAME_SIZE,
                                                    {USER_NAME_X, RowY(3)}, SMALL_BUTTON_FONT_SIZE);
    {
        engine::SceneObject& row = scenes.CreateObject("RunInBackgroundRow", misc);
        FrontendLook::RectOf(row).SetSizeDelta({PANEL_SIZE.x, 560.0f});
        dialog._runInBackgroundRow = &row;
        FrontendLook::AddLabel(scenes, row, "RunInBackgroundText", RUN_IN_BACKGROUND_LABEL_SIZE,
                               {RUN_IN_BACKGROUND_LABEL_X, RowY(RUN_IN_BACKGROUND_ROW)},
                               ROW_FONT_SIZE, ArtPalette::INK)
            .SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
        dialog._runInBackgroundToggle =
            &AddToggle(scenes, row, "RunInBackgroundToggle", RUN_IN_BACKGROUND_ROW,
                       RUN_IN_BACKGROUND_TOGGLE_X);
    }
    engine::SceneObject& tools = scenes.CreateObject("debugSection", misc);
    FrontendLook::RectOf(tools).SetSizeDelta({PANEL_SIZE.x, 100.0f});
    for (int i = 0; i < 5; ++i)
    {
        dialog._developerButtons.emplace_back(&FrontendLook::AddTextButton(
            scenes, tools, "DeveloperTool", {260.0f, 80.0f},
            {-560.0f + 280.0f * static_cast<float>(i), RowY(4)}, LANGUAGE_FONT_SIZE));
    }
    dialog._developerTools = &tools;
    dialog._cloudToggle = &BuildCloudRow(scenes, misc);
    // Deleting all data sits apart from the other tools, in the panel's lower corner (it asks
    // before it deletes anything).
    dialog._deleteData =
        &FrontendLook::AddTextButton(scenes, tools, "deleteDataButton", DELETE_DATA_SIZE,
                                     DELETE_DATA_POSITION, SMALL_BUTTON_FONT_SIZE);
    dialog._syncAchievements =
        &FrontendLook::AddTextButton(scenes, tools, "syncAchievements", DELETE_DATA_SIZE,
                                     SYNC_ACHIEVEMENTS_POSITION, SMALL_BUTTON_FONT_SIZE);
    for (int i = 0; i < 5; ++i)
    {
        dialog._feedbackButtons.emplace_back(&FrontendLook::AddTextButton(
            scenes, misc, "FeedbackLink", {260.0f, 70.0f},
            {-560.0f + 280.0f * static_cast<float>(i), RowY(4) - 10.0f}, LANGUAGE_FONT_SIZE));
    }
    dialog._quitButton = &FrontendLook::AddTextButton(scenes, root, "QuitButton", QUIT_SIZE,
                                                      QUIT_POSITION, SMALL_BUTTON_FONT_SIZE);
    // Help, on every tab.
    dialog._helpLink = &HelpDialog::AddSettingsLink(scenes, root);
    dialog.BuildPortraitSection(scenes, misc);
    return root;
}

void SettingsDialog::Recycle()
{
    // Every control carries exactly the one handler the next Bind gives it.
    for (engine::Button* button : {_quitButton.Get(), _confirmLanguage.Get(), _userName.Get(),
                                   _confirmResolution.Get(), _syncAchievements.Get()})
    {
        if (button != nullptr)
        {
            button->OnClick().Clear();
        }
    }
    if (engine::TextLabel* timer = _timer.Get())
    {
        timer->Object().SetActive(true);
    }
}

void SettingsDialog::Bind()
{
    ChromeTemplates::CentreOnCanvas(Object());
    const auto setText = [](engine::TextLabel* label, const std::string& text, float size)
    {
        if (label != nullptr)
        {
            FrontendLook::FitText(*label, text, size);
        }
    };
    const auto setButton = [&](engine::Button* button, const std::string& text, float size)
    {
        if (button != nullptr)
        {
            setText(FrontendLook::LabelOf(*button), text, size);
        }
    };
    using S = StringResource::Settings;
    const bool runActive = IsRunActive();

    // The fixed words, then each fitted as the dialog shows it.
    const std::vector<StaticTextField> fixed = StaticTextFields();
    StaticTextBinder::Bind(fixed, Object().Name());
    for (std::size_t i = 0; i < fixed.size() && i < std::size(FIXED_LOOKS); ++i)
    {
        FrontendLook::Refit(dynamic_cast<engine::TextLabel*>(fixed[i].label),
                            FIXED_LOOKS[i].fontSize, FIXED_LOOKS[i].isUpper);
    }

    // Tabs: the info tab only during a run.
    for (std::size_t i = 0; i < SECTION_COUNT; ++i)
    {
        engine::Button* tab = _tabs[i].Get();
        if (tab == nullptr)
        {
            continue;
        }
        tab->Object().SetActive(i != 0 || runActive);
        const engine::Handle<SettingsDialog> self(this);
        Rebind(tab,
               [self, i]
               {
                   if (SettingsDialog* live = self.Get())
                   {
                       live->MakeTabSectionVisible(static_cast<Section>(i));
                   }
               });
    }

    // Sound.
    BindVolume(MusicSlider(), {&SaveData::MusicVolume, &Sounds::MUSIC_VCA});
    BindVolume(SoundSlider(), {&SaveData::SoundVolume, &Sounds::SFX_VCA});
    BindVolume(VoiceSlider(), {&SaveData::VoiceVolume, &Sounds::VO_VCA});
    const SaveData* profile = Profile();
    BindToggle(ChattyToggle(), profile == nullptr || profile->isChattyVelkin,
               [](bool on)
               {
                   if (SaveData* live = Profile())
                   {
                       live->isChattyVelkin = on;
                   }
                   Sounds::PlaySound(on ? Sounds::Velkin::VO_SETTINGS_VELKIN_CHATTY
                                        : Sounds::Velkin::VO_SETTINGS_VELKIN_QUIET);
               });

    // Info: the boss's and the run modifier's rules, during a run.
    std::string info;
    if (const GameState* meta = CurrentRun::Meta(); meta != nullptr && runActive)
    {
        if (const SubDungeon* dungeon = meta->CurrentDungeon(); dungeon != nullptr)
        {
            if (const Monster* boss = dungeon->Boss())
            {
                info += boss->SpecialDescription + "\n";
            }
        }
        if (meta->CustomModifiers != nullptr && !meta->CustomModifiers->Description.empty())
        {
            info += "\n" + meta->CustomModifiers->Description;
        }
    }
    const bool hasInfo = info.find_first_not_of(" \n") != std::string::npos;
    setText(_info.Get(), hasInfo ? info : S::SIMPLE_DUNGEON, ROW_FONT_SIZE);

    // Display and language.
    BindToggle(FastAnimationsToggle(), MiscUtil::IsFastAnimation(),
               [](bool on)
               {
                   if (SaveData* live = Profile())
                   {
                       live->AnimationSpeed =
                           on ? FAST_ANIMATION_SPEED : AudioSettings::DEFAULT_ANIMATION_SPEED;
                   }
                   Effect::NotifyFastAnimationToggled(on);
               });
    BindToggle(TopMarginToggle(), FrontendScreens::TopMargin() != 0.0f,
               [](bool on)
               {
                   if (engine::Preferences* preferences = FrontendScreens::Preferences())
                   {
                       preferences->SetFloat(FrontendScreens::PREF_TOP_MARGIN,
                                             on ? FrontendScreens::TOP_MARGIN_ON : 0.0f);
                   }
               });
    const auto languages = Languages::AllLanguages();
    _chosenLanguage = 0;
    // The list starts on the language in force (a pending choice wins: it is what the next
    // start shows).
    if (profile != nullptr)
    {
        const std::string& inForce =
            profile->NextLanguage.has_value() ? *profile->NextLanguage : profile->Language;
        for (std::size_t i = 0; i < languages.size(); ++i)
        {
            if (languages[i]->Id == inForce)
            {
                _chosenLanguage = i;
            }
        }
    }
    for (std::size_t i = 0; i < _languageButtons.size() && i < languages.size(); ++i)
    {
        engine::Button* button = _languageButtons[i].Get();
        setButton(button, languages[i]->DisplayName, LANGUAGE_FONT_SIZE);
        const engine::Handle<SettingsDialog> self(this);
        Rebind(button,
               [self, i]
               {
                   Sounds::PlaySound(Sounds::BUTTON_CLICK);
                   if (SettingsDialog* live = self.Get())
                   {
                       live->ChooseLanguage(i);
                   }
               });
    }
    ChooseLanguage(_chosenLanguage);
    {
        const engine::Handle<SettingsDialog> self(this);
        Rebind(ConfirmLanguageButton(),
               [self]
               {
                   SettingsDialog* live = self.Get();
                   SaveData* save = Profile();
                   const auto all = Languages::AllLanguages();
                   if (live == nullptr || save == nullptr || live->_chosenLanguage >= all.size())
                   {
                       return;
                   }
                   Sounds::PlaySound(Sounds::BUTTON_CLICK);
                   const Languages::Language& language = *all[live->_chosenLanguage];
                   save->NextLanguage = language.Id;
                   save->SaveImmediately();
                   engine::Log::Info("next language should be " + language.Id);
                   Notice(language.RestartMessage);
               });
    }

    // System and user.
    BindToggle(AutosaveToggle(), profile != nullptr && profile->IsAutoSaveEnabled,
               [](bool on)
               {
                   if (SaveData* live = Profile())
                   {
                       live->IsAutoSaveEnabled = on;
                   }
                   if (!on)
                   {
                       AutosaveManager::Stop();
                   }
                   else if (CurrentRun::Dungeon() != nullptr && IsRunActive())
                   {
                       AutosaveManager::Start();
                   }
               });
    BindToggle(TutorialCompleteToggle(), profile != nullptr && profile->HasCompletedMainTutorial,
               [](bool on)
               {
                   if (SaveData* live = Profile())
                   {
                       live->HasCompletedMainTutorial = on;
                   }
               });
    SyncUserName();
    {
        const engine::Handle<SettingsDialog> self(this);
        Rebind(UserNameButton(),
               [self]
               {
                   Sounds::PlaySound(Sounds::BUTTON_CLICK);
                   EnterNameDialog* names = EnterNameDialog::Create();
                   if (names == nullptr)
                   {
                       return;
                   }
                   names->Confirmed().Subscribe(
                       [self](EnterNameDialog&, const std::string&)
                       {
                           if (SettingsDialog* live = self.Get())
                           {
                               live->SyncUserName();
                           }
                       });
                   names->Show();
               });
    }
    BindResolutions();
    BindRunInBackground();
    BindDeveloperTools();
    BindSyncAchievements();
    BindCloudRow();
    BindPortraitSection();
    BindDeleteData();

    // Feedback: only the configured secure addresses, each on its own button.
    const WebLinks& links = WebLinks::Installed();
    const std::pair<const char*, const std::string*> feedback[] = {{"Discord", &links.DISCORD_URL},
                                                                   {"Reddit", &links.REDDIT},
                                                                   {"Twitter", &links.TWITTER},
                                                                   {"QQ", &links.QQ_URL},
                                                                   {"E-mail", &links.Email}};
    _feedbackAddresses.clear();
    std::size_t shown = 0;
    for (const auto& [name, address] : feedback)
    {
        // The developer tools take the feedback links' row while they are on.
        if (shown < _feedbackButtons.size() && !FrontendScreens::AreDeveloperToolsOn() &&
            IsFeedbackAddress(*address))
        {
            engine::Button* button = _feedbackButtons[shown++].Get();
            setButton(button, name, LANGUAGE_FONT_SIZE);
            const std::string url = *address;
            Rebind(button, [url] { Browser::Open(url); });
            _feedbackAddresses.push_back(url);
        }
    }
    for (std::size_t i = 0; i < _feedbackButtons.size(); ++i)
    {
        if (engine::Button* button = _feedbackButtons[i].Get())
        {
            button->Object().SetActive(i < shown);
        }
    }

    HelpDialog::BindSettingsLink(_helpLink.Get());

    // The way back to the menu, during a run.
    {
        const engine::Handle<SettingsDialog> self(this);
        Rebind(QuitButton(),
               [self]
               {
                   if (SettingsDialog* live = self.Get())
                   {
                       live->Quit();
                   }
               });
    }
    if (engine::TextLabel* timer = _timer.Get())
    {
        timer->Object().SetActive(CurrentRun::Dungeon() != nullptr && runActive);
    }
    ShouldSaveOnExit = true;
    MakeTabSectionVisible(runActive && _info.Get() != nullptr &&
                                  _info.Get()->Text() != S::SIMPLE_DUNGEON
                              ? Section::Info
                              : Section::Audio);
}

std::vector<StaticTextField> SettingsDialog::StaticTextFields()
{
    engine::SceneObject* audio = _sections[1].Get();
    engine::SceneObject* video = _sections[2].Get();
    engine::SceneObject* misc = _sections[3].Get();
    return {
        {StaticText("Settings", "INFO"), ButtonLabel(_tabs[0].Get())},
        {StaticText("Settings", "SOUND_TEXT"), ButtonLabel(_tabs[1].Get())},
        {StaticText("Settings", "VIDEO_BUTTON_TEXT"), ButtonLabel(_tabs[2].Get())},
        {StaticText("Settings", "MISC"), ButtonLabel(_tabs[3].Get())},
        {StaticText("Settings", "MUSIC_TEXT"), LabelIn(audio, "sMusic")},
        {StaticText("Settings", "SOUND_TEXT"), LabelIn(audio, "sAudio")},
        {StaticText("Settings", "VOICE_TEXT"), LabelIn(audio, "Voice")},
        {StaticText("Settings", "ChattyVelkin"), LabelIn(audio, "chattyVelkinLabel")},
        {StaticText("Settings", "FasterAnimations"), LabelIn(video, "fasterAnimationsLabel")},
        {StaticText("Settings", "AddTopMargin"), LabelIn(video, "topMarginLabel")},
        {StaticText("Settings", "LANGUAGE"), LabelIn(video, "LanguageLabel")},
        {StaticText("Misc", "OK"), ButtonLabel(_confirmLanguage.Get())},
        {StaticText("Settings", "AutosaveEnabled"), LabelIn(misc, "isAutosaveEnabledText")},
        {StaticText("Settings", "TutorialComplete"), LabelIn(misc, "tutorialCompleteText")},
        {StaticText("Settings", "MAIN_MENU"), ButtonLabel(_quitButton.Get())},
        {StaticText("Settings", "RESOLUTION"), LabelIn(_resolutionWidget.Get(), "ResolutionLabel")},
        {StaticText("Misc", "OK"), ButtonLabel(_confirmResolution.Get())},
        {StaticText("Settings", "RUN_IN_BACKGROUND"),
         LabelIn(_runInBackgroundRow.Get(), "RunInBackgroundText")},
        {StaticText("Settings", "SyncWithCloudLabel"), LabelIn(misc, "syncWithCloudText")},
        {StaticText("Settings", "SyncAchievements"), ButtonLabel(_syncAchievements.Get())},
        {StaticText("Misc", "DeleteData"), ButtonLabel(_deleteData.Get())}};
}

void SettingsDialog::BindResolutions()
{
    engine::SceneObject* widget = _resolutionWidget.Get();
    engine::Dropdown* dropdown = ResolutionDropdown();
    if (widget == nullptr || dropdown == nullptr || !EngineHost::IsInstalled())
    {
        return;
    }
    widget->SetActive(!MiscUtil::IsMobile());
    const engine::Screen& screen = EngineHost::Get().GetScreen();
    const auto named = [](int width, int height)
    { return std::to_string(width) + " x " + std::to_string(height); };
    engine::Log::Info("screen dims = " + named(screen.Width(), screen.Height()));
    // One size per width: the display lists a width once per height it offers, and the first
    // is the one a player expects.
    _resolutions.clear();
    std::vector<std::string> texts;
    for (const engine::Resolution& size : FrontendScreens::OfferedResolutions(screen))
    {
        if (size.width < 0)
        {
            continue;
        }
        engine::Log::Info("adding resolution " + named(size.width, size.height));
        const bool isSeen =
            std::any_of(_resolutions.begin(), _resolutions.end(),
                        [&](const engine::Resolution& taken) { return taken.width == size.width; });
        if (isSeen)
        {
            engine::Log::Info("skipping resolution since we've seen it");
            continue;
        }
        texts.push_back(named(size.width, size.height));
        _resolutions.push_back(size);
    }
    engine::Log::Info("# resolutions found: " + std::to_string(_resolutions.size()));
    dropdown->OnValueChanged().Clear();
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    const std::string current = named(screen.Width(), screen.Height());
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        if (texts[i] == current)
        {
            dropdown->SetValueWithoutNotify(i);
        }
    }
    dropdown->OnValueChanged().Subscribe([](std::size_t)
                                         { Sounds::PlaySound(Sounds::BUTTON_CLICK); });
    const engine::Handle<SettingsDialog> self(this);
    Rebind(ConfirmResolutionButton(),
           [self]
           {
               SettingsDialog* live = self.Get();
               const engine::Dropdown* list =
                   live != nullptr ? live->ResolutionDropdown() : nullptr;
               if (list == nullptr || list->Value() >= live->_resolutions.size() ||
                   !EngineHost::IsInstalled())
               {
                   return;
               }
               Sounds::PlaySound(Sounds::BUTTON_CLICK);
               const engine::Resolution size = live->_resolutions[list->Value()];
               FrontendScreens::ChooseResolution(size.width, size.height,
                                                 EngineHost::Get().GetScreen().IsFullScreen());
           });
}

void SettingsDialog::BindRunInBackground()
{
    if (engine::SceneObject* row = _runInBackgroundRow.Get())
    {
        row->SetActive(!MiscUtil::IsMobile());
    }
    BindToggle(RunInBackgroundToggle(),
               EngineHost::IsInstalled() && EngineHost::Get().IsRunInBackground(),
               [](bool on)
               {
                   if (EngineHost::IsInstalled())
                   {
                       EngineHost::Get().SetRunInBackground(on);
                   }
                   if (SaveData* live = Profile())
                   {
                       live->RunInBackground = on;
                   }
               });
}

void SettingsDialog::BindSyncAchievements()
{
    engine::Button* button = SyncAchievementsButton();
    if (button == nullptr)
    {
        return;
    }
    // A data tool like the others: it answers only while they are on.
    button->OnClick().Clear();
    if (!FrontendScreens::AreDeveloperToolsOn())
    {
        return;
    }
    button->OnClick().Subscribe(
        []
        {
            DebounceHelper::Dedupe("syncAchievements",
                                   []
                                   {
                                       Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                       const SaveData* save = Profile();
                                       if (save == nullptr)
                                       {
                                           return;
                                       }
                                       // A copy: reporting writes into the same map.
                                       const auto progress = save->AchievementProgress;
                                       for (const auto& [id, value] : progress)
                                       {
                                           CurrentPlatform::ReportAchievement(id, true);
                                       }
                                       Notice(StringResource::Settings::AchievementsSynced);
                                   });
        });
}

void SettingsDialog::BindDeveloperTools()
{
    engine::SceneObject* tools = _developerTools.Get();
    if (tools == nullptr)
    {
        return;
    }
    // The data tools are for the game's makers and testers only.
    const bool on = FrontendScreens::AreDeveloperToolsOn();
    tools->SetActive(on);
    const std::pair<const std::string*, std::function<void()>> actions[] = {
        {&StringResource::Settings::UnlockAllTiles,
         []
         {
             Sounds::PlaySound(Sounds::BUTTON_CLICK);
             AreYouSureDialog* sure = AreYouSureDialog::Create(
                 StringResource::Misc::ARE_YOU_SURE, StringResource::Settings::UnlockAllWarning,
                 []
                 {
                     SaveData* save = Profile();
                     if (save == nullptr)
                     {
                         return;
                     }
                     Sounds::PlaySound(Sounds::LEVEL_UP);
                     for (HeroClass hero :
                          {HeroClass::warrior, HeroClass::mage, HeroClass::rogue,
                           HeroClass::necromancer, HeroClass::priest, HeroClass::hunter})
                     {
                         save->AddXpForHero(hero, UNLOCK_XP);
                     }
                     save->HasCompletedMainTutorial = true;
                     save->SaveImmediately();
                     Notice(StringResource::Settings::UnlockComplete);
                 },
                 nullptr);
             if (sure != nullptr)
             {
                 sure->Show();
             }
         }},
        {&StringResource::Settings::COPY_SAVE_DATA_TEXT,
         []
         {
             SaveData* save = Profile();
             engine::Platform* platform = FrontendScreens::Platform();
             if (save != nullptr && platform != nullptr)
             {
                 Sounds::PlaySound(Sounds::COIN_SPEND);
                 platform->SetClipboardText(save->AsJson());
             }
         }},
        {&StringResource::Settings::COPY_RUN_DATA_TEXT,
         []
         {
             engine::Platform* platform = FrontendScreens::Platform();
             if (CurrentRun::Meta() != nullptr && platform != nullptr)
             {
                 Sounds::PlaySound(Sounds::COIN_SPEND);
                 platform->SetClipboardText(RunSave::AsJson(CurrentRun::Instance()));
             }
         }},
        {&StringResource::Misc::ExportData, []
         { DebounceHelper::Dedupe("exportData", [] { OnlineDialogs::Get().OpenExportData(); }); }},
        {&StringResource::Misc::ImportData, []
         { DebounceHelper::Dedupe("importData", [] { OnlineDialogs::Get().OpenImportData(); }); }},
    };
    for (std::size_t i = 0; i < _developerButtons.size() && i < std::size(actions); ++i)
    {
        engine::Button* button = _developerButtons[i].Get();
        if (button == nullptr)
        {
            continue;
        }
        if (engine::TextLabel* label = FrontendLook::LabelOf(*button))
        {
            FrontendLook::FitText(*label, Upper(*actions[i].first), LANGUAGE_FONT_SIZE);
        }
        button->OnClick().Clear();
        if (on)
        {
            button->OnClick().Subscribe(actions[i].second);
        }
    }
}

void SettingsDialog::BindDeleteData()
{
    engine::Button* button = DeleteDataButton();
    if (button == nullptr)
    {
        return;
    }
    button->OnClick().Clear();
    if (!FrontendScreens::AreDeveloperToolsOn())
    {
        return;
    }
    button->OnClick().Subscribe(
        []
        {
            DebounceHelper::Dedupe(
                "deleteData",
                []
                {
                    Sounds::PlaySound(Sounds::BUTTON_CLICK);
                    AreYouSureDialog* sure = AreYouSureDialog::Create(
                        StringResource::Misc::ARE_YOU_SURE, StringResource::Misc::DeleteDataWarning,
                        []
                        {
                            std::shared_future<FileWriteResult> profileWrite;
                            engine::FileStatus deleted = DeleteAllData(profileWrite);
                            PersistentCoroutineHandler::Instance().StartRoutine(
                                FinishDeletingThenQuit(std::move(deleted), profileWrite));
                        },
                        nullptr);
                    if (sure != nullptr)
                    {
                        sure->Show();
                    }
                });
        });
}

void SettingsDialog::SyncUserName()
{
    engine::Button* button = UserNameButton();
    engine::TextLabel* label = button != nullptr ? FrontendLook::LabelOf(*button) : nullptr;
    if (label == nullptr)
    {
        return;
    }
    const SaveData* profile = Profile();
    std::string text = StringResource::Settings::Username;
    std::string name = profile != nullptr ? profile->PlayerName : std::string();
    if (PlayerName::IsUnset(name))
    {
        name = StringResource::Misc::AnonymousPlayer;
    }
    if (const std::size_t at = text.find("{0}"); at != std::string::npos)
    {
        text.replace(at, 3, name);
    }
    FrontendLook::FitText(*label, text, SMALL_BUTTON_FONT_SIZE);
}

void SettingsDialog::ChooseLanguage(std::size_t index)
{
    _chosenLanguage = index;
    for (std::size_t i = 0; i < _languageButtons.size(); ++i)
    {
        if (engine::Button* button = _languageButtons[i].Get())
        {
            if (auto* face = button->Object().GetComponent<engine::Image>())
            {
                face->SetColor(i == index ? ArtPalette::BRASS_DARK : ArtPalette::SLATE_LIGHT);
            }
        }
    }
}

std::size_t SettingsDialog::FeedbackLinkCount() const
{
    return _feedbackAddresses.size();
}

std::vector<engine::TextLabel*> SettingsDialog::Labels() const
{
    std::vector<engine::TextLabel*> labels;
    std::vector<engine::SceneObject*> pending{&Object()};
    while (!pending.empty())
    {
        engine::SceneObject* object = pending.back();
        pending.pop_back();
        if (auto* label = object->GetComponent<engine::TextLabel>())
        {
            labels.push_back(label);
        }
        for (engine::SceneObject* child : object->Children())
        {
            pending.push_back(child);
        }
    }
    return labels;
}

void SettingsDialog::MakeTabSectionVisible(Section section)
{
    _visible = section;
    const std::string* titles[SECTION_COUNT] = {
        &StringResource::Settings::INFO, &StringResource::Settings::SOUND_TEXT,
        &StringResource::Settings::VIDEO_BUTTON_TEXT, &StringResource::Settings::MISC};
    for (std::size_t i = 0; i < SECTION_COUNT; ++i)
    {
        const bool isIt = static_cast<Section>(i) == section;
        if (engine::SceneObject* object = _sections[i].Get())
        {
            object->SetActive(isIt);
        }
        if (engine::Button* tab = _tabs[i].Get())
        {
            if (auto* face = tab->Object().GetComponent<engine::Image>())
            {
                face->SetColor(isIt ? ArtPalette::BRASS_DARK : ArtPalette::SLATE_LIGHT);
            }
        }
    }
    if (engine::TextLabel* title = _title.Get())
    {
        FrontendLook::FitText(*title, Upper(*titles[static_cast<std::size_t>(section)]),
                              TITLE_FONT_SIZE);
    }
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
}

OkCancelBottomBar* SettingsDialog::Bar() const
{
    return _bar.Get();
}

SettingsDialog& SettingsDialog::Show()
{
    engine::SceneObject& object = Object();
    object.SetActive(true);
    Sounds::PlaySound(Sounds::SETTINGS_OPEN);
    // The ambiences step back and the mix goes to the battle's while the game stands still.
    _duckAmbience = Sounds::LoopSound(Sounds::DUCK_AMBIENCES_SNAPSHOT);
    AudioHost::Get().Start(_duckAmbience);
    _wasCombatSnapshotOn = IsCombatSnapshotOn();
    CombatSnapshot::Start();
    _shade = ShadeView::ShowBehind(object, MiscUtil::DismissUi(this));
    OkCancelBottomBar* bar = OkCancelBottomBar::Create({},
                                                       []
                                                       {
                                                           Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                                           UiStackManager::Pop(MAIN);
                                                       });
    _bar = bar;
    if (bar != nullptr)
    {
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
    }
    if (engine::Button* quit = QuitButton())
    {
        quit->Object().SetActive(IsRunActive());
    }
    _open = this;
    _isOpen = true;
    UiStackManager::Push(MAIN, this);
    ShowOnlineCorners();
    // The game stands still while the settings are open.
    if (EngineHost::IsInstalled())
    {
        EngineHost::Get().GetTime().SetTimeScale(0.0);
    }
    return *this;
}

void SettingsDialog::OnUpdate()
{
    engine::TextLabel* timer = _timer.Get();
    if (timer == nullptr || !timer->Object().IsActiveSelf())
    {
        return;
    }
    const std::int64_t seconds = TimerObject::Instance().ElapsedTime() / 10'000'000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    timer->SetText(text);
}

void SettingsDialog::OnGainFocus()
{
    ScreenChrome::ShowBar(_bar.Get(), true);
    SyncPortraitLine();
}

void SettingsDialog::OnDismiss()
{
    Sounds::PlaySound(Sounds::SETTINGS_CLOSE);
    if (EngineHost::IsInstalled())
    {
        EngineHost::Get().GetTime().SetTimeScale(1.0);
    }
    AudioHost::Get().Stop(_duckAmbience, engine::StopMode::Immediate);
    AudioHost::Get().Release(_duckAmbience);
    _duckAmbience = {};
    // A battle's mix stays as the battle had it; anywhere else it ends with the dialog.
    if (!_wasCombatSnapshotOn)
    {
        CombatSnapshot::Stop();
    }
    ScreenChrome::Dismiss(_shade, _bar);
    _isOpen = false;
    if (_open.Get() == this)
    {
        _open = nullptr;
    }
    Object().SetActive(false);
    HideOnlineCorners();
    if (ShouldSaveOnExit)
    {
        if (SaveData* profile = Profile())
        {
            profile->Save(false);
        }
    }
}

void SettingsDialog::Quit()
{
    CombatSnapshot::Stop();
    _wasCombatSnapshotOn = false;
    Sounds::PlayVelkinVo(Sounds::Velkin::VO_QUIT_TO_MAIN_MENU);
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    const engine::Handle<SettingsDialog> self(this);
    AreYouSureDialog* sure = AreYouSureDialog::Create(
        StringResource::Misc::ARE_YOU_SURE, StringResource::Settings::ARE_YOU_SURE_MAIN_MENU,
        [self]
        {
            if (SettingsDialog* live = self.Get())
            {
                live->OnGotoMainMenu();
            }
        },
        nullptr);
    if (sure != nullptr)
    {
        sure->Show();
    }
}

void SettingsDialog::OnGotoMainMenu()
{
    // The way to the menu writes the run and then the profile itself.
    ShouldSaveOnExit = false;
    if (UiStackManager::Peek(MAIN) == this)
    {
        UiStackManager::Pop(MAIN);
    }
    auto future = std::make_shared<std::shared_future<RunSaveResult>>();
    auto arrived = std::make_shared<bool>(false);
    const auto afterRunSave = [future, arrived]
    {
        if (!future->valid())
        {
            // The save ended within the call: the future is read once it is returned.
            *arrived = true;
            return;
        }
        const RunSaveResult result = future->get();
        // A run that could not be turned into its save fails as surely as a full disk: either
        // way leaving now would lose it, so the player stays in the run and is told.
        if (result.outcome == RunSaveOutcome::WriteFailed ||
            result.outcome == RunSaveOutcome::MappingFailed)
        {
            engine::Log::Error("The run could not be written on the way to the main menu: " +
                               result.message);
            ToastPresenter::Get().ShowError(StringResource::Errors::RUN_NOT_SAVED, 2.0);
            return;
        }
        SaveData* profile = Profile();
        if (profile == nullptr)
        {
            SceneNavigator::GoToMainMenu();
            return;
        }
        std::shared_future<FileWriteResult> write;
        try
        {
            write = profile->SaveImmediately();
        }
        catch (const std::exception& error)
        {
            engine::Log::Error(std::string("The profile could not be saved: ") + error.what());
            ToastPresenter::Get().ShowError(StringResource::Errors::PROFILE_NOT_SAVED, 2.0);
            return;
        }
        PersistentCoroutineHandler::Instance().StartRoutine(AwaitProfileThenLeave(write));
    };
    *future = RunSave::SaveAndThen(afterRunSave);
    if (*arrived)
    {
        afterRunSave();
    }
}

// The online services' part of the settings.

engine::Toggle& SettingsDialog::BuildCloudRow(engine::SceneManager& scenes,
                                              engine::SceneObject& misc)
{
    // Under autosave and the tutorial, a row like theirs (the portraits take the right half).
    constexpr int CLOUD_ROW = 2;
    AddRowLabel(scenes, misc, "syncWithCloudText", CLOUD_ROW);
    return AddToggle(scenes, misc, "syncWithCloudToggle", CLOUD_ROW);
}

void SettingsDialog::BindCloudRow()
{
    const SaveData* profile = Profile();
    BindToggle(CloudSyncToggle(), profile != nullptr && profile->shouldUseCloudSave,
               [](bool on)
               {
                   SaveData* live = Profile();
                   if (live == nullptr)
                   {
                       return;
                   }
                   live->shouldUseCloudSave = on;
                   // The save files go to the store only while the switch is on.
                   CloudManager::SetMirroring(on);
                   if (on)
                   {
                       CloudManager::Init(CloudManager::DeviceName(), CloudManager::DeviceModel());
                       CloudManager::SynchronizeWithCloud();
                   }
                   else
                   {
                       CloudManager::Cleanup();
                   }
                   // The store's answer may have put another profile in use: that one is
                   // written, never the one it replaced.
                   if (SaveData* current = Profile())
                   {
                       current->SaveImmediately();
                   }
               });
}

void SettingsDialog::ShowOnlineCorners()
{
    // The menu may already show them; closing gives it back as it was.
    _wasBuildLabelShown = BuildInfoView::IsShown();
    _wasSocialOverlayShown = SocialOverlay::IsShown();
    BuildInfoView::Show();
    SocialOverlay::Show();
}

void SettingsDialog::HideOnlineCorners()
{
    if (!_wasBuildLabelShown)
    {
        BuildInfoView::Hide();
    }
    if (!_wasSocialOverlayShown)
    {
        SocialOverlay::Hide();
    }
}

// ---------------------------------------------------------------------------------------------
// The portrait section

namespace
{

constexpr engine::Vec2 PORTRAIT_IMAGE_SIZE{140.0f, 140.0f};
// The portrait column keeps inside the panel's inner rim (640 from the middle).
constexpr engine::Vec2 PORTRAIT_IMAGE_POSITION{225.0f, 110.0f};
constexpr engine::Vec2 PORTRAIT_BUTTON_SIZE{320.0f, 70.0f};
constexpr engine::Vec2 PORTRAIT_BUTTON_POSITION{470.0f, 150.0f};
constexpr engine::Vec2 PORTRAIT_TEXT_SIZE{320.0f, 60.0f};
constexpr engine::Vec2 PORTRAIT_TEXT_POSITION{470.0f, 75.0f};
constexpr engine::Vec2 UNLOCK_SIZE{400.0f, 62.0f};
constexpr engine::Vec2 UNLOCK_PORTRAIT_POSITION{440.0f, 5.0f};
constexpr engine::Vec2 UNLOCK_HEROES_POSITION{440.0f, -67.0f};
constexpr float PORTRAIT_FONT_SIZE = 30.0f;

void PortraitNotice(const std::string& text)
{
    if (ErrorMessageView* toast = ErrorMessageView::Create())
    {
        toast->Color(ArtPalette::BONE).Show(text, Sounds::LEVEL_UP, NOTICE_SECONDS, false);
    }
}

} // namespace

void SettingsDialog::BuildPortraitSection(engine::SceneManager& scenes, engine::SceneObject& misc)
{
    engine::SceneObject& section = scenes.CreateObject("selectPortraitSection", misc);
    FrontendLook::RectOf(section);
    _portraitSection = &section;
    engine::Image& frame = FrontendLook::AddPanel(scenes, section, "SelectedPortraitFrame",
                                                  PORTRAIT_IMAGE_SIZE + engine::Vec2{16.0f, 16.0f},
                                                  PORTRAIT_IMAGE_POSITION, ArtPalette::WOOD);
    frame.SetRaycastTarget(false);
    engine::Image& image =
        FrontendLook::AddPanel(scenes, frame.Object(), "SelectedPortraitImage", PORTRAIT_IMAGE_SIZE,
                               {}, {1.0f, 1.0f, 1.0f, 1.0f});
    image.SetRaycastTarget(false);
    _selectedPortraitImage = &image;
    engine::SceneObject& padlock =
        PortraitPadlock::Build(scenes, frame.Object(), PORTRAIT_IMAGE_SIZE.x * 0.6f);
    padlock.SetActive(false);
    _portraitPadlock = &padlock;
    _selectPortraitButton =
        &FrontendLook::AddTextButton(scenes, section, "SelectPortraitButton", PORTRAIT_BUTTON_SIZE,
                                     PORTRAIT_BUTTON_POSITION, PORTRAIT_FONT_SIZE);
    _selectedPortraitText =
        &FrontendLook::AddLabel(scenes, section, "SelectedPortraitText", PORTRAIT_TEXT_SIZE,
                                PORTRAIT_TEXT_POSITION, PORTRAIT_FONT_SIZE, ArtPalette::INK);
    _unlockPortraitButton =
        &FrontendLook::AddTextButton(scenes, section, "UnlockPortraitButton", UNLOCK_SIZE,
                                     UNLOCK_PORTRAIT_POSITION, PORTRAIT_FONT_SIZE);
    _unlockEveryHeroButton =
        &FrontendLook::AddTextButton(scenes, section, "UnlockEveryHeroButton", UNLOCK_SIZE,
                                     UNLOCK_HEROES_POSITION, PORTRAIT_FONT_SIZE);
}

void SettingsDialog::BindPortraitSection()
{
    using S = StringResource::Streamer;
    if (engine::SceneObject* section = _portraitSection.Get())
    {
        section->SetActive(!MiscUtil::IsMobile());
    }
    const auto label = [](engine::Button* button, const std::string& text)
    {
        if (engine::TextLabel* shown = button != nullptr ? FrontendLook::LabelOf(*button) : nullptr)
        {
            FrontendLook::FitText(*shown, text, PORTRAIT_FONT_SIZE);
        }
    };
    label(SelectPortraitButton(), S::Portraits);
    label(UnlockPortraitButton(), S::UnlockFeaturedPortrait);
    label(UnlockEveryHeroButton(), S::UnlockEveryHero);
    Rebind(SelectPortraitButton(),
           []
           {
               Sounds::PlaySound(Sounds::BUTTON_CLICK);
               if (ChoosePortraitDialog* dialog = ChoosePortraitDialog::Create())
               {
                   dialog->Show();
               }
           });
    const engine::Handle<SettingsDialog> self(this);
    Rebind(UnlockPortraitButton(),
           [self]
           {
               SaveData* save = Profile();
               const std::optional<Streamer> featured =
                   Streamers::StreamerById(std::string(Streamers::FEATURED_ID));
               if (save == nullptr || !featured)
               {
                   return;
               }
               Sounds::PlaySound(Sounds::BUTTON_CLICK);
               Streamers::UnlockAndSelect(*save, *featured);
               Streamers::SyncBackgroundPortrait();
               if (SettingsDialog* live = self.Get())
               {
                   live->SyncPortraitLine();
                   if (engine::SceneObject* padlock = live->_portraitPadlock.Get())
                   {
                       PortraitPadlock::Flourish(*padlock);
                   }
               }
               PortraitNotice(Streamers::UnlockedToast(*featured));
           });
    Rebind(UnlockEveryHeroButton(),
           []
           {
               Sounds::PlaySound(Sounds::BUTTON_CLICK);
               AreYouSureDialog* sure = AreYouSureDialog::Create(
                   StringResource::Misc::ARE_YOU_SURE,
                   StringResource::Streamer::UnlockEveryHeroWarning,
                   []
                   {
                       if (SaveData* save = Profile())
                       {
                           Streamers::RaiseEveryHero(*save);
                           PortraitNotice(StringResource::Misc::AllHeroesUnlocked);
                       }
                   },
                   nullptr);
               if (sure != nullptr)
               {
                   sure->Show();
               }
           });
    SyncPortraitLine();
}

void SettingsDialog::SyncPortraitLine()
{
    const SaveData* save = Profile();
    const std::optional<Streamer> selected =
        save != nullptr ? Streamers::Selected(*save) : std::nullopt;
    if (engine::TextLabel* text = _selectedPortraitText.Get())
    {
        FrontendLook::FitText(*text,
                              selected ? StringResource::Format(
                                             StringResource::Streamer::PotraitLabel, selected->Name)
                                       : StringResource::Streamer::DefaultPortrait,
                              PORTRAIT_FONT_SIZE);
    }
    if (engine::Image* image = _selectedPortraitImage.Get())
    {
        image->SetSprite(ChromeTemplates::CoreSprite(
            selected ? selected->SpriteName : std::string(CoreUiAssetsLoader::DefaultPortraitArt)));
    }
}

engine::SceneObject* SettingsDialog::PortraitSection() const
{
    return _portraitSection.Get();
}

engine::Button* SettingsDialog::SelectPortraitButton() const
{
    return _selectPortraitButton.Get();
}

engine::TextLabel* SettingsDialog::SelectedPortraitText() const
{
    return _selectedPortraitText.Get();
}

engine::Image* SettingsDialog::SelectedPortraitImage() const
{
    return _selectedPortraitImage.Get();
}

engine::Button* SettingsDialog::UnlockPortraitButton() const
{
    return _unlockPortraitButton.Get();
}

engine::Button* SettingsDialog::UnlockEveryHeroButton() const
{
    return _unlockEveryHeroButton.Get();
}

} // namespace game
