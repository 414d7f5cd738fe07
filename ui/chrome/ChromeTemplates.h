#pragma once

#include "engine/Math.h"

#include <string_view>

namespace engine
{
class AssetCatalog;
class Button;
class SceneManager;
class SceneObject;
class Sprite;
} // namespace engine

namespace game
{

// The templates of the screen chrome (shades, toasts, floating texts, bars, the confirmation
// dialog, coins, pings, the spider and the small effects), each built with the children its
// view needs, put in place of the generic shapes of the same names.
struct ChromeTemplates
{
    static void Register(engine::AssetCatalog& catalog);
    // A picture of the core interface pack, or none while the pack is not loaded; an image
    // without a sprite draws a plain rectangle of its colour, so a template never fails for
    // want of its art.
    static const engine::Sprite* CoreSprite(std::string_view name);

    // What a bar's or dialog's button says: a caption from the catalogue where one exists, a
    // picture or a sign that needs no words otherwise.
    enum class ButtonWord
    {
        Ok,
        Cancel,
        Trash,
        Retry,
        Deck,
        Reroll,
    };
    static constexpr engine::Vec2 BUTTON_SIZE{260.0f, 96.0f};
    // A button face with its caption or picture, as the last child of parent.
    static engine::Button& AddButton(engine::SceneManager& scenes, engine::SceneObject& parent,
                                     ButtonWord word, engine::Vec2 position);
};

} // namespace game
