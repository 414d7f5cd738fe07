#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace engine
{

class SceneObject;
class Sprite;
class SpriteRenderer;
class Texture;

// A point of a line's width curve: a factor at a share of the way along the line (0 at the
// first point, 1 at the last).
struct WidthKey
{
    float time = 0.0f;
    float value = 1.0f;
};

// A polyline through a list of points, drawn among the sprites: each stretch between two
// points is a quad as wide as the line is there. The width runs from the start width to the
// end width along the line's length, times the width curve; the colour runs likewise from the
// start colour to the end colour. Points are world positions, or positions in the object's
// space when world space is off. The quads are sprite objects under a root object of the
// line's own (not children of the line's object, whose children other code may read as points
// of its own); they follow the line's object on and off and go when the line goes. Without a
// sprite of its own the line is a plain colour; a given sprite is stretched over each stretch
// from its centre.
class LineRenderer final : public Component
{
public:
    LineRenderer();
    ~LineRenderer() override;

    std::size_t PositionCount() const { return _positions.size(); }
    // New points start at the origin.
    void SetPositionCount(std::size_t count);
    // Both throw std::out_of_range past the last point.
    Vec3 GetPosition(std::size_t index) const;
    void SetPosition(std::size_t index, Vec3 position);
    void SetPositions(std::span<const Vec3> positions);
    std::span<const Vec3> Positions() const { return _positions; }

    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    void SetEndWidth(float width) { _endWidth = width; }
    // Keys in any order; none is a constant 1.
    void SetWidthCurve(std::vector<WidthKey> keys);
    // The width at a share of the way along the line.
    float WidthAt(float t) const;

    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColor(Color color) { _startColor = _endColor = color; }
    void SetColors(Color start, Color end);

    bool UsesWorldSpace() const { return _usesWorldSpace; }
    void SetUseWorldSpace(bool world) { _usesWorldSpace = world; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // None: the plain colour.
    void SetSprite(const Sprite* sprite);

    // Lays the quads out now rather than at the end of the frame's updates.
    void Refresh();
    // The stretches drawn at the last refresh (stretches of no length are skipped).
    std::size_t SegmentCount() const { return _shownSegments; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override { Refresh(); }
    void OnDestroy() override;

private:
    SceneObject& Holder();
    SpriteRenderer& Segment(std::size_t index, SceneObject& holder);

    std::vector<Vec3> _positions;
    std::vector<WidthKey> _widthCurve;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    bool _usesWorldSpace = true;
    int _sortingOrder = 0;
    std::unique_ptr<Texture> _plainTexture;
    std::unique_ptr<Sprite> _plainSprite;
    Handle<const Sprite> _sprite;
    Handle<SceneObject> _holder;
    std::vector<Handle<SpriteRenderer>> _segments;
    std::vector<float> _distances;
    std::size_t _shownSegments = 0;
};

} // namespace engine
