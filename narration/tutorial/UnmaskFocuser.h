#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/audio/AudioTypes.h"

#include <optional>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class Transform;
} // namespace engine

namespace game
{

// The spotlight: a dark sheet over everything with a round opening that closes onto one object
// so that only it stands out. While it is up the ambiences are ducked. It takes no input and is
// not on a UI stack; each use takes one from the "unmask-focuser" template's pool, and its
// dismissal hands it back.
class UnmaskFocuser : public engine::Component
{
public:
    // The opening's scale when fully open.
    static constexpr float MAX_SCALE = 12.0f;
    static constexpr double FOCUS_SECONDS = 0.7;

    // A spotlight from the pool under the scene's main interface, fully open; none, with the
    // error logged, when the template cannot give one.
    static UnmaskFocuser* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // Plays the show sound and closes the opening onto the target on the shared routine host.
    UnmaskFocuser& ShowFocus(engine::SceneObject& target, float finalScale,
                             std::optional<engine::Vec2> adjustPosition = std::nullopt);
    // Ducks the ambiences, moves onto the target (under the parent, or the target's own
    // parent) and closes the opening to finalScale; ends when the opening has closed.
    engine::Routine FocusOn(engine::Handle<engine::SceneObject> target, float finalScale,
                            std::optional<engine::Vec2> adjustPosition,
                            engine::Handle<engine::SceneObject> parent);
    // Plays the dismiss sound, ends the ducking, opens up again and then turns off.
    void Dismiss();

    engine::SceneObject* CircleMask() const;
    // The dark frame around the opening.
    engine::SceneObject* Shade() const;

private:
    engine::Handle<engine::SceneObject> _circleMask;
    engine::Handle<engine::SceneObject> _shade;
    engine::EventInstance _duckAmbiences{};
};

} // namespace game
