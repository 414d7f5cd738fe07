#include "ui/art/CardArt.h"

#include "engine/assets/Painter.h"
#include "ui/art/ArtPalette.h"
#include "ui/art/Emblems.h"

#include <algorithm>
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
using engine::SpriteRecipe;
using engine::Vec2;

engine::Color HueOf(std::string_view name, float saturation, float value)
{
    return ArtPalette::Hsv(static_cast<float>(ArtPalette::NameHash(name) % 360u), saturation,
                           value);
}

void Hexagon(Painter& p, float cx, float cy, float radius)
{
    std::array<Vec2, 6> points;
    for (int i = 0; i < 6; ++i)
    {
        const double angle = std::numbers::pi / 3.0 * i - std::numbers::pi / 2.0;
        points[i] = {cx + radius * static_cast<float>(std::cos(angle)),
                     cy + radius * static_cast<float>(std::sin(angle))};
    }
    p.Polygon(points);
}

} // namespace

SpriteRecipe CardArt::ItemPicture(std::string name)
{
    SpriteRecipe recipe{192, 192, {0.5f, 0.5f}, 1.0f, {}};
    recipe.draw = [name = std::move(name)](Painter& p)
    {
        const Emblem emblem = Emblems::ForName(name);
        Color fill = Emblems::NaturalColor(emblem);
        if (fill.a == 0.0f)
        {
            fill = HueOf(name, 0.5f, 0.8f);
        }
        p.RoundedRectangle(8, 8, 176, 176, 28);
        p.FillRadial({80, 70}, 150, ArtPalette::Tint(ArtPalette::KIND_ITEM, 0.15f),
                     ArtPalette::Shade(ArtPalette::KIND_ITEM, 0.45f), true);
        p.Stroke(ArtPalette::BRASS_DARK, 6);
        p.RoundedRectangle(18, 18, 156, 156, 20);
        p.Stroke(Color{1.0f, 0.95f, 0.8f, 0.35f}, 3);
        Emblems::Draw(p, emblem, {96, 96}, 128, fill, ArtPalette::INK);
    };
    return recipe;
}

SpriteRecipe CardArt::AbilityPicture(std::string name)
{
    SpriteRecipe recipe{192, 192, {0.5f, 0.5f}, 1.0f, {}};
    recipe.draw = [name = std::move(name)](Painter& p)
    {
        // The card colours an ability's picture with the ability's icon colour (a dark ink for
        // most), so the picture is drawn light on clear: the emblem comes out in that colour,
        // its outline a shade darker, on the light window of the ability frame.
        const Emblem emblem = Emblems::ForName(name);
        p.Circle(96, 96, 84);
        p.Stroke(Color{1.0f, 1.0f, 1.0f, 0.55f}, 6);
        Emblems::Draw(p, emblem, {96, 96}, 124, Color::White(), Color{0.55f, 0.55f, 0.55f, 1.0f});
    };
    return recipe;
}

SpriteRecipe CardArt::PerkPicture(std::string name)
{
    SpriteRecipe recipe{160, 160, {0.5f, 0.5f}, 1.0f, {}};
    recipe.draw = [name = std::move(name)](Painter& p)
    {
        const Emblem emblem = Emblems::ForName(name);
        const Color ribbon = HueOf(name, 0.6f, 0.7f);
        p.Polygon(std::array<Vec2, 5>{{{46, 110}, {30, 156}, {54, 144}, {66, 158}, {70, 112}}});
        p.Polygon(std::array<Vec2, 5>{{{114, 110}, {130, 156}, {106, 144}, {94, 158}, {90, 112}}});
        p.Fill(ArtPalette::Shade(ribbon, 0.8f), true);
        p.Stroke(ArtPalette::INK, 3);
        Hexagon(p, 80, 74, 66);
        p.FillLinear({80, 8}, {80, 140}, ArtPalette::Tint(ArtPalette::BRASS, 0.3f),
                     ArtPalette::BRASS_DARK, true);
        p.Stroke(ArtPalette::INK, 4);
        Hexagon(p, 80, 74, 52);
        p.FillRadial({70, 60}, 70, ArtPalette::Tint(ribbon, 0.3f), ArtPalette::Shade(ribbon, 0.5f));
        Emblems::Draw(p, emblem, {80, 74}, 70, ArtPalette::Tint(ribbon, 0.8f), ArtPalette::INK);
    };
    return recipe;
}

