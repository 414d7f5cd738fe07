/*
 * Paints the core interface's icons, found by name in one table that pairs each name with a draw
 * function. Recipe wraps the function of a matching entry for the catalog, and Names lists the
 * same table, so the two cannot disagree. InlineSheet gives some of these names the numbers that
 * rich text uses. The entries either set emblems in a palette colour through the small helpers,
 * which can be laid over one another, or draw their shapes directly.
 */
#include "ui/art/IconArt.h"

#include "engine/assets/Painter.h"
#include "ui/art/ArtPalette.h"
#include "ui/art/Emblems.h"

#include <array>
#include <functional>
#include <string>

namespace game
{
namespace
{

using engine::Color;
using engine::Painter;
using engine::Vec2;

// An emblem of side 84 centred on 96 pixels leaves a margin of 6 on each side. The shapes drawn by
// hand below use plain coordinates for this canvas, so a change of SIZE alone would leave them off
// centre.
constexpr int SIZE = 96;
constexpr Vec2 CENTRE{48, 48};
constexpr float SIDE = 84;

void Plain(Painter& p, Emblem emblem, Color fill)
{
    Emblems::Draw(p, emblem, CENTRE, SIDE, fill, ArtPalette::INK);
}

// A small mark in the lower right corner over the main picture.
void Corner(Painter& p, Emblem emblem, Color fill)
{
    // A side of 44 about 68 covers 46 to 90 in both directions, which stays on the canvas and
    // leaves the upper left of the main picture free.
    Emblems::Draw(p, emblem, {68, 68}, 44, fill, ArtPalette::INK);
}

// Draws one diagonal twice, a wide ink stroke and then a narrower coloured one. Widths of 16 and 9
// leave an ink rim of 3.5 on either side. Callers draw the emblem first, since the slash has to
// lie over it.
void Slash(Painter& p, Color color)
{
    p.MoveTo(18, 78);
    p.LineTo(78, 18);
    p.Stroke(ArtPalette::INK, 16);
    p.MoveTo(18, 78);
    p.LineTo(78, 18);
    p.Stroke(color, 9);
}

// Uses the same centre as Plain, so letters drawn after an emblem land on its middle, as the plus
// of "icon_resilient" does.
void Letters(Painter& p, std::string_view text, Color fill, float size)
{
    engine::PaintFont font{"DejaVu Sans", size, true, false};
    p.Text(text, CENTRE, font, fill, 84, ArtPalette::INK, 7);
}

// A cut stone with a flat top from x 40 to 56, its widest line at y 34 and its point at (48, 82).
void Gem(Painter& p)
{
    p.Polygon(std::array<Vec2, 5>{{{26, 34}, {40, 16}, {56, 16}, {70, 34}, {48, 82}}});
    p.FillLinear({26, 16}, {70, 82}, Color{0.6f, 1.0f, 0.9f, 1.0f}, Color{0.1f, 0.55f, 0.6f, 1.0f},
                 true);
    p.Stroke(ArtPalette::INK, 5);
    // The facet lines: one across the widest line, and one from each top corner down to the point.
    // They come after the ink outline and are thin and half clear, so they read as glints.
    p.MoveTo(26, 34);
    p.LineTo(70, 34);
    p.MoveTo(40, 16);
    p.LineTo(48, 82);
    p.MoveTo(56, 16);
    p.LineTo(48, 82);
    p.Stroke(Color{1.0f, 1.0f, 1.0f, 0.6f}, 2);
}

// The ring has radius 34, so the ink stroke of 18 covers 25 to 43 and the red one of 10 covers 29
// to 39, which leaves 4 of ink on both sides. The bar's ends lie about 34 from the centre, on the
// ring's middle line, so bar and ring join. The bar's ink is painted over the finished ring.
void Prohibited(Painter& p)
{
    p.Circle(48, 48, 34);
    p.Stroke(ArtPalette::INK, 18);
    p.Circle(48, 48, 34);
    p.Stroke(ArtPalette::ATTACK, 10);
    p.MoveTo(24, 72);
    p.LineTo(72, 24);
    p.Stroke(ArtPalette::INK, 18);
    p.MoveTo(24, 72);
    p.LineTo(72, 24);
    p.Stroke(ArtPalette::ATTACK, 10);
}

// Three cards fanned about a point near their middles. Counting down gives turns of 12, 0 and -12
// degrees, so the card turned by -12 is painted last and lies on top.
void Deck(Painter& p)
{
    for (int i = 2; i >= 0; --i)
    {
        // Saved and restored for each card; otherwise the moves and turns would add up from one
        // card to the next.
        p.Save();
        p.Translate(48, 50);
        p.Rotate(-12.0f + i * 12.0f);
        p.RoundedRectangle(-20, -30, 40, 58, 6);
        p.FillLinear({-20, -30}, {20, 28}, ArtPalette::Tint(ArtPalette::KIND_ABILITY, 0.4f),
                     ArtPalette::Shade(ArtPalette::KIND_ABILITY, 0.7f), true);
        p.Stroke(ArtPalette::INK, 4);
        p.Restore();
    }
}

// No blur is computed: the blurred form lowers the opacity of ground and body to 0.45 and adds a
// faint ring round the head.
void Portrait(Painter& p, bool isBlurred, Color ground)
{
    // Blurred: the same head and shoulders, softer and faded, behind a name being chosen.
    const float alpha = isBlurred ? 0.45f : 1.0f;
    p.RoundedRectangle(4, 4, 88, 88, 14);
    p.FillRadial({48, 36}, 70, ArtPalette::Tint(ground, 0.3f).WithAlpha(alpha),
                 ArtPalette::Shade(ground, 0.4f).WithAlpha(alpha));
    const Color body = ArtPalette::Shade(ArtPalette::SLATE, 0.7f).WithAlpha(alpha);
    // The shoulders reach from y 62 to 122, so the lower edge of the canvas cuts them off.
    p.Ellipse(48, 92, 36, 30);
    p.Fill(body);
    p.Circle(48, 40, 20);
    p.Fill(body);
    if (isBlurred)
    {
        // A stroke of 10 at radius 26 covers 21 to 31, just outside the head of radius 20, and so
        // softens its edge.
        p.Circle(48, 40, 26);
        p.Stroke(body.WithAlpha(0.2f), 10);
    }
}

using Draw = std::function<void(Painter&)>;

struct Entry
{
    const char* name;
    Draw draw;
};

// The count 43 stands here, on the table and in Names, and the three must change together. A table
// with fewer entries than its count would end in null names, which Recipe would then compare as
// text. The table is built on first use, because std::function cannot be a compile-time constant.
const std::array<Entry, 43>& Entries()
{
    static const std::array<Entry, 43> entries{{
        {"icon_corrupted", [](Painter& p) { Plain(p, Emblem::Moon, ArtPalette::SHADOW); }},
        // The yellow diamond the tutorial names: a bright rim round an amber middle. A tile's
        // own number is written on it in dark brown, a unit's badge darkens the picture and
        // writes its number in white with an outline: the middle is light enough for the
        // first and, darkened, dark enough for the second.
        {"attack_icon",
         [](Painter& p)
         {
             // The outer diamond reaches 44 from the centre and the inner one 30. The inner is
             // painted over it, so the bright rim is what remains between them.
             const std::array<engine::Vec2, 4> outer{{{48, 4}, {92, 48}, {48, 92}, {4, 48}}};
             p.Polygon(outer);
             p.FillLinear({0, 4}, {0, 92}, ArtPalette::Tint(ArtPalette::GOLD, 0.35f),
                          ArtPalette::Shade(ArtPalette::GOLD, 0.7f), true);
             p.Stroke(ArtPalette::INK, 4);
             const std::array<engine::Vec2, 4> inner{{{48, 18}, {78, 48}, {48, 78}, {18, 48}}};
             p.Polygon(inner);
             p.Fill(ArtPalette::Shade(ArtPalette::GOLD, 0.85f));
         }},
        {"icon_sleep", [](Painter& p) { Letters(p, "Zz", ArtPalette::XP, 54); }},
        {"shield", [](Painter& p) { Plain(p, Emblem::Shield, ArtPalette::ARMOR); }},
        {"icon_poison", [](Painter& p) { Plain(p, Emblem::Drop, ArtPalette::POISON); }},
        {"icon_wound",
         [](Painter& p)
         {
             Plain(p, Emblem::Drop, ArtPalette::BLOOD);
             Slash(p, ArtPalette::BONE);
         }},
        {"health_icon", [](Painter& p) { Plain(p, Emblem::Heart, ArtPalette::HEALTH); }},
        {"skill_point_icon", [](Painter& p) { Plain(p, Emblem::Star, ArtPalette::XP); }},
        {"rage_icon", [](Painter& p) { Plain(p, Emblem::Fist, ArtPalette::ATTACK); }},
        {"deck_icon", &Deck},
        {"coin", [](Painter& p) { Plain(p, Emblem::Coin, ArtPalette::GOLD); }},
        {"icon_disarm",
         [](Painter& p)
         {
             Plain(p, Emblem::Sword, ArtPalette::STEEL_DARK);
             Slash(p, ArtPalette::ATTACK);
         }},
        {"icon_burn", [](Painter& p) { Plain(p, Emblem::Flame, ArtPalette::BURN); }},
        {"icon_piercing",
         [](Painter& p)
         {
             // The shield is smaller and moved down and to the left, covering x 7 to 73, so that
             // it shows behind the full-size arrow painted next.
             Emblems::Draw(p, Emblem::Shield, {40, 52}, 66, ArtPalette::STEEL_DARK,
                           ArtPalette::INK);
             Plain(p, Emblem::Arrow, ArtPalette::STEEL);
         }},
        {"bolt", [](Painter& p) { Plain(p, Emblem::Bolt, ArtPalette::SHOCK); }},
        {"icon_resilient",
         [](Painter& p)
         {
             Plain(p, Emblem::Shield, ArtPalette::NATURE);
             Letters(p, "+", ArtPalette::BONE, 50);
         }},
        {"gold_shield", [](Painter& p) { Plain(p, Emblem::Shield, ArtPalette::GOLD); }},
        {"doom", [](Painter& p) { Plain(p, Emblem::Hourglass, ArtPalette::SHADOW); }},
        {"qq",
         [](Painter& p)
         {
             p.RoundedRectangle(6, 14, 84, 62, 22);
             p.Fill(Color{0.15f, 0.6f, 0.95f, 1.0f}, true);
             p.Stroke(ArtPalette::INK, 5);
             Letters(p, "QQ", ArtPalette::BONE, 40);
         }},
        {"streamer_art", [](Painter& p) { Portrait(p, false, ArtPalette::KIND_ABILITY); }},
        {"streamer_art_blurred", [](Painter& p) { Portrait(p, true, ArtPalette::KIND_ABILITY); }},
        {"default_portrait_art", [](Painter& p) { Portrait(p, false, ArtPalette::SLATE_LIGHT); }},
        {"default_portrait_art_blurred",
         [](Painter& p) { Portrait(p, true, ArtPalette::SLATE_LIGHT); }},
        {"bleed", [](Painter& p) { Plain(p, Emblem::Drop, ArtPalette::HEALTH); }},
        {"acquire_trap_icon",
         [](Painter& p)
         {
             Plain(p, Emblem::Trap, ArtPalette::STEEL);
             Corner(p, Emblem::Star, ArtPalette::GOLD);
         }},
        {"down_arrow",
         [](Painter& p)
         {
             // The points run round from the shaft's top left. The shaft, x 36 to 60, and the
             // head, x 14 to 82, are both centred on x 48.
             p.Polygon(std::array<Vec2, 7>{
                 {{36, 10}, {60, 10}, {60, 48}, {82, 48}, {48, 88}, {14, 48}, {36, 48}}});
             p.Fill(ArtPalette::GOLD, true);
             p.Stroke(ArtPalette::INK, 5);
         }},
        {"gem", &Gem},
        {"prohibited-icon", &Prohibited},
        // The icons of the buffs that take their names from abilities.
        {"berserk", [](Painter& p) { Plain(p, Emblem::Fist, ArtPalette::BLOOD); }},
        {"charge", [](Painter& p) { Plain(p, Emblem::Arrow, ArtPalette::SHOCK); }},
        {"deathwish", [](Painter& p) { Plain(p, Emblem::Skull, ArtPalette::BONE); }},
        {"goblin_party", [](Painter& p) { Plain(p, Emblem::Note, ArtPalette::NATURE); }},
        {"sword",
         [](Painter& p) { Plain(p, Emblem::Sword, ArtPalette::Tint(ArtPalette::ATTACK, 0.3f)); }},
        // Inline icons the tables do not name.
        {"lifesteal_icon",
         [](Painter& p)
         {
             Plain(p, Emblem::Heart, ArtPalette::HEALTH);
             Corner(p, Emblem::Drop, ArtPalette::BLOOD);
         }},
        {"minion_icon", [](Painter& p) { Plain(p, Emblem::Skull, ArtPalette::KIND_MINION); }},
        {"parry_icon",
         [](Painter& p)
         {
             Plain(p, Emblem::Sword, ArtPalette::STEEL);
             p.Save();
             // Together with the scale below this maps x to 96 - x, so a point at 20 lands at 76
             // and the second sword crosses the first. The flip alone would put it left of the
             // canvas.
             p.Translate(96, 0);
             p.Scale(-1, 1);
             Plain(p, Emblem::Sword, ArtPalette::STEEL);
             p.Restore();
         }},
        {"perk_icon", [](Painter& p) { Plain(p, Emblem::Star, ArtPalette::BRASS); }},
        {"noop_icon", [](Painter& p) { Letters(p, "...", ArtPalette::BONE, 40); }},
        {"block_icon", [](Painter& p) { Plain(p, Emblem::Shield, ArtPalette::STEEL); }},
        {"defended_icon",
         [](Painter& p)
         {
             Plain(p, Emblem::Shield, ArtPalette::ARMOR);
             Corner(p, Emblem::Star, ArtPalette::BONE);
         }},
        {"ping_icon",
         [](Painter& p)
         {
             // The rings fade inwards: radii 40, 26 and 12 give opacities of 1, 0.65 and 0.3.
             for (const float r : {40.0f, 26.0f, 12.0f})
             {
                 p.Circle(48, 48, r);
                 p.Stroke(ArtPalette::GOLD.WithAlpha(r / 40.0f), 6);
             }
         }},
        {"xp_orb",
         [](Painter& p)
         {
             p.Circle(48, 48, 30);
             p.FillRadial({40, 40}, 36, ArtPalette::Tint(ArtPalette::XP, 0.7f),
                          ArtPalette::Shade(ArtPalette::XP, 0.5f), true);
             p.Stroke(ArtPalette::INK, 4);
         }},
        {"spider_icon", [](Painter& p) { Plain(p, Emblem::Paw, ArtPalette::SHADOW); }},
    }};
    return entries;
}

} // namespace

// Names must match exactly. The entry's draw function is copied into the recipe, which leaves the
// table whole for later lookups.
std::optional<engine::SpriteRecipe> IconArt::Recipe(std::string_view name)
{
    for (const Entry& entry : Entries())
    {
        if (name == entry.name)
        {
            return engine::SpriteRecipe{SIZE, SIZE, {0.5f, 0.5f}, 1.0f, entry.draw};
        }
    }
    return std::nullopt;
}

std::span<const char* const> IconArt::Names()
{
    static const auto names = []
    {
        std::array<const char*, 43> list{};
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            list[i] = Entries()[i].name;
        }
        return list;
    }();
    return names;
}

std::span<const IconArt::InlineIcon> IconArt::InlineSheet()
{
    // The numbers have gaps: 11, 15, 16 and 18 have no icon. A number is therefore not a position
    // in the array (12 stands at position 11) and has to be searched for. Each name must be one
    // from the table above.
    static constexpr std::array<InlineIcon, 16> SHEET{{
        {0, "attack_icon"},
        {1, "icon_poison"},
        {2, "health_icon"},
        {3, "bolt"},
        {4, "block_icon"},
        {5, "icon_burn"},
        {6, "icon_corrupted"},
        {7, "icon_disarm"},
        {8, "coin"},
        {9, "icon_wound"},
        {10, "icon_sleep"},
        {12, "icon_piercing"},
        {13, "lifesteal_icon"},
        {14, "minion_icon"},
        {17, "parry_icon"},
        {19, "perk_icon"},
    }};
    return SHEET;
}

} // namespace game
