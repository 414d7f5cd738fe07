#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

#include <string_view>

namespace engine
{
class Graphic;
class Image;
class SceneObject;
class Sprite;
class TextGraphic;
} // namespace engine

namespace game
{

// The small drawing steps every tile view repeats: finding a picture in a pack, showing and
// hiding parts of a template, writing a number in a colour. A picture that is missing is
// logged as an error that names it and its pack, and the part is drawn without it.
struct ViewArt
{
    // The picture, or none (logged) when the pack is not loaded or does not hold it.
    static const engine::Sprite* FindSprite(std::string_view pack, std::string_view name);
    // Loads the picture into the image; a missing one (or none named) leaves the image empty
    // and hidden.
    static bool SetSprite(engine::Image* image, std::string_view pack, std::string_view name);

    static void Show(engine::SceneObject* object, bool shouldShow);
    static void Show(engine::Graphic* graphic, bool shouldShow);
    static void SetText(engine::TextGraphic* label, std::string_view text);
    static void SetColor(engine::Graphic* graphic, engine::Color color);
    // Whether the object is shown in its own right (its parents may still hide it).
    static bool IsShown(const engine::SceneObject* object);
    static bool IsShown(const engine::Graphic* graphic);
};

} // namespace game
