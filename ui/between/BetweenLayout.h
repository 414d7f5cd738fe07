#pragma once

#include "engine/Math.h"

#include <string>

namespace engine
{
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

class UiSpaceBottomBar;

// The small layout steps every between-dungeon screen takes.
namespace between
{

// The scale a between-dungeon panel rests at: smaller in portrait, where the screen is narrow.
float SettledScale();
// A child of the parent laid out on the interface canvas at the size and position.
engine::SceneObject& Part(engine::SceneManager& scenes, engine::SceneObject& parent,
                          std::string name, engine::Vec2 size, engine::Vec2 position);
// The screen onto the game scene's interface canvas, above what is there, at its own size and
// the height given.
void PlaceOnCanvas(engine::SceneObject& object, float y);
// A screen's bar shrinks to nothing while another screen is on top, and comes back after.
void ShowBar(UiSpaceBottomBar* bar, bool isShown);

} // namespace between
} // namespace game
