#include "engine/assets/Painter.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using engine::Color;
using engine::Painter;

TEST(PainterTest, RefusesAnEmptySize)
{
    EXPECT_THROW(Painter(0, 10), std::invalid_argument);
    EXPECT_THROW(Painter(10, -1), std::invalid_argument);
}

// Cairo keeps premultiplied pixels; textures want straight alpha, so a half-transparent red must
// come out as full red at half alpha, not as dark red.
TEST(PainterTest, GivesStraightAlphaWithRowsFromTheTop)
{
    Painter painter(4, 4);
    painter.Rectangle(0, 0, 4, 2);
    painter.Fill(Color{1.0f, 0.0f, 0.0f, 0.5f});
    const std::unique_ptr<engine::Texture> texture = painter.ToTexture("test");

    const Color top = texture->PixelAt(1, 0);
    EXPECT_NEAR(top.r, 1.0f, 0.01f);
    EXPECT_NEAR(top.g, 0.0f, 0.01f);
    EXPECT_NEAR(top.a, 0.5f, 0.01f);
    EXPECT_EQ(texture->PixelAt(1, 3).a, 0.0f) << "the lower rows stay transparent";
}

TEST(PainterTest, ClipLimitsLaterDrawingUntilRestored)
{
    Painter painter(8, 8);
    painter.Save();
    painter.Rectangle(0, 0, 4, 8);
    painter.Clip();
    painter.Clear(Color::White());
    painter.Restore();
    const std::unique_ptr<engine::Texture> texture = painter.ToTexture("clip");
    EXPECT_EQ(texture->PixelAt(1, 4).a, 1.0f);
    EXPECT_EQ(texture->PixelAt(6, 4).a, 0.0f);
}

TEST(PainterTest, TextLeavesInkAroundItsCentreAndShrinksToFit)
{
    Painter painter(64, 32);
    engine::PaintFont font{"DejaVu Sans", 60.0f, true, false};
    painter.Text("WIDE TEXT", {32, 16}, font, Color::White(), 60.0f);
    const std::unique_ptr<engine::Texture> texture = painter.ToTexture("text");
    int inked = 0;
    for (int x = 0; x < 64; ++x)
    {
        for (int y = 0; y < 32; ++y)
        {
            inked += texture->PixelAt(x, y).a > 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 40) << "the glyphs are drawn";
    // Shrunk to 60 pixels wide, the text leaves both outer columns empty.
    for (int y = 0; y < 32; ++y)
    {
        EXPECT_EQ(texture->PixelAt(0, y).a, 0.0f);
        EXPECT_EQ(texture->PixelAt(63, y).a, 0.0f);
    }
}

} // namespace
