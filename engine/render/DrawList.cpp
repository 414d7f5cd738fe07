#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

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

void DrawList::AddQuad(const Texture* texture, const Corners& corners, UvRect uv, Color color)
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
