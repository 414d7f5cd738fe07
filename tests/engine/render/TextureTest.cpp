/*
 * Checks where a texture's pixels come from and when they count as changed. They may be handed
 * over as bytes, filled with one colour or made by a painter on first read, while a render target
 * refuses them. The version marks a new picture: replacing pixels or repainting moves it, painting
 * again after a release does not. The sprite tests cover what is worked out from a texture's size:
 * the clipped region, its texture coordinates, and its size and bounds around the pivot.
 */
#include "engine/render/Texture.h"

#include "engine/render/Sprite.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using engine::Color;
using engine::PixelRect;
using engine::Sprite;
using engine::Texture;

TEST(TextureTest, RefusesPixelBuffersOfTheWrongSize)
{
    struct Case
    {
        int width;
        int height;
        // A buffer must hold width * height * 4 bytes, so 2 x 2 needs 16, and 15 and 17 each miss
        // by one. For 0 x 2 the empty buffer matches that sum, so only a check of the size itself
        // can refuse it.
        std::size_t bytes;
    };
    for (const Case& c : {Case{2, 2, 15}, Case{2, 2, 17}, Case{0, 2, 0}, Case{-1, 4, 16}})
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_THROW(Texture::FromPixels(c.width, c.height, std::vector<std::uint8_t>(c.bytes)),
                     std::invalid_argument);
    }
    EXPECT_THROW(Texture::RenderTarget(0, 10), std::invalid_argument);
}

TEST(TextureTest, ReplacingPixelsMovesTheVersionOn)
{
    auto texture = Texture::Solid(2, 1, {1, 0, 0, 1});
    EXPECT_EQ(texture->PixelAt(1, 0), (Color{1, 0, 0, 1}));
    const std::uint32_t before = texture->Version();
    texture->SetPixels(1, 1, {0, 0, 255, 128});
    EXPECT_NE(texture->Version(), before);
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_NEAR(texture->PixelAt(0, 0).a, 128.0f / 255.0f, 1e-6f);
    // The texture is one pixel wide by now, so x = 1 lies outside it and reads as clear.
    EXPECT_EQ(texture->PixelAt(1, 0), Color::Clear());

    enginetest::LogCapture log;
    auto target = Texture::RenderTarget(4, 4);
    // A render target takes no pixels: the call logs one error and leaves the buffer empty instead
    // of throwing.
    target->SetPixels(1, 1, {0, 0, 0, 0});
    EXPECT_TRUE(target->Pixels().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(TextureTest, APaintedTextureIsPaintedWhenReadAndAgainAfterItLetsItsPixelsGo)
{
    // The painter holds a reference to this counter, so it is declared first and outlives the
    // texture.
    int paints = 0;
    auto texture = Texture::Painted(
        2, 1,
        [&paints]
        {
            ++paints;
            return std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128};
        },
        "art");
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(paints, 0) << "nothing has read it yet";
    EXPECT_FALSE(texture->HasPixels());

    // This first read runs the painter, and the Pixels call after it uses the bytes already held.
    EXPECT_EQ(texture->PixelAt(1, 0), (Color{0, 0, 1, 128 / 255.0f}));
    EXPECT_EQ(texture->Pixels().size(), 8u);
    EXPECT_EQ(paints, 1) << "painted once, then held";

    texture->ReleasePixels();
    EXPECT_FALSE(texture->HasPixels());
    EXPECT_EQ(texture->PixelAt(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(texture->Version(), 0u) << "painting again is not a change of picture";

    // A painter that paints another picture: painted again, at its new size, as a change.
    texture->Repaint(1, 2);
    EXPECT_EQ(texture->Version(), 1u);
    EXPECT_EQ(texture->Height(), 2);
    // The painter returns the same eight bytes, but at 1 x 2 the second pixel sits at (0, 1)
    // instead of (1, 0).
    EXPECT_EQ(texture->PixelAt(0, 1), (Color{0, 0, 1, 128 / 255.0f}));
    EXPECT_EQ(paints, 3);

    // Pixels given replace the painting for good: letting them go would lose them.
    texture->SetPixels(1, 1, {0, 255, 0, 255});
    texture->ReleasePixels();
    EXPECT_TRUE(texture->HasPixels());
    EXPECT_EQ(texture->PixelAt(0, 0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(paints, 3);

    auto plain = Texture::Solid(1, 1, Color::White());
    plain->ReleasePixels();
    EXPECT_EQ(plain->Pixels().size(), 4u) << "only painted pixels can be made again";
    enginetest::LogCapture log;
    plain->Repaint(2, 2);
    EXPECT_EQ(plain->Width(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(TextureTest, APaintingThatFailsShowsSeeThrough)
{
    // One painter returns 3 bytes where a 1 x 1 texture needs 4, the other throws. Both must end
    // as a single clear pixel of four bytes.
    const std::function<std::vector<std::uint8_t>()> failures[] = {
        [] { return std::vector<std::uint8_t>(3); },
        []() -> std::vector<std::uint8_t> { throw std::runtime_error("no font"); },
    };
    for (const auto& paint : failures)
    {
        enginetest::LogCapture log;
        auto texture = Texture::Painted(1, 1, paint, "broken");
        EXPECT_EQ(texture->PixelAt(0, 0), Color::Clear());
        EXPECT_EQ(texture->Pixels().size(), 4u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'broken'"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "reported once, not at every read";
    }
    // An impossible size is refused on creation, unlike a failing painter, which is only logged
    // when the texture is read.
    EXPECT_THROW(Texture::Painted(0, 1, [] { return std::vector<std::uint8_t>{}; }),
                 std::invalid_argument);
}

TEST(SpriteTest, ARegionIsClippedToItsTexture)
{
    auto texture = Texture::Solid(100, 50, Color::White());
    auto sprite = Sprite::Create(*texture, PixelRect{80, 40, 50, 50}, {0.5f, 0.5f}, 2.0f);
    // From x = 80 only 20 of the 50 pixels fit in a width of 100, and from y = 40 only 10 fit in a
    // height of 50. At 2 pixels per unit that makes 10 x 5 units.
    EXPECT_EQ(sprite->Region(), (PixelRect{80, 40, 20, 10}));
    EXPECT_EQ(sprite->Uv(), (engine::UvRect{0.8f, 0.8f, 1.0f, 1.0f}));
    EXPECT_EQ(sprite->Size(), (engine::Vec2{10, 5}));
}

TEST(SpriteTest, ThePivotIsTheOriginOfItsBounds)
{
    auto texture = Texture::Solid(40, 20, Color::White());
    auto centred = Sprite::FromTexture(*texture);
    EXPECT_EQ(centred->LocalBounds(), (engine::Rect{-20, -10, 40, 20}));
    // Zero pixels per unit falls back to 1. The pivot halfway along the bottom edge puts the left
    // side at -0.5 * 40 = -20 and the bottom at 0.
    auto footed = Sprite::Create(*texture, {0, 0, 40, 20}, {0.5f, 0.0f}, 0.0f);
    EXPECT_EQ(footed->PixelsPerUnit(), 1.0f);
    EXPECT_EQ(footed->LocalBounds(), (engine::Rect{-20, 0, 40, 20}));
    // A sprite does not keep its texture alive, and it reports null once the texture is gone.
    texture.reset();
    EXPECT_EQ(footed->GetTexture(), nullptr);
}

} // namespace
