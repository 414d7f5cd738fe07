#pragma once

#include "core/View.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

#include <array>
#include <memory>
#include <vector>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class SkeletonGraphic;
class TextGraphic;
} // namespace engine

namespace game
{

class Attack;
class AttackDetail;
class Monster;

// One part of an attack: its icon and its number.
class MonsterAttackDetailView final : public View
{
public:
    ~MonsterAttackDetailView() override;

    AttackDetail* GetDetail() const;
    // Shows the part, keeping it while shown: a part is shown by the pattern panel and the bubble
    // at once, and whichever shows it last is its view.
    void Bind(std::shared_ptr<AttackDetail> detail);
    void Detach() override;
    void Sync() override;

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::TextGraphic> Value;
    // Shown behind a light number, which would not read on the light panel or bubble alone.
    engine::Handle<engine::SceneObject> ValuePlate;

private:
    std::shared_ptr<AttackDetail> _held;
};

// One attack of a monster's cycle: up to two parts, and the arrow that marks the attack to come.
class MonsterAttackPatternRow final : public engine::Component
{
public:
    static constexpr std::size_t SLOT_COUNT = 2;

    void SyncWith(Attack& attack);
    void ShowSelection(bool isSelected);

    engine::Handle<engine::Image> Arrow;
    std::array<engine::Handle<MonsterAttackDetailView>, SLOT_COUNT> Rows;
};

// The panel beside the battle that lists the monster's whole cycle of attacks, one row each,
// with the arrow on the attack it will use next.
class MonsterAttackPatternView final : public engine::Component
{
public:
    static constexpr std::size_t ROW_COUNT = 6;
    static constexpr double SLIDE_SECONDS = 0.15;
    static constexpr float HIDDEN_X_LANDSCAPE = -1000.0f;
    static constexpr float HIDDEN_X_PORTRAIT = 2000.0f;
    // Shown, the panel keeps off the screen's edge.
    static constexpr float SHOWN_X_LANDSCAPE = 16.0f;

    // The panel, made on first use from the core interface pack; none when it cannot be made.
    static MonsterAttackPatternView* Instance();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static bool IsVisible();
    // Slides the panel in for the monster; without a monster nothing changes. On a portrait
    // phone the panel stays hidden unless forced.
    static MonsterAttackPatternView* Show(Monster* monster, bool forceShow);
    // Rebuilds the rows; nothing while the panel is hidden.
    static void Sync();
    static void Dismiss();

    Monster* ShownMonster() const { return _monster; }

    std::vector<engine::Handle<MonsterAttackPatternRow>> Rows;

private:
    void SyncRows();
    void FitToShownRows();

    static inline engine::Handle<MonsterAttackPatternView> _instance;
    engine::TweenHandle _transitionTween;
    Monster* _monster = nullptr;
    // The fresh monster whose base attacks the rows show, kept while they show them.
    std::shared_ptr<Monster> _pattern;
};

// A small speech bubble over a card, opening and closing with its own animation.
class SmallBubbleView : public View
{
public:
    struct Animations
    {
        static constexpr const char* small_idle = "small_idle";
        static constexpr const char* small_appear = "small_appear";
        static constexpr const char* small_disappear = "small_disappear";
    };
    static constexpr float FAST_DISAPPEAR_SCALE = 1.5f;

    virtual void ShowAppear();
    void ShowDisappear();

    engine::Handle<engine::SkeletonGraphic> Bubble;
};

// The bubble over a monster with the attack it will use next: its first two parts. With a mouse,
// pointing at it explains the attack in the tooltip.
class MonsterAttackBubbleView final : public SmallBubbleView,
                                      public engine::IPointerEnterHandler,
                                      public engine::IPointerExitHandler
{
public:
    static constexpr double HOVER_SECONDS = 99.0;

    // A bubble from the dungeon pack's "monster-attack-bubble", reused when one is free.
    static MonsterAttackBubbleView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    Attack* GetAttack() const;
    void Sync() override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    std::array<engine::Handle<MonsterAttackDetailView>, MonsterAttackPatternRow::SLOT_COUNT>
        DetailViews;

private:
    // What an attack without parts shows: a part that does nothing, kept by the bubble so that
    // the attack itself is left as it is.
    std::shared_ptr<AttackDetail> _noop;
};

} // namespace game
