#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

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

// A word or number that rises from a point of the dungeon and fades away: a parry, a flight, a
// monster's attack, a change of stealth. It follows game time, so it waits while the game is
// paused. Made from the "scrolling-text" template of the core interface pack, back to its pool
// when it has faded.
class ScrollingTextView : public engine::Component
{
public:
    static constexpr float RISE = 300.0f;
    static constexpr double RISE_SECONDS = 1.5;
    static constexpr float DEFAULT_FONT_SIZE = 300.0f;

    // Rising from the world position with the message; none, with the error logged, when the
    // template cannot give one.
    static ScrollingTextView* Create(std::string_view message, engine::Vec3 position);
    // Rising from the world position under parent, its text still to be set.
    static ScrollingTextView* Create(engine::Vec3 position, engine::SceneObject& parent);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    ScrollingTextView& Message(std::string_view message);
    ScrollingTextView& Color(engine::Color color);
    ScrollingTextView& Size(float size);
    // White, the default size, opaque, and no rise left over from a template's own behaviour.
    void Recycle();

    engine::TextGraphic* Text() const;
    engine::CanvasGroup* Group() const;

private:
    static ScrollingTextView* Take(engine::Vec3 position);
    void Rise();

    engine::Handle<engine::TextGraphic> _text;
    engine::Handle<engine::CanvasGroup> _group;
};

// The same rise and fade for any template object that carries it, run when the object starts;
// when the fade ends the object is turned off and, a second of real time later, the behaviour
// leaves it.
class ScrollingTextBehavior final : public engine::Component
{
protected:
    void OnStart() override;
};

} // namespace game
