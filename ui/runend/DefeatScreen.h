#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/audio/AudioTypes.h"
#include "profile/HeroClass.h"
#include "text/StaticText.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class CanvasGroup;
class Image;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class GameState;
class OkCancelBottomBar;
class ThreeLineText;
class PrestigeMedal;
class RewardWidget;
class ShadeView;
class Task;
class XpBar;

// The end-of-run screen, for a defeat and a victory alike: the banner, the run's score awarded
// as experience with the bar filling level by level, each tile a new level unlocks, then OK,
// which records the run in the history (once, however often it is pressed) and leads on to the
// prestige dialog when a level was opened and to the run summary.
class DefeatScreen final : public engine::Component
{
public:
    static DefeatScreen* Create();
    // The screen while it is shown, or none.
    static DefeatScreen* Current();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    DefeatScreen& ShowPrestigeUnlocked(bool show);
    DefeatScreen& Show(GameState& metaState);
    void Dismiss();

    OkCancelBottomBar* OkBar() const;
    XpBar* ExperienceBar() const;
    // The banner ("GAME OVER!" or "QUEST COMPLETE!"), a word a line.
    ThreeLineText* Header() const;
    RewardWidget* Reward() const;
    // On reuse: the tap monitor the last showing put on the reward goes.
    void Recycle();
    // A tap on the reward: once the OK bar is up, the notes of the next level's tile open in
    // its place, and the bar comes back when they close.
    void OnRewardTapped(const std::string& tag);
    int BarsCompleted() const { return _numXpBarCompletions; }
    bool IsRecorded() const { return _isDismissed; }
    // Whether the screen and its shade step aside, as they do while the notes of a tile the
    // level unlocked are open: the screen lies on the interface canvas, over the layer the notes
    // open on.
    void SetAside(bool isAside);
    bool IsAside() const { return _isAside; }

private:
    engine::Routine ShowRoutine();
    void OnXpBarFilled();
    void OnXpBarAnimatedStarted(float seconds);
    void StopFillSound();
    void OnXpBarAnimationCompleted();
    void SetupAndShowBottomBar();
    void Unsubscribe();

    GameState* _metaState = nullptr;
    HeroClass _heroClass = HeroClass::unknown;
    int _heroStartingLevel = 0;
    int _numXpBarCompletions = 0;
    bool _showPrestigeUnlocked = false;
    bool _isDismissed = false;
    std::vector<std::shared_ptr<Task>> _showUnlockedRewardTasks;
    engine::EventToken _filledToken;
    engine::EventToken _completedToken;
    engine::EventToken _levelToken;
    engine::EventToken _startedToken;
    // The meter's sound while the bar fills, and the routine raising its pitch.
    engine::EventInstance _fillSound;
    engine::RoutineHandle _fillRoutine;

    engine::Handle<ThreeLineText> _header;
    engine::Handle<engine::SceneObject> _winEagle;
    engine::Handle<engine::SceneObject> _defeatShield;
    engine::Handle<RewardWidget> _reward;
    engine::Handle<XpBar> _xpBar;
    engine::Handle<OkCancelBottomBar> _okBar;
    engine::Handle<ShadeView> _shade;
    bool _isAside = false;
};

// The card that names a newly opened prestige level, its rule and its badge; the timeline waits
// until it has closed.
class NewPrestigeLevelDialog final : public engine::Component,
                                     public StackableUi,
                                     public StaticTextOwner
{
public:
    // Its title.
    std::vector<StaticTextField> StaticTextFields() override;
    static NewPrestigeLevelDialog* Create(HeroClass heroClass, int level);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    NewPrestigeLevelDialog& Show();
    engine::Routine BlockUntilComplete();
    void Dismiss();
    bool IsFinished() const { return _isFinished; }
    engine::TextGraphic* UnlockLevel() const;
    engine::TextGraphic* Description() const;

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

private:
    engine::Handle<engine::TextGraphic> _title;
    engine::Handle<engine::TextGraphic> _unlockLevel;
    engine::Handle<engine::TextGraphic> _description;
    engine::Handle<PrestigeMedal> _medal;
    engine::Handle<engine::SceneObject> _glow;
    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<OkCancelBottomBar> _bottomBar;
    engine::Handle<ShadeView> _shade;
    bool _isFinished = false;
};

} // namespace game
