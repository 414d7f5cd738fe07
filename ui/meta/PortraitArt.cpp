/*
 * Draws the menu's portrait pictures in code and hands them out by name as sprite recipes. Two
 * drawing routines, a landscape and a hooded wanderer, take a flag that picks the sharp or the
 * blurred copy, so both copies share one set of shapes. The flag reaches the canvas through two
 * helpers: one dulls the colours, the other leaves out the ink lines. A recipe holds the routine
 * and its flag and paints when it is given a painter.
 */
#include "ui/meta/PortraitArt.h"

#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "engine/assets/Painter.h"
#include "ui/art/ArtPalette.h"

#include <array>

namespace game
{
namespace
{

using engine::Color;
using engine::Painter;
using engine::Vec2;

constexpr int SIZE = 256;

// A blurred copy is drawn as the sharp one, with its colours drawn together and no outlines.
Color Soft(Color color, bool blurred)
{
    if (!blurred)
    {
        return color;
    }
    // Each channel moves 35% of the way to a warm grey while alpha stays: a red of 1.0 becomes 1.0
    // + (0.45 - 1.0) * 0.35 = 0.8075.
    const Color mid{0.45f, 0.40f, 0.38f, color.a};
    constexpr float pull = 0.35f;
    return {color.r + (mid.r - color.r) * pull, color.g + (mid.g - color.g) * pull,
            color.b + (mid.b - color.b) * pull, color.a};
}

// Follows the fills that pass true and finishes their path: the sharp copy strokes it, the blurred
// one starts a new path so that the shape doesn't run into the next.
void Outline(Painter& p, bool blurred, float width)
{
    if (blurred)
    {
        p.NewPath();
        return;
    }
    p.Stroke(ArtPalette::INK, width);
}

// The default portrait: hills under a dusk sky, a lone tower with a lit window and the moon.
void DrawLandscape(Painter& p, bool blurred)
{
    p.Rectangle(0, 0, SIZE, SIZE);
    p.FillLinear({0, 0}, {0, SIZE}, Soft(ArtPalette::SLATE, blurred),
                 Soft(ArtPalette::Shade(ArtPalette::BURN, 0.75f), blurred));
    p.Circle(184, 62, 26);
    p.Fill(Soft(ArtPalette::BONE, blurred), true);
    Outline(p, blurred, 3);
    // The ridge runs from the left edge to the right, then closes through the two bottom corners
    // so that the fill covers everything below it.
    p.MoveTo(0, 190);
    p.CurveTo(60, 150, 120, 160, 170, 185);
    p.CurveTo(210, 170, 240, 165, SIZE, 175);
    p.LineTo(SIZE, SIZE);
    p.LineTo(0, SIZE);
    p.ClosePath();
    p.Fill(Soft(ArtPalette::Shade(ArtPalette::NATURE, 0.45f), blurred), true);
    Outline(p, blurred, 4);
    // Painted after the hill, since its foot at y = 176 reaches below the ridge, which lies near y
    // = 163 there.
    p.Rectangle(70, 96, 34, 80);
    p.Fill(Soft(ArtPalette::STEEL_DARK, blurred), true);
    Outline(p, blurred, 4);
    p.Polygon(std::array<Vec2, 3>{{{64, 98}, {87, 64}, {110, 98}}});
    p.Fill(Soft(ArtPalette::KIND_MONSTER, blurred), true);
    Outline(p, blurred, 4);
    p.Rectangle(81, 116, 12, 16);
    p.Fill(Soft(ArtPalette::GOLD, blurred));
    // The near hill comes last and darker, its crest low enough to leave the tower's foot
    // uncovered.
    p.MoveTo(0, 230);
    p.CurveTo(80, 205, 170, 215, SIZE, 235);
    p.LineTo(SIZE, SIZE);
    p.LineTo(0, SIZE);
    p.ClosePath();
    p.Fill(Soft(ArtPalette::Shade(ArtPalette::NATURE, 0.3f), blurred));
}

// The featured portrait: a hooded wanderer holding up a lantern against a teal night.
void DrawWanderer(Painter& p, bool blurred)
{
    p.Rectangle(0, 0, SIZE, SIZE);
    p.FillRadial({150, 90}, 220, Soft(ArtPalette::Tint(ArtPalette::XP, 0.1f), blurred),
                 Soft(ArtPalette::Shade(ArtPalette::SLATE, 0.7f), blurred));
    for (const auto& [x, y] :
         std::array<Vec2, 5>{{{30, 30}, {70, 50}, {220, 24}, {200, 70}, {40, 90}}})
    {
        p.Circle(x, y, 3);
        p.Fill(Soft(ArtPalette::BONE, blurred));
    }
    // The cloak and the hood.
    p.MoveTo(60, SIZE);
    p.CurveTo(70, 180, 90, 130, 128, 120);
    p.CurveTo(166, 130, 186, 180, 196, SIZE);
    p.ClosePath();
    p.Fill(Soft(ArtPalette::Shade(ArtPalette::SHADOW, 0.7f), blurred), true);
    Outline(p, blurred, 5);
    p.Ellipse(128, 110, 40, 46);
    p.Fill(Soft(ArtPalette::Shade(ArtPalette::SHADOW, 0.55f), blurred), true);
    Outline(p, blurred, 5);
    p.Ellipse(128, 118, 24, 28);
    p.Fill(Soft(ArtPalette::INK, blurred));
    for (const float x : {119.0f, 137.0f})
    {
        p.Circle(x, 116, 4);
        p.Fill(Soft(ArtPalette::GOLD, blurred));
    }
    // The lantern's glow, the lantern and the arm that holds it.
    p.Circle(196, 150, 44);
    // The gradient reaches alpha 0 at radius 44, the circle's own edge, so the glow has no visible
    // rim. It lies over the cloak but under the arm and the lantern, which are painted next.
    p.FillRadial({196, 150}, 44, Soft(ArtPalette::GOLD.WithAlpha(0.7f), blurred),
                 ArtPalette::GOLD.WithAlpha(0.0f));
    p.MoveTo(160, 190);
    p.LineTo(192, 160);
    p.Stroke(Soft(ArtPalette::Shade(ArtPalette::SHADOW, 0.6f), blurred), 14);
    p.RoundedRectangle(184, 138, 24, 30, 6);
    p.Fill(Soft(ArtPalette::GOLD, blurred), true);
    Outline(p, blurred, 4);
}

// The lambda copies the function pointer and the flag, so the recipe stays usable after this call
// returns.
engine::SpriteRecipe Picture(void (*draw)(Painter&, bool), bool blurred)
{
    return engine::SpriteRecipe{
        SIZE, SIZE, {0.5f, 0.5f}, 1.0f, [draw, blurred](Painter& p) { draw(p, blurred); }};
}

} // namespace

// The name alone settles both the routine and the flag: DefaultPortraitArtBlurred, for example,
// gives DrawLandscape with blurred set.
std::optional<engine::SpriteRecipe> PortraitArt::Recipe(std::string_view name)
{
    if (name == CoreUiAssetsLoader::DefaultPortraitArt)
    {
        return Picture(&DrawLandscape, false);
    }
    if (name == CoreUiAssetsLoader::DefaultPortraitArtBlurred)
    {
        return Picture(&DrawLandscape, true);
    }
    if (name == CoreUiAssetsLoader::StreamerArt)
    {
        return Picture(&DrawWanderer, false);
    }
    if (name == CoreUiAssetsLoader::StreamerArtBlurred)
    {
        return Picture(&DrawWanderer, true);
    }
    return std::nullopt;
}

} // namespace game
