#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine
{

class DrawList;
struct DrawPass;
class Texture;

// Puts a draw list on an SDL renderer: each batch becomes one geometry call under its clip
// rectangle. It keeps an SDL copy of every texture it meets, uploads it again when the pixels
// change and frees it once the texture is gone. Only the SDL backend uses it; it must be
// destroyed before its renderer.
class SdlDrawListRenderer
{
public:
    explicit SdlDrawListRenderer(SDL_Renderer* renderer);
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    // Draws the passes that render into textures, then makes the screen the target again. Goes
    // before the screen is cleared.
    void DrawOffscreen(const DrawList& list);
    // Draws the screen's passes onto the frame.
    void DrawScreen(const DrawList& list);
    // Draws the screen's passes into a picture of the screen that is kept between frames, then
    // copies it onto the frame. With an area (screen pixels, origin bottom-left), only that part
    // is cleared and drawn again and the rest stays as the last frame left it; without, the
    // picture is cleared to clearColour and drawn whole. False, with nothing drawn, when the
    // renderer cannot draw into textures: the caller then clears and uses DrawScreen.
    bool DrawScreenKept(const DrawList& list, const Rect* area, Color clearColour);
    // The same onto the frame itself, for a back buffer that keeps its pixels from one frame to
    // the next: with an area only that part is cleared and drawn again, without it the frame is
    // cleared and drawn whole. Needs no texture targets and copies nothing.
    void DrawScreenOver(const DrawList& list, const Rect* area, Color clearColour);

    // How many frames a copy is kept after the last one that used it: ten seconds at 60 Hz.
    static constexpr std::uint64_t KEEP_UNUSED_FRAMES = 600;

    // Counts a frame shown (drawn or, unchanged, left as it was) and notes the textures it
    // uses. The copies of textures no frame used for KEEP_UNUSED_FRAMES are let go: a closed
    // screen's art costs the renderer nothing, and is uploaded (painted art painted) again if
    // it shows again. Copies of render targets are kept, since their pictures exist only there.
    void NoteShown(const DrawList& list);

    std::size_t CachedTextureCount() const { return _textures.size(); }
    // Lets go at once of the copies of textures the last frame did not use (memory is short).
    void ReleaseUnused() { DropUnusedCopies(0); }

private:
    struct Cached
    {
        Handle<const Texture> texture;
        SDL_Texture* copy = nullptr;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
        // The count of the last frame that used it.
        std::uint64_t lastUsed = 0;
    };

    // The SDL copy of a texture, made or refreshed as needed; none when SDL refuses it.
    SDL_Texture* Prepare(const Texture& texture);
    // Within a limit (target pixels), when one is given.
    void Draw(const DrawList& list, const DrawPass& pass, const Rect* limit = nullptr);
    // The kept picture of the screen at the renderer's output size; none when it cannot be.
    SDL_Texture* Canvas();
    // Clears the current target (all of it, or the pixels an area covers) and draws the
    // screen's passes there.
    void DrawScreenInto(const DrawList& list, const Rect* area, Color clearColour, int width,
                        int height);
    void DropGoneTextures();
    // Copies unused for more than keepFrames frames.
    void DropUnusedCopies(std::uint64_t keepFrames = KEEP_UNUSED_FRAMES);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Cached> _textures;
    // Frames noted so far.
    std::uint64_t _frame = 0;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Texture* _canvas = nullptr;
    int _canvasWidth = 0;
    int _canvasHeight = 0;
    bool _isCanvasRefused = false;
};

} // namespace engine
