#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <string_view>

namespace engine
{
class CanvasGroup;
class Image;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The flash of a spell over a tile, or of the hero's slash over a monster: a picture of the
// effects pack that pops up and fades. Each is made afresh from the "spellAnimation" template
// and destroyed once it has played, so finished flashes never pile up in the scene.
class SpellAnimation : public engine::Component
{
public:
    static constexpr float POP_SCALE = 1.2f;
    static constexpr double POP_SECONDS = 0.3;
    static constexpr double FADE_SECONDS = 0.5;

    // A new flash showing the effects pack's sprite of that name (the template's own picture
    // for an empty name); none, with the error logged, when the template cannot give one.
    static SpellAnimation* Create(std::string_view fxImageName = {});
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // Plays the flash on the scene directory's routine host (on the shared host without a game
    // scene); the handle ends with the flash.
    engine::RoutineHandle Play();
    // The flash itself: pop, fade, raise AnimationCompleted, then go.
    static engine::Routine StartAnimation(engine::Handle<SpellAnimation> animation);

    engine::Event<SpellAnimation&>& AnimationCompleted() { return _animationCompleted; }
    engine::Vec3 StartPositionLocal;
    engine::Image* FxImage() const;

protected:
    void OnStart() override;

private:
    engine::Handle<engine::Image> _fxImage;
    engine::Handle<engine::CanvasGroup> _group;
    engine::Event<SpellAnimation&> _animationCompleted;
};

} // namespace game
