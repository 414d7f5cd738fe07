#pragma once

namespace engine
{
class FontLibrary;
class Sprite;
} // namespace engine

namespace game
{

// The icons rich text shows inline by number ("<sprite=8>" is the coin), read from the core
// interface pack.
struct InlineSpriteSheet
{
    // The icon for a number; none for a number without one or while the pack is not loaded.
    static const engine::Sprite* Find(int index);
    // Gives the fonts the sheet; the lookup is made at each use, so it may be installed before
    // the pack has loaded.
    static void Install(engine::FontLibrary& fonts);
};

} // namespace game
