#pragma once

#include "core/View.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioTypes.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextGraphic.h"
#include "ui/views/TileView.h"

#include <string>

namespace game
{

class BuffListView;
class HeartView;
class Hero;

// The hero's large card: the animated figure with the heart, the attack value, the armour
// badge, buffs, thorns, the wounded bandage and the death warning. It follows its hero through
// the hero's events and is the hero's side of the exchange of blows.
class HeroCardView final : public View, public Reusable, public UnitView
{
public:
    struct Animations
    {
        static constexpr const char* passive_idle = "passive_idle";
        static constexpr const char* active_start = "active_start";
        static constexpr const char* active_idle = "active_idle";
        static constexpr const char* active_hit = "active_hit";
        static constexpr const char* active_attack = "active_attack";
    };

    // A card from the hero pack's "hero-card", reused when one is free.
    static HeroCardView& Create();

    Hero* GetHero() const { return _hero; }
    // The hero template the card's figure was made from; empty while it has none.
    const std::string& FigurePath() const { return _figurePath; }

    // Binds the card to a hero; any other model throws std::invalid_argument and leaves the
    // card without a hero.
    void Attach(ViewModel* data) override;
    void Detach() override;
    void Sync() override;
    void Recycle() override;

    void ShowArmorText();
    void HideArmorText();
    void ShowSilhouette();
    bool IsShowingParry() const { return _isShowingParry; }
    void HighlightParry();
    void ShowIdleAnimation();
    void ShowActiveAnimation();
    // The threatening voice line, started unless it is already under way; the stop lets it
    // fade out.
    void PlayThreatenVo();
    void StopThreatenVo();
    bool IsThreatening() const;
    void ForceSkeletonResync();
    // The card's body, outline and foot crumble away with the heart and the attack hidden; then
    // the card goes, with its parts put back for its next showing.
    void Dissolve();

    void PlayAttackAnimation() override;
    engine::Routine StartPlayAttackAnimation() override;
    void ShowHit(int amount) override;
    void ShowDeathIndicator(bool shouldShow) override;
    engine::Routine StartAttackAnimationSequence(engine::Vec3 destination) override;
    engine::SceneObject* GetHeartView() const override;
    engine::SceneObject* GetViewObject() const override { return &Object(); }
    engine::SceneObject* GetAttackIconView() const override { return AttackIcon.Get(); }

    engine::SceneObject* DeathIndicator() const { return _deathIndicator.Get(); }

    engine::Handle<game::HeartView> HeartView;
    engine::Handle<engine::SceneObject> BuffContainer;
    engine::Handle<engine::SceneObject> ArmorIcon;
    engine::Handle<engine::TextGraphic> ArmorText;
    engine::Handle<engine::SceneObject> BlockProhibited;
    engine::Handle<engine::SceneObject> AttackIcon;
    engine::Handle<engine::TextGraphic> AttackText;
    engine::Handle<engine::SceneObject> Thorns;
    engine::Handle<engine::SceneObject> BottomEdge;
    engine::Handle<engine::SceneObject> CardOutline;
    engine::Handle<engine::SceneObject> WoundedBandaid;
    engine::Handle<engine::SceneObject> CardRoot;
    engine::Handle<engine::SkeletonGraphic> HeroAnimation;
    engine::Handle<game::BuffListView> BuffListView;
    engine::Handle<engine::SceneObject> corruptionShader;
    engine::Handle<engine::SceneObject> DeathOverlay;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    bool IsShadowForm() const;
    // A voice or sound of the hero, in the queen's voice while in shadow form.
    void PlayVoice(const std::string& path) const;
    void BuildFigure();
    static engine::Routine StartDissolve(engine::Handle<HeroCardView> self);
    // Puts the figure away, for the next sync to make the attached hero's.
    void DropFigure();

    Hero* _hero = nullptr;
    engine::Handle<engine::SceneObject> _deathIndicator;
    engine::Handle<engine::SceneObject> _figureRoot;
    // The hero template the figure was made from.
    std::string _figurePath;
    engine::Vec3 _attackIconPosition{};
    bool _isShowingParry = false;
    bool _isSilhouette = false;
    // The threatening voice line while it plays, for the battle's end to stop.
    engine::EventInstance _threatenVo{};
    engine::EventToken _hpToken{};
    engine::EventToken _attackToken{};
    engine::EventToken _syncToken{};
    engine::EventToken _buffToken{};
};

} // namespace game
