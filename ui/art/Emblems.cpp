/*
 * Chooses an emblem for a name and paints it. ForName searches the name for the entries of a
 * keyword table, NaturalColor gives the usual fill for the result, and Draw maps a small unit
 * space onto the wanted square before DrawShape builds the picture from paths. The helpers Ink,
 * Band, Blade and Handle carry the steps that many shapes repeat. No state is kept between calls,
 * so the same name and colours give the same picture. A new emblem needs a case in DrawShape, and
 * keywords before any name can lead to it.
 */
#include "ui/art/Emblems.h"

#include "engine/assets/Painter.h"
#include "ui/art/ArtPalette.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace game
{
namespace
{

using engine::Color;
using engine::Painter;
using engine::Vec2;

// Outlines are this wide in the emblem's own space, where the emblem spans -1 to 1.
constexpr float LINE = 0.08f;

// Fills and outlines the current path. The true keeps the path alive after the fill so that the
// stroke can follow the same edge, and the stroke then uses it up. Filling first matters: the
// outline is centred on the edge, and a later fill would hide its inner half. Several closed
// shapes may be gathered in the path and inked in one call.
void Ink(Painter& p, Color fill, Color outline)
{
    p.Fill(fill, true);
    p.Stroke(outline, LINE);
}

// A thick line with an outline: bow limbs, strings of snow, slashes.
void Band(Painter& p, Color fill, Color outline, float width, auto&& path)
{
    // The path is built twice because the first stroke uses it up, so the callable must add the
    // same lines each time. The wider stroke goes underneath and shows as a rim: a width of 0.14
    // is first stroked at 0.30, which leaves LINE, 0.08, on either side. Lines that cross within
    // one path merge, since the whole rim is laid before any of the fill.
    path();
    p.Stroke(outline, width + LINE * 2.0f);
    path();
    p.Stroke(fill, width);
}

void Blade(Painter& p, float tip, Color fill, Color outline)
{
    p.Save();
    p.Rotate(45.0f);
    const std::array<Vec2, 5> blade{{{0.0f, tip},
                                     {0.11f, tip + 0.17f},
                                     {0.11f, 0.35f},
                                     {-0.11f, 0.35f},
                                     {-0.11f, tip + 0.17f}}};
    p.Polygon(blade);
    Ink(p, fill, outline);
    p.MoveTo(0.0f, tip + 0.2f);
    p.LineTo(0.0f, 0.3f);
    p.Stroke(ArtPalette::Shade(fill, 0.75f), 0.04f);
    // The guard spans 0.33 to 0.47 and is painted after the blade, so it hides the blade's square
    // end at 0.35. In the same way the pommel, which reaches up to 0.74, covers the grip's end at
    // 0.77.
    p.RoundedRectangle(-0.38f, 0.33f, 0.76f, 0.14f, 0.05f);
    Ink(p, ArtPalette::BRASS, outline);
    p.Rectangle(-0.065f, 0.47f, 0.13f, 0.3f);
    Ink(p, ArtPalette::WOOD, outline);
    p.Circle(0.0f, 0.84f, 0.1f);
    Ink(p, ArtPalette::BRASS, outline);
    p.Restore();
}

// An upright wooden shaft between two heights, where bottom must be the larger number because y
// grows downwards. Callers draw it before the weapon's head, which then hides the shaft's upper
// end.
void Handle(Painter& p, float top, float bottom, Color outline)
{
    p.Rectangle(-0.065f, top, 0.13f, bottom - top);
    Ink(p, ArtPalette::WOOD, outline);
}

// Builds one emblem in a space from -1 to 1, with y growing downwards. It expects Draw to have set
// the transform and cleared the path. Later parts cover earlier ones, so the order within a case
// decides what lies in front. The fill is the main colour for many emblems but only an accent for
// others, whose wood, brass or gold is fixed. There is no default case: a value outside the listed
// emblems paints nothing.
void DrawShape(Painter& p, Emblem emblem, Color fill, Color outline)
{
    // Two shades of the fill for gradients and secondary parts. A channel of 0.4 becomes 0.26 in
    // dark and 0.67 in light; alpha stays as given.
    const Color dark = ArtPalette::Shade(fill, 0.65f);
    const Color light = ArtPalette::Tint(fill, 0.45f);
    switch (emblem)
    {
    case Emblem::Sword:
        Blade(p, -0.98f, fill, outline);
        break;
    case Emblem::Dagger:
        // A dagger is the sword's drawing with a short blade, shrunk to 0.85, which thins its
        // outline as well. The shape runs from -0.55 to 0.94 along its axis, so its middle lies
        // 0.195 towards the pommel. Turned by 45 degrees and scaled, that is about 0.117 on each
        // axis, and the shift by 0.12 takes it back to the centre.
        p.Save();
        p.Translate(0.12f, -0.12f);
        p.Scale(0.85f, 0.85f);
        Blade(p, -0.55f, fill, outline);
        p.Restore();
        break;
    case Emblem::Axe:
        p.Save();
        p.Rotate(-25.0f);
        Handle(p, -0.85f, 0.92f, outline);
        // The head's straight edge at x 0.05 lies inside the shaft, which reaches 0.065, so no gap
        // opens between the two.
        p.MoveTo(0.05f, -0.8f);
        p.CurveTo(0.5f, -0.95f, 0.95f, -0.6f, 0.85f, -0.1f);
        p.CurveTo(0.6f, -0.22f, 0.3f, -0.2f, 0.05f, -0.22f);
        p.ClosePath();
        Ink(p, fill, outline);
        p.Restore();
        break;
    case Emblem::Hammer:
        p.Save();
        p.Rotate(-25.0f);
        Handle(p, -0.5f, 0.92f, outline);
        // The head reaches down to -0.44 and the shaft starts at -0.5, so the head painted second
        // covers the joint.
        p.RoundedRectangle(-0.55f, -0.9f, 1.1f, 0.46f, 0.07f);
        Ink(p, fill, outline);
        p.Restore();
        break;
    case Emblem::Mace:
        p.Save();
        p.Rotate(-25.0f);
        Handle(p, -0.2f, 0.92f, outline);
        // The spikes reach 0.52 and their valleys 0.36. The ball of radius 0.3 painted over them
        // leaves a dark spiked ring visible around it.
        p.Star(0.0f, -0.45f, 0.52f, 0.36f, 8);
        Ink(p, dark, outline);
        p.Circle(0.0f, -0.45f, 0.3f);
        Ink(p, fill, outline);
        p.Restore();
        break;
    // The limbs are always wood, so the fill colours nothing but the arrowhead. The string starts
    // and ends at the same two points as the limb curve, and a change to one has to be made to the
    // other.
    case Emblem::Bow:
        Band(p, ArtPalette::WOOD, outline, 0.14f,
             [&]
             {
                 p.MoveTo(-0.15f, -0.9f);
                 p.CurveTo(0.75f, -0.5f, 0.75f, 0.5f, -0.15f, 0.9f);
             });
        p.MoveTo(-0.15f, -0.9f);
        p.LineTo(-0.15f, 0.9f);
        p.Stroke(ArtPalette::BONE, 0.04f);
        p.MoveTo(-0.85f, 0.0f);
        p.LineTo(0.65f, 0.0f);
        p.Stroke(outline, 0.08f);
        // The head's base at 0.6 overlaps the shaft's end at 0.65, which hides the blunt end of
        // the stroke.
        p.Polygon(std::array<Vec2, 3>{{{0.9f, 0.0f}, {0.6f, -0.15f}, {0.6f, 0.15f}}});
        Ink(p, fill, outline);
        break;
    // Painted from back to front: the wooden stock, the limbs across it, the string over both and
    // the bolt's head last. Unlike the bow, the limbs take the fill.
    case Emblem::Crossbow:
        p.RoundedRectangle(-0.12f, -0.4f, 0.24f, 1.3f, 0.06f);
        Ink(p, ArtPalette::WOOD, outline);
        Band(p, fill, outline, 0.13f,
             [&]
             {
                 p.MoveTo(-0.88f, 0.1f);
                 p.CurveTo(-0.4f, -0.5f, 0.4f, -0.5f, 0.88f, 0.1f);
             });
        // The string's middle point lies lower than its ends, at 0.25 against 0.12, which makes it
        // look drawn.
        p.MoveTo(-0.86f, 0.12f);
        p.LineTo(0.0f, 0.25f);
        p.LineTo(0.86f, 0.12f);
        p.Stroke(ArtPalette::BONE, 0.04f);
        p.Polygon(std::array<Vec2, 3>{{{0.0f, -0.92f}, {0.14f, -0.62f}, {-0.14f, -0.62f}}});
        Ink(p, light, outline);
        break;
    case Emblem::Staff:
        p.Save();
        p.Rotate(20.0f);
        Handle(p, -0.5f, 0.95f, outline);
        // The orb reaches down to -0.41 and so covers the shaft's top at -0.5. Its gradient starts
        // up and to the left of the orb's centre, which puts the highlight there.
        p.Circle(0.0f, -0.68f, 0.27f);
        p.FillRadial({-0.08f, -0.76f}, 0.32f, ArtPalette::Tint(fill, 0.8f), fill, true);
        p.Stroke(outline, LINE);
        p.Restore();
        break;
    // The outline runs down the right side to the point and back up the left with the same numbers
    // mirrored in x. A changed control point needs its counterpart changed too, or the shield
    // turns lopsided.
    case Emblem::Shield:
        p.MoveTo(0.0f, -0.88f);
        p.CurveTo(0.35f, -0.72f, 0.6f, -0.75f, 0.78f, -0.8f);
        p.CurveTo(0.8f, 0.1f, 0.5f, 0.62f, 0.0f, 0.93f);
        p.CurveTo(-0.5f, 0.62f, -0.8f, 0.1f, -0.78f, -0.8f);
        p.CurveTo(-0.6f, -0.75f, -0.35f, -0.72f, 0.0f, -0.88f);
        p.ClosePath();
        p.FillLinear({-0.8f, -0.8f}, {0.8f, 0.9f}, light, dark, true);
        p.Stroke(outline, LINE);
        // Both bars of the cross go into one path and are stroked once, so they share a colour and
        // a width.
        p.MoveTo(0.0f, -0.72f);
        p.LineTo(0.0f, 0.75f);
        p.MoveTo(-0.62f, -0.1f);
        p.LineTo(0.62f, -0.1f);
        p.Stroke(ArtPalette::Shade(fill, 0.5f), 0.09f);
        break;
    case Emblem::Helm:
        p.MoveTo(-0.72f, 0.55f);
        p.LineTo(-0.72f, -0.05f);
        p.CurveTo(-0.72f, -0.92f, 0.72f, -0.92f, 0.72f, -0.05f);
        p.LineTo(0.72f, 0.55f);
        p.CurveTo(0.3f, 0.78f, -0.3f, 0.78f, -0.72f, 0.55f);
        p.ClosePath();
        p.FillLinear({0.0f, -0.9f}, {0.0f, 0.8f}, light, dark, true);
        p.Stroke(outline, LINE);
        // The eye slit is filled without being kept, so its path is gone before the nose guard is
        // added. The guard starts at -0.02, inside the slit that ends at 0.03, and being painted
        // later it splits the slit in two.
        p.RoundedRectangle(-0.55f, -0.14f, 1.1f, 0.17f, 0.08f);
        p.Fill(ArtPalette::INK);
        p.Rectangle(-0.07f, -0.02f, 0.14f, 0.5f);
        Ink(p, fill, outline);
        break;
    case Emblem::Armor:
        // The points go once round the edge, from one shoulder over the neckline to the other,
        // down to the hem and back. Each point beside the middle has a mirrored partner.
        p.Polygon(std::array<Vec2, 9>{{{-0.35f, -0.85f},
                                       {0.0f, -0.62f},
                                       {0.35f, -0.85f},
                                       {0.82f, -0.6f},
                                       {0.6f, -0.1f},
                                       {0.55f, 0.85f},
                                       {-0.55f, 0.85f},
                                       {-0.6f, -0.1f},
                                       {-0.82f, -0.6f}}});
        p.FillLinear({-0.8f, -0.8f}, {0.8f, 0.8f}, light, dark, true);
        p.Stroke(outline, LINE);
        p.MoveTo(0.0f, -0.55f);
        p.LineTo(0.0f, 0.8f);
        p.MoveTo(-0.5f, 0.3f);
        p.LineTo(0.5f, 0.3f);
        p.Stroke(ArtPalette::Shade(fill, 0.5f), 0.06f);
        break;
    case Emblem::Robe:
        p.Polygon(
            std::array<Vec2, 4>{{{-0.3f, -0.5f}, {0.3f, -0.5f}, {0.78f, 0.9f}, {-0.78f, 0.9f}}});
        Ink(p, fill, outline);
        p.Circle(0.0f, -0.6f, 0.32f);
        Ink(p, dark, outline);
        // The belt's half width of 0.45 stays inside the robe, which is about 0.49 wide on each
        // side at the belt's upper edge. Raising the belt calls for a narrower one, since the robe
        // tapers upwards.
        p.Rectangle(-0.45f, 0.05f, 0.9f, 0.12f);
        Ink(p, ArtPalette::BRASS, outline);
        break;
    case Emblem::Hat:
        // The brim comes first so that the cone, which ends at 0.42 near the brim's middle,
        // appears to stand on it. The brass band is last and a little narrower than the cone's
        // base.
        p.Ellipse(0.0f, 0.45f, 0.92f, 0.24f);
        Ink(p, dark, outline);
        p.MoveTo(0.05f, -0.95f);
        p.CurveTo(0.3f, -0.4f, 0.45f, 0.0f, 0.48f, 0.42f);
        p.LineTo(-0.48f, 0.42f);
        p.CurveTo(-0.4f, -0.1f, -0.2f, -0.5f, 0.05f, -0.95f);
        p.ClosePath();
        Ink(p, fill, outline);
        p.Rectangle(-0.47f, 0.22f, 0.94f, 0.14f);
        Ink(p, ArtPalette::BRASS, outline);
        break;
    case Emblem::Boot:
        p.MoveTo(-0.4f, -0.85f);
        p.LineTo(0.22f, -0.85f);
        p.LineTo(0.22f, 0.25f);
        p.CurveTo(0.62f, 0.32f, 0.88f, 0.5f, 0.88f, 0.85f);
        p.LineTo(-0.42f, 0.85f);
        p.ClosePath();
        Ink(p, fill, outline);
        // The cuff is slightly wider than the leg and is painted over it, which hides the leg's
        // top edge.
        p.Rectangle(-0.46f, -0.9f, 0.74f, 0.2f);
        Ink(p, dark, outline);
        break;
    // The wrist is painted first and the hand covers its upper end. The three finger lines are
    // gathered and stroked together, and the thumb goes over them last.
    case Emblem::Fist:
        p.RoundedRectangle(-0.35f, 0.35f, 0.7f, 0.55f, 0.08f);
        Ink(p, dark, outline);
        p.RoundedRectangle(-0.6f, -0.55f, 1.2f, 0.98f, 0.3f);
        Ink(p, fill, outline);
        for (float x : {-0.3f, 0.0f, 0.3f})
        {
            p.MoveTo(x, -0.5f);
            p.LineTo(x, -0.1f);
        }
        p.Stroke(outline, 0.05f);
        p.Ellipse(-0.1f, 0.12f, 0.45f, 0.16f);
        Ink(p, light, outline);
        break;
    case Emblem::Potion:
        p.Rectangle(-0.15f, -0.72f, 0.3f, 0.35f);
        Ink(p, ArtPalette::Tint(fill, 0.6f), outline);
        p.Rectangle(-0.2f, -0.95f, 0.4f, 0.22f);
        Ink(p, ArtPalette::WOOD, outline);
        // The round body starts at -0.39 and the neck ends at -0.37, so the body just covers the
        // neck's lower edge. Moving either one apart would show a gap.
        p.Circle(0.0f, 0.25f, 0.64f);
        p.FillRadial({-0.2f, 0.05f}, 0.8f, light, dark, true);
        p.Stroke(outline, LINE);
        // A half transparent white spot without an outline, which reads as a reflection on the
        // glass.
        p.Ellipse(-0.25f, 0.05f, 0.12f, 0.2f);
        p.Fill(Color{1.0f, 1.0f, 1.0f, 0.55f});
        break;
    // The fill colours the cover, and its darker shade the spine strip laid over the left edge.
    // The diamond on the front is always gold.
    case Emblem::Book:
        p.RoundedRectangle(-0.65f, -0.82f, 1.3f, 1.64f, 0.08f);
        Ink(p, fill, outline);
        p.Rectangle(-0.65f, -0.82f, 0.24f, 1.64f);
        Ink(p, dark, outline);
        p.Polygon(
            std::array<Vec2, 4>{{{0.12f, -0.4f}, {0.4f, 0.0f}, {0.12f, 0.4f}, {-0.16f, 0.0f}}});
        Ink(p, ArtPalette::GOLD, outline);
        break;
    case Emblem::Ring:
        // The same circle is stroked twice, wide in the outline colour and then narrower in gold.
        // The difference of 0.34 and 0.18 leaves 0.08 on each side, the same rim as LINE gives
        // elsewhere.
        p.Circle(0.0f, 0.18f, 0.58f);
        p.Stroke(outline, 0.34f);
        p.Circle(0.0f, 0.18f, 0.58f);
        p.Stroke(ArtPalette::GOLD, 0.18f);
        // The gem alone takes the fill. Its lower tip at -0.3 reaches past the middle of the
        // band's top at -0.4, so it sits on the band and not above it.
        p.Polygon(
            std::array<Vec2, 4>{{{0.0f, -0.95f}, {0.3f, -0.58f}, {0.0f, -0.3f}, {-0.3f, -0.58f}}});
        Ink(p, fill, outline);
        break;
    case Emblem::Mask:
        p.MoveTo(-0.82f, -0.45f);
        p.CurveTo(-0.3f, -0.68f, 0.3f, -0.68f, 0.82f, -0.45f);
        p.CurveTo(0.86f, 0.3f, 0.3f, 0.88f, 0.0f, 0.88f);
        p.CurveTo(-0.3f, 0.88f, -0.86f, 0.3f, -0.82f, -0.45f);
        p.ClosePath();
        Ink(p, fill, outline);
        // Both eye holes share one path and one fill. They are ink painted on the mask, not
        // openings, so the background does not show through.
        p.Ellipse(-0.32f, -0.1f, 0.19f, 0.12f);
        p.Ellipse(0.32f, -0.1f, 0.19f, 0.12f);
        p.Fill(ArtPalette::INK);
        break;
    case Emblem::Chest:
        p.RoundedRectangle(-0.82f, -0.18f, 1.64f, 0.98f, 0.06f);
        Ink(p, ArtPalette::WOOD, outline);
        p.MoveTo(-0.82f, -0.18f);
        p.CurveTo(-0.82f, -0.82f, 0.82f, -0.82f, 0.82f, -0.18f);
        p.ClosePath();
        Ink(p, ArtPalette::Tint(ArtPalette::WOOD, 0.25f), outline);
        // The values are the left edges of bands 0.12 wide, so -0.55 and 0.43 are mirror images:
        // the second band ends at 0.55. The bands come after the box and the lid in order to cross
        // both.
        for (float x : {-0.55f, 0.43f})
        {
            p.Rectangle(x, -0.62f, 0.12f, 1.42f);
            Ink(p, fill, outline);
        }
        p.RoundedRectangle(-0.14f, -0.3f, 0.28f, 0.34f, 0.05f);
        Ink(p, ArtPalette::GOLD, outline);
        break;
    case Emblem::Trap:
        p.Rectangle(-0.92f, 0.38f, 1.84f, 0.2f);
        Ink(p, dark, outline);
        for (int i = 0; i < 7; ++i)
        {
            // The seven teeth stand from -0.78 to 0.78 in steps of 0.26. Each is 0.24 wide, so a
            // gap of 0.02 stays between neighbours; another count or width needs a new step.
            const float x = -0.78f + i * 0.26f;
            p.Polygon(std::array<Vec2, 3>{{{x - 0.12f, 0.38f}, {x + 0.12f, 0.38f}, {x, -0.1f}}});
            Ink(p, fill, outline);
        }
        // The upper half of a circle around y 0.45 with radius 0.8. Its top at -0.35 clears the
        // tips of the teeth at -0.1.
        Band(p, fill, outline, 0.1f, [&] { p.Arc(0.0f, 0.45f, 0.8f, 180.0f, 360.0f); });
        break;
    // The coin ignores the fill: whatever colour the caller passes, it comes out in gold and dark
    // brass, and only the outline can be chosen.
    case Emblem::Coin:
        p.Circle(0.0f, 0.0f, 0.86f);
        p.FillRadial({-0.25f, -0.3f}, 1.1f, ArtPalette::Tint(ArtPalette::GOLD, 0.5f),
                     ArtPalette::BRASS_DARK, true);
        p.Stroke(outline, LINE);
        p.Circle(0.0f, 0.0f, 0.62f);
        p.Stroke(ArtPalette::BRASS_DARK, 0.06f);
        p.Star(0.0f, 0.03f, 0.4f, 0.17f, 5);
        p.Fill(ArtPalette::BRASS_DARK);
        break;
    case Emblem::Skull:
        p.Circle(0.0f, -0.2f, 0.7f);
        Ink(p, fill, outline);
        p.RoundedRectangle(-0.38f, 0.25f, 0.76f, 0.58f, 0.12f);
        Ink(p, fill, outline);
        // Eye sockets and nose are gathered into one path and filled once with ink, over both the
        // cranium and the jaw.
        p.Circle(-0.27f, -0.12f, 0.18f);
        p.Circle(0.27f, -0.12f, 0.18f);
        p.Polygon(std::array<Vec2, 3>{{{0.0f, 0.08f}, {0.1f, 0.26f}, {-0.1f, 0.26f}}});
        p.Fill(ArtPalette::INK);
        for (float x : {-0.2f, 0.0f, 0.2f})
        {
            p.MoveTo(x, 0.5f);
            p.LineTo(x, 0.8f);
        }
        p.Stroke(outline, 0.05f);
        break;
    case Emblem::Flame:
        p.MoveTo(0.05f, -0.95f);
        p.CurveTo(0.4f, -0.5f, 0.82f, -0.2f, 0.72f, 0.3f);
        p.CurveTo(0.64f, 0.75f, 0.3f, 0.93f, 0.0f, 0.93f);
        p.CurveTo(-0.3f, 0.93f, -0.64f, 0.75f, -0.72f, 0.3f);
        p.CurveTo(-0.78f, -0.05f, -0.5f, -0.25f, -0.35f, -0.6f);
        p.CurveTo(-0.2f, -0.35f, -0.05f, -0.35f, 0.05f, -0.95f);
        p.ClosePath();
        // The gradient runs from the base up to the tip, with the full fill at the base and a
        // slightly darker shade at the tip.
        p.FillLinear({0.0f, 0.9f}, {0.0f, -0.9f}, fill, ArtPalette::Shade(fill, 0.8f), true);
        p.Stroke(outline, LINE);
        // The inner flame is drawn in a smaller space of its own, and Restore ends that space. Its
        // tip lands at 0.38 - 0.95 * 0.55, about -0.14, well below the outer tip at -0.95. It has
        // no outline, so it reads as a glow.
        p.Save();
        p.Translate(0.0f, 0.38f);
        p.Scale(0.5f, 0.55f);
        p.MoveTo(0.0f, -0.95f);
        p.CurveTo(0.5f, -0.4f, 0.75f, 0.0f, 0.7f, 0.35f);
        p.CurveTo(0.6f, 0.8f, -0.6f, 0.8f, -0.7f, 0.35f);
        p.CurveTo(-0.75f, 0.0f, -0.5f, -0.4f, 0.0f, -0.95f);
        p.ClosePath();
        p.Fill(ArtPalette::Tint(fill, 0.7f));
        p.Restore();
        break;
    // The arms are drawn in two passes, first all of them wide in the outline colour, then all of
    // them narrow in the fill. Outlining arm by arm would lay dark edges across the centre, where
    // the six meet.
    case Emblem::Snowflake:
        for (const bool isFill : {false, true})
        {
            for (int i = 0; i < 6; ++i)
            {
                // Save and Restore undo only the turn, so each arm starts from the upright
                // position, while the lines already added stay in the path. The single stroke
                // after the loop depends on that.
                p.Save();
                p.Rotate(60.0f * i);
                p.MoveTo(0.0f, 0.0f);
                p.LineTo(0.0f, -0.9f);
                p.MoveTo(0.0f, -0.5f);
                p.LineTo(0.26f, -0.74f);
                p.MoveTo(0.0f, -0.5f);
                p.LineTo(-0.26f, -0.74f);
                p.Restore();
            }
            // The outline pass is 0.28 wide and the fill pass 0.12, which leaves a rim of LINE on
            // both sides, as Band does.
            p.Stroke(isFill ? fill : outline, isFill ? 0.12f : 0.12f + LINE * 2.0f);
        }
        break;
    case Emblem::Bolt:
        // The lower half is the upper half turned around, roughly: a long slope, a short step
        // inwards and a long slope to the point. The seven points must stay in this order, or the
        // edges would cross.
        p.Polygon(std::array<Vec2, 7>{{{0.18f, -0.95f},
                                       {-0.52f, 0.12f},
                                       {-0.04f, 0.12f},
                                       {-0.22f, 0.95f},
                                       {0.56f, -0.2f},
                                       {0.08f, -0.2f},
                                       {0.34f, -0.95f}}});
        Ink(p, fill, outline);
        break;
    // Both sides meet at the top and bottom points with mirrored control points. The gradient's
    // centre lies to the left, on the same side as the pale reflection.
    case Emblem::Drop:
        p.MoveTo(0.0f, -0.92f);
        p.CurveTo(0.15f, -0.55f, 0.66f, -0.05f, 0.63f, 0.3f);
        p.CurveTo(0.6f, 0.72f, 0.3f, 0.92f, 0.0f, 0.92f);
        p.CurveTo(-0.3f, 0.92f, -0.6f, 0.72f, -0.63f, 0.3f);
        p.CurveTo(-0.66f, -0.05f, -0.15f, -0.55f, 0.0f, -0.92f);
        p.ClosePath();
        p.FillRadial({-0.2f, 0.1f}, 0.9f, light, dark, true);
        p.Stroke(outline, LINE);
        p.Ellipse(-0.25f, 0.25f, 0.1f, 0.18f);
        p.Fill(Color{1.0f, 1.0f, 1.0f, 0.5f});
        break;
    case Emblem::Sun:
        p.Star(0.0f, 0.0f, 0.96f, 0.62f, 12);
        Ink(p, fill, outline);
        // The disc's radius of 0.48 stays inside the valleys between the rays at 0.62, so a ring
        // of the fill shows between the disc and the rays.
        p.Circle(0.0f, 0.0f, 0.48f);
        Ink(p, light, outline);
        break;
    case Emblem::Moon:
        // Two curves join the same end points, and the crescent is the space between them. At mid
        // height the outer one is at about -0.58 and the inner one at -0.24, so the moon is some
        // 0.34 thick. Pulling the inner control points left makes it thinner.
        p.MoveTo(0.15f, -0.9f);
        p.CurveTo(-0.8f, -0.78f, -0.85f, 0.75f, 0.15f, 0.9f);
        p.CurveTo(-0.35f, 0.55f, -0.4f, -0.55f, 0.15f, -0.9f);
        p.ClosePath();
        Ink(p, fill, outline);
        // The two little stars are filled together and get no outline, which would swallow shapes
        // this small.
        p.Star(0.5f, -0.3f, 0.2f, 0.08f, 4);
        p.Star(0.4f, 0.35f, 0.14f, 0.06f, 4);
        p.Fill(light);
        break;
    // The curve starts and ends at the bottom point and passes the notch at (0, -0.45) halfway.
    // The two halves mirror each other, so an edit on one side has to be repeated on the other.
    case Emblem::Heart:
        p.MoveTo(0.0f, 0.86f);
        p.CurveTo(-0.9f, 0.2f, -0.96f, -0.55f, -0.48f, -0.76f);
        p.CurveTo(-0.2f, -0.86f, -0.02f, -0.66f, 0.0f, -0.45f);
        p.CurveTo(0.02f, -0.66f, 0.2f, -0.86f, 0.48f, -0.76f);
        p.CurveTo(0.96f, -0.55f, 0.9f, 0.2f, 0.0f, 0.86f);
        p.ClosePath();
        p.FillRadial({-0.3f, -0.4f}, 1.2f, light, dark, true);
        p.Stroke(outline, LINE);
        break;
    case Emblem::Claw:
        for (float dx : {-0.45f, 0.0f, 0.45f})
        {
            // Each mark is a band of its own. They stand 0.45 apart and are 0.30 wide with their
            // rims, so none covers its neighbour. The lambda refers to dx, which is still alive
            // because Band calls it before returning.
            Band(p, fill, outline, 0.14f,
                 [&]
                 {
                     p.MoveTo(dx + 0.28f, -0.85f);
                     p.CurveTo(dx + 0.12f, -0.3f, dx - 0.05f, 0.3f, dx - 0.3f, 0.85f);
                 });
        }
        break;
    case Emblem::Arrow:
        p.Save();
        p.Rotate(45.0f);
        p.Rectangle(-0.05f, -0.6f, 0.1f, 1.42f);
        Ink(p, ArtPalette::WOOD, outline);
        p.Polygon(std::array<Vec2, 3>{{{0.0f, -0.98f}, {0.26f, -0.55f}, {-0.26f, -0.55f}}});
        Ink(p, fill, outline);
        // The two feathers share the edge along the shaft and are inked as one path. They are
        // always the attack red; the fill colours just the arrowhead.
        p.Polygon(
            std::array<Vec2, 4>{{{0.0f, 0.5f}, {0.26f, 0.38f}, {0.26f, 0.8f}, {0.0f, 0.92f}}});
        p.Polygon(
            std::array<Vec2, 4>{{{0.0f, 0.5f}, {-0.26f, 0.38f}, {-0.26f, 0.8f}, {0.0f, 0.92f}}});
        Ink(p, ArtPalette::ATTACK, outline);
        p.Restore();
        break;
    // The white of the eye and the pupil have fixed colours, so the fill is the colour of the
    // iris.
    case Emblem::Eye:
        p.MoveTo(-0.92f, 0.0f);
        p.CurveTo(-0.4f, -0.62f, 0.4f, -0.62f, 0.92f, 0.0f);
        p.CurveTo(0.4f, 0.62f, -0.4f, 0.62f, -0.92f, 0.0f);
        p.ClosePath();
        Ink(p, ArtPalette::BONE, outline);
        p.Circle(0.0f, 0.0f, 0.34f);
        Ink(p, fill, outline);
        p.Circle(0.0f, 0.0f, 0.14f);
        p.Fill(ArtPalette::INK);
        break;
    case Emblem::Leaf:
        p.MoveTo(0.0f, -0.92f);
        p.CurveTo(0.82f, -0.5f, 0.72f, 0.5f, 0.0f, 0.92f);
        p.CurveTo(-0.72f, 0.5f, -0.82f, -0.5f, 0.0f, -0.92f);
        p.ClosePath();
        p.FillLinear({-0.6f, -0.6f}, {0.6f, 0.6f}, light, dark, true);
        p.Stroke(outline, LINE);
        // The midrib and its two side veins are separate lines in one path, stroked once in a dark
        // shade of the leaf's own colour.
        p.MoveTo(0.0f, -0.7f);
        p.LineTo(0.0f, 0.85f);
        p.MoveTo(0.0f, -0.1f);
        p.LineTo(0.35f, -0.4f);
        p.MoveTo(0.0f, 0.3f);
        p.LineTo(-0.35f, 0.0f);
        p.Stroke(ArtPalette::Shade(fill, 0.45f), 0.05f);
        break;
    // Shaft and teeth go through one Band call, so their joints show no outline between them. The
    // round grip is painted afterwards over the shaft's start, and the hole in it is a dot of ink,
    // not a real opening.
    case Emblem::Key:
        Band(p, fill, outline, 0.14f,
             [&]
             {
                 p.MoveTo(-0.2f, -0.2f);
                 p.LineTo(0.72f, 0.72f);
                 p.MoveTo(0.45f, 0.45f);
                 p.LineTo(0.25f, 0.65f);
                 p.MoveTo(0.62f, 0.62f);
                 p.LineTo(0.42f, 0.82f);
             });
        p.Circle(-0.45f, -0.45f, 0.33f);
        Ink(p, fill, outline);
        p.Circle(-0.45f, -0.45f, 0.12f);
        p.Fill(ArtPalette::INK);
        break;
    case Emblem::Note:
        // Both stems and the beam are one unbroken line. The note heads come after it and cover
        // the lower ends of the stems.
        Band(p, fill, outline, 0.1f,
             [&]
             {
                 p.MoveTo(-0.3f, 0.5f);
                 p.LineTo(-0.3f, -0.7f);
                 p.LineTo(0.6f, -0.85f);
                 p.LineTo(0.6f, 0.35f);
             });
        p.Ellipse(-0.5f, 0.55f, 0.26f, 0.2f);
        p.Ellipse(0.4f, 0.4f, 0.26f, 0.2f);
        Ink(p, fill, outline);
        break;
    // The crown itself is always gold and brass; the fill goes to the three small gems on its rim
    // and nowhere else.
    case Emblem::Crown:
        p.Polygon(std::array<Vec2, 7>{{{-0.86f, 0.58f},
                                       {-0.86f, -0.45f},
                                       {-0.45f, 0.0f},
                                       {0.0f, -0.78f},
                                       {0.45f, 0.0f},
                                       {0.86f, -0.45f},
                                       {0.86f, 0.58f}}});
        p.FillLinear({0.0f, -0.8f}, {0.0f, 0.6f}, ArtPalette::Tint(ArtPalette::GOLD, 0.3f),
                     ArtPalette::BRASS, true);
        p.Stroke(outline, LINE);
        // The rim ends at 0.58, level with the crown's lower points, and its middle at 0.47 is
        // where the gems sit.
        p.Rectangle(-0.86f, 0.36f, 1.72f, 0.22f);
        Ink(p, ArtPalette::BRASS, outline);
        for (float x : {-0.45f, 0.0f, 0.45f})
        {
            p.Circle(x, 0.47f, 0.08f);
        }
        p.Fill(fill);
        break;
    case Emblem::Star:
        p.Star(0.0f, 0.05f, 0.94f, 0.42f, 5);
        p.FillRadial({0.0f, -0.1f}, 0.9f, light, fill, true);
        p.Stroke(outline, LINE);
        break;
    case Emblem::Wind:
        for (int i = 0; i < 3; ++i)
        {
            // The gusts lie at -0.5, -0.05 and 0.4. The odd index shortens the middle one, so the
            // reaches are 0.55, 0.30 and 0.55. Each ends in a curl that turns back 0.32 higher,
            // less than the 0.45 between gusts, so it stays short of the line above.
            const float y = -0.5f + i * 0.45f;
            const float reach = 0.55f - (i % 2) * 0.25f;
            Band(p, fill, outline, 0.12f,
                 [&]
                 {
                     p.MoveTo(-0.88f, y);
                     p.LineTo(reach, y);
                     p.CurveTo(reach + 0.35f, y, reach + 0.35f, y - 0.35f, reach + 0.05f,
                               y - 0.32f);
                 });
        }
        break;
    case Emblem::Hourglass:
        p.Polygon(std::array<Vec2, 6>{{{-0.6f, -0.78f},
                                       {0.6f, -0.78f},
                                       {0.1f, 0.0f},
                                       {0.6f, 0.78f},
                                       {-0.6f, 0.78f},
                                       {-0.1f, 0.0f}}});
        Ink(p, ArtPalette::Tint(ArtPalette::ICE, 0.6f), outline);
        // The sand is two triangles in one path: a heap at the bottom and the rest above the neck.
        // It takes the fill, while the glass stays pale ice and the end plates wood.
        p.Polygon(std::array<Vec2, 3>{{{-0.4f, 0.74f}, {0.4f, 0.74f}, {0.0f, 0.25f}}});
        p.Polygon(std::array<Vec2, 3>{{{-0.3f, -0.5f}, {0.3f, -0.5f}, {0.0f, -0.1f}}});
        p.Fill(fill);
        // The values are the upper edges of the two plates. The first ends at -0.78, where the
        // glass begins, and the second starts at 0.78, where it ends.
        for (float y : {-0.95f, 0.78f})
        {
            p.RoundedRectangle(-0.75f, y, 1.5f, 0.17f, 0.05f);
            Ink(p, ArtPalette::WOOD, outline);
        }
        break;
    case Emblem::Scythe:
        Band(p, ArtPalette::WOOD, outline, 0.12f,
             [&]
             {
                 p.MoveTo(-0.45f, 0.92f);
                 p.CurveTo(-0.1f, 0.3f, 0.1f, -0.3f, 0.25f, -0.85f);
             });
        // The blade starts at the very point where the handle's curve ends, so the two have to be
        // moved together. It is painted second and covers the handle's tip.
        p.MoveTo(0.25f, -0.85f);
        p.CurveTo(-0.4f, -0.98f, -0.85f, -0.62f, -0.92f, -0.18f);
        p.CurveTo(-0.6f, -0.52f, -0.2f, -0.62f, 0.22f, -0.6f);
        p.ClosePath();
        Ink(p, fill, outline);
        break;
    case Emblem::Paw:
        p.Ellipse(0.0f, 0.38f, 0.46f, 0.4f);
        Ink(p, fill, outline);
        // The four toes are mirrored in pairs, and each is inked by itself after the pad.
        for (const auto& [x, y] : std::array<std::pair<float, float>, 4>{
                 {{-0.6f, -0.18f}, {-0.22f, -0.52f}, {0.22f, -0.52f}, {0.6f, -0.18f}}})
        {
            p.Ellipse(x, y, 0.18f, 0.23f);
            Ink(p, fill, outline);
        }
        break;
    case Emblem::Spiral:
        for (const bool isFill : {false, true})
        {
            // Sixty steps of 12 degrees make 720 degrees, two full turns. As with the snowflake,
            // the whole line is laid once as the outline and once as the fill, so the rim never
            // cuts into the coil.
            for (int step = 0; step <= 60; ++step)
            {
                const double angle = step * 12.0 * std::numbers::pi / 180.0;
                // The divisor is larger than the last step so that the line stops before the
                // centre, at a radius of about 0.08. One turn of 30 steps loses about 0.41, more
                // than the 0.28 of the outlined line, so the coils stay apart.
                const double radius = 0.9 * (1.0 - step / 66.0);
                const float x = static_cast<float>(radius * std::cos(angle));
                const float y = static_cast<float>(radius * std::sin(angle));
                // The first point must open the line; a LineTo there would have no proper start.
                step == 0 ? p.MoveTo(x, y) : p.LineTo(x, y);
            }
            p.Stroke(isFill ? fill : outline, isFill ? 0.12f : 0.12f + LINE * 2.0f);
        }
        break;
    case Emblem::Bone:
        p.Save();
        p.Rotate(45.0f);
        p.Rectangle(-0.13f, -0.62f, 0.26f, 1.24f);
        for (const auto& [x, y] : std::array<std::pair<float, float>, 4>{
                 {{-0.16f, -0.7f}, {0.16f, -0.7f}, {-0.16f, 0.7f}, {0.16f, 0.7f}}})
        {
            p.Circle(x, y, 0.2f);
        }
        // Shaft and knobs are inked as one path, which also strokes the edges where they overlap.
        // The shaft is then filled once more without an outline to wipe out the lines that cross
        // it.
        Ink(p, fill, outline);
        p.Rectangle(-0.13f, -0.62f, 0.26f, 1.24f);
        p.Fill(fill);
        p.Restore();
        break;
    }
}

// Text to look for in a name and the emblem it stands for. The search is case sensitive, so
// entries are in lower case, and a word stem such as "incinerat" catches several endings.
struct Keyword
{
    std::string_view text;
    Emblem emblem;
};

// Earlier keywords win: "ice_pick" is frost, "bone_dagger" a dagger.
constexpr Keyword KEYWORDS[] = {
    Keyword{"fire", Emblem::Flame},
    Keyword{"flame", Emblem::Flame},
    Keyword{"pyro", Emblem::Flame},
    Keyword{"burn", Emblem::Flame},
    Keyword{"scorch", Emblem::Flame},
    Keyword{"incinerat", Emblem::Flame},
    Keyword{"char", Emblem::Flame},
    Keyword{"match", Emblem::Flame},
    Keyword{"torch", Emblem::Flame},
    Keyword{"salamander", Emblem::Flame},
    Keyword{"dragon", Emblem::Flame},
    Keyword{"blast", Emblem::Flame},
    Keyword{"ice", Emblem::Snowflake},
    Keyword{"frost", Emblem::Snowflake},
    Keyword{"frozen", Emblem::Snowflake},
    Keyword{"snow", Emblem::Snowflake},
    Keyword{"blizzard", Emblem::Snowflake},
    Keyword{"chill", Emblem::Snowflake},
    Keyword{"lightning", Emblem::Bolt},
    Keyword{"zap", Emblem::Bolt},
    Keyword{"bolt", Emblem::Bolt},
    Keyword{"storm", Emblem::Bolt},
    Keyword{"quick", Emblem::Bolt},
    Keyword{"rush", Emblem::Bolt},
    Keyword{"jumpstart", Emblem::Bolt},
    Keyword{"radi", Emblem::Bolt},
    Keyword{"atomic", Emblem::Bolt},
    Keyword{"potion", Emblem::Potion},
    Keyword{"flask", Emblem::Potion},
    Keyword{"moonshine", Emblem::Potion},
    Keyword{"brew", Emblem::Potion},
    Keyword{"alchem", Emblem::Potion},
    Keyword{"grail", Emblem::Potion},
    Keyword{"djinn", Emblem::Potion},
    Keyword{"pickled", Emblem::Potion},
    Keyword{"poison", Emblem::Drop},
    Keyword{"toxic", Emblem::Drop},
    Keyword{"plague", Emblem::Drop},
    Keyword{"venom", Emblem::Drop},
    Keyword{"globb", Emblem::Drop},
    Keyword{"corro", Emblem::Drop},
    Keyword{"bleed", Emblem::Drop},
    Keyword{"blood", Emblem::Drop},
    Keyword{"hemorrhage", Emblem::Drop},
    Keyword{"leech", Emblem::Drop},
    Keyword{"sip", Emblem::Drop},
    Keyword{"thirst", Emblem::Drop},
    Keyword{"vampir", Emblem::Drop},
    Keyword{"slime", Emblem::Drop},
    Keyword{"dagger", Emblem::Dagger},
    Keyword{"knife", Emblem::Dagger},
    Keyword{"kris", Emblem::Dagger},
    Keyword{"stab", Emblem::Dagger},
    Keyword{"sai", Emblem::Dagger},
    Keyword{"needle", Emblem::Dagger},
    Keyword{"backstab", Emblem::Dagger},
    Keyword{"shuriken", Emblem::Star},
    Keyword{"tooth", Emblem::Claw},
    Keyword{"fang", Emblem::Claw},
    Keyword{"talon", Emblem::Claw},
    Keyword{"claw", Emblem::Claw},
    Keyword{"swipe", Emblem::Claw},
    Keyword{"bite", Emblem::Claw},
    Keyword{"shredder", Emblem::Claw},
    Keyword{"slash", Emblem::Claw},
    Keyword{"eviscerat", Emblem::Claw},
    Keyword{"cleave", Emblem::Axe},
    Keyword{"axe", Emblem::Axe},
    Keyword{"hatchet", Emblem::Axe},
    Keyword{"scythe", Emblem::Scythe},
    Keyword{"sickle", Emblem::Scythe},
    Keyword{"reap", Emblem::Scythe},
    Keyword{"harvest", Emblem::Scythe},
    Keyword{"razor", Emblem::Scythe},
    Keyword{"cull", Emblem::Scythe},
    Keyword{"hammer", Emblem::Hammer},
    Keyword{"maul", Emblem::Hammer},
    Keyword{"megaton", Emblem::Hammer},
    Keyword{"smash", Emblem::Hammer},
    Keyword{"crush", Emblem::Hammer},
    Keyword{"club", Emblem::Mace},
    Keyword{"mace", Emblem::Mace},
    Keyword{"blackjack", Emblem::Mace},
    Keyword{"whack", Emblem::Mace},
    Keyword{"clobber", Emblem::Mace},
    Keyword{"knockout", Emblem::Fist},
    Keyword{"crossbow", Emblem::Crossbow},
    Keyword{"gun", Emblem::Crossbow},
    Keyword{"rifle", Emblem::Crossbow},
    Keyword{"musket", Emblem::Crossbow},
    Keyword{"bayonet", Emblem::Crossbow},
    Keyword{"bow", Emblem::Bow},
    Keyword{"quiver", Emblem::Arrow},
    Keyword{"shot", Emblem::Arrow},
    Keyword{"aim", Emblem::Arrow},
    Keyword{"volley", Emblem::Arrow},
    Keyword{"pinning", Emblem::Arrow},
    Keyword{"sniper", Emblem::Arrow},
    Keyword{"sharpshooter", Emblem::Arrow},
    Keyword{"ranger", Emblem::Arrow},
    Keyword{"staff", Emblem::Staff},
    Keyword{"rod", Emblem::Staff},
    Keyword{"broom", Emblem::Staff},
    Keyword{"wand", Emblem::Staff},
    Keyword{"shield", Emblem::Shield},
    Keyword{"block", Emblem::Shield},
    Keyword{"guard", Emblem::Shield},
    Keyword{"bulwark", Emblem::Shield},
    Keyword{"parry", Emblem::Shield},
    Keyword{"stance", Emblem::Shield},
    Keyword{"defen", Emblem::Shield},
    Keyword{"armor_up", Emblem::Shield},
    Keyword{"resilient", Emblem::Shield},
    Keyword{"taunt", Emblem::Shield},
    Keyword{"helm", Emblem::Helm},
    Keyword{"headband", Emblem::Helm},
    Keyword{"visor", Emblem::Eye},
    Keyword{"cap", Emblem::Hat},
    Keyword{"hat", Emblem::Hat},
    Keyword{"chapeau", Emblem::Hat},
    Keyword{"copotain", Emblem::Hat},
    Keyword{"crown", Emblem::Crown},
    Keyword{"king", Emblem::Crown},
    Keyword{"queen", Emblem::Crown},
    Keyword{"royal", Emblem::Crown},
    Keyword{"lord", Emblem::Crown},
    Keyword{"privileged", Emblem::Crown},
    Keyword{"champion", Emblem::Crown},
    Keyword{"armor", Emblem::Armor},
    Keyword{"mail", Emblem::Armor},
    Keyword{"plate", Emblem::Armor},
    Keyword{"cuirass", Emblem::Armor},
    Keyword{"skin", Emblem::Armor},
    Keyword{"hide", Emblem::Armor},
    Keyword{"pelt", Emblem::Armor},
    Keyword{"robe", Emblem::Robe},
    Keyword{"mantle", Emblem::Robe},
    Keyword{"tunic", Emblem::Robe},
    Keyword{"parka", Emblem::Robe},
    Keyword{"cloak", Emblem::Robe},
    Keyword{"acolyte", Emblem::Robe},
    Keyword{"priest", Emblem::Robe},
    Keyword{"boot", Emblem::Boot},
    Keyword{"shoe", Emblem::Boot},
    Keyword{"slipper", Emblem::Boot},
    Keyword{"dodge", Emblem::Boot},
    Keyword{"disengage", Emblem::Boot},
    Keyword{"flip", Emblem::Boot},
    Keyword{"glove", Emblem::Fist},
    Keyword{"gauntlet", Emblem::Fist},
    Keyword{"knuckle", Emblem::Fist},
    Keyword{"bracer", Emblem::Fist},
    Keyword{"hand", Emblem::Fist},
    Keyword{"punch", Emblem::Fist},
    Keyword{"slam", Emblem::Fist},
    Keyword{"flex", Emblem::Fist},
    Keyword{"brawl", Emblem::Fist},
    Keyword{"martial", Emblem::Fist},
    Keyword{"berserk", Emblem::Fist},
    Keyword{"rage", Emblem::Fist},
    Keyword{"frenzy", Emblem::Fist},
    Keyword{"might", Emblem::Fist},
    Keyword{"strength", Emblem::Fist},
    Keyword{"tough", Emblem::Fist},
    Keyword{"stout", Emblem::Fist},
    Keyword{"strudy", Emblem::Shield},
    Keyword{"book", Emblem::Book},
    Keyword{"tome", Emblem::Book},
    Keyword{"opus", Emblem::Book},
    Keyword{"notes", Emblem::Book},
    Keyword{"intelligent", Emblem::Book},
    Keyword{"arcan", Emblem::Book},
    Keyword{"archmage", Emblem::Book},
    Keyword{"ring", Emblem::Ring},
    Keyword{"amulet", Emblem::Ring},
    Keyword{"charm", Emblem::Ring},
    Keyword{"necklace", Emblem::Ring},
    Keyword{"rosary", Emblem::Ring},
    Keyword{"coil", Emblem::Ring},
    Keyword{"hook", Emblem::Ring},
    Keyword{"stone", Emblem::Ring},
    Keyword{"mask", Emblem::Mask},
    Keyword{"eyepatch", Emblem::Mask},
    Keyword{"jester", Emblem::Mask},
    Keyword{"misift", Emblem::Mask},
    Keyword{"chest", Emblem::Chest},
    Keyword{"lockbox", Emblem::Chest},
    Keyword{"kit", Emblem::Chest},
    Keyword{"can", Emblem::Chest},
    Keyword{"gift", Emblem::Chest},
    Keyword{"pack", Emblem::Chest},
    Keyword{"heist", Emblem::Chest},
    Keyword{"trap", Emblem::Trap},
    Keyword{"jaw", Emblem::Trap},
    Keyword{"coin", Emblem::Coin},
    Keyword{"gold", Emblem::Coin},
    Keyword{"greed", Emblem::Coin},
    Keyword{"rich", Emblem::Coin},
    Keyword{"money", Emblem::Coin},
    Keyword{"bounty", Emblem::Coin},
    Keyword{"bribe", Emblem::Coin},
    Keyword{"counterfeit", Emblem::Coin},
    Keyword{"pickpocket", Emblem::Coin},
    Keyword{"beggar", Emblem::Coin},
    Keyword{"thief", Emblem::Coin},
    Keyword{"steal", Emblem::Coin},
    Keyword{"ace", Emblem::Coin},
    Keyword{"skull", Emblem::Skull},
    Keyword{"death", Emblem::Skull},
    Keyword{"doom", Emblem::Hourglass},
    Keyword{"tomb", Emblem::Skull},
    Keyword{"necro", Emblem::Skull},
    Keyword{"skelet", Emblem::Skull},
    Keyword{"mori", Emblem::Skull},
    Keyword{"execute", Emblem::Skull},
    Keyword{"slay", Emblem::Skull},
    Keyword{"cannibal", Emblem::Skull},
    Keyword{"ghost", Emblem::Skull},
    Keyword{"bone", Emblem::Bone},
    Keyword{"rattle", Emblem::Bone},
    Keyword{"devour", Emblem::Bone},
    Keyword{"shadow", Emblem::Moon},
    Keyword{"dark", Emblem::Moon},
    Keyword{"soul", Emblem::Moon},
    Keyword{"curse", Emblem::Moon},
    Keyword{"omen", Emblem::Moon},
    Keyword{"fear", Emblem::Moon},
    Keyword{"abyss", Emblem::Moon},
    Keyword{"demon", Emblem::Moon},
    Keyword{"hell", Emblem::Moon},
    Keyword{"renounce", Emblem::Moon},
    Keyword{"corrupt", Emblem::Moon},
    Keyword{"ritual", Emblem::Moon},
    Keyword{"sinister", Emblem::Moon},
    Keyword{"tempt", Emblem::Moon},
    Keyword{"voodoo", Emblem::Moon},
    Keyword{"puppet", Emblem::Moon},
    Keyword{"holy", Emblem::Sun},
    Keyword{"bless", Emblem::Sun},
    Keyword{"light", Emblem::Sun},
    Keyword{"smite", Emblem::Sun},
    Keyword{"sun", Emblem::Sun},
    Keyword{"dawn", Emblem::Sun},
    Keyword{"celestial", Emblem::Sun},
    Keyword{"seraph", Emblem::Sun},
    Keyword{"sacred", Emblem::Sun},
    Keyword{"pure", Emblem::Sun},
    Keyword{"crusader", Emblem::Sun},
    Keyword{"devot", Emblem::Sun},
    Keyword{"exorcism", Emblem::Sun},
    Keyword{"penance", Emblem::Sun},
    Keyword{"judg", Emblem::Sun},
    Keyword{"judc", Emblem::Sun},
    Keyword{"ascend", Emblem::Sun},
    Keyword{"enlighten", Emblem::Sun},
    Keyword{"prayer", Emblem::Sun},
    Keyword{"symbol", Emblem::Sun},
    Keyword{"heal", Emblem::Heart},
    Keyword{"health", Emblem::Heart},
    Keyword{"regenerat", Emblem::Heart},
    Keyword{"rejuvenat", Emblem::Heart},
    Keyword{"restore", Emblem::Heart},
    Keyword{"hearty", Emblem::Heart},
    Keyword{"heart", Emblem::Heart},
    Keyword{"vampire", Emblem::Heart},
    Keyword{"survivor", Emblem::Heart},
    Keyword{"peace", Emblem::Heart},
    Keyword{"pacifism", Emblem::Heart},
    Keyword{"wish", Emblem::Star},
    Keyword{"lamp", Emblem::Star},
    Keyword{"eye", Emblem::Eye},
    Keyword{"seek", Emblem::Eye},
    Keyword{"scout", Emblem::Eye},
    Keyword{"binocular", Emblem::Eye},
    Keyword{"vigilance", Emblem::Eye},
    Keyword{"marked", Emblem::Eye},
    Keyword{"weak_spot", Emblem::Eye},
    Keyword{"oracle", Emblem::Eye},
    Keyword{"leaf", Emblem::Leaf},
    Keyword{"vine", Emblem::Leaf},
    Keyword{"tree", Emblem::Leaf},
    Keyword{"forest", Emblem::Leaf},
    Keyword{"bramble", Emblem::Leaf},
    Keyword{"wildflower", Emblem::Leaf},
    Keyword{"amanita", Emblem::Leaf},
    Keyword{"treant", Emblem::Leaf},
    Keyword{"campout", Emblem::Leaf},
    Keyword{"key", Emblem::Key},
    Keyword{"crowbar", Emblem::Key},
    Keyword{"tinker", Emblem::Key},
    Keyword{"scrap", Emblem::Key},
    Keyword{"salvage", Emblem::Key},
    Keyword{"miner", Emblem::Key},
    Keyword{"shovel", Emblem::Key},
    Keyword{"drum", Emblem::Note},
    Keyword{"bell", Emblem::Note},
    Keyword{"song", Emblem::Note},
    Keyword{"poet", Emblem::Note},
    Keyword{"boast", Emblem::Note},
    Keyword{"hellfone", Emblem::Note},
    Keyword{"scream", Emblem::Note},
    Keyword{"roar", Emblem::Note},
    Keyword{"party", Emblem::Note},
    Keyword{"gust", Emblem::Wind},
    Keyword{"wind", Emblem::Wind},
    Keyword{"dive", Emblem::Wind},
    Keyword{"flying", Emblem::Wind},
    Keyword{"hourglass", Emblem::Hourglass},
    Keyword{"stupid", Emblem::Hourglass},
    Keyword{"sleep", Emblem::Hourglass},
    Keyword{"meditat", Emblem::Hourglass},
    Keyword{"silence", Emblem::Hourglass},
    Keyword{"cautious", Emblem::Hourglass},
    Keyword{"pet", Emblem::Paw},
    Keyword{"beast", Emblem::Paw},
    Keyword{"bear", Emblem::Paw},
    Keyword{"hound", Emblem::Paw},
    Keyword{"lion", Emblem::Paw},
    Keyword{"cat", Emblem::Paw},
    Keyword{"jackal", Emblem::Paw},
    Keyword{"pounce", Emblem::Paw},
    Keyword{"trample", Emblem::Paw},
    Keyword{"serpent", Emblem::Paw},
    Keyword{"hornet", Emblem::Paw},
    Keyword{"longbow", Emblem::Bow},
    Keyword{"hippo", Emblem::Paw},
    Keyword{"goat", Emblem::Axe},
    Keyword{"monkey", Emblem::Paw},
    Keyword{"bat", Emblem::Paw},
    Keyword{"deer", Emblem::Paw},
    Keyword{"wildcat", Emblem::Paw},
    Keyword{"side", Emblem::Paw},
    Keyword{"bond", Emblem::Paw},
    Keyword{"teleport", Emblem::Spiral},
    Keyword{"vanish", Emblem::Spiral},
    Keyword{"stealth", Emblem::Spiral},
    Keyword{"sneak", Emblem::Spiral},
    Keyword{"swap", Emblem::Spiral},
    Keyword{"sleight", Emblem::Spiral},
    Keyword{"false", Emblem::Spiral},
    Keyword{"distract", Emblem::Spiral},
    Keyword{"lure", Emblem::Spiral},
    Keyword{"unidentified", Emblem::Spiral},
    Keyword{"transmog", Emblem::Potion},
    Keyword{"unicorn", Emblem::Potion},
    Keyword{"yellow", Emblem::Potion},
    Keyword{"mana", Emblem::Star},
    Keyword{"magic", Emblem::Star},
    Keyword{"element", Emblem::Star},
    Keyword{"mystic", Emblem::Dagger},
    Keyword{"runes", Emblem::Book},
    Keyword{"rune", Emblem::Sword},
    Keyword{"tentacle", Emblem::Claw},
    Keyword{"sword", Emblem::Sword},
    Keyword{"blade", Emblem::Sword},
    Keyword{"claymore", Emblem::Sword},
    Keyword{"katana", Emblem::Sword},
    Keyword{"rapier", Emblem::Sword},
    Keyword{"kladenets", Emblem::Sword},
    Keyword{"sharur", Emblem::Mace},
    Keyword{"spear", Emblem::Arrow},
    Keyword{"pick", Emblem::Axe},
    Keyword{"lionguard", Emblem::Shield},
    Keyword{"weapon", Emblem::Sword},
    Keyword{"fencer", Emblem::Sword},
    Keyword{"sharpen", Emblem::Sword},
    Keyword{"thrust", Emblem::Sword},
    Keyword{"swing", Emblem::Sword},
    Keyword{"veteran", Emblem::Sword},
    Keyword{"warmonger", Emblem::Sword},
    Keyword{"battle", Emblem::Sword},
    Keyword{"charge", Emblem::Arrow},
    Keyword{"hamstring", Emblem::Dagger},
    Keyword{"golem", Emblem::Chest},
    Keyword{"stairs", Emblem::Key},
    Keyword{"giant", Emblem::Hammer},
    Keyword{"goliath", Emblem::Hammer},
    Keyword{"intimidat", Emblem::Skull},
    Keyword{"savage", Emblem::Claw},
    Keyword{"riffraff", Emblem::Fist},
    Keyword{"anarch", Emblem::Flame},
    Keyword{"street", Emblem::Dagger},
    Keyword{"bandit", Emblem::Dagger},
    Keyword{"adventur", Emblem::Boot},
    Keyword{"balanced", Emblem::Star},
    Keyword{"valiant", Emblem::Shield},
    Keyword{"one_armed", Emblem::Fist},
    Keyword{"ninja", Emblem::Star},
    Keyword{"dancer", Emblem::Dagger},
    Keyword{"hidden", Emblem::Dagger},
    Keyword{"link", Emblem::Ring},
    Keyword{"feast", Emblem::Bone},
    Keyword{"enfeeble", Emblem::Hourglass},
    Keyword{"weakness", Emblem::Hourglass},
    Keyword{"tongues", Emblem::Moon},
    Keyword{"call", Emblem::Moon},
    Keyword{"perserverance", Emblem::Shield},
    Keyword{"martyr", Emblem::Heart},
    Keyword{"blind", Emblem::Sun},
    Keyword{"plenty", Emblem::Coin},
    Keyword{"fury", Emblem::Fist},
    Keyword{"train", Emblem::Paw},
    Keyword{"suppress", Emblem::Arrow},
    Keyword{"reload", Emblem::Arrow},
    Keyword{"shake", Emblem::Wind},
    Keyword{"tier", Emblem::Star},
    Keyword{"minion", Emblem::Skull},
    Keyword{"retaliat", Emblem::Shield},
    Keyword{"disintegrat", Emblem::Bolt},
    Keyword{"destruction", Emblem::Flame},
    Keyword{"shatter", Emblem::Snowflake},
    Keyword{"warm", Emblem::Flame},
    Keyword{"absorb", Emblem::Drop},
    Keyword{"spider", Emblem::Paw},
    Keyword{"wound", Emblem::Drop},
    Keyword{"vulnerable", Emblem::Sword},
    Keyword{"icearmor", Emblem::Snowflake},
    Keyword{"tombstone", Emblem::Skull},
    Keyword{"chainmail", Emblem::Armor},
    Keyword{"bodyslam", Emblem::Fist},
    Keyword{"omens", Emblem::Moon},
    Keyword{"vines", Emblem::Leaf},
    Keyword{"cowbell", Emblem::Note},
    Keyword{"warsong", Emblem::Note},
    Keyword{"lions", Emblem::Paw},
    Keyword{"bear_trap", Emblem::Trap},
};

} // namespace

void Emblems::Draw(engine::Painter& painter, Emblem emblem, engine::Vec2 centre, float side,
                   engine::Color fill, engine::Color outline)
{
    // Half the side is one unit, so -1 to 1 covers the square. With centre (96, 96) and side 128
    // the scale is 64, and the emblem runs from 32 to 160. Outlines grow along with it: LINE
    // becomes 5.12. Save and Restore keep the change from reaching the caller's later drawing.
    painter.Save();
    painter.Translate(centre.x, centre.y);
    painter.Scale(side / 2.0f, side / 2.0f);
    // Without this, lines the caller had left in the path would be filled together with the
    // emblem's first part. The second call leaves the caller an empty path in turn.
    painter.NewPath();
    DrawShape(painter, emblem, fill, outline);
    painter.NewPath();
    painter.Restore();
}

// Tries each keyword and keeps the best match so far, with Star as the answer for an empty name or
// one that holds no keyword. The order of the table would matter only for two entries with the
// same text, where the earlier one stays.
Emblem Emblems::ForName(std::string_view name)
{
    const auto isSeparator = [](char c) { return c == '_' || c == '-'; };
    // npos is the largest value of its type, so the first accepted match is always earlier than it
    // and no separate flag is needed.
    std::size_t bestAt = std::string_view::npos;
    std::size_t bestLength = 0;
    Emblem best = Emblem::Star;
    // The keyword found first in the name wins ("fire_sword" is fire, "sword_of_fire" a sword),
    // and at the same place the longer one ("lightning" over "light"). Short keywords count
    // only as whole words, so "apprentice" holds no ice and "charge" no char.
    for (const Keyword& keyword : KEYWORDS)
    {
        // Walks through all places where the keyword occurs, because an early one may be refused
        // and a later one count: in "apprentice_ice" the "ice" at 7 is inside a word, but the one
        // at 11 stands alone.
        for (std::size_t at = name.find(keyword.text); at != std::string_view::npos;
             at = name.find(keyword.text, at + 1))
        {
            const std::size_t end = at + keyword.text.size();
            // A whole word is bounded on each side by an end of the name, an underscore or a
            // hyphen. A space does not count as a boundary. The checks for the ends come first, so
            // no character outside the name is read.
            const bool isWholeWord = (at == 0 || isSeparator(name[at - 1])) &&
                                     (end == name.size() || isSeparator(name[end]));
            // The limit is five characters: "storm" is found anywhere, even inside a longer word,
            // while "ice" and "bear" need to stand alone.
            if (keyword.text.size() < 5 && !isWholeWord)
            {
                continue;
            }
            // For "bear_trap", "bear" matches at 0 with length 4 and the full "bear_trap" at 0
            // with length 9, so the longer one wins and gives Trap. The plain "trap" at 5 starts
            // too late to compete.
            if (at < bestAt || (at == bestAt && keyword.text.size() > bestLength))
            {
                bestAt = at;
                bestLength = keyword.text.size();
                best = keyword.emblem;
            }
            // Later places of the same keyword cannot beat the one just compared, since an earlier
            // start always wins.
            break;
        }
    }
    return best;
}

// Gives the fill for pictures that show an emblem in its usual colours. Where the drawing uses
// fixed colours for its main parts, this tints just the accent, such as the gem of a ring or the
// orb of a staff.
engine::Color Emblems::NaturalColor(Emblem emblem)
{
    switch (emblem)
    {
    case Emblem::Sword:
    case Emblem::Dagger:
    case Emblem::Axe:
    case Emblem::Hammer:
    case Emblem::Mace:
    case Emblem::Shield:
    case Emblem::Helm:
    case Emblem::Armor:
    case Emblem::Trap:
    case Emblem::Scythe:
    case Emblem::Key:
        return ArtPalette::STEEL;
    case Emblem::Crossbow:
    case Emblem::Bow:
        return ArtPalette::STEEL_DARK;
    case Emblem::Coin:
    case Emblem::Crown:
    case Emblem::Ring:
    case Emblem::Note:
        return ArtPalette::GOLD;
    case Emblem::Flame:
        return ArtPalette::BURN;
    case Emblem::Snowflake:
        return ArtPalette::ICE;
    case Emblem::Bolt:
        return ArtPalette::SHOCK;
    case Emblem::Drop:
        return ArtPalette::POISON;
    case Emblem::Sun:
    case Emblem::Star:
        return ArtPalette::HOLY;
    case Emblem::Moon:
    case Emblem::Spiral:
        return ArtPalette::SHADOW;
    case Emblem::Heart:
        return ArtPalette::HEALTH;
    case Emblem::Skull:
    case Emblem::Bone:
        return ArtPalette::BONE;
    case Emblem::Leaf:
        return ArtPalette::NATURE;
    case Emblem::Claw:
    case Emblem::Arrow:
    case Emblem::Wind:
    case Emblem::Eye:
        // Steel moved 30 percent towards white: the red channel goes from 0.78 to about 0.85, so
        // these thin shapes come out brighter than the weapons.
        return ArtPalette::Tint(ArtPalette::STEEL, 0.3f);
    case Emblem::Staff:
        return ArtPalette::XP;
    default:
        // Emblems with no usual colour, such as potions, robes and books, get a fully transparent
        // one as a signal. CardArt::ItemPicture tests for alpha 0 and takes a hue from the name's
        // hash instead. A caller that draws with this value unchecked would get an unfilled shape.
        return engine::Color::Clear();
    }
}

} // namespace game
