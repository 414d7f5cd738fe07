#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// The hero's experience bar. A completion ratio's whole part is the number of bars to fill
// (each a level gained) and its fraction the final fill. After a short pause the bar fills to
// full once per level, reports each full bar, drops to empty and goes on; a ratio that is a
// whole number counts its last bar too, so landing exactly on a level is a level-up.
class XpBar final : public engine::Component
{
public:
    // Seconds an empty bar takes to fill.
    static constexpr double TIME_TO_ANIMATE_0_100_IN_SECONDS = 2.0;
    static constexpr double START_DELAY_SECONDS = 1.5;

    // One step of a fill animation.
    struct Step
    {
        enum class Kind
        {
            Wait,
            // Fills to `to` in `seconds`; `bar` counts the full bars, 0 for the final fill.
            Fill,
            // Back to empty at once.
            Reset,
            // The whole animation is over.
            Completed,
        };
        Kind kind = Kind::Wait;
        float to = 0.0f;
        double seconds = 0.0;
        int bar = 0;

        bool operator==(const Step&) const = default;
    };
    // The steps for a bar at presentFill going to completionRatio. The first full bar fills
    // from where the bar stands; each later one fills from empty, in the full time.
    static std::vector<Step> Plan(float presentFill, float completionRatio, bool triggerCallback);

    // The bar under the parent, at its local origin: a track with the fill and the level label.
    static XpBar& Build(engine::SceneManager& scenes, engine::SceneObject& parent);

    engine::TweenHandle SetAnimated(float completionRatio, bool triggerCallback);
    // The same steps at once, every event raised on the way.
    void SetImmediate(float completionRatio, bool triggerCallback);
    float Fill() const;

    // The label and the count of bars completed: when an animation is set up (0) and after each
    // full bar.
    engine::Event<engine::TextGraphic*, int> LevelTextSyncRequested;
    engine::Event<float> ProgressUpdated;
    // Seconds the coming fill takes, as each fill starts.
    engine::Event<float> XpBarAnimatedStarted;
    engine::Event<> XpBarAnimationCompleted;
    engine::Event<> XpBarFilled;

    engine::TextGraphic* LevelText() const;

protected:
    void OnDestroy() override;

private:
    void SetFill(float fill);
    void StepEnded(const Step& step);

    engine::Handle<engine::Image> _bar;
    engine::Handle<engine::TextGraphic> _levelText;
    engine::TweenHandle _animation;
};

} // namespace game
