#pragma once

#include "engine/Math.h"

#include <string>
#include <string_view>

namespace engine
{
class Button;
class Image;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// The small pieces the hero and end-of-run screens are built of, drawn in the game's palette.
namespace HeroWidgets
{

// The root of a screen's template: a canvas of its own (so the screen draws wherever it is put)
// over a panel of its size that takes the clicks meant for the screen.
engine::SceneObject& ScreenRoot(engine::SceneManager& scenes, std::string_view name,
                                engine::Vec2 size, engine::Color colour);
// A panel of the colour with a darker rim, as the last child of parent.
engine::Image& Panel(engine::SceneManager& scenes, engine::SceneObject& parent,
                     std::string_view name, engine::Vec2 size, engine::Vec2 position,
                     engine::Color colour);
// A one-line or wrapping centred label.
engine::TextGraphic& Label(engine::SceneManager& scenes, engine::SceneObject& parent,
                           std::string_view name, engine::Vec2 size, engine::Vec2 position,
                           float fontSize, engine::Color colour, bool wraps = false);
// A button with a caption on a panel; the caption is the face's only child label.
engine::Button& TextButton(engine::SceneManager& scenes, engine::SceneObject& parent,
                           std::string_view name, engine::Vec2 size, engine::Vec2 position,
                           float fontSize);
engine::TextGraphic* CaptionOf(engine::Button& button);
// The hero's name on the brass at the foot of a hero card, where a battle puts the heart and
// the attack; none takes it away. The card comes from the pool the battles share, so the label
// is made once and shown only where a screen asks for it.
void ShowCardName(engine::SceneObject& card, const std::string* name);

} // namespace HeroWidgets

} // namespace game
