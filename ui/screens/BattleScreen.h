#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"
#include "presenters/BattleScene.h"

#include <optional>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

class HeroCardView;
class ShowActionButtonsBehavior;
class Monster;

// The fight button beneath a monster in battle: it plays the sounds of a new exchange, shows a
// badge while the hero will strike first, and bounces when the hero's buffs change.
class FightButton final : public engine::Component,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler
{
public:
    static constexpr const char* OBJECT_NAME = "fight_button";
    static constexpr const char* DEBOUNCE_KEY = "FightButton";
    // How long pointing at the button explains the hero's blitz.
    static constexpr double QUICK_TIP_SECONDS = 4.0;

    // The fight button made last.
    static FightButton* Instance();
    // A button from the pool with no click listener, subscribed once to the hero's buffs; none
    // (with the error logged) when the template cannot give one.
    static FightButton* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void Sync();
    void ListenToMonster(Monster* monster);
    void PlaySounds() const;
    void Pop();
    Monster* GetMonster() const { return _monster; }
    engine::Image* SpecialAttackIcon() const;
    // With a stealthy hero, pointing at the button explains the blitz it will strike with.
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    engine::Handle<engine::Image> _specialAttackIcon;
    Monster* _monster = nullptr;
    std::optional<engine::EventToken> _applied;
    std::optional<engine::EventToken> _removed;
};

// The battle screen drawn: the hero card beside the board, the fight button beneath the monster
// and the cancel button (before the hero's first blow) or the flee button (after it) beside
// it. Space or Return fights; Escape backs out, but only before the first blow: after it the
// screen stays on the stack until the battle ends, and fleeing is the way out.
class BattleScreen final : public BattleScene
{
public:
    static constexpr engine::Vec3 HERO_CARD_POSITION{-1150.0f, 260.0f, 0.0f};
    static constexpr float HERO_CARD_SCALE = 1.25f;
    static constexpr float BUTTON_DROP = -620.0f;
    static constexpr float FIGHT_BUTTON_SCALE = 1.5f;
    // The cancel and flee buttons wait off to the left and slide in to their place.
    static constexpr float BUTTON_START_X = -1500.0f;
    static constexpr float CANCEL_X = -500.0f;

    // A screen left on the stack after its battle pops itself; otherwise the battle's mix and,
    // after the first blow, the hero's threats play while it is in front.
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    void OnKeyPress(engine::KeyCode keyCode) override;

    // The fight attempt of a click or the confirm key: nothing while an exchange or a flight is
    // queued or the hero is fleeing.
    static void Fight();

    engine::SceneObject* FightButtonObject() const;
    engine::SceneObject* CancelButtonObject() const;
    engine::SceneObject* FleeButtonObject() const;
    HeroCardView* HeroCard() const;

protected:
    void DrawHeroCard(Hero& hero) override;
    engine::Routine DrawHeroCardLeaving() override;
    void DrawHeroCardHidden() override;
    // Smaller and further left, so the fighting minion's card has the place beside the board.
    void DrawHeroCardAside(bool isAside) override;
    void DrawFightButton() override;
    void DrawFightButtonHidden() override;
    void DrawCancelButton() override;
    void DrawCancelButtonHidden() override;
    void DrawParry() override;
    void DrawReset() override;

private:
    engine::SceneObject* MakeButton(engine::Handle<engine::SceneObject>& kept, bool isFlee);

    engine::Handle<engine::SceneObject> _fightButton;
    // The battle's monster's buttons, the fight button among them.
    engine::Handle<ShowActionButtonsBehavior> _actionButtons;
    engine::Handle<engine::SceneObject> _cancelButton;
    engine::Handle<engine::SceneObject> _fleeButton;
    engine::Handle<HeroCardView> _heroCard;
    // The cancel or flee button while it shows, the one that slides away when it is hidden.
    engine::Handle<engine::SceneObject> _shownBackButton;
    // The fight button slid out of sight between exchanges, to slide back the same way.
    bool _isFightButtonAway = false;
};

} // namespace game
