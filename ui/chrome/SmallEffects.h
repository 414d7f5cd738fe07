#pragma once

#include "engine/Component.h"

#include <string_view>

namespace engine
{
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The flourish over a tile whose charge came back: it grows, spins and shrinks away each time
// its object is turned on. Made from the "recharge-vfx" template of the effects pack.
class RechargeVfx : public engine::Component
{
public:
    static constexpr double GROW_SECONDS = 0.2;
    static constexpr float SPIN_DEGREES = 2000.0f;
    static constexpr double SPIN_SECONDS = 0.5;
    static constexpr double SHRINK_SECONDS = 0.2;

    // None, with the error logged, when the template cannot give one.
    static RechargeVfx* Create();
    // The effect's own particles with the flourish on top.
    static void AddTo(engine::SceneObject& root);

protected:
    // The flourish starts with the first frame the object is on, so that whoever turned it on
    // may still place it first.
    void OnEnable() override { _isDue = true; }
    void OnUpdate() override;

private:
    void Flourish();

    bool _isDue = false;
};

// The glow that trails a card flying into the belt. Made from the "trail-host" template of
// the core interface pack and hung on the card for the flight.
class TrailHost : public engine::Component
{
public:
    static TrailHost* Create(engine::SceneObject& parent);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
};

struct FxHelper
{
    // An object of the effects pack at parent's place, under it; none, with the error logged,
    // when the pack cannot give it.
    static engine::SceneObject* CreateFxOnObject(std::string_view fxPath,
                                                 engine::SceneObject& parent);
};

} // namespace game
