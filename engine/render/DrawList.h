#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/render/Rect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine
{

class Texture;
struct DissolveLook;

// One corner of a quad: a position in target pixels (origin bottom-left, y up), where it
// samples the texture, and a colour that multiplies the texture's (straight alpha).
struct DrawVertex
{
    Vec2 position;
    Vec2 uv;
    Color color;
};

// A run of quads that share a texture (none: plain colour) and a clip rectangle, which a
// backend draws with one call. Its vertices come four to a quad.
struct DrawBatch
{
    // Reads as none once the texture is gone: a textured batch then draws nothing.
    Handle<const Texture> texture;
    bool isTextured = false;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    bool isClipped = false;
    // In target pixels; only meaningful when isClipped.
    Rect clip;
};

// Everything drawn into one target, in order. A pass without a target draws on the screen;
// a camera that renders into a texture has a pass of its own, drawn before the screen's so
// that the screen can show the texture.
struct DrawPass
{
    Handle<const Texture> target;
    bool isScreen = true;
    int width = 0;
    int height = 0;
    // Whether the target is filled with clearColor before the pass draws.
    bool clears = false;
    Color clearColor = Color::Clear();
    std::uint32_t firstBatch = 0;
    std::uint32_t batchCount = 0;
};

// A frame's drawing as the render system hands it to the backend: passes, each a list of
// batches of textured, tinted quads. The storage is kept from frame to frame, so a steady
// scene builds its list without allocating.
//
// Text is drawn the same way: a label adds one quad per glyph from its font atlas (the atlas
// as texture, the glyph's cell as uv), and the glyphs of one atlas merge into one batch.
class DrawList
{
public:
    // A quad's corners in target pixels, in the order bottom-left, bottom-right, top-right,
    // top-left of the image, however the quad is turned.
    using Corners = std::array<Vec2, 4>;

    // The corners of a rectangle in some object's space, mapped to target pixels.
    static Corners MapRect(const Affine& toTarget, const Rect& rect);

    void Clear();

    // target nullptr: the screen.
    void BeginPass(const Texture* target, int width, int height, bool clears, Color clearColor);
    // Clips the quads added from now on, until the next call; nullptr: no clip.
    void SetClip(const Rect* clip);
    // Cuts the quads added from now on as the look dissolves them, until the next call;
    // nullptr (or a look at progress 0): whole quads.
    void SetDissolve(const DissolveLook* look);
    // Quads added before any pass go to a screen pass of no size.
    void AddQuad(const Texture* texture, const Corners& corners, UvRect uv, Color color);

    std::span<const DrawPass> Passes() const { return _passes; }
    std::span<const DrawBatch> Batches() const { return _batches; }
    std::span<const DrawBatch> BatchesOf(const DrawPass& pass) const;
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::size_t QuadCount() const { return _vertices.size() / 4; }
    // Where quads added now can show, in target pixels: the clip when there is one, else the
    // current pass's target; none before any pass or for a pass of no size.
    std::optional<Rect> VisibleArea() const;

private:
    void AddWholeQuad(const Texture* texture, const Corners& corners, UvRect uv, Color color);
    void AddDissolvedQuad(const Texture* texture, const Corners& corners, UvRect uv, Color color);

    std::vector<DrawPass> _passes;
    std::vector<DrawBatch> _batches;
    std::vector<DrawVertex> _vertices;
    bool _isClipped = false;
    Rect _clip;
    const DissolveLook* _dissolve = nullptr;
};

} // namespace engine
