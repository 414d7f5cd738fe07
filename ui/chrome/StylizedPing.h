#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// A quick pop of a ring over a counter or a badge, to say that it just changed. Made from the
// "stylized-ping" template of the core interface pack; back to its pool once it has popped.
class StylizedPing : public engine::Component
{
public:
    static constexpr float DEFAULT_SCALE_UP = 1.3f;
    static constexpr double POP_SECONDS = 0.2;

    // Scale DEFAULT_SCALE_UP; none, with the error logged, when the template cannot give one.
    static StylizedPing* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    StylizedPing& SetColor(engine::Color color);
    StylizedPing& SetScale(float scale);
    // Pops over go: beside it under its parent at its world position, or inside it at its
    // centre; either way drawn over everything there.
    StylizedPing& ShowOver(engine::SceneObject& go, bool attachToObjectsParent);
    // Any pop stopped where it was, scale 1, white.
    void Recycle();

    float TargetScale = DEFAULT_SCALE_UP;
    engine::Image* Sprite() const;

private:
    engine::Handle<engine::Image> _sprite;
};

} // namespace game
