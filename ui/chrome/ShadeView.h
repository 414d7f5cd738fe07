#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The dark sheet put behind a popup, a dialog or a lifted tile so that everything under it
// recedes; it takes the tap beside the popup. Shades come from the "shade" template of the
// core interface pack and go back to its pool when their fade-out ends. Everything a shade
// does runs in real time, so it opens and closes while a dialog holds the game at time scale 0.
class ShadeView : public engine::Component, public engine::IPointerClickHandler
{
public:
    static constexpr float BASE_COLOR_VALUE = 22.0f / 255.0f;
    static constexpr float BASE_OPACITY = 215.0f / 255.0f;
    // How a shade on the interface canvas opens: from nothing to a sheet larger than the canvas.
    static constexpr float CANVAS_WIDTH = 5000.0f;
    static constexpr float CANVAS_HEIGHT = 3500.0f;
    static constexpr double CANVAS_OPEN_SECONDS = 0.2;
    // Elsewhere (over the board) it opens sideways from a sheet as high as anything shown.
    static constexpr float WORLD_WIDTH = 10000.0f;
    static constexpr float WORLD_HEIGHT = 9999.0f;
    static constexpr double WORLD_OPEN_SECONDS = 0.02;
    static constexpr float ANIMATED_OPEN_WIDTH = 4000.0f;
    static constexpr double FADE_SECONDS = 0.4;
    // Taps on shades share one key, so a hammered tap closes one popup only.
    static constexpr const char* DEBOUNCE_KEY = "ShadeView";

    // A shade from the pool, not yet placed; none (with the error logged) when the template
    // cannot give one.
    static ShadeView* Create();
    // A shade placed just behind the object among its siblings and opening; none when no shade
    // can be made or the object has no parent to place it in.
    static ShadeView* ShowBehind(engine::SceneObject& someObject,
                                 std::function<void()> onClickAction);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // What a tap on the shade runs (once per debounce window); none clears it.
    void SetClickAction(std::function<void()> onClickAction);
    ShadeView& AnimateOpen();
    ShadeView& SetOpacity(float opacity);
    // Fades the shade out on the shared routine host, so the fade finishes even when the
    // caller's object is turned off at once; the handle ends with the fade.
    engine::RoutineHandle Dismiss();
    // Back to the base colour and no tap action, as the pool hands the shade out again.
    void Recycle();

    void OnPointerClick(const engine::PointerEventData& event) override;

    engine::Image* Sheet() const;
    bool HasClickAction() const { return static_cast<bool>(_onClickAction); }

private:
    static engine::Routine StartDismiss(engine::Handle<ShadeView> shade);
    void StopSizeTweens();

    engine::Handle<engine::Image> _sheet;
    std::function<void()> _onClickAction;
};

} // namespace game
