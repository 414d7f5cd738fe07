#pragma once

#include <string_view>

namespace engine
{
class AssetCatalog;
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
};

} // namespace game
