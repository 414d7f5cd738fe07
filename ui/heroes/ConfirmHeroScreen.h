#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "profile/HeroClass.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Button;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class DailyChallenge;
class VelkinsNotes;
class Hero;
class OkCancelBottomBar;
class ShadeView;
class Trait;
class XpBar;

// The screen a chosen hero card flies onto: the hero's name, starting perk, experience bar and
// next reward, its New Game+ badge and, once it has earned a prestige level, a picker for the
// level of the next run. Three mode buttons choose how to play: the journey (first and
// selected when the screen opens), the campaign and the daily challenge. OK, or a confirm key,
// starts the selected mode once; cancel puts the card back on its sleeve.
class ConfirmHeroScreen final : public engine::Component, public StackableUi
{
public:
    enum class Mode
    {
        Journey,
        Campaign,
        DailyChallenge,
    };
    static constexpr int MODE_COUNT = 3;
    static constexpr const char* START_DEBOUNCE_KEY = "StartZozedirudu";
    // Elements shrinking away as a run starts, one after another.
    static constexpr int SHRINKING_ELEMENTS = 6;
    static constexpr double SHRINK_SECONDS = 0.2;
    static constexpr double SHRINK_STAGGER_SECONDS = 0.1;
    // The tapped card's flight from its sleeve, over a rise, to its place on the screen.
    static constexpr double CARD_FLIGHT_SECONDS = 0.2;
    static constexpr engine::Vec3 CARD_FLIGHT_RISE{-400.0f, 400.0f, 0.0f};
    static constexpr int CARD_FLIGHT_RESOLUTION = 10;
    // A cancel goes back to the close view of the coat.
    static constexpr float COAT_ZOOM_SIZE = 800.0f;
    static constexpr double COAT_ZOOM_SECONDS = 0.3;
    static constexpr double CAMERA_HOME_SECONDS = 0.5;

    // Builds the row that shows a perk (the perk choice's row) into the slot; until one is
    // installed the slot shows the perk's name.
    using PerkRowBuilder =
        std::function<void(engine::SceneObject& slot, const std::shared_ptr<Trait>& perk)>;
    static void SetStartingPerkRow(PerkRowBuilder builder);

    // The open screen, or none.
    static ConfirmHeroScreen* Current();
    // A screen from the pool over a shade, keeping the run modifier; none, with the error
    // logged, when the template cannot give one.
    static ConfirmHeroScreen* Show(const DailyChallenge* customMods);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void WithCard(engine::SceneObject& cardView, HeroClass heroClass);
    void SelectMode(int index);
    Mode SelectedMode() const { return static_cast<Mode>(_selectedGameModeIndex); }
    // Starts the selected mode; once a run is on its way, further calls do nothing.
    void FinishModeSelection();
    void Cancel();

    void OnDismiss() override { Cancel(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    HeroClass SelectedHeroClass() const { return _selectedHeroClass; }
    int SelectedPrestigeLevel() const { return _selectedPrestigeLevel; }
    void StepPrestigeLevel(int direction);
    // The reward's notes, the bar back once they close; nothing for a hero with no reward next.
    void OnRewardTapped(const std::string& text);
    // The badge's tooltip: what the New Game+ badge stands for.
    void NewGamePlusMedal_Clicked();
    // Drawn clear and letting taps through while the reward's notes are over it.
    void SetAside(bool isAside);
    engine::Button* ModeButton(Mode mode) const;
    engine::TextGraphic* HeroName() const;
    engine::SceneObject* PrestigePicker() const;
    engine::SceneObject* RewardWidget() const;
    engine::SceneObject* Badge() const;
    XpBar* ExperienceBar() const;
    OkCancelBottomBar* BottomBar() const;
    bool IsStarting() const { return _isStarting; }

    // The run modifier that came with the hero selection, or none for a standard run.
    const DailyChallenge* CustomMods = nullptr;

private:
    // The mode and prestige buttons call the screen; made once the template holds them.
    void Wire();
    void SetupAndShowBottomBar();
    void SyncPrestigePicker();
    void RemoveModePulses();
    void StartJourney();
    void StartCampaign();
    void StartDailyChallenge();
    // What every mode that starts a run does first: the screen shrinks away and the hero goes
    // into the run.
    // What every mode that starts a run does first: the screen shrinks away, the coat closes,
    // the shade fades, the run gets its hero and the "main" channel is emptied.
    static engine::Routine StartContinue(engine::Handle<ConfirmHeroScreen> self);
    static engine::Routine StartZozediruduSequence(engine::Handle<ConfirmHeroScreen> self,
                                                   HeroClass heroClass, int prestigeLevel,
                                                   const DailyChallenge* customMods);
    static engine::Routine StartBasicTutorialSequence(engine::Handle<ConfirmHeroScreen> self);
    static engine::Routine StartCampaignSequence(engine::Handle<ConfirmHeroScreen> self,
                                                 HeroClass heroClass);
    static engine::TweenHandle MoveCameraHome();
    static void FlyCardTo(engine::SceneObject& card, engine::SceneObject& anchor);

    Hero* _currentHero = nullptr;
    HeroClass _selectedHeroClass = HeroClass::unknown;
    engine::Vec3 _cardViewOriginalScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 _cardViewOriginalPosition{};
    engine::Handle<engine::SceneObject> _cardViewOriginalParent;
    engine::Handle<engine::SceneObject> _heroCardView;
    int _selectedGameModeIndex = 0;
    int _selectedPrestigeLevel = 0;
    bool _isStarting = false;

    engine::Handle<engine::TextGraphic> _heroName;
    engine::Handle<engine::SceneObject> _cardAnchor;
    engine::Handle<VelkinsNotes> _velkinsNotes;
    engine::EventToken _notesDismissed{};
    std::array<engine::Handle<engine::Button>, MODE_COUNT> _modeButtons;
    engine::Handle<engine::SceneObject> _perkSlot;
    engine::Handle<engine::SceneObject> _reward;
    engine::Handle<engine::SceneObject> _picker;
    engine::Handle<engine::Button> _pickerLeft;
    engine::Handle<engine::Button> _pickerRight;
    engine::Handle<engine::TextGraphic> _pickerTitle;
    engine::Handle<engine::TextGraphic> _pickerDescription;
    engine::Handle<engine::SceneObject> _badge;
    engine::Handle<XpBar> _xpBar;
    engine::Handle<OkCancelBottomBar> _bottomBar;
    engine::Handle<ShadeView> _shade;
};

} // namespace game
