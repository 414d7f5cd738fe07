/*
 * Draws the interface pictures that the more specialised art classes leave over, such as buttons,
 * panels, medals, hero portraits, map marks and the logo. InterfaceArt::Recipe picks a function by
 * pack, and that function matches the name and returns a recipe, or nothing for a name it does not
 * know. The recipes are built by small factories that all go through Make. Nothing is painted at
 * that point: each factory stores a lambda that holds its colours, emblem or text by value and
 * paints when it is given a Painter.
 */
#include "ui/art/InterfaceArt.h"

#include "engine/assets/Painter.h"
#include "ui/art/ArtPalette.h"
#include "ui/art/Emblems.h"

#include <array>
#include <cmath>
#include <string>

namespace game
{
namespace
{

using engine::Color;
using engine::Painter;
using engine::SpriteRecipe;
using engine::Vec2;

// The one place that fills in a recipe's remaining fields, so a change here reaches all the
// pictures of this namespace.
SpriteRecipe Make(int width, int height, std::function<void(Painter&)> draw)
{
    return SpriteRecipe{width, height, {0.5f, 0.5f}, 1.0f, std::move(draw)};
}

// A raised button from two overlapping slabs. The dark one covers y 8 to 84 and the face y 4 to
// 76, so 8 pixels of the dark slab show below the face as its thickness.
SpriteRecipe ButtonFace(Color color)
{
    // The colour is captured by value because the lambda outlives this call; a captured reference
    // would dangle by the time the picture is painted.
    return Make(240, 88,
                [color](Painter& p)
                {
                    p.RoundedRectangle(4, 8, 232, 76, 24);
                    p.Fill(ArtPalette::Shade(color, 0.45f));
                    p.RoundedRectangle(4, 4, 232, 72, 24);
                    // A fill passes true as its last argument wherever a stroke of the same
                    // outline follows, and leaves it out where the shape is finished. Keep to that
                    // pairing when adding shapes.
                    p.FillLinear({0, 4}, {0, 76}, ArtPalette::Tint(color, 0.25f),
                                 ArtPalette::Shade(color, 0.8f), true);
                    p.Stroke(ArtPalette::INK, 5);
                    // A pale strip across the upper part of the face, y 12 to 34, for the gloss.
                    p.RoundedRectangle(16, 12, 208, 22, 11);
                    p.Fill(Color{1.0f, 1.0f, 1.0f, 0.22f});
                });
}

// Serves both the core interface panels and the map's parchment. The edge stroke of 8 runs on an
// outline set in by 6, so it covers 2 to 10 and is not cut by the canvas.
SpriteRecipe Panel(Color ground, Color edge)
{
    return Make(256, 256,
                [ground, edge](Painter& p)
                {
                    p.RoundedRectangle(6, 6, 244, 244, 28);
                    // The light is centred at y 100, above the middle at 128, so the panel looks
                    // lit from above.
                    p.FillRadial({128, 100}, 220, ArtPalette::Tint(ground, 0.08f),
                                 ArtPalette::Shade(ground, 0.85f), true);
                    p.Stroke(edge, 8);
                    p.RoundedRectangle(18, 18, 220, 220, 20);
                    p.Stroke(edge.WithAlpha(0.4f), 3);
                });
}

// Matched by position with PORTRAITS in Heroes, which uses one index for both. A hero added there
// needs a colour here at the same place, or the lookup runs past the end.
const Color HERO_COLORS[] = {
    {0.80f, 0.25f, 0.22f, 1.0f}, {0.30f, 0.50f, 0.85f, 1.0f}, {0.40f, 0.70f, 0.30f, 1.0f},
    {0.60f, 0.35f, 0.75f, 1.0f}, {0.85f, 0.65f, 0.20f, 1.0f}, {0.25f, 0.65f, 0.65f, 1.0f},
};

// A hero's portrait: the bust on the hero's colour, the eyes looking out, and the emblem of the
// hero's calling held before the chest, so that heroes tell apart without a letter.
SpriteRecipe HeroPortrait(Emblem calling, Color color)
{
    return Make(192, 192,
                [calling, color](Painter& p)
                {
                    // The rim stroke of 7 about radius 90 reaches 93.5, just inside the canvas
                    // half of 96.
                    p.Circle(96, 96, 90);
                    p.FillRadial({80, 70}, 130, ArtPalette::Tint(color, 0.35f),
                                 ArtPalette::Shade(color, 0.35f), true);
                    p.Stroke(ArtPalette::BRASS, 7);
                    p.Save();
                    // Clips to radius 84, inside the brass rim, whose inner edge is at 86.5. The
                    // shoulders run from y 134 to 258, far past the disc, and without the clip
                    // they would be painted over the rim.
                    p.Circle(96, 96, 84);
                    p.Clip();
                    p.Ellipse(96, 196, 70, 62);
                    p.Fill(ArtPalette::Shade(color, 0.5f), true);
                    p.Stroke(ArtPalette::INK, 4);
                    p.Circle(96, 84, 38);
                    p.Fill(ArtPalette::Tint(ArtPalette::PARCHMENT_DARK, 0.2f), true);
                    p.Stroke(ArtPalette::INK, 4);
                    // The eyes stand 14 to either side of the middle at x 96.
                    for (const float x : {82.0f, 110.0f})
                    {
                        p.Circle(x, 82, 5);
                        p.Fill(ArtPalette::INK);
                    }
                    // Ends the clip before the emblem is drawn. The emblem's square reaches down
                    // to y 188, which is 92 from the centre and beyond the clip, so its lower end
                    // would otherwise be cut off.
                    p.Restore();
                    Emblems::Draw(p, calling, {96, 146}, 84, Emblems::NaturalColor(calling),
                                  ArtPalette::INK);
                });
}

// Takes the digit of the sprite's name, 1 to 8 from Heroes. "button4", for example, comes out in
// steel with 12 points, "button8" in gold with 16.
SpriteRecipe Badge(int number)
{
    // Bronze, then silver, then gold, with one more point on the star per badge. The dark middle
    // is left empty for the level's number, which the medal writes over it: two levels share a
    // badge, so a digit painted in would be wrong for one of them.
    const Color metal = number <= 3   ? Color{0.76f, 0.5f, 0.28f, 1.0f}
                        : number <= 6 ? ArtPalette::STEEL
                                      : ArtPalette::GOLD;
    return Make(128, 128,
                [number, metal](Painter& p)
                {
                    p.Star(64, 64, 60, 48, 8 + number);
                    p.FillLinear({0, 0}, {128, 128}, ArtPalette::Tint(metal, 0.4f),
                                 ArtPalette::Shade(metal, 0.6f), true);
                    p.Stroke(ArtPalette::INK, 4);
                    // The disc's radius of 40 is smaller than the star's inner radius of 48, so a
                    // band of metal stays visible all the way round.
                    p.Circle(64, 64, 40);
                    p.Fill(ArtPalette::Shade(ArtPalette::SLATE, 0.9f), true);
                    p.Stroke(metal, 4);
                });
}

// Lays an emblem on a parchment disc. A square of side 82 has a half diagonal of about 58, the
// disc's radius, so even an emblem that fills its corners stays on the disc.
SpriteRecipe MapIcon(Emblem emblem, Color fill)
{
    return Make(
        128, 128,
        [emblem, fill](Painter& p)
        {
            p.Circle(64, 64, 58);
            p.FillRadial({56, 50}, 80, ArtPalette::PARCHMENT, ArtPalette::PARCHMENT_DARK, true);
            p.Stroke(ArtPalette::BRASS_DARK, 5);
            Emblems::Draw(p, emblem, {64, 64}, 82, fill, ArtPalette::INK);
        });
}

// A star of 21 points between radii 46 and 40 is so shallow that it reads as the crimped edge of a
// cap. The emblem, 40 wide, sits within the ring of radius 30.
SpriteRecipe BottleCap(Color color, Emblem emblem)
{
    return Make(96, 96,
                [color, emblem](Painter& p)
                {
                    p.Star(48, 48, 46, 40, 21);
                    p.FillLinear({0, 0}, {96, 96}, ArtPalette::Tint(color, 0.3f),
                                 ArtPalette::Shade(color, 0.6f), true);
                    p.Stroke(ArtPalette::INK, 3);
                    p.Circle(48, 48, 30);
                    p.Stroke(ArtPalette::Tint(color, 0.5f), 4);
                    Emblems::Draw(p, emblem, {48, 48}, 40, ArtPalette::BONE, ArtPalette::INK);
                });
}

// The text and font family are taken by value and moved into the lambda, so the recipe owns its
// strings and does not depend on the caller's.
SpriteRecipe Logo(std::string text, std::string family)
{
    return Make(640, 220,
                [text = std::move(text), family = std::move(family)](Painter& p)
                {
                    p.RoundedRectangle(10, 30, 620, 160, 40);
                    p.FillLinear({0, 30}, {0, 190}, ArtPalette::SLATE_LIGHT, ArtPalette::INK, true);
                    p.Stroke(ArtPalette::BRASS, 8);
                    // Painted after the plate, because the cells, y 14 to 38, sit across its upper
                    // edge at y 30. They are 24 wide and start 32 apart, which leaves gaps of 8;
                    // the fifth, at x 304, is the gold one.
                    for (int i = 0; i < 9; ++i)
                    {
                        // Nine little cells along the top edge, the game's mark.
                        p.RoundedRectangle(176 + i * 32, 14, 24, 24, 5);
                        p.Fill(i == 4 ? ArtPalette::GOLD : ArtPalette::BRASS_DARK, true);
                        p.Stroke(ArtPalette::INK, 3);
                    }
                    engine::PaintFont font{family, 96.0f, true, false};
                    p.Text(text, {320, 118}, font, ArtPalette::GOLD, 560, ArtPalette::INK, 8);
                });
}

SpriteRecipe Figure()
{
    // A stand-in creature until the character's rig is drawn: a round body, two eyes, stubby
    // feet. It is drawn light so that each character's own tint shows through.
    return Make(256, 256,
                [](Painter& p)
                {
                    const Color body{0.9f, 0.9f, 0.88f, 1.0f};
                    // Painted from back to front: the shadow on the ground, the feet, the body and
                    // then the face.
                    p.Ellipse(128, 240, 80, 12);
                    p.Fill(Color{0.0f, 0.0f, 0.0f, 0.3f});
                    // The feet reach up to y 208 and the body down to y 228, so the body, painted
                    // afterwards, hides their tops.
                    for (const float x : {92.0f, 164.0f})
                    {
                        p.Ellipse(x, 224, 26, 16);
                        p.Fill(ArtPalette::Shade(body, 0.6f), true);
                        p.Stroke(ArtPalette::INK, 5);
                    }
                    p.Ellipse(128, 140, 92, 88);
                    p.FillRadial({104, 110}, 140, ArtPalette::Tint(body, 0.3f),
                                 ArtPalette::Shade(body, 0.55f), true);
                    p.Stroke(ArtPalette::INK, 6);
                    for (const float x : {100.0f, 156.0f})
                    {
                        p.Circle(x, 122, 18);
                        p.Fill(ArtPalette::BONE, true);
                        p.Stroke(ArtPalette::INK, 4);
                        // Both pupils are moved by the same 4 to the right and 4 down, so the eyes
                        // look the same way.
                        p.Circle(x + 4, 126, 8);
                        p.Fill(ArtPalette::INK);
                    }
                    // The ends are at y 176 and the control points at 188. Since y grows
                    // downwards, the curve sags in the middle, to about y 185, and makes a smile.
                    p.MoveTo(104, 176);
                    p.CurveTo(118, 188, 138, 188, 152, 176);
                    p.Stroke(ArtPalette::INK, 5);
                });
}

// A sprig of laurel curving up one side of a medal: leaves along the circle from its foot to
// its shoulder, each lying along the curve, the right sprig the mirror of the left.
void Laurel(Painter& p, Vec2 centre, float radius, bool isRight)
{
    constexpr int LEAVES = 6;
    for (int leaf = 0; leaf < LEAVES; ++leaf)
    {
        // The angles count anticlockwise from the right. The left sprig runs from 240 degrees at
        // the foot to 130 at the shoulder; taking them from 180 gives -60 to 50, its mirror image
        // across the vertical line through the centre.
        const float left = 240.0f - static_cast<float>(leaf) * 22.0f;
        const float degrees = isRight ? 180.0f - left : left;
        const float radians = degrees * 3.14159265f / 180.0f;
        // The leaves shrink towards the tip, from 1 for the first to 0.65 for the sixth.
        const float size = 1.0f - static_cast<float>(leaf) * 0.07f;
        p.Save();
        // The sine is subtracted because y grows downwards on the canvas. With centre (110, 116)
        // and radius 92 the first left leaf, at 240 degrees, lands at about (64, 196).
        p.Translate(centre.x + std::cos(radians) * radius, centre.y - std::sin(radians) * radius);
        // Turns the leaf, an upright ellipse, to lie along the circle. At 180 degrees, the
        // leftmost point, the turn is 0; at 0 degrees, the rightmost, it is 180, so the lighter
        // side of the gradient faces outwards on both sprigs.
        p.Rotate(180.0f - degrees);
        p.Ellipse(0, 0, 9 * size, 21 * size);
        p.FillLinear({-9, 0}, {9, 0}, ArtPalette::Tint(ArtPalette::KIND_MINION, 0.25f),
                     ArtPalette::Shade(ArtPalette::KIND_MINION, 0.6f), true);
        p.Stroke(ArtPalette::INK, 3);
        p.Restore();
    }
}

// A gold medal with a crown, the mark of a won fight or run.
void VictoryMedal(Painter& p, Vec2 centre, float radius)
{
    // Sizes and offsets scale with the radius while the stroke widths stay fixed, so a smaller
    // medal has heavier lines for its size.
    p.Circle(centre.x, centre.y, radius);
    p.FillRadial({centre.x - radius * 0.3f, centre.y - radius * 0.35f}, radius * 1.6f,
                 ArtPalette::Tint(ArtPalette::GOLD, 0.45f),
                 ArtPalette::Shade(ArtPalette::GOLD, 0.55f), true);
    p.Stroke(ArtPalette::INK, 6);
    p.Circle(centre.x, centre.y, radius * 0.8f);
    p.Stroke(ArtPalette::BRASS_DARK, 4);
    // The crown's square is just wider than the medal's radius: 75.6 for the emblem's radius of
    // 72, within the inner ring of diameter 115.2.
    Emblems::Draw(p, Emblem::Crown, centre, radius * 1.05f,
                  ArtPalette::Tint(ArtPalette::GOLD, 0.6f), ArtPalette::INK);
}

// The end of a run: a heater shield, split and dented, for a defeat; a medal in laurels for a
// victory; a wide medal between two sprigs for the cleared dungeon's banner.
std::optional<SpriteRecipe> RunEnd(std::string_view name)
{
    // These names are unique to this function, and CoreUi asks it before its own comparisons.
    if (name == "emblem_defeat")
    {
        return Make(
            200, 240,
            [](Painter& p)
            {
                const std::array<Vec2, 7> outline{{{14, 14},
                                                   {186, 14},
                                                   {186, 110},
                                                   {160, 176},
                                                   {100, 228},
                                                   {40, 176},
                                                   {14, 110}}};
                p.Polygon(outline);
                p.FillLinear({0, 14}, {0, 228}, ArtPalette::Tint(ArtPalette::BLOOD, 0.2f),
                             ArtPalette::Shade(ArtPalette::BLOOD, 0.45f), true);
                p.Stroke(ArtPalette::INK, 8);
                // The inner line repeats the shield's seven corners, set in by 16 at the top and
                // the sides and by 22 at the point. A change to the outline needs the same change
                // here.
                p.Polygon(std::array<Vec2, 7>{{{30, 30},
                                               {170, 30},
                                               {170, 106},
                                               {148, 164},
                                               {100, 206},
                                               {52, 164},
                                               {30, 106}}});
                p.Stroke(ArtPalette::BRASS_DARK, 4);
                // The crack down from a dent in the rim.
                p.MoveTo(112, 14);
                p.LineTo(96, 62);
                p.LineTo(116, 96);
                p.LineTo(94, 140);
                p.LineTo(104, 176);
                p.Stroke(ArtPalette::INK, 6);
                // Painted after the crack, which runs from y 14 to 176. The skull's square covers
                // only y 58 to 150, so the crack shows above and below it.
                Emblems::Draw(p, Emblem::Skull, {100, 104}, 92, ArtPalette::BONE, ArtPalette::INK);
            });
    }
    if (name == "emblem_victory")
    {
        return Make(220, 220,
                    [](Painter& p)
                    {
                        // The laurels' centre is 6 lower than the medal's, and their radius of 92
                        // keeps the leaves outside the medal's 72. The medal comes last, so it
                        // would lie on top where they meet.
                        Laurel(p, {110, 116}, 92, false);
                        Laurel(p, {110, 116}, 92, true);
                        VictoryMedal(p, {110, 110}, 72);
                    });
    }
    if (name == "victory_banner")
    {
        // The emblem's parts again on a wide canvas, with the medal at radius 54 in place of 72
        // and the laurels at 80 in place of 92.
        return Make(360, 130,
                    [](Painter& p)
                    {
                        Laurel(p, {180, 70}, 80, false);
                        Laurel(p, {180, 70}, 80, true);
                        VictoryMedal(p, {180, 65}, 54);
                    });
    }
    return std::nullopt;
}

// Matches names exactly and gives nothing for an unknown one. Effects calls it too, for the shared
// glow.
std::optional<SpriteRecipe> CoreUi(std::string_view name)
{
    if (auto runEnd = RunEnd(name))
    {
        return runEnd;
    }
    if (name == "button_green")
    {
        // The button colours are borrowed from the palette's card kinds and metals, so a new
        // colour for a kind repaints its button as well.
        return ButtonFace(ArtPalette::KIND_MINION);
    }
    if (name == "button_red")
    {
        return ButtonFace(ArtPalette::KIND_MONSTER);
    }
    if (name == "button_blue")
    {
        return ButtonFace(ArtPalette::KIND_ABILITY);
    }
    if (name == "button_gold")
    {
        return ButtonFace(ArtPalette::BRASS);
    }
    if (name == "panel")
    {
        return Panel(ArtPalette::PARCHMENT, ArtPalette::BRASS_DARK);
    }
    if (name == "panel_dark")
    {
        return Panel(ArtPalette::SLATE, ArtPalette::BRASS);
    }
    if (name == "tooltip")
    {
        return Make(256, 128,
                    [](Painter& p)
                    {
                        p.RoundedRectangle(4, 4, 248, 120, 18);
                        // Slightly see-through, so that what lies under the tooltip still shows
                        // faintly.
                        p.Fill(ArtPalette::INK.WithAlpha(0.92f), true);
                        p.Stroke(ArtPalette::BRASS, 4);
                    });
    }
    if (name == "bar_back" || name == "bar_fill")
    {
        // Back and fill share one rounded outline, so the two line up when one is laid over the
        // other. Only the back has a border.
        const bool isFill = name == "bar_fill";
        return Make(256, 32,
                    [isFill](Painter& p)
                    {
                        p.RoundedRectangle(2, 2, 252, 28, 14);
                        if (isFill)
                        {
                            p.FillLinear({0, 2}, {0, 30}, ArtPalette::Tint(ArtPalette::GOLD, 0.3f),
                                         ArtPalette::BRASS_DARK);
                        }
                        else
                        {
                            p.Fill(ArtPalette::INK, true);
                            p.Stroke(ArtPalette::BRASS_DARK, 3);
                        }
                    });
    }
    if (name == "banner")
    {
        return Make(512, 128,
                    [](Painter& p)
                    {
                        // A ribbon with a notch 32 deep cut into both ends, at (480, 64) and (32,
                        // 64).
                        p.Polygon(std::array<Vec2, 6>{
                            {{0, 24}, {512, 24}, {480, 64}, {512, 104}, {0, 104}, {32, 64}}});
                        p.FillLinear({0, 24}, {0, 104},
                                     ArtPalette::Tint(ArtPalette::KIND_MONSTER, 0.2f),
                                     ArtPalette::Shade(ArtPalette::KIND_MONSTER, 0.6f), true);
                        p.Stroke(ArtPalette::INK, 5);
                    });
    }
    if (name == "title_banner_cloth")
    {
        // One upright strip of the title banner's cloth; the banner lines strips up side by
        // side, so the strip is the same all the way across.
        return Make(16, 128,
                    [](Painter& p)
                    {
                        // Built from plain rectangles without a stroke, since an outline would
                        // draw a line down both sides of the strip and show as a seam at each
                        // join. The shading changes only from top to bottom for the same reason.
                        p.Rectangle(0, 6, 16, 116);
                        p.FillLinear({0, 6}, {0, 122},
                                     ArtPalette::Tint(ArtPalette::KIND_MONSTER, 0.12f),
                                     ArtPalette::Shade(ArtPalette::KIND_MONSTER, 0.55f));
                        p.Rectangle(0, 6, 16, 6);
                        p.Fill(ArtPalette::INK);
                        p.Rectangle(0, 116, 16, 6);
                        p.Fill(ArtPalette::INK);
                        p.Rectangle(0, 17, 16, 5);
                        p.Fill(ArtPalette::BRASS);
                        p.Rectangle(0, 106, 16, 5);
                        p.Fill(ArtPalette::BRASS_DARK);
                    });
    }
    if (name == "title_banner_tail")
    {
        // The left end of the title banner: a forked tail folded back behind the cloth.
        return Make(
            96, 128,
            [](Painter& p)
            {
                const Color tail = ArtPalette::Shade(ArtPalette::KIND_MONSTER, 0.7f);
                // The right side runs straight down the canvas edge at x 96, where the tail meets
                // the cloth; the fork's notch is at (34, 64). The tail covers y 10 to 118, 4 less
                // than the cloth at the top and the bottom, so it looks set behind.
                p.Polygon(std::array<Vec2, 5>{{{96, 10}, {4, 10}, {34, 64}, {4, 118}, {96, 118}}});
                p.FillLinear({0, 10}, {0, 118}, tail, ArtPalette::Shade(tail, 0.6f), true);
                p.Stroke(ArtPalette::INK, 6);
                p.Polygon(std::array<Vec2, 4>{{{52, 21}, {96, 21}, {96, 26}, {55, 26}}});
                p.Fill(ArtPalette::BRASS_DARK);
                // A dark triangle in the upper corner next to the cloth, the shadow of the fold.
                p.Polygon(std::array<Vec2, 3>{{{70, 10}, {96, 10}, {96, 40}}});
                p.Fill(ArtPalette::Shade(ArtPalette::KIND_MONSTER, 0.35f));
            });
    }
    if (name == "spotlight_hole")
    {
        // The spotlight's opening: a square of white round a clear circle, so that the
        // image's colour (the spotlight's dark sheet) closes the corners and the hole reads round.
        return Make(256, 256,
                    [](Painter& p)
                    {
                        // The centre and the radius of the circle in one, half the width, so the
                        // circle touches all four edges at their middles.
                        constexpr float c = 128.0f;
                        constexpr float w = 256.0f;
                        // Each corner is a closed piece of its own: from the corner along an edge
                        // to its middle, round a quarter of the circle to the middle of the next
                        // edge, and back. Arc angles start at the right and grow clockwise, so 180
                        // is (0, 128), where the line ends, and 270 is (128, 0).
                        p.MoveTo(0, 0);
                        p.LineTo(0, c);
                        p.Arc(c, c, c, 180, 270);
                        p.ClosePath();
                        p.MoveTo(w, 0);
                        p.LineTo(c, 0);
                        p.Arc(c, c, c, 270, 360);
                        p.ClosePath();
                        p.MoveTo(w, w);
                        p.LineTo(w, c);
                        p.Arc(c, c, c, 0, 90);
                        p.ClosePath();
                        p.MoveTo(0, w);
                        p.LineTo(c, w);
                        p.Arc(c, c, c, 90, 180);
                        p.ClosePath();
                        // One fill covers the four pieces together. The circle between them is not
                        // part of the path and stays clear.
                        p.Fill(Color::White());
                    });
    }
    if (name == "pip_dot")
    {
        // A round dot, white so that the image's colour tints it: the durability dots.
        return Make(32, 32,
                    [](Painter& p)
                    {
                        // Radius 15 on 32 pixels leaves a margin of 1, so the round edge is not
                        // cut flat by the canvas.
                        p.Circle(16, 16, 15);
                        p.Fill(Color::White());
                    });
    }
    if (name == "glow")
    {
        return Make(128, 128,
                    [](Painter& p)
                    {
                        p.Circle(64, 64, 62);
                        // The gradient reaches zero opacity at radius 62, the circle's own edge,
                        // so no rim is seen. Both ends are white, so only the opacity changes.
                        p.FillRadial({64, 64}, 62, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0});
                    });
    }
    return std::nullopt;
}

// Knows three groups of names: the hero portraits, the level badges "button1" to "button8" and the
// frame.
std::optional<SpriteRecipe> Heroes(std::string_view name)
{
    struct Hero
    {
        std::string_view sprite;
        Emblem calling;
    };
    // The warrior, the mage, the rogue, the necromancer, the hunter and the priest.
    static constexpr std::array<Hero, 6> PORTRAITS{{
        {"vaziv_portrait", Emblem::Sword},
        {"revaderiv_portrait", Emblem::Staff},
        {"vavivovi_portrait", Emblem::Dagger},
        {"devevad_portrait", Emblem::Skull},
        {"yorwen_portrait", Emblem::Bow},
        {"vadi_potrait", Emblem::Sun},
    }};
    // The index picks the emblem from PORTRAITS and the colour from HERO_COLORS, so the order of
    // the rows decides which colour a hero gets.
    for (std::size_t i = 0; i < PORTRAITS.size(); ++i)
    {
        if (name == PORTRAITS[i].sprite)
        {
            return HeroPortrait(PORTRAITS[i].calling, HERO_COLORS[i]);
        }
    }
    // The length is tested before name[6] is read, so a bare "button" is not read past its end.
    // "button9" and "button10" match nothing here and give no badge.
    if (name.starts_with("button") && name.size() == 7 && name[6] >= '1' && name[6] <= '8')
    {
        return Badge(name[6] - '0');
    }
    if (name == "hero_frame")
    {
        return Make(300, 400,
                    [](Painter& p)
                    {
                        p.RoundedRectangle(6, 6, 288, 388, 26);
                        p.FillLinear({0, 0}, {300, 400}, ArtPalette::Tint(ArtPalette::BRASS, 0.2f),
                                     ArtPalette::BRASS_DARK, true);
                        p.Stroke(ArtPalette::INK, 8);
                        // The picture area covers y 28 to 278. The 116 pixels of brass below it,
                        // down to y 394, are left plain.
                        p.RoundedRectangle(28, 28, 244, 250, 16);
                        p.Fill(ArtPalette::SLATE, true);
                        p.Stroke(ArtPalette::INK, 4);
                    });
    }
    return std::nullopt;
}

std::optional<SpriteRecipe> Map(std::string_view name)
{
    if (name == "skull3")
    {
        return MapIcon(Emblem::Skull, ArtPalette::BONE);
    }
    if (name == "skill")
    {
        return MapIcon(Emblem::Book, ArtPalette::KIND_ABILITY);
    }
    if (name == "house_ico")
    {
        return Make(
            128, 128,
            [](Painter& p)
            {
                // Repeats the disc of MapIcon, since a house is not among the emblems. If that
                // disc changes, this one has to follow for the map's icons to match.
                p.Circle(64, 64, 58);
                p.FillRadial({56, 50}, 80, ArtPalette::PARCHMENT, ArtPalette::PARCHMENT_DARK, true);
                p.Stroke(ArtPalette::BRASS_DARK, 5);
                // The roof, x 24 to 104, overhangs the walls, x 36 to 92, by 12 on each side and
                // meets them at y 58.
                p.Polygon(std::array<Vec2, 3>{{{64, 22}, {104, 58}, {24, 58}}});
                p.Fill(ArtPalette::KIND_MONSTER, true);
                p.Stroke(ArtPalette::INK, 4);
                p.Rectangle(36, 58, 56, 42);
                p.Fill(ArtPalette::WOOD, true);
                p.Stroke(ArtPalette::INK, 4);
                p.Rectangle(56, 74, 16, 26);
                p.Fill(ArtPalette::INK);
            });
    }
    if (name == "king")
    {
        return MapIcon(Emblem::Crown, ArtPalette::KIND_MONSTER);
    }
    if (name == "chest")
    {
        return MapIcon(Emblem::Chest, ArtPalette::BRASS);
    }
    if (name == "cap_normal")
    {
        return BottleCap(ArtPalette::STEEL_DARK, Emblem::Star);
    }
    if (name == "cap_boss")
    {
        return BottleCap(ArtPalette::KIND_MONSTER, Emblem::Skull);
    }
    if (name == "cap_final")
    {
        return BottleCap(ArtPalette::GOLD, Emblem::Crown);
    }
    if (name == "parchment")
    {
        return Panel(ArtPalette::PARCHMENT, ArtPalette::WOOD);
    }
    return std::nullopt;
}

std::optional<SpriteRecipe> Effects(std::string_view name)
{
    if (name == "slash")
    {
        return Make(256, 256,
                    [](Painter& p)
                    {
                        // Two curves between the same end points, bent by different amounts,
                        // enclose a thin crescent.
                        p.MoveTo(24, 220);
                        p.CurveTo(70, 120, 140, 50, 236, 28);
                        p.CurveTo(160, 80, 100, 150, 24, 220);
                        p.ClosePath();
                        // The gradient follows the stroke's length, from almost clear at the lower
                        // left to solid white at the upper right, so the slash seems to sweep
                        // upwards.
                        p.FillLinear({24, 220}, {236, 28}, Color{1, 1, 1, 0.1f}, Color{1, 1, 1, 1});
                    });
    }
    if (name == "glow")
    {
        return CoreUi("glow");
    }
    return std::nullopt;
}

} // namespace

// The packs are told apart by literal names. An unknown pack, or a name its function does not
// draw, gives nothing, which GameAssetCatalog reports as an error.
std::optional<SpriteRecipe> InterfaceArt::Recipe(std::string_view pack, std::string_view name)
{
    if (pack == "coreui")
    {
        return CoreUi(name);
    }
    if (pack == "heroes")
    {
        return Heroes(name);
    }
    if (pack == "map")
    {
        return Map(name);
    }
    if (pack == "effects")
    {
        return Effects(name);
    }
    if (pack == "predungeonui" && name == "logo_zh_cn")
    {
        // The font family is chosen along with the text, since the Chinese characters need a
        // family that has them.
        return Logo("九格", "Noto Serif CJK SC");
    }
    if (pack == "predungeonui" && name == "logo")
    {
        return Logo("NINECELL", "DejaVu Serif");
    }
    if ((pack == "spinemonsters" || pack == "intro") && name.starts_with("figure"))
    {
        return Figure();
    }
    return std::nullopt;
}

} // namespace game
