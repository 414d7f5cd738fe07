#include "engine/render/ShownFrame.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

std::uint32_t ColourByte(float channel)
{
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// A texture that is gone reads as none, which never matches a live one.
std::uint64_t IdOf(const Handle<const Texture>& texture)
{
    const Texture* live = texture.Get();
    return live != nullptr ? live->Id() : 0;
}

// The damage a frame gathers: a growing box in screen pixels.
class Damage
{
public:
    template <class Corner> void AddQuad(const Corner* corners)
    {
        for (int i = 0; i < 4; ++i)
        {
            const Vec2 p = corners[i].position;
            _min = {std::min(_min.x, p.x), std::min(_min.y, p.y)};
            _max = {std::max(_max.x, p.x), std::max(_max.y, p.y)};
        }
        _isEmpty = false;
    }
    bool IsEmpty() const { return _isEmpty; }
    Rect Area(float margin) const
    {
        return Rect::FromMinMax({_min.x - margin, _min.y - margin},
                                {_max.x + margin, _max.y + margin});
    }

private:
    bool _isEmpty = true;
    Vec2 _min{INFINITY, INFINITY};
    Vec2 _max{-INFINITY, -INFINITY};
};

} // namespace

bool ShownFrame::DrawsAlike(const Vertex& a, const Vertex& b)
{
    return std::abs(a.position.x - b.position.x) <= POSITION_TOLERANCE &&
           std::abs(a.position.y - b.position.y) <= POSITION_TOLERANCE && a.uv == b.uv &&
           a.color == b.color;
}

std::uint32_t PackColourBytes(Color color)
{
    return ColourByte(color.r) << 24 | ColourByte(color.g) << 16 | ColourByte(color.b) << 8 |
           ColourByte(color.a);
}

ShownFrame::Pass ShownFrame::PassOf(const DrawPass& pass)
{
    return {IdOf(pass.target), pass.isScreen, pass.width,
            pass.height,       pass.clears,   pass.clears ? PackColourBytes(pass.clearColor) : 0u,
            pass.batchCount};
}

ShownFrame::Batch ShownFrame::BatchOf(const DrawBatch& batch)
{
    const Texture* texture = batch.texture.Get();
    return {texture != nullptr ? texture->Id() : 0,
            texture != nullptr ? texture->Version() : 0,
            batch.isTextured,
            batch.vertexCount,
            batch.isClipped,
            batch.isClipped ? batch.clip : Rect{}};
}

ShownFrame::Vertex ShownFrame::VertexOf(const DrawVertex& vertex)
{
    return {vertex.position, vertex.uv, PackColourBytes(vertex.color)};
}

