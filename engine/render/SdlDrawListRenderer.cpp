#include "engine/render/SdlDrawListRenderer.h"

#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShownFrame.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace engine
{
namespace
{

Uint8 ToByte(float channel)
{
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Clip rectangles are kept with y up; SDL counts rows from the top.
SDL_Rect ToSdlRect(const Rect& rect, int targetHeight)
{
    const int left = static_cast<int>(std::floor(rect.x));
    const int right = static_cast<int>(std::ceil(rect.x + rect.width));
    const int bottom = static_cast<int>(std::floor(rect.y));
    const int top = static_cast<int>(std::ceil(rect.y + rect.height));
    return {left, targetHeight - top, right - left, top - bottom};
}

// Whether a quad's bounding box meets a rectangle (edges touching count).
bool Overlaps(const DrawVertex* corners, const Rect& rect)
{
    float left = corners[0].position.x;
    float right = left;
    float bottom = corners[0].position.y;
    float top = bottom;
    for (int c = 1; c < 4; ++c)
    {
        left = std::min(left, corners[c].position.x);
        right = std::max(right, corners[c].position.x);
        bottom = std::min(bottom, corners[c].position.y);
        top = std::max(top, corners[c].position.y);
    }
    return right >= rect.x && left <= rect.x + rect.width && top >= rect.y &&
           bottom <= rect.y + rect.height;
}

} // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlDrawListRenderer::~SdlDrawListRenderer()
{
    if (_canvas != nullptr)
    {
        SDL_DestroyTexture(_canvas);
    }
    for (auto& [id, cached] : _textures)
    {
        if (cached.copy != nullptr)
        {
            SDL_DestroyTexture(cached.copy);
        }
    }
}

void SdlDrawListRenderer::DrawOffscreen(const DrawList& list)
{
    DropGoneTextures();
    bool isTargetChanged = false;
    for (const DrawPass& pass : list.Passes())
    {
        const Texture* target = pass.target.Get();
        if (pass.isScreen || target == nullptr)
        {
            continue;
        }
        SDL_Texture* copy = Prepare(*target);
        if (copy == nullptr || SDL_SetRenderTarget(_renderer, copy) != 0)
        {
            continue;
        }
        isTargetChanged = true;
        if (pass.clears)
        {
            const Color c = pass.clearColor;
            SDL_SetRenderDrawColor(_renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
            SDL_RenderClear(_renderer);
        }
        Draw(list, pass);
    }
    if (isTargetChanged)
    {
        SDL_SetRenderTarget(_renderer, nullptr);
    }
}

void SdlDrawListRenderer::DrawScreen(const DrawList& list)
{
    for (const DrawPass& pass : list.Passes())
    {
        if (pass.isScreen)
        {
            Draw(list, pass);
        }
    }
}

SDL_Texture* SdlDrawListRenderer::Canvas()
{
    int width = 0;
    int height = 0;
    if (_isCanvasRefused || SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 ||
        width <= 0 || height <= 0)
    {
        return nullptr;
    }
    if (_canvas != nullptr && width == _canvasWidth && height == _canvasHeight)
    {
        return _canvas;
    }
    if (_canvas != nullptr)
    {
        SDL_DestroyTexture(_canvas);
    }
    _canvas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
    if (_canvas == nullptr)
    {
        // Asked once: a renderer without texture targets draws every frame whole.
        _isCanvasRefused = true;
        Log::Info(std::string("Frames are drawn whole: ") + SDL_GetError());
        return nullptr;
    }
    _canvasWidth = width;
    _canvasHeight = height;
    SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_canvas, SDL_ScaleModeNearest);
    return _canvas;
}

void SdlDrawListRenderer::DrawScreenInto(const DrawList& list, const Rect* area, Color clearColour,
                                         int width, int height)
{
    SDL_SetRenderDrawColor(_renderer, ToByte(clearColour.r), ToByte(clearColour.g),
                           ToByte(clearColour.b), ToByte(clearColour.a));
    if (area == nullptr)
    {
        SDL_RenderClear(_renderer);
        DrawScreen(list);
        return;
    }
    // The fill and every clip keep to the whole pixels the area covers, the same ones a partial
    // present shows.
    const PixelArea pixels = CoveredPixels(*area, width, height);
    if (pixels.IsEmpty())
    {
        return;
    }
    const Rect limit{static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                     static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    // Clearing ignores the clip rectangle; an unblended fill does not.
    const SDL_Rect fill = ToSdlRect(limit, height);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, &fill);
    for (const DrawPass& pass : list.Passes())
    {
        if (pass.isScreen)
        {
            Draw(list, pass, &limit);
        }
    }
}

bool SdlDrawListRenderer::DrawScreenKept(const DrawList& list, const Rect* area, Color clearColour)
{
    SDL_Texture* canvas = Canvas();
    if (canvas == nullptr || SDL_SetRenderTarget(_renderer, canvas) != 0)
    {
        return false;
    }
    DrawScreenInto(list, area, clearColour, _canvasWidth, _canvasHeight);
    SDL_SetRenderTarget(_renderer, nullptr);
    // Whole: after a present the frame holds anything (frames are swapped, not kept).
    SDL_RenderCopy(_renderer, canvas, nullptr, nullptr);
    return true;
}

void SdlDrawListRenderer::DrawScreenOver(const DrawList& list, const Rect* area, Color clearColour)
{
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0)
    {
        area = nullptr;
    }
    DrawScreenInto(list, area, clearColour, width, height);
}

void SdlDrawListRenderer::NoteShown(const DrawList& list)
{
    ++_frame;
    std::uint64_t last = 0;
    const auto note = [this, &last](const Texture* texture)
    {
        // Batches in a row mostly share their texture.
        if (texture == nullptr || texture->Id() == last)
        {
            return;
        }
        last = texture->Id();
        if (const auto found = _textures.find(last); found != _textures.end())
        {
            found->second.lastUsed = _frame;
        }
    };
    for (const DrawPass& pass : list.Passes())
    {
        note(pass.target.Get());
    }
    for (const DrawBatch& batch : list.Batches())
    {
        note(batch.texture.Get());
    }
    // Looked over once a second or so; a copy goes a little after its time, which is fine.
    constexpr std::uint64_t SWEEP_FRAMES = 64;
    if (_frame % SWEEP_FRAMES == 0)
    {
        DropUnusedCopies();
    }
}

void SdlDrawListRenderer::DropUnusedCopies(std::uint64_t keepFrames)
{
    std::erase_if(_textures,
                  [this, keepFrames](const auto& entry)
                  {
                      const Cached& cached = entry.second;
                      const Texture* texture = cached.texture.Get();
                      // A copy SDL refused stays, so that the refusal is not reported again.
                      if (cached.copy == nullptr || texture == nullptr ||
                          texture->IsRenderTarget() || _frame - cached.lastUsed <= keepFrames)
                      {
                          return false;
                      }
                      SDL_DestroyTexture(cached.copy);
                      return true;
                  });
}

SDL_Texture* SdlDrawListRenderer::Prepare(const Texture& texture)
{
    Cached& cached = _textures[texture.Id()];
    cached.lastUsed = _frame;
    const bool isCurrent = cached.texture.Get() == &texture &&
                           cached.version == texture.Version() && cached.width == texture.Width() &&
                           cached.height == texture.Height();
    if (isCurrent)
    {
        return cached.copy;
    }
    if (cached.copy != nullptr && cached.width == texture.Width() &&
        cached.height == texture.Height() && !texture.IsRenderTarget())
    {
        // Same size: upload the new pixels into the copy we have.
        SDL_UpdateTexture(cached.copy, nullptr, texture.Pixels().data(),
                          texture.Width() * Texture::BYTES_PER_PIXEL);
        texture.ReleasePixels();
        cached.version = texture.Version();
        return cached.copy;
    }
    if (cached.copy != nullptr)
    {
        SDL_DestroyTexture(cached.copy);
    }
    cached = Cached{Handle<const Texture>(texture),
                    nullptr,
                    texture.Version(),
                    texture.Width(),
                    texture.Height(),
                    _frame};
    if (texture.IsRenderTarget())
    {
        cached.copy =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              texture.Width(), texture.Height());
    }
    else
    {
        cached.copy = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        texture.Width(), texture.Height());
        if (cached.copy != nullptr)
        {
            SDL_UpdateTexture(cached.copy, nullptr, texture.Pixels().data(),
                              texture.Width() * Texture::BYTES_PER_PIXEL);
            // The renderer holds the picture now; painted art is painted again if read.
            texture.ReleasePixels();
        }
    }
    if (cached.copy == nullptr)
    {
        // The entry stays, so a texture SDL refuses is reported once, not every frame.
        Log::Error("Cannot make a " + std::to_string(texture.Width()) + " x " +
                   std::to_string(texture.Height()) + " texture for '" + texture.Name() +
                   "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(cached.copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cached.copy, SDL_ScaleModeLinear);
    return cached.copy;
}

void SdlDrawListRenderer::Draw(const DrawList& list, const DrawPass& pass, const Rect* limit)
{
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const auto vertices = list.Vertices();
    for (const DrawBatch& batch : list.BatchesOf(pass))
    {
        SDL_Texture* copy = nullptr;
        if (batch.isTextured)
        {
            const Texture* texture = batch.texture.Get();
            copy = texture != nullptr ? Prepare(*texture) : nullptr;
            if (copy == nullptr)
            {
                continue;
            }
        }
        const bool isLimited = batch.isClipped || limit != nullptr;
        const Rect within = !isLimited         ? Rect{}
                            : !batch.isClipped ? *limit
                            : limit == nullptr ? batch.clip
                                               : Rect::Intersect(batch.clip, *limit);
        if (isLimited && within.IsEmpty())
        {
            continue;
        }
        _vertices.clear();
        _indices.clear();
        for (std::uint32_t first = 0; first + 4 <= batch.vertexCount; first += 4)
        {
            const DrawVertex* corners = &vertices[batch.firstVertex + first];
            // A quad wholly outside the clip draws nothing; leaving it out spares the
            // rasteriser its setup, which a small redrawn area would otherwise pay for every
            // quad on the screen.
            if (isLimited && !Overlaps(corners, within))
            {
                continue;
            }
            const int base = static_cast<int>(_vertices.size());
            for (int c = 0; c < 4; ++c)
            {
                const DrawVertex& vertex = corners[c];
                _vertices.push_back(
                    {{vertex.position.x, static_cast<float>(pass.height) - vertex.position.y},
                     {ToByte(vertex.color.r), ToByte(vertex.color.g), ToByte(vertex.color.b),
                      ToByte(vertex.color.a)},
                     {vertex.uv.x, vertex.uv.y}});
            }
            for (int corner : {0, 1, 2, 0, 2, 3})
            {
                _indices.push_back(base + corner);
            }
        }
        if (_vertices.empty())
        {
            continue;
        }
        if (isLimited)
        {
            const SDL_Rect clip = ToSdlRect(within, pass.height);
            SDL_RenderSetClipRect(_renderer, &clip);
        }
        else
        {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        SDL_RenderGeometry(_renderer, copy, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlDrawListRenderer::DropGoneTextures()
{
    std::erase_if(_textures,
                  [](const auto& entry)
                  {
                      const Cached& cached = entry.second;
                      if (cached.texture)
                      {
                          return false;
                      }
                      if (cached.copy != nullptr)
                      {
                          SDL_DestroyTexture(cached.copy);
                      }
                      return true;
                  });
}

} // namespace engine
