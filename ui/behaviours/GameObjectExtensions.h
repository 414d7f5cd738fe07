#pragma once

#include "engine/Math.h"

namespace engine
{
class Component;
class SceneObject;
} // namespace engine

namespace game
{

// Small operations on the world position of a scene object, or of the object that carries a
// component, each changing one or two coordinates and keeping the others as they are.
class GameObjectExtensions
{
public:
    static float GetX(const engine::Component& component);
    static float GetY(const engine::Component& component);
    static float GetZ(const engine::SceneObject& object);
    static float GetZ(const engine::Component& component);
    // (0, 0, the object's world z).
    static engine::Vec3 XYZero(const engine::SceneObject& object);
    static void SetX(engine::SceneObject& object, float x);
    static void SetY(engine::SceneObject& object, float y);
    static void Z(engine::Component& component, float z);
    // To the destination's world x and y; the object keeps its own z.
    static void MoveToPositionXY(engine::SceneObject& object,
                                 const engine::SceneObject& destination);
    static void MoveToPositionXY(engine::SceneObject& object, engine::Vec3 destination);
};

} // namespace game