namespace
{

// The box a quad's corners span.
template <class Corner> Rect BoundsOf(const Corner* corners)
{
    Vec2 min{INFINITY, INFINITY};
    Vec2 max{-INFINITY, -INFINITY};
    for (int i = 0; i < 4; ++i)
    {
        const Vec2 p = corners[i].position;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::FromMinMax(min, max);
}

// Whether drawing a changed area over the window touches pixels of a quad with these bounds:
// the area is drawn by the whole pixels it covers, and the quad reaches past its edges by what
// filtering blends in.
bool Touches(const Rect& quad, const Rect& area)
{
    const float m = ShownFrame::AREA_MARGIN;
    return quad.x - m < std::ceil(area.x + area.width) &&
           std::floor(area.x) < quad.x + quad.width + m &&
           quad.y - m < std::ceil(area.y + area.height) &&
           std::floor(area.y) < quad.y + quad.height + m;
}

} // namespace

FrameChange ShownFrame::Compare(const DrawList& list) const
{
    const FrameChange whole;
    const auto passes = list.Passes();
    const auto batches = list.Batches();
    const auto vertices = list.Vertices();
    if (!_isRecorded || passes.size() != _passes.size() || batches.size() != _batches.size() ||
        vertices.size() != _vertices.size())
    {
        return whole;
    }
    Damage damage;
    // Quads that drifted within the tolerance: left as drawn, unless the changed area reaches
    // them. Drawn only in part, at their new place inside the area and their old one outside,
    // they would show a seam; so any the area touches is drawn again whole.
    std::vector<std::uint32_t>& drifted = _drifted;
    drifted.clear();
    Vertex corners[4];
    for (std::size_t p = 0; p < passes.size(); ++p)
    {
        const DrawPass& pass = passes[p];
        if (!(PassOf(pass) == _passes[p]))
        {
            return whole;
        }
        for (std::uint32_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount; ++b)
        {
            const DrawBatch& batch = batches[b];
            const Batch now = BatchOf(batch);
            const Batch& was = _batches[b];
            const bool isRepainted = now.version != was.version;
            if (now.texture != was.texture || now.isTextured != was.isTextured ||
                now.vertexCount != was.vertexCount || now.isClipped != was.isClipped ||
                !(now.clip == was.clip))
            {
                return whole;
            }
            for (std::uint32_t v = batch.firstVertex; v < batch.firstVertex + batch.vertexCount;
                 v += 4)
            {
                bool isMoved = isRepainted;
                bool isSame = !isRepainted;
                for (std::uint32_t c = 0; c < 4; ++c)
                {
                    corners[c] = VertexOf(vertices[v + c]);
                    isMoved = isMoved || !DrawsAlike(corners[c], _vertices[v + c]);
                    isSame = isSame && corners[c] == _vertices[v + c];
                }
                if (isSame)
                {
                    continue;
                }
                if (!isMoved)
                {
                    if (pass.isScreen)
                    {
                        drifted.push_back(v);
                    }
                    continue;
                }
                // What a texture shows is drawn again whole when it changes, wherever it lands.
                if (!pass.isScreen)
                {
                    return whole;
                }
                damage.AddQuad(corners);
                damage.AddQuad(&_vertices[v]);
            }
        }
    }
    if (damage.IsEmpty())
    {
        return {FrameChange::Kind::None, {}};
    }
    // Taking a drifted quad in grows the area, which may then reach others.
    for (bool isGrown = true; isGrown;)
    {
        isGrown = false;
        const Rect area = damage.Area(AREA_MARGIN);
        for (std::uint32_t& v : drifted)
        {
            if (v == TAKEN)
            {
                continue;
            }
            if (Touches(BoundsOf(&vertices[v]), area) || Touches(BoundsOf(&_vertices[v]), area))
            {
                for (std::uint32_t c = 0; c < 4; ++c)
                {
                    corners[c] = VertexOf(vertices[v + c]);
                }
                damage.AddQuad(corners);
                damage.AddQuad(&_vertices[v]);
                v = TAKEN;
                isGrown = true;
            }
        }
    }
    return {FrameChange::Kind::Area, damage.Area(AREA_MARGIN)};
}

PixelArea CoveredPixels(const Rect& area, int targetWidth, int targetHeight)
{
    if (area.IsEmpty() || !std::isfinite(area.x) || !std::isfinite(area.y) ||
        !std::isfinite(area.width) || !std::isfinite(area.height))
    {
        return {};
    }
    // Edges are widened to whole pixels in doubles, so that an area far off the target cannot
    // overflow an int on its way to being clamped.
    const auto clamp = [](double value, int limit)
    { return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(limit))); };
    const int left = clamp(std::floor(area.x), targetWidth);
    const int bottom = clamp(std::floor(area.y), targetHeight);
    const int right = clamp(std::ceil(static_cast<double>(area.x) + area.width), targetWidth);
    const int top = clamp(std::ceil(static_cast<double>(area.y) + area.height), targetHeight);
    if (right <= left || top <= bottom)
    {
        return {};
    }
    return {left, bottom, right - left, top - bottom};
}

void ShownFrame::Record(const DrawList& list, const FrameChange& change)
{
    const auto vertices = list.Vertices();
    if (change.kind == FrameChange::Kind::Area && _isRecorded &&
        vertices.size() == _vertices.size())
    {
        // Only the area was drawn: a quad that drifted outside it is still shown where it was
        // drawn before, and is measured from there next frame.
        _batches.clear();
        for (const DrawBatch& batch : list.Batches())
        {
            _batches.push_back(BatchOf(batch));
        }
        const auto batches = list.Batches();
        Vertex corners[4];
        for (const DrawPass& pass : list.Passes())
        {
            for (std::uint32_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount; ++b)
            {
                const DrawBatch& batch = batches[b];
                for (std::uint32_t v = batch.firstVertex; v < batch.firstVertex + batch.vertexCount;
                     v += 4)
                {
                    for (std::uint32_t c = 0; c < 4; ++c)
                    {
                        corners[c] = VertexOf(vertices[v + c]);
                    }
                    // Passes into textures are drawn whole on every drawn frame.
                    if (!pass.isScreen || Touches(BoundsOf(corners), change.area) ||
                        Touches(BoundsOf(&_vertices[v]), change.area))
                    {
                        std::copy(corners, corners + 4, _vertices.begin() + v);
                    }
                }
            }
        }
        return;
    }
    _passes.clear();
    _batches.clear();
    _vertices.clear();
    for (const DrawPass& pass : list.Passes())
    {
        _passes.push_back(PassOf(pass));
    }
    for (const DrawBatch& batch : list.Batches())
    {
        _batches.push_back(BatchOf(batch));
    }
    for (const DrawVertex& vertex : vertices)
    {
        _vertices.push_back(VertexOf(vertex));
    }
    _isRecorded = true;
}

void ShownFrame::Forget()
{
    _isRecorded = false;
}

} // namespace engine