const char* CardArt::KindLabelFamily(std::string_view word)
{
    // Kana, hanzi, kanji and hangul all lie past U+3000, whose UTF-8 starts at 0xE3; the
    // Latin and Cyrillic letters of the other languages are in the sans face.
    const bool isCjk = std::any_of(word.begin(), word.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0xE3; });
    return isCjk ? "Noto Sans CJK JP" : "DejaVu Sans";
}

SpriteRecipe CardArt::TileFrame(engine::Color kind, std::function<std::string()> label)
{
    return TileFrame(kind, std::move(label), ArtPalette::Shade(ArtPalette::SLATE, 0.8f));
}

SpriteRecipe CardArt::TileFrame(engine::Color kind, std::function<std::string()> label,
                                engine::Color window)
{
    SpriteRecipe recipe{300, 400, {0.5f, 0.5f}, 1.0f, {}};
    recipe.draw = [kind, window, label = std::move(label)](Painter& p)
    {
        p.RoundedRectangle(6, 6, 288, 388, 26);
        p.FillLinear({0, 0}, {300, 400}, ArtPalette::Tint(kind, 0.25f),
                     ArtPalette::Shade(kind, 0.55f), true);
        p.Stroke(ArtPalette::INK, 8);
        // The window the art shows through, and the name plate over it.
        p.RoundedRectangle(30, 70, 240, 220, 14);
        p.Fill(window, true);
        p.Stroke(ArtPalette::Shade(kind, 0.4f), 5);
        p.RoundedRectangle(22, 18, 256, 46, 12);
        p.FillLinear({0, 18}, {0, 64}, ArtPalette::PARCHMENT, ArtPalette::PARCHMENT_DARK, true);
        p.Stroke(ArtPalette::INK, 4);
        // Sockets for the numbers: left and right at the foot of the card.
        for (const float x : {56.0f, 244.0f})
        {
            p.Circle(x, 340, 36);
            p.FillRadial({x - 8, 330}, 44, ArtPalette::Tint(ArtPalette::SLATE_LIGHT, 0.2f),
                         ArtPalette::INK, true);
            p.Stroke(ArtPalette::BRASS, 5);
        }
        // The kind's word keeps clear of what the cards put on the sockets: the heart and the
        // number icons reach past the sockets' rims towards the middle.
        const std::string word = label ? label() : std::string();
        engine::PaintFont font{KindLabelFamily(word), 18.0f, true, false};
        p.Text(word, KIND_LABEL_AT, font, ArtPalette::Tint(kind, 0.6f), KIND_LABEL_BOX.x);
    };
    return recipe;
}

SpriteRecipe CardArt::TileGround(engine::Color kind, std::string emblemName)
{
    SpriteRecipe recipe{300, 400, {0.5f, 0.5f}, 1.0f, {}};
    recipe.draw = [kind, emblemName = std::move(emblemName)](Painter& p)
    {
        p.RoundedRectangle(6, 6, 288, 388, 26);
        p.FillRadial({150, 170}, 280, ArtPalette::Tint(kind, 0.2f), ArtPalette::Shade(kind, 0.4f),
                     true);
        p.Stroke(ArtPalette::INK, 8);
        p.RoundedRectangle(22, 22, 256, 356, 18);
        p.Stroke(Color{1.0f, 1.0f, 1.0f, 0.25f}, 4);
        Emblems::Draw(p, Emblems::ForName(emblemName), {150, 200}, 170,
                      ArtPalette::Tint(kind, 0.7f), ArtPalette::INK);
    };
    return recipe;
}

} // namespace game
