#include "engine/render/ShownFrame.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using engine::Color;
using engine::DrawList;
using engine::FrameChange;
using engine::Rect;
using engine::ShownFrame;
using engine::Texture;
using engine::Vec2;

DrawList::Corners Square(Rect r)
{
    return {
        {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

// A screen of two textured quads, a plain one and, optionally, a texture of a camera's drawn
// before it; each case changes one thing and says what the next frame must redraw.
struct Scene
{
    std::unique_ptr<Texture> art = Texture::Solid(4, 4, Color::White(), "art");
    std::unique_ptr<Texture> picture = Texture::RenderTarget(8, 8, "picture");
    Rect left{10, 10, 20, 20};
    Rect right{60, 10, 20, 20};
    Rect plain{40, 50, 10, 10};
    Color tint = Color::White();
    Color pictureQuad{1, 0, 0, 1};
    int extraQuads = 0;
    bool hasPicture = false;

    DrawList Build() const
    {
        DrawList list;
        if (hasPicture)
        {
            list.BeginPass(picture.get(), 8, 8, true, Color::Black());
            list.AddQuad(nullptr, Square({0, 0, 4, 4}), {}, pictureQuad);
        }
        list.BeginPass(nullptr, 100, 100, false, Color::Clear());
        list.AddQuad(art.get(), Square(left), {}, tint);
        list.AddQuad(art.get(), Square(right), {}, Color::White());
        list.AddQuad(nullptr, Square(plain), {}, {0, 0, 1, 1});
        for (int i = 0; i < extraQuads; ++i)
        {
            list.AddQuad(nullptr, Square({0, 0, 1, 1}), {}, Color::Black());
        }
        return list;
    }
};

// The smallest box that holds both rectangles, grown by the margin filtering needs.
Rect Around(Rect a, Rect b)
{
    const float m = ShownFrame::AREA_MARGIN;
    const float left = std::min(a.x, b.x) - m;
    const float bottom = std::min(a.y, b.y) - m;
    const float right = std::max(a.x + a.width, b.x + b.width) + m;
    const float top = std::max(a.y + a.height, b.y + b.height) + m;
    return {left, bottom, right - left, top - bottom};
}

TEST(ShownFrameTest, ANewFrameRedrawsWhatItChangesAndNoMore)
{
    struct Case
    {
        std::string what;
        std::function<void(Scene&)> change;
        FrameChange::Kind kind;
        // For an area: the rectangles it must cover exactly, old and new place.
        Rect from{};
        Rect to{};
    };
    const Scene base;
    const float drift = ShownFrame::POSITION_TOLERANCE / 2;
    const Case cases[] = {
        {"nothing changes", [](Scene&) {}, FrameChange::Kind::None},
        {"a drift below the tolerance", [drift](Scene& s) { s.left.x += drift; },
         FrameChange::Kind::None},
        {"a colour change smaller than a byte", [](Scene& s) { s.tint.g -= 0.0005f; },
         FrameChange::Kind::None},
        {"a quad moves",
         [](Scene& s) { s.left.x += 5; },
         FrameChange::Kind::Area,
         base.left,
         {base.left.x + 5, base.left.y, base.left.width, base.left.height}},
        {"a quad is tinted",
         [](Scene& s) {
             s.tint = {1, 0, 0, 1};
         },
         FrameChange::Kind::Area, base.left, base.left},
        {"the texture of two quads is repainted",
         [](Scene& s) {
             s.art->SetPixels(1, 1, {0, 0, 0, 255});
         },
         FrameChange::Kind::Area, base.left, base.right},
        {"a quad is added", [](Scene& s) { s.extraQuads = 1; }, FrameChange::Kind::Whole},
        {"a camera's texture is drawn", [](Scene& s) { s.hasPicture = true; },
         FrameChange::Kind::Whole},
        {"the texture goes", [](Scene& s) { s.art = Texture::Solid(4, 4, Color::White()); },
         FrameChange::Kind::Whole},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Scene scene;
        ShownFrame shown;
        EXPECT_EQ(shown.Compare(scene.Build()).kind, FrameChange::Kind::Whole)
            << "nothing is on the window yet";
        shown.Record(scene.Build());
        c.change(scene);
        const FrameChange change = shown.Compare(scene.Build());
        EXPECT_EQ(change.kind, c.kind);
        if (c.kind == FrameChange::Kind::Area)
        {
            EXPECT_EQ(change.area, Around(c.from, c.to));
        }
    }
}

TEST(ShownFrameTest, WhatAPassIntoATextureChangesRedrawsTheWholeScreen)
{
    // The screen shows the texture anywhere; which part of it a change touches is not known.
    Scene scene;
    scene.hasPicture = true;
    ShownFrame shown;
    shown.Record(scene.Build());
    EXPECT_EQ(shown.Compare(scene.Build()).kind, FrameChange::Kind::None);
    scene.pictureQuad = {0, 1, 0, 1};
    EXPECT_EQ(shown.Compare(scene.Build()).kind, FrameChange::Kind::Whole);
}

TEST(ShownFrameTest, DriftIsMeasuredFromWhereTheQuadWasLastDrawn)
{
    // A slow movement whose every step is below the tolerance still redraws once it has gone
    // further than that from what the window shows, and not again until it goes on.
    Scene scene;
    ShownFrame shown;
    shown.Record(scene.Build());
    const float step = ShownFrame::POSITION_TOLERANCE * 0.4f;
    scene.left.x += step;
    EXPECT_TRUE(shown.Matches(scene.Build()));
    scene.left.x += step;
    EXPECT_TRUE(shown.Matches(scene.Build()));
    scene.left.x += step;
    EXPECT_EQ(shown.Compare(scene.Build()).kind, FrameChange::Kind::Area);
    shown.Record(scene.Build());
    EXPECT_TRUE(shown.Matches(scene.Build()));

    shown.Forget();
    EXPECT_EQ(shown.Compare(scene.Build()).kind, FrameChange::Kind::Whole)
        << "a window whose content was lost draws again";
}

// A window drawn as the backends draw it: a whole frame paints every pixel, an area only the
// pixels it covers, and the rest keep what was drawn before. Each pixel holds the topmost quad
// whose box holds its centre (-1 for none).
class Window
{
public:
    static constexpr int SIZE = 100;

    void Show(const DrawList& list, ShownFrame& shown)
    {
        const FrameChange change = shown.Compare(list);
        engine::PixelArea pixels{0, 0, SIZE, SIZE};
        if (change.kind == FrameChange::Kind::None)
        {
            return;
        }
        if (change.kind == FrameChange::Kind::Area)
        {
            pixels = engine::CoveredPixels(change.area, SIZE, SIZE);
        }
        const std::array<int, SIZE* SIZE> drawn = Paint(list);
        for (int y = pixels.y; y < pixels.y + pixels.height; ++y)
        {
            for (int x = pixels.x; x < pixels.x + pixels.width; ++x)
            {
                _pixels[y * SIZE + x] = drawn[y * SIZE + x];
            }
        }
        shown.Record(list, change);
    }

    // The pixels that show a quad, as the box they span and how many there are.
    struct Shape
    {
        int left = SIZE;
        int bottom = SIZE;
        int right = -1;
        int top = -1;
        int count = 0;
    };
    Shape ShapeOf(int quad) const
    {
        Shape shape;
        for (int y = 0; y < SIZE; ++y)
        {
            for (int x = 0; x < SIZE; ++x)
            {
                if (_pixels[y * SIZE + x] == quad)
                {
                    shape.left = std::min(shape.left, x);
                    shape.bottom = std::min(shape.bottom, y);
                    shape.right = std::max(shape.right, x + 1);
                    shape.top = std::max(shape.top, y + 1);
                    ++shape.count;
                }
            }
        }
        return shape;
    }

private:
    static std::array<int, SIZE * SIZE> Paint(const DrawList& list)
    {
        std::array<int, SIZE * SIZE> pixels;
        pixels.fill(-1);
        const auto vertices = list.Vertices();
        for (std::size_t v = 0; v + 4 <= vertices.size(); v += 4)
        {
            float left = INFINITY;
            float bottom = INFINITY;
            float right = -INFINITY;
            float top = -INFINITY;
            for (std::size_t c = 0; c < 4; ++c)
            {
                left = std::min(left, vertices[v + c].position.x);
                bottom = std::min(bottom, vertices[v + c].position.y);
                right = std::max(right, vertices[v + c].position.x);
                top = std::max(top, vertices[v + c].position.y);
            }
            for (int y = 0; y < SIZE; ++y)
            {
                for (int x = 0; x < SIZE; ++x)
                {
                    const float cx = static_cast<float>(x) + 0.5f;
                    const float cy = static_cast<float>(y) + 0.5f;
                    if (cx >= left && cx < right && cy >= bottom && cy < top)
                    {
                        pixels[y * SIZE + x] = static_cast<int>(v / 4);
                    }
                }
            }
        }
        return pixels;
    }

    std::array<int, SIZE * SIZE> _pixels{};
};

TEST(ShownFrameTest, AQuadCreepingBelowTheToleranceIsNeverShownInPiecesOrLeftBehind)
{
    // A figure that creeps (the last frames of an ease, a slow bob) by less than the tolerance
    // a frame, while something else on the screen moves every frame. Its pixels on the window
    // must stay one whole figure near where it is, never cut by the other's redrawn area into
    // two halves drawn at different places, and never left behind as a ghost when it then
    // jumps away.
    struct Case
    {
        const char* what;
        // Where the other quad moves, frame by frame.
        Rect (*mover)(int frame);
        // Where the creeping quad finally jumps to.
        Vec2 jump;
    };
    const Case cases[] = {
        {"the other moves across part of it",
         [](int frame) {
             return Rect{24.0f, 5.0f + static_cast<float>(frame % 10), 12.0f, 8.0f};
         },
         {0.0f, 0.0f}},
        {"the other moves far away, then it jumps",
         [](int frame) {
             return Rect{70.0f, 5.0f + static_cast<float>(frame % 10), 10.0f, 8.0f};
         },
         {0.0f, 40.0f}},
        {"the other moves far away, then it jumps back over its old place",
         [](int frame) {
             return Rect{70.0f, 5.0f + static_cast<float>(frame % 10), 10.0f, 8.0f};
         },
         {-3.0f, 1.0f}},
    };
    constexpr int CREEPER = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Rect creeper{10, 30, 20, 20};
        const auto build = [&](int frame)
        {
            DrawList list;
            list.BeginPass(nullptr, Window::SIZE, Window::SIZE, true, Color::Black());
            list.AddQuad(nullptr, Square(c.mover(frame)), {}, {0, 1, 0, 1});
            list.AddQuad(nullptr, Square(creeper), {}, {1, 0, 0, 1});
            return list;
        };
        ShownFrame shown;
        Window window;
        const float step = ShownFrame::POSITION_TOLERANCE * 0.8f;
        int frame = 0;
        for (; frame < 40; ++frame)
        {
            window.Show(build(frame), shown);
            creeper.x += step;
        }
        creeper.x += c.jump.x;
        creeper.y += c.jump.y;
        window.Show(build(frame), shown);

        const Window::Shape shape = window.ShapeOf(CREEPER);
        EXPECT_EQ(shape.count, 400) << "its pixels are one figure of its size, no more";
        EXPECT_EQ(shape.right - shape.left, 20);
        EXPECT_EQ(shape.top - shape.bottom, 20);
        EXPECT_NEAR(shape.left, creeper.x, 1.0f) << "and it is shown about where it is";
        EXPECT_NEAR(shape.bottom, creeper.y, 1.0f);
    }
}

TEST(ShownFrameTest, AnAreaCoversTheWholePixelsItTouchesWithinTheTarget)
{
    using engine::CoveredPixels;
    using engine::PixelArea;
    struct Case
    {
        const char* what;
        Rect area;
        PixelArea pixels;
    };
    const float huge = 1e30f;
    const Case cases[] = {
        {"whole pixels", {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"fractional edges widen outwards", {10.5f, 20.2f, 1.0f, 0.1f}, {10, 20, 2, 1}},
        {"clamped to the target", {-63.3f, 700.0f, 200.0f, 100.0f}, {0, 700, 137, 20}},
        {"wholly outside", {-50, 10, 40, 10}, {}},
        {"beyond the far edge", {1280, 0, 10, 10}, {}},
        {"empty", {10, 10, 0, 5}, {}},
        {"far too large for an int", {-huge, -huge, 2 * huge, 2 * huge}, {0, 0, 1280, 720}},
        {"not a number", {NAN, 0, 10, 10}, {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CoveredPixels(c.area, 1280, 720), c.pixels) << c.what;
    }
}

} // namespace
