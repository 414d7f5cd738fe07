#include "ui/frontend/FrontendArt.h"

#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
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

constexpr Color NIGHT_TOP{0.03f, 0.04f, 0.09f, 1.0f};
constexpr Color NIGHT_LOW{0.14f, 0.13f, 0.24f, 1.0f};
constexpr Color FAR_HILLS{0.10f, 0.12f, 0.20f, 1.0f};
constexpr Color NEAR_HILLS{0.07f, 0.10f, 0.12f, 1.0f};

// The landscape is drawn in the interface's own units (y up, origin at the landscape's origin)
// on a picture of half that size.
constexpr float HALF = 0.5f;

Vec2 At(float x, float y)
{
    return {x + FrontendArt::LANDSCAPE_WIDTH / 2.0f,
            FrontendArt::LANDSCAPE_HEIGHT / 2.0f - (y - FrontendArt::LANDSCAPE_CENTRE_Y)};
}

void MoveTo(Painter& p, float x, float y)
{
    const Vec2 a = At(x, y);
    p.MoveTo(a.x, a.y);
}

void LineTo(Painter& p, float x, float y)
{
    const Vec2 a = At(x, y);
    p.LineTo(a.x, a.y);
}

void CurveTo(Painter& p, float x1, float y1, float x2, float y2, float x3, float y3)
{
    const Vec2 a = At(x1, y1);
    const Vec2 b = At(x2, y2);
    const Vec2 c = At(x3, y3);
    p.CurveTo(a.x, a.y, b.x, b.y, c.x, c.y);
}

// A box by its left, bottom, right and top edges in the interface's units.
void Box(Painter& p, float left, float bottom, float right, float top)
{
    const Vec2 a = At(left, top);
    p.Rectangle(a.x, a.y, right - left, top - bottom);
}

void DrawLandscape(Painter& p)
{
    p.Scale(HALF, HALF);
    constexpr float W = FrontendArt::LANDSCAPE_WIDTH;
    constexpr float H = FrontendArt::LANDSCAPE_HEIGHT;
    p.Rectangle(0, 0, W, H);
    p.FillLinear({0, 0}, At(0, -300), NIGHT_TOP, NIGHT_LOW);
    // Stars on a fixed scatter, the same sky every start, and the moon with its halo.
    for (int i = 0; i < 60; ++i)
    {
        const float x = static_cast<float>((i * 431) % 2500) - 1250.0f;
        const float y = static_cast<float>((i * 277) % 900) - 60.0f;
        const Vec2 a = At(x, y);
        p.Circle(a.x, a.y, i % 5 == 0 ? 5.0f : 3.0f);
        p.Fill(ArtPalette::BONE.WithAlpha(i % 3 == 0 ? 1.0f : 0.6f));
    }
    const Vec2 moon = At(560, 520);
    p.Circle(moon.x, moon.y, 200);
    p.FillRadial(moon, 200, ArtPalette::BONE.WithAlpha(0.25f), ArtPalette::BONE.WithAlpha(0.0f));
    p.Circle(moon.x, moon.y, 70);
    p.Fill(ArtPalette::BONE, true);
    p.Stroke(ArtPalette::INK, 5);
    p.Circle(moon.x - 22, moon.y - 14, 14);
    p.Fill(ArtPalette::Shade(ArtPalette::BONE, 0.85f));

    // Two rows of hills, the far one bluer.
    MoveTo(p, -1300, -180);
    CurveTo(p, -900, -60, -600, -120, -300, -210);
    CurveTo(p, 0, -130, 400, -90, 700, -190);
    CurveTo(p, 950, -140, 1150, -120, 1300, -170);
    LineTo(p, 1300, -1400);
    LineTo(p, -1300, -1400);
    p.ClosePath();
    p.Fill(FAR_HILLS, true);
    p.Stroke(ArtPalette::INK, 6);
    MoveTo(p, -1300, -420);
    CurveTo(p, -800, -300, -400, -330, 0, -360);
    CurveTo(p, 400, -330, 800, -300, 1300, -400);
    LineTo(p, 1300, -1400);
    LineTo(p, -1300, -1400);
    p.ClosePath();
    p.Fill(NEAR_HILLS, true);
    p.Stroke(ArtPalette::INK, 6);

    // The cabin: plank walls, a steep roof with its chimney, the lit window.
    Box(p, 120, -300, 175, -200);
    p.Fill(ArtPalette::Shade(ArtPalette::WOOD, 0.6f), true);
    p.Stroke(ArtPalette::INK, 6);
    Box(p, -210, -670, 210, -370);
    p.FillLinear(At(0, -370), At(0, -670), ArtPalette::WOOD,
                 ArtPalette::Shade(ArtPalette::WOOD, 0.6f), true);
    p.Stroke(ArtPalette::INK, 7);
    for (float y = -430.0f; y > -670.0f; y -= 60.0f)
    {
        MoveTo(p, -205, y);
        LineTo(p, 205, y);
        p.Stroke(ArtPalette::Shade(ArtPalette::WOOD, 0.45f), 4);
    }
    const std::array<Vec2, 3> roof{At(-270, -370), At(0, -200), At(270, -370)};
    p.Polygon(roof);
    p.Fill(ArtPalette::Shade(ArtPalette::BURN, 0.55f), true);
    p.Stroke(ArtPalette::INK, 7);
    const Vec2 glow = At(110, -500);
    p.Circle(glow.x, glow.y, 150);
    p.FillRadial(glow, 150, ArtPalette::GOLD.WithAlpha(0.45f), ArtPalette::GOLD.WithAlpha(0.0f));
    Box(p, 65, -545, 155, -455);
    p.Fill(ArtPalette::GOLD, true);
    p.Stroke(ArtPalette::INK, 6);
    MoveTo(p, 110, -545);
    LineTo(p, 110, -455);
    MoveTo(p, 65, -500);
    LineTo(p, 155, -500);
    p.Stroke(ArtPalette::Shade(ArtPalette::WOOD, 0.5f), 6);
    // The door's frame; the door itself is drawn over it, so that it can open.
    Box(p, -138, -672, -22, -492);
    p.Fill(ArtPalette::Shade(ArtPalette::WOOD, 0.35f), true);
    p.Stroke(ArtPalette::INK, 6);
    // A path from the door down the hill.
    MoveTo(p, -120, -672);
    CurveTo(p, -160, -760, -260, -840, -320, -1400);
    LineTo(p, 120, -1400);
    CurveTo(p, 0, -840, -40, -760, -40, -672);
    p.ClosePath();
    p.Fill(ArtPalette::Shade(ArtPalette::PARCHMENT, 0.35f));
}

