#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class CanvasGroup;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// The toast: a short message in the middle of the interface canvas that fades in, stays, and
// fades out. It is how a refusal is shown (in red, with the error sound) and, in another
// colour, a plain notice. Toasts come from the "error-message" template of the dungeon pack; a
// toast still showing is never handed out again, so several may show at once, the latest on
// top. All of it runs in real time, so a toast shows and leaves while the game is paused.
class ErrorMessageView : public engine::Component
{
public:
    static constexpr double FADE_SECONDS = 0.2;
    static constexpr double DEFAULT_SECONDS = 2.0;
    static constexpr engine::Color ERROR_COLOR{1.0f, 0.32f, 0.30f, 1.0f};

    // A red toast from the pool, not yet shown; none (with the error logged) when the
    // template cannot give one.
    static ErrorMessageView* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    ErrorMessageView& Color(engine::Color color);
    // customSound: none plays the error sound and, for a notice, the narrator's error line; an
    // empty one plays the error sound only; any other is played instead of the error sound.
    ErrorMessageView& Show(std::string_view message, const std::optional<std::string>& customSound,
                           double duration, bool isError);

    engine::TextGraphic* Message() const;
    engine::CanvasGroup* Group() const;

private:
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::TextGraphic> _message;
};

} // namespace game
