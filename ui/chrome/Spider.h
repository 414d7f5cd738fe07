#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine
{
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The spider that lowers itself onto a discarded card and carries it off. Made from the
// "spider" template of the core interface pack, drawn above the board; the spider task moves
// it.
class Spider : public engine::Component
{
public:
    static constexpr const char* RIG = "spider";
    static constexpr const char* ANIMATION = "animation";

    // At the world position in the layer above the board; none, with the error logged, when
    // the template cannot give one.
    static Spider* Create(engine::Vec3 position);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // Its climb from the beginning, once.
    void Recycle();
};

} // namespace game
