#pragma once

#include "engine/Math.h"

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game::shop
{

// The shop's and the deck box's panels, tabs and words are sheets of the core sprites and
// centred labels that never take the pointer: one place builds them for all three screens.
engine::Image& AddSheet(engine::SceneManager& scenes, engine::SceneObject& parent, const char* name,
                        const char* sprite, engine::Vec2 size, engine::Color color);
engine::TextLabel& AddLabel(engine::SceneManager& scenes, engine::SceneObject& parent,
                            const char* name, engine::Vec2 size, float fontSize,
                            engine::Color color);

} // namespace game::shop
