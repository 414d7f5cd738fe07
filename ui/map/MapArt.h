#pragma once

#include "engine/Math.h"

namespace engine
{
class Image;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

// The pieces the parchment maps are drawn from: plain sheets of the core sprites in the
// palette's colours, and centred labels, laid out at the interface's design size.
struct MapArt
{
    // A sheet that lets clicks through; a node that answers clicks turns them on.
    static engine::Image& Sheet(engine::SceneObject& parent, const char* name, const char* sprite,
                                engine::Vec2 size, engine::Color color, engine::Vec3 at = {});
    static engine::TextLabel& Label(engine::SceneObject& parent, const char* name,
                                    engine::Vec2 size, float fontSize, engine::Color color,
                                    engine::Vec3 at = {});
};

} // namespace game
