#include "engine/render/DrawList.h"

#include "engine/render/Dissolve.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine
{

DrawList::Corners DrawList::MapRect(const Affine& toTarget, const Rect& rect)
{
    const auto map = [&toTarget](float x, float y)
    {
        const Vec3 p = toTarget.TransformPoint({x, y, 0.0f});
        return Vec2{p.x, p.y};
    };
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {map(rect.x, rect.y), map(right, rect.y), map(right, top), map(rect.x, top)};
}

void DrawList::Clear()
{
    _passes.clear();
    _batches.clear();
    _vertices.clear();
    _isClipped = false;
    _dissolve = nullptr;
}

void DrawList::BeginPass(const Texture* target, int width, int height, bool clears,
                         Color clearColor)
{
    DrawPass pass;
    pass.target = Handle<const Texture>(target);
    pass.isScreen = target == nullptr;
    pass.width = width;
    pass.height = height;
    pass.clears = clears;
    pass.clearColor = clearColor;
    pass.firstBatch = static_cast<std::uint32_t>(_batches.size());
    _passes.push_back(pass);
    _isClipped = false;
}

std::optional<Rect> DrawList::VisibleArea() const
{
    if (_isClipped)
    {
        return _clip;
    }
    if (_passes.empty() || _passes.back().width <= 0 || _passes.back().height <= 0)
    {
        return std::nullopt;
    }
    return Rect{0.0f, 0.0f, static_cast<float>(_passes.back().width),
                static_cast<float>(_passes.back().height)};
}

void DrawList::SetClip(const Rect* clip)
{
    _isClipped = clip != nullptr;
    if (clip != nullptr)
    {
        _clip = *clip;
    }
}

void DrawList::SetDissolve(const DissolveLook* look)
{
    _dissolve = look;
}

void DrawList::AddQuad(const Texture* texture, const Corners& corners, UvRect uv, Color color)
{
    if (_dissolve != nullptr && _dissolve->progress > 0.0f)
    {
        AddDissolvedQuad(texture, corners, uv, color);
        return;
    }
    AddWholeQuad(texture, corners, uv, color);
}

namespace
{

// A cell's threshold from where it lies on the target, in [0, 1): the same place gives the same
// value in every quad and every frame, so neighbouring pictures crumble as one.
float CellThreshold(Vec2 centre, float cellPixels)
{
    const auto x = static_cast<std::int32_t>(std::floor(centre.x / cellPixels));
    const auto y = static_cast<std::int32_t>(std::floor(centre.y / cellPixels));
    std::uint32_t h = (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^
                      (static_cast<std::uint32_t>(y) * 0xd8163841u) ^ 0x9e3779b9u;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

// How many cells of the look's size fit along a side, at least one and not too many.
int CellsAlong(Vec2 from, Vec2 to, float cellPixels)
{
    constexpr int MAX_CELLS = 96;
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    return std::clamp(static_cast<int>(std::ceil(length / cellPixels)), 1, MAX_CELLS);
}

} // namespace

void DrawList::AddDissolvedQuad(const Texture* texture, const Corners& corners, UvRect uv,
                                Color color)
{
    const DissolveLook look = *_dissolve;
    if (look.progress >= 1.0f)
    {
        return;
    }
    const int across = CellsAlong(corners[0], corners[1], look.cellPixels);
    const int up = CellsAlong(corners[0], corners[3], look.cellPixels);
    const Vec2 right{corners[1].x - corners[0].x, corners[1].y - corners[0].y};
    const Vec2 upward{corners[3].x - corners[0].x, corners[3].y - corners[0].y};
    const auto at = [&](float u, float v)
    {
        return Vec2{corners[0].x + right.x * u + upward.x * v,
                    corners[0].y + right.y * u + upward.y * v};
    };
    for (int j = 0; j < up; ++j)
    {
        const float v0 = static_cast<float>(j) / static_cast<float>(up);
        const float v1 = static_cast<float>(j + 1) / static_cast<float>(up);
        for (int i = 0; i < across; ++i)
        {
            const float u0 = static_cast<float>(i) / static_cast<float>(across);
            const float u1 = static_cast<float>(i + 1) / static_cast<float>(across);
            const Vec2 centre = at((u0 + u1) / 2.0f, (v0 + v1) / 2.0f);
            const float threshold = CellThreshold(centre, look.cellPixels);
            if (threshold < look.progress)
            {
                continue;
            }
            Color shown = color;
            if (threshold < look.progress + look.edgeWidth)
            {
                shown = Color{look.edgeColor.r, look.edgeColor.g, look.edgeColor.b,
                              color.a * look.edgeColor.a};
            }
            UvRect part;
            part.left = uv.left + (uv.right - uv.left) * u0;
            part.right = uv.left + (uv.right - uv.left) * u1;
            part.bottom = uv.bottom + (uv.top - uv.bottom) * v0;
            part.top = uv.bottom + (uv.top - uv.bottom) * v1;
            AddWholeQuad(texture, {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}, part, shown);
        }
    }
}

void DrawList::AddWholeQuad(const Texture* texture, const Corners& corners, UvRect uv, Color color)
{
    if (_passes.empty())
    {
        BeginPass(nullptr, 0, 0, false, Color::Clear());
    }
    DrawPass& pass = _passes.back();
    const bool continues = pass.batchCount > 0 && _batches.back().texture.Get() == texture &&
                           _batches.back().isClipped == _isClipped &&
                           (!_isClipped || _batches.back().clip == _clip);
    if (!continues)
    {
        DrawBatch batch;
        batch.texture = Handle<const Texture>(texture);
        batch.isTextured = texture != nullptr;
        batch.firstVertex = static_cast<std::uint32_t>(_vertices.size());
        batch.isClipped = _isClipped;
        batch.clip = _clip;
        _batches.push_back(batch);
        ++pass.batchCount;
    }
    const Vec2 uvs[4] = {
        {uv.left, uv.bottom}, {uv.right, uv.bottom}, {uv.right, uv.top}, {uv.left, uv.top}};
    for (int i = 0; i < 4; ++i)
    {
        _vertices.push_back({corners[i], uvs[i], color});
    }
    _batches.back().vertexCount += 4;
}

std::span<const DrawBatch> DrawList::BatchesOf(const DrawPass& pass) const
{
    return std::span<const DrawBatch>(_batches).subspan(pass.firstBatch, pass.batchCount);
}

} // namespace engine
