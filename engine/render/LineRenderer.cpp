#include "engine/render/LineRenderer.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine
{
namespace
{

constexpr float RADIANS_TO_DEGREES = 180.0f / 3.14159265358979323846f;

void CheckIndex(std::size_t index, std::size_t count)
{
    if (index >= count)
    {
        throw std::out_of_range("LineRenderer: no point " + std::to_string(index) + " of " +
                                std::to_string(count));
    }
}

} // namespace

LineRenderer::LineRenderer()
    : _plainTexture(Texture::Solid(1, 1, Color::White(), "line")),
      _plainSprite(Sprite::FromTexture(*_plainTexture, "line"))
{
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositionCount(std::size_t count)
{
    _positions.resize(count);
}

Vec3 LineRenderer::GetPosition(std::size_t index) const
{
    CheckIndex(index, _positions.size());
    return _positions[index];
}

void LineRenderer::SetPosition(std::size_t index, Vec3 position)
{
    CheckIndex(index, _positions.size());
    _positions[index] = position;
}

void LineRenderer::SetPositions(std::span<const Vec3> positions)
{
    _positions.assign(positions.begin(), positions.end());
}

void LineRenderer::SetWidthCurve(std::vector<WidthKey> keys)
{
    std::stable_sort(keys.begin(), keys.end(),
                     [](const WidthKey& a, const WidthKey& b) { return a.time < b.time; });
    _widthCurve = std::move(keys);
}

float LineRenderer::WidthAt(float t) const
{
    float factor = 1.0f;
    if (!_widthCurve.empty())
    {
        if (t <= _widthCurve.front().time)
        {
            factor = _widthCurve.front().value;
        }
        else if (t >= _widthCurve.back().time)
        {
            factor = _widthCurve.back().value;
        }
        else
        {
            for (std::size_t i = 1; i < _widthCurve.size(); ++i)
            {
                const WidthKey& a = _widthCurve[i - 1];
                const WidthKey& b = _widthCurve[i];
                if (t <= b.time)
                {
                    const float span = b.time - a.time;
                    factor =
                        a.value + (b.value - a.value) * (span > 0.0f ? (t - a.time) / span : 1.0f);
                    break;
                }
            }
        }
    }
    return (_startWidth + (_endWidth - _startWidth) * t) * factor;
}

void LineRenderer::SetColors(Color start, Color end)
{
    _startColor = start;
    _endColor = end;
}

void LineRenderer::SetSprite(const Sprite* sprite)
{
    _sprite = Handle<const Sprite>(sprite);
}

void LineRenderer::OnEnable()
{
    if (SceneObject* holder = _holder.Get(); holder != nullptr)
    {
        holder->SetActive(true);
    }
}

void LineRenderer::OnDisable()
{
    if (SceneObject* holder = _holder.Get(); holder != nullptr && !holder->IsBeingDestroyed())
    {
        holder->SetActive(false);
    }
}

void LineRenderer::OnDestroy()
{
    if (SceneObject* holder = _holder.Get(); holder != nullptr && !holder->IsBeingDestroyed())
    {
        Scenes().Destroy(*holder);
    }
}

SceneObject& LineRenderer::Holder()
{
    if (SceneObject* holder = _holder.Get(); holder != nullptr)
    {
        return *holder;
    }
    _segments.clear();
    _shownSegments = 0;
    // Made under the line's object so that it lands in the same scene, then moved to its root.
    SceneObject& holder = Scenes().CreateObject("Line", Object());
    holder.SetParent(nullptr, false);
    _holder = Handle<SceneObject>(holder);
    return holder;
}

SpriteRenderer& LineRenderer::Segment(std::size_t index, SceneObject& holder)
{
    if (index >= _segments.size())
    {
        _segments.resize(index + 1);
    }
    if (SpriteRenderer* renderer = _segments[index].Get(); renderer != nullptr)
    {
        return *renderer;
    }
    SpriteRenderer& renderer =
        Scenes().CreateObject("Segment", holder).AddComponent<SpriteRenderer>();
    _segments[index] = Handle<SpriteRenderer>(renderer);
    return renderer;
}

void LineRenderer::Refresh()
{
    if (!IsActiveAndEnabled())
    {
        return;
    }
    SceneObject& holder = Holder();
    Transform& place = holder.GetTransform();
    if (_usesWorldSpace)
    {
        place.SetLocalPosition({});
        place.SetLocalRotation(Quaternion::Identity());
        place.SetLocalScale(Vec3::One());
    }
    else
    {
        const Transform& own = GetTransform();
        place.SetLocalPosition(own.Position());
        place.SetLocalRotation(own.Rotation());
        place.SetLocalScale(own.LossyScale());
    }

    const Sprite* sprite = _sprite ? _sprite.Get() : _plainSprite.get();
    const Vec2 spriteSize = sprite->Size();
    const float unitX = spriteSize.x > 0.0f ? spriteSize.x : 1.0f;
    const float unitY = spriteSize.y > 0.0f ? spriteSize.y : 1.0f;

    // Widths and colours follow the distance along the line, not the point number.
    _distances.assign(_positions.size(), 0.0f);
    for (std::size_t i = 1; i < _positions.size(); ++i)
    {
        _distances[i] = _distances[i - 1] + Vec3::Distance(_positions[i - 1], _positions[i]);
    }
    const float total = _distances.empty() ? 0.0f : _distances.back();

    std::size_t shown = 0;
    for (std::size_t i = 1; i < _positions.size(); ++i)
    {
        const Vec3 from = _positions[i - 1];
        const Vec3 to = _positions[i];
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0.0f)
        {
            continue;
        }
        const float t = total > 0.0f ? (_distances[i - 1] + _distances[i]) * 0.5f / total : 0.0f;
        SpriteRenderer& renderer = Segment(shown++, holder);
        SceneObject& segment = renderer.Object();
        if (!segment.IsActiveSelf())
        {
            segment.SetActive(true);
        }
        Transform& transform = segment.GetTransform();
        transform.SetLocalPosition((from + to) * 0.5f);
        transform.SetLocalEulerAngles({0.0f, 0.0f, std::atan2(dy, dx) * RADIANS_TO_DEGREES});
        transform.SetLocalScale({length / unitX, WidthAt(t) / unitY, 1.0f});
        renderer.SetSprite(sprite);
        renderer.SetColor(Color::Lerp(_startColor, _endColor, t));
        renderer.SetSortingOrder(_sortingOrder);
    }
    for (std::size_t i = shown; i < _shownSegments && i < _segments.size(); ++i)
    {
        if (SpriteRenderer* renderer = _segments[i].Get(); renderer != nullptr)
        {
            renderer->Object().SetActive(false);
        }
    }
    _shownSegments = shown;
}

} // namespace engine
