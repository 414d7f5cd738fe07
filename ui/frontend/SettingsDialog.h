#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/audio/AudioTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "text/StaticText.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// The settings: sound volumes and the narrator's chattiness, display options and the language,
// the system and user options, and during a run its info and the way back to the main menu. It
// opens over whatever is on screen, pauses the game while open and saves the profile when it
// closes (except on the way to the menu, which saves on its own).
class SettingsDialog final : public engine::Component, public StackableUi, public StaticTextOwner
{
public:
    // The tabs, the rows' captions, the language's and the window size's OK, the way back to
    // the menu, the cloud switch's caption and two of the data tools' buttons.
    std::vector<StaticTextField> StaticTextFields() override;
    enum class Section : std::size_t
    {
        Info,
        Audio,
        Video,
        Misc,
    };
    static constexpr std::size_t SECTION_COUNT = 4;

    // Builds (or takes back the closed one and rebinds) the dialog; none without its template.
    static SettingsDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // The dialog while it is open, else none.
    static SettingsDialog* Open();

    SettingsDialog& Show();
    void MakeTabSectionVisible(Section section);
    Section VisibleSection() const { return _visible; }
    // The quit button's question; its OK runs OnGotoMainMenu.
    void Quit();
    // Leaves for the main menu once the run and the profile are written; a failed write keeps
    // the player where they are with an error toast.
    void OnGotoMainMenu();

    // The controls, for the screens that look at them.
    engine::Slider* MusicSlider() const { return _musicSlider.Get(); }
    engine::Slider* SoundSlider() const { return _soundSlider.Get(); }
    engine::Slider* VoiceSlider() const { return _voiceSlider.Get(); }
    engine::Toggle* ChattyToggle() const { return _chattyToggle.Get(); }
    engine::Toggle* FastAnimationsToggle() const { return _fastToggle.Get(); }
    engine::Toggle* TopMarginToggle() const { return _topMarginToggle.Get(); }
    engine::Toggle* AutosaveToggle() const { return _autosaveToggle.Get(); }
    engine::Toggle* TutorialCompleteToggle() const { return _tutorialToggle.Get(); }
    engine::Button* QuitButton() const { return _quitButton.Get(); }
    // The bar whose button closes the settings.
    OkCancelBottomBar* Bar() const;
    engine::Button* TabButton(Section section) const;
    // One button per language of the table, in its order; the highlighted one is chosen.
    const std::vector<engine::Handle<engine::Button>>& LanguageButtons() const
    {
        return _languageButtons;
    }
    std::size_t ChosenLanguage() const { return _chosenLanguage; }
    void ChooseLanguage(std::size_t index);
    engine::Button* ConfirmLanguageButton() const { return _confirmLanguage.Get(); }
    engine::Button* UserNameButton() const { return _userName.Get(); }
    // The window's size, on the desktop: the display's sizes, one per width, and the button that
    // applies the chosen one (keeping full screen as it is) and keeps it for the next start.
    engine::Dropdown* ResolutionDropdown() const { return _resolutionDropdown.Get(); }
    engine::Button* ConfirmResolutionButton() const { return _confirmResolution.Get(); }
    const std::vector<engine::Resolution>& OfferedResolutions() const { return _resolutions; }
    // Whether the game goes on while its window is not in front, on the desktop.
    engine::Toggle* RunInBackgroundToggle() const { return _runInBackgroundToggle.Get(); }
    // The snapshot that quietens the ambiences while the dialog is open; none when closed.
    engine::EventInstance DuckAmbience() const { return _duckAmbience; }
    // Hands every achievement of the profile to the platform again, a data tool.
    engine::Button* SyncAchievementsButton() const { return _syncAchievements.Get(); }
    // The cloud sync switch.
    engine::Toggle* CloudSyncToggle() const { return _cloudToggle.Get(); }
    // The data tools, present only with the developer tools preference on.
    engine::SceneObject* DeveloperTools() const { return _developerTools.Get(); }
    // The "I need help!" link, which opens the help dialog.
    engine::Button* HelpLink() const { return _helpLink.Get(); }
    // Deleting all data, a developer tool too: asks first, then deletes the profile, the run,
    // the history and their backup copies and the device preferences, starts a fresh profile
    // and closes the game; a part that could not be deleted is reported and the game stays.
    engine::Button* DeleteDataButton() const { return _deleteData.Get(); }
    // The feedback links with an address that may be opened.
    std::size_t FeedbackLinkCount() const;
    // Every text label of the dialog, for the checks that each fits its box.
    std::vector<engine::TextLabel*> Labels() const;

