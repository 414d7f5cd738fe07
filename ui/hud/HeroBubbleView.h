#pragma once

#include "core/View.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <string>

namespace engine
{
class Image;
class SceneObject;
class SkeletonGraphic;
class TextGraphic;
} // namespace engine

namespace game
{

class HeartView;
class Hero;

// The hero outside battle, as the top bar shows it: a small portrait bubble with the hero's
// animated bust, hit-point heart and attack value. A change of hit points pops a red ring over
// the heart, a change of attack a spark over the attack badge.
class HeroBubbleView final : public View
{
public:
    // The bubble from the hero pack's "hero-bubble", reused when one is free; none, with the
    // error logged, when the pack cannot give one.
    static HeroBubbleView* Create();

    // The bound hero; none when the bound model is no hero.
    Hero* GetHero() const;

    void Attach(ViewModel* data) override;
    void Detach() override;
    void Sync() override;
    // Drops the figure and builds it again for the hero's current look.
    void Invalidate();
    // Both the attack badge and the heart shown.
    void Show();
    // The hurt animation once, then idle again.
    void ShowHit();
    // The point of the world under the bubble.
    engine::Vec3 WorldPoint() const;

    engine::Handle<engine::Image> Bubble;
    engine::Handle<engine::SkeletonGraphic> HeroFigure;
    engine::Handle<engine::SceneObject> AttackIcon;
    engine::Handle<engine::TextGraphic> AttackText;
    engine::Handle<HeartView> HealthView;

private:
    void Unsubscribe();
    void BuildFigure();
    void OnHpUpdated();
    void OnAttackUpdated();

    Hero* _hero = nullptr;
    engine::Handle<engine::SceneObject> _figureRoot;
    engine::EventToken _hpToken{};
    engine::EventToken _attackToken{};
    engine::EventToken _syncToken{};
    // The figure that could not be made, so that every sync does not try and log again.
    std::string _failedFigure;
};

} // namespace game
