#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "ui/views/TileView.h"

namespace game
{

class Attack;
class BuffListView;
class HeartView;
class Monster;
class MonsterAttackBubbleView;

// A monster on the board and in battle: its animated figure, the heart, the block, armour and
// boss badges, the burn, corruption and freeze overlays, the stun effect, the mark, the warning
// icon, the buffs, the death indicator and, in a battle, the bubble with the attack the monster
// will use next. The minion view embeds one for its figure, heart and badges, with no monster
// attached.
class MonsterView final : public TileView, public Reusable
{
public:
    // The figure's clips, by name.
    struct Animations
    {
        static constexpr const char* passive_idle = "passive_idle";
        static constexpr const char* active_start = "active_start";
        static constexpr const char* active_end = "active_end";
        static constexpr const char* active_idle = "active_idle";
        static constexpr const char* active_attack = "active_attack";
        static constexpr const char* active_hit = "active_hit";
    };

    // A fresh or pooled view from "monster-tile", recycled, with its tweens completed at once.
    static MonsterView& Create();

    Monster* GetMonster() const;

    void Attach(ViewModel* data) override;
    void Detach() override;
    void Release() override;
    void Sync() override;
    void Dim(bool shouldDim) override;
    void BeginSelectedAnimation() override;
    void StopSelectedAnimation() override;
    void OnSelected() override;
    void OnDeselected() override;
    void LeftActionSelected() override;
    void RightActionSelected() override;
    std::string GetLeftActionButtonText() const override;
    void SetLeftActionButtonText(std::string /*text*/) override {}
    std::string GetRightActionButtonText() const override;
    void SetRightActionButtonText(std::string /*text*/) override {}
    void SetRaycastEnabled(bool isEnabled) override;
    void Recycle() override;

    void ShowFreeze(bool shouldShow);
    void ShowHitAnimation();
    engine::Routine StartShowAttackAnimation();
    void ShowDeathIndicator(bool shouldShow);
    void ShowDeath();
    void ShowStunned(bool showStunned);
    void ShowTriggerSpecial();
    // The bubble above the card with the monster's current attack: the old one closes (not
    // waited for) and a new one opens; nothing opens for a monster with no current attack.
    void ShowCurrentAttack();
    void HideCurrentAttack();
    // The same, waiting for the old bubble to close before the new one opens.
    engine::Routine StartShowCurrentAttack();
    // In a battle a tap on the card opens the monster's notes instead of picking it.
    void EnableShowInfoOnTapBehavior(bool shouldEnable);

    // Makes the figure of the rig (none: removes it) under the background, with its skin, idling
    // after a short random delay so that board monsters do not breathe in step. A missing rig is
    // logged by name and the view draws without a figure.
    void MakeFigure(const std::string& rig, const std::string& skin);
    void DestroyFigure();
    engine::SkeletonGraphic* Figure() const { return MonsterFigure.Get(); }
    engine::SceneObject* DeathIndicator() const { return _deathIndicator.Get(); }
    // The stun mark, made on the first stun and kept for the next.
    engine::SceneObject* StunnedEffect() const { return _stunnedFx.Get(); }

    engine::Handle<engine::SceneObject> Container;
    // The badge with the damage of the monster's coming attack, shown on the board; in a battle
    // the attack's bubble says it instead.
    engine::Handle<engine::SceneObject> AttackIcon;
    engine::Handle<engine::TextGraphic> Attack;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Sprite;
    engine::Handle<engine::SkeletonGraphic> MonsterFigure;
    engine::Handle<engine::SceneObject> ShieldIcon;
    engine::Handle<engine::TextGraphic> ShieldText;
    engine::Handle<engine::Image> EliteIcon;
    engine::Handle<engine::SceneObject> SpecialIcon;
    engine::Handle<engine::SceneObject> ArmorWidget;
    engine::Handle<engine::TextGraphic> ArmorText;
    engine::Handle<engine::SceneObject> BurnShader;
    engine::Handle<engine::SceneObject> corruptionShader;
    engine::Handle<engine::SceneObject> BlockProhibited;
    engine::Handle<game::HeartView> HealthView;
    engine::Handle<engine::SceneObject> WarningIcon;
    engine::Handle<engine::SceneObject> markedGraphic;
    engine::Handle<engine::SceneObject> DeathOverlay;
    engine::Handle<engine::SceneObject> FreezeEffect;
    engine::Handle<engine::SceneObject> BuffContainer;
    engine::Handle<game::BuffListView> BuffListView;
    // The bubble of the current attack while one shows; effects re-sync it through the view.
    engine::Handle<MonsterAttackBubbleView> AttackBubbleView;

    // Where the bubble floats over the card, and its size there.
    static constexpr engine::Vec3 ATTACK_BUBBLE_POSITION{0.0f, 260.0f, 0.0f};
    static constexpr float ATTACK_BUBBLE_SCALE = 1.5f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SyncSteps(Monster& monster);
    void SyncAttack(const Monster& monster);
    static const game::Attack* OpeningAttack(const Monster& monster);
    void UnsubscribeFromHp();
    // Opens a fresh bubble for the current attack and keeps it.
    void OpenAttackBubble();

    engine::Handle<engine::SceneObject> _figureRoot;
    engine::Handle<engine::SceneObject> _deathIndicator;
    engine::Handle<engine::SceneObject> _stunnedFx;
    Monster* _hpOwner = nullptr;
    engine::EventToken _hpToken{};
};

} // namespace game
