#pragma once

#include "engine/Handle.h"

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

    std::size_t CachedTextureCount() const { return _textures.size(); }

private:
    struct Cached
    {
        Handle<const Texture> texture;
        SDL_Texture* copy = nullptr;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
    };

    // The SDL copy of a texture, made or refreshed as needed; none when SDL refuses it.
    SDL_Texture* Prepare(const Texture& texture);
    void Draw(const DrawList& list, const DrawPass& pass);
    void DropGoneTextures();

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Cached> _textures;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace engine
