#include "engine/render/SdlDrawListRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace
{

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Texture;

using Pixel = std::array<int, 4>;

DrawList::Corners Square(Rect r)
{
    return {
        {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

// A software renderer drawing into a 100 x 100 picture in memory, cleared to black each time.
class SdlDrawListRendererTest : public testing::Test
{
protected:
    static constexpr int SIZE = 100;

    void SetUp() override
    {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, SIZE, SIZE, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(_surface, nullptr) << SDL_GetError();
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        ASSERT_NE(_renderer, nullptr) << SDL_GetError();
        drawer = std::make_unique<engine::SdlDrawListRenderer>(_renderer);
    }

    void TearDown() override
    {
        drawer.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }

    void Draw()
    {
        drawer->DrawOffscreen(list);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        drawer->DrawScreen(list);
        SDL_RenderFlush(_renderer);
    }

    void BeginScreen() { list.BeginPass(nullptr, SIZE, SIZE, false, Color::Clear()); }

    // The pixel at x from the left and y from the bottom, as the draw list counts.
    Pixel At(int x, int y) const
    {
        const auto* row =
            static_cast<const Uint8*>(_surface->pixels) + (SIZE - 1 - y) * _surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    DrawList list;
    std::unique_ptr<engine::SdlDrawListRenderer> drawer;
    SDL_Renderer* _renderer = nullptr;

private:
    SDL_Surface* _surface = nullptr;
};

TEST_F(SdlDrawListRendererTest, QuadsLandWhereTheListSaysWithTheirTint)
{
    auto white = Texture::Solid(4, 4, Color::White());
    BeginScreen();
    list.AddQuad(white.get(), Square({10, 10, 30, 20}), {}, {1, 0, 0, 1});
    list.AddQuad(nullptr, Square({60, 60, 20, 20}), {}, {0, 1, 0, 1});
    Draw();
    EXPECT_EQ(At(20, 15), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(20, 35), (Pixel{0, 0, 0, 255})); // above the red quad: y counts up
    EXPECT_EQ(At(70, 70), (Pixel{0, 255, 0, 255}));
}

TEST_F(SdlDrawListRendererTest, AlphaBlendsOverWhatIsBelow)
{
    auto white = Texture::Solid(2, 2, Color::White());
    BeginScreen();
    list.AddQuad(white.get(), Square({0, 0, 100, 100}), {}, Color::White());
    list.AddQuad(white.get(), Square({0, 0, 50, 50}), {}, {0, 0, 1, 0.5f});
    Draw();
    const Pixel blended = At(25, 25);
    EXPECT_NEAR(blended[0], 128, 2);
    EXPECT_NEAR(blended[2], 255, 1);
    EXPECT_EQ(At(75, 75), (Pixel{255, 255, 255, 255}));
}

TEST_F(SdlDrawListRendererTest, AClippedBatchDrawsOnlyInsideItsRectangle)
{
    const Rect clip{0, 0, 50, 30};
    BeginScreen();
    list.SetClip(&clip);
    list.AddQuad(nullptr, Square({0, 0, 100, 100}), {}, {1, 1, 0, 1});
    Draw();
    EXPECT_EQ(At(10, 10), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(At(10, 40), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(At(60, 10), (Pixel{0, 0, 0, 255}));
}

TEST_F(SdlDrawListRendererTest, TheRegionOfATextureIsSampled)
{
    // Left half red, right half blue.
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 4; ++i)
    {
        const bool isLeft = i % 2 == 0;
        pixels.insert(pixels.end(),
                      {std::uint8_t(isLeft ? 255 : 0), 0, std::uint8_t(isLeft ? 0 : 255), 255});
    }
    auto halves = Texture::FromPixels(2, 2, pixels);
    BeginScreen();
    list.AddQuad(halves.get(), Square({0, 0, 100, 100}), {0.5f, 0, 1, 1}, Color::White());
    Draw();
    EXPECT_EQ(At(50, 50), (Pixel{0, 0, 255, 255}));
}

TEST_F(SdlDrawListRendererTest, ARenderTargetIsDrawnIntoFirstAndThenShown)
{
    auto target = Texture::RenderTarget(10, 10);
    list.BeginPass(target.get(), 10, 10, true, {0, 0, 1, 1});
    list.AddQuad(nullptr, Square({0, 0, 5, 10}), {}, {1, 0, 0, 1});
    BeginScreen();
    list.AddQuad(target.get(), Square({0, 0, 100, 100}), {}, Color::White());
    Draw();
    EXPECT_EQ(At(20, 50), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(80, 50), (Pixel{0, 0, 255, 255}));
}

TEST_F(SdlDrawListRendererTest, AKeptScreenRedrawsOnlyTheAreaItIsGiven)
{
    BeginScreen();
    list.AddQuad(nullptr, Square({10, 10, 20, 20}), {}, {1, 0, 0, 1});
    list.AddQuad(nullptr, Square({60, 60, 20, 20}), {}, {0, 1, 0, 1});
    ASSERT_TRUE(drawer->DrawScreenKept(list, nullptr, {0, 0, 1, 1}));
    SDL_RenderFlush(_renderer);
    EXPECT_EQ(At(20, 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(50, 50), (Pixel{0, 0, 255, 255})) << "cleared to the colour given";

    // Both quads move; only the lower-left corner is redrawn, so the upper quad stays where
    // the kept picture had it, and the lower one's old place is cleared.
    list.Clear();
    BeginScreen();
    list.AddQuad(nullptr, Square({30, 10, 20, 20}), {}, {1, 0, 0, 1});
    list.AddQuad(nullptr, Square({40, 60, 20, 20}), {}, {0, 1, 0, 1});
    const Rect area{0, 0, 55, 40};
    ASSERT_TRUE(drawer->DrawScreenKept(list, &area, {0, 0, 1, 1}));
    SDL_RenderFlush(_renderer);
    EXPECT_EQ(At(15, 20), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(45, 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(75, 70), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(45, 70), (Pixel{0, 0, 255, 255}));

    // Drawn whole again, the picture follows the list everywhere.
    ASSERT_TRUE(drawer->DrawScreenKept(list, nullptr, {0, 0, 1, 1}));
    SDL_RenderFlush(_renderer);
    EXPECT_EQ(At(45, 70), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(75, 70), (Pixel{0, 0, 255, 255}));
}

// A back buffer that keeps its pixels between presents, as the surface here does: the frame is
// drawn over in place, an area widened to the whole pixels it touches.
TEST_F(SdlDrawListRendererTest, DrawingOverTheFrameRedrawsTheCoveredPixelsOnly)
{
    BeginScreen();
    list.AddQuad(nullptr, Square({0, 0, 100, 100}), {}, {0, 0, 1, 1});
    list.AddQuad(nullptr, Square({60, 60, 20, 20}), {}, {0, 1, 0, 1});
    drawer->DrawScreenOver(list, nullptr, {0, 0, 0, 1});
    SDL_RenderFlush(_renderer);
    EXPECT_EQ(At(70, 70), (Pixel{0, 255, 0, 255}));

    // The background turns red and the green quad moves; the area covers the lower-left part
    // and ends inside pixel column 54 and row 39, which are redrawn whole. The background quad
    // reaches past the area and is drawn inside it; the green quad lies wholly outside, so the
    // frame keeps it where it was.
    list.Clear();
    BeginScreen();
    list.AddQuad(nullptr, Square({0, 0, 100, 100}), {}, {1, 0, 0, 1});
    list.AddQuad(nullptr, Square({62, 60, 20, 20}), {}, {0, 1, 0, 1});
    const Rect area{0.5f, -3.0f, 54.2f, 42.1f};
    drawer->DrawScreenOver(list, &area, {0, 0, 0, 1});
    SDL_RenderFlush(_renderer);
    EXPECT_EQ(At(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(54, 39), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(55, 20), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(20, 40), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(61, 70), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(81, 70), (Pixel{0, 0, 255, 255}));

    // An area wholly off the frame draws nothing.
    const Rect outside{-40, 20, 30, 30};
    drawer->DrawScreenOver(list, &outside, {0, 0, 0, 1});
    SDL_RenderFlush(_renderer);
    EXPECT_EQ(At(20, 60), (Pixel{0, 0, 255, 255}));
}

TEST_F(SdlDrawListRendererTest, PaintedArtLetsItsPixelsGoOnceTheRendererHasItsCopy)
{
    auto art = Texture::Painted(1, 1, [] { return std::vector<std::uint8_t>{0, 0, 255, 255}; });
    auto plain = Texture::Solid(1, 1, {1, 0, 0, 1});
    BeginScreen();
    list.AddQuad(art.get(), Square({0, 0, 50, 100}), {}, Color::White());
    list.AddQuad(plain.get(), Square({50, 0, 50, 100}), {}, Color::White());
    Draw();
    EXPECT_EQ(At(25, 50), (Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(art->HasPixels());
    EXPECT_TRUE(plain->HasPixels());
    Draw();
    EXPECT_EQ(At(25, 50), (Pixel{0, 0, 255, 255})) << "the copy is kept, not painted again";
    EXPECT_FALSE(art->HasPixels());
}

// A screen that closes leaves its art behind in the caches; the renderer's copies of it go
// once no frame has used them for a while, and come back, painted again, when it shows again.
TEST_F(SdlDrawListRendererTest, CopiesNoFrameUsesForAWhileAreLetGo)
{
    int paints = 0;
    auto closed = Texture::Painted(1, 1,
                                   [&paints]
                                   {
                                       ++paints;
                                       return std::vector<std::uint8_t>{0, 0, 255, 255};
                                   });
    auto open = Texture::Solid(1, 1, {1, 0, 0, 1});
    auto target = Texture::RenderTarget(4, 4);
    list.BeginPass(target.get(), 4, 4, true, {0, 1, 0, 1});
    BeginScreen();
    list.AddQuad(closed.get(), Square({0, 0, 50, 100}), {}, Color::White());
    list.AddQuad(open.get(), Square({50, 0, 50, 50}), {}, Color::White());
    list.AddQuad(target.get(), Square({50, 50, 50, 50}), {}, Color::White());
    drawer->NoteShown(list);
    Draw();
    ASSERT_EQ(drawer->CachedTextureCount(), 3u);
    EXPECT_EQ(paints, 1);

    // The screen closes; what stays on show is noted every frame, drawn or not, and keeps its
    // copy however long it shows. The render target keeps its copy too: its picture is only
    // there.
    DrawList rest;
    rest.BeginPass(nullptr, SIZE, SIZE, false, Color::Clear());
    rest.AddQuad(open.get(), Square({50, 0, 50, 50}), {}, Color::White());
    for (std::uint64_t frame = 0; frame < engine::SdlDrawListRenderer::KEEP_UNUSED_FRAMES; ++frame)
    {
        drawer->NoteShown(rest);
    }
    EXPECT_EQ(drawer->CachedTextureCount(), 3u) << "kept for a while after its last frame";
    for (int frame = 0; frame < 100; ++frame)
    {
        drawer->NoteShown(rest);
    }
    EXPECT_EQ(drawer->CachedTextureCount(), 2u);

    // Shown again, the art is painted and uploaded anew and draws as before.
    drawer->NoteShown(list);
    Draw();
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(drawer->CachedTextureCount(), 3u);
    EXPECT_EQ(At(25, 50), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(75, 25), (Pixel{255, 0, 0, 255}));
}

TEST_F(SdlDrawListRendererTest, CopiesFollowTheirTextures)
{
    auto texture = Texture::Solid(2, 2, {1, 0, 0, 1});
    BeginScreen();
    list.AddQuad(texture.get(), Square({0, 0, 100, 100}), {}, Color::White());
    Draw();
    EXPECT_EQ(At(50, 50), (Pixel{255, 0, 0, 255}));

    texture->SetPixels(1, 1, {0, 255, 0, 255});
    Draw();
    EXPECT_EQ(At(50, 50), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(drawer->CachedTextureCount(), 1u);

    // Once the texture is gone its copy goes, and its quads draw nothing.
    texture.reset();
    Draw();
    EXPECT_EQ(drawer->CachedTextureCount(), 0u);
    EXPECT_EQ(At(50, 50), (Pixel{0, 0, 0, 255}));
}

} // namespace