constexpr int WINDOW_SIZE = 256;

// The cabin's window at night, as the menu shows it: the sky and the moon behind crossed bars.
void DrawWindow(Painter& p)
{
    constexpr float S = WINDOW_SIZE;
    p.RoundedRectangle(6, 6, S - 12, S * 1.2f - 12, 10);
    p.FillLinear({0, 0}, {0, S * 1.2f}, NIGHT_TOP, NIGHT_LOW, true);
    p.Stroke(ArtPalette::INK, 5);
    p.Circle(S * 0.65f, S * 0.3f, 60);
    p.FillRadial({S * 0.65f, S * 0.3f}, 60, ArtPalette::BONE.WithAlpha(0.3f),
                 ArtPalette::BONE.WithAlpha(0.0f));
    p.Circle(S * 0.65f, S * 0.3f, 26);
    p.Fill(ArtPalette::BONE, true);
    p.Stroke(ArtPalette::INK, 3);
    for (const auto& [x, y] :
         std::array<Vec2, 5>{{{40, 50}, {90, 120}, {200, 180}, {60, 220}, {150, 60}}})
    {
        p.Circle(x, y, 3);
        p.Fill(ArtPalette::BONE.WithAlpha(0.8f));
    }
    p.MoveTo(S / 2, 6);
    p.LineTo(S / 2, S * 1.2f - 6);
    p.MoveTo(6, S * 0.6f);
    p.LineTo(S - 6, S * 0.6f);
    p.Stroke(ArtPalette::WOOD, 16);
    p.RoundedRectangle(6, 6, S - 12, S * 1.2f - 12, 10);
    p.Stroke(ArtPalette::WOOD, 18);
    p.RoundedRectangle(6, 6, S - 12, S * 1.2f - 12, 10);
    p.Stroke(ArtPalette::INK, 4);
}

constexpr int CANDLE_WIDTH = 200;
constexpr int CANDLE_HEIGHT = 260;

// A candle in its dish, its flame in a warm halo.
void DrawCandle(Painter& p)
{
    constexpr float W = CANDLE_WIDTH;
    p.Circle(W / 2, 76, 74);
    p.FillRadial({W / 2, 76}, 74, ArtPalette::GOLD.WithAlpha(0.35f),
                 ArtPalette::GOLD.WithAlpha(0.0f));
    p.Ellipse(W / 2, 236, 80, 16);
    p.Fill(ArtPalette::Shade(ArtPalette::BRASS_DARK, 0.8f), true);
    p.Stroke(ArtPalette::INK, 4);
    p.RoundedRectangle(W / 2 - 24, 100, 48, 136, 6);
    p.FillLinear({W / 2 - 24, 0}, {W / 2 + 24, 0}, ArtPalette::PARCHMENT,
                 ArtPalette::Shade(ArtPalette::PARCHMENT, 0.75f), true);
    p.Stroke(ArtPalette::INK, 4);
    p.MoveTo(W / 2, 100);
    p.LineTo(W / 2, 88);
    p.Stroke(ArtPalette::INK, 3);
    p.MoveTo(W / 2, 30);
    p.CurveTo(W / 2 + 22, 60, W / 2 + 14, 86, W / 2, 90);
    p.CurveTo(W / 2 - 14, 86, W / 2 - 22, 60, W / 2, 30);
    p.Fill(ArtPalette::GOLD, true);
    p.Stroke(ArtPalette::BURN, 3);
    p.Ellipse(W / 2, 74, 5, 10);
    p.Fill(ArtPalette::BONE);
}

} // namespace

std::optional<engine::SpriteRecipe> FrontendArt::Recipe(std::string_view name)
{
    if (name == INTRO_LANDSCAPE)
    {
        return engine::SpriteRecipe{static_cast<int>(LANDSCAPE_WIDTH * HALF),
                                    static_cast<int>(LANDSCAPE_HEIGHT * HALF),
                                    {0.5f, 0.5f},
                                    1.0f,
                                    &DrawLandscape};
    }
    if (name == MENU_WINDOW)
    {
        return engine::SpriteRecipe{
            WINDOW_SIZE, static_cast<int>(WINDOW_SIZE * 1.2f), {0.5f, 0.5f}, 1.0f, &DrawWindow};
    }
    if (name == MENU_CANDLE)
    {
        return engine::SpriteRecipe{CANDLE_WIDTH, CANDLE_HEIGHT, {0.5f, 0.5f}, 1.0f, &DrawCandle};
    }
    return std::nullopt;
}

const engine::Sprite* FrontendArt::Sprite(std::string_view name)
{
    try
    {
        return AssetManager::Instance()
            .Asset(Assets::PreDungeonAssetsLoader.BUNDLE_KEY())
            .FindSprite(name);
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

} // namespace game
