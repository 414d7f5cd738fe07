#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace engine
{
class CanvasGroup;
class Image;
class SceneManager;
class SceneObject;
class Sprite;
class TextGraphic;
} // namespace engine

namespace game
{

// A floating number over a unit: every hit point lost or won pops up as one, flashes red,
// drifts sideways and falls away, then goes back to the reuse pool of the "coreui" pack's
// loader. Numbers are made and chained: CombatText::Create("-5", position)->Show(), or with a
// colour in between. The animation runs on the shared routine host, so a number finishes even
// when whoever asked for it is gone.
class CombatText : public engine::Component
{
public:
    static constexpr float RECYCLED_FONT_SIZE = 200.0f;
    // Lengths of the fixed parts of the animation, in seconds.
    static constexpr double PING_SECONDS = 0.5;
    static constexpr float PING_SCALE = 3.0f;
    static constexpr double DRIFT_SECONDS = 4.0;
    static constexpr double SETTLE_SECONDS = 0.1;
    static constexpr double COLOR_SECONDS = 0.4;

    // A number from the pool with the message, looking new (Recycle), at the world position.
    // None, with the error logged, when the "coreui" pack or its template cannot give one.
    static CombatText* Create(std::string_view message, engine::Vec3 position);
    // The object tree of the "combat-text" template: the number on a world-space canvas with a
    // canvas group, its burst image "Ping" (hidden) and its label "Text", wired to the fields.
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes,
                                              const engine::Sprite* pingSprite = nullptr);

    // White, size 200, fully opaque.
    void Recycle();
    CombatText& Color(engine::Color color);
    CombatText& Message(std::string_view text);
    CombatText& Size(int size);
    // Starts the animation; at its end the number is turned off, which frees it for reuse.
    CombatText& Show();

    // Settings, with the look's defaults.
    float ScaleUpTime = 0.1f;
    float ScaleAmount = 2.0f;
    float DelayAfterScaleUp = 0.0f;
    float GravityDuration = 1.0f;
    float GravityAmount = 500.0f;
    // Parts of the template.
    engine::Handle<engine::Image> Ping;
    engine::Handle<engine::TextGraphic> Text;
    engine::Handle<engine::CanvasGroup> Group;

    // The colour the number settles to.
    engine::Color TargetColor() const { return _targetColor; }

protected:
    void OnDisable() override;

private:
    static engine::Routine Animate(engine::Handle<CombatText> number);

    engine::Color _targetColor = engine::Color::White();
    // The sideways drift outlasts the number; it is ended when the number is released, so a
    // reused number never carries an old drift.
    engine::TweenHandle _drift;
};

} // namespace game
