#include "engine/render/DrawList.h"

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

} // namespace
