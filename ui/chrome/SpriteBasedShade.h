#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine
{
class SceneManager;
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace game
{

// The shade of scenes drawn with sprites rather than interface images (the journey map): a
// dark purple sheet laid just behind the plane of what it shades. Its fade follows game time.
// Made from the "sprite-based-shade" template of the core interface pack.
class SpriteBasedShade : public engine::Component
{
public:
    static constexpr engine::Color SHEET_COLOR{67.0f / 255.0f, 33.0f / 255.0f, 63.0f / 255.0f,
                                               241.0f / 255.0f};
    static constexpr float BEHIND = 50.0f;
    static constexpr double FADE_SECONDS = 0.5;

    // At (0, 0, 100); none, with the error logged, when the template cannot give one.
    static SpriteBasedShade* Create();
    // Under someObject's parent, BEHIND units further from the camera than that parent.
    static SpriteBasedShade* ShowBehind(engine::SceneObject& someObject);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void Dismiss();
    void Recycle();
    engine::SpriteRenderer* Shade() const;

private:
    engine::Handle<engine::SpriteRenderer> _shade;
};

} // namespace game
