#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace engine
{
class CanvasGroup;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// A coin (or gem) that spins, rises from a tile and fades when gold or gems are gained. Made
// from the "spinning-coin" template of the dungeon pack, whose root holds the coin on a child;
// the root goes back to the pool when the coin has faded. It follows game time.
class SpinningCoin : public engine::Component
{
public:
    static constexpr double SPIN_SECONDS = 0.3;
    static constexpr float RISE = 400.0f;
    static constexpr double RISE_SECONDS = 1.0;
    static constexpr double FADE_DELAY_SECONDS = 0.8;
    static constexpr double FADE_SECONDS = 0.4;
    // Real seconds between the coins of one gain.
    static constexpr double STAGGER_SECONDS = 0.2;
    static constexpr float IN_FRONT_Z = -50.0f;

    // The coin's root, showing the core pack's sprite (the coin for an empty name), under
    // parent when one is given, already spinning; none, with the error logged, when the
    // template cannot give one.
    static engine::SceneObject* Create(engine::SceneObject* parent,
                                       std::string_view coreAssetUiPath = {});
    // quantity coins, one every STAGGER_SECONDS of real time, rising from in front of parent in
    // the in-dungeon interface layer; nothing for no parent.
    static void ShowMultiple(int quantity, engine::SceneObject* parent,
                             std::string_view coreAssetUiPath = {});
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // Opaque, at its root's centre, the spin from its beginning.
    void Recycle();

    engine::CanvasGroup* Group() const;

private:
    void Animate();

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::TweenHandle _rotationTween;
};

} // namespace game
