#include "engine/render/DrawList.h"

#include "engine/render/Dissolve.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

using engine::Color;
using engine::DrawList;
using engine::Rect;

const DrawList::Corners SQUARE = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

class DrawListTest : public testing::Test
{
protected:
    std::unique_ptr<engine::Texture> atlas = engine::Texture::Solid(8, 8, Color::White());
    std::unique_ptr<engine::Texture> other = engine::Texture::Solid(8, 8, Color::Black());
    DrawList list;
};

TEST_F(DrawListTest, QuadsOfOneTextureAndClipShareABatch)
{
    const Rect clip{0, 0, 50, 50};
    list.BeginPass(nullptr, 100, 100, false, Color::Clear());
    // A label's glyphs: one atlas, one batch however many glyphs.
    for (int glyph = 0; glyph < 5; ++glyph)
    {
        list.AddQuad(atlas.get(), SQUARE, {}, Color::White());
    }
    list.AddQuad(other.get(), SQUARE, {}, Color::White());
    list.AddQuad(atlas.get(), SQUARE, {}, Color::White());
    list.SetClip(&clip);
    list.AddQuad(atlas.get(), SQUARE, {}, Color::White());
    list.SetClip(nullptr);
    list.AddQuad(nullptr, SQUARE, {}, Color::White());

    std::vector<std::uint32_t> counts;
    for (const engine::DrawBatch& batch : list.Batches())
    {
        counts.push_back(batch.vertexCount / 4);
    }
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{5, 1, 1, 1, 1}));
    EXPECT_TRUE(list.Batches()[3].isClipped);
    EXPECT_FALSE(list.Batches()[4].isTextured);
    EXPECT_EQ(list.QuadCount(), 9u);
}

TEST_F(DrawListTest, APassStartsItsOwnBatches)
{
    auto target = engine::Texture::RenderTarget(16, 16);
    list.BeginPass(target.get(), 16, 16, true, Color::Black());
    list.AddQuad(atlas.get(), SQUARE, {}, Color::White());
    list.BeginPass(nullptr, 100, 100, false, Color::Clear());
    list.AddQuad(atlas.get(), SQUARE, {}, Color::White());
    list.AddQuad(atlas.get(), SQUARE, {}, Color::White());

    ASSERT_EQ(list.Passes().size(), 2u);
    EXPECT_EQ(list.BatchesOf(list.Passes()[0]).size(), 1u);
    ASSERT_EQ(list.BatchesOf(list.Passes()[1]).size(), 1u);
    EXPECT_EQ(list.BatchesOf(list.Passes()[1])[0].vertexCount, 8u);
    EXPECT_FALSE(list.Passes()[0].isScreen);
}

TEST_F(DrawListTest, CornersGetTheirTextureCoordinates)
{
    list.AddQuad(atlas.get(), SQUARE, {0.25f, 0.5f, 0.75f, 1.0f}, Color::White());
    ASSERT_EQ(list.Passes().size(), 1u);
    EXPECT_TRUE(list.Passes()[0].isScreen);
    const auto v = list.Vertices();
    EXPECT_EQ(v[0].uv, (engine::Vec2{0.25f, 1.0f})); // bottom-left samples the bottom row
    EXPECT_EQ(v[2].uv, (engine::Vec2{0.75f, 0.5f})); // top-right samples the top row
}

// A dissolving picture is cut into cells that go in a scattered order: none at the start,
// more and more as it goes on, always the same ones for the same progress, all at the end; the
// cells left still cover the picture's texture where they stand.
TEST_F(DrawListTest, ADissolvingQuadCrumblesInAFixedScatteredOrder)
{
    const DrawList::Corners card = {{{0, 0}, {200, 0}, {200, 300}, {0, 300}}};
    const auto cellsAt = [&](float progress)
    {
        engine::DissolveLook look;
        look.cellPixels = 10.0f;
        look.progress = progress;
        DrawList cut;
        cut.BeginPass(nullptr, 400, 400, false, Color::Clear());
        cut.SetDissolve(&look);
        cut.AddQuad(atlas.get(), card, {}, Color::White());
        cut.SetDissolve(nullptr);
        cut.AddQuad(atlas.get(), SQUARE, {}, Color::White());
        return cut.QuadCount() - 1;
    };
    EXPECT_EQ(cellsAt(0.0f), 1u) << "a dissolve that has not begun leaves the quad whole";
    const std::size_t all = 20u * 30u;
    std::size_t previous = all;
    for (const float progress : {0.2f, 0.5f, 0.8f})
    {
        SCOPED_TRACE(progress);
        const std::size_t left = cellsAt(progress);
        EXPECT_LT(left, previous) << "more cells go as it goes on";
        // Scattered evenly enough: about the share still to go is left.
        EXPECT_NEAR(static_cast<double>(left) / all, 1.0 - progress, 0.1);
        EXPECT_EQ(cellsAt(progress), left) << "the same cells every frame";
        previous = left;
    }
    EXPECT_EQ(cellsAt(1.0f), 0u) << "a finished dissolve leaves nothing";

    // The cells keep the picture where they are, and those about to go glow.
    engine::DissolveLook look;
    look.cellPixels = 100.0f;
    look.progress = 0.001f;
    look.edgeWidth = 0.0f;
    list.SetDissolve(&look);
    list.AddQuad(atlas.get(), {{{0, 0}, {200, 0}, {200, 100}, {0, 100}}}, {0.0f, 0.0f, 1.0f, 1.0f},
                 Color::White());
    ASSERT_EQ(list.QuadCount(), 2u) << "two cells of 100 pixels side by side";
    const auto v = list.Vertices();
    EXPECT_EQ(v[0].position, (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(v[1].position, (engine::Vec2{100.0f, 0.0f}));
    EXPECT_EQ(v[1].uv, (engine::Vec2{0.5f, 1.0f}));
    EXPECT_EQ(v[6].uv, (engine::Vec2{1.0f, 0.0f}));
    list.Clear();
    look.edgeWidth = 1.0f;
    list.SetDissolve(&look);
    list.AddQuad(atlas.get(), SQUARE, {}, Color::White());
    ASSERT_EQ(list.QuadCount(), 1u);
    EXPECT_EQ(list.Vertices()[0].color.g, look.edgeColor.g) << "a cell about to go glows";
}

} // namespace