    // The portrait section: the portrait hung behind the menu, the button to the portraits,
    // and the entries that unlock the featured portrait and raise every hero to the top.
    engine::SceneObject* PortraitSection() const;
    engine::Button* SelectPortraitButton() const;
    engine::TextLabel* SelectedPortraitText() const;
    engine::Image* SelectedPortraitImage() const;
    engine::Button* UnlockPortraitButton() const;
    engine::Button* UnlockEveryHeroButton() const;

    bool ShouldSaveOnExit = true;

    void OnDismiss() override;
    void OnGainFocus() override;
    void OnLoseFocus() override {}
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode) override {}

protected:
    void OnUpdate() override;

private:
    void Recycle();
    void Bind();
    void SyncUserName();
    void BindDeveloperTools();
    // The online services' part: the cloud switch, and the build label and the web links shown
    // in the corners while the dialog is open.
    static engine::Toggle& BuildCloudRow(engine::SceneManager& scenes, engine::SceneObject& misc);
    void BindCloudRow();
    void ShowOnlineCorners();
    void HideOnlineCorners();
    void BuildPortraitSection(engine::SceneManager& scenes, engine::SceneObject& misc);
    void BindPortraitSection();
    void SyncPortraitLine();
    void BindDeleteData();
    void BindResolutions();
    void BindRunInBackground();
    void BindSyncAchievements();

    engine::Handle<engine::TextLabel> _title;
    engine::Handle<engine::TextLabel> _timer;
    engine::Handle<engine::TextLabel> _info;
    std::array<engine::Handle<engine::Button>, SECTION_COUNT> _tabs;
    std::array<engine::Handle<engine::SceneObject>, SECTION_COUNT> _sections;
    engine::Handle<engine::Slider> _musicSlider;
    engine::Handle<engine::Slider> _soundSlider;
    engine::Handle<engine::Slider> _voiceSlider;
    engine::Handle<engine::Toggle> _chattyToggle;
    engine::Handle<engine::Toggle> _fastToggle;
    engine::Handle<engine::Toggle> _topMarginToggle;
    engine::Handle<engine::Toggle> _autosaveToggle;
    engine::Handle<engine::Toggle> _tutorialToggle;
    std::vector<engine::Handle<engine::Button>> _languageButtons;
    engine::Handle<engine::Button> _confirmLanguage;
    engine::Handle<engine::Button> _userName;
    engine::Handle<engine::SceneObject> _developerTools;
    engine::Handle<engine::Button> _deleteData;
    std::vector<engine::Handle<engine::Button>> _developerButtons;
    std::vector<engine::Handle<engine::Button>> _feedbackButtons;
    std::vector<std::string> _feedbackAddresses;
    engine::Handle<engine::Button> _quitButton;
    engine::Handle<engine::Button> _helpLink;
    engine::Handle<engine::SceneObject> _portraitSection;
    engine::Handle<engine::Button> _selectPortraitButton;
    engine::Handle<engine::TextLabel> _selectedPortraitText;
    engine::Handle<engine::Image> _selectedPortraitImage;
    engine::Handle<engine::SceneObject> _portraitPadlock;
    engine::Handle<engine::Button> _unlockPortraitButton;
    engine::Handle<engine::Button> _unlockEveryHeroButton;
    engine::Handle<engine::SceneObject> _resolutionWidget;
    engine::Handle<engine::Dropdown> _resolutionDropdown;
    engine::Handle<engine::Button> _confirmResolution;
    std::vector<engine::Resolution> _resolutions;
    engine::Handle<engine::SceneObject> _runInBackgroundRow;
    engine::Handle<engine::Toggle> _runInBackgroundToggle;
    engine::Handle<engine::Button> _syncAchievements;
    // Quietens the ambiences while the dialog is open.
    engine::EventInstance _duckAmbience;
    // Whether a battle had its mix on before the dialog opened.
    bool _wasCombatSnapshotOn = false;
    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _bar;
    Section _visible = Section::Audio;
    std::size_t _chosenLanguage = 0;
    bool _isOpen = false;
    // The online services' part.
    engine::Handle<engine::Toggle> _cloudToggle;
    bool _wasBuildLabelShown = false;
    bool _wasSocialOverlayShown = false;
};

} // namespace game
