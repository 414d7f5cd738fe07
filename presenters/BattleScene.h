#pragma once

#include "core/StackableUi.h"
#include "engine/Routine.h"

#include <functional>

namespace game
{

class Hero;
class Monster;
class Unit;

// The battle screen: a screen on the "main" UI stack from the battle start to its end, with the
// hero card, the fight button and either the cancel button (before the hero's first strike) or
// the flee button (after it). There is one per process; it is open while a battle is on. The
// dungeon views install the drawn screen; HeadlessBattleScene draws nothing and its moves end at
// once, which is what a headless run wants. Clicks and a dismissal reach the actions the battle
// start installs, and the battle start refreshes the forecast whenever it shows the fight button.
class BattleScene : public StackableUi
{
public:
    ~BattleScene() override = default;

    // The open battle screen, or none.
    static BattleScene* Current();
    // Opens the installed screen (or the headless one) with every button hidden.
    static BattleScene& Open();
    // Closes the screen; it must be off the UI stack by then.
    static void Close();
    // Null restores the headless screen. The caller keeps ownership and must outlive its use.
    static void Install(BattleScene* scene);

    // Each of these keeps the screen's marks and then has the drawn screen show the change.
    // The hero card comes in for the hero.
    void ShowHeroCard(Hero& hero);
    // The hero card leaves to the left, fading (flight) or at once.
    engine::Routine HeroCardLeaves();
    void HideHeroCard();
    // The hero card steps aside (smaller, to the left) while a minion fights, or comes back.
    void SetHeroCardAside(bool isAside);
    void HideFightButton();
    void ShowFightButton();
    void HideCancelButton();
    // The cancel button before the hero's first strike, the flee button after it.
    void ShowCancelButton();
    // The parry mark on the hero card while tiles are chosen.
    void HighlightParry();

    bool IsShowingParry() const { return _isShowingParry; }
    bool IsHeroCardShown() const { return _isHeroCardShown; }
    bool IsHeroCardAside() const { return _isHeroCardAside; }
    bool IsFightButtonShown() const { return _isFightButtonShown; }
    bool IsCancelButtonShown() const { return _isCancelButtonShown; }
    bool IsFleeButtonShown() const { return _isFleeButtonShown; }

    // A click on a shown button runs its action; a hidden one does nothing.
    void ClickFlee();
    void ClickCancel();

    // Dismissed before the hero's first strike, the screen runs its dismiss action (the battle
    // start's puts the selected monster back, which ends the battle).
    void OnDismiss() override;
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    std::function<void()> FleeAction;
    std::function<void()> CancelAction;
    std::function<void()> DismissAction;
    bool isIntroAnimationCompleted = false;

protected:
    // What the drawn screen does once the marks above have changed.
    virtual void DrawHeroCard(Hero& hero) = 0;
    virtual engine::Routine DrawHeroCardLeaving() = 0;
    virtual void DrawHeroCardHidden() = 0;
    virtual void DrawHeroCardAside(bool isAside) = 0;
    virtual void DrawFightButton() = 0;
    virtual void DrawFightButtonHidden() = 0;
    virtual void DrawCancelButton() = 0;
    virtual void DrawCancelButtonHidden() = 0;
    virtual void DrawParry() = 0;
    // A new battle: every button and card put away.
    virtual void DrawReset() = 0;

private:
    // Clears every mark and action for a new battle.
    void Reset();

    bool _isShowingParry = false;
    bool _isHeroCardShown = false;
    bool _isHeroCardAside = false;
    bool _isFightButtonShown = false;
    bool _isCancelButtonShown = false;
    bool _isFleeButtonShown = false;
};

} // namespace game
